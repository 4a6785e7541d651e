/*
 * Tests the update program's pieces, then its whole automatic sequence against the simulated
 * gateway. Argument parsing, status looks, progress percentages, read-back names and file
 * comparison are checked with tables of cases. For each run, the fixture starts a Gateway_Sim with
 * chosen options and drives Auto_Update_Sequence through a Tarm_SER engine on a sped-up clock.
 * Recording_View records every state triple shown, in the order init, firmware, project. Each test
 * then compares the final triple, the gateway's frame log, its program memory and the scratch
 * folder's files with the plan.
 */
#include "updater/Update_Sequence.h"

#include "support/Update_Expectations.h"
#include "support/Wait_Until.h"

#include <ctime>
#include <gtest/gtest.h>

using namespace updater_test;

// ---- command line and faces ----

TEST(Update_Arguments, Option_Words_And_Paths)
{
  struct Case {
    std::vector<std::string> arguments;
    bool firm, read_firm, proj, read_proj;
    Start_Face face;
  } cases[] = {
      {{"/dev/ttyACM0", "FW", "FR", "PW", "PR", "/m/sim94104.sim", "/p/bin/"}, true, true, true, true, Start_Face::Automatic},
      {{"/dev/ttyACM0", "fw", "fr", "pw", "pr", "f", "b/"}, true, true, true, true, Start_Face::Automatic},
      {{"/dev/ttyACM0", "NO", "FR", "PW", "NO", "f", "b/"}, false, false, true, false, Start_Face::Automatic},
      {{"/dev/ttyACM0", "FW", "NO", "NO", "PR", "f", "b/"}, true, false, false, false, Start_Face::Automatic},
      {{"/dev/ttyACM0", "NO", "NO", "NO", "NO", "f", "b/"}, false, false, false, false, Start_Face::Nothing_To_Do},
      {{"/dev/ttyACM0"}, false, false, false, false, Start_Face::Nothing_To_Do},
      {{}, false, false, false, false, Start_Face::Service_Panel},
  };
  // Option words match in any case. A read flag stays false when its write word is NO, as in NO FR
  // PW NO giving no firmware read.
  for (const Case& c : cases) {
    Update_Options options = Parse_Update_Arguments(c.arguments);
    // Names each case by its second argument and its count, for example FW7; cases with fewer than
    // two arguments show as few.
    SCOPED_TRACE(c.arguments.size() > 1 ? c.arguments[1] + std::to_string(c.arguments.size()) : "few");
    EXPECT_EQ(options.PFirm, c.firm);
    EXPECT_EQ(options.PRFirm, c.read_firm);
    EXPECT_EQ(options.PProj, c.proj);
    EXPECT_EQ(options.PRProj, c.read_proj);
    EXPECT_TRUE(options.Par_Gen);
    EXPECT_EQ(Choose_Face(options), c.face);
    // PCount is the raw argument count, 0 for the empty list that opens the service panel.
    EXPECT_EQ(options.PCount, static_cast<int>(c.arguments.size()));
  }
  // Each path is one vector element, so spaces inside it stay part of the path.
  Update_Options full = Parse_Update_Arguments({"/dev/ttyACM0", "FW", "FR", "PW", "PR", "/m/a b.sim", "/p q/bin/"});
  EXPECT_EQ(full.Com_Port, "/dev/ttyACM0");
  EXPECT_EQ(full.Firm_File, "/m/a b.sim");
  EXPECT_EQ(full.Proj_File, "/p q/bin/");
  // A port alone leaves the project path empty.
  EXPECT_EQ(Parse_Update_Arguments({"x"}).Proj_File, "");
}

