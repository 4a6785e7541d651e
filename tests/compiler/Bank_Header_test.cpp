/*
 * Checks Build_Bank_Header, which turns the elements of a project's pargen.xml into a 2048-byte
 * header image for a given model, and the rate and code tables behind its fields. Header_For
 * writes the XML into a fresh Temp_Project, loads it, builds the header with optional counts and
 * Modbus slaves, and passes out the master address the builder reports. Most expected images start
 * from Common with the Profi_ID value, Profibus_Rate of Profi_Baud and Gateway_Type_Code of the
 * model. The model's own fields are then added at fixed offsets, and the image is sealed before a
 * byte-by-byte compare. Missing or unreadable required elements end in a Compile_Failure naming
 * the element and the file.
 */
#include "base/Project_File_Reader.h"
#include "compiler/Compiler_Test_Support.h"
#include "compiler/UBank_Header.h"

#include <functional>

namespace {

// The project lives only for this call. Counts and slaves default to empty, and master may be null
// when the caller does not need the reported address.
Byte_Image Header_For(int model, const std::string& pargen, const Header_Counts& counts = {},
                      const std::vector<Modbus_Slave>& slaves = {}, uint8_t* master = nullptr)
{
  Temp_Project project;
  project.Write("pargen.xml", pargen);
  Project_Xml_File file(project.Folder(), "pargen.xml");
  // EXPECT rather than ASSERT, since this helper returns a value; a failed load is reported and
  // the build still runs.
  EXPECT_TRUE(file.Load());
  uint8_t master_address = 0;
  // The builder writes master_address through the reference, and it is copied out afterwards.
  Byte_Image header = Build_Bank_Header(model, file.Root_Reader(), counts, slaves, master_address);
  if (master) *master = master_address;
  return header;
}


TEST(Bank_Header, Model13WithTheDefaultPageSettings)
{
  Header_Counts counts;
  // Six CANopen row counts, written as u32 values at offsets 420 to 440.
  counts.canopen_rows = {3, 0, 1, 0, 2, 1};
  uint8_t master = 0;
  // CANopen_Baud 8 gives 1000000 at offset 0, and the delay 10 becomes 10000 at 412. The SDO
  // timeout of 10000 is stored as is at 416.
  const Byte_Image header = Header_For(13, Pargen({{"Profi_ID", "20"}, {"Profi_Baud", "10"}, {"CANopen_ID", "5"}, {"CANopen_Baud", "8"},
                                                   {"CANopen_Set_Operational", "0"}, {"CANopen_Net_Operational", "0"},
                                                   {"CANopen_Delay", "10"}, {"CANopen_SDO_Timeout", "10000"},
                                                   {"Eth_IP1", "10"}}),
                                       counts, {}, &master);
  // Profi_ID 20, Profibus_Rate(10) = 115200 and Gateway_Type_Code(13) = 0x10.
  Golden g = Common(20, 115200, 0x10);
  // Although Eth_IP1 is given, model 13 writes the default address and mask, and 255 in all four
  // gateway bytes.
  g.u32(0, 1000000).raw(40, {192, 168, 2, 205}).raw(44, {255, 255, 255, 0}).raw(48, {255, 255, 255, 255});
  g.u32(404, 5).u32(408, 0).u32(412, 10000).u32(416, 10000);
  g.u32(420, 3).u32(424, 0).u32(428, 1).u32(432, 0).u32(436, 2).u32(440, 1);
  Table_Addresses(g).seal();
  EXPECT_TRUE(Same_Bytes(header, g.bytes));
  // The reported master address equals Profi_ID.
  EXPECT_EQ(master, 20);
}

// One row of the table test: expect overwrites the blank Golden it receives, and slaves is passed
// to the builder as the Modbus slave list.
struct Header_Case {
  const char* name;
  int model;
  std::string pargen;
  std::function<void(Golden&)> expect;
  std::vector<Modbus_Slave> slaves = {};
};

std::vector<Header_Case> Header_Cases()
{
  return {
      {"model 0 Modbus slave: parity, delay, input registers, ID map (later slave wins, 127 left out)", 0,
       Pargen({{"Profi_ID", "2"}, {"Profi_Baud", "11"}, {"Modbus_Baud", "4"}, {"Modbus_Parity", "1"},
               {"Modbus_Answer_Delay", "4294967295"}, {"Modbus_Slave_READ_INPUT_REG", "1"}, {"Eth_IP1", "10"}, {"Eth_IP2", "0"},
               {"Eth_IP3", "0"}, {"Eth_IP4", "0x07"}, {"Eth_SM1", "255"}, {"Eth_SM2", "255"}, {"Eth_SM3", "0"}, {"Eth_SM4", "0"}}),
       [](Golden& g) {
         // Profi_Baud 11 gives 1500000 and model 0 gives type code 0x20.
         g = Common(2, 1500000, 0x20);
         // Modbus_Baud 4 gives 19200 and Modbus_Parity 1 gives code 2. Eth_IP4 written as 0x07 is
         // read as hex 7.
         g.u32(8, 19200).u32(12, 2).raw(40, {10, 0, 0, 7}).raw(44, {255, 255, 0, 0}).raw(48, {255, 255, 255, 255});
         // Bit 0x80 at 80 marks input registers, and the answer delay is kept as a full u32. The
         // ID map at 84 is indexed by a slave's second value and holds its first. At index 7 the
         // later slave's 5 replaces 3, the slave with 127 leaves index 9 unwritten, and index 4
         // holds 4.
         g.u32(80, 0x80).u32(340, 0xFFFFFFFF).u8(84 + 7, 5).u8(84 + 4, 4);
         Table_Addresses(g);
       },
       {{3, 7}, {5, 7}, {127, 9}, {4, 4}}},
      {"model 0 defaults: Modbus rate 115200, parity and delay 0, option clear", 0,
       Pargen({{"Profi_ID", "1"}, {"Profi_Baud", "0"}, {"Modbus_Parity", "x"}, {"Modbus_Slave_READ_INPUT_REG", "0"},
               {"Eth_IP1", "1"}, {"Eth_IP2", "2"}, {"Eth_IP3", "3"}, {"Eth_IP4", "4"}, {"Eth_SM1", "5"}, {"Eth_SM2", "6"},
               {"Eth_SM3", "7"}, {"Eth_SM4", "8"}}),
       [](Golden& g) {
         // Profi_Baud 0 gives 9600. With no Modbus_Baud the rate is 115200, the unreadable parity
         // gives 0, and the input-register option stays clear.
         g = Common(1, 9600, 0x20);
         g.u32(8, 115200).raw(40, {1, 2, 3, 4}).raw(44, {5, 6, 7, 8}).raw(48, {255, 255, 255, 255});
         Table_Addresses(g);
       }},
      {"model 1 Modbus TCP: no gateway when Eth_EN_GAT is 0, port twice", 1,
       Pargen({{"Profi_ID", "0x7E"}, {"Profi_Baud", "6"}, {"Eth_IP1", "192"}, {"Eth_IP2", "168"}, {"Eth_IP3", "0"}, {"Eth_IP4", "5"},
               {"Eth_SM1", "255"}, {"Eth_SM2", "255"}, {"Eth_SM3", "255"}, {"Eth_SM4", "0"}, {"Eth_EN_GAT", "0"}, {"Eth_GAT1", "192"},
               {"Eth_GAT2", "168"}, {"Eth_GAT3", "0"}, {"Eth_GAT4", "1"}, {"Eth_PORT", "502"}, {"Modbus_TCP_Slave_READ_INPUT_REG", "1"}}),
       [](Golden& g) {
         g = Common(126, 500000, 0x40);
         // Eth_EN_GAT 0 leaves 255 in all gateway bytes even though Eth_GAT values are given, and
         // port 502 goes to both 54 and 56.
         g.raw(40, {192, 168, 0, 5}).raw(44, {255, 255, 255, 0}).raw(48, {255, 255, 255, 255}).u16(54, 502).u16(56, 502).u32(80, 0x80);
         // The single slave puts 1 at index 9 of the ID map.
         g.u8(84 + 9, 1);
         Table_Addresses(g);
       },
       {{1, 9}}},
      {"model 2 Ethernet: gateway used, companion board", 2,
       Pargen({{"Profi_ID", "3"}, {"Profi_Baud", "9"}, {"Eth_IP1", "192"}, {"Eth_IP2", "168"}, {"Eth_IP3", "0"}, {"Eth_IP4", "5"},
               {"Eth_SM1", "255"}, {"Eth_SM2", "255"}, {"Eth_SM3", "255"}, {"Eth_SM4", "0"}, {"Eth_EN_GAT", "1"}, {"Eth_GAT1", "192"},
               {"Eth_GAT2", "168"}, {"Eth_GAT3", "0"}, {"Eth_GAT4", "1"}, {"Eth_PORT", "70000"}, {"Eth_IP1_Dest", "192"},
               {"Eth_IP2_Dest", "168"}, {"Eth_IP3_Dest", "0"}, {"Eth_IP4_Dest", "6"}, {"Eth_PORT_Dest", "10001"}}),
       [](Golden& g) {
         g = Common(3, 6000000, 0x00);
         // With the gateway enabled, its address goes to 48. Port 70000 keeps only its low 16 bits
         // in both port fields.
         g.raw(40, {192, 168, 0, 5}).raw(44, {255, 255, 255, 0}).raw(48, {192, 168, 0, 1}).u16(54, 70000 & 0xFFFF).u16(56, 70000 & 0xFFFF);
         // The companion board's address at 72 and its port at 76 come from the _Dest elements.
         g.raw(72, {192, 168, 0, 6}).u16(76, 10001);
         Table_Addresses(g);
       }},
      {"model 3 Ethernet slave: companion defaults 0, flag at 78", 3,
       Pargen({{"Profi_ID", "3"}, {"Profi_Baud", "8"}, {"Eth_IP1", "1"}, {"Eth_IP2", "1"}, {"Eth_IP3", "1"}, {"Eth_IP4", "1"},
               {"Eth_SM1", "2"}, {"Eth_SM2", "2"}, {"Eth_SM3", "2"}, {"Eth_SM4", "2"}, {"Eth_EN_GAT", "1"}, {"Eth_GAT1", "3"},
               {"Eth_GAT2", "3"}, {"Eth_GAT3", "3"}, {"Eth_GAT4", "3"}, {"Eth_PORT", "502"}}),
       [](Golden& g) {
         g = Common(3, 3000000, 0x04);
         // Without _Dest elements the companion fields stay 0, and byte 78 is set to 1 for this
         // model.
         g.raw(40, {1, 1, 1, 1}).raw(44, {2, 2, 2, 2}).raw(48, {3, 3, 3, 3}).u16(54, 502).u16(56, 502).u8(78, 1);
         Table_Addresses(g);
       }},
      {"model 4 EtherNet/IP: port 44818, input count first", 4,
       Pargen({{"Profi_ID", "4"}, {"Profi_Baud", "7"}, {"Eth_IP1", "1"}, {"Eth_IP2", "1"}, {"Eth_IP3", "1"}, {"Eth_IP4", "1"},
               {"Eth_SM1", "2"}, {"Eth_SM2", "2"}, {"Eth_SM3", "2"}, {"Eth_SM4", "2"}, {"Eth_EN_GAT", "0"}, {"Eth_GAT1", "3"},
               {"Eth_GAT2", "3"}, {"Eth_GAT3", "3"}, {"Eth_GAT4", "3"}, {"Num_Byte_IN", "500"}, {"Num_Byte_OUT", "65537"}}),
       [](Golden& g) {
         g = Common(4, 1500000, 0x80);
         // Port 44818 is written in both fields with no Eth_PORT element given, and with the
         // gateway off, 48 holds 255s.
         g.raw(40, {1, 1, 1, 1}).raw(44, {2, 2, 2, 2}).raw(48, {255, 255, 255, 255}).u16(54, 44818).u16(56, 44818);
         // Input count at 360 and output count at 364; 65537 keeps its low 16 bits, which is 1.
         g.u32(360, 500).u32(364, 1);
         Table_Addresses(g);
       }},
      {"model 5 DeviceNet: output count first, node address, rate", 5,
       Pargen({{"Profi_ID", "5"}, {"Profi_Baud", "5"}, {"DN_ID_Device", "63"}, {"DN_Baud", "1"}, {"DN_Num_Byte_IN", "30"},
               {"DN_Num_Byte_OUT", "25"}, {"Eth_IP1", "1"}, {"Eth_IP2", "1"}, {"Eth_IP3", "1"}, {"Eth_IP4", "1"}, {"Eth_SM1", "2"},
               {"Eth_SM2", "2"}, {"Eth_SM3", "2"}, {"Eth_SM4", "2"}}),
       [](Golden& g) {
         g = Common(5, 187500, 0x18);
         // DN_Baud 1 gives 250000 at 0, and DN_ID_Device goes to 24.
         g.u32(0, 250000).u32(24, 63).raw(40, {1, 1, 1, 1}).raw(44, {2, 2, 2, 2}).raw(48, {255, 255, 255, 255});
         // The order is reversed from model 4: output count 25 at 360, input count 30 at 364.
         g.u32(360, 25).u32(364, 30);
         Table_Addresses(g);
       }},
      {"model 10 DeviceNet: fixed addresses, defaults node 3 and 500K", 10,
       Pargen({{"Profi_ID", "6"}, {"Profi_Baud", "4"}}),
       [](Golden& g) {
         g = Common(6, 93750, 0x18);
         // Model 10 needs no DeviceNet or Ethernet elements: the node is 3, the rate 500000, and
         // address and mask are the defaults.
         g.u32(0, 500000).u32(24, 3).raw(40, {192, 168, 2, 205}).raw(44, {255, 255, 255, 0}).raw(48, {255, 255, 255, 255});
         Table_Addresses(g);
       }},
      {"model 6 PROFINET: port 10001, default station name", 6,
       Pargen({{"Profi_ID", "7"}, {"Profi_Baud", "3"}, {"Eth_IP1", "1"}, {"Eth_IP2", "1"}, {"Eth_IP3", "1"}, {"Eth_IP4", "1"},
               {"Eth_SM1", "2"}, {"Eth_SM2", "2"}, {"Eth_SM3", "2"}, {"Eth_SM4", "2"}, {"Eth_EN_GAT", "1"}, {"Eth_GAT1", "3"},
               {"Eth_GAT2", "3"}, {"Eth_GAT3", "3"}, {"Eth_GAT4", "3"}, {"Eth_PORT", "34964"}}),
       [](Golden& g) {
         g = Common(7, 45450, 0xC0);
         // Port 10001 replaces the given Eth_PORT 34964, and with no Profinet_Name_Of_Station the
         // default name goes to 344.
         g.raw(40, {1, 1, 1, 1}).raw(44, {2, 2, 2, 2}).raw(48, {3, 3, 3, 3}).u16(54, 10001).u16(56, 10001).text(344, "DeviceName1");
         Table_Addresses(g);
       }},
      {"model 6 PROFINET: a 20-character name keeps its first 16", 6,
       Pargen({{"Profi_ID", "7"}, {"Profi_Baud", "2"}, {"Eth_IP1", "1"}, {"Eth_IP2", "1"}, {"Eth_IP3", "1"}, {"Eth_IP4", "1"},
               {"Eth_SM1", "2"}, {"Eth_SM2", "2"}, {"Eth_SM3", "2"}, {"Eth_SM4", "2"}, {"Eth_EN_GAT", "0"}, {"Eth_GAT1", "3"},
               {"Eth_GAT2", "3"}, {"Eth_GAT3", "3"}, {"Eth_GAT4", "3"}, {"Profinet_Name_Of_Station", "station-\xC3\xA9-123456789"}}),
       [](Golden& g) {
         g = Common(7, 31250, 0xC0);
         g.raw(40, {1, 1, 1, 1}).raw(44, {2, 2, 2, 2}).raw(48, {255, 255, 255, 255}).u16(54, 10001).u16(56, 10001);
         // The UTF-8 é is stored as the single byte 0xE9, and the text stops after 16 bytes: 8 + 1
         // + 7.
         g.text(344, "station-").u8(352, 0xE9).text(353, "-123456");
         Table_Addresses(g);
       }},
      {"model 8 CANopen: program port address, rate and flags, missing values defaulted, delay cut to 32 bits", 8,
       Pargen({{"Profi_ID", "8"}, {"Profi_Baud", "1"}, {"CANopen_ID", "127"}, {"CANopen_Baud", "x"}, {"CANopen_Set_Operational", "1"},
               {"CANopen_Net_Operational", "1"}, {"CANopen_Delay", "99999999999"}, {"Eth_IP1", "1"}, {"Eth_IP2", "1"}, {"Eth_IP3", "1"}, {"Eth_IP4", "1"},
               {"Eth_SM1", "2"}, {"Eth_SM2", "2"}, {"Eth_SM3", "2"}, {"Eth_SM4", "2"}}),
       [](Golden& g) {
         // Profi_Baud 1 gives 19200. Both operational elements at 1 give 3 at 408, and the missing
         // SDO timeout gives 10000 at 416.
         g = Common(8, 19200, 0x10);
         // The unreadable CANopen_Baud gives 250000 at 0.
         g.u32(0, 250000).raw(40, {1, 1, 1, 1}).raw(44, {2, 2, 2, 2}).raw(48, {255, 255, 255, 255});
         g.u32(404, 127).u32(408, 3).u32(412, 276446232).u32(416, 10000);  // the delay times 1000 in 32 bits
         Table_Addresses(g);
       }},
      {"model 9 BACnet master: serial line and addresses from its BACnet elements", 9,
       Pargen({{"Profi_ID", "9"}, {"Profi_Baud", "10"}, {"BACnet_Master_Type", "1"}, {"Eth_IP1", "192"}, {"Eth_IP2", "168"},
               {"Eth_IP3", "2"}, {"Eth_IP4", "9"}, {"Eth_SM1", "255"}, {"Eth_SM2", "255"}, {"Eth_SM3", "255"}, {"Eth_SM4", "0"},
               {"Eth_EN_GAT", "0"}, {"Eth_GAT1", "0"}, {"Eth_GAT2", "0"}, {"Eth_GAT3", "0"}, {"Eth_GAT4", "0"}, {"Eth_PORT", "47808"},
               {"BACnet_Device_Name", "devicename1"}, {"BACnet_Device_Identifier", "47808"}, {"BACnet_Ser_Baudrate", "3"},
               {"BACnet_Ser_Parity", "2"}, {"BACnet_Ser_NAME_STA", "devicename1"}, {"BACnet_Ser_ID", "0"},
               {"BACnet_Ser_MaxMaster", "1"}, {"BACnet_Ser_MaxInfoFrames", "1"}}),
       [](Golden& g) {
         g = Common(9, 115200, 0x20);
         // BACnet_Ser_Baudrate 3 gives 9600 at 8. BACnet_Ser_Parity 2 is stored as 2 at 12, not
         // passed through Modbus_Parity_Code. The gateway is off, so 48 holds 255s.
         g.u32(8, 9600).u32(12, 2).raw(40, {192, 168, 2, 9}).raw(44, {255, 255, 255, 0}).raw(48, {255, 255, 255, 255});
         Table_Addresses(g);
       }},
  };
}

TEST(Bank_Header, EveryModelFamilyByteForByte)
{
  // Each case starts from a blank 2048-byte Golden, lets expect fill it and seals it. It is then
  // compared with the image built from the same XML and slaves, and SCOPED_TRACE names the failing
  // case.
  for (const Header_Case& c : Header_Cases()) {
    SCOPED_TRACE(c.name);
    Golden expected(2048);
    c.expect(expected);
    expected.seal();
    EXPECT_TRUE(Same_Bytes(Header_For(c.model, c.pargen, {}, c.slaves), expected.bytes));
  }
}

// With BACnet/IP the rate field holds 1200 although BACnet_Ser_Baudrate is 5, which gives 38400
// under MS/TP. Only the IP case takes its port from Eth_PORT.
TEST(Bank_Header, Model7BACnetIPAndSerial)
{
  Header_Counts counts;
  // Counts of 1 to 18 by type make each count's place in the header visible.
  for (uint32_t t = 0; t < 18; ++t) counts.bacnet_objects[t] = t + 1;
  const std::string ethernet = "<Eth_IP1>1</Eth_IP1><Eth_IP2>1</Eth_IP2><Eth_IP3>1</Eth_IP3><Eth_IP4>1</Eth_IP4>"
                               "<Eth_SM1>2</Eth_SM1><Eth_SM2>2</Eth_SM2><Eth_SM3>2</Eth_SM3><Eth_SM4>2</Eth_SM4>"
                               "<Eth_EN_GAT>1</Eth_EN_GAT><Eth_GAT1>3</Eth_GAT1><Eth_GAT2>3</Eth_GAT2><Eth_GAT3>3</Eth_GAT3><Eth_GAT4>3</Eth_GAT4>";
  // Model 7 is written out without Common: Profi_ID 11 at 58, Gateway_Type_Code(7) = 0xC0 at 59,
  // Profibus_Rate(7) = 1500000 at 60, and the ID map at 84 filled with 0xFF.
  auto expected = [&](uint32_t rate, uint32_t parity, uint16_t port, const std::string& name, uint32_t identifier) {
    Golden g(2048);
    g.u32(8, rate).u32(12, parity).raw(40, {1, 1, 1, 1}).raw(44, {2, 2, 2, 2}).raw(48, {3, 3, 3, 3}).u16(52, 10000);
    g.u8(58, 11).u8(59, 0xC0).u32(60, 1500000).u32(64, 2).u16(76, port).fill(84, 256, 0xFF).text(344, name);
    // Counts for types 0 to 8 sit at 376 to 408 and those for types 9 to 17 from 416, with the
    // identifier between them at 412.
    for (uint32_t t = 0; t < 9; ++t) g.u32(376 + 4 * t, t + 1).u32(416 + 4 * t, t + 10);
    g.u32(412, identifier);
    return g.seal().bytes;
  };
  // BACnet/IP without an identifier: 1; the name of 20 characters keeps 16.
  EXPECT_TRUE(Same_Bytes(Header_For(7, "<Par_Gen><Profi_ID>11</Profi_ID><Profi_Baud>7</Profi_Baud><BACnet_Type>0</BACnet_Type>" + ethernet +
                                           "<Eth_PORT>47809</Eth_PORT><BACnet_Device_Name>abcdefghijklmnopqrst</BACnet_Device_Name>"
                                           "<BACnet_Ser_Baudrate>5</BACnet_Ser_Baudrate></Par_Gen>",
                                       counts),
                         expected(1200, 0, 47809, "abcdefghijklmnop", 1)));
  // MS/TP: serial rate and parity as stored (1 is odd), port always 47808, no MAC address gives 0.
  EXPECT_TRUE(Same_Bytes(Header_For(7, "<Par_Gen><Profi_ID>11</Profi_ID><Profi_Baud>7</Profi_Baud><BACnet_Type>1</BACnet_Type>" + ethernet +
                                           "<Eth_PORT>47809</Eth_PORT><BACnet_Device_Identifier>77</BACnet_Device_Identifier>"
                                           "<BACnet_Ser_Baudrate>5</BACnet_Ser_Baudrate><BACnet_Ser_Parity>1</BACnet_Ser_Parity>"
                                           "<BACnet_Ser_NAME_STA>mstp</BACnet_Ser_NAME_STA></Par_Gen>",
                                       counts),
                         expected(38400, 1, 47808, "mstp", 0)));
  // PTP without serial settings: 9600, no parity, default name.
  EXPECT_TRUE(Same_Bytes(Header_For(7, "<Par_Gen><Profi_ID>11</Profi_ID><Profi_Baud>7</Profi_Baud><BACnet_Type>2</BACnet_Type>" + ethernet +
                                           "</Par_Gen>",
                                       counts),
                         expected(9600, 0, 47808, "bacnet_name1", 0)));
}

TEST(Bank_Header, RateAndCodeTablesAsTheFirmwareReadsThem)
{
  // Index 10 gives 115200, and -1 gives 1500000, the same as index 11.
  const uint32_t profibus[] = {9600, 19200, 31250, 45450, 93750, 187500, 500000, 1500000, 3000000, 6000000, 115200, 1500000};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Profibus_Rate(i), profibus[i]) << i;
  EXPECT_EQ(Profibus_Rate(-1), 1500000u);
  // Index 8, past the listed rates, gives 9600.
  const uint32_t serial[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 9600};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Serial_Rate(i), serial[i]) << i;
  EXPECT_EQ(Modbus_Parity_Code(0), 0u);
  // Codes 1 and 2 swap: 1 gives 2 and 2 gives 1, while 0 and 3 give 0.
  EXPECT_EQ(Modbus_Parity_Code(1), 2u);
  EXPECT_EQ(Modbus_Parity_Code(2), 1u);
  EXPECT_EQ(Modbus_Parity_Code(3), 0u);
  // Indexes 0 and 1 give 125000 and 250000; index 7 gives 500000.
  EXPECT_EQ(DeviceNet_Rate(0), 125000u);
  EXPECT_EQ(DeviceNet_Rate(1), 250000u);
  EXPECT_EQ(DeviceNet_Rate(7), 500000u);
  // Index 9, past the listed rates, gives 250000.
  const uint32_t canopen[] = {10000, 20000, 50000, 100000, 125000, 250000, 500000, 800000, 1000000, 250000};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(CANopen_Rate(i), canopen[i]) << i;
  // One code per model from 0 to 13; these are the values that appear as the third argument of
  // Common above.
  const uint8_t codes[] = {0x20, 0x40, 0x00, 0x04, 0x80, 0x18, 0xC0, 0xC0, 0x10, 0x20, 0x18, 0x08, 0x08, 0x10};
  for (int model = 0; model < 14; ++model) EXPECT_EQ(Gateway_Type_Code(model), codes[model]) << model;
}

