// Whole compiles of one small project per model family, checked byte for byte on disk.
#include "compiler/Compiler_Test_Support.h"
#include "compiler/UCompiler.h"
#include "platform/Message_Box.h"
#include "profibus/UNet_Files.h"
#include "support/Expect_File_Bytes.h"

namespace {

// One 20-byte row of the 128-row table in "bank.bin". Each field sits at a fixed byte of the row,
// and bytes 4 and 5 are never written, so they stay zero. Fields left out of a brace list default
// to zero, so an entry such as {20, 1} only marks an address with its mode.
struct Entry {
  int id;
  uint8_t mode;
  uint8_t flags = 0;
  uint16_t reset = 0;
  uint16_t min_interval = 0;
  uint32_t set_prm = 0;
  uint32_t chk_cfg = 0;
  uint32_t output = 0;
};

// The expected "bank.bin": the header, the 128 entries, then the blocks as written by hand.
Byte_Image Bank(const Golden& header, std::initializer_list<Entry> entries, std::initializer_list<uint8_t> blocks)
{
  // 2560 bytes is 128 rows of 20 bytes. Any address not listed in `entries` keeps an all-zero row.
  Golden table(2560);
  for (const Entry& e : entries) {
    // The row of an address starts at 20 times that address, for example 60 for address 3.
    const std::size_t o = 20 * static_cast<std::size_t>(e.id);
    table.u8(o, e.mode).u8(o + 1, e.flags).u16(o + 2, e.reset).u16(o + 6, e.min_interval);
    // The three 32-bit values locate the slave's blocks. Their differences equal the block sizes,
    // counting each block's leading length byte: with Blocks_Of_Slave_3, 0x69208 - 0x69200 = 8 = 1
    // + 7 and 0x6920A - 0x69208 = 2 = 1 + 1.
    table.u32(o + 8, e.set_prm).u32(o + 12, e.chk_cfg).u32(o + 16, e.output);
  }
  // The layout is header (2048 bytes), then table (2560), then blocks. The blocks therefore begin
  // at offset 4608, which is where the last test slices them from.
  Byte_Image bank = header.bytes;
  bank.insert(bank.end(), table.bytes.begin(), table.bytes.end());
  bank.insert(bank.end(), blocks);
  return bank;
}

Byte_Image File_Bytes(const Temp_Project& project, const std::string& name)
{
  const std::string bytes = Expect_File_Bytes(project.Path(name));
  return Byte_Image(bytes.begin(), bytes.end());
}

// ASSERT_TRUE inside a void helper only returns from the helper, so on a failed read nothing is
// written and the calling test goes on.
void Copy_Gsd(const Temp_Project& project, const std::string& name)
{
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(std::string(FABRIVO_TEST_DATA_DIR) + "/" + name, bytes));
  project.Write("GSD_File/" + name, bytes);
}

// ID and ID_Modbus start equal and TO_Modbus is 1000; tests override them where the expected bytes
// need it.
Device Slave(int32_t id, const char* gsd, int32_t ident, int32_t inputs, int32_t outputs, std::vector<int32_t> references)
{
  Device slave;
  slave.ID = id;
  slave.ID_Modbus = id;
  slave.Nome_GDS = gsd;
  slave.Model_N = "\"IO\"";
  slave.Vendor_N = "\"Veltrano Test\"";
  slave.Index_N = ident;
  slave.Num_Inp = inputs;
  slave.Num_Out = outputs;
  slave.TO_Modbus = 1000;
  // Each selected module gets an empty TModulo carrying only its reference.
  for (int32_t reference : references) slave.Mod_Sel.push_back(TModulo{reference, "", 0, {}});
  // One parameter slot per selected module, so slot i belongs to module i.
  slave.Prm_Data_Module.resize(references.size());
  return slave;
}

void Write_Network(const Temp_Project& project, int model, const std::vector<Device>& slaves)
{
  project.Write("Net_Profi.xml", Net_Profi_Text(model, slaves));
}

const std::string Pargen_13 = Pargen({{"Profi_ID", "20"}, {"Profi_Baud", "10"}, {"CANopen_ID", "5"}, {"CANopen_Baud", "8"},
                                      {"CANopen_Set_Operational", "0"}, {"CANopen_Net_Operational", "0"}, {"CANopen_Delay", "10"},
                                      {"CANopen_SDO_Timeout", "10000"}});

