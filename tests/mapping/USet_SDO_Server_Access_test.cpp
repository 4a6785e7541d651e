/*
 * Checks the SDO server access page of the PROFIBUS master. Each case puts rows into the Read and
 * Write tables, keyed by table and row number, and expects either the first error message or an
 * empty text when every row passes. A second test saves a filled Write table and compares the file
 * byte for byte. Rows come from one passing base row with single columns replaced, so each case
 * changes only the value under test.
 */
#include "mapping/USet_SDO_Server_Access.h"

#include "mapping/Page_Grids.h"
#include "mapping/Table_File.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"

namespace {

// Table indexes, used as the first half of each row key and as the table argument of
// Page_Grids::Row.
constexpr int Read = 0;
constexpr int Write = 1;

// A row that passes in both tables for slave 7 (8 input, 2 output bytes).
std::vector<std::string> Server_Row(std::initializer_list<std::pair<int, std::string>> changes = {})
{
  // With replaces the entries named by 1-based column number, e.g. {1, "0x5FFF"} swaps out
  // "0x2000". The saved attributes show the order: 1 Index, 2 SubIndex, 3 N Byte, 4 PROFIBUS ID, 5
  // to 8 Address Byte1 to Byte4.
  return With({"0x2000", "0", "1", "7", "1", "", "", "", "obj"}, changes);
}

class SDO_Server_Check : public ::testing::TestWithParam<Check_Case> {};

TEST_P(SDO_Server_Check, Shows_The_First_Failure_Or_Passes)
{
  EXPECT_EQ(Check_Text(SDO_Server_Access_Page(), GetParam(), Check_Slaves), GetParam().expected);
}

const std::string Rd1 = "Error row 1!! [SDO in Read] ";
const std::string Wr1 = "Error row 1!! [SDO in Write] ";

// The cases show the order of the checks. The Read table is checked before Write, so row 2 of Read
// reports although Write row 1 is bad. Address Byte1 is bounded by the slave's 8 input bytes in
// Read (0 to 7) and its 2 output bytes in Write (0 to 1). N Byte decides how many address columns
// are checked, and 1 ignores Byte2 to Byte4 whatever they hold. A filled row below an empty one
// reports the first empty row, which is row 2 for rows 1 and 500.
INSTANTIATE_TEST_SUITE_P(
    Cases, SDO_Server_Check,
    ::testing::Values(
        Check_Case{"Valid_Rows", {{{Read, 1}, Server_Row()}, {{Write, 1}, Server_Row()}}, ""},
        Check_Case{"Index_0x5FFF", {{{Read, 1}, Server_Row({{1, "0x5FFF"}})}}, ""},
        Check_Case{"Index_0x1FFF", {{{Read, 1}, Server_Row({{1, "0x1FFF"}})}}, Rd1 + "Index must be between 0x2000 and 0x5FFF"},
        Check_Case{"Index_0x6000", {{{Read, 1}, Server_Row({{1, "0x6000"}})}}, Rd1 + "Index must be between 0x2000 and 0x5FFF"},
        Check_Case{"Write_Index_0x6000",
                   {{{Write, 1}, Server_Row({{1, "0x6000"}})}},
                   Wr1 + "Index must be between 0x2000 and 0x5FFF"},
        Check_Case{"SubIndex_Minus", {{{Read, 1}, Server_Row({{2, "-1"}})}}, Rd1 + "SubIndex must be between 0x00 and 0xFF"},
        Check_Case{"NByte_0", {{{Write, 1}, Server_Row({{3, "0"}})}}, Wr1 + "N Byte must be 1 or 2 or 4"},
        Check_Case{"Not_A_Slave", {{{Read, 1}, Server_Row({{4, "8"}})}}, Rd1 + "The PROFIBUS ID is not an available slave"},
        Check_Case{"Read_Bounded_By_Inputs", {{{Read, 1}, Server_Row({{5, "5"}})}}, ""},
        Check_Case{"Write_Bounded_By_Outputs",
                   {{{Write, 1}, Server_Row({{5, "5"}})}},
                   Wr1 + "Address Byte1 must be between 0 and 1"},
        Check_Case{"Read_Byte8_Of_8", {{{Read, 1}, Server_Row({{5, "8"}})}}, Rd1 + "Address Byte1 must be between 0 and 7"},
        Check_Case{"NByte_1_Leaves_The_Rest", {{{Read, 1}, Server_Row({{6, "zz"}, {7, "-1"}, {8, "99"}})}}, ""},
        Check_Case{"NByte_2_Byte2",
                   {{{Write, 1}, Server_Row({{3, "2"}, {5, "0"}, {6, "2"}})}},
                   Wr1 + "Address Byte2 must be between 0 and 1"},
        Check_Case{"NByte_4_Byte3",
                   {{{Read, 1}, Server_Row({{3, "4"}, {5, "0"}, {6, "1"}, {7, ""}, {8, "2"}})}},
                   Rd1 + "Address Byte3 must be between 0 and 7"},
        Check_Case{"Read_Before_Write",
                   {{{Write, 1}, Server_Row({{1, "1"}})}, {{Read, 2}, Server_Row({{3, "3"}})}, {{Read, 1}, Server_Row()}},
                   "Error row 2!! [SDO in Read] N Byte must be 1 or 2 or 4"},
        Check_Case{"Gap_In_Write",
                   {{{Write, 2}, Server_Row()}},
                   "Error row 1!! The first column of this row is empty but rows below are filled: fill it in or delete the row"},
        Check_Case{"Row_500_Below_Gap",
                   {{{Read, 1}, Server_Row()}, {{Read, 500}, Server_Row()}},
                   "Error row 2!! The first column of this row is empty but rows below are filled: fill it in or delete the row"}),
    Case_Name());

}  // namespace

namespace {

// Saving writes every cell text unchanged, even "$5FFF" and "letters", and writes an empty Read
// table as an empty element.
TEST(SDO_Server_Access_File, Saves_Every_Attribute_As_Typed)
{
  Temp_Folder folder;
  Page_Grids grids(SDO_Server_Access_Page());
  grids.Row(Write, 1, Server_Row({{1, "$5FFF"}, {7, "letters"}}));
  ASSERT_TRUE(Save_Tables(SDO_Server_Access_Page(), folder / "SDO_Server_Access.xml", grids.Pointers()));
  EXPECT_EQ(Expect_File_Bytes(folder / "SDO_Server_Access.xml"),
            "<PROFIBUS_Master_to_SDO_Server_CANopen><SDO_Read/><SDO_Write>"
            "<row Index=\"$5FFF\" SubIndex=\"0\" NByte=\"1\" PROFIBUS_ID=\"7\" Address_B1=\"1\" Address_B2=\"\" "
            "Address_B3=\"letters\" Address_B4=\"\" Mnemonic=\"obj\"/>"
            "</SDO_Write></PROFIBUS_Master_to_SDO_Server_CANopen>");
}

}  // namespace
