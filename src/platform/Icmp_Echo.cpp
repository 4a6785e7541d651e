/*
 * Sends one ICMP echo request to an IPv4 address and recognises the answer to it, whether an echo
 * reply or an ICMP error about that request. Echo_Session opens a socket through its opener,
 * preferring a Linux ping socket and falling back to a raw socket; it builds requests with
 * Echo_Request_Bytes and matches received messages with Answer_To. Ping_Once runs Open, Send and
 * then Poll inside Echo_Wait::Until, which sleeps in short steps until an answer comes or time
 * runs out. The module-wide Echo_Waiting flag lets only one wait run at a time.
 */
#include "platform/Icmp_Echo.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/errqueue.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr uint8_t Icmp_Echo_Reply = 0;
constexpr uint8_t Icmp_Echo_Request = 8;
// An echo message's header is type, code, checksum, identifier and sequence, in that order.
constexpr int Icmp_Header_Size = 8;
// How long each pass of Echo_Wait::Until sleeps between polls.
constexpr int Wait_Step_Ms = 10;
// Large enough for any IPv4 datagram.
constexpr size_t Max_Message = 65536;

// Shared by every Echo_Wait, so a keep_running_ callback that starts another ping while one is
// waiting gets Busy instead of a nested wait.
bool Echo_Waiting = false;

// Reads a big-endian (network order) value; the caller must ensure at + 1 is within bytes.
uint16_t Read_U16(const std::string& bytes, size_t at)
{
  return static_cast<uint16_t>((static_cast<uint8_t>(bytes[at]) << 8) | static_cast<uint8_t>(bytes[at + 1]));
}

uint32_t Read_U32(const std::string& bytes, size_t at)
{
  return (static_cast<uint32_t>(Read_U16(bytes, at)) << 16) | Read_U16(bytes, at + 2);
}

// The ones' complement sum of 16-bit big-endian words; an odd last byte is counted as the high
// byte of a word. Folding the carries back in keeps the sum within 16 bits before it is inverted.
uint16_t Internet_Checksum(std::string_view bytes)
{
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    sum += (static_cast<uint8_t>(bytes[i]) << 8) | static_cast<uint8_t>(bytes[i + 1]);
  if (bytes.size() % 2) sum += static_cast<uint8_t>(bytes.back()) << 8;
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint16_t>(~sum);
}

bool Is_Request_Of(const std::string& icmp, uint16_t identifier, uint16_t sequence)
{
  // Used both for the request copied inside an ICMP error and for the request the datagram
  // socket's error queue returns.
  return icmp.size() >= Icmp_Header_Size && static_cast<uint8_t>(icmp[0]) == Icmp_Echo_Request &&
         Read_U16(icmp, 4) == identifier && Read_U16(icmp, 6) == sequence;
}

// An ICMP error message carries the IP header of the offending datagram and its first 8 bytes.
bool Reports_Request(const std::string& icmp, uint32_t address, uint16_t identifier, uint16_t sequence)
{
  // The caller has already checked that icmp holds at least the 8-byte header. Types 3, 11 and 12
  // are destination unreachable, time exceeded and parameter problem.
  const uint8_t type = static_cast<uint8_t>(icmp[0]);
  if (type != 3 && type != 11 && type != 12) return false;
  const std::string inner = icmp.substr(Icmp_Header_Size);
  if (inner.size() < 20) return false;
  // The inner IP header length is its low nibble counted in 4-byte words; for example, 0x45 gives
  // 20 bytes.
  const size_t header = (static_cast<uint8_t>(inner[0]) & 0x0F) * 4u;
  if (header < 20 || inner.size() < header + Icmp_Header_Size) return false;
  // Offset 9 is the protocol and offset 16 the destination address of the inner IP header, which
  // must be the target pinged.
  if (static_cast<uint8_t>(inner[9]) != IPPROTO_ICMP || Read_U32(inner, 16) != address) return false;
  return Is_Request_Of(inner.substr(header), identifier, sequence);
}

