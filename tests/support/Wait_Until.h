#pragma once
// The tests' one wait for a condition, as Qt's QTRY_ waits do it: the condition is checked again and
// again until it holds or the limit has passed. The limit is far above the time the awaited thing
// normally takes (a window, an answer of the simulated gateway, a program's exit), so that only a
// fault reaches it, never a busy machine. No test sleeps for a fixed time where it can wait like this.
#include <chrono>
#include <thread>

// How long a test waits for something that normally takes milliseconds, or a few seconds at most.
inline constexpr std::chrono::milliseconds Wait_Limit{60000};

// Checks `condition` until it holds (true) or `limit` has passed (false). Between two checks
// `between` runs (a Qt test lets its events run there) and the thread pauses a moment.
template <class Condition, class Between>
bool Wait_Until(Condition&& condition, std::chrono::milliseconds limit, Between&& between)
{
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    between();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

template <class Condition>
bool Wait_Until(Condition&& condition, std::chrono::milliseconds limit = Wait_Limit)
{
  return Wait_Until(condition, limit, [] {});
}
