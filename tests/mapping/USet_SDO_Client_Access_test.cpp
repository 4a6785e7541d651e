/*
 * Tests the SDO client access page's row check and table file in the same form as the PDO tests.
 * Table 0 holds SDO Read rows and table 1 SDO Write rows. Each case fills cells by table and row
 * and compares Check_Text's result to its expected text, which is empty on a pass. The save test
 * compares the bytes Save_Tables writes for rows set in Page_Grids.
 */
#include "mapping/USet_SDO_Client_Access.h"

#include "mapping/Page_Grids.h"
#include "mapping/Table_File.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"

namespace {

// Table indexes in the form Check_Case and Page_Grids take them.
constexpr int Read = 0;
constexpr int Write = 1;

// An SDO Read row that passes for slave 3 (4 output bytes), an SDO Write row that passes for slave 3
// (2 input bytes).
std::vector<std::string> Read_Row(std::initializer_list<std::pair<int, std::string>> changes = {})
{
  // Columns, 1-based as With takes them: 1 Device ID, 2 Index, 3 SubIndex, 4 N Byte, 5 Poll Time,
  // 6 PROFIBUS ID, 7 to 10 Address Byte1 to Byte4, 11 Mnemonic. N Byte 2 puts Byte1 and Byte2
  // within slave 3's outputs, 0 to 3.
  return With({"2", "0x2000", "1", "2", "100", "3", "0", "3", "", "", "m"}, changes);
}
std::vector<std::string> Write_Row(std::initializer_list<std::pair<int, std::string>> changes = {})
{
  // On Change sits in column 6, which moves PROFIBUS ID to 7, Byte1 to Byte4 to 8 to 11 and
  // Mnemonic to 12. Byte1 1 lies within slave 3's inputs, 0 to 1.
  return With({"127", "$6000", "0", "1", "50", "", "3", "1", "", "", "", ""}, changes);
}

class SDO_Client_Check : public ::testing::TestWithParam<Check_Case> {};

TEST_P(SDO_Client_Check, Shows_The_First_Failure_Or_Passes)
{
  EXPECT_EQ(Check_Text(SDO_Client_Access_Page(), GetParam(), Check_Slaves), GetParam().expected);
}

// Prefixes of failures in row 1 of each table.
const std::string Rd1 = "Error row 1!! [SDO Read] ";
const std::string Wr1 = "Error row 1!! [SDO Write] ";

// Device ID runs from 1 to 127, and Index from 0x1000 to 0xFFFF, given in decimal (8192), "$" or
// "0x" form. SubIndex is at most 0xFF, N Byte must be 1, 2 or 4, and Poll Time starts at 1. Only
// the first N Byte address bytes are checked: with 2, "x" in Byte2 fails but Byte3 and Byte4 are
// free, and with 4 both are checked. Read rows come before Write rows. A gap at Read row 2 is
// named even though the next filled row is 256.
INSTANTIATE_TEST_SUITE_P(
    Cases, SDO_Client_Check,
    ::testing::Values(
        Check_Case{"Valid_Rows", {{{Read, 1}, Read_Row()}, {{Write, 1}, Write_Row()}}, ""},
        Check_Case{"Device_1", {{{Read, 1}, Read_Row({{1, "1"}})}}, ""},
        Check_Case{"Device_0", {{{Read, 1}, Read_Row({{1, "0"}})}}, Rd1 + "Device ID must be between 1 and 127"},
        Check_Case{"Device_128", {{{Read, 1}, Read_Row({{1, "128"}})}}, Rd1 + "Device ID must be between 1 and 127"},
        Check_Case{"Index_Decimal", {{{Read, 1}, Read_Row({{2, "8192"}})}}, ""},
        Check_Case{"Index_Dollar", {{{Read, 1}, Read_Row({{2, "$2000"}})}}, ""},
        Check_Case{"Index_0xFFFF", {{{Read, 1}, Read_Row({{2, "0xFFFF"}})}}, ""},
        Check_Case{"Index_0xFFF", {{{Read, 1}, Read_Row({{2, "0xFFF"}})}}, Rd1 + "Index must be between 0x1000 and 0xFFFF"},
        Check_Case{"Index_0x10000", {{{Read, 1}, Read_Row({{2, "0x10000"}})}}, Rd1 + "Index must be between 0x1000 and 0xFFFF"},
        Check_Case{"SubIndex_256", {{{Read, 1}, Read_Row({{3, "256"}})}}, Rd1 + "SubIndex must be between 0x00 and 0xFF"},
        Check_Case{"NByte_3", {{{Read, 1}, Read_Row({{4, "3"}})}}, Rd1 + "N Byte must be 1 or 2 or 4"},
        Check_Case{"Poll_Time_0", {{{Read, 1}, Read_Row({{5, "0"}})}}, Rd1 + "Poll Time must be between 1 and 100000000"},
        Check_Case{"Not_A_Slave", {{{Read, 1}, Read_Row({{6, "4"}})}}, Rd1 + "The PROFIBUS ID is not an available slave"},
        Check_Case{"Byte1_Beyond_Outputs", {{{Read, 1}, Read_Row({{7, "4"}})}}, Rd1 + "Address Byte1 must be between 0 and 3"},
        Check_Case{"Byte2_When_NByte_2", {{{Read, 1}, Read_Row({{8, "x"}})}}, Rd1 + "Address Byte2 must be between 0 and 3"},
        Check_Case{"NByte_2_Leaves_Byte3_And_4", {{{Read, 1}, Read_Row({{9, "abc"}, {10, "-9"}})}}, ""},
        Check_Case{"NByte_1_Leaves_Byte2", {{{Read, 1}, Read_Row({{4, "1"}, {8, "abc"}})}}, ""},
        Check_Case{"Byte3_When_NByte_4",
                   {{{Read, 1}, Read_Row({{4, "4"}, {9, "4"}, {10, "0"}})}},
                   Rd1 + "Address Byte3 must be between 0 and 3"},
        Check_Case{"Byte4_When_NByte_4",
                   {{{Read, 1}, Read_Row({{4, "4"}, {9, "2"}, {10, "4"}})}},
                   Rd1 + "Address Byte4 must be between 0 and 3"},
        Check_Case{"Read_Before_Write",
                   {{{Write, 1}, Write_Row({{1, "0"}})}, {{Read, 1}, Read_Row({{4, "3"}})}},
                   Rd1 + "N Byte must be 1 or 2 or 4"},
        Check_Case{"Write_Device_128", {{{Write, 1}, Write_Row({{1, "128"}})}}, Wr1 + "Device ID must be between 1 and 127"},
        Check_Case{"Write_Index_0xFFF", {{{Write, 1}, Write_Row({{2, "0xFFF"}})}}, Wr1 + "Index must be between 0x1000 and 0xFFFF"},
        Check_Case{"Write_NByte_3", {{{Write, 1}, Write_Row({{4, "3"}})}}, Wr1 + "N Byte must be 1 or 2 or 4"},
        Check_Case{"Write_Poll_Time_0",
                   {{{Write, 1}, Write_Row({{5, "0"}})}},
                   Wr1 + "Poll Time must be between 1 and 100000000"},
        Check_Case{"Write_Slave_Behind_On_Change",
                   {{{Write, 1}, Write_Row({{7, "9"}})}},
                   Wr1 + "The PROFIBUS ID is not an available slave"},
        Check_Case{"Write_Bounded_By_Inputs", {{{Write, 1}, Write_Row({{8, "2"}})}}, Wr1 + "Address Byte1 must be between 0 and 1"},
        Check_Case{"Write_Byte4",
                   {{{Write, 1}, Write_Row({{4, "4"}, {9, "0"}, {10, "1"}, {11, "7"}})}},
                   Wr1 + "Address Byte4 must be between 0 and 1"},
        Check_Case{"Slave_Without_Bytes", {{{Write, 1}, Write_Row({{7, "5"}})}}, Wr1 + "Address Byte1 must be between 0 and -1"},
        Check_Case{"Gap_In_Read",
                   {{{Read, 1}, Read_Row()}, {{Read, 256}, Read_Row()}},
                   "Error row 2!! The first column of this row is empty but rows below are filled: fill it in or delete the row"}),
    Case_Name());

}  // namespace

