// "Update Device" and "Ping Device" as a user runs them: the real start-up and event loop, the update
// dialogs acted on while they are open, the updater started for real.
#include "Gateway_Sim.h"
#include "compiler/dialogs/UBoot.h"
#include "compiler/dialogs/UBootTCP.h"
#include "compiler/dialogs/Update_Dialog_Parts.h"
#include "platform/qt/Serial_Ports.h"
#include "support/Expect_File_Bytes.h"
#include "support/Fake_Echo.h"
#include "support/Journey.h"
#include "updater/support/Update_Expectations.h"

#include <QComboBox>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Replaces the port lister for the journey's lifetime.
class Offered_Ports {
 public:
  // The current lister is saved before it is replaced, so the destructor restores it even when the
  // journey fails.
  explicit Offered_Ports(std::vector<std::string> ports) : saved_(Com_Port_Lister())
  {
    // The list is captured by value, so the lambda outlives the constructor's argument.
    Com_Port_Lister() = [ports] { return ports; };
  }
  ~Offered_Ports() { Com_Port_Lister() = saved_; }

 private:
  Com_Port_List_Function saved_;
};

// The stand-in updaters record their path and arguments here.
class Recorded_Start {
 public:
  explicit Recorded_Start(std::string file) : file_(std::move(file))
  {
    // The variables are set in this process so that every updater the program starts inherits
    // them.
    setenv("ARG_RECORDER_OUT", file_.c_str(), 1);
    setenv("ARG_RECORDER_WITH_NAME", "1", 1);
    // Cleared so no value from the environment reaches the started recorder.
    unsetenv("ARG_RECORDER_SECONDS");
  }
  ~Recorded_Start() { unsetenv("ARG_RECORDER_WITH_NAME"); }
  // The program and its arguments; empty when nothing ran.
  std::vector<std::string> Lines() const
  {
    std::ifstream in(file_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The file's first line is dropped; what remains is compared with the program path and its
    // arguments.
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
  }
  // With the file removed, Lines is empty again, so a start that does not happen afterwards shows
  // up as an empty list.
  void Forget() const { fs::remove(file_); }

 private:
  std::string file_;
};

// The process id of the program of that name that the window thread has started, or 0.
pid_t Child_Named(const std::string& name)
{
  // Linux lists a thread's children in /proc/self/task/<tid>/children; using the process id as tid
  // reads the main thread's list.
  std::ifstream children("/proc/self/task/" + std::to_string(getpid()) + "/children");
  for (pid_t pid; children >> pid;) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string command;
    std::getline(comm, command);
    // comm keeps at most 15 characters, so the full name only has to begin with it:
    // USB_94104_Update is seen as USB_94104_Updat.
    if (!command.empty() && name.rfind(command, 0) == 0) return pid;
  }
  return 0;
}

void Close_Dialog_With_Its_Close_Box(Journey& user)
{
  // Closes the modal dialog as its title-bar close box would, through close() on the GUI thread
  // rather than a Cancel button.
  user.On_Gui([] { QApplication::activeModalWidget()->close(); });
  user.Wait_For_Main_Window();
}

}  // namespace

