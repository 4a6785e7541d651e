/*
 * Checks the serial line wrapper in two ways. First, every call fails while no terminal is open.
 * Second, it runs a raw exchange with the simulated gateway's pseudo terminal, which ends in
 * failure once the gateway stops. It also checks that port listing yields only device paths and
 * how one entry is printed.
 */
#include "platform/Serial_Line.h"
#include "updater/Port_List.h"

#include "support/Update_Expectations.h"

#include <gtest/gtest.h>

using namespace updater_test;

TEST(Serial_Line, Refuses_What_Is_Not_A_Terminal)
{
  Serial_Line line;
  EXPECT_FALSE(line.Open("/nonexistent/ttyACM0"));
  // /dev/null exists but is not a terminal, so Open must refuse it as well as a path that does not
  // exist.
  EXPECT_FALSE(line.Open("/dev/null"));
  EXPECT_FALSE(line.Is_Open());
  char byte;
  // With both opens refused, each call reports failure in its own way: -1 for counts, false for
  // actions, Failed for the wait.
  EXPECT_EQ(line.Queued(), -1);
  EXPECT_EQ(line.Read(&byte, 1), -1);
  EXPECT_FALSE(line.Write("x"));
  EXPECT_FALSE(line.Purge());
  EXPECT_EQ(line.Wait_Readable(0), Serial_Line::Wait_Result::Failed);
}

TEST(Serial_Line, Exchanges_Bytes_With_A_Pseudo_Terminal_And_Reports_Its_End)
{
  Temp_Folder folder;
  Sim_Options options;
  options.link = folder / "gateway";
  options.start_in_boot = true;
  Gateway_Sim sim(options);
  std::string error;
  ASSERT_TRUE(sim.Start(error)) << error;
  Serial_Line line;
  ASSERT_TRUE(line.Open(options.link));  // no modem lines: raising DTR is no error
  // Nothing has been sent yet, so a 20 ms wait can only time out; data here would mean the gateway
  // speaks unasked.
  EXPECT_EQ(line.Wait_Readable(20), Serial_Line::Wait_Result::Timeout);
  ASSERT_TRUE(line.Purge());
  ASSERT_TRUE(line.Write("00078000030080\r"));
  ASSERT_EQ(line.Wait_Readable(2000), Serial_Line::Wait_Result::Data);
  std::string answer;
  char chunk[512];
  // The answer can arrive in several chunks, so reading goes on until 258 bytes are in or a wait
  // stops bringing data.
  while (answer.size() < 258 && line.Wait_Readable(2000) == Serial_Line::Wait_Result::Data) {
    int count = line.Read(chunk, sizeof chunk);
    ASSERT_GT(count, 0);
    answer.append(chunk, static_cast<size_t>(count));
  }
  EXPECT_EQ(answer.substr(0, 8), "00094104");  // raw mode: nothing translated
  EXPECT_EQ(answer.size(), 258u);
  EXPECT_EQ(line.Queued(), 0);

  sim.Stop();  // the device goes away
  // Once the gateway stops, the wait reports Failed rather than Timeout, which is how the line
  // tells that its end has gone.
  EXPECT_EQ(line.Wait_Readable(1000), Serial_Line::Wait_Result::Failed);
  EXPECT_FALSE(line.Write("00000000410000\r"));
}

TEST(Port_List, Lists_Device_Paths_Without_Opening_Them)
{
  // rfind with position 0 is a prefix test: it returns 0 only when the path starts with "/dev/".
  for (const Serial_Port_Entry& entry : List_Serial_Ports()) EXPECT_EQ(entry.path.rfind("/dev/", 0), 0u) << entry.path;
  EXPECT_EQ(Port_Entry_Text({"/dev/ttyACM0", "usb-Veltrano_94104-if00"}), "/dev/ttyACM0: = usb-Veltrano_94104-if00");
}
