#pragma once
// One ICMP echo ("ping") to an IPv4 address, without an outside ping program.
//
// The echo goes through an unprivileged ICMP datagram socket when the system allows one (Linux:
// net.ipv4.ping_group_range holds the user's group), else through a raw socket when the program may
// open one; with neither, the echo cannot be sent and the caller is told so. Only an echo reply from
// the pinged address with the request's identifier and sequence number counts as its answer; an ICMP
// error about the request (an unreachable host, for example) is an answer without data.
#include "platform/Process.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Reads a dotted address of exactly four decimal numbers from 0 to 255 (no host name, no hexadecimal
// or octal forms, no blanks); `address` is in host byte order. The limited broadcast address
// 255.255.255.255, multicast addresses and those of "this network" (0.x.x.x) name no single gateway
// and are refused as well.
bool Parse_Echo_Address(std::string_view text, uint32_t& address);

// What one socket of the echo does. A message handed back by Receive is an ICMP message without the
// IP header, with the address it came from.
class Echo_Socket {
 public:
  struct Message {
    uint32_t from = 0;        // host byte order
    std::string icmp;         // the ICMP message
    bool error_report = false;  // the system's report of an ICMP error about a sent request: `icmp` is that request
  };

  virtual ~Echo_Socket() = default;
  virtual bool Send(uint32_t address, const std::string& icmp) = 0;
  // Takes one waiting message without waiting; false when none is waiting.
  virtual bool Receive(Message& message) = 0;
  // The identifier the answers carry after a request was sent with `requested` (a datagram socket
  // puts its own into every request).
  virtual uint16_t Identifier(uint16_t requested) = 0;
};

// Opens a socket for the echo, or gives nullptr and the reason.
using Echo_Socket_Opener = std::function<std::unique_ptr<Echo_Socket>(std::string& error)>;
std::unique_ptr<Echo_Socket> Open_Datagram_Echo_Socket(std::string& error);
std::unique_ptr<Echo_Socket> Open_Raw_Echo_Socket(std::string& error);
// The datagram socket, else the raw one.
std::unique_ptr<Echo_Socket> Open_Echo_Socket(std::string& error);

// An echo request as sent: type 8, code 0, its checksum, identifier, sequence number and `data`.
std::string Echo_Request_Bytes(uint16_t identifier, uint16_t sequence, std::string_view data);

enum class Echo_Answer { None, With_Data, Without_Data };

// The answer `message` gives to the request (`identifier`, `sequence`) sent to `address`: an echo
// reply from that address with both numbers, or an ICMP error about that very request. Anything else
// (another host's reply, the raw socket's view of its own request, a late answer) is None.
Echo_Answer Answer_To(const Echo_Socket::Message& message, uint32_t address, uint16_t identifier, uint16_t sequence);

enum class Echo_Open_Result { Opened, Refused_Address, No_Socket };

// A series of echo requests to one address over one socket.
class Echo_Session {
 public:
  explicit Echo_Session(Echo_Socket_Opener opener = Open_Echo_Socket) : opener_(std::move(opener)) {}

  // Checks the address and opens the socket; nothing is sent.
  Echo_Open_Result Open(std::string_view address_text);
  // Sends the next request carrying `data`; false when the socket refuses it.
  bool Send(std::string_view data);
  // The answer to the last request among the messages waiting now, if any.
  Echo_Answer Poll();
  const std::string& Socket_Error() const { return socket_error_; }

 private:
  Echo_Socket_Opener opener_;
  std::unique_ptr<Echo_Socket> socket_;
  std::string socket_error_;
  uint32_t address_ = 0;
  uint16_t identifier_ = 0;
  uint16_t sequence_ = 0;
};

// Waits in steps of 10 ms, letting the window run between them, until `done` holds or `limit_ms` have
// passed since `start_ms` on `clock`. A wait begun while another is running (a button pressed again
// while the window runs) returns false at once and does nothing.
class Echo_Wait {
 public:
  Echo_Wait(Wait_Clock& clock, std::function<void()> keep_running) : clock_(clock), keep_running_(std::move(keep_running)) {}
  bool Until(const std::function<bool()>& done, long long start_ms, long long limit_ms);
  Wait_Clock& Clock() { return clock_; }
  static bool Waiting();

 private:
  Wait_Clock& clock_;
  std::function<void()> keep_running_;
};

// Refused_Address: not an address of one gateway, nothing sent; Send_Failed: the system refused to send
// (no route, for example); No_Socket: no ICMP socket may be opened; Busy: another echo is waiting.
enum class Echo_Outcome { Reply_With_Data, Reply_Without_Data, No_Reply, Refused_Address, Send_Failed, No_Socket, Busy };

// One request carrying `data`, waiting up to `limit_ms` for its answer.
Echo_Outcome Ping_Once(Echo_Session& session, Echo_Wait& wait, std::string_view address_text, std::string_view data,
                       long long limit_ms);