class Socket_Base : public Echo_Socket {
 public:
  explicit Socket_Base(int fd) : fd_(fd) {}
  ~Socket_Base() override { close(fd_); }
  bool Send(uint32_t address, const std::string& icmp) override
  {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(address);
    // Only a send that writes the whole request counts as sent.
    return sendto(fd_, icmp.data(), icmp.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
           static_cast<ssize_t>(icmp.size());
  }

 protected:
  // One datagram waiting on the socket, with its sender; false when none.
  bool Take(std::string& bytes, uint32_t& from)
  {
    // Resized to the largest datagram on every call, then cut to what arrived.
    bytes.resize(Max_Message);
    sockaddr_in sender{};
    socklen_t length = sizeof sender;
    // MSG_DONTWAIT keeps Poll from blocking; an empty queue returns -1 and ends the caller's loop.
    const ssize_t got = recvfrom(fd_, bytes.data(), bytes.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&sender), &length);
    if (got < 0) return false;
    bytes.resize(static_cast<size_t>(got));
    from = ntohl(sender.sin_addr.s_addr);
    return true;
  }
  int fd_;
};

// Linux "ping" socket: the system writes the identifier and delivers only the answers to it,
// without their IP header; ICMP errors arrive on the socket's error queue.
class Datagram_Socket : public Socket_Base {
 public:
  using Socket_Base::Socket_Base;
  bool Receive(Message& message) override
  {
    // Error reports are taken before ordinary replies, so an ICMP error is not missed behind other
    // traffic.
    if (Take_Error_Report(message)) return true;
    message.error_report = false;
    return Take(message.icmp, message.from);
  }
  uint16_t Identifier(uint16_t) override
  {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length) != 0) return 0;
    return ntohs(local.sin_port);
  }

 private:
  bool Take_Error_Report(Message& message)
  {
    // Error queue entries carry the failed request itself as their data, and in msg_name the
    // address it was sent to, which Answer_To compares with the target.
    std::string bytes(Max_Message, '\0');
    char control[512];
    sockaddr_in target{};
    iovec io{bytes.data(), bytes.size()};
    msghdr header{};
    header.msg_name = &target;
    header.msg_namelen = sizeof target;
    header.msg_iov = &io;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    const ssize_t got = recvmsg(fd_, &header, MSG_ERRQUEUE | MSG_DONTWAIT);
    if (got < 0) return false;
    for (cmsghdr* entry = CMSG_FIRSTHDR(&header); entry; entry = CMSG_NXTHDR(&header, entry)) {
      // Only error entries whose origin is an ICMP message count; others are skipped, and their
      // data is not reported.
      if (entry->cmsg_level != IPPROTO_IP || entry->cmsg_type != IP_RECVERR) continue;
      sock_extended_err error{};
      std::memcpy(&error, CMSG_DATA(entry), sizeof error);
      if (error.ee_origin != SO_EE_ORIGIN_ICMP) continue;
      bytes.resize(static_cast<size_t>(got));
      message.icmp = bytes;
      message.from = ntohl(target.sin_addr.s_addr);
      message.error_report = true;
      return true;
    }
    return false;
  }
};

// A raw socket sees every ICMP message of the host with its IP header, its own requests included.
class Raw_Socket : public Socket_Base {
 public:
  using Socket_Base::Socket_Base;
  bool Receive(Message& message) override
  {
    std::string packet;
    if (!Take(packet, message.from)) return false;
    // A raw socket delivers the IP header too; the header length is taken from its low nibble. A
    // packet too short for it gives an empty icmp, which Answer_To rejects.
    const size_t header = packet.empty() ? 0 : (static_cast<uint8_t>(packet[0]) & 0x0F) * 4u;
    message.icmp = header >= 20 && packet.size() >= header ? packet.substr(header) : std::string();
    message.error_report = false;
    return true;
  }
  // A raw socket sends the request bytes unchanged, so the identifier written is the one used.
  uint16_t Identifier(uint16_t requested) override { return requested; }
};

