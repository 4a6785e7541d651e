// Every text of every dialog, for every model, in English and with the font the configurator draws its
// forms in, is shown whole; no two controls of a form overlap unless the form places them so on purpose.
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "compiler/dialogs/UBoot.h"
#include "compiler/dialogs/UBootCAN.h"
#include "compiler/dialogs/UBootSer.h"
#include "compiler/dialogs/UBootTCP.h"
#include "compiler/dialogs/UPing.h"
#include "compiler/dialogs/UPingExecute.h"
#include "mapping/dialogs/UBACnetAccess.h"
#include "mapping/dialogs/UBACnetSetAccess.h"
#include "mapping/dialogs/UBACnet_Eng_Unit.h"
#include "mapping/dialogs/UCAN_Rec_Frames.h"
#include "mapping/dialogs/URec_Info.h"
#include "mapping/dialogs/USet_PDO_Access.h"
#include "mapping/dialogs/USet_SDO_Client_Access.h"
#include "mapping/dialogs/USet_SDO_Server_Access.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "platform/qt/Dialog_Font.h"
#include "platform/qt/Dialog_Texts.h"
#include "profibus/dialogs/UAddModule.h"
#include "profibus/dialogs/UAddUsrPrm.h"
#include "profibus/dialogs/UMasterOptions.h"
#include "profibus/dialogs/UMoveModule.h"
#include "profibus/dialogs/UPROFI_Network.h"
#include "profibus/dialogs/UProfi_Dev.h"
#include "shell/UPargen_File.h"
#include "shell/dialogs/Startup.h"
#include "shell/dialogs/UAbout.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"
#include "shell/dialogs/UOpenConf.h"
#include "shell/dialogs/USetting.h"
#include "shell/dialogs/Unewp.h"
#include "shell/dialogs/Upargen.h"
#include "support/Form_Layout_Check.h"
#include "support/Temp_Folder.h"
#include "support/Widget_Finder.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What the forms place over each other on purpose: the large software code's descent runs behind the
// description below it, in the main window as in every dialog frame.
const std::set<form_check::Name_Pair> Title_Overlaps = {{"L_SW_Code", "L_SW_Desc"}};

// The slave editor's fixture of a maker's GSD file.
std::string Maker_Slave_Gsd()
{
  // Three parent_path calls climb from FABRIVO_TEST_DATA_DIR to the folder that holds
  // profibus/dialogs/data; if the macro's folder depth changes, this path no longer finds the GSD
  // file.
  const std::filesystem::path tests_folder = std::filesystem::path(FABRIVO_TEST_DATA_DIR).parent_path().parent_path().parent_path();
  return (tests_folder / "profibus/dialogs/data/maker_slave.gsd").string();
}

// Each finding goes on its own indented line, so {"a", "b"} gives "\n  a\n  b". An empty vector
// gives "", which leaves the failure message with no findings after its colon.
std::string Joined(const std::vector<std::string>& findings)
{
  std::string text;
  for (const std::string& finding : findings) text += "\n  " + finding;
  return text;
}