TEST(Bank_Header, RequiredElementsStopTheCompileWithTheirName)
{
  struct Failure_Case {
    int model;
    std::string pargen;
    std::string element;
  };
  const std::string ip = "<Eth_IP1>1</Eth_IP1><Eth_IP2>1</Eth_IP2><Eth_IP3>1</Eth_IP3><Eth_IP4>1</Eth_IP4>"
                         "<Eth_SM1>2</Eth_SM1><Eth_SM2>2</Eth_SM2><Eth_SM3>2</Eth_SM3><Eth_SM4>2</Eth_SM4>";
  // Each case names the element reported first; a missing value, a non-number and a trailing space
  // all stop the build. Model 5 with only Eth_IP1 stops at Eth_IP2, and model 9 with no Ethernet
  // elements stops at Eth_IP1.
  const std::vector<Failure_Case> cases = {
      {13, "<Par_Gen><Profi_Baud>1</Profi_Baud></Par_Gen>", "Profi_ID"},
      {13, "<Par_Gen><Profi_ID>abc</Profi_ID><Profi_Baud>1</Profi_Baud></Par_Gen>", "Profi_ID"},
      {13, "<Par_Gen><Profi_ID>1</Profi_ID></Par_Gen>", "Profi_Baud"},
      {13, "<Par_Gen><Profi_ID>1</Profi_ID><Profi_Baud>1 </Profi_Baud></Par_Gen>", "Profi_Baud"},
      {0, "<Par_Gen><Profi_ID>1</Profi_ID><Profi_Baud>1</Profi_Baud>" + ip + "</Par_Gen>", "Modbus_Slave_READ_INPUT_REG"},
      {5, "<Par_Gen><Profi_ID>1</Profi_ID><Profi_Baud>1</Profi_Baud><Eth_IP1>1</Eth_IP1></Par_Gen>", "Eth_IP2"},
      {8, "<Par_Gen><Profi_ID>1</Profi_ID><Profi_Baud>1</Profi_Baud><Eth_IP1>1</Eth_IP1><Eth_IP2>1</Eth_IP2><Eth_IP3>1</Eth_IP3>"
          "<Eth_IP4>1</Eth_IP4><Eth_SM1>2</Eth_SM1><Eth_SM2>2</Eth_SM2><Eth_SM3>2</Eth_SM3><Eth_SM4>-</Eth_SM4></Par_Gen>",
       "Eth_SM4"},
      {4, "<Par_Gen><Profi_ID>1</Profi_ID><Profi_Baud>1</Profi_Baud>" + ip + "</Par_Gen>", "Eth_GAT1"},
      {7, "<Par_Gen><Profi_ID>1</Profi_ID><Profi_Baud>1</Profi_Baud>" + ip +
              "<Eth_GAT1>1</Eth_GAT1><Eth_GAT2>1</Eth_GAT2><Eth_GAT3>1</Eth_GAT3><Eth_GAT4>1</Eth_GAT4></Par_Gen>",
       "Eth_EN_GAT"},
      {1, "<Par_Gen><Profi_ID>1</Profi_ID><Profi_Baud>1</Profi_Baud>" + ip +
              "<Eth_EN_GAT>0</Eth_EN_GAT><Eth_GAT1>1</Eth_GAT1><Eth_GAT2>1</Eth_GAT2><Eth_GAT3>1</Eth_GAT3><Eth_GAT4>1</Eth_GAT4></Par_Gen>",
       "Eth_PORT"},
      {1, "<Par_Gen><Profi_ID>1</Profi_ID><Profi_Baud>1</Profi_Baud>" + ip +
              "<Eth_EN_GAT>0</Eth_EN_GAT><Eth_GAT1>1</Eth_GAT1><Eth_GAT2>1</Eth_GAT2><Eth_GAT3>1</Eth_GAT3><Eth_GAT4>1</Eth_GAT4>"
              "<Eth_PORT>502</Eth_PORT></Par_Gen>",
       "Modbus_TCP_Slave_READ_INPUT_REG"},
      {9, "<Par_Gen><Profi_ID>1</Profi_ID><Profi_Baud>1</Profi_Baud></Par_Gen>", "Eth_IP1"},
  };
  for (const Failure_Case& c : cases) {
    SCOPED_TRACE(c.pargen);
    try {
      Header_For(c.model, c.pargen);
      ADD_FAILURE() << "no failure";
    } catch (const Compile_Failure& failure) {
      const std::string message = failure.what();
      // Spaces on both sides make the match a whole name, so Eth_IP1 is not found as part of a
      // longer element name.
      EXPECT_NE(message.find(" " + c.element + " "), std::string::npos) << message;
      EXPECT_NE(message.find("pargen.xml"), std::string::npos) << message;
    }
  }
}

}  // namespace
