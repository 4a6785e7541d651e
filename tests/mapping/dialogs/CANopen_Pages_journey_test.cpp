// The three CANopen pages as a user reaches them: main window, "PROFIBUS Network", each page's button;
// cells typed, a check box ticked, a row deleted, OK; the files on disk and the program still running.
#include "base/USetting.h"
#include "profibus/UNet_Files.h"
#include "profibus/dialogs/Network_Journey_Steps.h"
#include "support/Expect_File_Bytes.h"
#include "support/Journey.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using network_steps::Open_Network_Page;

Device Network_Slave(int32_t id, int32_t inputs, int32_t outputs)
{
  Device slave;
  slave.ID = id;
  slave.ID_Modbus = id;
  slave.Nome_GDS = "io.gsd";
  slave.Num_Inp = inputs;
  slave.Num_Out = outputs;
  return slave;
}

// A model 13 project "P", open at start, whose network holds slave 3 (4 output bytes) and slave 7
// (8 input, 2 output bytes).
void Make_Project(Journey& journey)
{
  fs::create_directories(journey.Path("PROJECTS/P/bin"));
  ASSERT_TRUE(Write_File_Atomic(journey.Path("PROJECTS/P/Net_Profi.xml"),
                                Net_Profi_Text(13, {Network_Slave(3, 0, 4), Network_Slave(7, 8, 2)})));
  Program_Settings stored;
  stored.name_project = "P";
  ASSERT_TRUE(Write_Setting_File(stored, journey.Folder().Path(), 13));
}

// Types the texts into the cells of `row` from column 1 on; an empty text leaves its cell alone.
void Type_Row(Journey& user, const std::string& grid_name, int row, const std::vector<std::string>& texts)
{
  for (std::size_t k = 0; k < texts.size(); ++k)
    if (!texts[k].empty()) user.Type_Cell(grid_name, static_cast<int>(k) + 1, row, QString::fromStdString(texts[k]));
}

void Open_Page(Journey& user, const char* button, const char* form)
{
  user.Click(button);
  user.Wait_For_Window(form);
}

void Back_On_Network_Page(Journey& user, const char* after)
{
  user.Wait_For_Window("FPROFI_Network");
  EXPECT_TRUE(user.Running()) << "the program ended after " << after;
}

const std::string Expected_PDO =
    "<PROFIBUS_Master_to_PDO_CANopen><Receive_PDO>"
    "<row COB-ID=\"0x181\" Dimension=\"2\" PROFIBUS_ID=\"3\" Address_B1=\"0\" Address_B2=\"3\" Address_B3=\"ab\" "
    "Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" TimeOut=\"500\" Mnemonic=\"Valve\"/>"
    "</Receive_PDO><Transmit_PDO>"
    "<row COB-ID=\"0x281\" Dimension=\"1\" PROFIBUS_ID=\"7\" Address_B1=\"5\" Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" "
    "Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" Send_Time=\"100\" On_Change=\"Y\" Mnemonic=\"\"/>"
    "</Transmit_PDO></PROFIBUS_Master_to_PDO_CANopen>";

const std::string Expected_SDO_Client =
    "<PROFIBUS_Master_to_SDO_Client_CANopen><SDO_Read>"
    "<row Device_ID=\"2\" Index=\"0x1018\" SubIndex=\"1\" NByte=\"1\" Poll_Time=\"1000\" PROFIBUS_ID=\"3\" Address_B1=\"3\" "
    "Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Mnemonic=\"\"/>"
    "</SDO_Read><SDO_Write/></PROFIBUS_Master_to_SDO_Client_CANopen>";

const std::string Expected_SDO_Server =
    "<PROFIBUS_Master_to_SDO_Server_CANopen><SDO_Read>"
    "<row Index=\"0x2000\" SubIndex=\"0\" NByte=\"1\" PROFIBUS_ID=\"7\" Address_B1=\"5\" Address_B2=\"\" Address_B3=\"\" "
    "Address_B4=\"\" Mnemonic=\"\"/>"
    "</SDO_Read><SDO_Write/></PROFIBUS_Master_to_SDO_Server_CANopen>";

}  // namespace

