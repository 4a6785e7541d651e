// End to end: the real USB_94104_Update program (offscreen) against the gateway_sim program.
#include "../support/Update_Expectations.h"
#include "support/Child_Program.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>

using namespace updater_test;

namespace {

// The updater's own pauses and time-outs run this many times faster (see Program_Clock), but none of
// its waits on the gateway gives up before Least_Wait_Ms.
constexpr const char* Test_Speed = "10";

// Milliseconds on the steady clock, used only to measure how long a run took.
long long Wall_Ms()
{
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Read_Text(const std::string& path)
{
  Bytes bytes = Read_File(path);
  return std::string(bytes.begin(), bytes.end());
}

// Splits on '\n' and keeps only finished lines: "a\nb" gives {"a"}, so a last line without a
// newline is dropped.
std::vector<std::string> Lines(const std::string& text)
{
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

struct Outcome {
  // Stays -1 until the updater's exit status is collected.
  int exit_code = -1;
  std::vector<std::string> status;  // the updater's status lines, the final "SEQUENCE END" included
  // The gateway's frame log, one entry per frame it logged.
  std::vector<std::string> frames;
  // The gateway's memory image, read from the --dump-memory file.
  Bytes memory;
};

class Update_Program_Test : public ::testing::Test {
 protected:
  // MASTER must exist before files.Write places the random firmware as MASTER/sim94104.sim beside
  // the project/bin inputs.
  Update_Program_Test()
  {
    std::filesystem::create_directory(folder / "MASTER");
    files.firmware = Random_Bytes(5000, 1);
    files.Write(folder / "MASTER/sim94104.sim", folder / "project/bin");
  }

  // Runs the updater for the option words against a gateway started with `switches`, waits until the
  // updater's output holds `wait_for` (by default the end of the sequence), closes the window with
  // SIGTERM and collects what both programs left.
  Outcome Update(const std::vector<std::string>& words, std::vector<std::string> switches = {},
                 const char* speed = Test_Speed, const std::string& wait_for = "SEQUENCE END",
                 int least_wait_ms = Least_Wait_Ms)
  {
    // The gateway publishes its terminal as this symlink, and the wait below holds until it
    // exists, because the updater opens the port by this path.
    std::string link = folder / "ttyGateway";
    switches.insert(switches.end(), {"--link", link, "--reappear-ms", "5", "--dump-memory", folder / "memory.bin",
                                     "--frame-log", folder / "frames.txt"});
    Child_Program sim(GATEWAY_SIM_PROGRAM, switches, {{}, folder / "sim.out"});
    EXPECT_TRUE(sim.Started());
    EXPECT_TRUE(Wait_Until([&] { return std::filesystem::exists(link); })) << "the gateway did not come up";
    // The updater's arguments are the port, the four option words, the firmware file and the
    // project folder with a trailing '/'.
    std::vector<std::string> arguments = {link};
    arguments.insert(arguments.end(), words.begin(), words.end());
    arguments.push_back(folder / "MASTER/sim94104.sim");
    arguments.push_back(folder.Path() + "/project/bin/");
    std::string output = folder / "updater.out";
    // Offscreen Qt lets the window run without a display; the two other variables set the
    // updater's time speed and its least wait on the gateway.
    Child_Program updater(UPDATER_PROGRAM, arguments,
                          {{"QT_QPA_PLATFORM=offscreen", std::string("USB94104_TIME_SPEED=") + speed,
                            "USB94104_LEAST_WAIT_MS=" + std::to_string(least_wait_ms)},
                           output});
    EXPECT_TRUE(updater.Started());
    EXPECT_TRUE(Wait_Until([&] { return Read_Text(output).find(wait_for) != std::string::npos; }))
        << "the updater never showed \"" << wait_for << "\"";
    // SIGTERM closes the window, its exit status becomes the outcome's exit code, and the gateway
    // must then end with status 0.
    updater.Signal(SIGTERM);
    Outcome outcome;
    outcome.exit_code = updater.Wait();
    sim.Signal(SIGTERM);
    EXPECT_EQ(sim.Wait(), 0);
    // The files are read only after both programs have ended.
    outcome.status = Lines(Read_Text(output));
    outcome.frames = Lines(Read_Text(folder / "frames.txt"));
    outcome.memory = Read_File(folder / "memory.bin");
    return outcome;
  }

  // Files left in the program's folders: only the inputs, no read-back copy.
  void Expect_Only_Inputs()
  {
    std::vector<std::string> files;
    // rfind(prefix, 0) == 0 tests for a prefix, so only files under MASTER/ and project/ are
    // compared and the gateway's own outputs in the folder root are ignored.
    for (const std::string& name : folder.Files())
      if (name.rfind("MASTER/", 0) == 0 || name.rfind("project/", 0) == 0) files.push_back(name);
    EXPECT_EQ(files, (std::vector<std::string>{"MASTER/sim94104.sim", "project/bin/bank.bin", "project/bin/bank2.bin"}));
  }

  Temp_Folder folder;
  Update_Files files;
  // These are references into files, so a test that replaces firmware also changes what later
  // checks and files.Write use.
  Bytes& firmware = files.firmware;
  const Bytes& bank = files.bank;
  const Bytes& bank2 = files.bank2;
};

// Returns the line before the last, because the last is the "SEQUENCE END" line; fewer than two
// lines give "".
std::string Last_Status(const Outcome& outcome)
{
  return outcome.status.size() >= 2 ? outcome.status[outcome.status.size() - 2] : "";
}

}  // namespace

TEST_F(Update_Program_Test, Firmware_And_Configuration_With_Read_Back)
{
  // All four words are set: firmware write and read, project write and read.
  Outcome outcome = Update({"FW", "FR", "PW", "PR"});
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_EQ(Last_Status(outcome), "INIT : OK | FIRMWARE : OK | PROJECT : OK");
  EXPECT_EQ(outcome.status.back(), "SEQUENCE END : OK");
  EXPECT_EQ(outcome.frames, Expected_Log({firmware.size(), true, bank.size(), bank2.size(), true, true}));
  EXPECT_EQ(First_Difference(outcome.memory, Expected_Memory(firmware, bank, bank2)), -1);
  Expect_Only_Inputs();
}

TEST_F(Update_Program_Test, The_Other_Option_Sets)
{
  struct Case {
    std::vector<std::string> words;
    const char* last_status;
    Planned_Update plan;
    bool firmware, project;
  } cases[] = {
      {{"FW", "NO", "PW", "NO"}, "INIT : OK | FIRMWARE : OK | PROJECT : OK",
       {firmware.size(), false, bank.size(), bank2.size(), false, true}, true, true},
      {{"FW", "FR", "NO", "NO"}, "INIT : OK | FIRMWARE : OK | PROJECT : Not Used",
       {firmware.size(), true, std::nullopt, std::nullopt, false, true}, true, false},
      {{"NO", "NO", "PW", "PR"}, "INIT : OK | FIRMWARE : Not Used | PROJECT : OK",
       {std::nullopt, false, bank.size(), bank2.size(), true, true}, false, true},
  };
  // The inputs stay in the same folder for every case, and after each run Expect_Only_Inputs
  // checks that no read-back copy was left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0] + c.words[1] + c.words[2] + c.words[3]);
    Outcome outcome = Update(c.words);
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_EQ(Last_Status(outcome), c.last_status);
    EXPECT_EQ(outcome.frames, Expected_Log(c.plan));
    // Memory must hold only the images the case writes: the firmware when the first word is FW,
    // and both banks when the third is PW.
    EXPECT_EQ(First_Difference(outcome.memory, Expected_Memory(c.firmware ? std::optional(firmware) : std::nullopt,
                                                               c.project ? std::optional(bank) : std::nullopt,
                                                               c.project ? std::optional(bank2) : std::nullopt)),
              -1);
    Expect_Only_Inputs();
  }
}

TEST_F(Update_Program_Test, Gateway_That_Never_Comes_Back)
{
  // With --never-return the gateway goes away after the go-to-boot frame and never comes back, so
  // no other frame is logged and the other stages stay "Waiting...".
  Outcome outcome = Update({"FW", "FR", "PW", "PR"}, {"--never-return"});
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(Last_Status(outcome), "INIT : Device Not Found | FIRMWARE : Waiting... | PROJECT : Waiting...");
  EXPECT_EQ(outcome.frames, std::vector<std::string>{"GO_TO_BOOT"});
}

TEST_F(Update_Program_Test, Corrupted_Read_Back_Keeps_The_Gateway_Unreset)
{
  // --corrupt-read makes one read-back byte differ, so the firmware check fails after its read and
  // the project is never started.
  Outcome outcome = Update({"FW", "FR", "PW", "PR"}, {"--corrupt-read", "8123"});
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(Last_Status(outcome), "INIT : OK | FIRMWARE : Error After Read | PROJECT : Waiting...");
  EXPECT_EQ(outcome.frames, Expected_Log({firmware.size(), true, std::nullopt, std::nullopt, false, false}));
  Expect_Only_Inputs();
}

TEST_F(Update_Program_Test, Wrong_Identity_Is_Protection)
{
  // An unexpected identity makes every stage show PROTECTION.
  Outcome outcome = Update({"FW", "FR", "PW", "PR"}, {"--identity", "94105"});
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(Last_Status(outcome), "INIT : PROTECTION | FIRMWARE : PROTECTION | PROJECT : PROTECTION");
}

TEST_F(Update_Program_Test, Nothing_To_Do_Shows_The_Error_And_Writes_Nothing)
{
  // Waits for "Error!!!" instead of the sequence end, which this run never shows; not even the
  // go-to-boot frame may be sent.
  Outcome outcome = Update({"NO", "NO", "NO", "NO"}, {}, Test_Speed, "Error!!!");
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.status, std::vector<std::string>{"Error!!! No update must do into device."});
  EXPECT_TRUE(outcome.frames.empty());
}

