// The BACnet pages as a user runs them: from the main window and the network page, with the unit
// picker, the save dialog and the message boxes acted on while open, the files checked on disk and
// the program still running after each dialog.
#include "base/USetting.h"
#include "compiler/UBACnet_Table.h"
#include "platform/File_Io.h"
#include "profibus/Network_Project.h"
#include "profibus/UNet_Files.h"
#include "profibus/dialogs/Network_Journey_Steps.h"
#include "support/Expect_File_Bytes.h"
#include "support/Journey.h"

#include <gtest/gtest.h>

namespace {

using network_steps::Click_Slave_Node;
using network_steps::Expect_Still_Running;

// Object names of the rules page's two grids, as passed to the cell actions.
constexpr const char* Write_Grid = "ACG_BACnet_in_Write";
constexpr const char* Read_Grid = "ACG_BACnet_in_Read";

// A program folder whose last project "Plant" is open at start: the two slaves of the network fixture
// (slave 3 with 2 output bytes, slave 4 with 4 input bytes) in the form of `model`.
template <int Model>
class Plant_Journey : public ::testing::Test {
 protected:
  // Writes the project folder, its Net_Profi.xml with the fixture slaves in the model's form, and
  // a settings file naming Plant as the last project. It must run before journey_.Run for the
  // project to be open at start.
  void Make_Project()
  {
    const int model = Model;
    ASSERT_TRUE(network_project::Write(Project("")));
    ASSERT_TRUE(Write_File_Atomic(Project("Net_Profi.xml"), Net_Profi_Text(model, network_project::Slaves())));
    Program_Settings stored;
    stored.name_project = "Plant";
    ASSERT_TRUE(Write_Setting_File(stored, journey_.Folder().Path(), model));
  }
  // Path of a file inside the project folder; an empty name gives the folder itself.
  std::string Project(const std::string& name) { return journey_.Path("PROJECTS/Plant/" + name); }

  Journey journey_{Model};
};

using BACnet_Journey = Plant_Journey<7>;
using BACnet_Master_Journey = Plant_Journey<9>;

// Runs on the GUI thread through On_Gui. It finds the top-level window with the form's object name
// and reports whether the control is visible within it, or false when no such window is open.
bool Shown(Journey& user, const char* form, const char* control)
{
  return user.On_Gui([form, control] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->objectName() == form) return window->findChild<QWidget*>(control)->isVisibleTo(window);
    return false;
  });
}

}  // namespace

TEST_F(BACnet_Journey, RuleWithAPickedUnitReachesTheGatewaysObjectTable)
{
  Make_Project();
  journey_.Run([this](Journey& user) {
    user.Set_Communication();
    Expect_Still_Running(user, "Set Communication");

    network_steps::Open_Network_Page(user);
    Click_Slave_Node(user, 0);
    user.Click("Btn_Set_BACnet_Access");
    user.Wait_For_Window("FBACnetSetAccess");
    user.Pick(mapping_page::Pages, "BACnet in Write");
    // Cells are addressed as column then row. Column 1 is the data type, and picking it fills
    // Length in column 6.
    user.Pick_Cell(Write_Grid, 1, 1, "Binary Value");
    EXPECT_EQ(user.Cell("FBACnetSetAccess", Write_Grid, 6, 1), "1") << "the pick fills Length";
    // Position 1 goes in column 4 and Bit 5 in column 5; column 8 is the mnemonic.
    user.Pick_Cell(Write_Grid, 4, 1, "1");
    user.Pick_Cell(Write_Grid, 5, 1, "5");
    user.Type_Cell(Write_Grid, 8, 1, "valve");

    // Double-clicking column 2, the engineering unit, opens the unit picker, which starts at
    // unknown.
    user.Double_Click_Cell(Write_Grid, 2, 1);
    user.Wait_For_Window("FBACnet_Eng_Unit");
    EXPECT_EQ(user.Text(engineering_units::Unit_Name, "FBACnet_Eng_Unit"), "-> unknown");
    user.Pick("CB_Select_Type", "Area");
    user.Pick("CB_Select_Unit", "square-centimeters");
    user.Click("Btn_Select_Eng_Unit");
    EXPECT_EQ(user.Text(engineering_units::Unit_Name, "FBACnet_Eng_Unit"), "-> square-centimeters");
    user.Click("Btn_OK");
    user.Wait_For_Window("FBACnetSetAccess");
    EXPECT_EQ(user.Cell("FBACnetSetAccess", Write_Grid, 2, 1), "116");

    // OK on the rules page returns to the network page, and that page's OK writes
    // BACnet_SetAccess.xml.
    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");
    user.Click("Btn_OK");
    Expect_Still_Running(user, "the network page's OK");
    std::vector<Device> expected = network_project::Slaves();
    // Only slave 3, the first node, gains a write rule, holding the typed values: type, unit 116,
    // position 1, bit 5, length 1, empty swap and the mnemonic.
    expected[0].BACnet_Object_Write_List = {{"Binary Value", "116", "1", "5", "1", "", "valve"}};
    EXPECT_EQ(Expect_File_Bytes(Project("BACnet_SetAccess.xml")), BACnet_SetAccess_Text(expected));

    // Update Device writes bin/bank2.bin: BACnet_Image_Size bytes, zero except one record at the
    // start. The record is eight fixed bytes then the mnemonic, with the typed Bit 5 at offset 25
    // and slave 3 at offset 26.
    user.Update_Device("FBootTCP");
    Expect_Still_Running(user, "Update Device");
    std::string table(BACnet_Image_Size, '\0');
    const std::string record = std::string("\x01\x00\x00\x00\x74\x00\x01\x01", 8) + "valve";
    table.replace(0, record.size(), record);
    table[25] = 5;  // start bit
    table[26] = 3;  // the slave's address
    EXPECT_EQ(Expect_File_Bytes(Project("bin/bank2.bin")), table);
    EXPECT_TRUE(user.Boxes().empty());
  });
  // Checked after Run returns, to show that no dialog ended the program.
  EXPECT_TRUE(journey_.Left_Running());
}