int Open_Icmp_Socket(int type, std::string& error)
{
  const int fd = socket(AF_INET, type | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (fd < 0) error = std::strerror(errno);
  return fd;
}

}  // namespace

bool Parse_Echo_Address(std::string_view text, uint32_t& address)
{
  uint32_t value = 0;
  int parts = 0;
  size_t at = 0;
  while (parts < 4) {
    size_t digits = 0;
    uint32_t part = 0;
    // The limit of four digits lets "1234" stop and fail as too long instead of running on;
    // leading zeros are accepted, so "010" is 10.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 4) {
      part = part * 10 + static_cast<uint32_t>(text[at] - '0');
      ++at;
      ++digits;
    }
    if (digits == 0 || digits > 3 || part > 255) return false;
    value = (value << 8) | part;
    if (++parts < 4) {
      if (at >= text.size() || text[at] != '.') return false;
      ++at;
    }
  }
  if (at != text.size()) return false;
  const bool this_network = (value >> 24) == 0;
  const bool multicast = (value >> 28) == 0xE;
  if (value == 0xFFFFFFFFu || multicast || this_network) return false;
  address = value;
  return true;
}

std::unique_ptr<Echo_Socket> Open_Datagram_Echo_Socket(std::string& error)
{
  const int fd = Open_Icmp_Socket(SOCK_DGRAM, error);
  if (fd < 0) return nullptr;
  const int on = 1;
  // Without IP_RECVERR, ICMP errors about the request would not be queued for Take_Error_Report.
  setsockopt(fd, IPPROTO_IP, IP_RECVERR, &on, sizeof on);
  return std::make_unique<Datagram_Socket>(fd);
}

std::unique_ptr<Echo_Socket> Open_Raw_Echo_Socket(std::string& error)
{
  const int fd = Open_Icmp_Socket(SOCK_RAW, error);
  if (fd < 0) return nullptr;
  return std::make_unique<Raw_Socket>(fd);
}

std::unique_ptr<Echo_Socket> Open_Echo_Socket(std::string& error)
{
  std::string datagram_error;
  // The raw socket is tried only when a ping socket cannot be opened; only when both fail are both
  // reasons reported.
  if (auto socket = Open_Datagram_Echo_Socket(datagram_error)) return socket;
  std::string raw_error;
  if (auto socket = Open_Raw_Echo_Socket(raw_error)) return socket;
  error = "ICMP datagram socket: " + datagram_error + "; raw socket: " + raw_error;
  return nullptr;
}

std::string Echo_Request_Bytes(uint16_t identifier, uint16_t sequence, std::string_view data)
{
  std::string bytes(Icmp_Header_Size, '\0');
  bytes[0] = static_cast<char>(Icmp_Echo_Request);
  bytes[4] = static_cast<char>(identifier >> 8);
  bytes[5] = static_cast<char>(identifier & 0xFF);
  bytes[6] = static_cast<char>(sequence >> 8);
  bytes[7] = static_cast<char>(sequence & 0xFF);
  bytes.append(data);
  // Computed while the checksum bytes are still zero, then written into bytes 2 and 3.
  const uint16_t checksum = Internet_Checksum(bytes);
  bytes[2] = static_cast<char>(checksum >> 8);
  bytes[3] = static_cast<char>(checksum & 0xFF);
  return bytes;
}

Echo_Answer Answer_To(const Echo_Socket::Message& message, uint32_t address, uint16_t identifier, uint16_t sequence)
{
  const std::string& icmp = message.icmp;
  if (message.error_report)
    return message.from == address && Is_Request_Of(icmp, identifier, sequence) ? Echo_Answer::Without_Data : Echo_Answer::None;
  if (icmp.size() < Icmp_Header_Size) return Echo_Answer::None;
  if (static_cast<uint8_t>(icmp[0]) == Icmp_Echo_Reply) {
    if (message.from != address || Read_U16(icmp, 4) != identifier || Read_U16(icmp, 6) != sequence) return Echo_Answer::None;
    // With_Data only when the reply carries bytes after its 8-byte header.
    return icmp.size() > Icmp_Header_Size ? Echo_Answer::With_Data : Echo_Answer::Without_Data;
  }
  return Reports_Request(icmp, address, identifier, sequence) ? Echo_Answer::Without_Data : Echo_Answer::None;
}