TEST(Update_Status, Texts_And_Colours_Of_Every_Code)
{
  struct Case {
    Status_Line line;
    int code;
    const char* text;
    uint32_t rgb;
  } cases[] = {
      {Status_Line::Init, 0, "Waiting...", 0x000000},       {Status_Line::Init, 1, "OK", 0x00FF00},
      {Status_Line::Init, 2, "Device Not Found", 0xFF0000}, {Status_Line::Init, 3, "PROTECTION", 0xFF0000},
      {Status_Line::Init, 4, "Error", 0x808080},            {Status_Line::Init, 99, "Error", 0x808080},
      {Status_Line::Firmware, 0, "Not Used", 0x808080},     {Status_Line::Firmware, 1, "Waiting...", 0x000000},
      {Status_Line::Firmware, 2, "OK", 0x00FF00},           {Status_Line::Firmware, 3, "Write in Progress...", 0x008000},
      {Status_Line::Firmware, 4, "Read in Progress...", 0x0000FF}, {Status_Line::Firmware, 5, "Error", 0xFF0000},
      {Status_Line::Firmware, 6, "Error After Read", 0xFF0000}, {Status_Line::Firmware, 7, "File Firmware not found", 0xFF0000},
      {Status_Line::Firmware, 8, "PROTECTION", 0xFF0000},   {Status_Line::Firmware, 9, "Error", 0x808080},
      {Status_Line::Project, 7, "File Project not found", 0xFF0000}, {Status_Line::Project, 8, "Erase Memory", 0xFFFF00},
      {Status_Line::Project, 9, "PROTECTION", 0xFF0000},    {Status_Line::Project, -1, "Error", 0x808080},
  };
  // Codes outside a line's known range fall back to grey Error, as Init 99, Firmware 9 and Project
  // -1 show.
  for (const Case& c : cases) {
    Status_Look look = Look_Of(c.line, c.code);
    EXPECT_EQ(look.text, c.text) << static_cast<int>(c.line) << " " << c.code;
    EXPECT_EQ(look.rgb, c.rgb) << static_cast<int>(c.line) << " " << c.code;
  }
}

TEST(Update_Status, Progress_Percent_Is_Truncated_And_Bounded)
{
  // Arguments are current, start and end; at the start the result is 0.
  EXPECT_EQ(Progress_Percent(0x8000, 0x8000, 0x24000), 0);
  // An empty range gives 0.
  EXPECT_EQ(Progress_Percent(0x8000, 0x8000, 0x8000), 0);
  // 0x80 of a 0x180 range is 128 of 384 bytes, 33.3 percent, truncated to 33.
  EXPECT_EQ(Progress_Percent(0x8080, 0x8000, 0x8000 + 3 * 128), 33);
  EXPECT_EQ(Progress_Percent(0x8000 + 3 * 128, 0x8000, 0x8000 + 3 * 128), 100);
  // A position past the end is held at 100.
  EXPECT_EQ(Progress_Percent(0x9000, 0x8000, 0x8100), 100);
}

TEST(Update_Read_Back, Names_Carry_The_Time_Without_Leading_Zeros)
{
  std::tm local{};
  local.tm_year = 2024 - 1900;
  // tm_mon counts from zero, so 4 appears as 5 in the stamp.
  local.tm_mon = 4;
  local.tm_mday = 17;
  local.tm_hour = 9;
  local.tm_min = 3;
  local.tm_sec = 15;
  local.tm_isdst = -1;
  // The 42 ms are added after mktime, so they reach the stamp as its last field.
  auto when = std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(42);
  std::string stamp = Read_Back_Stamp(when);
  // Year, month, day, hour, minute, second and milliseconds are joined unpadded, so hour 9 and
  // minute 3 give single digits.
  EXPECT_EQ(stamp, "2024517931542");
  // The firmware copy goes in the firmware file's folder as USB, the stamp and .b79; the bank copy
  // appends ParGen_, the stamp and .b79 to the whole bank path.
  EXPECT_EQ(Firmware_Read_Back_Name("/opt/fabrivo/MASTER/sim94104.sim", stamp), "/opt/fabrivo/MASTER/USB2024517931542.b79");
  EXPECT_EQ(Bank_Read_Back_Name("/p/bin/bank.bin", stamp), "/p/bin/bank.binParGen_2024517931542.b79");
}

