/*
 * Implements the scaled clock and builds the program's single instance from two environment
 * variables.
 */
#include "updater/Engine_Clock.h"

#include "platform/Conversions.h"

#include <chrono>
#include <cstdlib>
#include <thread>

long long Engine_Clock::Now_Ms()
{
  using namespace std::chrono;
  // Microseconds times speed divided by 1000 give clock milliseconds; at speed 10, one wall-clock
  // second reads as 10000 ms.
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count() * speed_ / 1000;
}

void Engine_Clock::Sleep_Ms(int ms)
{
  if (ms <= 0) return;
  // The inverse scaling: 500 clock ms at speed 100 sleep 5000 microseconds.
  std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(ms) * 1000 / speed_));
}

namespace {

// The whole number in the environment variable `name` when it lies in low..high, else `otherwise`.
int Environment_Number(const char* name, int low, int high, int otherwise)
{
  const char* text = std::getenv(name);
  const int value = text ? Str_To_Int_Def(text, otherwise) : otherwise;
  // A value outside low..high falls back to `otherwise`, so an absurd speed is never used.
  return value >= low && value <= high ? value : otherwise;
}

}  // namespace

Engine_Clock& Program_Clock()
{
  // Built on the first call only, so later changes to the environment have no effect.
  static Engine_Clock clock(Environment_Number("USB94104_TIME_SPEED", 2, 1000, 1),
                            Environment_Number("USB94104_LEAST_WAIT_MS", 0, 600000, 0));
  return clock;
}
