// The table pages of every family filled with the keyboard alone, as a user types: a click on a cell,
// F2 or the first typed key, the text, Return. Return acts on the cell alone: a second Return on the
// closed cell presses no button (no "Delete Row" question, no row lost), a drop-down cell takes typed
// keys as a combo box does ("12" picks "12"), and OK writes what was typed.
#include "base/USetting.h"
#include "platform/File_Io.h"
#include "profibus/Network_Project.h"
#include "profibus/UNet_Files.h"
#include "profibus/dialogs/Network_Journey_Steps.h"
#include "support/Expect_File_Bytes.h"
#include "support/Journey.h"
#include "support/User_Input.h"

#include <gtest/gtest.h>

namespace {

using network_steps::Click_Slave_Node;
using network_steps::Expect_Still_Running;
using network_steps::Open_Network_Page;

// The two slaves of the network fixture, slave 3 with 16 output bytes (positions 0 to 15).
std::vector<Device> Slaves()
{
  std::vector<Device> slaves = network_project::Slaves();
  slaves[0].Num_Out = 16;
  return slaves;
}

// A program folder whose last project "Plant" holds those slaves in the form of `Model`, open at start.
template <int Model>
class Keys_Journey : public ::testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(network_project::Write(Project("")));
    ASSERT_TRUE(Write_File_Atomic(Project("Net_Profi.xml"), Net_Profi_Text(Model, Slaves())));
    Program_Settings stored;
    stored.name_project = "Plant";
    ASSERT_TRUE(Write_Setting_File(stored, journey_.Folder().Path(), Model));
  }
  std::string Project(const std::string& name) { return journey_.Path("PROJECTS/Plant/" + name); }

  Unhurried_Keyboard_Search unhurried_;  // a busy machine must not split a typed search
  Journey journey_{Model};
};

// Clicks a cell that is not the current one (a click on the current cell starts the grid's delayed
// editing, which the keys that follow would race).
void Click_Other_Cell(Journey& user, const std::string& grid, int col, int row)
{
  const bool current = user.On_Gui([&] {
    auto* table = QApplication::activeModalWidget()->findChild<Column_Grid*>(QString::fromStdString(grid));
    return table && table->Row() == row && table->Col() == col;
  });
  ASSERT_FALSE(current) << "the journey clicks " << grid << "(" << col << "," << row << ") while it is current";
  user.Click_Cell(grid, col, row);
}

// F2 opens the cell's editor, the text is typed, Return commits; `returns` Returns in all.
void Type_With_F2(Journey& user, const std::string& grid, int col, int row, const QString& text, int returns = 1)
{
  Click_Other_Cell(user, grid, col, row);
  user.Press_Key(Qt::Key_F2);
  user.Press_Keys(text);
  for (int k = 0; k < returns; ++k) user.Press_Key(Qt::Key_Return);
}

// The first typed key opens the closed cell's editor; Return commits.
void Type_Into_Closed_Cell(Journey& user, const std::string& grid, int col, int row, const QString& text)
{
  Click_Other_Cell(user, grid, col, row);
  user.Press_Keys(text);
  user.Press_Key(Qt::Key_Return);
}

// The page is still on top, no box was shown and the row's cells hold what was typed.
void Expect_Row(Journey& user, const std::string& form, const std::string& grid, int row, const std::vector<std::string>& cells)
{
  EXPECT_EQ(user.Top_Window(), form) << "Return pressed a button";
  EXPECT_TRUE(user.Boxes().empty()) << user.Boxes().front().text;
  for (std::size_t col = 0; col < cells.size(); ++col)
    EXPECT_EQ(user.Cell(form, grid, static_cast<int>(col) + 1, row), cells[col]) << grid << " column " << col + 1;
}

// From the main window: the network page, the slave `slave` chosen in its tree (none: -1), the
// page's button; the page `form` opens.
void Open_Page(Journey& user, int slave, const char* button, const char* form)
{
  Open_Network_Page(user);
  if (slave >= 0) Click_Slave_Node(user, slave);
  user.Click(button);
  user.Wait_For_Window(form);
}

// OK on the page, then on the network page: the program goes on with its main window.
void Confirm_Page_And_Network(Journey& user)
{
  user.Click("Btn_OK");
  user.Wait_For_Window("FPROFI_Network");
  user.Click("Btn_OK");
  Expect_Still_Running(user, "the network page's OK");
  EXPECT_TRUE(user.Boxes().empty());
}

using CANopen_Keys = Keys_Journey<13>;
using CAN_Keys = Keys_Journey<12>;
using BACnet_Rules_Keys = Keys_Journey<7>;
using BACnet_Master_Keys = Keys_Journey<9>;

}  // namespace

TEST_F(CANopen_Keys, ReturnTwiceKeepsTheRowAndOkWritesIt)
{
  journey_.Run([this](Journey& user) {
    Open_Page(user, -1, "Btn_SDO_Server", "FSet_SDO_Server_Access");
    Type_With_F2(user, "sga", 2, 1, "0", 2);
    Type_With_F2(user, "sga", 1, 1, "0x2000", 2);
    Type_With_F2(user, "sga", 3, 1, "1");
    Type_With_F2(user, "sga", 4, 1, "4");
    Type_With_F2(user, "sga", 5, 1, "3", 2);
    Expect_Row(user, "FSet_SDO_Server_Access", "sga", 1, {"0x2000", "0", "1", "4", "3"});
    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");
    EXPECT_EQ(Expect_File_Bytes(Project("SDO_Server_Access.xml")),
              "<PROFIBUS_Master_to_SDO_Server_CANopen><SDO_Read>"
              "<row Index=\"0x2000\" SubIndex=\"0\" NByte=\"1\" PROFIBUS_ID=\"4\" Address_B1=\"3\" Address_B2=\"\" "
              "Address_B3=\"\" Address_B4=\"\" Mnemonic=\"\"/>"
              "</SDO_Read><SDO_Write/></PROFIBUS_Master_to_SDO_Server_CANopen>");
    user.Click("Btn_Cancel");
    Expect_Still_Running(user, "the network page");
  });
  EXPECT_TRUE(journey_.Left_Running());
}