// receive_pdo_rows goes to offset 436 and matches the row count of "PDO_Access.xml" (one in the
// model 13 test).
Golden Header_13(uint32_t receive_pdo_rows)
{
  Golden g = Common(20, 115200, 0x10);
  g.u32(0, 1000000).raw(40, {192, 168, 2, 205}).raw(44, {255, 255, 255, 0}).raw(48, {255, 255, 255, 255});
  g.u32(404, 5).u32(412, 10000).u32(416, 10000).u32(436, receive_pdo_rows);
  // Sealing comes last because the checksum covers bytes 0..2043. Any write after seal() would
  // leave a wrong sum at 2044.
  Table_Addresses(g).seal();
  return g;
}

// The only slave at address 3: one module 0x21, ident 0x1234, no parameters, default watchdog factors.
const char* const Slave_At_3 =
    "<NETWORK_PROFIBUS><Device><ID>3</ID><ID_Modbus>3</ID_Modbus><Enable_Sync>0</Enable_Sync><Enable_Freeze>0</Enable_Freeze>"
    "<Reset_Data_PROFI>0</Reset_Data_PROFI><Reset_Data_Modbus>1</Reset_Data_Modbus><TO_Modbus>1000</TO_Modbus>"
    "<Use_Usr_PRM_Manually>0</Use_Usr_PRM_Manually><Len_Usr_PRM_Manually>0</Len_Usr_PRM_Manually><Data_Usr_PRM_Manually/>"
    "<Name_GSD>io.gsd</Name_GSD><Model_N>\"IO 2-4\"</Model_N><Vendor_N>\"Veltrano Test\"</Vendor_N><Index_N>4660</Index_N>"
    "<Prm_Data_Len>0</Prm_Data_Len><Prm_Data/><Prm_Data_Modify/><Num_Inp>0</Num_Inp><Num_Out>2</Num_Out>"
    "<Mod_Sel><Module><Refer>1</Refer><Desc_Mod/><Len_Conf_Mod>0</Len_Conf_Mod><Data_Conf_Mod/></Module></Mod_Sel>"
    "<Mod_Sel_Prm><Module><Len_Data_Prm>0</Len_Data_Prm><Data_Prm/></Module></Mod_Sel_Prm>"
    "<Min_Slave_Intervall>1</Min_Slave_Intervall><Mod_Conf_readed_from_Dev>0</Mod_Conf_readed_from_Dev>"
    "<Send_in_Broadcast>0</Send_in_Broadcast></Device></NETWORK_PROFIBUS>";

// Three blocks, each led by the count of bytes that follow. The first is 7 parameter bytes, whose
// ident 0x1234 is stored high byte first, unlike Golden's little-endian values. The second is 1
// configuration byte, 0x21. The third is 2 output bytes, zeroed, for Num_Out 2. The bytes 1E 0A
// after the 0x88 status are where the watchdog factors of "Profi_Opt.xml" appear in the model 0
// test.
const std::initializer_list<uint8_t> Blocks_Of_Slave_3 = {0x07, 0x88, 0x1E, 0x0A, 0x0B, 0x12, 0x34, 0x00, 0x01, 0x21, 0x02, 0x00, 0x00};