Echo_Open_Result Echo_Session::Open(std::string_view address_text)
{
  if (!Parse_Echo_Address(address_text, address_)) return Echo_Open_Result::Refused_Address;
  socket_error_.clear();
  // opener_ decides which socket kind is used; any earlier socket is replaced.
  socket_ = opener_(socket_error_);
  if (!socket_) return Echo_Open_Result::No_Socket;
  // The low 16 bits of the process id; a ping socket replaces this value with its own in Send.
  identifier_ = static_cast<uint16_t>(getpid() & 0xFFFF);
  sequence_ = 0;
  return Echo_Open_Result::Opened;
}

bool Echo_Session::Send(std::string_view data)
{
  if (!socket_) return false;
  // Each send has a new sequence, so a late answer to an earlier request no longer matches.
  ++sequence_;
  const uint16_t requested = identifier_;
  if (!socket_->Send(address_, Echo_Request_Bytes(requested, sequence_, data))) return false;
  // Asked after sending, so a ping socket's identifier is read once the request has gone out.
  identifier_ = socket_->Identifier(requested);
  return true;
}

Echo_Answer Echo_Session::Poll()
{
  if (!socket_) return Echo_Answer::None;
  Echo_Socket::Message message;
  // Reads until the socket is empty; messages that do not answer the current request are dropped.
  while (socket_->Receive(message)) {
    const Echo_Answer answer = Answer_To(message, address_, identifier_, sequence_);
    if (answer != Echo_Answer::None) return answer;
  }
  return Echo_Answer::None;
}

bool Echo_Wait::Waiting() { return Echo_Waiting; }

bool Echo_Wait::Until(const std::function<bool()>& done, long long start_ms, long long limit_ms)
{
  if (Echo_Waiting) return false;
  Echo_Waiting = true;
  bool reached = done();
  // done is checked once before any sleep; the limit counts from start_ms, and because of <=, one
  // last check can run just after the limit.
  while (!reached && clock_.Now_Ms() - start_ms <= limit_ms) {
    clock_.Sleep_Ms(Wait_Step_Ms);
    // Lets the caller run other work, such as handling window events, between polls.
    if (keep_running_) keep_running_();
    reached = done();
  }
  Echo_Waiting = false;
  return reached;
}

Echo_Outcome Ping_Once(Echo_Session& session, Echo_Wait& wait, std::string_view address_text, std::string_view data,
                       long long limit_ms)
{
  if (Echo_Wait::Waiting()) return Echo_Outcome::Busy;
  // Taken before Open, so opening the socket also counts against limit_ms.
  const long long start = wait.Clock().Now_Ms();
  switch (session.Open(address_text)) {
    case Echo_Open_Result::Refused_Address: return Echo_Outcome::Refused_Address;
    case Echo_Open_Result::No_Socket: return Echo_Outcome::No_Socket;
    case Echo_Open_Result::Opened: break;
  }
  if (!session.Send(data)) return Echo_Outcome::Send_Failed;
  Echo_Answer answer = Echo_Answer::None;
  // The answer is read from the last Poll rather than from the result of Until.
  wait.Until([&] { return (answer = session.Poll()) != Echo_Answer::None; }, start, limit_ms);
  switch (answer) {
    case Echo_Answer::With_Data: return Echo_Outcome::Reply_With_Data;
    case Echo_Answer::Without_Data: return Echo_Outcome::Reply_Without_Data;
    case Echo_Answer::None: break;
  }
  return Echo_Outcome::No_Reply;
}
