#pragma once
// A program folder for the update dialogs: the updaters are the test suite's argument recorder under
// their names, the project's name holds a blank, a double quote and a command substitution, the ping
// goes to a scripted socket on a clock of the test's own, and the port list is the test's.
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "base/USetting.h"
#include "compiler/dialogs/Update_Dialog_Parts.h"
#include "platform/Message_Box.h"
#include "platform/qt/Serial_Ports.h"
#include "support/Fake_Echo.h"
#include "support/Temp_Folder.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

inline const char* const Updater_Names[] = {
    "USB_94104_Update", "Ser_94102_Update", "Ser_94111_Update", "Ethernet_Update", "CAN_94106_Update", "CAN_94103_Update",
    "TCP_94115_Update", "TCP_94114_Update", "TCP_94111_Update", "TCP_94112_Update", "TCP_94117_Update", "TCP_94109_Update",
    "TCP_94118_Update", "TCP_94119_Update", "TCP_94110_Update", "TCP_94120_Update", "TCP_94113_Update",
};

class Update_Dialog_Fixture : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_model = Model_Type;
    Load_Default_Language();
    std::filesystem::create_directories(folder / "MASTER");
    std::filesystem::create_directories(project + "/bin");
    for (const char* name : Updater_Names) std::filesystem::create_symlink(ARG_RECORDER_PATH, folder / name);
    Dir_Exe = folder.Path();
    Dir_Master = folder / "MASTER";
    Path_Project = project;
    IP_Address = "192.168.2.205";
    setenv("ARG_RECORDER_OUT", recorded.c_str(), 1);
    setenv("ARG_RECORDER_WITH_NAME", "1", 1);
    unsetenv("ARG_RECORDER_SECONDS");
    saved_lister = Com_Port_Lister();
    Com_Port_Lister() = [this] { return ports; };
    saved_opener = Ping_Socket_Opener();
    Ping_Socket_Opener() = Fake_Echo_Opener(echo, clock);
    saved_clock = Ping_Clock();
    Ping_Clock() = &clock;
  }
  void TearDown() override
  {
    Com_Port_Lister() = saved_lister;
    Ping_Socket_Opener() = saved_opener;
    Ping_Clock() = saved_clock;
    Model_Type = saved_model;
    unsetenv("ARG_RECORDER_WITH_NAME");
  }

  // The program the recorder stood in for and its arguments; empty when nothing was started.
  std::vector<std::string> Started()
  {
    std::ifstream in(recorded);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
  }

  Temp_Folder folder{"update_dialog"};
  std::string project = folder / "PROJECTS/Plant \"A\" $(touch x)";
  std::string recorded = folder / "recorded.txt";
  std::vector<std::string> ports{"/dev/ttyACM0", "/dev/ttyUSB1"};
  Fake_Wait_Clock clock;
  Fake_Echo_State echo;
  Recorded_Messages boxes;
  int saved_model = 13;
  Com_Port_List_Function saved_lister;
  Echo_Socket_Opener saved_opener;
  Wait_Clock* saved_clock = nullptr;
};
