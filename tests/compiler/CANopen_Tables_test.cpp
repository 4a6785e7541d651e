/*
 * Tests Build_CANopen_Tables, which reads SDO_Server_Access.xml, SDO_Client_Access.xml and
 * PDO_Access.xml from a project folder. It fills six tables of 32-byte rows in one 57344-byte
 * image and returns a row count for each table. The tables start at 0, 16384, 32768, 40960, 49152
 * and 53248: SDO server read and write, SDO client read and write, and receive and transmit PDO.
 * Rows are kept only for slaves in the Slave_List, and a byte address beyond that slave's byte
 * count becomes 0xFFFF. The tests also cover missing files, full tables and the exact failure
 * texts.
 */
#include "base/Project_File_Reader.h"
#include "compiler/Compiler_Test_Support.h"
#include "compiler/UCANopen_Tables.h"

namespace {

// Each entry is address, Num_Inp, Num_Out: slave 3 has four input and two output bytes, and slave
// 5 has one of each.
const Slave_List Slaves = {{3, 4, 2}, {5, 1, 1}};

// Empty rows everywhere: zeros and 0xFFFF in the eight byte addresses.
Golden Empty_Tables()
{
  // 57344 / 32 = 1792 rows, and each row has eight 16-bit byte-address slots at offsets 12 to 27.
  Golden g(57344);
  for (std::size_t row = 0; row < 57344; row += 32) g.fill(row + 12, 16, 0xFF);
  return g;
}

std::string Sdo_Server_Row(const std::string& index, const std::string& sub, const std::string& nbyte, const std::string& id,
                           const std::string& b1, const std::string& b2, const std::string& b3, const std::string& b4)
{
  return "<row Index=\"" + index + "\" SubIndex=\"" + sub + "\" NByte=\"" + nbyte + "\" PROFIBUS_ID=\"" + id + "\" Address_B1=\"" + b1 +
         "\" Address_B2=\"" + b2 + "\" Address_B3=\"" + b3 + "\" Address_B4=\"" + b4 + "\" Mnemonic=\"m\"/>";
}

// Always writes all eight Address_B attributes, leaving empty those beyond b. time_attr lets one
// helper write TimeOut for receive rows and Send_Time for transmit rows, and On_Change is written
// only when given.
std::string Pdo_Row(const std::string& cob, const std::string& dim, const std::string& id, const std::vector<std::string>& b,
                    const std::string& time_attr, const std::string& time, const std::string& on_change = "")
{
  std::string row = "<row COB-ID=\"" + cob + "\" Dimension=\"" + dim + "\" PROFIBUS_ID=\"" + id + "\"";
  for (std::size_t k = 0; k < 8; ++k) row += " Address_B" + std::to_string(k + 1) + "=\"" + (k < b.size() ? b[k] : "") + "\"";
  row += " " + time_attr + "=\"" + time + "\"";
  if (!on_change.empty()) row += " On_Change=\"" + on_change + "\"";
  return row + " Mnemonic=\"\"/>";
}

// Writes all three files. Each file mixes kept rows, rows of an unknown slave, out-of-range byte
// addresses and index notations in decimal, 0x and $.
void Write_Fixture(const Temp_Project& project)
{
  project.Write("SDO_Server_Access.xml",
                "<PROFIBUS_Master_to_SDO_Server_CANopen><SDO_Read>" + Sdo_Server_Row("0x2000", "1", "2", "3", "0", "3", "", "") +
                    Sdo_Server_Row("8192", "9", "3", "9", "0", "0", "0", "0") +  // slave 9 is not in the network
                    Sdo_Server_Row("$2001", "2", "3", "3", "1", "2", "abc", "") +
                    "</SDO_Read><SDO_Write>" + Sdo_Server_Row("0x2100", "0", "4", "3", "0", "1", "2", "5") +
                    "</SDO_Write></PROFIBUS_Master_to_SDO_Server_CANopen>");
  project.Write("SDO_Client_Access.xml",
                "<PROFIBUS_Master_to_SDO_Client_CANopen><SDO_Read>"
                "<row Device_ID=\"7\" Index=\"0x1018\" SubIndex=\"2\" NByte=\"1\" Poll_Time=\"1000\" PROFIBUS_ID=\"5\" Address_B1=\"0\" "
                "Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Mnemonic=\"\"/></SDO_Read><SDO_Write>"
                "<row Device_ID=\"8\" Index=\"0x6000\" SubIndex=\"1\" NByte=\"1\" Poll_Time=\"50\" On_Change=\"Y\" PROFIBUS_ID=\"3\" "
                "Address_B1=\"3\" Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Mnemonic=\"\"/>"
                "<row Device_ID=\"8\" Index=\"0x6001\" SubIndex=\"1\" NByte=\"1\" Poll_Time=\"50\" On_Change=\"N\" PROFIBUS_ID=\"3\" "
                "Address_B1=\"4\" Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Mnemonic=\"\"/>"
                "<row Device_ID=\"8\" Index=\"0x6002\" SubIndex=\"1\" NByte=\"1\" Poll_Time=\"50\" PROFIBUS_ID=\"3\" "
                "Address_B1=\"0\" Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Mnemonic=\"\"/>"
                "</SDO_Write></PROFIBUS_Master_to_SDO_Client_CANopen>");
  project.Write("PDO_Access.xml",
                "<PROFIBUS_Master_to_PDO_CANopen><Receive_PDO>" + Pdo_Row("0x181", "2", "3", {"0", "1"}, "TimeOut", "500") +
                    Pdo_Row("0x182", "2", "5", {"0", "1"}, "TimeOut", "0") + "</Receive_PDO><Transmit_PDO>" +
                    Pdo_Row("0x201", "8", "3", {"0", "1", "2", "3", "3", "2", "1", "0"}, "Send_Time", "100", "N") +
                    "</Transmit_PDO></PROFIBUS_Master_to_PDO_CANopen>");
}

TEST(CANopen_Tables, SixTablesByteForByte)
{
  Temp_Project project;
  Write_Fixture(project);
  const CANopen_Tables tables = Build_CANopen_Tables(project.Folder(), Slaves);

  Golden g = Empty_Tables();
  // SDO server read: NByte 2 reads B1 and B2 (3 is not below Num_Inp 4? it is: kept); the row of slave 9 vanishes;
  // NByte 3 leaves B3 and B4 unread.
  g.u16(4, 0x2000).u8(6, 1).raw(20, {0, 0, 3, 0}).u8(28, 2).u8(29, 0).u8(30, 3);
  // "$2001" is read as hex 0x2001. This row moves up to offset 32 because the row of slave 9 left
  // no gap; "abc" in B3 lies beyond NByte and causes no error.
  g.u16(32 + 4, 0x2001).u8(32 + 6, 2).raw(32 + 20, {1, 0, 2, 0}).u8(32 + 28, 3).u8(32 + 30, 3);
  // SDO server write: output bytes of slave 3 (Num_Out 2): 2 and 5 become 0xFFFF.
  g.u16(16384 + 4, 0x2100).raw(16384 + 20, {0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}).u8(16384 + 28, 4).u8(16384 + 29, 1).u8(16384 + 30, 3);
  // SDO client read: node, poll time, output byte 0 of slave 5.
  g.u16(32768 + 4, 0x1018).u8(32768 + 6, 2).u8(32768 + 7, 7).u32(32768 + 8, 1000).raw(32768 + 20, {0, 0}).u8(32768 + 28, 1).u8(32768 + 30, 5);
  // SDO client write: On_Change Y gives 3, N and missing give 1; input byte 4 of slave 3 (Num_Inp 4) is 0xFFFF.
  for (std::size_t r = 0; r < 3; ++r) {
    // The three client-write rows are consecutive 32-byte rows from 40960.
    const std::size_t row = 40960 + 32 * r;
    g.u16(row + 4, 0x6000 + r).u8(row + 6, 1).u8(row + 7, 8).u32(row + 8, 50).u8(row + 28, 1).u8(row + 29, r == 0 ? 3 : 1).u8(row + 30, 3);
  }
  // Address_B1 values 3, 4 and 0 become 3, 0xFFFF and 0; byte 4 is not below Num_Inp 4 of slave 3.
  g.u16(40960 + 20, 3).u16(40960 + 32 + 20, 0xFFFF).u16(40960 + 64 + 20, 0);
  // Receive PDO: byte addresses 1 and 2 at offset 12; slave 5 has one output byte, so its byte address 2 is 0xFFFF.
  g.raw(49152, {0x81, 0x01, 0, 0}).u32(49152 + 8, 500).raw(49152 + 12, {0, 0, 1, 0}).u8(49152 + 28, 2).u8(49152 + 30, 3);
  // TimeOut 0 leaves offset 8 at zero; COB-ID 0x182 is stored little-endian.
  g.raw(49184, {0x82, 0x01, 0, 0}).raw(49184 + 12, {0, 0}).u8(49184 + 28, 2).u8(49184 + 30, 5);
  // Transmit PDO: eight input bytes of slave 3, On_Change N gives 1.
  g.raw(53248, {0x01, 0x02, 0, 0}).u32(53248 + 8, 100).raw(53248 + 12, {0, 0, 1, 0, 2, 0, 3, 0, 3, 0, 2, 0, 1, 0, 0, 0});
  g.u8(53248 + 28, 8).u8(53248 + 29, 1).u8(53248 + 30, 3);

  EXPECT_TRUE(Same_Bytes(tables.image, g.bytes));
  // Counts in table order: server read 2, server write 1, client read 1, client write 3, receive
  // PDO 2, transmit PDO 1.
  EXPECT_EQ(tables.counts, (std::array<uint32_t, 6>{2, 1, 1, 3, 2, 1}));
}

TEST(CANopen_Tables, MissingFilesAndSlavesGiveEmptyTables)
{
  Temp_Project project;
  // With no files present the build does not fail; it returns the empty image and zero counts.
  CANopen_Tables tables = Build_CANopen_Tables(project.Folder(), Slaves);
  EXPECT_TRUE(Same_Bytes(tables.image, Empty_Tables().bytes));
  EXPECT_EQ(tables.counts, (std::array<uint32_t, 6>{}));

  Write_Fixture(project);
  // With an empty slave list every row names an unknown slave, so all rows are dropped.
  tables = Build_CANopen_Tables(project.Folder(), {});
  EXPECT_TRUE(Same_Bytes(tables.image, Empty_Tables().bytes));
  EXPECT_EQ(tables.counts, (std::array<uint32_t, 6>{}));
}

TEST(CANopen_Tables, AFullTableIgnoresFurtherRows)
{
  Temp_Project project;
  std::string rows;
  // The receive table spans 53248 - 49152 = 4096 bytes, or 128 rows, so the last two of these 130
  // rows do not fit.
  for (int i = 0; i < 130; ++i) rows += Pdo_Row(std::to_string(0x180 + i), "1", "3", {"0"}, "TimeOut", "0");
  project.Write("PDO_Access.xml", "<P><Receive_PDO>" + rows + "</Receive_PDO><Transmit_PDO/></P>");
  const CANopen_Tables tables = Build_CANopen_Tables(project.Folder(), Slaves);
  // The extra rows are dropped without an error.
  EXPECT_EQ(tables.counts[4], 128u);
  // Row 128 has COB-ID 0x180 + 127 = 0x1FF, whose low byte is 0xFF.
  EXPECT_EQ(tables.image[49152 + 127 * 32], 0xFF);         // COB-ID 0x1FF of row 128
  // The dropped rows do not spill into the transmit table that follows.
  EXPECT_EQ(tables.image[53248], 0);                       // the transmit table starts empty
}

// Each case writes one faulty file into an otherwise empty project, and the build must throw with
// the exact text. Rows are counted from 1 within their list, so the bad second transmit row is row
// 2.
TEST(CANopen_Tables, FaultyFilesStopWithTheirMessage)
{
  struct Case {
    const char* file;
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"PDO_Access.xml", "<P><Receive_PDO>", "Error!! The file is not well-formed XML: PDO_Access.xml"},
      {"PDO_Access.xml", "<P><Receive_PDO/></P>", "Error!! Missing element Transmit_PDO in the file PDO_Access.xml"},
      {"SDO_Client_Access.xml", "<C><SDO_Write/></C>", "Error!! Missing element SDO_Read in the file SDO_Client_Access.xml"},
      {"PDO_Access.xml", "<P><Receive_PDO><row PROFIBUS_ID=\"3\" Dimension=\"1\" TimeOut=\"0\" Address_B1=\"0\"/></Receive_PDO><Transmit_PDO/></P>",
       "Error!! Missing attribute COB-ID in the file PDO_Access.xml, row 1 of the list Receive_PDO"},
      {"PDO_Access.xml",
       "<P><Receive_PDO/><Transmit_PDO>" + Pdo_Row("1", "1", "3", {"0"}, "Send_Time", "0") +
           Pdo_Row("1", "2", "3", {"0", "x"}, "Send_Time", "0") + "</Transmit_PDO></P>",
       "Error!! Not a number: attribute Address_B2 = \"x\" in the file PDO_Access.xml, row 2 of the list Transmit_PDO"},
      {"SDO_Server_Access.xml", "<S><SDO_Read>" + Sdo_Server_Row("1", "1", "1", " 3x", "0", "", "", "") + "</SDO_Read><SDO_Write/></S>",
       "Error!! Not a number: attribute PROFIBUS_ID = \" 3x\" in the file SDO_Server_Access.xml, row 1 of the list SDO_Read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Temp_Project project;
    project.Write(c.file, c.text);
    try {
      Build_CANopen_Tables(project.Folder(), Slaves);
      ADD_FAILURE() << "no failure";
    } catch (const Compile_Failure& failure) {
      EXPECT_EQ(failure.what(), c.message);
    }
  }
}

}  // namespace
