// A mapping page's opening, OK and Delete Row without its window, on the PDO page.
#include "mapping/Table_Page.h"

#include "mapping/Page_Grids.h"
#include "mapping/USet_PDO_Access.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"

#include <filesystem>

namespace {

// One slave at address 3 with 2 input and 4 output bytes, the network every OK check in this file
// runs against.
const Slave_List Slaves = {{3, 2, 4}};
// Both lists empty; comparing against it shows that a refused OK leaves the file byte for byte.
const std::string Old_File = "<PROFIBUS_Master_to_PDO_CANopen><Receive_PDO/><Transmit_PDO/></PROFIBUS_Master_to_PDO_CANopen>";
// What saving Enter_Valid_Row produces: empty cells become empty attributes and the empty Transmit
// list a self-closing element.
const std::string Saved_One_Row =
    "<PROFIBUS_Master_to_PDO_CANopen><Receive_PDO><row COB-ID=\"1\" Dimension=\"1\" PROFIBUS_ID=\"3\" Address_B1=\"0\" "
    "Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" "
    "TimeOut=\"0\" Mnemonic=\"\"/></Receive_PDO><Transmit_PDO/></PROFIBUS_Master_to_PDO_CANopen>";

// The flow is Open, then edits to the grids, then Ok with the session from Open, which carries
// what opening found (such as an unreadable file) into Confirm_Tables.
class PDO_Page_Flow : public ::testing::Test {
 protected:
  void Write(const std::string& text) { ASSERT_TRUE(Write_File_Atomic(path, text)); }
  Table_Page_Session Open() { return Open_Tables(PDO_Access_Page(), path, grids.Pointers()); }
  bool Ok(const Table_Page_Session& session) { return Confirm_Tables(PDO_Access_Page(), path, grids.Pointers(), {.slaves = Slaves}, session); }
  // Receive row 1: COB-ID 1, Dimension 1, slave 3, Address_B1 0 and TimeOut 0, which pass the
  // check.
  void Enter_Valid_Row() { grids.Row(0, 1, {"1", "1", "3", "0", "", "", "", "", "", "", "", "0", ""}); }

  Recorded_Messages boxes;
  Temp_Folder folder;
  std::string path = folder / "PDO_Access.xml";
  Page_Grids grids{PDO_Access_Page()};
};

TEST_F(PDO_Page_Flow, A_Failing_Check_Leaves_The_File)
{
  Write(Old_File);
  const Table_Page_Session session = Open();
  Enter_Valid_Row();
  // Dimension 9 is outside 1 to 8, so the check fails with an error box.
  grids[0].Set_Cells(2, 1, "9");
  EXPECT_FALSE(Ok(session));
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error row 1!! [Receive PDO] Dimension must be between 1 and 8"}}));
  EXPECT_EQ(Expect_File_Bytes(path), Old_File);
}

TEST_F(PDO_Page_Flow, A_Passing_Check_Replaces_The_File_Without_A_Box)
{
  Write(Old_File);
  const Table_Page_Session session = Open();
  Enter_Valid_Row();
  EXPECT_TRUE(Ok(session));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Expect_File_Bytes(path), Saved_One_Row);
}

TEST_F(PDO_Page_Flow, A_Row_Below_A_Gap_Is_Refused_Not_Dropped)
{
  Write(Old_File);
  const Table_Page_Session session = Open();
  Enter_Valid_Row();
  // Row 3 is filled while row 2 is empty; the check names row 2 instead of saving row 1 alone.
  grids.Row(0, 3, {"2", "1", "3", "0", "", "", "", "", "", "", "", "0", ""});
  EXPECT_FALSE(Ok(session));
  EXPECT_EQ(boxes.shown.at(0).text,
            "Error row 2!! The first column of this row is empty but rows below are filled: fill it in or delete the row");
  EXPECT_EQ(Expect_File_Bytes(path), Old_File);
}

TEST_F(PDO_Page_Flow, An_Old_File_With_Send_Time_0_Loads_And_Ok_Names_The_Row)
{
  Write("<PROFIBUS_Master_to_PDO_CANopen><Receive_PDO/><Transmit_PDO><row COB-ID=\"0x201\" Dimension=\"1\" PROFIBUS_ID=\"3\" "
        "Address_B1=\"0\" Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" "
        "Address_B8=\"\" Send_Time=\"0\" On_Change=\"\" Mnemonic=\"\"/></Transmit_PDO></PROFIBUS_Master_to_PDO_CANopen>");
  const Table_Page_Session session = Open();
  // Send_Time 0 is loaded as it stands; only OK rejects it against its range.
  EXPECT_EQ(grids[1].Cells(12, 1), "0");
  EXPECT_FALSE(Ok(session));
  EXPECT_EQ(boxes.shown.at(0).text, "Error row 1!! [Transmit PDO] Send Time must be between 1 and 100000000");
}

