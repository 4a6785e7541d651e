/*
 * Starts a program directly through posix_spawn, passing the current environment, and checks on it
 * without blocking. The file also supplies the real Wait_Clock, built on the steady clock. Running
 * reaps the child the first time it finds it ended. ended_ then keeps later calls from calling
 * waitpid on a pid that was already reaped.
 */
#include "platform/Process.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

bool Child_Process::Start(const std::string& program, const std::vector<std::string>& arguments, std::string& error)
{
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn uses `program` as a path without searching PATH, and it returns its error number
  // instead of setting errno, hence strerror(result).
  int result = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (result != 0) {
    error = std::strerror(result);
    return false;
  }
  pid_ = pid;
  ended_ = false;
  return true;
}

bool Child_Process::Running()
{
  if (pid_ <= 0 || ended_) return false;
  int status = 0;
  pid_t result = waitpid(pid_, &status, WNOHANG);
  if (result == 0) return true;
  // An interrupted waitpid says nothing about the child, so it counts as still running; any other
  // error is treated like a reap.
  if (result < 0 && errno == EINTR) return true;
  ended_ = true;
  return false;
}

namespace {

class Steady_Wait_Clock : public Wait_Clock {
 public:
  long long Now_Ms() override
  {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  void Sleep_Ms(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

}  // namespace

Wait_Clock& System_Wait_Clock()
{
  static Steady_Wait_Clock clock;
  return clock;
}
