/*
 * Tests the BACnet mapping pages. The Set Access page has read and write rule grids for one slave:
 * they are filled from a Device, copied back, and checked against the byte counts given in
 * BACnet_Rules_Context. The Access page's layout is set by BACnet type. The tests cover which
 * failure is found first and its message, view mode loading from the saved file, and a full trip
 * from typed rules through Save_BACnet_SetAccess into Build_BACnet_Table's image and the CSV
 * object map. They also cover loading, overwriting and failed saving, with the message boxes each
 * step shows.
 */
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "compiler/Compiler_Test_Support.h"
#include "compiler/UBACnet_Table.h"
#include "mapping/Row_Checks.h"
#include "mapping/Table_File.h"
#include "mapping/Table_Page.h"
#include "mapping/UBACnetAccess.h"
#include "mapping/UBACnetSetAccess.h"
#include "mapping/UBACnet_Objects_Map.h"
#include "platform/Xml_Document.h"
#include "profibus/UNet_Files.h"
#include "support/Expect_File_Bytes.h"

#include <gtest/gtest.h>

namespace {

namespace Rule_Col = BACnet_Rule_Col;

// Only the ID and the input and output counts are set; every other field keeps its default.
Device Slave(int32_t id, int32_t inputs, int32_t outputs)
{
  Device slave;
  slave.ID = id;
  slave.Num_Inp = inputs;
  slave.Num_Out = outputs;
  return slave;
}

// The page's tables[0] shapes the read grid and tables[1] the write grid, the same order that
// Check_Tables is given below.
struct Rule_Grids {
  Rule_Grids()
  {
    const Page_Layout page = BACnet_Set_Access_Page();
    Shape_Table(page.tables[0], read);
    Shape_Table(page.tables[1], write);
  }
  Grid_Cells read;
  Grid_Cells write;
};

// The rows the user types for a slave: Data Type, Eng. Unit, -, Position, Start Bit, Length, Swap, Mnemonic.
void Type_Rules(Device& slave, const std::vector<std::vector<std::string>>& read_rows,
                const std::vector<std::vector<std::string>>& write_rows)
{
  Rule_Grids grids;
  Fill_BACnet_Rule_Grids(slave, grids.read, grids.write);
  for (std::size_t i = 0; i < read_rows.size(); ++i) grids.read.Set_Row_Data(static_cast<int>(i) + 1, read_rows[i]);
  for (std::size_t i = 0; i < write_rows.size(); ++i) grids.write.Set_Row_Data(static_cast<int>(i) + 1, write_rows[i]);
  Copy_Back_BACnet_Rules(grids.read, grids.write, slave);
}

}  // namespace

TEST(BACnet_Set_Access_Page, FirstFailureWithTheRowPrefixReadTableFirst)
{
  const Page_Layout page = BACnet_Set_Access_Page();
  Grid_Cells read, write;
  Shape_Table(page.tables[0], read);
  Shape_Table(page.tables[1], write);
  // Rows 1 and 2 pass. In row 3, Position 12 is outside 0..9 for 10 read bytes. The failure is
  // reported even though write row 1 is also bad, because the read table is checked first.
  read.Set_Row_Data(1, {"Binary Value", "1", "", "0", "", "", "N", ""});
  read.Set_Row_Data(2, {"Binary Value", "1", "", "0", "", "", "N", ""});
  read.Set_Row_Data(3, {"Binary Value", "1", "", "12", "", "", "N", ""});
  write.Set_Row_Data(1, {"Binary Value", "x", "", "0", "", "", "N", ""});
  auto failure = Check_Tables(page, {&read, &write}, BACnet_Rules_Context(10, 2));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Error row 3!! [BACnet in Read] Position must be between 0 and 9");

  // With row 3 fixed, the first failure becomes the write table's Eng. Unit "x".
  read.Set_Cells(Rule_Col::Position, 3, "9");
  failure = Check_Tables(page, {&read, &write}, BACnet_Rules_Context(10, 2));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Error row 1!! [BACnet in Write] Eng. Unit must be between 0 and 65535");

  write.Set_Cells(Rule_Col::Eng_Unit, 1, "0");
  // With 0 write bytes the upper bound is 0 - 1 = -1, so no Position is accepted.
  failure = Check_Tables(page, {&read, &write}, BACnet_Rules_Context(10, 0));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Error row 1!! [BACnet in Write] Position must be between 0 and -1");
}

