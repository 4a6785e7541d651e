#pragma once
// Starting another program with an argument list (never through a shell) and watching it.
#include <string>
#include <sys/types.h>
#include <vector>

class Child_Process {
 public:
  // Starts `program` with `arguments`; false (and errno-like `error`) when it cannot be started.
  bool Start(const std::string& program, const std::vector<std::string>& arguments, std::string& error);
  // True while the started program runs; reaps it once it has ended.
  bool Running();
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
};

// Milliseconds of a steady clock and a sleep, behind an interface so that waits can be tested
// without waiting.
class Wait_Clock {
 public:
  virtual ~Wait_Clock() = default;
  virtual long long Now_Ms() = 0;
  virtual void Sleep_Ms(int ms) = 0;
};

Wait_Clock& System_Wait_Clock();