// The main window's BACnet Access opens the rules page for viewing. The Profibus device column
// shows each row's slave, even 9, which is not on the network. A write row without Swap shows N,
// and Cancel and DelRow stay hidden.
TEST_F(BACnet_Journey, AccessViewShowsEverySlaveReadOnly)
{
  Make_Project();
  ASSERT_TRUE(Write_File_Atomic(
      Project("BACnet_SetAccess.xml"),
      "<BACnet_to_Modbus><BACnet_in_Read>"
      "<row Data_Type=\"Analog Input\" Eng_Unit=\"62\" ID_PROFIBUS=\"3\" Position=\"0\" Bit=\"\" Length=\"4\" Swap=\"N\" Mnemonic=\"a\"/>"
      "<row Data_Type=\"Analog Input\" Eng_Unit=\"62\" ID_PROFIBUS=\"4\" Position=\"0\" Bit=\"\" Length=\"2\" Swap=\"Y\" Mnemonic=\"b\"/>"
      "</BACnet_in_Read><BACnet_in_Write>"
      "<row Data_Type=\"Binary Out\" Eng_Unit=\"95\" ID_PROFIBUS=\"9\" Position=\"1\" Bit=\"2\" Length=\"1\" Mnemonic=\"c\"/>"
      "</BACnet_in_Write></BACnet_to_Modbus>"));
  journey_.Run([](Journey& user) {
    user.Click("Btn_BACnet_Access");
    user.Wait_For_Window("FBACnetSetAccess");
    EXPECT_EQ(user.Cell("FBACnetSetAccess", Read_Grid, 3, 1), "3");
    EXPECT_EQ(user.Cell("FBACnetSetAccess", Read_Grid, 3, 2), "4");
    EXPECT_EQ(user.Cell("FBACnetSetAccess", Write_Grid, 3, 1), "9");
    EXPECT_EQ(user.Cell("FBACnetSetAccess", Write_Grid, 7, 1), "N");
    EXPECT_TRUE(Shown(user, "FBACnetSetAccess", "ACG_BACnet_in_Read"));
    EXPECT_FALSE(Shown(user, "FBACnetSetAccess", "Btn_Cancel"));
    EXPECT_FALSE(Shown(user, "FBACnetSetAccess", "Btn_DelRow"));
    user.Double_Click_Cell(Read_Grid, 2, 1);  // view mode opens no picker
    EXPECT_EQ(user.Top_Window(), "FBACnetSetAccess");
    user.Click("Btn_OK");
    Expect_Still_Running(user, "BACnet Access");
    EXPECT_TRUE(user.Boxes().empty());
  });
  EXPECT_TRUE(journey_.Left_Running());
}

