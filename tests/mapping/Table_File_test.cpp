// Loading a mapping page's file into its grids, on the PDO page's file.
#include "mapping/Table_File.h"

#include "base/Model_Table.h"
#include "mapping/Page_Grids.h"
#include "mapping/USet_PDO_Access.h"
#include "platform/File_Io.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"

namespace {

// Builds one Receive PDO row with every attribute the page saves, where only COB-ID and Mnemonic
// vary, so a loaded row can be identified by its cells in columns 1 and 13.
std::string Pdo_Row(const std::string& cob, const std::string& mnemonic)
{
  return "<row COB-ID=\"" + cob + "\" Dimension=\"1\" PROFIBUS_ID=\"3\" Address_B1=\"0\" Address_B2=\"\" Address_B3=\"\" "
         "Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" TimeOut=\"5\" Mnemonic=\"" + mnemonic + "\"/>";
}

// Each test starts from grids shaped by PDO_Access_Page and then dirtied, so any load that fails
// to clear a table shows up in Expect_Empty.
class PDO_File_Load : public ::testing::Test {
 protected:
  // Stale entries that every load must clear.
  PDO_File_Load()
  {
    // Row 30 of the second table and the row-number cell of row 5 in the first are overwritten
    // too; the Missing test expects "5" back, so a load restores numbering as well as data.
    grids.Row(0, 1, {"stale"});
    grids.Row(1, 30, {"stale"});
    grids[0].Set_Cells(0, 5, "x");
  }
  Table_Load Load(const std::string& text)
  {
    EXPECT_TRUE(Write_File_Atomic(path, text));
    return Load_Tables(PDO_Access_Page(), path, grids.Pointers());
  }
  // A freshly shaped grid of the same page is the reference, so "empty" means numbered rows with
  // no data, not a grid without rows.
  void Expect_Empty(int table)
  {
    Page_Grids empty(PDO_Access_Page());
    EXPECT_TRUE(grids[static_cast<std::size_t>(table)] == empty[static_cast<std::size_t>(table)]) << "table " << table;
  }

  Temp_Folder folder;
  std::string path = folder / "PDO_Access.xml";
  Page_Grids grids{PDO_Access_Page()};
};

TEST_F(PDO_File_Load, Missing_File_Leaves_Numbered_Empty_Rows)
{
  // Nothing was written to the path, so the file is absent and the result is Missing rather than
  // Unreadable.
  EXPECT_EQ(Load_Tables(PDO_Access_Page(), path, grids.Pointers()), Table_Load::Missing);
  Expect_Empty(0);
  Expect_Empty(1);
  EXPECT_EQ(grids[0].Cells(0, 5), "5");
}

TEST_F(PDO_File_Load, Malformed_File_Leaves_Empty_Rows)
{
  // The text breaks off inside a closing tag, so parsing fails; the stale entries must still be
  // gone.
  EXPECT_EQ(Load("<PROFIBUS_Master_to_PDO_CANopen><Receive_PDO>" + Pdo_Row("1", "a") + "</Receive"), Table_Load::Unreadable);
  Expect_Empty(0);
  Expect_Empty(1);
}

TEST_F(PDO_File_Load, Rows_By_Position_And_The_Rest_Ignored)
{
  std::string rows;
  // There are 35 rows, but the first table has 30 data rows (RowCount 31 counts header row 0), so
  // rows 31 to 35 are dropped without a failure.
  for (int i = 1; i <= 35; ++i) rows += Pdo_Row(std::to_string(i), "m" + std::to_string(i));
  // Any root name and any child name: the root is the first element, rows go by position.
  EXPECT_EQ(Load("<?xml version=\"1.0\"?><!--c--><Other><Receive_PDO>" + rows + "</Receive_PDO></Other>"), Table_Load::Loaded);
  EXPECT_EQ(grids[0].Cells(1, 1), "1");
  EXPECT_EQ(grids[0].Cells(13, 30), "m30");
  EXPECT_EQ(grids[0].RowCount(), 31);
  EXPECT_EQ(grids[0].Cells(0, 30), "30");
  Expect_Empty(1);  // no Transmit_PDO list
}

TEST_F(PDO_File_Load, A_Row_Without_An_Attribute_Gets_That_Cell_Empty)
{
  // The first child is named item, not row, and still lands in row 1; the second row has only
  // COB-ID, so all its other cells come out empty.
  EXPECT_EQ(Load("<PROFIBUS_Master_to_PDO_CANopen><Receive_PDO/><Transmit_PDO>"
                 "<item COB-ID=\"0x201\" Dimension=\"1\" PROFIBUS_ID=\"3\" Send_Time=\"0\" On_Change=\"Y\"/>"
                 "<row COB-ID=\"0x202\"/></Transmit_PDO></PROFIBUS_Master_to_PDO_CANopen>"),
            Table_Load::Loaded);
  // The 14 cells are COB-ID, Dimension, PROFIBUS_ID, Address_B1 to B8, Send_Time, On_Change and
  // Mnemonic; the absent Address_B1 gives "".
  EXPECT_EQ(grids[1].Row_Data(1),
            (std::vector<std::string>{"0x201", "1", "3", "", "", "", "", "", "", "", "", "0", "Y", ""}));
  EXPECT_EQ(grids[1].Row_Data(2), (std::vector<std::string>{"0x202", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
  Expect_Empty(0);
}

}  // namespace

namespace {

// A page of one table whose file carries the version comment, with a drop-down and a check-box column.
Page_Layout Versioned_Page()
{
  // Three data rows plus the header row give the RowCount of 4 checked below.
  Table_Layout table = Make_Table("Rows", 3, "TS_Rows", "sga", No_Text);
  table.end = Table_End::Empty_Key;
  table.columns = {Row_Number_Column(No_Text), Text_Column(No_Text, "Key"),
                   List_Column(No_Text, "Kind", Cell_Editor::Fixed_List, {"A", "B"}), Check_Column(No_Text, "Flag"),
                   Text_Column(No_Text, nullptr)};
  Page_Layout page;
  page.root = "Versioned";
  page.version_comment = true;
  page.tables = {table};
  return page;
}

TEST(Table_File, Shape_Editors_And_The_Version_Comment)
{
  // Model_Type is global state, so it is set to 9 only for this test and restored at the end.
  const int saved_model = Model_Type;
  Model_Type = 9;
  const Page_Layout page = Versioned_Page();
  Page_Grids grids(page);
  EXPECT_EQ(grids[0].RowCount(), 4);
  EXPECT_EQ(grids[0].ColCount(), 5);
  EXPECT_EQ(grids[0].Editor(2), Cell_Editor::Fixed_List);
  EXPECT_EQ(grids[0].Items(2), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(grids[0].Editor(3), Cell_Editor::Check_Box);
  // A blank-only key is a row under Empty_Key; the column without an attribute is not written.
  grids.Row(0, 1, {" ", "B", "Y", "not saved"});
  Temp_Folder folder;
  EXPECT_TRUE(Save_Tables(page, folder / "v.xml", grids.Pointers()));
  // Only row 1 is written; the attribute-less fifth column's "not saved" is left out, and the
  // version comment follows the root element.
  EXPECT_EQ(Expect_File_Bytes(folder / "v.xml"),
            "<Versioned><Rows><row Key=\" \" Kind=\"B\" Flag=\"Y\"/></Rows></Versioned><!--SW_VERSION = 1.000-->");
  Model_Type = saved_model;
}

}  // namespace