TEST_F(Update_Program_Test, Closing_During_A_Transfer_Without_Answers_Ends_The_Program)
{
  // At real timings, and every wait on the gateway ten minutes long: the program ends at once all the
  // same, while its first block waits for an answer.
  Outcome outcome = Update({"FW", "FR", "PW", "PR"}, {"--silent-writes"}, "1", "Write in Progress", 600000);
  EXPECT_EQ(outcome.exit_code, 1);
  // The first block may or may not have left before the window closed.
  std::vector<std::string> expected = {"GO_TO_BOOT", "IDENTITY 00 078000", "WRITE 00 008000 SILENT"};
  ASSERT_GE(outcome.frames.size(), 2u);
  // Cuts the expectation to the number of frames logged: two frames leave the write out and three
  // keep it, while a fourth frame would be compared with an empty string and fail.
  expected.resize(outcome.frames.size());
  EXPECT_EQ(outcome.frames, expected);
}

TEST_F(Update_Program_Test, Firmware_Only_At_Real_Timings)
{
  // Overwrites the firmware file with 1000 bytes; firmware refers into files, so the expected
  // memory follows the new image.
  firmware = Random_Bytes(1000, 4);
  Write_File(folder / "MASTER/sim94104.sim", firmware);
  // Timing starts before the gateway is launched, and the pauses listed below add up to 1.2 + 2.55
  // + 2.0 = 5.75 s.
  long long started = Wall_Ms();
  Outcome outcome = Update({"FW", "NO", "NO", "NO"}, {}, "1");
  long long took = Wall_Ms() - started;
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_EQ(Last_Status(outcome), "INIT : OK | FIRMWARE : OK | PROJECT : Not Used");
  EXPECT_EQ(First_Difference(outcome.memory, Expected_Memory(firmware, std::nullopt, std::nullopt)), -1);
  // The pauses are kept (start-up 1.2 s, go-to-boot 2.55 s, pauses 0.5 + 0.2 + 0.3 + 0.5 + 0.5 s); a
  // busy machine only makes the update longer.
  EXPECT_GE(took, 5750);
}