// Parameterized by model number: every TEST_P below runs once for each model from 0 to
// Model_Count-1, with globals set per model in SetUp.
class Text_Fit_Test : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override
  {
    // Model_Type is global, so it is saved here and restored in TearDown; otherwise tests outside
    // this suite would see the last model run.
    saved_model_ = Model_Type;
    Set_Application_Rules(*qApp);
    // The model is set before the language and model texts are loaded, so the texts loaded are
    // this run's model's.
    Model_Type = GetParam();
    Load_Default_Language();
    Set_Model_Texts();
    // The program folders point into the temporary folder. PROJECTS and LANGUAGE are created
    // beneath it, and one empty .lng file is written for each of the seven language names.
    Set_Program_Folders(folder_.Path());
    std::filesystem::create_directories(folder_ / "PROJECTS");
    std::filesystem::create_directories(folder_ / "LANGUAGE");
    for (const char* language : {"English", "Italiano", "Deutsch", "Nederlands", "Portugues", "Francais", "Espanol"})
      Write_File_Atomic(folder_ / ("LANGUAGE/" + std::string(language) + ".lng"), "");
    // With no project name, the project path is the projects folder and set_files runs on that, so
    // each test starts with no open configuration.
    Name_Project.clear();
    Path_Project = Dir_Projects;
    set_files();
  }
  void TearDown() override
  {
    Model_Type = saved_model_;
    // Name_Project is global; clearing it keeps a name set by a test, such as "/Plant_Line_4" in
    // MainWindow, from reaching the next test.
    Name_Project.clear();
  }
  // Checks the form as it is now, on every page of its tabs; `face` names the state for the message.
  void Check(QWidget* form, const std::string& face, const std::set<form_check::Name_Pair>& overlaps = Title_Overlaps)
  {
    // The findings cover every tab page of the form, and overlaps lists the name pairs allowed to
    // cover each other. EXPECT rather than ASSERT lets a test go on to check the form's later
    // states after one fails.
    const std::vector<std::string> findings = form_check::Findings_On_Every_Page(form, overlaps);
    EXPECT_TRUE(findings.empty()) << form->objectName().toStdString() << " (" << face << ", model " << Model_Type << "):" << Joined(findings);
  }

  Temp_Folder folder_{"text_fit"};

 private:
  // The 13 is only a starting value; SetUp overwrites it before anything reads it.
  int saved_model_ = 13;
};

}  // namespace

// Runs once, not per model. It checks the dialog font's family and its 11 px size, and that
// Set_Application_Rules makes it the application font.
TEST(Dialog_Font, IsTheInstalledFamilyAtTheElevenPixelsOfEightPointsAt96Dpi)
{
  const QFontInfo shown(Dialog_Font());
  EXPECT_EQ(shown.family().toStdString(), Dialog_Font_Family) << "the font package fonts-dejavu-core is not installed";
  EXPECT_EQ(shown.pixelSize(), 11);
  Set_Application_Rules(*qApp);
  EXPECT_EQ(QApplication::font(), Dialog_Font());
}

TEST_P(Text_Fit_Test, MainWindow)
{
  TFFabrivoneFirmWare window;
  window.Set_Lang();
  // The window is checked twice, once before and once after a project name is set and
  // Show_Active_Configuration runs, because the labels for the active configuration change.
  Check(&window, "no configuration");
  Name_Project = "/Plant_Line_4";
  window.Show_Active_Configuration();
  Check(&window, "a configuration open");
}

TEST_P(Text_Fit_Test, NewConfiguration)
{
  TFsaveproj dialog;
  Check(&dialog, "shown");
}

TEST_P(Text_Fit_Test, OpenConfiguration)
{
  TFOpenConf dialog;
  Check(&dialog, "shown");
}

TEST_P(Text_Fit_Test, About)
{
  TFAbout dialog;
  Check(&dialog, "shown");
}

TEST_P(Text_Fit_Test, SetCommunication)
{
  TFpargen dialog;
  // Only models 7 and 9 have BACnet types to go through; every other model checks the dialog once,
  // as it opens.
  if (Model_Type != 7 && Model_Type != 9) {
    Check(&dialog, "shown");
    return;
  }
  // Model 7 refuses PTP (text 970) and goes back to IP.
  for (int type : {BACnet_Type_IP, BACnet_Type_MSTP, BACnet_Type_PTP}) {
    // This checks model 7 in two states (IP and MS/TP) and model 9 in three.
    if (Model_Type == 7 && type == BACnet_Type_PTP) continue;
    dialog.CB_BACnet_Type->setCurrentIndex(type);
    // Move_GroupBoxs is called after each index change so the group boxes are placed for that type
    // before the check.
    dialog.Move_GroupBoxs();
    Check(&dialog, "BACnet type " + dialog.CB_BACnet_Type->currentText().toStdString());
  }
}

TEST_P(Text_Fit_Test, Options)
{
  TFSetting dialog;
  // Each step builds on the page the step before left, so the order is main page, language page 1,
  // language page 2, then the connection page.
  dialog.FormShow();
  Check(&dialog, "main page");
  dialog.Btn_LanguageClick();
  Check(&dialog, "language page 1");
  dialog.Btn_NextClick(true);
  Check(&dialog, "language page 2");
  dialog.Btn_Conn_OpzClick();
  Check(&dialog, "connection page");
  // Texts 388 and 389 are put in LL_Check_Update in turn, and the label is shown, so that both
  // texts are measured on the connection page.
  for (int text : {388, 389}) {
    dialog.LL_Check_Update->setText(Q(Lang(text)));
    dialog.LL_Check_Update->show();
    Check(&dialog, "connection page, update check answered with text " + std::to_string(text));
  }
}