TEST(Update_Read_Back, Compare_Files_Compares_The_Source_Length_And_Deletes_The_Copy)
{
  Temp_Folder folder;
  Bytes source = Random_Bytes(450, 1);
  Write_File(folder / "source", source);
  Bytes differs_late = source;
  differs_late[449] ^= 1;
  Bytes longer = source;
  // Zero padding past the source's 450 bytes still compares equal, because only the source's
  // length is compared.
  longer.resize(512, 0);
  struct Case {
    const char* name;
    std::optional<Bytes> copy;
    bool equal;
  } cases[] = {{"same", source, true},
               {"padded to the block", longer, true},
               {"last byte differs", differs_late, false},
               {"shorter", Bytes(source.begin(), source.begin() + 449), false},
               {"missing", std::nullopt, false}};
  // The copy is written again for each case because Compare_Files deletes it. The missing case
  // writes none, so the previous deletion leaves no copy.
  for (const Case& c : cases) {
    if (c.copy) Write_File(folder / "copy", *c.copy);
    EXPECT_EQ(Compare_Files(folder / "source", folder / "copy"), c.equal) << c.name;
    EXPECT_FALSE(std::filesystem::exists(folder / "copy")) << c.name;
  }
}

// ---- the whole sequence against the simulated gateway ----

namespace {

// Records each state shown and turns closing on after a set number of message pumps; -1 never
// closes.
class Recording_View : public Update_View {
 public:
  // Like the window, a state change lets pending events run, a close among them.
  void Show_State(int init, int firmware, int project) override
  {
    states.push_back({init, firmware, project});
    // A state change counts as a pump, so close_after_messages of 1 closes at the first
    // Show_State.
    Process_Messages();
  }
  void Process_Messages() override
  {
    if (close_after_messages >= 0 && ++messages >= close_after_messages) closing = true;
  }
  void Clear_Progress() override {}
  void Follow_Progress() override {}
  bool Following_Progress() const override { return false; }
  bool Closing() const override { return closing; }

  std::vector<std::array<int, 3>> states;
  int close_after_messages = -1;
  int messages = 0;
  bool closing = false;
};

// The sequence's clock runs ten times faster than the wall clock unless a test asks for another
// speed.
constexpr int Fast = 10;

class Sequence_Test : public ::testing::Test {
 protected:
  // Writes the firmware file and the bin folder with both bank files, the three paths listed in
  // Inputs.
  Sequence_Test() { files.Write(folder / "sim94104.sim", folder / "bin"); }

  // Runs the sequence for the four option words against a gateway with `options`, on a clock `speed`
  // times faster than the wall clock.
  bool Run(std::vector<std::string> words, Sim_Options options = {}, int speed = Fast)
  {
    options.link = folder / "gateway";
    options.reappear_ms = 5;
    sim = std::make_unique<Gateway_Sim>(options);
    std::string error;
    EXPECT_TRUE(sim->Start(error)) << error;
    // Arguments in the parser's order: port, four option words, firmware file, bank folder with a
    // trailing slash.
    std::vector<std::string> arguments = {options.link};
    arguments.insert(arguments.end(), words.begin(), words.end());
    arguments.push_back(folder / "sim94104.sim");
    arguments.push_back(folder.Path() + "/bin/");
    Engine_Clock clock(speed, Least_Wait_Ms);
    Tarm_SER engine(clock);
    Auto_Update_Sequence sequence(engine, view, clock);
    bool ok = sequence.Run(Parse_Update_Arguments(arguments));
    // Read while the sequence still exists; the wait below uses it to decide whether a reset must
    // appear in the log.
    reset_sent = sequence.Reset_Sent();
    // The reset is not answered: it has arrived once the gateway has logged it.
    if (reset_sent) {
      EXPECT_TRUE(Wait_Until([this] {
        const std::vector<std::string> log = sim->Frame_Log();
        // Prefix test: the last logged frame must start with RESET.
        return !log.empty() && log.back().rfind("RESET", 0) == 0;
      }));
    }
    // The gateway stays in sim after stopping, so the test can still read its log and memory; the
    // next Run replaces it.
    sim->Stop();
    return ok;
  }