TEST(Compile_Project, Model13SlaveAt3WithCANopenTables)
{
  // Captures any message box the compile would show, so the test can require that none appeared.
  Recorded_Messages boxes;
  Temp_Project project;
  project.Write("pargen.xml", Pargen_13);
  project.Write("Net_Profi.xml", Slave_At_3);
  Copy_Gsd(project, "io.gsd");
  project.Write("PDO_Access.xml",
                "<PROFIBUS_Master_to_PDO_CANopen><Receive_PDO><row COB-ID=\"0x181\" Dimension=\"2\" PROFIBUS_ID=\"3\" Address_B1=\"0\" "
                "Address_B2=\"1\" Address_B3=\"\" Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" "
                "TimeOut=\"100\" Mnemonic=\"\"/></Receive_PDO><Transmit_PDO/></PROFIBUS_Master_to_PDO_CANopen>");
  // ASSERT stops here on a failed compile, so no file is read from a missing build.
  ASSERT_TRUE(Compile_And_Save(13, project.Folder()));
  EXPECT_TRUE(boxes.shown.empty());

  // Model 13 ignores "Reset_Data_Modbus"; the master's own address 20 is marked.
  EXPECT_TRUE(Same_Bytes(File_Bytes(project, "bin/bank.bin"),
                         Bank(Header_13(1), {{20, 1}, {3, 4, 0, 0, 1, 0x69200, 0x69208, 0x6920A}}, Blocks_Of_Slave_3)));
  // "bank2.bin" is 57344 bytes in 32-byte rows (1792 rows). In every row, bytes 12..27 (eight
  // 16-bit address slots) default to 0xFF.
  Golden tables(57344);
  for (std::size_t row = 0; row < 57344; row += 32) tables.fill(row + 12, 16, 0xFF);
  // The single receive PDO lands in the row at 49152. COB-ID 0x181 is written as 81 01 and TimeOut
  // 100 at byte 8. Address_B1 0 and Address_B2 1 fill the first two 16-bit slots, and the six
  // empty addresses stay 0xFF. Dimension 2 goes to byte 28 and PROFIBUS_ID 3 to byte 30.
  tables.raw(49152, {0x81, 0x01, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 1, 0}).u8(49152 + 28, 2).u8(49152 + 30, 3);
  EXPECT_TRUE(Same_Bytes(File_Bytes(project, "bin/bank2.bin"), tables.bytes));
  // Exactly these two files, with no third one in "bin".
  EXPECT_EQ(project.Bin_Files().size(), 2u);
}