TEST_F(CAN_Keys, ReturnTwiceKeepsTheFrameAndTypingPicksItsType)
{
  journey_.Run([this](Journey& user) {
    Open_Page(user, 1, "Btn_CAN_Receive", "FCAN_Rec_Frames");
    Type_Into_Closed_Cell(user, "sga", 2, 1, "2.0B");
    Type_With_F2(user, "sga", 1, 1, "0x123", 2);
    Type_With_F2(user, "sga", 3, 1, "2");
    Type_With_F2(user, "sga", 4, 1, "1000");
    Type_With_F2(user, "sga", 5, 1, "example", 2);
    Expect_Row(user, "FCAN_Rec_Frames", "sga", 1, {"0x123", "2.0B (29 bits)", "2", "1000", "example"});
    Confirm_Page_And_Network(user);
    const std::string saved = Expect_File_Bytes(Project("Net_Profi.xml"));
    EXPECT_NE(saved.find("<Num_Rec_Frames_CAN>1</Num_Rec_Frames_CAN><Def_Rec_Frames_CAN><Def_Rec_Frame_CAN>"
                         "<Cob_ID>0x123</Cob_ID><Type_Cob>2.0B (29 bits)</Type_Cob><Dimension>2</Dimension>"
                         "<TimeOut>1000</TimeOut><Menmonic>example</Menmonic>"),
              std::string::npos)
        << saved;
  });
  EXPECT_TRUE(journey_.Left_Running());
}

TEST_F(BACnet_Rules_Keys, ReturnTwiceKeepsTheRuleAndTypingPicksDataTypeAndPosition)
{
  journey_.Run([this](Journey& user) {
    Open_Page(user, 0, "Btn_Set_BACnet_Access", "FBACnetSetAccess");
    user.Pick(mapping_page::Pages, "BACnet in Write");
    const std::string grid = "ACG_BACnet_in_Write";
    Type_With_F2(user, grid, 8, 1, "valve", 2);
    Type_Into_Closed_Cell(user, grid, 1, 1, "Binary Value");
    EXPECT_EQ(user.Cell("FBACnetSetAccess", grid, 6, 1), "1") << "the typed pick fills Length";
    Type_With_F2(user, grid, 2, 1, "116", 2);
    Type_Into_Closed_Cell(user, grid, 4, 1, "12");
    Type_Into_Closed_Cell(user, grid, 5, 1, "5");
    Expect_Row(user, "FBACnetSetAccess", grid, 1, {"Binary Value", "116", "", "12", "5", "1", "", "valve"});
    Confirm_Page_And_Network(user);
    std::vector<Device> expected = Slaves();
    expected[0].BACnet_Object_Write_List = {{"Binary Value", "116", "12", "5", "1", "", "valve"}};
    EXPECT_EQ(Expect_File_Bytes(Project("BACnet_SetAccess.xml")), BACnet_SetAccess_Text(expected));
  });
  EXPECT_TRUE(journey_.Left_Running());
}

TEST_F(BACnet_Master_Keys, ObjectTypeTypedWithF2AndReturnTwiceKeepsRowOne)
{
  ASSERT_TRUE(Write_File_Atomic(Project("pargen.xml"), "<Par_Gen><BACnet_Master_Type>0</BACnet_Master_Type></Par_Gen>"));
  journey_.Run([this](Journey& user) {
    user.Click("Btn_Set_BACnet_Access");
    user.Wait_For_Window("FBACnetAccess");
    Type_With_F2(user, "ACG1", 2, 1, "Analog Input", 2);
    Type_With_F2(user, "ACG1", 1, 1, "10.0.0.5", 2);
    Type_With_F2(user, "ACG1", 3, 1, "1");
    Type_With_F2(user, "ACG1", 4, 1, "Present Value (85)");
    Type_With_F2(user, "ACG1", 5, 1, "4");
    Type_With_F2(user, "ACG1", 6, 1, "1000");
    Type_With_F2(user, "ACG1", 7, 1, "3");
    Type_Into_Closed_Cell(user, "ACG1", 8, 1, "12");
    Expect_Row(user, "FBACnetAccess", "ACG1", 1, {"10.0.0.5", "Analog Input", "1", "Present Value (85)", "4", "1000", "3", "12"});
    user.Click("Btn_OK");
    Expect_Still_Running(user, "Set BACnet Access");
    EXPECT_EQ(Expect_File_Bytes(Project("BACnet_Master_Access.xml")),
              "<BACnet_Master_Access><BACnet_Read><row IP_Address_Slave_ID=\"10.0.0.5\" Object_Type=\"Analog Input\" "
              "Instance=\"1\" Property=\"Present Value (85)\" NumByte=\"4\" PollTime=\"1000\" MaxError=\"3\" Position=\"12\" "
              "StartBit=\"\" Mnemonic=\"\"/></BACnet_Read><BACnet_Write/></BACnet_Master_Access><!--SW_VERSION = 1.000-->");
    EXPECT_TRUE(user.Boxes().empty());
  });
  EXPECT_TRUE(journey_.Left_Running());
}
