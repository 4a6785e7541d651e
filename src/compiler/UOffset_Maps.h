#pragma once
// The offset maps of models 4, 5 and 10: "bank2.bin", which slave byte fills each position of the
// second network's input and output arrays.
#include "base/Slave_Summary.h"
#include "compiler/Bank_Bytes.h"

#include <string>

struct TOffsetMapEntry {
  static constexpr std::size_t Size = 2;
  static constexpr std::size_t Profibus_Address = 0;
  static constexpr std::size_t Byte_Number = 1;
};

inline constexpr std::size_t Offset_Map_Entries = 512;
inline constexpr std::size_t Input_Map = 0;
inline constexpr std::size_t Output_Map = Offset_Map_Entries * TOffsetMapEntry::Size;
inline constexpr std::size_t Offset_Maps_Size = 2 * Output_Map;


// Reads "DefOffset.xml" of the project; its "Nodo_DNET" children belong by position to the slaves of
// `slaves` (the offset slave list, in the order of "Net_Profi.xml"). A missing file leaves all 0xFF.
// A node whose "ID" attribute is not the address of the slave at its position stops the compile.
Byte_Image Build_Offset_Maps(int model, const std::string& project_folder, const Slave_List& slaves);