// Exports the object map twice. The mnemonic holding "; " is quoted, unit 62 is named
// degrees-Celsius, and the unknown code 300 is shown in brackets. On the second run the file
// exists, one box asks, and No leaves map.csv as it was.
TEST_F(BACnet_Journey, ObjectMapIsWrittenAndAnExistingOneKeptOnNo)
{
  Make_Project();
  ASSERT_TRUE(Write_File_Atomic(
      Project("BACnet_SetAccess.xml"),
      "<BACnet_to_Modbus><BACnet_in_Read>"
      "<row Data_Type=\"Analog Input\" Eng_Unit=\"62\" ID_PROFIBUS=\"3\" Position=\"0\" Bit=\"\" Length=\"4\" Swap=\"N\" Mnemonic=\"temp; outside\"/>"
      "</BACnet_in_Read><BACnet_in_Write>"
      "<row Data_Type=\"Analog Out\" Eng_Unit=\"300\" ID_PROFIBUS=\"3\" Position=\"0\" Bit=\"\" Length=\"4\" Swap=\"N\" Mnemonic=\"set\"/>"
      "</BACnet_in_Write></BACnet_to_Modbus>"));
  const std::string expected =
      "Var Description; Istance; BACnet Data Type; BACnet Eng. Unit; Read/Write\r\n"
      "\"temp; outside\"; 0; Analog Input; degrees-Celsius;Read;\r\n"
      "set; 0; Analog Out; unknown (300);Write;\r\n";
  journey_.Run([&](Journey& user) {
    for (int run = 0; run < 2; ++run) {
      user.Click("Btn_BACnet_Object_Map");
      user.Wait_For_Window("SD1");
      user.Type("fileNameEdit", "map");
      // The answer is queued before Return, so the box raised by the save is answered at once.
      if (run == 1) user.Answer_Next(Box_Answer::No);
      user.Press_Key(Qt::Key_Return);
      Expect_Still_Running(user, "the object map's save dialog");
      EXPECT_EQ(Expect_File_Bytes(Project("map.csv")), expected);
      if (run == 0) {
        // Writes the same bytes between runs, so the second export meets an existing map.csv.
        ASSERT_TRUE(Write_File_Atomic(Project("map.csv"), expected));
      }
    }
    // Only the second run shows a box.
    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(user.Boxes()[0].text, Lang(940));
  });
  EXPECT_TRUE(journey_.Left_Running());
}

TEST_F(BACnet_Master_Journey, TablesRefuseABadRowThenKeepTheTables)
{
  Make_Project();
  ASSERT_TRUE(Write_File_Atomic(Project("pargen.xml"), "<Par_Gen><BACnet_Master_Type>0</BACnet_Master_Type></Par_Gen>"));
  journey_.Run([this](Journey& user) {
    user.Click("Btn_Set_BACnet_Access");
    user.Wait_For_Window("FBACnetAccess");
    user.Type_Cell("ACG1", 1, 1, "10.0.0");
    user.Pick_Cell("ACG1", 2, 1, "Analog Input");
    user.Type_Cell("ACG1", 3, 1, "1");
    user.Pick_Cell("ACG1", 4, 1, "Present Value (85)");
    user.Type_Cell("ACG1", 5, 1, "4");
    user.Type_Cell("ACG1", 6, 1, "1000");
    user.Type_Cell("ACG1", 7, 1, "3");
    user.Click("Btn_OK");
    EXPECT_EQ(user.Top_Window(), "FBACnetAccess");
    EXPECT_EQ(user.Boxes(), (std::vector<Shown_Box>{{Box_Kind::Error, "Error in Read, row 1!! IP Address is not correct"}}));
    EXPECT_FALSE(File_Exists(Project("BACnet_Master_Access.xml")));

    user.Type_Cell("ACG1", 1, 1, "10.0.0.5");
    user.Click("Btn_OK");
    Expect_Still_Running(user, "Set BACnet Access");
    EXPECT_EQ(Expect_File_Bytes(Project("BACnet_Master_Access.xml")),
              "<BACnet_Master_Access><BACnet_Read><row IP_Address_Slave_ID=\"10.0.0.5\" Object_Type=\"Analog Input\" "
              "Instance=\"1\" Property=\"Present Value (85)\" NumByte=\"4\" PollTime=\"1000\" MaxError=\"3\" Position=\"\" "
              "StartBit=\"\" Mnemonic=\"\"/></BACnet_Read><BACnet_Write/></BACnet_Master_Access><!--SW_VERSION = 1.000-->");

    // Reopening loads the saved row, and Cancel closes without another box.
    user.Click("Btn_Set_BACnet_Access");
    user.Wait_For_Window("FBACnetAccess");
    EXPECT_EQ(user.Cell("FBACnetAccess", "ACG1", 1, 1), "10.0.0.5");
    EXPECT_EQ(user.Cell("FBACnetAccess", "ACG1", 4, 1), "Present Value (85)");
    user.Click("Btn_Cancel");
    Expect_Still_Running(user, "Set BACnet Access's Cancel");
    // The one box is still the refusal of the bad address.
    EXPECT_EQ(user.Boxes().size(), 1u);
  });
  EXPECT_TRUE(journey_.Left_Running());
}