// Range excludes Model_Count itself. The name generator gives test names such as
// EveryModel/Text_Fit_Test.MainWindow/Model7.
INSTANTIATE_TEST_SUITE_P(EveryModel, Text_Fit_Test, ::testing::Range(0, Model_Count),
                         [](const ::testing::TestParamInfo<int>& info) { return "Model" + std::to_string(info.param); });

namespace {

// Each model group's frame on the network page lies around its label and buttons.
std::set<form_check::Name_Pair> Network_Group_Frames()
{
  // Each frame is paired with each of its controls in both orders, so the pair matches whichever
  // order the check names them in. The 11 controls add 22 pairs to the one title pair.
  std::set<form_check::Name_Pair> framed = Title_Overlaps;
  const std::pair<const char*, std::vector<const char*>> groups[] = {
      {"Shape_BACnet", {"L_BACnet_Access", "Btn_Set_BACnet_Access"}},
      {"S_CANopen", {"L_CANopen", "Btn_SDO_Server", "Btn_SDO_Client", "Btn_PDO"}},
      {"S_CAN", {"L_CAN", "Btn_CAN_Receive", "Btn_CAN_Receive_Info", "Btn_CAN_Send", "Btn_CAN_Send_Info"}},
  };
  for (const auto& [frame, controls] : groups)
    for (const char* control : controls) {
      framed.insert({frame, control});
      framed.insert({control, frame});
    }
  return framed;
}

// A slave of 20 user parameter bytes: its "Prm Data" line is wider than the tree.
Device Slave_With_Long_Prm_Data()
{
  Device slave;
  slave.ID = 12;
  slave.Model_N = "Maker I/O Station IM 153-4 PN";
  slave.Vendor_N = "Veltrano Test";
  slave.Nome_GDS = "maker_slave.gsd";
  // Twenty bytes of 0xA5, copied into Prm_Data_Modify with a matching length of 20, so the
  // device's two copies of its data agree.
  slave.Prm_Data.assign(20, 0xA5);
  slave.Prm_Data_Modify = slave.Prm_Data;
  slave.Prm_Data_Len = 20;
  return slave;
}

}  // namespace

TEST_P(Text_Fit_Test, NetworkPage)
{
  TFPROFI_Network page;
  page.show();
  Check(&page, "no slave", Network_Group_Frames());
  // Print_Tree redraws the tree after the device is added, so the second check sees the slave's
  // lines.
  page.Devices.push_back(Slave_With_Long_Prm_Data());
  page.Print_Tree();
  Check(&page, "a slave whose Prm Data line is wider than the tree", Network_Group_Frames());
  page.hide();
}

TEST_P(Text_Fit_Test, MasterOptions)
{
  TFMasterOptions dialog;
  Check(&dialog, "designed factors");
  // 255 in both factor fields gives the state this test's message names as the longest time.
  dialog.E_Fact1->setText("255");
  dialog.E_Fact2->setText("255");
  Check(&dialog, "the longest time");
}

TEST_P(Text_Fit_Test, SlaveEditorPages)
{
  TFProfi_Dev editor;
  editor.show();
  Check(&editor, "empty");
  editor.hide();
  // A maker's file: module names of 30 characters and a longer one, wide parameter values.
  Recorded_Messages boxes;
  Slave_Editor_Input slave;
  slave.File_GSD = Maker_Slave_Gsd();
  slave.New_Dev = 1;
  // ASSERT stops the test here, because without a prepared editor the module check below would
  // mean nothing.
  ASSERT_TRUE(editor.Prepare(slave));
  editor.show();
  editor.SpeedButton1Click();
  Check(&editor, "every module of a maker's file selected");
  editor.hide();
}