TEST(Compile_Project, Model0ModbusSlavesInAddressOrder)
{
  Temp_Project project;
  project.Write("pargen.xml", Pargen({{"Profi_ID", "5"}, {"Profi_Baud", "7"}, {"Modbus_Baud", "3"}, {"Modbus_Parity", "2"},
                                      {"Modbus_Answer_Delay", "10"}, {"Modbus_Slave_READ_INPUT_REG", "0"}, {"Eth_IP1", "192"},
                                      {"Eth_IP2", "168"}, {"Eth_IP3", "0"}, {"Eth_IP4", "5"}, {"Eth_SM1", "255"}, {"Eth_SM2", "255"},
                                      {"Eth_SM3", "255"}, {"Eth_SM4", "0"}}));
  // WD_Fact1 0x20 and WD_Fact2 5 replace the 1E 0A of the default blocks. They appear as 20 05 in
  // both Set_Prm blocks below.
  project.Write("Profi_Opt.xml", "<PROFIBUS_OPTIONS><WD_Time><WD_Fact1>0x20</WD_Fact1><WD_Fact2>5</WD_Fact2></WD_Time></PROFIBUS_OPTIONS>");
  Copy_Gsd(project, "io.gsd");
  Copy_Gsd(project, "sync.gsd");
  // Address 10 first in the file: sync and freeze declared and enabled, reset time, broadcast, user
  // parameters from "Prm_Data" because the edited list is empty.
  Device first = Slave(10, "sync.gsd", 0x0B0B, 1, 0, {1});
  // Modbus ID 17 differs from the address 10; the header's map at 84 + 17 then holds 10.
  first.ID_Modbus = 17;
  first.Ena_Sync = 1;
  first.Ena_Freeze = 1;
  first.Reset_Data_PROFI = 1;
  first.Send_in_Broadcast = true;
  first.Reset_Data_Modbus = 1;
  // 128 ms is one unit of 128 ms, so the row of address 10 expects reset 1.
  first.TO_Modbus = 128;
  first.Prm_Data = {1, 2};
  // Address 5, the master's own: manual user parameters (4 bytes from 3 items), so the module
  // parameters 05 06 are left out; a hand-made module; configuration read from the device.
  Device second = Slave(5, "io.gsd", 0x1234, 6, 5, {2, 1, Hand_Made_Module_Reference});
  second.Mod_Sel[2] = TModulo{Hand_Made_Module_Reference, "hand", 2, {0x20, 0x31}};
  second.Use_Usr_PRM_Manually = true;
  second.Len_Usr_PRM_Manually = 4;
  second.Data_Usr_PRM_Manually[0] = 9;
  second.Data_Usr_PRM_Manually[1] = 8;
  second.Data_Usr_PRM_Manually[2] = 7;
  second.Prm_Data = {0xEE};
  second.Mod_Conf_readed_from_Slave = true;
  second.Min_Slave_Intervall = 6;
  Write_Network(project, 0, {first, second});
  // Model 0 writes only "bank.bin", so this stale file must survive unchanged (checked at the
  // end).
  project.Write("bin/bank2.bin", "left by an earlier build");

  ASSERT_TRUE(Compile_And_Save(0, project.Folder()));
  Golden header = Common(5, 1500000, 0x20);
  header.u32(8, 9600).u32(12, 1).raw(40, {192, 168, 0, 5}).raw(44, {255, 255, 255, 0}).raw(48, {255, 255, 255, 255}).u32(340, 10);
  // The 256-byte map at 84 is indexed by Modbus ID and holds the Profibus address; unused IDs stay
  // 0xFF from Common.
  header.u8(84 + 17, 10).u8(84 + 5, 5);
  Table_Addresses(header).seal();
  // Blocks follow ascending address, so 5 comes before 10 although 10 is first in the file.
  // Address 5 is both master and slave, and its row expects mode 5 instead of 4. Address 10
  // expects flags 0x03 and the status 0xB8, which is 0x88 plus 0x30 for sync and freeze. The
  // pointers advance by block size: 0x6920C - 0x69200 = 12 = 1 + 11, and 0x69211 + 6 = 0x69217 for
  // the five output bytes plus their length byte.
  EXPECT_TRUE(Same_Bytes(File_Bytes(project, "bin/bank.bin"),
                         Bank(header, {{5, 5, 0, 0, 6, 0x69200, 0x6920C, 0x69211}, {10, 4, 0x03, 1, 0, 0x69217, 0x69221, 0x69223}},
                              {0x0B, 0x88, 0x20, 0x05, 0x0B, 0x12, 0x34, 0x00, 0x09, 0x08, 0x07, 0x00,  // Set_Prm of 5
                               0x04, 0x13, 0x21, 0x20, 0x31,                                            // Chk_Cfg of 5
                               0x05, 0, 0, 0, 0, 0,                                                     // outputs of 5
                               0x09, 0xB8, 0x20, 0x05, 0x0B, 0x0B, 0x0B, 0x00, 0x01, 0x02,              // Set_Prm of 10
                               0x01, 0x10,                                                              // Chk_Cfg of 10
                               0x00})));                                                                // no outputs
  // Compared as text, the earlier content proves the file was neither rewritten nor removed.
  EXPECT_EQ(project.Bin_Files().at("bank2.bin"), "left by an earlier build");
}