// The layout holds nothing of a slave: the page's layout, made once, checks each slave's rules against
// the byte counts given with the check.
TEST(BACnet_Set_Access_Page, OneLayoutChecksEachSlaveWithTheCountsGivenWithTheCheck)
{
  // The layout is made once and then used for two different count pairs below.
  const Page_Layout page = [] {
    const Page_Layout made = BACnet_Set_Access_Page();
    return made;
  }();
  Rule_Grids grids;
  // Read Position 6 plus Length 4 needs 10 bytes and write Position 0 plus Length 2 needs 2, so
  // (10, 2) passes. (9, 2) fails the read row and (10, 1) fails the write row.
  grids.read.Set_Row_Data(1, {"Analog Input", "62", "", "6", "", "4", "N", ""});
  grids.write.Set_Row_Data(1, {"Analog Value", "62", "", "0", "", "2", "N", ""});
  EXPECT_FALSE(Check_Tables(page, {&grids.read, &grids.write}, BACnet_Rules_Context(10, 2)));
  auto failure = Check_Tables(page, {&grids.read, &grids.write}, BACnet_Rules_Context(9, 2));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Error row 1!! [BACnet in Read] Too many bytes to save starting from the Position indicate");
  failure = Check_Tables(page, {&grids.read, &grids.write}, BACnet_Rules_Context(10, 1));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Error row 1!! [BACnet in Write] Too many bytes to save starting from the Position indicate");
  EXPECT_EQ(page.file, nullptr) << "the page's callers fill and read its grids; it opens no file";
}

TEST(BACnet_Set_Access_Page, RowsBelowAnEmptyDataTypeAreRefusedNotDropped)
{
  const Page_Layout page = BACnet_Set_Access_Page();
  Grid_Cells read, write;
  Shape_Table(page.tables[0], read);
  Shape_Table(page.tables[1], write);
  // Row 2 is left empty between two filled rows, and the check refuses it instead of skipping it.
  read.Set_Row_Data(1, {"Binary Value", "1", "", "0", "", "", "N", ""});
  read.Set_Row_Data(3, {"Binary Value", "1", "", "0", "", "", "N", ""});
  const auto failure = Check_Tables(page, {&read, &write}, BACnet_Rules_Context(4, 4));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Error row 2!! The first column of this row is empty but rows below are filled: fill it in or delete the row");
}

TEST(BACnet_Set_Access_Page, EditModeCopiesBackTheCheckedRowsOnly)
{
  Device slave = Slave(3, 8, 4);
  // A stored rule has 7 fields; the grid row has 8, and its third column is left empty.
  slave.BACnet_Object_Read_List = {{"Analog Input", "62", "0", "", "4", "Y", "t"}};
  Rule_Grids grids;
  // A cell written before the fill must be cleared by it.
  grids.read.Set_Cells(Rule_Col::Mnemonic, 5, "left over from another slave");
  Fill_BACnet_Rule_Grids(slave, grids.read, grids.write);
  EXPECT_EQ(grids.read.Row_Data(1), (std::vector<std::string>{"Analog Input", "62", "", "0", "", "4", "Y", "t"}));
  EXPECT_EQ(grids.read.Cells(Rule_Col::Mnemonic, 5), "");
  EXPECT_EQ(grids.read.Cells(0, 5), "5");

  // A Data Type of a single blank counts as empty, so the copy back stops at row 2 and keeps only
  // row 1.
  grids.read.Set_Row_Data(2, {" ", "1", "", "0", "", "", "N", "after the end"});
  grids.write.Set_Row_Data(1, {"Analog Out", "98", "", "1", "", "4", "", "w"});
  Copy_Back_BACnet_Rules(grids.read, grids.write, slave);
  ASSERT_EQ(slave.BACnet_Object_Read_List.size(), 1u);
  ASSERT_EQ(slave.BACnet_Object_Write_List.size(), 1u);
  // The empty third column is dropped, and the empty Swap stays empty in the stored rule.
  EXPECT_EQ(slave.BACnet_Object_Write_List[0], (TBACnet_Rule{"Analog Out", "98", "1", "", "4", "", "w"}));
}

