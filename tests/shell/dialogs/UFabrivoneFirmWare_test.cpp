/*
 * Tests the main window for every model: its title, code and description labels, its height, the
 * Ping button, and which optional buttons fill steps 4 to 6. Each step button's place, the second
 * and third step labels and the web label's height all follow from that step count. Step and
 * option actions are swapped through window->Actions for lambdas that count or record calls, so a
 * test sees which page would open without opening it. Recorded_Messages records message boxes and
 * can answer them. SetUp points the program folders at a temporary folder holding PROJECTS/P1,
 * which Open_Project_P1 makes the open project.
 */
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/Message_Box.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"
#include "support/Temp_Folder.h"
#include "support/Wait_Until.h"
#include "support/Widget_Finder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One model's expected look. client_height is the window's expected height, and ping says whether
// Btn_Ping is visible.
struct Model_Case {
  int model;
  const char* code;
  const char* title;
  const char* desc;
  int client_height;
  bool ping;
  // Step 4 to 6 buttons by name, "" where the step does not exist.
  const char* step4;
  const char* step5;
  const char* step6;
};

// One row per model, 0 to 13. The step names decide step_count below: model 7 fills all three
// steps, so its count is 6, while model 0 fills only step4, so its count is 4.
const Model_Case Model_Cases[] = {
    {0, "SW94115", "Veltrano - Configurator SW94115 -  PROFIBUS Master /  Modbus Slave", "PROFIBUS Master / Modbus Slave - Converter", 402, true, "LbButton2", "", ""},
    {1, "SW94114", "Veltrano - Configurator SW94114 -  PROFIBUS Master /  Modbus TCP Slave", "PROFIBUS Master / Modbus TCP Slave - Converter", 402, true, "LbButton2", "", ""},
    {2, "SW94111", "Veltrano - Configurator SW94111 -  PROFIBUS Master /  Ethernet", "PROFIBUS Master / Ethernet - Converter", 402, true, "LbButton2", "", ""},
    {3, "SW94112", "Veltrano - Configurator SW94112 -  PROFIBUS Slave /  Ethernet", "PROFIBUS Slave / Ethernet - Converter", 402, true, "LbButton2", "", ""},
    {4, "SW94117", "Veltrano - Configurator SW94117 -  EtherNet/IP /  PROFIBUS Master", "EtherNet/IP / PROFIBUS Master - Converter", 446, true, "btn_Def_Offset", "LbButton2", ""},
    {5, "SW94109", "Veltrano - Configurator SW94109 -  DeviceNet Slave /  PROFIBUS Master", "DeviceNet Slave / PROFIBUS Master - Converter", 446, true, "btn_Def_Offset", "LbButton2", ""},
    {6, "SW94118", "Veltrano - Configurator SW94118 -  PROFINET /  PROFIBUS Master", "PROFINET / PROFIBUS Master - Converter", 446, true, "Btn_PROFINET_XML", "LbButton2", ""},
    {7, "SW94119", "Veltrano - Configurator SW94119 -  BACnet /  PROFIBUS Master", "BACnet / PROFIBUS Master - Converter", 490, true, "Btn_BACnet_Access", "Btn_BACnet_Object_Map", "LbButton2"},
    {8, "SW94110", "Veltrano - Configurator SW94110 -  CANopen /  PROFIBUS Master", "CANopen / PROFIBUS Master - Converter", 402, true, "LbButton2", "", ""},
    {9, "SW94120", "Veltrano - Configurator SW94120 -  BACnet Master /  PROFIBUS Master", "BACnet Master / PROFIBUS Master - Converter", 446, true, "Btn_Set_BACnet_Access", "LbButton2", ""},
    {10, "SW94106", "Veltrano - Configurator SW94106 -  PROFIBUS Master /  DeviceNet Slave", "PROFIBUS Master /  DeviceNet Slave - Converter", 446, false, "btn_Def_Offset", "LbButton2", ""},
    {11, "SW94113", "Veltrano - Configurator SW94113 -  PROFIBUS Master /  CAN", "PROFIBUS Master /  CAN - Converter", 402, false, "LbButton2", "", ""},
    {12, "SW94103", "Veltrano - Configurator SW94103 -  PROFIBUS Master /  CAN", "PROFIBUS Master /  CAN - Converter", 402, false, "LbButton2", "", ""},
    {13, "SW94104", "Veltrano - Configurator SW94104 -  CANopen /  PROFIBUS Master", "CANopen / PROFIBUS Master - Converter", 402, false, "LbButton2", "", ""},
};