TEST(Compile_Project, Model5DeviceNetWithOffsetMaps)
{
  Temp_Project project;
  project.Write("pargen.xml", Pargen({{"Profi_ID", "2"}, {"Profi_Baud", "6"}, {"DN_ID_Device", "9"}, {"DN_Baud", "0"},
                                      {"DN_Num_Byte_IN", "4"}, {"DN_Num_Byte_OUT", "2"}, {"Eth_IP1", "10"}, {"Eth_IP2", "0"},
                                      {"Eth_IP3", "0"}, {"Eth_IP4", "2"}, {"Eth_SM1", "255"}, {"Eth_SM2", "0"}, {"Eth_SM3", "0"},
                                      {"Eth_SM4", "0"}}));
  Copy_Gsd(project, "io.gsd");
  // Slave 7: edited user parameters win over "Prm_Data"; the stored module parameter byte AA
  // replaces the first of the GSD's 05 06; broadcast sets flag bit 1.
  Device first = Slave(7, "io.gsd", 0x1234, 4, 0, {2});
  first.Prm_Data = {1};
  first.Prm_Data_Modify = {3, 4};
  first.Prm_Data_Module[0].Len_User_Prm_Data = 1;
  first.Prm_Data_Module[0].User_Prm_Data[0] = 0xAA;
  first.Send_in_Broadcast = true;
  // Slave 9: sync and freeze enabled, but its GSD file declares neither, so the status stays 0x88.
  Device second = Slave(9, "io.gsd", 0x1234, 0, 2, {1});
  second.Ena_Sync = 1;
  second.Ena_Freeze = 1;
  Write_Network(project, 5, {first, second});
  // Each Nodo_DNET pairs with the slave at the same position in the network file: the first with
  // 7, the second with 9. The row "None" has no offset and leaves no cell.
  project.Write("DefOffset.xml",
                "<Define_Offset><Nodo_DNET><ByteIN><row Offset=\"0\" Mnemonic=\"\"/><row Offset=\"454\" Mnemonic=\"\"/>"
                "<row Offset=\"None\" Mnemonic=\"\"/><row Offset=\"3\" Mnemonic=\"\"/></ByteIN><ByteOUT/></Nodo_DNET>"
                "<Nodo_DNET><ByteIN/><ByteOUT><row Offset=\"1\" Mnemonic=\"\"/><row Offset=\"2\" Mnemonic=\"\"/></ByteOUT></Nodo_DNET>"
                "</Define_Offset>");

  ASSERT_TRUE(Compile_And_Save(5, project.Folder()));
  Golden header = Common(2, 500000, 0x18);
  header.u32(0, 125000).u32(24, 9).raw(40, {10, 0, 0, 2}).raw(44, {255, 0, 0, 0}).raw(48, {255, 255, 255, 255}).u32(360, 2).u32(364, 4);
  Table_Addresses(header).seal();
  EXPECT_TRUE(Same_Bytes(File_Bytes(project, "bin/bank.bin"),
                         Bank(header, {{2, 1}, {7, 4, 0x02, 0, 0, 0x69200, 0x6920C, 0x6920E}, {9, 4, 0, 0, 0, 0x6920F, 0x69217, 0x69219}},
                              {0x0B, 0x88, 0x1E, 0x0A, 0x0B, 0x12, 0x34, 0x00, 0x03, 0x04, 0xAA, 0x06, 0x01, 0x13, 0x00,
                               0x07, 0x88, 0x1E, 0x0A, 0x0B, 0x12, 0x34, 0x00, 0x01, 0x21, 0x02, 0x00, 0x00})));
  // The map is 2048 bytes of 0xFF: inputs in the first 1024, outputs in the second. Each 2-byte
  // cell at twice the offset holds the slave and the row index. For example, row 1 with offset 454
  // gives {7, 1} at 908, row 3 gives {7, 3} at 6, and output offset 2 of slave 9 gives {9, 1} at
  // 1024 + 4.
  Golden maps(2048, 0xFF);
  maps.raw(0, {7, 0}).raw(2 * 454, {7, 1}).raw(2 * 3, {7, 3}).raw(1024 + 2, {9, 0}).raw(1024 + 4, {9, 1});
  EXPECT_TRUE(Same_Bytes(File_Bytes(project, "bin/bank2.bin"), maps.bytes));
}