namespace {

// Cells are saved as typed, "0x7F", "$6000" and "abc" included, and Write rows put On_Change
// before PROFIBUS_ID.
TEST(SDO_Client_Access_File, Saves_Every_Attribute_As_Typed)
{
  Temp_Folder folder;
  Page_Grids grids(SDO_Client_Access_Page());
  // "abc" in Byte3 is saved even though N Byte 2 leaves that byte unchecked.
  grids.Row(Read, 1, Read_Row({{9, "abc"}}));
  grids.Row(Write, 1, Write_Row());
  grids.Row(Write, 2, Write_Row({{1, "0x7F"}, {6, "Y"}, {12, "w"}}));
  ASSERT_TRUE(Save_Tables(SDO_Client_Access_Page(), folder / "SDO_Client_Access.xml", grids.Pointers()));
  EXPECT_EQ(Expect_File_Bytes(folder / "SDO_Client_Access.xml"),
            "<PROFIBUS_Master_to_SDO_Client_CANopen><SDO_Read>"
            "<row Device_ID=\"2\" Index=\"0x2000\" SubIndex=\"1\" NByte=\"2\" Poll_Time=\"100\" PROFIBUS_ID=\"3\" Address_B1=\"0\" "
            "Address_B2=\"3\" Address_B3=\"abc\" Address_B4=\"\" Mnemonic=\"m\"/>"
            "</SDO_Read><SDO_Write>"
            "<row Device_ID=\"127\" Index=\"$6000\" SubIndex=\"0\" NByte=\"1\" Poll_Time=\"50\" On_Change=\"\" PROFIBUS_ID=\"3\" "
            "Address_B1=\"1\" Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Mnemonic=\"\"/>"
            "<row Device_ID=\"0x7F\" Index=\"$6000\" SubIndex=\"0\" NByte=\"1\" Poll_Time=\"50\" On_Change=\"Y\" PROFIBUS_ID=\"3\" "
            "Address_B1=\"1\" Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Mnemonic=\"w\"/>"
            "</SDO_Write></PROFIBUS_Master_to_SDO_Client_CANopen>");
}

}  // namespace
