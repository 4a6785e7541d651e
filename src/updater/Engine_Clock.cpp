#include "updater/Engine_Clock.h"

#include "platform/Conversions.h"

#include <chrono>
#include <cstdlib>
#include <thread>

long long Engine_Clock::Now_Ms()
{
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count() * speed_ / 1000;
}

void Engine_Clock::Sleep_Ms(int ms)
{
  if (ms <= 0) return;
  std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(ms) * 1000 / speed_));
}

Engine_Clock& Program_Clock()
{
  static Engine_Clock clock([] {
    const char* text = std::getenv("USB94104_TIME_SPEED");
    int speed = text ? Str_To_Int_Def(text, 1) : 1;
    return speed >= 2 && speed <= 1000 ? speed : 1;
  }());
  return clock;
}