TEST(BACnet_Set_Access_Page, ViewModeShowsEverySlavesRulesWithTheirAddress)
{
  Temp_Project project;
  project.Write("BACnet_SetAccess.xml",
                "<BACnet_to_Modbus><BACnet_in_Read>"
                "<row Data_Type=\"Analog Input\" Eng_Unit=\"62\" ID_PROFIBUS=\"3\" Position=\"0\" Bit=\"\" Length=\"4\" Mnemonic=\"a\"/>"
                "<row Data_Type=\"Binary Input\" Eng_Unit=\"95\" ID_PROFIBUS=\"7\" Position=\"1\" Bit=\"2\" Length=\"\" Swap=\"Y\" Mnemonic=\"b\"/>"
                "</BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>");
  Rule_Grids grids;
  // View mode fills the third column from ID_PROFIBUS and shows a missing Swap as "N". An empty
  // result means success.
  EXPECT_FALSE(Load_BACnet_Rules_View(project.Path("BACnet_SetAccess.xml"), grids.read, grids.write));
  EXPECT_EQ(grids.read.Row_Data(1), (std::vector<std::string>{"Analog Input", "62", "3", "0", "", "4", "N", "a"}));
  EXPECT_EQ(grids.read.Row_Data(2), (std::vector<std::string>{"Binary Input", "95", "7", "1", "2", "", "Y", "b"}));
  EXPECT_EQ(grids.read.Cells(Rule_Col::Data_Type, 3), "");
  EXPECT_EQ(grids.write.Cells(Rule_Col::Data_Type, 1), "");
}

TEST(BACnet_Set_Access_Page, ViewModeNamesAFileItCannotShow)
{
  Temp_Project project;
  Rule_Grids grids;
  const std::string path = project.Path("BACnet_SetAccess.xml");
  // A file that is missing gives no error; only a file that exists but cannot be read is named.
  EXPECT_FALSE(Load_BACnet_Rules_View(path, grids.read, grids.write));

  project.Write("BACnet_SetAccess.xml", "<BACnet_to_Modbus><BACnet_in_Read>");
  EXPECT_EQ(Load_BACnet_Rules_View(path, grids.read, grids.write), "Error!! The file is not well-formed XML: " + path);

  project.Write("BACnet_SetAccess.xml", "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"Analog Input\"/></BACnet_in_Read></BACnet_to_Modbus>");
  EXPECT_EQ(Load_BACnet_Rules_View(path, grids.read, grids.write),
            "Error!! Missing element BACnet_in_Write in the file " + path);
  // When the file fails, the read grid stays empty even though its list was present.
  EXPECT_EQ(grids.read.Cells(Rule_Col::Data_Type, 1), "");
}