TEST(Compile_Project, Model7BACnetObjects)
{
  Temp_Project project;
  project.Write("pargen.xml", Pargen({{"Profi_ID", "1"}, {"Profi_Baud", "7"}, {"BACnet_Type", "0"}, {"Eth_IP1", "1"}, {"Eth_IP2", "1"},
                                      {"Eth_IP3", "1"}, {"Eth_IP4", "1"}, {"Eth_SM1", "2"}, {"Eth_SM2", "2"}, {"Eth_SM3", "2"},
                                      {"Eth_SM4", "2"}, {"Eth_EN_GAT", "0"}, {"Eth_GAT1", "3"}, {"Eth_GAT2", "3"}, {"Eth_GAT3", "3"},
                                      {"Eth_GAT4", "3"}, {"Eth_PORT", "47808"}, {"BACnet_Device_Name", "gw"},
                                      {"BACnet_Device_Identifier", "1234"}}));
  Copy_Gsd(project, "io.gsd");
  Device slave = Slave(3, "io.gsd", 0x1234, 0, 2, {1});
  slave.Reset_Data_PROFI = 1;
  slave.Send_in_Broadcast = true;  // no broadcast bit on model 7
  Write_Network(project, 7, {slave});
  project.Write("BACnet_SetAccess.xml",
                "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"Analog Input\" Eng_Unit=\"62\" ID_PROFIBUS=\"3\" Position=\"0\" "
                "Bit=\"0\" Length=\"2\" Swap=\"N\" Mnemonic=\"ai\"/></BACnet_in_Read><BACnet_in_Write><row Data_Type=\"Analog Out\" "
                "Eng_Unit=\"98\" ID_PROFIBUS=\"3\" Position=\"1\" Bit=\"0\" Length=\"1\" Swap=\"N\" Mnemonic=\"ao\"/></BACnet_in_Write>"
                "</BACnet_to_Modbus>");

  ASSERT_TRUE(Compile_And_Save(7, project.Folder()));
  // Model 7 fills its header without Common or Table_Addresses, and seal() still comes last.
  Golden header(2048);
  header.u32(8, 1200).raw(40, {1, 1, 1, 1}).raw(44, {2, 2, 2, 2}).raw(48, {255, 255, 255, 255}).u16(52, 10000).u8(58, 1).u8(59, 0xC0);
  header.u32(60, 1500000).u32(64, 2).u16(76, 47808).fill(84, 256, 0xFF).text(344, "gw").u32(376, 1).u32(380, 1).u32(412, 1234).seal();
  EXPECT_TRUE(Same_Bytes(File_Bytes(project, "bin/bank.bin"),
                         Bank(header, {{1, 1}, {3, 4, 0x01, 0, 0, 0x69200, 0x69208, 0x6920A}}, Blocks_Of_Slave_3)));
  // Each BACnet object is a 32-byte row, the read object at 0 and the write object at 32. Within a
  // row, Eng_Unit is a 16-bit value at +4, Length sits at +6, Position at +7, Mnemonic at +8 and
  // ID_PROFIBUS at +26.
  Golden objects(65536);
  objects.u32(0, 0).u16(4, 62).u8(6, 2).u8(7, 0).text(8, "ai").u8(26, 3);
  objects.u32(32, 1).u16(36, 98).u8(38, 1).u8(39, 1).text(40, "ao").u8(58, 3);
  EXPECT_TRUE(Same_Bytes(File_Bytes(project, "bin/bank2.bin"), objects.bytes));
}