  // Gives all zeros when nothing was shown.
  std::array<int, 3> Final_State() const { return view.states.empty() ? std::array<int, 3>{} : view.states.back(); }
  std::vector<std::string> Log() const { return sim->Frame_Log(); }
  // The files of the scratch folder: read-back copies must all be gone.
  std::vector<std::string> Files() const { return folder.Files(); }
  // Files must equal exactly these three, so any read-back copy left behind fails the check.
  const std::vector<std::string> Inputs = {"bin/bank.bin", "bin/bank2.bin", "sim94104.sim"};

  Temp_Folder folder;
  Update_Files files;
  const Bytes& firmware = files.firmware;
  const Bytes& bank = files.bank;
  const Bytes& bank2 = files.bank2;
  std::unique_ptr<Gateway_Sim> sim;
  Recording_View view;
  bool reset_sent = false;
};

}  // namespace

TEST_F(Sequence_Test, Each_Option_Set_Writes_Its_Files_In_Order_And_Resets)
{
  struct Case {
    std::vector<std::string> words;
    bool firmware, firmware_read, project, project_read;
  } cases[] = {
      {{"FW", "FR", "PW", "PR"}, true, true, true, true},   {{"FW", "NO", "PW", "NO"}, true, false, true, false},
      {{"FW", "FR", "NO", "NO"}, true, true, false, false}, {{"FW", "NO", "NO", "NO"}, true, false, false, false},
      {{"NO", "NO", "PW", "PR"}, false, false, true, true}, {{"NO", "FR", "PW", "NO"}, false, false, true, false},
  };
  // Cases share one fixture: states are cleared by hand, and each Run starts a fresh gateway.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0] + c.words[1] + c.words[2] + c.words[3]);
    view.states.clear();
    EXPECT_TRUE(Run(c.words));
    EXPECT_TRUE(reset_sent);
    // By the status table, 1 is init OK, and 2 is OK or 0 Not Used for the steps.
    std::array<int, 3> expected_end = {1, c.firmware ? 2 : 0, c.project ? 2 : 0};
    EXPECT_EQ(Final_State(), expected_end);
    // The first state has init waiting (0), and each requested step waiting (1) or not used (0).
    EXPECT_EQ(view.states.front(), (std::array<int, 3>{0, c.firmware ? 1 : 0, c.project ? 1 : 0}));
    Planned_Update plan;
    if (c.firmware) plan.firmware = firmware.size();
    plan.firmware_read = c.firmware_read;
    if (c.project) {
      plan.bank = bank.size();
      plan.bank2 = bank2.size();
    }
    plan.banks_read = c.project_read;
    EXPECT_EQ(Log(), Expected_Log(plan));
    // Only the written images change memory; the others keep their initial content.
    Bytes expected = Expected_Memory(c.firmware ? std::optional(firmware) : std::nullopt,
                                     c.project ? std::optional(bank) : std::nullopt,
                                     c.project ? std::optional(bank2) : std::nullopt);
    EXPECT_EQ(First_Difference(sim->Program_Memory(), expected), -1);
    EXPECT_EQ(Files(), Inputs);
  }
}

TEST_F(Sequence_Test, Shows_Each_Step_In_Progress)
{
  ASSERT_TRUE(Run({"FW", "FR", "PW", "PR"}));
  // Init turns OK, then firmware goes write 3, read 4, OK 2. The project goes write and read
  // twice, once per bank, then OK.
  std::vector<std::array<int, 3>> expected = {{0, 1, 1}, {1, 1, 1}, {1, 3, 1}, {1, 4, 1}, {1, 2, 1},
                                              {1, 2, 3}, {1, 2, 4}, {1, 2, 3}, {1, 2, 4}, {1, 2, 2}};
  EXPECT_EQ(view.states, expected);
}

