// What each update dialog starts, through the real Start_Program, recorded by the stand-in updater.
#include "Update_Dialog_Fixture.h"
#include "compiler/dialogs/UBoot.h"
#include "compiler/dialogs/UBootCAN.h"
#include "compiler/dialogs/UBootSer.h"
#include "compiler/dialogs/UBootTCP.h"
#include "support/Widget_Finder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <pty.h>
#include <unistd.h>

namespace {

// USB and Serial_Variant both build a TFBoot and differ only in its Form_Type.
enum class Dialog { USB, Serial_Variant, TCP, CAN, RS232 };

struct Start_Case {
  const char* name;
  int model;
  Dialog dialog;
  int option;              // USB list item, CAN bit-rate item, or the BACnet type of the TCP dialog
  bool read_back;          // USB "Read Back"
  Update_Choice boxes;     // the option check boxes of TCP, CAN and RS232
  std::string program;     // empty: nothing starts
  std::vector<std::string> arguments;  // "M/" the MASTER folder, "P/" the project's folder
};

// The four ticks in the order firmware, read firmware, configuration, read configuration, as
// Set_Boxes applies them.
const Update_Choice All{true, true, true, true};
const Update_Choice Only_Configuration{false, false, true, false};
const Update_Choice None{false, false, false, false};

std::vector<Start_Case> Start_Cases()
{
  // A case with an empty program checks that the dialog starts nothing for a model it does not
  // serve.
  std::vector<Start_Case> cases = {
      {"USB_Both_Read_Back", 13, Dialog::USB, 0, true, All, "USB_94104_Update",
       {"/dev/ttyACM0", "FW", "FR", "PW", "PR", "M/sim94104.sim", "P/bin/"}},
      {"USB_Both", 13, Dialog::USB, 0, false, All, "USB_94104_Update",
       {"/dev/ttyACM0", "FW", "NO", "PW", "NO", "M/sim94104.sim", "P/bin/"}},
      {"USB_Firmware_Read_Back", 13, Dialog::USB, 1, true, All, "USB_94104_Update",
       {"/dev/ttyACM0", "FW", "FR", "NO", "NO", "M/sim94104.sim", "P/bin/"}},
      {"USB_Firmware", 13, Dialog::USB, 1, false, All, "USB_94104_Update",
       {"/dev/ttyACM0", "FW", "NO", "NO", "NO", "M/sim94104.sim", "P/bin/"}},
      {"USB_Configuration_Read_Back", 13, Dialog::USB, 2, true, All, "USB_94104_Update",
       {"/dev/ttyACM0", "NO", "NO", "PW", "PR", "M/sim94104.sim", "P/bin/"}},
      {"USB_Configuration", 13, Dialog::USB, 2, false, All, "USB_94104_Update",
       {"/dev/ttyACM0", "NO", "NO", "PW", "NO", "M/sim94104.sim", "P/bin/"}},
      {"USB_On_Model_2", 2, Dialog::USB, 0, true, All, "", {}},
      {"Serial_Variant_Model_5", 5, Dialog::Serial_Variant, 0, true, All, "Ser_94102_Update",
       {"/dev/ttyACM0", "FW", "FR", "PW", "PR", "M/sim94105.sim", "P/bin/"}},
      {"Serial_Variant_Model_13", 13, Dialog::Serial_Variant, 0, true, All, "", {}},
      {"CAN_10_Search", 10, Dialog::CAN, 0, true, All, "CAN_94106_Update",
       {"/dev/ttyACM0", "0", "FW", "FR", "PW", "PR", "M/Sim94106.sim", "P/bin/"}},
      {"CAN_12_250000", 12, Dialog::CAN, 8, true, All, "CAN_94103_Update",
       {"/dev/ttyACM0", "8", "FW", "FR", "PW", "PR", "M/Sim94103.sim", "P/bin/"}},
      {"CAN_12_1000000_Configuration", 12, Dialog::CAN, 11, true, Only_Configuration, "CAN_94103_Update",
       {"/dev/ttyACM0", "11", "NO", "NO", "PW", "NO", "M/Sim94103.sim", "P/bin/"}},
      {"CAN_On_Model_13", 13, Dialog::CAN, 0, true, All, "", {}},
      {"RS232_Unticked", 2, Dialog::RS232, 0, true, None, "Ser_94111_Update",
       {"PTY", "NO", "NO", "NO", "NO", "M/sim94111.sim", "P/bin/"}},
      {"TCP_On_Model_10", 10, Dialog::TCP, 0, true, All, "", {}},
      {"TCP_On_Model_12", 12, Dialog::TCP, 0, true, All, "", {}},
      {"TCP_On_Model_13", 13, Dialog::TCP, 0, true, All, "", {}},
  };
  // Each row gives the model, the number in its updater and firmware names, and the project
  // argument, which is either the folder P/bin or the file P/bin/bank.bin.
  struct Tcp_Row {
    int model;
    const char* number;
    const char* tail;
  } rows[] = {{0, "94115", "P/bin/bank.bin"}, {1, "94114", "P/bin/bank.bin"}, {2, "94111", "P/bin/bank.bin"},
              {3, "94112", "P/bin/bank.bin"}, {4, "94117", "P/bin"},          {5, "94109", "P/bin"},
              {6, "94118", "P/bin/bank.bin"}, {8, "94110", "P/bin"},          {9, "94120", "P/bin/bank.bin"},
              {11, "94113", "P/bin"}};
  // Start_Case keeps only a const char*, so the names live in a static vector; reserving 40 keeps
  // push_back from reallocating and moving the strings that earlier pointers refer to, with 13
  // names added here.
  static std::vector<std::string> names;
  names.reserve(40);
  for (const Tcp_Row& row : rows) {
    names.push_back("TCP_Model_" + std::to_string(row.model));
    cases.push_back({names.back().c_str(), row.model, Dialog::TCP, 0, true, All, std::string("TCP_") + row.number + "_Update",
                     {"127.0.0.1", "2007", "FW", "FR", "PW", "PR", std::string("M/sim") + row.number + ".sim", row.tail}});
  }
  // With only the configuration box ticked, the three other flags read NO.
  cases.push_back({"TCP_Model_2_Configuration", 2, Dialog::TCP, 0, true, Only_Configuration, "TCP_94111_Update",
                   {"127.0.0.1", "2007", "NO", "NO", "PW", "NO", "M/sim94111.sim", "P/bin/bank.bin"}});
  for (int type = 0; type < 3; ++type) {
    names.push_back("TCP_Model_7_BACnet_Type_" + std::to_string(type));
    // Model 7 passes the BACnet type 0 to 2, taken from BACnetType, as a ninth argument.
    cases.push_back({names.back().c_str(), 7, Dialog::TCP, type, true, All, "TCP_94119_Update",
                     {"127.0.0.1", "2007", "FW", "FR", "PW", "PR", "M/sim94119.sim", "P/bin", std::to_string(type)}});
  }
  return cases;
}

void Set_Boxes(QWidget* dialog, const std::array<const char*, 4>& names, const Update_Choice& choice)
{
  // Same order as the names passed in: firmware, read firmware, configuration, read configuration.
  const bool ticks[4] = {choice.firmware, choice.read_firmware, choice.configuration, choice.read_configuration};
  for (int i = 0; i < 4; ++i) Find_Widget<QCheckBox>(dialog, names[i])->setChecked(ticks[i]);
}

void Click(QWidget* dialog, const char* name)
{
  QPushButton* button = Find_Widget<QPushButton>(dialog, name);
  // An ASSERT in a void helper returns only from Click; the caller goes on, but the failure is
  // already recorded.
  ASSERT_TRUE(button && button->isVisible()) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

class Updater_Start_Test : public Update_Dialog_Fixture, public ::testing::WithParamInterface<Start_Case> {
 protected:
  void Drive(const Start_Case& c)
  {
    switch (c.dialog) {
      case Dialog::USB:
      case Dialog::Serial_Variant: {
        TFBoot dialog;
        // Form_Type selects the TFBoot flow: 2 for the USB cases, 0 for the serial variant.
        dialog.Form_Type = c.dialog == Dialog::USB ? 2 : 0;
        dialog.show();
        // Items 0, 1 and 2 give both, firmware only and configuration only, as the FW and PW flags
        // of the cases show.
        dialog.CB_Update_Options->setCurrentIndex(c.option);
        dialog.CB_Update_Option_Read_Back->setChecked(c.read_back);
        Click(&dialog, "Btn_Update");
        // Starting an updater must leave the dialog open.
        EXPECT_TRUE(dialog.isVisible());
        break;
      }
      case Dialog::TCP: {
        TFBootTCP dialog;
        dialog.BACnetType = c.option;
        dialog.show();
        const char* parts[4] = {"127", "0", "0", "1"};
        for (int i = 0; i < 4; ++i) dialog.E_IP[i]->setText(parts[i]);
        // The ping goes to the fixture's scripted echo, and Btn_Next must be visible afterwards,
        // which Click asserts.
        Click(&dialog, "Btn_Ping");
        Click(&dialog, "Btn_Next");
        Set_Boxes(&dialog, {"CB_Firmware", "CB_Read_Firm", "CB_Conf", "CB_Read_Conf"}, c.boxes);
        Click(&dialog, "Btn_Update");
        EXPECT_TRUE(dialog.isVisible());
        break;
      }
      case Dialog::CAN: {
        TFBootCAN dialog;
        dialog.show();
        // The chosen item's index becomes the updater's second argument; the search item 0 gives
        // 0.
        dialog.CB_CAN_Search->setCurrentIndex(c.option);
        Click(&dialog, "Btn_Next");
        Set_Boxes(&dialog, {"CB_Firmware", "CB_Read_Firm", "CB_Conf", "CB_Read_Conf"}, c.boxes);
        Click(&dialog, "Btn_Update");
        EXPECT_TRUE(dialog.isVisible());
        break;
      }
      case Dialog::RS232: {
        TFBootSer dialog;
        dialog.show();
        // The pseudo-terminal's device path is added as the last port and chosen, so the RS232
        // dialog opens a real serial device.
        dialog.CB_Com->addItem(QString::fromStdString(pty_path));
        dialog.CB_Com->setCurrentIndex(dialog.CB_Com->count() - 1);
        // LbButton1, LbButton2 and then LbButton4 lead through the pages to the start, and each
        // must be visible when it is clicked.
        Click(&dialog, "LbButton1");
        Click(&dialog, "LbButton2");
        Set_Boxes(&dialog, {"CB_Firm", "CB_RFirm", "CB_Proj", "CB_RProj"}, c.boxes);
        Click(&dialog, "LbButton4");
        EXPECT_TRUE(dialog.isVisible());
        break;
      }
    }
  }
  std::string Expanded(const std::string& argument) const
  {
    // substr(1) keeps the slash: M/sim94104.sim becomes Dir_Master followed by /sim94104.sim.
    if (argument.rfind("M/", 0) == 0) return Dir_Master + argument.substr(1);
    if (argument.rfind("P/", 0) == 0) return project + argument.substr(1);
    // The pseudo-terminal path exists only once the test has opened it, so a case names it PTY and
    // Expanded fills it in.
    if (argument == "PTY") return pty_path;
    return argument;
  }
  std::string pty_path;
};

// Test names come from each case's name, so the names must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Updater_Start_Test, ::testing::ValuesIn(Start_Cases()),
                         [](const ::testing::TestParamInfo<Start_Case>& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(Updater_Start_Test, StartsTheModelsUpdaterWithItsArguments)
{
  const Start_Case& c = GetParam();
  // The fixture's TearDown puts the previous Model_Type back.
  Model_Type = c.model;
  int master = -1, slave = -1;
  char name[256];
  // openpty writes the device path into name; both ends stay open while the dialog runs and are
  // closed right after Drive.
  ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
  pty_path = name;

  Drive(c);
  close(slave);
  close(master);

  if (c.program.empty()) {
    EXPECT_TRUE(Started().empty());
  } else {
    // The recorder reports the path it was started by, the fixture folder plus the updater's name.
    std::vector<std::string> expected = {folder / c.program};
    for (const std::string& argument : c.arguments) expected.push_back(Expanded(argument));
    EXPECT_EQ(Started(), expected);
  }
  EXPECT_TRUE(boxes.shown.empty());
  // The project name holds $(touch x); no file x in the program folder or the working folder shows
  // the path reached the updater without a shell running it.
  EXPECT_FALSE(std::filesystem::exists(folder / "x"));
  EXPECT_FALSE(std::filesystem::exists("x"));
}
