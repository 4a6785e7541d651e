/*
 * Fills the 2048-byte bank header for one gateway model from the settings of "pargen.xml" and
 * seals it with a checksum. Build_Bank_Header writes the fields shared by the models and calls the
 * model-specific writers, which branch on the model number. Model 7 writes its BACnet settings
 * where the other models write the CANopen block, because the two forms share offsets. The rate
 * and code tables turn the page's list indexes into the values stored in the header. Seal_Header
 * runs last, after every other field is written.
 */
#include "compiler/UBank_Header.h"

#include "base/Project_File_Reader.h"
#include "compiler/Compiler_Texts.h"
#include "compiler/UPargen_Reader.h"

namespace {

constexpr Octets Fixed_IP = {192, 168, 2, 205};
constexpr Octets Fixed_Mask = {255, 255, 255, 0};
constexpr Octets No_Gateway = {255, 255, 255, 255};
constexpr uint32_t BACnet_Udp_Port = 47808;
// Load addresses written into the header for each of the six CANopen tables, for every model
// except 7.
constexpr uint32_t CANopen_Table_Addresses[CANopen_Table_Count] = {0x56000, 0x5A000, 0x5E000, 0x60000, 0x62000, 0x63000};

// Models 10 and 13 read no address or mask from the file; Write_Addresses gives them Fixed_IP and
// Fixed_Mask.
bool Reads_Ethernet(int model) { return model != 10 && model != 13; }
// Only these models take a gateway from the file; every other model gets No_Gateway.
bool Has_Gateway(int model) { return model == 1 || model == 2 || model == 3 || model == 4 || model == 6 || model == 7; }
bool Is_Modbus_Serial(int model) { return model == 0 || model == 9; }
bool Is_DeviceNet(int model) { return model == 5 || model == 10; }
bool Is_CANopen(int model) { return model == 8 || model == 13; }

// Keeps the low 8 bits, so 300 becomes 44.
uint8_t Low_8(int64_t value) { return static_cast<uint8_t>(value); }

// Rate, parity and delay start at 1200, 0 and 0. A model 7 project whose BACnet_Type is 0 or
// missing matches no branch and keeps those values.
void Write_Serial_Settings(int model, const Xml_Item_Reader& pargen, Byte_Image& header)
{
  uint32_t rate = 1200;
  uint32_t parity = 0;
  uint32_t delay = 0;
  if (model == 0) {
    // A missing element gives index 7, which Serial_Rate maps to 115200.
    rate = Serial_Rate(Low_8(pargen.Int_Or("Modbus_Baud", 7)));
    // The page's parity index goes through Modbus_Parity_Code, so page 1 (Even) is stored as code
    // 2.
    parity = Modbus_Parity_Code(Low_8(pargen.Int_Or("Modbus_Parity", 0)));
    delay = static_cast<uint32_t>(pargen.Int_Or("Modbus_Answer_Delay", 0));
  } else if (model == 9) {
    // The BACnet master stores its serial line under the BACnet names; its parity list is the header's code.
    rate = Serial_Rate(Low_8(pargen.Int_Or("BACnet_Ser_Baudrate", 7)));
    parity = Low_8(pargen.Int_Or("BACnet_Ser_Parity", 0));
    delay = static_cast<uint32_t>(pargen.Int_Or("Modbus_Answer_Delay", 0));
  } else if (model == 7 && pargen.Int_Or("BACnet_Type", 0) != 0) {
    // The serial BACnet form of model 7 defaults to index 3, which is 9600, and writes no answer
    // delay.
    rate = Serial_Rate(Low_8(pargen.Int_Or("BACnet_Ser_Baudrate", 3)));
    parity = Low_8(pargen.Int_Or("BACnet_Ser_Parity", 0));
  }
  Put_U32(header, TBankHeader::Serial_Rate, rate);
  Put_U32(header, TBankHeader::Serial_Parity, parity);
  Put_U32(header, TBankHeader::Answer_Delay, delay);
}

void Write_Addresses(int model, const Xml_Item_Reader& pargen, Byte_Image& header)
{
  if (Reads_Ethernet(model)) {
    Put_Octets(header, TBankHeader::IP_Address, Read_Octets(pargen, "Eth_IP"));
    Put_Octets(header, TBankHeader::Subnet_Mask, Read_Octets(pargen, "Eth_SM"));
  } else {
    Put_Octets(header, TBankHeader::IP_Address, Fixed_IP);
    Put_Octets(header, TBankHeader::Subnet_Mask, Fixed_Mask);
  }
  if (Has_Gateway(model)) {
    const auto gateway = Read_Octets(pargen, "Eth_GAT");
    // Eth_EN_GAT must exist. The gateway octets are read even when the gateway is disabled.
    const bool used = Low_8(pargen.Required_Int("Eth_EN_GAT")) != 0;
    Put_Octets(header, TBankHeader::Gateway, used ? gateway : No_Gateway);
  } else {
    Put_Octets(header, TBankHeader::Gateway, No_Gateway);
  }
}

// Models 1 to 3 read Eth_PORT and cut it to 16 bits, models 4 and 6 use fixed ports, and every
// other model gets 0.
uint32_t Port_Of(int model, const Xml_Item_Reader& pargen)
{
  if (model == 1 || model == 2 || model == 3) return static_cast<uint16_t>(pargen.Required_Int("Eth_PORT"));
  if (model == 4) return 44818;
  if (model == 6) return 10001;
  return 0;
}

// The input-register option of the Modbus models: the element must exist.
void Write_Input_Register_Option(const Xml_Item_Reader& pargen, const char* element, Byte_Image& header)
{
  // Only the exact text "1" sets bit 0x80; any other text writes 0 to the whole word.
  Put_U32(header, TBankHeader::Option_Flags, pargen.Required_Text(element) == "1" ? 0x80 : 0);
}

void Write_Companion_Board(const Xml_Item_Reader& pargen, Byte_Image& header)
{
  static const char* const names[4] = {"Eth_IP1_Dest", "Eth_IP2_Dest", "Eth_IP3_Dest", "Eth_IP4_Dest"};
  // Missing destination octets or a missing port default to 0.
  for (std::size_t i = 0; i < 4; ++i) Put_U8(header, TBankHeader::Companion_IP + i, Low_8(pargen.Int_Or(names[i], 0)));
  Put_U16(header, TBankHeader::Companion_Port, static_cast<uint64_t>(pargen.Int_Or("Eth_PORT_Dest", 0)));
}

void Write_BACnet_Settings(const Xml_Item_Reader& pargen, const Header_Counts& counts, Byte_Image& header)
{
  // BACnet_Type 0, or a missing element, selects the IP form; any other value selects the serial
  // form.
  const bool bacnet_ip = pargen.Int_Or("BACnet_Type", 0) == 0;
  if (bacnet_ip) {
    Put_Name(header, TBankHeader::Station_Name, TBankHeader::Station_Name_Size, pargen.Text_Or("BACnet_Device_Name", "bacnet_name1"));
    // The IP form takes its UDP port from Eth_PORT, defaulting to 47808, while the serial form
    // always writes 47808.
    Put_U16(header, TBankHeader::Companion_Port, static_cast<uint64_t>(pargen.Int_Or("Eth_PORT", BACnet_Udp_Port)));
    Put_U32(header, TBankHeader::BACnet_Device_Identifier, static_cast<uint64_t>(pargen.Int_Or("BACnet_Device_Identifier", 1)));
  } else {
    Put_Name(header, TBankHeader::Station_Name, TBankHeader::Station_Name_Size, pargen.Text_Or("BACnet_Ser_NAME_STA", "bacnet_name1"));
    Put_U16(header, TBankHeader::Companion_Port, BACnet_Udp_Port);
    Put_U32(header, TBankHeader::BACnet_Device_Identifier, static_cast<uint64_t>(pargen.Int_Or("BACnet_Ser_ID", 0)));
  }
  // The counts of types 0 to 17 go in two runs of nine. Types 0 to 8 go at BACnet_Counts_Low and
  // types 9 to 17 at BACnet_Counts_High, so type 10 lands at BACnet_Counts_High + 4.
  for (std::size_t type = 0; type < 9; ++type) {
    Put_U32(header, TBankHeader::BACnet_Counts_Low + 4 * type, counts.bacnet_objects[type]);
    Put_U32(header, TBankHeader::BACnet_Counts_High + 4 * type, counts.bacnet_objects[type + 9]);
  }
}

void Write_CANopen_Block(int model, const Xml_Item_Reader& pargen, const Header_Counts& counts, Byte_Image& header)
{
  // The CANopen settings are written only for models 8 and 13. The table addresses below are
  // written for every model that reaches this function.
  if (Is_CANopen(model)) {
    Put_U32(header, TBankHeader::Fieldbus_Rate, CANopen_Rate(pargen.Int_Or("CANopen_Baud", 5)));
    Put_U32(header, TBankHeader::CANopen_Node_Id, static_cast<uint64_t>(pargen.Int_Or("CANopen_ID", 5)));
    const uint32_t flags = (pargen.Text_Is("CANopen_Set_Operational", "1") ? 1u : 0u) |
                           (pargen.Text_Is("CANopen_Net_Operational", "1") ? 2u : 0u);
    Put_U32(header, TBankHeader::CANopen_Flags, flags);
    // The file's delay is stored multiplied by 1000, so 3 becomes 3000.
    Put_U32(header, TBankHeader::CANopen_Start_Delay, static_cast<uint32_t>(pargen.Int_Or("CANopen_Delay", 0)) * 1000u);
    Put_U32(header, TBankHeader::CANopen_SDO_Timeout, static_cast<uint64_t>(pargen.Int_Or("CANopen_SDO_Timeout", 10000)));
    for (std::size_t i = 0; i < CANopen_Table_Count; ++i)
      Put_U32(header, TBankHeader::CANopen_Row_Counts + 4 * i, counts.canopen_rows[i]);
  }
  for (std::size_t i = 0; i < CANopen_Table_Count; ++i)
    Put_U32(header, TBankHeader::CANopen_Table_Addresses + 4 * i, CANopen_Table_Addresses[i]);
}

// Only model 4 and the DeviceNet models write these fields; the others leave them zero. Model 4
// puts the input count in Byte_Count_1, while DeviceNet puts its output count there.
void Write_Byte_Counts(int model, const Xml_Item_Reader& pargen, Byte_Image& header)
{
  if (model == 4) {
    Put_U32(header, TBankHeader::Byte_Count_1, static_cast<uint16_t>(pargen.Int_Or("Num_Byte_IN", 0)));
    Put_U32(header, TBankHeader::Byte_Count_2, static_cast<uint16_t>(pargen.Int_Or("Num_Byte_OUT", 0)));
  } else if (Is_DeviceNet(model)) {
    Put_U32(header, TBankHeader::DeviceNet_Address, static_cast<uint16_t>(pargen.Int_Or("DN_ID_Device", 3)));
    // DeviceNet uses the Fieldbus_Rate word at offset 0, which the CANopen models also use; no
    // model is both. The default index 2 is past the two-entry list, so the last argument, 500000,
    // applies.
    Put_U32(header, TBankHeader::Fieldbus_Rate, DeviceNet_Rate(Low_8(pargen.Int_Or("DN_Baud", 2))));
    Put_U32(header, TBankHeader::Byte_Count_1, static_cast<uint16_t>(pargen.Int_Or("DN_Num_Byte_OUT", 0)));
    Put_U32(header, TBankHeader::Byte_Count_2, static_cast<uint16_t>(pargen.Int_Or("DN_Num_Byte_IN", 0)));
  }
}

void Write_Modbus_Id_Map(int model, const std::vector<Modbus_Slave>& slaves, Byte_Image& header)
{
  // Every entry starts at 0xFF, so unmapped Modbus IDs read 0xFF, and only models 0 and 1 fill
  // entries. Slaves with an id outside 0 to 126 are skipped. The low 8 bits of id_modbus pick the
  // entry, so the index stays within the 256-byte map, and a later slave with the same id_modbus
  // overwrites an earlier one.
  for (std::size_t i = 0; i < TBankHeader::Modbus_Id_Map_Size; ++i) Put_U8(header, TBankHeader::Modbus_Id_Map + i, 0xFF);
  if (model != 0 && model != 1) return;
  for (const Modbus_Slave& slave : slaves)
    if (slave.id >= 0 && slave.id <= 126) Put_U8(header, TBankHeader::Modbus_Id_Map + Low_8(slave.id_modbus), Low_8(slave.id));
}

}  // namespace