TEST_P(Text_Fit_Test, ModuleAndParameterDialogs)
{
  TFAddModule add_module;
  TFAddUsrPrm add_parameters;
  TFMoveModule move_module;
  // Each dialog is shown so it is laid out before its check, and hidden before the next one.
  for (QWidget* dialog : std::initializer_list<QWidget*>{&add_module, &add_parameters, &move_module}) {
    dialog->show();
    Check(dialog, "shown");
    dialog->hide();
  }
}

TEST_P(Text_Fit_Test, CANopenPages)
{
  TFSet_PDO_Access pdo;
  TFSet_SDO_Client_Access sdo_client;
  TFSet_SDO_Server_Access sdo_server;
  for (QWidget* page : std::initializer_list<QWidget*>{&pdo, &sdo_client, &sdo_server}) {
    page->show();
    Check(page, "shown");
    page->hide();
  }
}

TEST_P(Text_Fit_Test, UpdateDialogs)
{
  TFBoot boot;
  for (int form_type : {0, 1, 2}) {
    // Form_Type is set before each show, so each of the three variants is laid out and checked in
    // turn.
    boot.Form_Type = form_type;
    boot.show();
    Check(&boot, "variant " + std::to_string(form_type));
    boot.hide();
  }
  TFBootTCP tcp;
  TFBootCAN can;
  TFBootSer serial;
  for (QWidget* dialog : std::initializer_list<QWidget*>{&tcp, &can, &serial}) {
    dialog->show();
    Check(dialog, "first step");
    dialog->hide();
  }
}

TEST_P(Text_Fit_Test, PingTest)
{
  TFPingExecute ping;
  ping.show();
  Check(&ping, "shown");
  ping.hide();
  TFPing result;
  for (int kind : {TFPing::Found, TFPing::Not_Found, TFPing::Error}) {
    // The two texts depend on the kind: a kind of value k takes texts 102+2k and 103+2k, so k = 1
    // takes 104 and 105.
    result.Prepare(kind, Lang(102 + 2 * kind), Lang(103 + 2 * kind));
    result.show();
    Check(&result, "kind " + std::to_string(kind));
    result.hide();
  }
}

TEST_P(Text_Fit_Test, CANFrameFormsAndByteMappingDialogs)
{
  TFCAN_Rec_Frames receive;
  TFCAN_Send_Frame send;
  TFRec_Info receive_info;
  TF_Sen_Info send_info;
  for (QWidget* form : std::initializer_list<QWidget*>{&receive, &send, &receive_info, &send_info}) {
    form->show();  // the tab page of a frame form is laid out when shown
    Check(form, "shown");
    form->hide();
  }
  // Every byte row out of use, its "Not in use" shown.
  TRecInfo frame;
  // One COB-ID text and one default-built frame are filled in. Selecting row 0 then shows that
  // frame's byte rows.
  receive_info.Fill({"0x1FFFFFFF"}, {frame}, 244);
  receive_info.LB_CobID->setCurrentRow(0);
  Check(&receive_info, "a frame of no byte shown");
}

TEST_P(Text_Fit_Test, BACnetUnitPicker)
{
  Recorded_Messages boxes;
  TFBACnet_Eng_Unit picker;
  Check(&picker, "no category");
  picker.CB_Select_Type->setCurrentIndex(3);
  // QComboBox::setCurrentIndex does not emit activated, which Qt sends only for user choices, so
  // the signal is emitted by hand to run the dialog's handler for index 3.
  emit picker.CB_Select_Type->activated(3);
  Check(&picker, "Electrical");
}

TEST_P(Text_Fit_Test, BACnetRulesPageInBothModes)
{
  Recorded_Messages boxes;
  TFBACnetSetAccess page;
  page.show();
  Check(&page, "edit mode");
  page.hide();
  // Only_View is set while the page is hidden, and the page is shown again so it is laid out in
  // view mode.
  page.Only_View = true;
  page.show();
  Check(&page, "view mode");
  page.hide();
}

TEST_P(Text_Fit_Test, BACnetAccessTables)
{
  Recorded_Messages boxes;
  TFBACnetAccess page;
  page.show();
  Check(&page, "shown");
  page.hide();
}

