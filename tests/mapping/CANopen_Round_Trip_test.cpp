// The three CANopen pages save what the compiler turns into "bank2.bin" of model 13.
#include "compiler/Compiler_Test_Support.h"
#include "compiler/UBank_Header.h"
#include "compiler/UCompiler.h"
#include "mapping/Page_Grids.h"
#include "mapping/Table_File.h"
#include "mapping/USet_PDO_Access.h"
#include "mapping/USet_SDO_Client_Access.h"
#include "mapping/USet_SDO_Server_Access.h"
#include "profibus/UNet_Files.h"

namespace {

// Slave 3: two "2 Byte Out" modules (4 output bytes); slave 7: "Special 2 out 8 in".
void Write_Project(const Temp_Project& project)
{
  project.Write("pargen.xml", Pargen({{"Profi_ID", "20"}, {"Profi_Baud", "10"}, {"CANopen_ID", "5"}, {"CANopen_Baud", "8"},
                                      {"CANopen_Set_Operational", "0"}, {"CANopen_Net_Operational", "0"},
                                      {"CANopen_Delay", "10"}, {"CANopen_SDO_Timeout", "10000"}}));
  project.Write("Net_Profi.xml", Net_Profi_Text(13, {Io_Gsd_Slave(3, 0, 4, {1, 1}), Io_Gsd_Slave(7, 8, 2, {3})}));
  std::string gsd;
  const auto tests_folder = std::filesystem::path(FABRIVO_TEST_DATA_DIR).parent_path().parent_path();
  ASSERT_TRUE(Read_File_Bytes((tests_folder / "compiler" / "data" / "io.gsd").string(), gsd));
  project.Write("GSD_File/io.gsd", gsd);
}

void Save_Page(const Page_Layout& page, const Temp_Project& project, const std::string& name,
               std::initializer_list<std::vector<std::string>> first_rows)
{
  Page_Grids grids(page);
  std::size_t table = 0;
  for (const auto& row : first_rows) grids.Row(table++, 1, row);
  ASSERT_FALSE(Check_Tables(page, grids.Pointers(), {.slaves = Slave_Summaries({Io_Gsd_Slave(3, 0, 4, {}), Io_Gsd_Slave(7, 8, 2, {})})}));
  ASSERT_TRUE(Save_Tables(page, project.Path(name), grids.Pointers()));
}

TEST(CANopen_Round_Trip, Pages_Save_What_The_Compiler_Places)
{
  Recorded_Messages boxes;
  Temp_Project project;
  Write_Project(project);
  Save_Page(SDO_Server_Access_Page(), project, "SDO_Server_Access.xml",
            {{"0x2000", "1", "2", "7", "0", "7", "x", "", "read"}, {"$2001", "0", "1", "3", "3", "", "", "", ""}});
  Save_Page(SDO_Client_Access_Page(), project, "SDO_Client_Access.xml",
            {{"2", "0x1018", "1", "4", "1000", "3", "0", "1", "2", "3", ""},
             {"0x7F", "0x6000", "2", "1", "50", "Y", "7", "7", "", "", "", ""}});
  Save_Page(PDO_Access_Page(), project, "PDO_Access.xml",
            {{"0x181", "2", "3", "0", "3", "", "", "", "", "", "", "500", ""},
             {"0x281", "1", "7", "5", "", "", "", "", "", "", "", "100", "", ""}});

  const Compile_Result result = Compile_Project(13, project.Folder());
  ASSERT_TRUE(result.Ok()) << result.failure;

  Golden tables(57344);
  for (std::size_t row = 0; row < 57344; row += 32) tables.fill(row + 12, 16, 0xFF);
  // SDO server read at 0: index 0x2000.1, 2 bytes of slave 7's inputs 0 and 7.
  tables.raw(0, {0, 0, 0, 0, 0x00, 0x20, 0x01, 0}).raw(20, {0, 0, 7, 0}).raw(28, {2, 0, 7});
  // SDO server write at 16384: index 0x2001.0, 1 byte into slave 3's output 3.
  tables.raw(16384 + 4, {0x01, 0x20, 0x00}).raw(16384 + 20, {3, 0}).raw(16384 + 28, {1, 1, 3});
  // SDO client read at 32768: node 2, 0x1018.1, 4 bytes every 1000 into slave 3's outputs 0-3.
  tables.raw(32768 + 4, {0x18, 0x10, 0x01, 0x02, 0xE8, 0x03, 0, 0}).raw(32768 + 20, {0, 0, 1, 0, 2, 0, 3, 0}).raw(32768 + 28, {4, 0, 3});
  // SDO client write at 40960: node 127, 0x6000.2, 1 byte from slave 7's input 7 every 50 and on change.
  tables.raw(40960 + 4, {0x00, 0x60, 0x02, 0x7F, 50, 0, 0, 0}).raw(40960 + 20, {7, 0}).raw(40960 + 28, {1, 3, 7});
  // Receive PDO at 49152, as worked out by hand.
  tables.raw(49152, {0x81, 0x01, 0, 0, 0, 0, 0, 0, 0xF4, 0x01, 0, 0, 0, 0, 0x03, 0})
      .fill(49152 + 16, 12, 0xFF)
      .raw(49152 + 28, {0x02, 0x00, 0x03, 0x00});
  // Transmit PDO at 53248: 0x281, 1 byte from slave 7's input 5 every 100, no change trigger ticked.
  tables.raw(53248, {0x81, 0x02, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 5, 0}).raw(53248 + 28, {1, 1, 7});
  EXPECT_TRUE(Same_Bytes(result.images->second, tables.bytes));

  Golden counts(24);
  for (std::size_t table = 0; table < 6; ++table) counts.u32(4 * table, 1);
  EXPECT_TRUE(Same_Bytes(Slice(result.images->bank, TBankHeader::CANopen_Row_Counts, 24), counts.bytes));
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
