// The simulated gateway's own checks, so that the other tests can trust its log.
#include "platform/Serial_Line.h"

#include "support/Update_Expectations.h"
#include "support/Wait_Until.h"

#include <gtest/gtest.h>

using namespace updater_test;

namespace {

// Sends one frame and returns the gateway's whole answer to it: the gateway tells when it has handled
// the frame and how many bytes it answered.
std::string Exchange(const Gateway_Sim& sim, Serial_Line& line, const std::string& frame)
{
  line.Purge();
  const int handled = sim.Lines_Handled();
  const size_t answered = sim.Bytes_Answered();
  line.Write(frame);
  EXPECT_TRUE(Wait_Until([&] { return sim.Lines_Handled() > handled; })) << "the gateway did not handle " << frame;
  const size_t length = sim.Bytes_Answered() - answered;
  std::string answer;
  char chunk[512];
  EXPECT_TRUE(Wait_Until([&] {
    for (int count; line.Queued() > 0 && (count = line.Read(chunk, sizeof chunk)) > 0;) answer.append(chunk, static_cast<size_t>(count));
    return answer.size() >= length;
  })) << "the answer to " << frame << " did not arrive";
  return answer;
}

std::string Block_Frame(const std::string& header, char data_digit, const std::string& check)
{
  return header + std::string(256, data_digit) + check + "\r";
}

}  // namespace

TEST(Gateway_Sim, Refuses_Malformed_Frames_And_Writes_Nothing)
{
  Temp_Folder folder;
  Sim_Options options;
  options.link = folder / "gateway";
  Gateway_Sim sim(options);
  std::string error;
  ASSERT_TRUE(sim.Start(error)) << error;
  Serial_Line line;
  ASSERT_TRUE(line.Open(options.link));
  EXPECT_EQ(Exchange(sim, line, "00078000030080\r"), "");  // the application knows only the go-to-boot text
  line.Write("GO_TO_BOOTO\r");
  line.Close();
  ASSERT_TRUE(Wait_Until([&] { return sim.Terminals_Created() == 2; })) << "the gateway did not come back";
  EXPECT_TRUE(sim.In_Boot());
  ASSERT_TRUE(line.Open(options.link));

  struct Case {
    std::string frame;
    const char* answer;
    const char* log;
  } cases[] = {
      {Block_Frame("00008000020080", '1', "00"), "O.K.\r", "WRITE 00 008000"},  // 128 bytes 0x11: XOR 0
      {Block_Frame("00008000020080", '1', "01"), "NO\r", "BAD data 00 008000"},
      {Block_Frame("00008000020080", 'a', "00"), "NO\r", "BAD data 00 008000"},
      {Block_Frame("0000800002008a", '1', "00"), "NO\r", "BAD header 0000800002008a"},
      {Block_Frame("00024000020080", '1', "00"), "NO\r", "BAD address 00 024000"},
      {Block_Frame("00078000020080", '1', "00"), "NO\r", "BAD address 00 078000"},
      {Block_Frame("00008040020080", '1', "00"), "NO\r", "BAD address 00 008040"},
      {"00000000990000\r", "NO\r", "BAD command 99 00 000000"},
      {"00000000040000\r", "NO\r", "BAD erase 00 000000"},
      {"01000000040080\r", "NO\r", "BAD erase 01 000000"},
      {"00000000410080\r", "", "BAD reset 00 000000"},
      {"01000000410000\r", "", "BAD reset 01 000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Exchange(sim, line, c.frame), c.answer) << c.log;
  std::vector<std::string> expected = {"APP IGNORED 00078000030080", "GO_TO_BOOT"};
  for (const Case& c : cases) expected.push_back(c.log);
  EXPECT_EQ(sim.Frame_Log(), expected);
  Bytes memory = Gateway_Sim::Initial_Program_Memory(0x00094104);
  std::fill(memory.begin() + 0x8000, memory.begin() + 0x8080, 0x11);
  EXPECT_EQ(First_Difference(sim.Program_Memory(), memory), -1);
}
