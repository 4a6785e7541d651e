/*
 * Fake_Wait_Clock moves its time only when asked to sleep, and counts the sleeps. Fake_Echo_Opener
 * hands out Fake_Echo_Socket objects that share one Fake_Echo_State and counts each opening; when
 * no_socket is set it fails with an error text instead. Each Send records its request and queues
 * the scripted answer, which Receive gives out only once the clock reaches the send time plus
 * after_ms.
 */
#pragma once
// A scripted ICMP socket and a clock that advances by the time asked for, for the pings' tests.
#include "platform/Icmp_Echo.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class Fake_Wait_Clock : public Wait_Clock {
 public:
  long long Now_Ms() override { return now; }
  void Sleep_Ms(int ms) override
  {
    now += ms;
    ++sleeps;
  }
  long long now = 5000000;
  int sleeps = 0;
};

// What the simulated gateway does with each request, in order; the last one repeats.
struct Fake_Answer {
  enum Kind { Reply_With_Data, Empty_Reply, Unreachable, Silence, Other_Host_Reply } kind;
  long long after_ms = 20;
};

struct Fake_Echo_State {
  std::vector<std::pair<uint32_t, std::string>> sent;  // address and request bytes
  int opened = 0;
  bool no_socket = false;
  std::vector<Fake_Answer> script{{Fake_Answer::Reply_With_Data}};
};

class Fake_Echo_Socket : public Echo_Socket {
 public:
  Fake_Echo_Socket(Fake_Echo_State& state, Wait_Clock& clock) : state_(state), clock_(clock) {}
  bool Send(uint32_t address, const std::string& icmp) override
  {
    const size_t index = state_.sent.size();
    state_.sent.emplace_back(address, icmp);
    // The script entry is chosen by the number of earlier sends, clamped to the last entry: with
    // two entries, the third and every later send take the second. The script must not be empty.
    const Fake_Answer answer = state_.script[std::min(index, state_.script.size() - 1)];
    if (answer.kind == Fake_Answer::Silence) return true;
    Echo_Socket::Message message;
    message.from = answer.kind == Fake_Answer::Other_Host_Reply ? address + 1 : address;
    if (answer.kind == Fake_Answer::Unreachable) {
      message.icmp = icmp;
      message.error_report = true;
    } else {
      message.icmp = icmp;
      message.icmp[0] = 0;  // echo reply
      // Only the first 8 bytes are kept, so the reply carries no data after them.
      if (answer.kind == Fake_Answer::Empty_Reply) message.icmp.resize(8);
    }
    pending_.push_back({clock_.Now_Ms() + answer.after_ms, message});
    return true;
  }
  bool Receive(Message& message) override
  {
    // Answers leave strictly in the order sent: an answer with a short delay still waits behind an
    // earlier one with a longer delay.
    if (pending_.empty() || pending_.front().first > clock_.Now_Ms()) return false;
    message = pending_.front().second;
    pending_.pop_front();
    return true;
  }
  uint16_t Identifier(uint16_t requested) override { return requested; }

 private:
  Fake_Echo_State& state_;
  Wait_Clock& clock_;
  std::deque<std::pair<long long, Message>> pending_;
};

inline Echo_Socket_Opener Fake_Echo_Opener(Fake_Echo_State& state, Wait_Clock& clock)
{
  return [&state, &clock](std::string& error) -> std::unique_ptr<Echo_Socket> {
    ++state.opened;
    if (state.no_socket) {
      error = "Operation not permitted";
      return nullptr;
    }
    return std::make_unique<Fake_Echo_Socket>(state, clock);
  };
}
