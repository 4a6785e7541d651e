/*
 * Checks Build_BACnet_Table, which reads BACnet_SetAccess.xml from a project folder and produces a
 * 65536-byte image of 32-byte object records plus an object count for each of 18 type numbers.
 * Rule and Access_File build the row and list XML, and a Temp_Project holds the file. Expected
 * images are assembled with Golden and compared byte by byte. Faulty input ends in a
 * Compile_Failure whose text is compared whole.
 */
#include "base/Project_File_Reader.h"
#include "compiler/Compiler_Test_Support.h"
#include "compiler/UBACnet_Table.h"

namespace {

// Builds one row element with the attributes in a fixed order; Swap is left out when empty, so
// rows without it are covered too.
std::string Rule(const std::string& type, const std::string& unit, const std::string& id, const std::string& position,
                 const std::string& bit, const std::string& length, const std::string& swap, const std::string& mnemonic)
{
  std::string row = "<row Data_Type=\"" + type + "\" Eng_Unit=\"" + unit + "\" ID_PROFIBUS=\"" + id + "\" Position=\"" + position +
                    "\" Bit=\"" + bit + "\" Length=\"" + length + "\"";
  if (!swap.empty()) row += " Swap=\"" + swap + "\"";
  return row + " Mnemonic=\"" + mnemonic + "\"/>";
}

// Read rows go in BACnet_in_Read and write rows in BACnet_in_Write under one root, followed by a
// version comment after the root element.
std::string Access_File(const std::string& read_rows, const std::string& write_rows)
{
  return "<BACnet_to_Modbus><BACnet_in_Read>" + read_rows + "</BACnet_in_Read><BACnet_in_Write>" + write_rows +
         "</BACnet_in_Write></BACnet_to_Modbus><!--SW_VERSION = 1.103-->";
}

TEST(BACnet_Table, ObjectsGroupedByTypeThenListThenFileOrder)
{
  Temp_Project project;
  // The two read binary values differ only in the case of their type text. The Analog Output row
  // names no known type and is dropped without error.
  project.Write("BACnet_SetAccess.xml",
                Access_File(Rule("binary value", "95", "4", "7", "3", "1", "N", "bv-read-1") +
                                Rule("Analog Input", "62", "3", "0x10", "0", "4", "Y", "temperature_sensor_1") +
                                Rule("Analog Output", "62", "3", "0", "0", "2", "", "no such type") +
                                Rule("BINARY VALUE", "95", "4", "8", "x", "y", "y", "bv-read-2"),
                            Rule("Analog Value", "98", "3", "2", "0", "4", "", "av") + Rule("Analog Out", "62", "300", "70000", "1", "2", "N", "ao") +
                                Rule("Binary Value", "95", "4", "9", "7", "1", "Y", "bv-write")));
  const BACnet_Table table = Build_BACnet_Table(project.Folder());

  // Each object takes 32 bytes: position as u32, unit as u16 at +4, length at +6, and flags at +7,
  // with 0x01 for a write row and 0x02 for Swap Y. The name starts at +8 in at most 16 bytes, Bit
  // sits at +25 and ID_PROFIBUS at +26. Position 0x10 is read as hex, giving 16.
  Golden g(65536);
  // 0: type 0 "Analog Input" (read): position 16, unit 62, length 4, swap, name cut to 16 characters.
  g.u32(0, 16).u16(4, 62).u8(6, 4).u8(7, 0x02).text(8, "temperature_sens").u8(25, 0).u8(26, 3);
  // 1: type 1 "Analog Out" (write): bit 0 of the flags; the address is cut to 8 bits.
  g.u32(32, 70000).u16(36, 62).u8(38, 2).u8(39, 0x01).text(40, "ao").u8(57, 1).u8(58, 300 & 0xFF);
  // 2: type 12 "Analog Value" (write) comes before the binary values (type 13).
  g.u32(64, 2).u16(68, 98).u8(70, 4).u8(71, 0x01).text(72, "av").u8(90, 3);
  // 3, 4: the two read rows of type 13 in file order; Bit and Length that are no numbers give 0; "y" is no swap.
  g.u32(96, 7).u16(100, 95).u8(102, 1).u8(103, 0).text(104, "bv-read-1").u8(121, 3).u8(122, 4);
  g.u32(128, 8).u16(132, 95).u8(134, 0).u8(135, 0).text(136, "bv-read-2").u8(153, 0).u8(154, 4);
  // 5: then the write row of type 13.
  g.u32(160, 9).u16(164, 95).u8(166, 1).u8(167, 0x03).text(168, "bv-write").u8(185, 7).u8(186, 4);
  EXPECT_TRUE(Same_Bytes(table.image, g.bytes));

  // Indexed by type number. Type 13 counts its two read rows and one write row, and the dropped
  // Analog Output row is counted nowhere.
  std::array<uint32_t, 18> counts{};
  counts[0] = 1;
  counts[1] = 1;
  counts[12] = 1;
  counts[13] = 3;
  EXPECT_EQ(table.counts, counts);
}

TEST(BACnet_Table, NoFileGivesAnEmptyTable)
{
  Temp_Project project;
  const BACnet_Table table = Build_BACnet_Table(project.Folder());
  // A project without the file is not an error: the image stays all zero and every count is 0.
  EXPECT_TRUE(Same_Bytes(table.image, Byte_Image(65536, 0)));
  EXPECT_EQ(table.counts, (std::array<uint32_t, 18>{}));
}

TEST(BACnet_Table, TypeTextsInAnyCase)
{
  // The position of each text in this array is the type number expected for it.
  const char* texts[] = {"analog input", "Analog Out", "BINARY INPUT", "Binary Out", "Large Analog Value", "DateTime Value",
                         "Positive Integer Value", "CharacterString Value", "Integer Value", "Multi State Input",
                         "Multi State Output", "Multi State Value", "Analog Value", "Binary Value", "Life Safety Point",
                         "Life Safety Zone", "Access Door", "Accumulator"};
  for (int type = 0; type < 18; ++type) EXPECT_EQ(BACnet_Object_Type(texts[type]), type) << texts[type];
  // Matching ignores case but needs the whole text: a near name or a leading space gives -1.
  EXPECT_EQ(BACnet_Object_Type("Analog Output"), -1);
  EXPECT_EQ(BACnet_Object_Type(" Analog Input"), -1);
}

TEST(BACnet_Table, MoreObjectsThanTheTableHoldsStopTheCompile)
{
  Temp_Project project;
  std::string rows;
  // 2049 rows is one more than the 2048 records the table holds.
  for (int i = 0; i < 2049; ++i) rows += Rule("Analog Input", "62", "3", std::to_string(i), "0", "2", "N", "x");
  project.Write("BACnet_SetAccess.xml", Access_File(rows, ""));
  try {
    Build_BACnet_Table(project.Folder());
    // Reached only if no exception was thrown.
    ADD_FAILURE() << "no failure";
  } catch (const Compile_Failure& failure) {
    EXPECT_STREQ(failure.what(), "Error!! Too many BACnet objects: the device holds at most 2048, the project has 2049");
  }
}

TEST(BACnet_Table, FaultyFilesStopWithTheirMessage)
{
  // Each pair is a file text and its exact failure text, with rows numbered from 1 within their
  // own list. An empty ID_PROFIBUS stops the build, unlike Bit and Length, which fall back to 0
  // when they are not numbers.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<BACnet_to_Modbus><BACnet_in_Read>", "Error!! The file is not well-formed XML: BACnet_SetAccess.xml"},
      {"<BACnet_to_Modbus><BACnet_in_Read/></BACnet_to_Modbus>", "Error!! Missing element BACnet_in_Write in the file BACnet_SetAccess.xml"},
      {Access_File("", Rule("Analog Input", "62", "", "0", "0", "2", "N", "x")),
       "Error!! Not a number: attribute ID_PROFIBUS = \"\" in the file BACnet_SetAccess.xml, row 1 of the list BACnet_in_Write"},
      {Access_File(Rule("Analog Input", "62", "3", "0", "0", "2", "N", "x") + "<row Data_Type=\"Analog Input\" Eng_Unit=\"1\" ID_PROFIBUS=\"3\" Position=\"0\" Bit=\"0\" Length=\"1\"/>", ""),
       "Error!! Missing attribute Mnemonic in the file BACnet_SetAccess.xml, row 2 of the list BACnet_in_Read"},
      {Access_File("<row Eng_Unit=\"1\"/>", ""), "Error!! Missing attribute Data_Type in the file BACnet_SetAccess.xml, row 1 of the list BACnet_in_Read"},
  };
  for (const auto& [text, message] : cases) {
    // Tags failures with the file text, because the loop runs every case inside one test.
    SCOPED_TRACE(text);
    // Each case gets a fresh project, so no file from the previous case is left behind.
    Temp_Project project;
    project.Write("BACnet_SetAccess.xml", text);
    try {
      Build_BACnet_Table(project.Folder());
      ADD_FAILURE() << "no failure";
    } catch (const Compile_Failure& failure) {
      EXPECT_EQ(failure.what(), message);
    }
  }
}

}  // namespace