// Each of these must be visible exactly when a model names it as one of its steps, and hidden for
// every other model.
const char* Optional_Buttons[] = {"btn_Def_Offset", "Btn_PROFINET_XML", "Btn_BACnet_Access", "Btn_BACnet_Object_Map",
                                  "Btn_Set_BACnet_Access"};

class Main_Window_Test : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_model = Model_Type;
    Load_Default_Language();
    std::filesystem::create_directories(dir / "PROJECTS" / "P1");
    Set_Program_Folders(dir.string());
  }
  void TearDown() override
  {
    Model_Type = saved_model;
    Name_Project.clear();
  }
  // Model_Type is set before the window is built and Set_Lang is called on it, so the window's
  // texts and layout are those of `model`.
  std::unique_ptr<TFFabrivoneFirmWare> Create(int model)
  {
    Model_Type = model;
    auto window = std::make_unique<TFFabrivoneFirmWare>();
    window->Set_Lang();
    return window;
  }
  // The name starts with '/' and the path is the P1 folder that SetUp created; set_files then runs
  // with these values, as it does for an opened project.
  void Open_Project_P1()
  {
    Name_Project = "/P1";
    Path_Project = (dir / "PROJECTS" / "P1").string();
    set_files();
  }
  int saved_model = 13;
  Temp_Folder folder{"main_window"};
  // dir is initialised from folder, which works only because folder is declared first and so is
  // built first.
  std::filesystem::path dir = folder.Path();
};

}  // namespace

TEST_F(Main_Window_Test, EveryModelShowsItsTextsStepsAndHeight)
{
  for (const Model_Case& c : Model_Cases) {
    SCOPED_TRACE(c.model);
    auto window = Create(c.model);
    EXPECT_EQ(window->windowTitle().toStdString(), c.title);
    EXPECT_EQ(Find_Widget<QLabel>(window.get(), "L_SW_Code")->text().toStdString(), c.code);
    EXPECT_EQ(Find_Widget<QLabel>(window.get(), "L_SW_Desc")->text().toStdString(), c.desc);
    EXPECT_EQ(window->height(), c.client_height);
    EXPECT_EQ(window->width(), 694);
    EXPECT_EQ(!Find_Widget<QPushButton>(window.get(), "Btn_Ping")->isHidden(), c.ping);

    // step_count starts at 3, and each non-empty step i raises it to 4+i. Its button must sit at y
    // = 112 + 44*(3+i), so step4 is at 244, step5 at 288 and step6 at 332.
    const char* steps[3] = {c.step4, c.step5, c.step6};
    int step_count = 3;
    for (int i = 0; i < 3; ++i) {
      if (!*steps[i]) continue;
      step_count = 4 + i;
      auto* button = Find_Widget<QPushButton>(window.get(), steps[i]);
      EXPECT_FALSE(button->isHidden()) << steps[i];
      EXPECT_EQ(button->geometry(), QRect(80, 112 + 44 * (3 + i), 170, 36)) << steps[i];
    }
    for (const char* name : Optional_Buttons) {
      bool expected = std::string(c.step4) == name || std::string(c.step5) == name || std::string(c.step6) == name;
      EXPECT_EQ(!Find_Widget<QPushButton>(window.get(), name)->isHidden(), expected) << name;
    }
    EXPECT_EQ(!Find_Widget<QLabel>(window.get(), "Label6")->isHidden(), step_count >= 5);
    EXPECT_EQ(!Find_Widget<QLabel>(window.get(), "Label_Step6")->isHidden(), step_count >= 6);
    // The web label's top follows the step count: 4 gives 255, 5 gives 304, and 6 gives 348. The
    // bevel sits 101 px above the bottom, for example at 301 for a height of 402.
    const int web_top = step_count == 4 ? 255 : step_count == 5 ? 304 : 348;
    EXPECT_EQ(Find_Widget<QLabel>(window.get(), "Label1")->y(), web_top);
    EXPECT_EQ(Find_Widget<QFrame>(window.get(), "Bevel_Line")->y(), c.client_height - 101);
  }
}

