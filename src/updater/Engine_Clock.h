#pragma once
// Time as the updater counts it: every pause and time-out of the engine and of the update sequence is
// given in the protocol's own milliseconds and goes through this clock. The program runs at speed 1;
// tests run the same logic `speed` times faster than the wall clock.
#include "platform/Process.h"

class Engine_Clock : public Wait_Clock {
 public:
  // `least_wait_ms`: no wait on the gateway or on the engine (a time-out for an answer, the port's
  // opening at start, the port coming back after go-to-boot) gives up sooner than this many wall-clock
  // milliseconds. 0 in the program, whose waits are the protocol's; a test sets it far above the time a
  // busy machine may take to answer, so that a sped-up clock never outruns the simulated gateway.
  explicit Engine_Clock(int speed = 1, int least_wait_ms = 0)
      : speed_(speed < 1 ? 1 : speed), least_wait_ms_(least_wait_ms < 0 ? 0 : least_wait_ms)
  {
  }
  long long Now_Ms() override;
  void Sleep_Ms(int ms) override;
  // Wall-clock milliseconds of `ms` clock milliseconds, rounded up.
  int Wall_Ms(int ms) const { return ms <= 0 ? 0 : (ms + speed_ - 1) / speed_; }
  int Speed() const { return speed_; }
  int Least_Wait_Ms() const { return least_wait_ms_; }
  // A time-out of `ms` in the clock's milliseconds, never shorter than the least wait.
  long long Timeout_Ms(int ms) const
  {
    const long long least = static_cast<long long>(least_wait_ms_) * speed_;
    return ms > least ? ms : least;
  }
  // The same time-out in wall-clock milliseconds.
  int Wall_Timeout_Ms(int ms) const { return ms > least_wait_ms_ * speed_ ? Wall_Ms(ms) : least_wait_ms_; }

 private:
  int speed_;
  int least_wait_ms_;
};

// The clock of the running program: speed 1 and the protocol's waits, unless the environment variables
// USB94104_TIME_SPEED (a whole number from 2 to 1000) and USB94104_LEAST_WAIT_MS (0 to 600000), used
// only by the test suite to run the real program quickly, say otherwise.
Engine_Clock& Program_Clock();
