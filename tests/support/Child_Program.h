#pragma once
// The tests' one way to run another program: started from its path with an argument list (never
// through a shell), with extra environment entries, its standard output and error in files when asked.
// It is killed (SIGKILL) when the test leaves it running, and by the system when the test program
// itself dies, so that no test leaves a process behind.
#include "support/Wait_Until.h"

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class Child_Program {
 public:
  struct Options {
    std::vector<std::string> environment;  // "NAME=value" entries put before the test's own
    std::string output;                    // standard output into this file (emptied first), standard
                                           // error into the same name with ".err"; "" keeps the test's
  };

  Child_Program(const std::string& path, const std::vector<std::string>& arguments, const Options& options = {})
  {
    std::vector<std::string> texts = {path};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Pointers(texts);
    std::vector<std::string> env_texts = options.environment;
    for (char** entry = environ; *entry; ++entry) env_texts.push_back(*entry);
    std::vector<char*> envp = Pointers(env_texts);
    // The output files are emptied before the program starts, so that nothing of an earlier run is read.
    const int out = options.output.empty() ? -1 : open(options.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = options.output.empty() ? -1 : open((options.output + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool redirected = out >= 0 && err >= 0;
    const pid_t parent = getpid();
    if (options.output.empty() || redirected) pid_ = fork();
    if (pid_ == 0) {
      // Only calls that are safe between fork and exec.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent || (redirected && (dup2(out, 1) < 0 || dup2(err, 2) < 0))) _exit(127);
      execve(path.c_str(), argv.data(), envp.data());
      _exit(127);
    }
    if (out >= 0) close(out);
    if (err >= 0) close(err);
  }
  ~Child_Program()
  {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Child_Program(const Child_Program&) = delete;
  Child_Program& operator=(const Child_Program&) = delete;

  bool Started() const { return pid_ > 0 || exit_code_ >= 0; }

  // Never with a pid of -1 or 0: that would signal every process of the user or the whole group.
  void Signal(int signal) const
  {
    if (pid_ > 0) kill(pid_, signal);
  }

  // The exit code once the program has ended (128 + the signal when one ended it), else -1.
  int Ended_With()
  {
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exit_code_;
  }

  // Waits until the program has ended and gives its exit code; -1 when it never started or still runs
  // at the limit.
  int Wait(std::chrono::milliseconds limit = Wait_Limit)
  {
    Wait_Until([this] { return pid_ <= 0 || Ended_With() >= 0; }, limit);
    return Ended_With();
  }

 private:
  static std::vector<char*> Pointers(std::vector<std::string>& texts)
  {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  pid_t pid_ = -1;
  int exit_code_ = -1;
};
