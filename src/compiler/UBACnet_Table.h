#pragma once
// The BACnet object table of model 7: "bank2.bin", 2048 records grouped by object type, loaded at 0x56000.
#include "compiler/Bank_Bytes.h"
#include "compiler/UBank_Header.h"
#include "profibus/BACnet_Object_Types.h"

#include <array>
#include <string>

struct TBACnetObjectEntry {
  static constexpr std::size_t Size = 32;
  static constexpr std::size_t Position = 0;
  static constexpr std::size_t Eng_Unit = 4;
  static constexpr std::size_t Length = 6;
  static constexpr std::size_t Flags = 7;
  static constexpr std::size_t Name = 8;
  static constexpr std::size_t Name_Size = 16;  // byte 24 stays 0
  static constexpr std::size_t Start_Bit = 25;
  static constexpr std::size_t Profibus_Address = 26;
};

inline constexpr std::size_t BACnet_Object_Capacity = 2048;
inline constexpr std::size_t BACnet_Image_Size = BACnet_Object_Capacity * TBACnetObjectEntry::Size;

struct BACnet_Table {
  Byte_Image image;
  std::array<uint32_t, BACnet_Type_Count> counts{};
};

// Reads "BACnet_SetAccess.xml" of the project; a missing file gives an empty table.
BACnet_Table Build_BACnet_Table(const std::string& project_folder);
