#pragma once
// The six CANopen object tables of models 8 and 13: "bank2.bin", loaded at 0x56000.
#include "base/Slave_Summary.h"
#include "compiler/Bank_Bytes.h"
#include "compiler/UBank_Header.h"

#include <array>
#include <string>

struct TCANopenObjectEntry {
  static constexpr std::size_t Size = 32;
  static constexpr std::size_t COB_ID = 0;
  static constexpr std::size_t Index = 4;
  static constexpr std::size_t SubIndex = 6;
  static constexpr std::size_t Device_ID = 7;
  static constexpr std::size_t Time = 8;  // poll time, time-out or send time
  static constexpr std::size_t Byte_Addresses_1_To_4 = 12;
  static constexpr std::size_t Byte_Addresses_5_To_8 = 20;
  static constexpr std::size_t Length = 28;
  static constexpr std::size_t Access = 29;
  static constexpr std::size_t Profibus_Address = 30;
};

inline constexpr std::size_t CANopen_Image_Size = 57344;
inline constexpr uint16_t No_Byte = 0xFFFF;

struct CANopen_Tables {
  Byte_Image image;
  std::array<uint32_t, CANopen_Table_Count> counts{};
};

// Position in `slaves` of the first slave with address `id`, or -1.
int Find_CANopen_Slave(const Slave_List& slaves, int64_t id);

// Reads "SDO_Server_Access.xml", "SDO_Client_Access.xml" and "PDO_Access.xml" of the project into the
// six tables (rows of slaves missing from `slaves` are skipped). A missing file gives empty tables.
CANopen_Tables Build_CANopen_Tables(const std::string& project_folder, const Slave_List& slaves);
