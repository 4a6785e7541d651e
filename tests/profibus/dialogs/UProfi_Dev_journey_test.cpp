// The slave editor as a user runs it: reached from the main window's "PROFIBUS Network" step through
// "Add Slave PROFIBUS " and "Modify Slave PROFIBUS", driven while open, the files checked on disk, the
// bank compiled from them and the program still running afterwards.
#include "base/USetting.h"
#include "platform/File_Io.h"
#include "profibus/Network_Project.h"
#include "profibus/dialogs/Network_Journey_Steps.h"
#include "profibus/dialogs/Prm_Page.h"
#include "profibus/dialogs/UAddModule.h"
#include "profibus/dialogs/UPROFI_Network.h"
#include "profibus/dialogs/UProfi_Dev.h"
#include "support/Expect_File_Bytes.h"
#include "support/Form_Layout_Check.h"
#include "support/Journey.h"

#include <QScrollBar>
#include <QTreeWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using network_steps::Add_Slave_From;
using network_steps::Click_Slave_Node;
using network_steps::Expect_Still_Running;
using network_steps::Open_Network_Page;

const std::string Fixture = Join_Path(FABRIVO_TEST_DATA_DIR, "editor_slave.gsd");

class Editor_Journey : public ::testing::Test {
 protected:
  // A program folder whose last project "Plant" is open at start.
  void Open_At_Start()
  {
    Program_Settings stored;
    stored.name_project = "Plant";
    ASSERT_TRUE(Write_Setting_File(stored, journey_.Folder().Path(), 13));
  }
  std::string Project(const std::string& name) { return journey_.Path("PROJECTS/Plant/" + name); }
  // The project "Plant" open at start, with its "bin" folder, and a copy of the GSD file `fixture` in
  // the program folder for the user to pick; gives that copy's path.
  std::string Open_At_Start_With(const std::string& fixture)
  {
    std::filesystem::create_directories(Project("bin"));
    Open_At_Start();
    const std::string source = journey_.Path(std::filesystem::path(fixture).filename().string());
    EXPECT_TRUE(Write_File_Atomic(source, Expect_File_Bytes(fixture)));
    return source;
  }

  Journey journey_;
};

std::vector<std::string> Selected_Rows(Journey& user)
{
  return user.On_Gui([] {
    std::vector<std::string> names;
    for (int row = 1; row < FProfi_Dev->ASG_Sel->RowCount(); ++row) names.push_back(FProfi_Dev->ASG_Sel->Cells(1, row));
    return names;
  });
}