// Rules typed for two slaves go through the network writer into the gateway's object table and the
// object map, which number each object by its place within its type.
TEST(BACnet_Set_Access_Page, RoundTripToTheObjectTableAndTheMap)
{
  Temp_Project project;
  std::vector<Device> devices = {Slave(3, 8, 4), Slave(7, 2, 2)};
  // The first mnemonic is longer than 16 characters and the second is two UTF-8 bytes; the
  // expectations below show how each is stored.
  Type_Rules(devices[0],
             {{"Analog Input", "62", "", "0", "", "4", "Y", "temperature_sensor_1"},
              {"Binary Input", "95", "", "5", "3", "", "N", "b\xC3\xA9"}},
             {{"Analog Out", "98", "", "0", "", "4", "N", "ao"}});
  Type_Rules(devices[1], {{"Analog Input", "62", "", "0", "", "2", "N", "ai2"}},
             {{"Binary Out", "95", "", "1", "7", "1", "N", "bo"}});
  ASSERT_TRUE(Save_BACnet_SetAccess(project.Path("BACnet_SetAccess.xml"), devices).Ok());

  const BACnet_Table table = Build_BACnet_Table(project.Folder());
  // The image is 65536 bytes with 32-byte records, ordered by object type and then by slave. Both
  // Analog Inputs come first, then Analog Out, Binary Input and Binary Out. Each mnemonic is cut
  // to 16 characters, and the two-byte one is stored as the single byte 0xE9.
  Golden g(65536);
  g.u32(0, 0).u16(4, 62).u8(6, 4).u8(7, 0x02).text(8, "temperature_sens").u8(25, 0).u8(26, 3);  // Analog Input
  g.u32(32, 0).u16(36, 62).u8(38, 2).u8(39, 0x00).text(40, "ai2").u8(57, 0).u8(58, 7);          // Analog Input
  g.u32(64, 0).u16(68, 98).u8(70, 4).u8(71, 0x01).text(72, "ao").u8(89, 0).u8(90, 3);           // Analog Out
  g.u32(96, 5).u16(100, 95).u8(102, 0).u8(103, 0x00).raw(104, {'b', 0xE9}).u8(121, 3).u8(122, 3);  // Binary Input
  g.u32(128, 1).u16(132, 95).u8(134, 1).u8(135, 0x01).text(136, "bo").u8(153, 7).u8(154, 7);    // Binary Out
  EXPECT_TRUE(Same_Bytes(table.image, g.bytes));
  std::array<uint32_t, 18> counts{};
  // The first four counts follow the image's type order (2, 1, 1, 1); the other 14 stay zero.
  counts = {2, 1, 1, 1};
  EXPECT_EQ(table.counts, counts);

  std::string failure;
  ASSERT_TRUE(Save_BACnet_Objects_Map(project.Folder(), project.Path("map.csv"), failure)) << failure;
  // Lines end in CRLF. The order is slave 3's reads, slave 7's reads, then the writes. The
  // instance counts within each type, so ai2 is Analog Input 1.
  EXPECT_EQ(Expect_File_Bytes(project.Path("map.csv")),
            "Var Description; Istance; BACnet Data Type; BACnet Eng. Unit; Read/Write\r\n"
            "temperature_sens; 0; Analog Input; degrees-Celsius;Read;\r\n"
            "b\xE9; 0; Binary Input; no-units;Read;\r\n"
            "ai2; 1; Analog Input; degrees-Celsius;Read;\r\n"
            "ao; 0; Analog Out; percent;Write;\r\n"
            "bo; 0; Binary Out; no-units;Write;\r\n");
}

namespace {

struct Access_Tables {
  explicit Access_Tables(int type)
  {
    // The type goes into both the layout and the check context, because the address check reads it
    // from the context.
    Set_BACnet_Access_Type(page, type);
    context.bacnet_type = type;
    Shape_Table(page.tables[0], read);
    Shape_Table(page.tables[1], write);
  }
  // Member initialisers run before the constructor body, so page is already built when the type is
  // applied.
  Page_Layout page = BACnet_Access_Page();
  Check_Context context;
  Grid_Cells read;
  Grid_Cells write;
};

}  // namespace