TEST_F(Update_Program_Test, Missing_Or_Oversized_Files_Are_Reported_And_Not_Written)
{
  struct Case {
    const char* name;
    const char* remove;
    const char* oversize;
    const char* last_status;
    Planned_Update plan;
  } cases[] = {
      {"missing firmware", "MASTER/sim94104.sim", nullptr,
       "INIT : OK | FIRMWARE : File Firmware not found | PROJECT : Waiting...",
       {std::nullopt, false, std::nullopt, std::nullopt, false, false}},
      {"missing bank2", "project/bin/bank2.bin", nullptr, "INIT : OK | FIRMWARE : OK | PROJECT : File Project not found",
       {firmware.size(), false, std::nullopt, std::nullopt, false, false}},
      {"bank too large", nullptr, "project/bin/bank.bin", "INIT : OK | FIRMWARE : OK | PROJECT : Error",
       {firmware.size(), false, std::nullopt, std::nullopt, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores every input before changing one, because the previous case removed or enlarged a
    // file.
    files.Write(folder / "MASTER/sim94104.sim", folder / "project/bin");
    if (c.remove) std::filesystem::remove(folder / c.remove);
    // 0x10001 bytes is one byte over 0x10000.
    if (c.oversize) Write_File(folder / c.oversize, Random_Bytes(0x10001, 9));
    Outcome outcome = Update({"FW", "NO", "PW", "PR"});
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(Last_Status(outcome), c.last_status);
    EXPECT_EQ(outcome.frames, Expected_Log(c.plan));
    // Only the firmware may reach memory, because an input error stops the run before any project
    // write.
    EXPECT_EQ(First_Difference(outcome.memory, Expected_Memory(c.plan.firmware ? std::optional(firmware) : std::nullopt,
                                                               std::nullopt, std::nullopt)),
              -1);
  }
}
