#pragma once
// This benchmark program run once more as a process of its own, with other arguments. It is spawned
// (posix_spawn), not forked: a fork would share every page of the measuring process copy-on-write with
// the child, and each page written after it would be faulted in again.
#include <spawn.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// Runs this program with `arguments` and waits for it; true when it exited with 0. Its standard output
// is put in `output`.
inline bool Run_Self(std::vector<std::string> arguments, std::string& output)
{
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string self = "/proc/self/exe";
  std::vector<char*> args = {self.data()};
  for (std::string& argument : arguments) args.push_back(argument.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  output.clear();
  char buffer[128];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
