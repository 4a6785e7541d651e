/*
 * Tests the PDO access page's row check and its table file. Each check case fills cells of the
 * Receive table (0) and the Transmit table (1), keyed by table and row number. It compares the
 * text Check_Text returns, with Check_Slaves as the network, to the case's expected text, which is
 * empty when the rows pass. Only the first failure is expected. The save tests fill Page_Grids and
 * compare the bytes Save_Tables writes.
 */
#include "mapping/USet_PDO_Access.h"

#include "mapping/Page_Grids.h"
#include "mapping/Table_File.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"

namespace {

// Table indexes in the form Check_Case and Page_Grids take them.
constexpr int Receive = 0;
constexpr int Transmit = 1;

// A Receive row that passes for slave 3 (4 output bytes) and a Transmit row that passes for slave 3
// (2 input bytes).
std::vector<std::string> Receive_Row(std::initializer_list<std::pair<int, std::string>> changes = {})
{
  // With replaces cells by 1-based column number: 1 COB-ID, 2 Dimension, 3 PROFIBUS ID, 4 to 11
  // Address Byte1 to Byte8, 12 TimeOut, 13 Mnemonic. Byte1 0 and Byte2 3 lie within slave 3's
  // outputs, 0 to 3.
  return With({"0x181", "2", "3", "0", "3", "", "", "", "", "", "", "500", "m"}, changes);
}
std::vector<std::string> Transmit_Row(std::initializer_list<std::pair<int, std::string>> changes = {})
{
  // Columns are as in Receive_Row up to 11, then 12 Send Time, 13 On Change and 14 Mnemonic. Byte1
  // 1 and Byte2 0 lie within slave 3's inputs, 0 to 1.
  return With({"$281", "2", "3", "1", "0", "", "", "", "", "", "", "100", "Y", ""}, changes);
}

class PDO_Check : public ::testing::TestWithParam<Check_Case> {};

// A row whose first column is empty or blank fails only when a row below it in the same table has
// a non-blank key, and the first such row is named. Rows above it are checked first, and a gap in
// Receive is reported before any Transmit row. A row with a blank key counts as empty even when
// its other cells are filled.
TEST_P(PDO_Check, Shows_The_First_Failure_Or_Passes)
{
  // Every case uses the same slave set from Check_Slaves.
  EXPECT_EQ(Check_Text(PDO_Access_Page(), GetParam(), Check_Slaves), GetParam().expected);
}

// The row number is counted within each table, as the row 4 Dimension case shows.
const std::string Row1 = "Error row 1!! [Receive PDO] ";
// Transmit addresses are bounded by the slave's input bytes, and Send Time starts at 1. Receive
// TimeOut accepts 0 but not an empty cell. Receive rows are checked first even when a failing
// Transmit row is listed first.
const std::string Tx1 = "Error row 1!! [Transmit PDO] ";

// COB-ID accepts a leading blank, a "$", "x" or "0X" prefix, and 2047 in decimal. It fails with a
// trailing blank, at 2048, and at 99999999999, which does not fit in 32 bits. Address bytes past
// the Dimension are not checked, so "abc" in Byte3 passes with Dimension 2, while Dimension 8
// checks Byte8. Slave 5 exists but has no output bytes, so its range reads 0 to -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PDO_Check,
    ::testing::Values(
        Check_Case{"Valid_Rows", {{{Receive, 1}, Receive_Row()}, {{Transmit, 1}, Transmit_Row()}}, ""},
        Check_Case{"Empty_Tables", {}, ""},
        Check_Case{"CobId_Leading_Blank", {{{Receive, 1}, Receive_Row({{1, " 181"}})}}, ""},
        Check_Case{"CobId_Dollar", {{{Receive, 1}, Receive_Row({{1, "$181"}})}}, ""},
        Check_Case{"CobId_x", {{{Receive, 1}, Receive_Row({{1, "x181"}})}}, ""},
        Check_Case{"CobId_0X", {{{Receive, 1}, Receive_Row({{1, "0X181"}})}}, ""},
        Check_Case{"CobId_2047", {{{Receive, 1}, Receive_Row({{1, "2047"}})}}, ""},
        Check_Case{"CobId_Trailing_Blank",
                   {{{Receive, 1}, Receive_Row({{1, "181 "}})}},
                   Row1 + "COB-ID must be between 0x000 and 0x7FF"},
        Check_Case{"CobId_2048", {{{Receive, 1}, Receive_Row({{1, "2048"}})}}, Row1 + "COB-ID must be between 0x000 and 0x7FF"},
        Check_Case{"CobId_Too_Long_For_32_Bits",
                   {{{Receive, 1}, Receive_Row({{1, "99999999999"}})}},
                   Row1 + "COB-ID must be between 0x000 and 0x7FF"},
        Check_Case{"Dimension_9_Row_4",
                   {{{Receive, 1}, Receive_Row()}, {{Receive, 2}, Receive_Row()}, {{Receive, 3}, Receive_Row()},
                    {{Receive, 4}, Receive_Row({{2, "9"}})}},
                   "Error row 4!! [Receive PDO] Dimension must be between 1 and 8"},
        Check_Case{"Dimension_0", {{{Receive, 1}, Receive_Row({{2, "0"}})}}, Row1 + "Dimension must be between 1 and 8"},
        Check_Case{"Not_A_Slave",
                   {{{Receive, 1}, Receive_Row({{3, "9"}})}},
                   Row1 + "The PROFIBUS ID is not an available slave"},
        Check_Case{"Address_Beyond_Outputs",
                   {{{Receive, 1}, Receive_Row({{4, "4"}})}},
                   "Error row 1!! [Receive PDO] Address Byte1 must be between 0 and 3"},
        Check_Case{"Slave_Without_Bytes",
                   {{{Receive, 1}, Receive_Row({{3, "5"}})}},
                   Row1 + "Address Byte1 must be between 0 and -1"},
        Check_Case{"Letters_Beyond_Dimension", {{{Receive, 1}, Receive_Row({{6, "abc"}})}}, ""},
        Check_Case{"Address_Byte8",
                   {{{Receive, 1}, Receive_Row({{2, "8"}, {6, "0"}, {7, "0"}, {8, "0"}, {9, "0"}, {10, "0"}, {11, "4"}})}},
                   Row1 + "Address Byte8 must be between 0 and 3"},
        Check_Case{"TimeOut_Highest", {{{Receive, 1}, Receive_Row({{12, "100000000"}})}}, ""},
        Check_Case{"TimeOut_Zero", {{{Receive, 1}, Receive_Row({{12, "0"}})}}, ""},
        Check_Case{"TimeOut_Above",
                   {{{Receive, 1}, Receive_Row({{12, "100000001"}})}},
                   Row1 + "TimeOut must be between 0 and 100000000"},
        Check_Case{"TimeOut_Empty", {{{Receive, 1}, Receive_Row({{12, ""}})}}, Row1 + "TimeOut must be between 0 and 100000000"},
        Check_Case{"Receive_Before_Transmit",
                   {{{Transmit, 1}, Transmit_Row({{1, "4000"}})}, {{Receive, 1}, Receive_Row({{2, "9"}})}},
                   Row1 + "Dimension must be between 1 and 8"},
        Check_Case{"Transmit_Bounded_By_Inputs",
                   {{{Transmit, 1}, Transmit_Row({{4, "2"}})}},
                   Tx1 + "Address Byte1 must be between 0 and 1"},
        Check_Case{"Transmit_Slave", {{{Transmit, 1}, Transmit_Row({{3, "4"}})}}, Tx1 + "The PROFIBUS ID is not an available slave"},
        Check_Case{"Send_Time_Zero",
                   {{{Transmit, 1}, Transmit_Row({{12, "0"}})}},
                   Tx1 + "Send Time must be between 1 and 100000000"},
        Check_Case{"Send_Time_One", {{{Transmit, 1}, Transmit_Row({{12, "1"}})}}, ""},
        Check_Case{"Send_Time_Above",
                   {{{Transmit, 1}, Transmit_Row({{12, "100000001"}})}},
                   Tx1 + "Send Time must be between 1 and 100000000"},
        Check_Case{"Row_Below_Empty_Key",
                   {{{Receive, 1}, Receive_Row()}, {{Receive, 3}, Receive_Row()}},
                   "Error row 2!! The first column of this row is empty but rows below are filled: fill it in or delete the row"},
        Check_Case{"Row_Below_Blank_Key",
                   {{{Receive, 1}, Receive_Row()}, {{Receive, 2}, Receive_Row({{1, "  "}})}, {{Receive, 30}, Receive_Row()}},
                   "Error row 2!! The first column of this row is empty but rows below are filled: fill it in or delete the row"},
        Check_Case{"Row_Below_With_Blank_Key_Only",
                   {{{Receive, 1}, Receive_Row()}, {{Receive, 3}, Receive_Row({{1, " "}})}},
                   ""},
        Check_Case{"Bad_Row_Before_The_Gap",
                   {{{Receive, 1}, Receive_Row({{2, "9"}})}, {{Receive, 3}, Receive_Row()}},
                   Row1 + "Dimension must be between 1 and 8"},
        Check_Case{"Gap_Before_Next_Table",
                   {{{Receive, 2}, Receive_Row()}, {{Transmit, 1}, Transmit_Row({{1, "4000"}})}},
                   "Error row 1!! The first column of this row is empty but rows below are filled: fill it in or delete the row"},
        Check_Case{"Gap_In_Transmit",
                   {{{Transmit, 1}, Transmit_Row()}, {{Transmit, 3}, Transmit_Row()}},
                   "Error row 2!! The first column of this row is empty but rows below are filled: fill it in or delete the row"}),
    Case_Name());

}  // namespace