TEST_F(Main_Window_Test, StepButtonsWithoutAnOpenProjectShowProjectNotValid)
{
  auto window = Create(7);
  int opened = 0;
  window->Actions.Set_Communication = [&] { ++opened; };
  window->Actions.Compile_And_Save = [&] { ++opened; return true; };
  // No name; a name whose folder is gone (Path_Project is then the projects folder).
  for (const char* project : {"", "/Gone"}) {
    Name_Project = project;
    Path_Project = Dir_Projects;
    // Each button, including the update and BACnet ones, must show exactly one plain box with text
    // 21, for both projects.
    for (const char* button : {"btn_Prm_Gen", "LbButton2", "btn_Network", "Btn_BACnet_Access"}) {
      Recorded_Messages boxes;
      Find_Widget<QPushButton>(window.get(), button)->click();
      ASSERT_EQ(boxes.shown.size(), 1u) << button;
      EXPECT_EQ(boxes.shown[0], (Shown_Box{Box_Kind::Plain, Lang(21)}));
    }
  }
  // Neither action may run while no valid project is open.
  EXPECT_EQ(opened, 0);
}

TEST_F(Main_Window_Test, StepButtonsOpenTheirPagesWhenAProjectIsOpen)
{
  auto window = Create(9);
  Open_Project_P1();
  std::vector<std::string> opened;
  window->Actions.Set_Communication = [&] { opened.push_back("communication"); };
  window->Actions.PROFIBUS_Network = [&] { opened.push_back("network"); };
  window->Actions.Set_BACnet_Access = [&] { opened.push_back("bacnet master"); };
  window->Actions.Ping_Device = [&] { opened.push_back("ping"); };
  Recorded_Messages boxes;
  // With P1 open, all four buttons run their actions in click order and no message box is shown.
  for (const char* button : {"btn_Prm_Gen", "btn_Network", "Btn_Set_BACnet_Access", "Btn_Ping"})
    Find_Widget<QPushButton>(window.get(), button)->click();
  EXPECT_EQ(opened, (std::vector<std::string>{"communication", "network", "bacnet master", "ping"}));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Main_Window_Test, UpdateDeviceCompilesThenShowsTheUpdateDialogWithTheBacnetType)
{
  auto window = Create(7);
  Open_Project_P1();
  std::filesystem::path pargen = dir / "PROJECTS" / "P1" / "pargen.xml";
  std::vector<int> shown;
  bool compile_ok = false;
  // The compile result is read on each click, so flipping compile_ok between clicks changes the
  // path taken.
  window->Actions.Compile_And_Save = [&] { return compile_ok; };
  window->Actions.Show_Update_Dialog = [&](int type) { shown.push_back(type); };
  auto* update = Find_Widget<QPushButton>(window.get(), "LbButton2");
  update->click();
  EXPECT_TRUE(shown.empty());  // a failed compile stops before the dialog
  compile_ok = true;
  // With no pargen.xml beside the project, the dialog gets type 0. After the file is written with
  // BACnet_Type 1, the dialog gets 1, so shown ends as {0, 1}.
  update->click();  // no pargen.xml: type 0
  {
    FILE* f = std::fopen(pargen.c_str(), "w");
    std::fputs("<Pargen><BACnet_Type>1</BACnet_Type></Pargen>", f);
    std::fclose(f);
  }
  update->click();
  EXPECT_EQ(shown, (std::vector<int>{0, 1}));
}

TEST_F(Main_Window_Test, ActiveConfigurationLabelsFollowTheProject)
{
  auto window = Create(13);
  Name_Project.clear();
  window->Set_Lang();
  EXPECT_EQ(Find_Widget<QLabel>(window.get(), "L_Name_Conf")->text().toStdString(), Lang(8));
  EXPECT_EQ(Find_Widget<QLabel>(window.get(), "L_Name_Conf_L2")->text().toStdString(), Lang(9));
  Name_Project = "Fresh";
  window->Actions.New_Configuration = [] { return true; };
  Find_Widget<QPushButton>(window.get(), "New")->click();
  EXPECT_EQ(Find_Widget<QLabel>(window.get(), "L_Name_Conf")->text().toStdString(), Lang(10));
  EXPECT_EQ(Find_Widget<QLabel>(window.get(), "L_Name_Conf_L2")->text().toStdString(), "Fresh");
}