TEST_F(Sequence_Test, Port_That_Never_Comes_Back_Is_Device_Not_Found)
{
  Sim_Options options;
  options.never_return = true;
  EXPECT_FALSE(Run({"FW", "FR", "PW", "PR"}, options));
  // Init code 2 is Device Not Found; both steps are left waiting and only the go-to-boot frame is
  // logged.
  EXPECT_EQ(Final_State(), (std::array<int, 3>{2, 1, 1}));
  EXPECT_EQ(Log(), std::vector<std::string>{"GO_TO_BOOT"});
}

TEST_F(Sequence_Test, Wrong_Silent_Or_Unchecked_Identity_Is_Protection)
{
  struct Case {
    const char* name;
    uint32_t identity;
    bool silent, bad_check;
  } cases[] = {{"other family", 0x00094105, false, false},
               {"blank", 0xFFFFFFFF, false, false},
               {"silent", 0x00094104, true, false},
               {"bad check", 0x00094104, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sim_Options options;
    options.identity = c.identity;
    options.silent_identity = c.silent;
    options.bad_identity_check = c.bad_check;
    EXPECT_FALSE(Run({"FW", "FR", "PW", "PR"}, options));
    // 3, 8 and 9 are each line's PROTECTION code. The log stops at the identity read, so nothing
    // is written.
    EXPECT_EQ(Final_State(), (std::array<int, 3>{3, 8, 9}));
    EXPECT_EQ(Log(), (std::vector<std::string>{"GO_TO_BOOT", "IDENTITY 00 078000"}));
  }
}

TEST_F(Sequence_Test, Block_Refused_Once_Or_Answered_With_A_Bad_Check_Once_Is_Repeated)
{
  Sim_Options refuse;
  refuse.refuse_write_once = 5;
  Sim_Options bad_read;
  bad_read.bad_read_check_once = 30;
  // Each option spoils one exchange once; the sequence repeats it, so state, memory and files
  // match a clean run.
  for (const Sim_Options& options : {refuse, bad_read}) {
    EXPECT_TRUE(Run({"FW", "FR", "PW", "PR"}, options));
    EXPECT_EQ(Final_State(), (std::array<int, 3>{1, 2, 2}));
    EXPECT_EQ(First_Difference(sim->Program_Memory(), Expected_Memory(firmware, bank, bank2)), -1);
    EXPECT_EQ(Files(), Inputs);
  }
}

TEST_F(Sequence_Test, Corrupted_Firmware_Read_Back_Stops_Before_The_Banks)
{
  Sim_Options options;
  // The address lies in the firmware region, so firmware ends in 6, Error After Read. The project
  // stays waiting and no reset is sent.
  options.corrupt_read_address = 0x8000 + 2999;
  EXPECT_FALSE(Run({"FW", "FR", "PW", "PR"}, options));
  EXPECT_EQ(Final_State(), (std::array<int, 3>{1, 6, 1}));
  EXPECT_FALSE(reset_sent);
  Planned_Update plan;
  plan.firmware = firmware.size();
  plan.firmware_read = true;
  plan.reset = false;
  EXPECT_EQ(Log(), Expected_Log(plan));
  EXPECT_EQ(Files(), Inputs);
}

TEST_F(Sequence_Test, Corrupted_Bank_Read_Back_Skips_Bank2_And_The_Reset)
{
  Sim_Options options;
  // The address lies in the first bank, so the plan holds that bank alone: its corrupted read ends
  // the project with 6 before bank2.
  options.corrupt_read_address = 0x68000 + 17;
  EXPECT_FALSE(Run({"NO", "NO", "PW", "PR"}, options));
  EXPECT_EQ(Final_State(), (std::array<int, 3>{1, 0, 6}));
  Planned_Update plan;
  plan.bank = bank.size();
  plan.banks_read = true;
  plan.reset = false;
  EXPECT_EQ(Log(), Expected_Log(plan));
  EXPECT_EQ(Files(), Inputs);
}

TEST_F(Sequence_Test, Missing_Firmware_Skips_Everything_After_It)
{
  // Firmware code 7 is File Firmware not found. The log stops after the identity, so the project
  // is neither written nor started.
  std::filesystem::remove(folder / "sim94104.sim");
  EXPECT_FALSE(Run({"FW", "FR", "PW", "PR"}));
  EXPECT_EQ(Final_State(), (std::array<int, 3>{1, 7, 1}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"GO_TO_BOOT", "IDENTITY 00 078000"}));
}

