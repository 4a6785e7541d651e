/*
 * Tests the ICMP echo code: parsing a dotted address, building a request with its checksum, and
 * telling whether a received message answers a given request. It also tests Ping_Once over a
 * scripted fake socket and a fake clock, and real echoes to the loopback address. Ping_Once
 * returns one Echo_Outcome. It refuses a bad address before opening any socket, reports Busy when
 * called again during a wait, and counts an unreachable report or an error-queue report as an
 * answer without data. The real-socket tests skip themselves where the machine grants neither
 * socket kind.
 */
#include "platform/Icmp_Echo.h"
#include "support/Fake_Echo.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uint32_t Loopback = 0x7F000001;

struct Address_Case {
  const char* name;
  const char* text;
  bool accepted;
  uint32_t value;
};

class Echo_Address : public ::testing::TestWithParam<Address_Case> {};

// Only four decimal parts of one to three digits each, each at most 255, are accepted, and leading
// zeros still read as decimal: "010" gives 10. Broadcast, multicast and all-zero addresses are
// refused, as is anything with names, hex, signs, blanks or empty parts.
const Address_Case Address_Cases[] = {
    {"Device", "192.168.2.205", true, 0xC0A802CD},
    {"Loopback", "127.0.0.1", true, Loopback},
    {"Leading_Zeros_Read_As_Decimal", "010.0.0.9", true, 0x0A000009},
    {"Limited_Broadcast", "255.255.255.255", false, 0},
    {"Multicast", "224.0.0.1", false, 0},
    {"This_Network", "0.0.0.0", false, 0},
    {"Three_Parts", "192.168.1", false, 0},
    {"Five_Parts", "1.2.3.4.5", false, 0},
    {"Part_Above_255", "256.1.1.1", false, 0},
    {"Hexadecimal", "0x7f.0.0.1", false, 0},
    {"Four_Digits", "0127.0.0.1", false, 0},
    {"Host_Name", "localhost", false, 0},
    {"Leading_Blank", " 1.2.3.4", false, 0},
    {"Trailing_Blank", "1.2.3.4 ", false, 0},
    {"Empty_Part", "1..2.3", false, 0},
    {"Sign", "+1.2.3.4", false, 0},
    {"Empty", "", false, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, Echo_Address, ::testing::ValuesIn(Address_Cases),
                         [](const ::testing::TestParamInfo<Address_Case>& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(Echo_Address, OnlyFourDecimalNumbersOfOneHost)
{
  uint32_t value = 0;
  // The parsed value is checked only for accepted texts; after a refusal nothing is expected of
  // it.
  EXPECT_EQ(Parse_Echo_Address(GetParam().text, value), GetParam().accepted);
  if (GetParam().accepted) {
    EXPECT_EQ(value, GetParam().value);
  }
}

TEST(Echo_Request, HeaderChecksumAndData)
{
  // 0x0800 + 0x1234 + 0x0001 + 0x6162 = 0x7B97, complemented 0x8468.
  EXPECT_EQ(Echo_Request_Bytes(0x1234, 1, "ab"), std::string("\x08\x00\x84\x68\x12\x34\x00\x01" "ab", 10));
  // Odd length: the last byte counts as the high byte of a word; 0x0800 + 0x0102 + 0x0304 + 0x4100 = 0x4D06.
  EXPECT_EQ(Echo_Request_Bytes(0x0102, 0x0304, "A"), std::string("\x08\x00\xB2\xF9\x01\x02\x03\x04" "A", 9));
}

namespace {

// A received message as the socket would hand it over; `error_report` marks one read from the
// error queue instead of the normal receive path.
Echo_Socket::Message Message_From(uint32_t from, std::string icmp, bool error_report = false)
{
  Echo_Socket::Message message;
  message.from = from;
  message.icmp = std::move(icmp);
  message.error_report = error_report;
  return message;
}

std::string Reply(uint16_t id, uint16_t seq, std::string_view data)
{
  std::string bytes = Echo_Request_Bytes(id, seq, data);
  // Zeroing the first byte turns the type into echo reply, the form Answer_To matches as a reply.
  bytes[0] = 0;
  return bytes;
}

// Destination unreachable carrying the IP header of the request (to `to`) and its first 8 bytes.
std::string Unreachable_About(uint32_t to, uint16_t id, uint16_t seq)
{
  // A bare 20-byte IPv4 header: 0x45 is version 4 with a five-word header, protocol 1 is ICMP, and
  // bytes 16-19 hold the destination, most significant byte first.
  std::string ip(20, '\0');
  ip[0] = 0x45;
  ip[9] = 1;
  for (int i = 0; i < 4; ++i) ip[16 + i] = static_cast<char>(to >> (24 - 8 * i));
  // Type 3, code 1, then four zero bytes for checksum and unused field, the quoted header, and the
  // request's first eight bytes.
  return std::string("\x03\x01\x00\x00\x00\x00\x00\x00", 8) + ip + Echo_Request_Bytes(id, seq, "").substr(0, 8);
}

}  // namespace

// Expected below: a reply must come from the device with identifier 7 and sequence 3. An
// unreachable report may come from any sender, but must quote that destination and that identifier
// and sequence. The socket's own outgoing request does not count unless it comes back as an
// error-queue report, and three bytes are too short to match anything.
TEST(Echo_Answer, OnlyTheAnswerToTheRequestCounts)
{
  const uint32_t device = 0xC0A802CD;
  struct {
    const char* what;
    Echo_Socket::Message message;
    Echo_Answer expected;
  } cases[] = {
      {"reply with data", Message_From(device, Reply(7, 3, "x")), Echo_Answer::With_Data},
      {"reply without data", Message_From(device, Reply(7, 3, "")), Echo_Answer::Without_Data},
      {"another host", Message_From(device + 1, Reply(7, 3, "x")), Echo_Answer::None},
      {"another identifier", Message_From(device, Reply(8, 3, "x")), Echo_Answer::None},
      {"an earlier request", Message_From(device, Reply(7, 2, "x")), Echo_Answer::None},
      {"the raw socket's own request", Message_From(device, Echo_Request_Bytes(7, 3, "x")), Echo_Answer::None},
      {"unreachable, from a router", Message_From(0x0A000001, Unreachable_About(device, 7, 3)), Echo_Answer::Without_Data},
      {"unreachable about another request", Message_From(0x0A000001, Unreachable_About(device, 7, 4)), Echo_Answer::None},
      {"unreachable about another address", Message_From(0x0A000001, Unreachable_About(device + 1, 7, 3)), Echo_Answer::None},
      {"error queue report", Message_From(device, Echo_Request_Bytes(7, 3, "x"), true), Echo_Answer::Without_Data},
      {"error queue report of another request", Message_From(device, Echo_Request_Bytes(7, 9, "x"), true), Echo_Answer::None},
      {"truncated", Message_From(device, std::string("\x00\x00\x00", 3)), Echo_Answer::None},
  };
  for (const auto& c : cases) EXPECT_EQ(Answer_To(c.message, device, 7, 3), c.expected) << c.what;
}

namespace {

class Ping_Once_Test : public ::testing::Test {
 protected:
  // Each ping gets a new session over the fake opener and a wait whose window callback counts runs
  // and calls `on_window` when set. The same address text goes in both text arguments; the first
  // test shows it becomes the request's data. The timeout is 10000 ms.
  Echo_Outcome Ping(const std::string& address)
  {
    Echo_Session session(Fake_Echo_Opener(echo, clock));
    Echo_Wait wait(clock, [this] { ++windows_ran; if (on_window) on_window(); });
    return Ping_Once(session, wait, address, address, 10000);
  }
  Fake_Wait_Clock clock;
  Fake_Echo_State echo;
  int windows_ran = 0;
  std::function<void()> on_window;
};

}  // namespace

TEST_F(Ping_Once_Test, AReplyEndsTheWaitAndTheRequestCarriesTheAddressText)
{
  // One reply arriving 30 ms after the request; on the fake clock the window runs three times in
  // those 30 ms, once per 10 ms.
  echo.script = {{Fake_Answer::Reply_With_Data, 30}};
  const long long start = clock.now;
  EXPECT_EQ(Ping("192.168.2.205"), Echo_Outcome::Reply_With_Data);
  EXPECT_EQ(clock.now - start, 30);
  EXPECT_EQ(windows_ran, 3);
  ASSERT_EQ(echo.sent.size(), 1u);
  EXPECT_EQ(echo.sent[0].first, 0xC0A802CDu);
  // Each sent entry pairs the destination number with the request bytes; skipping the eight header
  // bytes leaves the data.
  EXPECT_EQ(echo.sent[0].second.substr(8), "192.168.2.205");
}

TEST_F(Ping_Once_Test, OutcomesOfTheAnswers)
{
  struct {
    Fake_Answer::Kind answer;
    Echo_Outcome outcome;
    long long waited_ms;
  } cases[] = {
      {Fake_Answer::Empty_Reply, Echo_Outcome::Reply_Without_Data, 20},
      {Fake_Answer::Unreachable, Echo_Outcome::Reply_Without_Data, 20},
      {Fake_Answer::Silence, Echo_Outcome::No_Reply, 10010},
      {Fake_Answer::Other_Host_Reply, Echo_Outcome::No_Reply, 10010},
  };
  for (const auto& c : cases) {
    echo.script = {{c.answer, 20}};
    // The fake clock keeps running across cases, so each case measures from its own start.
    const long long start = clock.now;
    EXPECT_EQ(Ping("10.0.0.7"), c.outcome) << c.answer;
    EXPECT_EQ(clock.now - start, c.waited_ms) << c.answer;
  }
}

TEST_F(Ping_Once_Test, ARefusedAddressOpensAndSendsNothing)
{
  // Each address fails parsing, so nothing is opened or sent.
  for (const char* address : {"255.255.255.255", "gateway.local", "192.168.1"}) {
    EXPECT_EQ(Ping(address), Echo_Outcome::Refused_Address) << address;
  }
  EXPECT_EQ(echo.opened, 0);
  EXPECT_TRUE(echo.sent.empty());
}

TEST_F(Ping_Once_Test, NoSocketPermittedIsItsOwnOutcome)
{
  // The opener fails, which counts as one opening; nothing is sent and the clock never sleeps.
  echo.no_socket = true;
  EXPECT_EQ(Ping("127.0.0.1"), Echo_Outcome::No_Socket);
  EXPECT_EQ(echo.opened, 1);
  EXPECT_EQ(clock.sleeps, 0);
}

TEST_F(Ping_Once_Test, APingStartedWhileTheWindowRunsDuringAWaitDoesNothing)
{
  echo.script = {{Fake_Answer::Reply_With_Data, 50}};
  std::vector<Echo_Outcome> inner;
  // Every window run during the outer 50 ms wait starts another ping: five runs, each returning
  // Busy at once. Only the outer request is sent, and the wait flag is down again afterwards.
  on_window = [&] { inner.push_back(Ping("127.0.0.1")); };
  EXPECT_EQ(Ping("127.0.0.1"), Echo_Outcome::Reply_With_Data);
  EXPECT_EQ(inner, std::vector<Echo_Outcome>(5, Echo_Outcome::Busy));
  EXPECT_EQ(echo.sent.size(), 1u);
  EXPECT_FALSE(Echo_Wait::Waiting());
}

// Real echoes to this computer's loopback address, on each kind of socket the machine allows.
namespace {

Echo_Outcome Ping_Loopback(Echo_Socket_Opener opener)
{
  Echo_Session session(std::move(opener));
  // The real clock with no window callback, and a 2000 ms limit.
  Echo_Wait wait(System_Wait_Clock(), nullptr);
  return Ping_Once(session, wait, "127.0.0.1", "127.0.0.1", 2000);
}

bool Write_Text(const char* path, const char* text)
{
  // Succeeds only when the whole text goes out in a single write.
  const int fd = open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool written = write(fd, text, strlen(text)) == static_cast<ssize_t>(strlen(text));
  close(fd);
  return written;
}

bool Loopback_Up()
{
  // Reads the flags of "lo" and sets it up, since loopback starts down in a new network namespace.
  // A failed socket or a failed read makes the whole call fail.
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  ifreq request{};
  std::snprintf(request.ifr_name, IFNAMSIZ, "lo");
  bool up = fd >= 0 && ioctl(fd, SIOCGIFFLAGS, &request) == 0;
  request.ifr_flags |= IFF_UP;
  up = up && ioctl(fd, SIOCSIFFLAGS, &request) == 0;
  if (fd >= 0) close(fd);
  return up;
}

}  // namespace

TEST(Real_Echo, RawSocketToLoopback)
{
  std::string error;
  // Opening once first tells whether raw ICMP sockets are allowed; the opener itself is then
  // handed to the session.
  if (!Open_Raw_Echo_Socket(error)) GTEST_SKIP() << "no raw ICMP socket here: " << error;
  EXPECT_EQ(Ping_Loopback(Open_Raw_Echo_Socket), Echo_Outcome::Reply_With_Data);
}

// In a network namespace of its own, where the test may allow every group datagram ICMP sockets
// without touching the machine's setting. Exit codes: 0 reply, 1 other outcome, 2-4 no namespace.
TEST(Real_Echo, DatagramSocketToLoopbackInANetworkNamespaceOfItsOwn)
{
  // Forking keeps the new network namespace and its ping setting to the child. `_exit` ends the
  // child without running the parent's exit handlers.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (unshare(CLONE_NEWNET) != 0) _exit(2);
    if (!Write_Text("/proc/sys/net/ipv4/ping_group_range", "0 2147483647")) _exit(3);
    if (!Loopback_Up()) _exit(4);
    _exit(Ping_Loopback(Open_Datagram_Echo_Socket) == Echo_Outcome::Reply_With_Data ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Codes 2 to 4 mean the child got no usable namespace, so the test is skipped rather than
  // failed.
  if (WEXITSTATUS(status) >= 2) GTEST_SKIP() << "no network namespace of its own (step " << WEXITSTATUS(status) << ")";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Real_Echo, DatagramSocketRefusedWhereTheSystemForbidsIt)
{
  std::string error;
  if (Open_Datagram_Echo_Socket(error)) GTEST_SKIP() << "this machine allows datagram ICMP sockets";
  // A refusal must come with an error text.
  EXPECT_FALSE(error.empty());
}