TEST(Compile_Project, Model12CANFrames)
{
  Temp_Project project;
  project.Write("pargen.xml", Pargen({{"Profi_ID", "20"}, {"Profi_Baud", "10"}, {"CAN_Baud", "5"}}));
  Copy_Gsd(project, "io.gsd");
  Device slave = Slave(4, "io.gsd", 0x1234, 2, 2, {1});
  slave.Send_in_Broadcast = true;  // never a flag on the CAN models
  // The expected reset is 8 because 1000 / 128 = 7.8 is rounded up.
  slave.Reset_Data_Modbus = 1;     // 1000 ms: 8 units of 128 ms
  slave.Num_Rec_Frames_CAN = 1;
  slave.Def_Rec_Frame_CAN[0] = TCAN_Rec_Frame{"291", "2.0A (11 bits)", "2", "1000", "rx", {"1", "2", "0", "0", "0", "0", "0", "0"}};
  slave.Num_Send_Frames_CAN = 1;
  slave.Def_Send_Frame_CAN[0] = TCAN_Send_Frame{"0x300", "2.0B (29 bits)", "1", "On Timer", "500", "tx", {"2", "0", "0", "0", "0", "0", "0", "0"}};
  Write_Network(project, 12, {slave});

  ASSERT_TRUE(Compile_And_Save(12, project.Folder()));
  Golden header(2048);
  header.u32(0, 250000).u32(4, 250000).u32(36, 2).raw(40, {192, 168, 2, 205}).raw(44, {255, 255, 255, 0}).raw(48, {255, 255, 255, 255});
  header.u16(52, 10000).u16(54, 2007).u16(56, 2007).u8(58, 20).u8(59, 0x08).u32(60, 12000000).u32(64, 2).seal();
  EXPECT_TRUE(Same_Bytes(File_Bytes(project, "bin/bank.bin"),
                         Bank(header, {{20, 1}, {4, 4, 0, 8, 0, 0x69200, 0x69208, 0x6920A}}, Blocks_Of_Slave_3)));
  // "bank_can.bin" holds 32-byte frame rows, received frames first at 0 and the sent frame at 32.
  // Each row has the identifier as 32 bits, a 16-bit time at byte 4 or 8, the slave 4 at byte 12,
  // the length at byte 14, and eight data positions from byte 16.
  Golden frames(32768);
  // The decimal text "291" becomes 0x123 (23 01), and timeout 1000 becomes E8 03. Data positions
  // "1" and "2" are stored one lower as 00 01, and each "0" becomes 0xFF.
  frames.raw(0, {0x23, 0x01, 0, 0, 0, 0, 0, 0, 0xE8, 0x03, 0, 0, 4, 0, 2, 0, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  // "0x300" is read as hexadecimal, and the 29-bit form sets the top bit, giving 00 03 00 80.
  // Timer 500 becomes F4 01.
  frames.raw(32, {0x00, 0x03, 0, 0x80, 0xF4, 0x01, 0, 0, 0, 0, 0, 0, 4, 1, 1, 0, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_TRUE(Same_Bytes(File_Bytes(project, "bin/bank_can.bin"), frames.bytes));
}

TEST(Compile_Project, EveryModelCompilesTheSameProjectWithItsOwnFiles)
{
  // 4621 = 2048 + 2560 + 13, the header, the table and the 13 block bytes of the one slave. Only
  // the listed models add a second file.
  const std::map<int, std::map<std::string, std::size_t>> sizes = {
      {0, {{"bank.bin", 4621}}},  {1, {{"bank.bin", 4621}}},  {2, {{"bank.bin", 4621}}},
      {3, {{"bank.bin", 4621}}},  {4, {{"bank.bin", 4621}, {"bank2.bin", 2048}}},
      {5, {{"bank.bin", 4621}, {"bank2.bin", 2048}}},  {6, {{"bank.bin", 4621}}},
      {7, {{"bank.bin", 4621}, {"bank2.bin", 65536}}}, {8, {{"bank.bin", 4621}, {"bank2.bin", 57344}}},
      {9, {{"bank.bin", 4621}}},  {10, {{"bank.bin", 4621}, {"bank2.bin", 2048}}},
      {11, {{"bank.bin", 4621}, {"bank_can.bin", 32768}}}, {12, {{"bank.bin", 4621}, {"bank_can.bin", 32768}}},
      {13, {{"bank.bin", 4621}, {"bank2.bin", 57344}}},
  };
  // One settings file carrying the elements of every model, so each model finds the ones it reads.
  std::string every_element;
  for (const char* name : {"Modbus_Slave_READ_INPUT_REG", "Modbus_TCP_Slave_READ_INPUT_REG", "Eth_EN_GAT", "Eth_PORT", "CAN_Baud"})
    every_element += std::string("<") + name + ">0</" + name + ">";
  for (const char* prefix : {"Eth_IP", "Eth_SM", "Eth_GAT"})
    for (int i = 1; i <= 4; ++i) every_element += std::string("<") + prefix + std::to_string(i) + ">1</" + prefix + std::to_string(i) + ">";
  for (const auto& [model, files] : sizes) {
    SCOPED_TRACE(model);
    Temp_Project project;
    project.Write("pargen.xml", "<Par_Gen><Profi_ID>1</Profi_ID><Profi_Baud>0</Profi_Baud>" + every_element + "</Par_Gen>");
    project.Write("Net_Profi.xml", Slave_At_3);
    Copy_Gsd(project, "io.gsd");
    ASSERT_TRUE(Compile_And_Save(model, project.Folder()));
    std::map<std::string, std::size_t> written;
    // Only names and sizes are kept, so the comparison fails on any extra or missing file as well
    // as on a wrong size.
    for (const auto& [name, bytes] : project.Bin_Files()) written[name] = bytes.size();
    EXPECT_EQ(written, files);
    const Byte_Image bank = File_Bytes(project, "bin/bank.bin");
    // Whatever the model, the slave's blocks are the same 13 bytes right after header and table.
    EXPECT_TRUE(Same_Bytes(Slice(bank, 2048 + 2560, 13), Byte_Image(Blocks_Of_Slave_3)));
  }
}

}  // namespace