TEST_F(Main_Window_Test, OptionsAreNotAvailableForModel4AndSaveTheSettingsElsewhere)
{
  // Model 4 must show only the information box with text 712 and run neither action. Model 13 must
  // show no box and run Show_Options and Save_Setting once each.
  for (int model : {4, 13}) {
    auto window = Create(model);
    int options = 0, saves = 0;
    window->Actions.Show_Options = [&] { ++options; };
    window->Actions.Save_Setting = [&] { ++saves; };
    Recorded_Messages boxes;
    Find_Widget<QToolButton>(window.get(), "Btn_Opz")->click();
    if (model == 4) {
      EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Information, Lang(712)}}));
      EXPECT_EQ(options + saves, 0);
    } else {
      EXPECT_TRUE(boxes.shown.empty());
      EXPECT_EQ(options, 1);
      EXPECT_EQ(saves, 1);
    }
  }
}

TEST_F(Main_Window_Test, UpdateTimerChecksAfterAMinuteThenEveryTwoHours)
{
  auto window = Create(13);
  auto* timer = window->Timer_Update;
  // With the second flag false the timer stays stopped. With both flags true it starts at 60000
  // ms, which is one minute.
  window->Set_Update_Timer(true, false);
  EXPECT_FALSE(timer->isActive());
  window->Set_Update_Timer(true, true);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 60000);
  int checks = 0;
  bool newer = true;
  window->Actions.Check_Version = [&] { ++checks; return newer; };
  // The first tick checks once and stretches the interval to 7200000 ms (2 × 60 × 60 × 1000, two
  // hours). A newer version shows LL_Update, and a later tick that finds no newer version hides it
  // again.
  window->Timer_UpdateTimer();
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(timer->interval(), 7200000);
  EXPECT_TRUE(timer->isActive());
  auto* link = Find_Widget<QLabel>(window.get(), "LL_Update");
  EXPECT_FALSE(link->isHidden());
  EXPECT_TRUE(link->text().contains("/Home/download/download.asp#HD94104"));
  newer = false;
  window->Timer_UpdateTimer();
  EXPECT_TRUE(link->isHidden());
}

TEST_F(Main_Window_Test, OkInOptionsLeavesARunningUpdateCountdownAlone)
{
  auto window = Create(13);
  QTimer* timer = window->Timer_Update;
  window->Set_Update_Timer(true, true);
  ASSERT_TRUE(timer->isActive());
  // Waiting until the remaining time drops below the interval proves the countdown has started. A
  // second call with the same flags must then leave the time at or below what was left.
  ASSERT_TRUE(Wait_Until([timer] { return timer->remainingTime() < timer->interval(); })) << "the countdown runs";
  const int left = timer->remainingTime();
  // OK in the Software Options with both flags still set: the check is not put off again.
  window->Set_Update_Timer(true, true);
  EXPECT_TRUE(timer->isActive());
  EXPECT_LE(timer->remainingTime(), left);
}

TEST_F(Main_Window_Test, ObjectMapAsksBeforeOverwritingAnExistingFile)
{
  auto window = Create(7);
  Open_Project_P1();
  const std::string chosen = (dir / "map").string();
  std::vector<std::string> exported;
  // The chooser must be given the project folder, and it returns a path without an extension; the
  // export is expected at that path plus ".csv".
  window->Actions.Choose_Object_Map_File = [&](const std::string& folder) {
    EXPECT_EQ(folder, Path_Project);
    return chosen;
  };
  window->Actions.Export_Object_Map = [&](const std::string& file) { exported.push_back(file); };
  Recorded_Messages boxes;
  auto* button = Find_Widget<QPushButton>(window.get(), "Btn_BACnet_Object_Map");
  button->click();
  ASSERT_EQ(exported, (std::vector<std::string>{chosen + ".csv"}));
  FILE* f = std::fopen((chosen + ".csv").c_str(), "w");
  std::fclose(f);
  // The first click has no file to overwrite and shows no box. After the file exists, the answer
  // No stops the export and the answer Yes lets it run, which gives two exports and two confirm
  // boxes with text 940.
  boxes.Answer_Next(Box_Answer::No);
  button->click();
  boxes.Answer_Next(Box_Answer::Yes);
  button->click();
  EXPECT_EQ(exported.size(), 2u);
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Confirm_Yes_No_Cancel, Lang(940)},
                                                 {Box_Kind::Confirm_Yes_No_Cancel, Lang(940)}}));
}