uint32_t Profibus_Rate(int64_t index)
{
  // Index 10 gives 115200, which follows 6000000 in the list.
  return Table_Value(index, {9600, 19200, 31250, 45450, 93750, 187500, 500000, 1500000, 3000000, 6000000, 115200}, 1500000);
}

uint32_t Serial_Rate(int64_t index) { return Table_Value(index, {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200}, 9600); }

// The page lists 0 None, 1 Even, 2 Odd; the header codes 0 none, 1 odd, 2 even.
uint32_t Modbus_Parity_Code(int64_t index) { return Table_Value(index, {0, 2, 1}, 0); }

uint32_t DeviceNet_Rate(int64_t index) { return Table_Value(index, {125000, 250000}, 500000); }

uint32_t CANopen_Rate(int64_t index)
{
  return Table_Value(index, {10000, 20000, 50000, 100000, 125000, 250000, 500000, 800000, 1000000}, 250000);
}

// Models 0 and 9, and any model not listed, share code 0x20.
uint8_t Gateway_Type_Code(int model)
{
  switch (model) {
    case 1: return 0x40;
    case 2: return 0x00;
    case 3: return 0x04;
    case 4: return 0x80;
    case 5: case 10: return 0x18;
    case 6: case 7: return 0xC0;
    case 8: case 13: return 0x10;
    case 11: case 12: return 0x08;
    default: return 0x20;  // 0 and 9
  }
}