TEST(Update_Device_Journey, Model13WritesTheGatewayThroughTheRealUpdater)
{
  using namespace updater_test;
  Journey journey(13);
  fs::create_directories(journey.Path("MASTER"));
  // 3000 random bytes from seed 7 form the firmware file the updater writes, the same bytes on
  // every run.
  const Bytes firmware = Random_Bytes(3000, 7);
  Write_File(journey.Path("MASTER/sim94104.sim"), firmware);
  // The link carries the name the program starts, so the real updater runs against the simulated
  // gateway.
  fs::create_symlink(UPDATER_PROGRAM, journey.Path("USB_94104_Update"));
  setenv("USB94104_TIME_SPEED", "10", 1);
  setenv("USB94104_LEAST_WAIT_MS", std::to_string(Least_Wait_Ms).c_str(), 1);
  Sim_Options options;
  options.link = journey.Path("ttyGateway");
  options.reappear_ms = 5;
  Gateway_Sim sim(options);
  std::string error;
  ASSERT_TRUE(sim.Start(error)) << error;
  // Only the simulator's link is offered, so the port box must preselect it, as checked below.
  Offered_Ports ports({options.link});

  journey.Run([&](Journey& user) {
    user.New_Configuration("P1");
    user.Set_Communication();
    user.Click(main_window::Update_Device);
    user.Wait_For_Window("FBoot");
    EXPECT_EQ(user.On_Gui([] { return FBoot->CB_COM_Port->currentText().toStdString(); }), options.link);
    user.Click("Btn_Update");
    // The window waits for the updater now; the gateway is written, then the updater's window is closed.
    const bool reset = Wait_Until([&] {
      const std::vector<std::string> log = sim.Frame_Log();
      return !log.empty() && log.back() == "RESET 00 000000";
    });
    EXPECT_TRUE(reset) << "the updater did not finish";
    // The updater is still running after the write, so it is found by name and ended with SIGTERM
    // before the dialog is closed.
    const pid_t updater = Child_Named("USB_94104_Update");
    EXPECT_GT(updater, 0) << "the updater is not running";
    const Bytes bank = Read_File(journey.Path("PROJECTS/P1/bin/bank.bin"));
    const Bytes bank2 = Read_File(journey.Path("PROJECTS/P1/bin/bank2.bin"));
    // Expected_Memory builds the gateway memory from the firmware and both banks; -1 from
    // First_Difference means no byte differs.
    ASSERT_EQ(bank.size(), 2048u + 2560u);
    ASSERT_EQ(bank2.size(), 57344u);
    EXPECT_EQ(First_Difference(sim.Program_Memory(), Expected_Memory(firmware, bank, bank2)), -1);
    if (updater > 0) kill(updater, SIGTERM);
    EXPECT_TRUE(Wait_Until([] { return Child_Named("USB_94104_Update") == 0; }));

    // With the updater gone, FBoot is the open window again and is left with Cancel.
    user.Wait_For_Window("FBoot");
    user.Click("Btn_Cancel");
    user.Wait_For_Main_Window();
    EXPECT_TRUE(user.Running());
    EXPECT_TRUE(user.Boxes().empty());
  });
  sim.Stop();
  unsetenv("USB94104_TIME_SPEED");
  unsetenv("USB94104_LEAST_WAIT_MS");
}

