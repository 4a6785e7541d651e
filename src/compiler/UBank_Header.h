#pragma once
// The 2048-byte configuration header that opens "bank.bin" (every model but the CAN models 11 and 12).
#include "compiler/Bank_Bytes.h"
#include "profibus/BACnet_Object_Types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Field offsets of the header.
struct TBankHeader {
  static constexpr std::size_t Size = 2048;
  static constexpr std::size_t Fieldbus_Rate = 0;
  static constexpr std::size_t Serial_Rate = 8;
  static constexpr std::size_t Serial_Parity = 12;
  static constexpr std::size_t DeviceNet_Address = 24;
  static constexpr std::size_t IP_Address = 40;
  static constexpr std::size_t Subnet_Mask = 44;
  static constexpr std::size_t Gateway = 48;
  static constexpr std::size_t Fixed_10000 = 52;
  static constexpr std::size_t Port = 54;
  static constexpr std::size_t Port_Copy = 56;
  static constexpr std::size_t Master_Address = 58;
  static constexpr std::size_t Type_Code = 59;
  static constexpr std::size_t Profibus_Rate = 60;
  static constexpr std::size_t Fixed_2 = 64;
  static constexpr std::size_t Companion_IP = 72;
  static constexpr std::size_t Companion_Port = 76;  // model 7: BACnet UDP port
  static constexpr std::size_t Companion_Flag = 78;
  static constexpr std::size_t Option_Flags = 80;
  static constexpr std::size_t Modbus_Id_Map = 84;
  static constexpr std::size_t Modbus_Id_Map_Size = 256;
  static constexpr std::size_t Answer_Delay = 340;
  static constexpr std::size_t Station_Name = 344;
  static constexpr std::size_t Station_Name_Size = 16;
  static constexpr std::size_t Byte_Count_1 = 360;
  static constexpr std::size_t Byte_Count_2 = 364;
  // BACnet form of the model block (model 7).
  static constexpr std::size_t BACnet_Counts_Low = 376;  // object types 0 to 8
  static constexpr std::size_t BACnet_Device_Identifier = 412;
  static constexpr std::size_t BACnet_Counts_High = 416;  // object types 9 to 17
  // CANopen form of the model block (every other model).
  static constexpr std::size_t CANopen_Node_Id = 404;
  static constexpr std::size_t CANopen_Flags = 408;
  static constexpr std::size_t CANopen_Start_Delay = 412;
  static constexpr std::size_t CANopen_SDO_Timeout = 416;
  static constexpr std::size_t CANopen_Row_Counts = 420;
  static constexpr std::size_t CANopen_Table_Addresses = 472;
  static constexpr std::size_t Checksum = 2044;
};

inline constexpr int CANopen_Table_Count = 6;

// The counts that the second image's tables give the header.
struct Header_Counts {
  std::array<uint32_t, CANopen_Table_Count> canopen_rows{};
  std::array<uint32_t, BACnet_Type_Count> bacnet_objects{};
};

// One slave's entry of the Modbus ID map (models 0 and 1).
struct Modbus_Slave {
  int64_t id;
  int64_t id_modbus;
};

// The rate and type tables, exactly as the gateway firmware reads their indexes.
uint32_t Profibus_Rate(int64_t index);
uint32_t Serial_Rate(int64_t index);
uint32_t Modbus_Parity_Code(int64_t index);
uint32_t DeviceNet_Rate(int64_t index);
uint32_t CANopen_Rate(int64_t index);
uint8_t Gateway_Type_Code(int model);

// Writes the checksum of a 2048-byte header (the sum of its first 2044 bytes) at its end.
void Seal_Header(Byte_Image& header);

class Xml_Item_Reader;

// Builds the header from the root of "pargen.xml"; `master_address` receives "Profi_ID" (low 8 bits).
// Raises a Compile_Failure when a required element is missing or not a number.
Byte_Image Build_Bank_Header(int model, const Xml_Item_Reader& pargen, const Header_Counts& counts,
                             const std::vector<Modbus_Slave>& modbus_slaves, uint8_t& master_address);