TEST(CANopen_Pages_Journey, A_User_Fills_The_Three_Tables_From_The_Network_Page)
{
  Journey journey;
  Make_Project(journey);
  journey.Run([&journey](Journey& user) {
    Open_Network_Page(user);

    // PDO: two receive rows, the first deleted with Yes; a transmit row with On Change ticked.
    Open_Page(user, "Btn_PDO", "FSet_PDO_Access");
    Type_Row(user, "sga", 1, {"0x999", "1", "3", "0"});
    Type_Row(user, "sga", 2, {"0x181", "2", "3", "0", "3", "ab", "", "", "", "", "", "500", "Valve"});
    user.Click_Cell("sga", 1, 1);
    user.Answer_Next(Box_Answer::Yes);
    user.Click("Btn_DelRow");
    EXPECT_EQ(user.Boxes().back(), (Shown_Box{Box_Kind::Confirm_Yes_No, "Are you sure to delete the Row number 1"}));
    EXPECT_EQ(user.Cell("FSet_PDO_Access", "sga", 1, 1), "0x181");
    user.Pick(mapping_page::Pages, "Transmit PDO");
    Type_Row(user, "sgb", 1, {"0x281", "1", "7", "5", "", "", "", "", "", "", "", "100"});
    user.Click_Cell("sgb", 13, 1);
    EXPECT_EQ(user.Cell("FSet_PDO_Access", "sgb", 13, 1), "Y");
    user.Click("Btn_OK");
    Back_On_Network_Page(user, "Set PDO Access");
    EXPECT_EQ(Expect_File_Bytes(journey.Path("PROJECTS/P/PDO_Access.xml")), Expected_PDO);

    // SDO client: a failing check keeps the page open with its box; corrected, OK.
    Open_Page(user, "Btn_SDO_Client", "FSet_SDO_Client_Access");
    Type_Row(user, "sga", 1, {"2", "0x1018", "1", "1", "1000", "3", "4"});
    user.Click("Btn_OK");
    EXPECT_EQ(user.Boxes().back(), (Shown_Box{Box_Kind::Error, "Error row 1!! [SDO Read] Address Byte1 must be between 0 and 3"}));
    EXPECT_EQ(user.Top_Window(), "FSet_SDO_Client_Access");
    EXPECT_FALSE(fs::exists(journey.Path("PROJECTS/P/SDO_Client_Access.xml")));
    user.Type_Cell("sga", 7, 1, "3");
    user.Click("Btn_OK");
    Back_On_Network_Page(user, "Set SDO Client Access");
    EXPECT_EQ(Expect_File_Bytes(journey.Path("PROJECTS/P/SDO_Client_Access.xml")), Expected_SDO_Client);

    // SDO server: slave 7's input byte 5 in read.
    Open_Page(user, "Btn_SDO_Server", "FSet_SDO_Server_Access");
    Type_Row(user, "sga", 1, {"0x2000", "0", "1", "7", "5"});
    user.Click("Btn_OK");
    Back_On_Network_Page(user, "Set SDO Server Access");
    EXPECT_EQ(Expect_File_Bytes(journey.Path("PROJECTS/P/SDO_Server_Access.xml")), Expected_SDO_Server);

    // Reopened, the PDO page shows its file; Cancel keeps it.
    Open_Page(user, "Btn_PDO", "FSet_PDO_Access");
    EXPECT_EQ(user.Cell("FSet_PDO_Access", "sga", 13, 1), "Valve");
    Type_Row(user, "sga", 1, {"5"});
    user.Click("Btn_Cancel");
    Back_On_Network_Page(user, "Set PDO Access, Cancel");
    EXPECT_EQ(Expect_File_Bytes(journey.Path("PROJECTS/P/PDO_Access.xml")), Expected_PDO);

    user.Click("Btn_Cancel");
    user.Wait_For_Main_Window();
    EXPECT_TRUE(user.Running());
  });
  EXPECT_TRUE(journey.Left_Running()) << "the program ended before the journey did";
}