TEST(Update_Device_Journey, Model2PingsTheDeviceAndStartsItsTcpUpdater)
{
  Journey journey(2);
  fs::create_symlink(ARG_RECORDER_PATH, journey.Path("TCP_94111_Update"));
  Recorded_Start recorded(journey.Path("recorded.txt"));
  // A real echo to this computer where a socket may be opened; else a gateway that answers.
  Fake_Wait_Clock unused_clock;
  Fake_Echo_State echo;
  std::string error;
  // If this process may open an echo socket, the real ping is used; otherwise the opener is
  // swapped for a scripted echo on the system clock and put back after the run.
  const bool real_echo = Open_Echo_Socket(error) != nullptr;
  const Echo_Socket_Opener saved_opener = Ping_Socket_Opener();
  if (!real_echo) Ping_Socket_Opener() = Fake_Echo_Opener(echo, System_Wait_Clock());

  const int exit_code = journey.Run([&](Journey& user) {
    user.New_Configuration("P1");
    user.Set_Communication({{"E_Eth_IP1", "127"}, {"E_Eth_IP2", "0"}, {"E_Eth_IP3", "0"}, {"E_Eth_IP4", "1"}});
    user.Click("Btn_Ping");
    user.Wait_For_Window("FPingExecute");
    EXPECT_EQ(user.Text(ping_test::Address, "FPingExecute"), "127.0.0.1");
    user.Click("Btn_Ping");
    user.Wait_For_Window("FPing");
    EXPECT_EQ(user.Text(ping_result::Message, "FPing"), "Device Found!");
    user.Click(ping_result::OK);
    user.Wait_For_Window("FPingExecute");
    user.Click("Btn_Cancel");
    user.Wait_For_Main_Window();

    user.Click(main_window::Update_Device);
    user.Wait_For_Window("FBootTCP");
    const char* parts[4] = {"127", "0", "0", "1"};
    for (int i = 0; i < 4; ++i) user.Type("E_IP" + std::to_string(i + 1), parts[i]);
    user.Click("Btn_Ping");
    // The TCP dialog shows its result in LPing instead of a box; the label stays empty until the
    // ping ends.
    user.Wait_For("the ping to end", [] { return !FBootTCP->LPing->text().isEmpty(); });
    EXPECT_EQ(user.Text("LPing", "FBootTCP"), "Device Found!");
    user.Click("Btn_Next");
    user.Click("Btn_Update");
    user.Wait_For_Window("FBootTCP");
    const std::string project = journey.Path("PROJECTS/P1");
    // With all options ticked, the updater gets the address, port 2007, the FW FR PW PR flags, the
    // MASTER firmware file and the project's bank.bin.
    EXPECT_EQ(recorded.Lines(), (std::vector<std::string>{journey.Path("TCP_94111_Update"), "127.0.0.1", "2007", "FW", "FR", "PW",
                                                          "PR", journey.Path("MASTER/sim94111.sim"), project + "/bin/bank.bin"}));
    Close_Dialog_With_Its_Close_Box(user);
    EXPECT_TRUE(user.Boxes().empty());
    user.Click("btn_Exit");
  });
  Ping_Socket_Opener() = saved_opener;
  EXPECT_EQ(exit_code, 0);
  EXPECT_FALSE(journey.Left_Running());
  // The address typed on the communication page is kept in the model 2 setting file after the
  // program exits.
  EXPECT_EQ(Read_Setting_File(journey.Folder().Path(), 2).ip_address, "127.0.0.1");
  if (!real_echo) std::cout << "no ICMP socket allowed here (" << error << "): the ping went to a scripted gateway\n";
}

TEST(Update_Device_Journey, Model12StartsItsCanUpdaterAndAMissingOneIsReported)
{
  Journey journey(12);
  fs::create_symlink(ARG_RECORDER_PATH, journey.Path("CAN_94103_Update"));
  Recorded_Start recorded(journey.Path("recorded.txt"));
  Offered_Ports ports({"/dev/ttyUSB0", "/dev/ttyUSB1"});

  journey.Run([&](Journey& user) {
    user.New_Configuration("P1");
    user.Set_Communication();
    user.Click(main_window::Update_Device);
    user.Wait_For_Window("FBootCAN");
    user.Pick("CB_Com", "/dev/ttyUSB1");
    // 250000 is the item at index 8, and the updater receives that index, not the rate.
    user.Pick("CB_CAN_Search", "250000");
    user.Click("Btn_Next");
    // The click unticks the box, so the second flag below reads NO.
    user.Click("CB_Read_Firm");
    user.Click("Btn_Update");
    user.Wait_For_Window("FBootCAN");
    const std::string project = journey.Path("PROJECTS/P1");
    EXPECT_EQ(recorded.Lines(), (std::vector<std::string>{journey.Path("CAN_94103_Update"), "/dev/ttyUSB1", "8", "FW", "NO", "PW",
                                                          "PR", journey.Path("MASTER/Sim94103.sim"), project + "/bin/"}));
    EXPECT_TRUE(user.Boxes().empty());

    recorded.Forget();
    // With the updater link removed, the next start fails: one error box opens whose text begins
    // with Lang(1088) and the missing path, and the recorder writes nothing.
    fs::remove(journey.Path("CAN_94103_Update"));
    user.Click("Btn_Update");
    user.Wait_For_Window("FBootCAN");
    const std::vector<Shown_Box> shown = user.Boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, Box_Kind::Error);
    EXPECT_EQ(shown[0].text.rfind(Lang(1088) + journey.Path("CAN_94103_Update"), 0), 0u);
    EXPECT_TRUE(recorded.Lines().empty());
    Close_Dialog_With_Its_Close_Box(user);
    EXPECT_TRUE(user.Running());
  });
}