TEST_F(Sequence_Test, Missing_Bank2_Writes_Neither_Bank)
{
  // Project 7 even though bank.bin exists: the banks go as a pair. The firmware is still written,
  // but no reset follows.
  std::filesystem::remove(folder / "bin/bank2.bin");
  EXPECT_FALSE(Run({"FW", "NO", "PW", "PR"}));
  EXPECT_EQ(Final_State(), (std::array<int, 3>{1, 2, 7}));
  Planned_Update plan;
  plan.firmware = firmware.size();
  plan.reset = false;
  EXPECT_EQ(Log(), Expected_Log(plan));
}

TEST_F(Sequence_Test, Files_Too_Large_For_Their_Region_Are_An_Error_Before_Any_Write)
{
  // 0x10001 bytes gives project 5, Error. The log shows no write at all.
  Write_File(folder / "bin/bank.bin", Random_Bytes(0x10001, 4));
  EXPECT_FALSE(Run({"NO", "NO", "PW", "PR"}));
  EXPECT_EQ(Final_State(), (std::array<int, 3>{1, 0, 5}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"GO_TO_BOOT", "IDENTITY 00 078000"}));

  // 114689 is 0x1C001. Firmware 5 stops the run there, so the requested project stays waiting at
  // 1.
  Write_File(folder / "sim94104.sim", Random_Bytes(114689, 5));
  EXPECT_FALSE(Run({"FW", "NO", "PW", "NO"}));
  EXPECT_EQ(Final_State(), (std::array<int, 3>{1, 5, 1}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"GO_TO_BOOT", "IDENTITY 00 078000"}));
}

TEST_F(Sequence_Test, Port_Vanishing_Mid_Transfer_Is_An_Error)
{
  Sim_Options options;
  options.vanish_after_writes = 10;
  EXPECT_FALSE(Run({"FW", "FR", "PW", "PR"}, options));
  EXPECT_EQ(Final_State(), (std::array<int, 3>{1, 5, 1}));
  // 0x8500 is 0x8000 plus ten 128-byte blocks: the eleventh write is the one that vanishes.
  EXPECT_EQ(Log().back(), "WRITE 00 008500 VANISHED");
}

TEST_F(Sequence_Test, Closing_The_Window_Ends_A_Transfer_That_Gets_No_Answer)
{
  Sim_Options options;
  options.silent_writes = true;
  // The silent gateway leaves the sequence waiting. The 80th pump sets closing, which must end
  // that wait before a reset.
  view.close_after_messages = 80;
  EXPECT_FALSE(Run({"FW", "FR", "PW", "PR"}, options));
  EXPECT_TRUE(view.closing);
  EXPECT_FALSE(reset_sent);
  EXPECT_LT(Log().size(), 4u);
}

TEST_F(Sequence_Test, Reset_That_Cannot_Be_Sent_Fails_The_Update)
{
  Sim_Options options;
  options.vanish_after_crc = true;
  // At real timings the reset follows the checksum record's acknowledgement by a second, long after
  // the port has gone.
  EXPECT_FALSE(Run({"FW", "NO", "NO", "NO"}, options, 1));
  EXPECT_FALSE(reset_sent);
  // Firmware shows OK, yet Run fails because the reset could not be sent.
  EXPECT_EQ(Final_State(), (std::array<int, 3>{1, 2, 0}));
  EXPECT_EQ(Log().back(), "VANISHED");
}

TEST_F(Sequence_Test, Closing_At_The_First_Status_Change_Leaves_The_Gateway_In_Its_Application)
{
  view.close_after_messages = 1;
  EXPECT_FALSE(Run({"FW", "FR", "PW", "PR"}));
  // The close comes before go-to-boot is sent, so the gateway logs nothing and stays in its
  // application.
  EXPECT_TRUE(Log().empty());
}