std::string Bytes(std::initializer_list<uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

// Station 5 of "bank.bin" for the slave the journey builds: a slave (mode 4), no flags, minimum slave
// interval 6, its Set_Prm block first at 0x69200 (13 bytes), Chk_Cfg at 0x6920D (4 bytes), outputs at
// 0x69211.
const std::string Station_5 = Bytes({0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x92, 0x06, 0x00, 0x0D, 0x92,
                                     0x06, 0x00, 0x11, 0x92, 0x06, 0x00});
// Its blocks: Set_Prm (length 12; lock and watchdog 0x88, the default factors 0x1E 0x0A, delay 0x0B,
// ident 0x4D2E big-endian, group 0; the user parameters 00 05 00; "2 AO"'s parameters 01 and the
// edited 04), Chk_Cfg (the identifiers of "4 DI", "2 AO" and the module made by hand), 8 output bytes.
const std::string Station_5_Blocks = Bytes({0x0C, 0x88, 0x1E, 0x0A, 0x0B, 0x4D, 0x2E, 0x00, 0x00, 0x05, 0x00, 0x01, 0x04,
                                            0x03, 0x13, 0x61, 0x23, 0x08, 0, 0, 0, 0, 0, 0, 0, 0});

TEST_F(Editor_Journey, AddASlaveWithModulesAParameterAndAModuleByHandThenCompileAndModify)
{
  std::filesystem::create_directories(Project("bin"));
  ASSERT_TRUE(Write_File_Atomic(Project("pargen.xml"), "<Par_Gen><Profi_ID>20</Profi_ID><Profi_Baud>10</Profi_Baud><CANopen_ID>5</CANopen_ID></Par_Gen>"));
  Open_At_Start();
  const std::string source = journey_.Path("editor_slave.gsd");
  ASSERT_TRUE(Write_File_Atomic(source, Expect_File_Bytes(Fixture)));
  journey_.Run([&](Journey& user) {
    Open_Network_Page(user);
    Add_Slave_From(user, source);
    EXPECT_EQ(user.Text("L_GSD_File_Name1", "FProfi_Dev"), "GSD File Name = editor_slave.gsd");

    user.Type("E_ID", "5");
    user.Click_Cell("ASG_Ava", 0, 1);
    user.Click(slave_editor::Insert_Module);
    user.Click_Cell("ASG_Ava", 0, 2);
    user.Click(slave_editor::Insert_Module);
    EXPECT_EQ(Selected_Rows(user), (std::vector<std::string>{"4 DI", "2 AO"}));

    user.Pick(slave_editor::Pages, "Module Parameters");
    user.Click_Cell("ACG_Sel_Prm", 1, 2);
    user.Click_Cell("ACG_Prm_Module", 1, 2);
    EXPECT_EQ(user.Text("E_New_Prm_Value", "FProfi_Dev"), "2");
    user.Type("E_New_Prm_Value", "4");
    user.Click(slave_editor::Apply_Module_Parameter);
    EXPECT_EQ(user.On_Gui([] { return FProfi_Dev->Module_Page->List->Cells(3, 2); }), "4");

    user.Pick(slave_editor::Pages, "Module Selection");
    user.Click(slave_editor::Manual_Module);
    user.Wait_For_Window("FAddModule");
    user.Type_Cell("ASG_Add_Mod", 1, 1, "23");
    EXPECT_EQ(user.On_Gui([] { return FAddModule->ASG_Add_Mod->Cells(1, 1); }), "23");
    user.Click("Btn_OK");
    user.Wait_For_Window("FProfi_Dev");
    EXPECT_EQ(Selected_Rows(user), (std::vector<std::string>{"4 DI", "2 AO", "Module"}));
    EXPECT_EQ(user.Text("L_Output", "FProfi_Dev"), "8");

    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");
    user.Click("Btn_OK");
    Expect_Still_Running(user, "the network page's OK");
    EXPECT_TRUE(user.Boxes().empty());
    EXPECT_EQ(Expect_File_Bytes(Project("GSD_File/editor_slave.gsd")), Expect_File_Bytes(Fixture));
    const std::string net_profi = Expect_File_Bytes(Project("Net_Profi.xml"));
    EXPECT_NE(net_profi.find("<ID>5</ID>"), std::string::npos) << net_profi;

    user.Update_Device("FBoot");
    Expect_Still_Running(user, "Update Device");
    EXPECT_TRUE(user.Boxes().empty()) << user.Boxes().front().text;
    const std::string bank = Expect_File_Bytes(Project("bin/bank.bin"));
    ASSERT_GE(bank.size(), network_project::Slave_Blocks_Offset + Station_5_Blocks.size());
    EXPECT_EQ(bank.substr(2048 + 5 * 20, 20), Station_5);
    EXPECT_EQ(bank.substr(network_project::Slave_Blocks_Offset), Station_5_Blocks);

    Open_Network_Page(user);
    Click_Slave_Node(user, 0);
    user.Click(network_page::Modify_Slave);
    user.Wait_For_Window("FProfi_Dev");
    EXPECT_EQ(Selected_Rows(user), (std::vector<std::string>{"4 DI", "2 AO", "Module"}));
    EXPECT_EQ(user.Text("E_ID", "FProfi_Dev"), "5");
    EXPECT_EQ(user.Text("L_Prm_Data1", "FProfi_Dev"), "Prm Data = 0x01, 0x04");
    user.Pick(slave_editor::Pages, "Module Parameters");
    user.Click_Cell("ACG_Sel_Prm", 1, 2);
    EXPECT_EQ(user.On_Gui([] { return FProfi_Dev->Module_Page->List->Cells(3, 2); }), "4");
    user.Click("Btn_Cancel");
    user.Wait_For_Window("FPROFI_Network");
    user.Click("Btn_Cancel");
    Expect_Still_Running(user, "the network page's Cancel");
    EXPECT_EQ(Expect_File_Bytes(Project("Net_Profi.xml")), net_profi);
  });
  EXPECT_TRUE(journey_.Left_Running());
}

TEST_F(Editor_Journey, ASlaveWhoseCopyWasDeletedGivesAnErrorAndNothingChanges)
{
  ASSERT_TRUE(network_project::Write(Project("")));
  ASSERT_TRUE(std::filesystem::remove(Project("GSD_File/io.gsd")));
  Open_At_Start();
  const std::string net_profi = Expect_File_Bytes(Project("Net_Profi.xml"));
  journey_.Run([&](Journey& user) {
    Open_Network_Page(user);
    Click_Slave_Node(user, 0);
    user.Click(network_page::Modify_Slave);
    user.Wait_For_Window("FPROFI_Network");
    EXPECT_EQ(user.Boxes(), (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The GSD file of the slave is missing: io.gsd"}}));
    EXPECT_EQ(user.On_Gui([] { return FProfi_Dev->isVisible(); }), false);
    user.Click("Btn_OK");
    Expect_Still_Running(user, "the network page's OK");
    EXPECT_EQ(Expect_File_Bytes(Project("Net_Profi.xml")), net_profi);
  });
  EXPECT_TRUE(journey_.Left_Running());
}

// Types `text` into the new-value edit `edit` and presses `key` there, as a user does.
void Enter_New_Value(Journey& user, const std::string& edit, const QString& text, Qt::Key key = Qt::Key_Return)
{
  user.Type(edit, text);
  user.Press_Key(key);
}

TEST_F(Editor_Journey, EnterInANewValueAppliesItOnBothParameterPagesAndTheEditorStaysOpen)
{
  const std::string source = Open_At_Start_With(Fixture);
  journey_.Run([&](Journey& user) {
    Open_Network_Page(user);
    Add_Slave_From(user, source);
    user.Type("E_ID", "5");
    user.Click_Cell("ASG_Ava", 0, 2);
    user.Click(slave_editor::Insert_Module);

    // "Level": Unsigned8 from 0 to 10 in byte 1 of the user parameters 00 05 00.
    user.Pick(slave_editor::Pages, "User Parameters");
    user.Click_Cell("ACG_User_Prm", 1, 1);
    EXPECT_EQ(user.Text("E_New_User_Prm_Val", "FProfi_Dev"), "5");
    Enter_New_Value(user, "E_New_User_Prm_Val", "7");
    EXPECT_EQ(user.Top_Window(), "FProfi_Dev") << "Enter in New Value does not press OK";
    EXPECT_EQ(user.Cell("FProfi_Dev", "ACG_User_Prm", 3, 1), "7");
    EXPECT_EQ(user.Cell("FProfi_Dev", "ACG_User_RAW", 2, 1), "07");
    for (const char* refused : {"11", "-1", "seven"}) {
      SCOPED_TRACE(refused);
      Enter_New_Value(user, "E_New_User_Prm_Val", refused, Qt::Key_Enter);
      EXPECT_EQ(user.Top_Window(), "FProfi_Dev");
      EXPECT_EQ(user.Cell("FProfi_Dev", "ACG_User_Prm", 3, 1), "7");
      EXPECT_EQ(user.Cell("FProfi_Dev", "ACG_User_RAW", 2, 1), "07");
    }

    // "Filter" of "2 AO": Unsigned8 from 1 to 5 in its byte 1, after "Enable" (bit 0 of byte 0, set).
    user.Pick(slave_editor::Pages, "Module Parameters");
    user.Click_Cell("ACG_Prm_Module", 1, 2);
    EXPECT_EQ(user.Text("E_New_Prm_Value", "FProfi_Dev"), "2");
    Enter_New_Value(user, "E_New_Prm_Value", "3");
    EXPECT_EQ(user.Top_Window(), "FProfi_Dev");
    EXPECT_EQ(user.Cell("FProfi_Dev", "ACG_Prm_Module", 3, 2), "3");
    Enter_New_Value(user, "E_New_Prm_Value", "6");
    EXPECT_EQ(user.Top_Window(), "FProfi_Dev");
    EXPECT_EQ(user.Cell("FProfi_Dev", "ACG_Prm_Module", 3, 2), "3");
    EXPECT_EQ(user.Cell("FProfi_Dev", "ACG_RAW", 2, 1), "03");

    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");
    user.Click("Btn_OK");
    Expect_Still_Running(user, "the network page's OK");
    EXPECT_TRUE(user.Boxes().empty());
    const std::string net_profi = Expect_File_Bytes(Project("Net_Profi.xml"));
    EXPECT_NE(net_profi.find("<Prm_Data_Modify><Prm>0</Prm><Prm>7</Prm><Prm>0</Prm></Prm_Data_Modify>"), std::string::npos) << net_profi;
    EXPECT_NE(net_profi.find("<Mod_Sel_Prm><Module><Len_Data_Prm>2</Len_Data_Prm><Data_Prm><Data>1</Data><Data>3</Data></Data_Prm>"
                             "</Module></Mod_Sel_Prm>"),
              std::string::npos)
        << net_profi;
  });
  EXPECT_TRUE(journey_.Left_Running());
}

// A maker's file: four module names of 30 characters that differ in their last words, one longer
// name, a "BitArea" parameter, values at the 32-bit extremes, 20 user parameter bytes.
const std::string Maker_Fixture = Join_Path(FABRIVO_TEST_DATA_DIR, "maker_slave.gsd");
const std::string Long_Module_Name = "DIAGNOSTIC MODULE WITH MAINTENANCE";

// What keeps a text of the form `form` from being read whole, on every page of its tabs.
std::vector<std::string> Unreadable_Texts(Journey& user, QWidget* form)
{
  return user.On_Gui([form] { return form_check::Findings_On_Every_Page(form, {{"L_SW_Code", "L_SW_Desc"}}); });
}

TEST_F(Editor_Journey, AMakersLongModuleNamesAndAPrmDataLineWiderThanTheTreeAreReadWhole)
{
  const std::string source = Open_At_Start_With(Maker_Fixture);
  journey_.Run([&](Journey& user) {
    Open_Network_Page(user);
    Add_Slave_From(user, source);
    user.Click(slave_editor::Insert_All_Modules);
    EXPECT_EQ(Selected_Rows(user), (std::vector<std::string>{"AI 4x U/I 16 Bit, Filter 50 Hz", "AI 4x U/I 16 Bit, Filter 60 Hz",
                                                             "DO 8x 24 V DC 0.5 A, Diagnosis", "DO 8x 24 V DC 0.5A, Substitute",
                                                             Long_Module_Name}));
    // Every header, tab caption and cell is shown whole, or carries its whole text as tool tip.
    EXPECT_EQ(Unreadable_Texts(user, FProfi_Dev), std::vector<std::string>{});
    for (int row = 1; row <= 4; ++row) {
      EXPECT_EQ(user.Cell_Tool_Tip("ASG_Sel", 1, row), "") << "the name of 30 characters is shown whole, row " << row;
      EXPECT_EQ(user.Cell_Tool_Tip("ASG_Ava", 0, row), "") << "row " << row;
    }
    EXPECT_EQ(user.Cell_Tool_Tip("ASG_Sel", 1, 5), Long_Module_Name);
    EXPECT_EQ(user.Cell_Tool_Tip("ASG_Sel", 4, 1), "") << "\"Yes(1)\" is shown whole";

    user.Pick(slave_editor::Pages, "User Parameters");
    EXPECT_EQ(user.Cell("FProfi_Dev", "ACG_User_Prm", 1, 2), "BitArea(4-7)");
    EXPECT_EQ(user.Cell("FProfi_Dev", "ACG_User_Prm", 3, 4), "-2147483648");
    for (int row = 1; row <= 4; ++row) {
      EXPECT_EQ(user.Cell_Tool_Tip("ACG_User_Prm", 1, row), "") << "the type is shown whole, row " << row;
      EXPECT_EQ(user.Cell_Tool_Tip("ACG_User_Prm", 3, row), "") << "the value is shown whole, row " << row;
    }
    EXPECT_EQ(user.Cell_Tool_Tip("ACG_User_Prm", 4, 1), "Temperature in degrees Fahrenheit");
    user.Pick(slave_editor::Pages, "Module Parameters");
    EXPECT_EQ(user.Cell_Tool_Tip("ACG_Sel_Prm", 1, 5), Long_Module_Name);
    EXPECT_EQ(user.Cell("FProfi_Dev", "ACG_Prm_Module", 1, 1), "BitArea(4-7)");
    EXPECT_EQ(user.Cell_Tool_Tip("ACG_Prm_Module", 1, 1), "");
    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");

    // The "Prm Data" line of the slave is wider than the tree: its tool tip and the scroll bar show it.
    // The defaults in the user parameter bytes: "Unit" 1 and "Input filter" 15, 4000000000, -2147483648.
    std::string expected_line = "Prm Data : 0xF8,0x00,0xEE,0x6B,0x28,0x00,0x80,0x00,0x00,0x00";
    for (int byte = 10; byte < 20; ++byte) expected_line += ",0x00";
    EXPECT_EQ(user.Tree_Line_Tool_Tip("TW", "Prm Data : "), expected_line);
    EXPECT_EQ(Unreadable_Texts(user, FPROFI_Network), std::vector<std::string>{});
    const bool line_end_in_sight = user.On_Gui([&expected_line] {
      QTreeWidget* tree = FPROFI_Network->TW;
      const QList<QTreeWidgetItem*> found = tree->findItems(QString::fromStdString(expected_line), Qt::MatchExactly | Qt::MatchRecursive);
      QScrollBar* bar = tree->horizontalScrollBar();
      if (found.isEmpty() || !bar->isVisible()) return false;
      bar->setValue(bar->maximum());  // as the user drags the scroll bar to its end
      const QRect line = tree->visualItemRect(found.front());
      return line.x() + QFontMetrics(tree->font()).horizontalAdvance(found.front()->text(0)) <= tree->viewport()->width();
    });
    EXPECT_TRUE(line_end_in_sight) << "the tree scrolls sideways to the line's end";

    user.Click("Btn_OK");
    Expect_Still_Running(user, "the network page's OK");
    EXPECT_TRUE(user.Boxes().empty());
    const std::string net_profi = Expect_File_Bytes(Project("Net_Profi.xml"));
    EXPECT_NE(net_profi.find("Maker I/O Station IM 153-4 PN"), std::string::npos) << net_profi;
    EXPECT_EQ(Expect_File_Bytes(Project("GSD_File/maker_slave.gsd")), Expect_File_Bytes(Maker_Fixture));
  });
  EXPECT_TRUE(journey_.Left_Running());
}

TEST_F(Editor_Journey, EveryTreeLineIsReadWholeAfterAddModifyAndRemoveSlave)
{
  const std::string source = Open_At_Start_With(Maker_Fixture);
  journey_.Run([&](Journey& user) {
    Open_Network_Page(user);
    // The second slave from the project's copy of the file, as a user picks a file already there.
    for (const auto& [id, file] : {std::pair{"5", source}, std::pair{"6", Project("GSD_File/maker_slave.gsd")}}) {
      SCOPED_TRACE(std::string("add slave ") + id);
      Add_Slave_From(user, file);
      user.Type("E_ID", id);
      user.Click(slave_editor::Insert_All_Modules);
      user.Click("Btn_OK");
      user.Wait_For_Window("FPROFI_Network");
      EXPECT_EQ(Unreadable_Texts(user, FPROFI_Network), std::vector<std::string>{});
    }
    {
      SCOPED_TRACE("modify slave 5: its user parameters change, and with them its Prm Data line");
      Click_Slave_Node(user, 0);
      user.Click(network_page::Modify_Slave);
      user.Wait_For_Window("FProfi_Dev");
      user.Pick(slave_editor::Pages, "User Parameters");
      user.Click_Cell("ACG_User_Prm", 1, 1);
      user.Type("E_New_User_Prm_Val", "3");
      user.Press_Key(Qt::Key_Return);
      user.Click("Btn_OK");
      user.Wait_For_Window("FPROFI_Network");
      EXPECT_EQ(Unreadable_Texts(user, FPROFI_Network), std::vector<std::string>{});
    }
    {
      SCOPED_TRACE("remove slave 6");
      Click_Slave_Node(user, 1);
      user.Click(network_page::Remove_Slave);
      EXPECT_EQ(Unreadable_Texts(user, FPROFI_Network), std::vector<std::string>{});
    }
    user.Click("Btn_OK");
    Expect_Still_Running(user, "the network page's OK");
    Open_Network_Page(user);
    EXPECT_EQ(Unreadable_Texts(user, FPROFI_Network), std::vector<std::string>{}) << "opened again";
    EXPECT_EQ(user.On_Gui([] { return FPROFI_Network->TW->topLevelItem(0)->childCount(); }), 1);
    EXPECT_TRUE(user.Boxes().empty());
  });
  EXPECT_TRUE(journey_.Left_Running());
}

}  // namespace
