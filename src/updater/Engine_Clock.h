#pragma once
// Time as the updater counts it: every pause and time-out of the engine and of the update sequence is
// given in the protocol's own milliseconds and goes through this clock. The program runs at speed 1;
// tests run the same logic `speed` times faster than the wall clock.
#include "platform/Process.h"

class Engine_Clock : public Wait_Clock {
 public:
  explicit Engine_Clock(int speed = 1) : speed_(speed < 1 ? 1 : speed) {}
  long long Now_Ms() override;
  void Sleep_Ms(int ms) override;
  // Wall-clock milliseconds of `ms` clock milliseconds, rounded up.
  int Wall_Ms(int ms) const { return ms <= 0 ? 0 : (ms + speed_ - 1) / speed_; }
  int Speed() const { return speed_; }
  // A time-out of `ms` in the clock's milliseconds. A faster clock shortens it, but never below
  // Min_Wall_Timeout_Ms of wall time (or its own length when shorter), so that a sped-up test does
  // not outrun the answers of a busy machine.
  static constexpr int Min_Wall_Timeout_Ms = 250;
  long long Timeout_Ms(int ms) const
  {
    long long floor = static_cast<long long>(ms < Min_Wall_Timeout_Ms ? ms : Min_Wall_Timeout_Ms) * speed_;
    return ms > floor ? ms : floor;
  }

 private:
  int speed_;
};

// The clock of the running program: speed 1, unless the environment variable USB94104_TIME_SPEED
// (used only by the test suite, to run the real program quickly) gives a whole number from 2 to 1000.
Engine_Clock& Program_Clock();