TEST(BACnet_Access_Page, SavedFileByTypeKeepsTheAddressColumnAndTheVersionComment)
{
  struct Case {
    int type;
    const char* address;
  };
  const int previous_model = Model_Type;
  Model_Type = 9;
  // Type 2 hides the address column, but the saved file still keeps its value.
  for (const Case& c : {Case{0, "10.0.0.5"}, Case{1, "12"}, Case{2, "kept while hidden"}}) {
    SCOPED_TRACE(c.type);
    Access_Tables tables(c.type);
    tables.read.Set_Row_Data(1, {c.address, "Analog Input", "1", "Present Value (85)", "4", "1000", "3", "0", "0", "t"});
    tables.write.Set_Row_Data(1, {c.address, "Analog Output", "Real", "2", "Present Value (85)", "1", "4", "Y", "N", "", "0", "12", "7", "w"});
    EXPECT_FALSE(Check_Tables(tables.page, {&tables.read, &tables.write}, tables.context));
    pugi::xml_document doc;
    Build_Tables_Document(tables.page, {&tables.read, &tables.write}, doc);
    const std::string a = c.address;
    // The saved document always ends with the version comment.
    EXPECT_EQ(Xml_To_Text(doc),
              "<BACnet_Master_Access><BACnet_Read><row IP_Address_Slave_ID=\"" + a +
                  "\" Object_Type=\"Analog Input\" Instance=\"1\" Property=\"Present Value (85)\" NumByte=\"4\" "
                  "PollTime=\"1000\" MaxError=\"3\" Position=\"0\" StartBit=\"0\" Mnemonic=\"t\"/></BACnet_Read>"
                  "<BACnet_Write><row IP_Address_Slave_ID=\"" + a +
                  "\" Object_Type=\"Analog Output\" Data_Type=\"Real\" Instance=\"2\" Property=\"Present Value (85)\" "
                  "Priority=\"1\" NumByte=\"4\" OnChange=\"Y\" OnTimer=\"N\" PollTime=\"\" MaxError=\"0\" Position=\"12\" "
                  "StartBit=\"7\" Mnemonic=\"w\"/></BACnet_Write></BACnet_Master_Access><!--SW_VERSION = 1.000-->");
  }
  Model_Type = previous_model;
}

TEST(BACnet_Access_Page, TablesEndAtTheLeadingColumnOfTheType)
{
  // Types 0 and 1 lead with the address, so an empty address ends the table before row 1. Type 2
  // leads with the object type, so row 1 counts.
  Access_Tables by_address(0);
  by_address.read.Set_Row_Data(1, {"", "Analog Input", "1", "Present Value (85)", "4", "1000", "3", "0", "0", "t"});
  EXPECT_EQ(Last_Used_Row(by_address.page.tables[0], by_address.read), 0);
  Access_Tables without_address(2);
  without_address.read.Set_Row_Data(1, {"", "Analog Input", "1", "Present Value (85)", "4", "1000", "3", "0", "0", "t"});
  EXPECT_EQ(Last_Used_Row(without_address.page.tables[0], without_address.read), 1);
  EXPECT_FALSE(Check_Tables(without_address.page, {&without_address.read, &without_address.write}, without_address.context));
}

// One layout serves every BACnet type: the address check follows the type given with the check.
TEST(BACnet_Access_Page, TheAddressIsCheckedByTheTypeGivenWithTheCheck)
{
  // The same grids are checked again after only the context type changes. "12" is a valid Slave ID
  // but not an IP address, and 255 is outside 0..254.
  Access_Tables tables(1);
  tables.read.Set_Row_Data(1, {"12", "Analog Input", "1", "Present Value (85)", "4", "1000", "3", "0", "0", ""});
  EXPECT_FALSE(Check_Tables(tables.page, {&tables.read, &tables.write}, tables.context));
  tables.context.bacnet_type = 0;
  auto failure = Check_Tables(tables.page, {&tables.read, &tables.write}, tables.context);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Error in Read, row 1!! IP Address is not correct");
  tables.read.Set_Cells(BACnet_Read_Col::Address, 1, "255");
  tables.context.bacnet_type = 1;
  failure = Check_Tables(tables.page, {&tables.read, &tables.write}, tables.context);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Error in Read, row 1!! Slave ID must be between 0 and 254");
}

TEST(BACnet_Access_Page, ChecksCarryEachTablesPrefix)
{
  Access_Tables tables(0);
  tables.read.Set_Row_Data(1, {"1.2.3", "Analog Input", "1", "Present Value (85)", "4", "1000", "3", "0", "0", ""});
  auto failure = Check_Tables(tables.page, {&tables.read, &tables.write}, tables.context);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Error in Read, row 1!! IP Address is not correct");
  tables.read.Set_Cells(1, 1, "1.2.3.4");
  // A Double data type is refused; the message names Real as the expected type.
  tables.write.Set_Row_Data(1, {"1.2.3.4", "Analog Output", "Double", "2", "Present Value (85)", "1", "4", "N", "N", "", "0", "0", "0", ""});
  failure = Check_Tables(tables.page, {&tables.read, &tables.write}, tables.context);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Error in Write, row 1!! Data Type is not correct. Aspected Data Type is Real");
}