namespace {

// The widest texts that a table's row checks let each column hold: the bounds of a range, the values
// of a set, a slave's address and the byte positions of a slave's data.
std::vector<std::pair<int, std::string>> Widest_Checked_Values(const Table_Layout& table)
{
  // Takes the largest high bound or set value among the rules on count_col, or 0 if there are
  // none. For example, a high of 3 and values {1, 4} give 4, so four columns starting at rule.col
  // each get "243".
  auto highest_count = [&table](int count_col) {
    int32_t highest = 0;
    for (const Row_Rule& rule : table.rules) {
      if (rule.col != count_col) continue;
      highest = std::max(highest, rule.high);
      for (int32_t value : rule.values) highest = std::max(highest, value);
    }
    return highest;
  };
  std::vector<std::pair<int, std::string>> values;
  for (const Row_Rule& rule : table.rules) {
    // Both bounds are added because the low one can be the wider text: -32768 is one character
    // longer than 32767.
    if (rule.kind == Rule_Kind::Signed_Range || rule.kind == Rule_Kind::Unsigned_Range) {
      values.emplace_back(rule.col, std::to_string(rule.low));
      values.emplace_back(rule.col, std::to_string(rule.high));
    }
    if (rule.kind == Rule_Kind::Value_Set)
      for (int32_t value : rule.values) values.emplace_back(rule.col, std::to_string(value));
    if (rule.kind == Rule_Kind::Network_Slave) values.emplace_back(rule.col, "126");
    if (rule.kind == Rule_Kind::Slave_Addresses)
      for (int k = 0; k < highest_count(rule.count_col); ++k) values.emplace_back(rule.col + k, "243");
  }
  return values;
}

std::string Cut_Values(Column_Grid* grid, const std::vector<std::pair<int, std::string>>& values)
{
  std::string cut;
  for (const auto& [col, value] : values) {
    // A hidden column counts as 0 px wide, so any value checked in it is reported as cut.
    const int has = grid->Column_Hidden(col) ? 0 : grid->Col_Width(col);  // also for a grid on a page not shown
    // Each cut value adds a line naming the grid, the column's row-0 cell, the value and the
    // width, so "" means every value fits.
    if (form_check::Qt_Cuts_Cell_Text(grid, has, QString::fromStdString(value)))
      cut += "\n  " + grid->objectName().toStdString() + " \"" + grid->Cells(col, 0) + "\": \"" + value + "\" cut in " +
             std::to_string(has) + " px";
  }
  return cut;
}

}  // namespace

TEST(Mapping_Tables, EveryValueTheRowChecksAcceptFitsItsColumn)
{
  Set_Application_Rules(*qApp);
  Load_Default_Language();
  TFSet_PDO_Access pdo;
  TFSet_SDO_Client_Access sdo_client;
  TFSet_SDO_Server_Access sdo_server;
  TFCAN_Rec_Frames receive;
  TFCAN_Send_Frame send;
  // Each page is shown so its tables are laid out. An empty value list fails too, because it means
  // the table's layout lists no row checks.
  for (Table_Page_Form* page : std::initializer_list<Table_Page_Form*>{&pdo, &sdo_client, &sdo_server, &receive, &send}) {
    page->show();
    for (std::size_t table = 0; table < page->Tables.size(); ++table) {
      const std::vector<std::pair<int, std::string>> values = Widest_Checked_Values(page->Layout().tables[table]);
      EXPECT_FALSE(values.empty()) << page->objectName().toStdString() << " checks its rows";
      EXPECT_EQ(Cut_Values(page->Tables[table], values), "");
    }
    page->hide();
  }
}

TEST(Mapping_Tables, TheBACnetMasterAccessTablesHoldTheirWidestValues)
{
  Set_Application_Rules(*qApp);
  Load_Default_Language();
  Recorded_Messages boxes;
  TFBACnetAccess page;
  page.show();
  // The other device's IP address, the instance and error count (0 to 65535), the byte count.
  EXPECT_EQ(Cut_Values(page.ACG1, {{1, "255.255.255.255"}, {3, "65535"}, {5, "255"}, {7, "65535"}}), "");
  EXPECT_EQ(Cut_Values(page.ACG2, {{1, "255.255.255.255"}, {4, "65535"}, {6, "3"}, {7, "255"}, {11, "65535"}}), "");
  page.hide();
}