// Open reports the broken file; after a passing check, OK asks before overwriting, No keeps the
// broken bytes, and Yes writes the tables.
TEST_F(PDO_Page_Flow, An_Unreadable_File_Is_Reported_And_Replaced_Only_On_Yes)
{
  const std::string broken = "<PROFIBUS_Master_to_PDO_CANopen><Receive_PDO>";
  Write(broken);
  const Table_Page_Session session = Open();
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file is not well-formed XML: " + path}}));
  Enter_Valid_Row();
  boxes.Answer_Next(Box_Answer::No);
  EXPECT_FALSE(Ok(session));
  EXPECT_EQ(boxes.shown.at(1),
            (Shown_Box{Box_Kind::Confirm_Yes_No,
                       "The file could not be read when the page was opened. Replace it with the tables shown?"}));
  EXPECT_EQ(Expect_File_Bytes(path), broken);
  boxes.Answer_Next(Box_Answer::Yes);
  EXPECT_TRUE(Ok(session));
  EXPECT_EQ(Expect_File_Bytes(path), Saved_One_Row);
}

TEST_F(PDO_Page_Flow, An_Unreadable_File_Fails_The_Check_Before_The_Question)
{
  Write("not xml");
  const Table_Page_Session session = Open();
  grids.Row(0, 1, {"-1"});
  EXPECT_FALSE(Ok(session));
  // Exactly two boxes, the open error and the check error: a failing check returns before the
  // replace question is asked.
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, "Error row 1!! [Receive PDO] COB-ID must be between 0x000 and 0x7FF");
}

TEST_F(PDO_Page_Flow, A_Failed_Save_Is_Reported_And_Keeps_The_Entries)
{
  // A directory at the file's path makes the save fail; whatever Open showed is cleared, and Yes
  // is queued for a replace question should one come.
  std::filesystem::create_directory(path);  // a folder where the file should be
  const Table_Page_Session session = Open();
  boxes.shown.clear();
  Enter_Valid_Row();
  boxes.Answer_Next(Box_Answer::Yes);
  EXPECT_FALSE(Ok(session));
  EXPECT_EQ(boxes.shown.back(), (Shown_Box{Box_Kind::Error, "Error!! The file could not be saved: " + path}));
  EXPECT_EQ(grids[0].Cells(1, 1), "1");
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(PDO_Page_Flow, Delete_Row_Asks_And_Moves_The_Rows_Up)
{
  // Rows 1 to 30 hold 101 to 130, so every shift can be read from the values.
  for (int row = 1; row <= 30; ++row) grids.Row(0, row, {std::to_string(100 + row)});
  boxes.Answer_Next(Box_Answer::No);
  EXPECT_FALSE(Delete_Table_Row(PDO_Access_Page(), grids[0], 1));
  EXPECT_EQ(grids[0].Cells(1, 1), "101");
  boxes.Answer_Next(Box_Answer::Yes);
  EXPECT_TRUE(Delete_Table_Row(PDO_Access_Page(), grids[0], 1));
  EXPECT_EQ(boxes.shown.at(1), (Shown_Box{Box_Kind::Confirm_Yes_No, "Are you sure to delete the Row number 1"}));
  EXPECT_EQ(grids[0].Cells(1, 1), "102");
  EXPECT_EQ(grids[0].Cells(1, 29), "130");
  // After deleting row 1 the last row is emptied but keeps its number "30".
  EXPECT_EQ(grids[0].Cells(1, 30), "");
  EXPECT_EQ(grids[0].Cells(0, 30), "30");
  boxes.Answer_Next(Box_Answer::Yes);
  grids[0].Set_Cells(1, 30, "last");
  // Deleting the last row only empties it; row 29 keeps 130.
  EXPECT_TRUE(Delete_Table_Row(PDO_Access_Page(), grids[0], 30));
  EXPECT_EQ(boxes.shown.at(2).text, "Are you sure to delete the Row number 30");
  EXPECT_EQ(grids[0].Cells(1, 30), "");
  EXPECT_EQ(grids[0].Cells(1, 29), "130");
}

}  // namespace