TEST(BACnet_Access_Page, FileWithoutAListIsReportedAsUnreadable)
{
  Temp_Project project;
  Access_Tables tables(0);
  const std::string path = project.Path("BACnet_Master_Access.xml");
  project.Write("BACnet_Master_Access.xml", "<BACnet_Master_Access><BACnet_Read><row Object_Type=\"x\"/></BACnet_Read></BACnet_Master_Access>");
  std::string missing;
  // A missing BACnet_Write list is reported by name, and the read grid is not filled.
  EXPECT_EQ(Load_Tables(tables.page, path, {&tables.read, &tables.write}, &missing), Table_Load::List_Missing);
  EXPECT_EQ(missing, "BACnet_Write");
  EXPECT_EQ(tables.read.Cells(2, 1), "");
}

TEST(BACnet_Access_Page, MasterTypeFromTheCommunicationParameters)
{
  Temp_Project project;
  const std::string path = project.Path("pargen.xml");
  // A missing file or a missing element gives no value, and text that is not a number reads as 0.
  EXPECT_FALSE(Read_BACnet_Master_Type(path));
  project.Write("pargen.xml", "<pargen><Other>1</Other></pargen>");
  EXPECT_FALSE(Read_BACnet_Master_Type(path));
  project.Write("pargen.xml", "<pargen><BACnet_Master_Type>1</BACnet_Master_Type></pargen>");
  EXPECT_EQ(Read_BACnet_Master_Type(path), 1);
  project.Write("pargen.xml", "<pargen><BACnet_Master_Type>x</BACnet_Master_Type></pargen>");
  EXPECT_EQ(Read_BACnet_Master_Type(path), 0);
}

TEST(BACnet_Access_Page, UnreadableFileIsReplacedOnlyAfterTheOverwriteQuestion)
{
  Temp_Project project;
  Access_Tables tables(2);
  const std::string path = project.Path("BACnet_Master_Access.xml");
  project.Write("BACnet_Master_Access.xml", "<BACnet_Master_Access><BACnet_Read>");
  Recorded_Messages boxes;
  // The session remembers that the file could not be read. Confirm_Tables uses it to ask Lang(940)
  // before it overwrites the file.
  const Table_Page_Session session = Open_Tables(tables.page, path, {&tables.read, &tables.write});
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file is not well-formed XML: " + path}}));

  boxes.Answer_Next(Box_Answer::No);
  // No leaves the file's bytes as they were and returns false.
  EXPECT_FALSE(Confirm_Tables(tables.page, path, {&tables.read, &tables.write}, tables.context, session));
  EXPECT_EQ(boxes.shown.back(), (Shown_Box{Box_Kind::Confirm_Yes_No, Lang(940)}));
  EXPECT_EQ(Expect_File_Bytes(path), "<BACnet_Master_Access><BACnet_Read>");

  boxes.Answer_Next(Box_Answer::Yes);
  EXPECT_TRUE(Confirm_Tables(tables.page, path, {&tables.read, &tables.write}, tables.context, session));
  // Yes writes the tables, and the empty read list is saved as a self-closed element.
  EXPECT_EQ(Expect_File_Bytes(path).substr(0, 36), "<BACnet_Master_Access><BACnet_Read/>");
}

TEST(BACnet_Access_Page, FailedSaveNamesTheFileAndKeepsThePageOpen)
{
  Temp_Project project;
  Access_Tables tables(2);
  const std::string path = project.Path("no_folder/BACnet_Master_Access.xml");
  Recorded_Messages boxes;
  // With a default session and a folder that does not exist, the save fails, names the path in an
  // error box and returns false.
  EXPECT_FALSE(Confirm_Tables(tables.page, path, {&tables.read, &tables.write}, tables.context, Table_Page_Session{}));
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file cannot be written: " + path}}));
}