namespace {

// Cells are written exactly as typed: prefixes, blanks, "ab" and empty cells are kept. In
// attributes <, & and " are escaped while > is not. Transmit rows add Send_Time and On_Change
// before Mnemonic.
TEST(PDO_Access_File, Saves_Every_Attribute_As_Typed)
{
  Temp_Folder folder;
  Page_Grids grids(PDO_Access_Page());
  grids.Row(Receive, 1, Receive_Row({{1, "0x181"}, {6, "ab"}, {13, " m 1 "}}));
  grids.Row(Receive, 2, Receive_Row({{1, " 182"}, {3, "7"}, {13, ""}}));
  grids.Row(Transmit, 1, Transmit_Row({{13, ""}}));
  // Row 2 sets On Change and a Mnemonic that needs escaping.
  grids.Row(Transmit, 2, Transmit_Row({{1, "$282"}, {13, "N"}, {14, "<&\">"}}));
  ASSERT_TRUE(Save_Tables(PDO_Access_Page(), folder / "PDO_Access.xml", grids.Pointers()));
  EXPECT_EQ(Expect_File_Bytes(folder / "PDO_Access.xml"),
            "<PROFIBUS_Master_to_PDO_CANopen><Receive_PDO>"
            "<row COB-ID=\"0x181\" Dimension=\"2\" PROFIBUS_ID=\"3\" Address_B1=\"0\" Address_B2=\"3\" Address_B3=\"ab\" "
            "Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" TimeOut=\"500\" Mnemonic=\" m 1 \"/>"
            "<row COB-ID=\" 182\" Dimension=\"2\" PROFIBUS_ID=\"7\" Address_B1=\"0\" Address_B2=\"3\" Address_B3=\"\" "
            "Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" TimeOut=\"500\" Mnemonic=\"\"/>"
            "</Receive_PDO><Transmit_PDO>"
            "<row COB-ID=\"$281\" Dimension=\"2\" PROFIBUS_ID=\"3\" Address_B1=\"1\" Address_B2=\"0\" Address_B3=\"\" "
            "Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" Send_Time=\"100\" On_Change=\"\" "
            "Mnemonic=\"\"/>"
            "<row COB-ID=\"$282\" Dimension=\"2\" PROFIBUS_ID=\"3\" Address_B1=\"1\" Address_B2=\"0\" Address_B3=\"\" "
            "Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" Send_Time=\"100\" On_Change=\"N\" "
            "Mnemonic=\"&lt;&amp;&quot;>\"/>"
            "</Transmit_PDO></PROFIBUS_Master_to_PDO_CANopen>");
}

// Empty tables still write their Receive_PDO and Transmit_PDO elements, left empty.
TEST(PDO_Access_File, Empty_Tables_Keep_Their_Lists)
{
  Temp_Folder folder;
  Page_Grids grids(PDO_Access_Page());
  ASSERT_TRUE(Save_Tables(PDO_Access_Page(), folder / "PDO_Access.xml", grids.Pointers()));
  EXPECT_EQ(Expect_File_Bytes(folder / "PDO_Access.xml"),
            "<PROFIBUS_Master_to_PDO_CANopen><Receive_PDO/><Transmit_PDO/></PROFIBUS_Master_to_PDO_CANopen>");
}

}  // namespace