// The checksum covers every byte before offset 2044, so a field written after sealing would not be
// included in it.
void Seal_Header(Byte_Image& header) { Put_U32(header, TBankHeader::Checksum, Byte_Sum(header, TBankHeader::Checksum)); }

Byte_Image Build_Bank_Header(int model, const Xml_Item_Reader& pargen, const Header_Counts& counts,
                             const std::vector<Modbus_Slave>& modbus_slaves, uint8_t& master_address)
{
  // Zero-filled, so every field that no writer touches for this model stays 0.
  Byte_Image header(TBankHeader::Size, 0);

  // Also handed back through master_address, for use beyond the header.
  master_address = Low_8(pargen.Required_Int("Profi_ID"));
  Put_U8(header, TBankHeader::Master_Address, master_address);
  Put_U32(header, TBankHeader::Profibus_Rate, Profibus_Rate(Low_8(pargen.Required_Int("Profi_Baud"))));
  if (Is_Modbus_Serial(model) || model == 7) Write_Serial_Settings(model, pargen, header);
  else Put_U32(header, TBankHeader::Serial_Rate, 1200);
  if (model == 0) Write_Input_Register_Option(pargen, "Modbus_Slave_READ_INPUT_REG", header);
  Write_Addresses(model, pargen, header);
  Put_U16(header, TBankHeader::Fixed_10000, 10000);
  const uint32_t port = Port_Of(model, pargen);
  // The same port is written to both port fields.
  Put_U16(header, TBankHeader::Port, port);
  Put_U16(header, TBankHeader::Port_Copy, port);
  if (model == 1) Write_Input_Register_Option(pargen, "Modbus_TCP_Slave_READ_INPUT_REG", header);
  Put_U8(header, TBankHeader::Type_Code, Gateway_Type_Code(model));
  Put_U32(header, TBankHeader::Fixed_2, 2);
  if (model == 2 || model == 3) Write_Companion_Board(pargen, header);
  if (model == 3) Put_U8(header, TBankHeader::Companion_Flag, 1);
  if (model == 6)
    Put_Name(header, TBankHeader::Station_Name, TBankHeader::Station_Name_Size, pargen.Text_Or("Profinet_Name_Of_Station", "DeviceName1"));
  Write_Byte_Counts(model, pargen, header);
  // Model 7's device identifier and high counts share offsets 412 and 416 with the CANopen start
  // delay and SDO timeout, so exactly one of the two writers runs. As a result, model 7 also gets
  // no CANopen table addresses.
  if (model == 7) Write_BACnet_Settings(pargen, counts, header);
  else Write_CANopen_Block(model, pargen, counts, header);
  Write_Modbus_Id_Map(model, modbus_slaves, header);
  // Must stay the last write, after every field has its final value.
  Seal_Header(header);
  return header;
}
