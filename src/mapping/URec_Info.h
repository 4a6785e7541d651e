#pragma once
// The byte choices of a slave's CAN frames: for each data byte of a frame, the PROFIBUS byte of the
// slave it is tied to. The byte-mapping dialogs edit them as TRecInfo elements, one per frame in use;
// the slave record keeps them as the frames' Def_Byte texts.
#include "profibus/CAN_Side.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int CAN_Data_Bytes = 8;

struct TRecInfo {
  uint8_t Dim = 0;  // the frame's data length: bytes 1 to Dim are in use (above 8 acts as 8)
  // For CAN data byte k, the PROFIBUS byte number (1-based) of the slave; 0 = not in use.
  uint16_t PosB1 = 0, PosB2 = 0, PosB3 = 0, PosB4 = 0, PosB5 = 0, PosB6 = 0, PosB7 = 0, PosB8 = 0;

  // PosB1 for k = 1 up to PosB8 for k = 8.
  uint16_t& PosB(int k);
  uint16_t PosB(int k) const;
  bool operator==(const TRecInfo&) const = default;
};

// One element per frame in use: Dim from its Dimension, PosB1 to PosB8 from its Def_Byte texts, each
// read as a number, 0 when it is none.
std::vector<TRecInfo> Rec_Infos_Of(const Device& slave, CAN_Side side);
// The CobID texts of the frames in use, in list order.
std::vector<std::string> Cob_IDs_Of(const Device& slave, CAN_Side side);
// Writes PosB1 to PosB8 of each element back as decimal texts into the Def_Byte of the frame at its
// position; Dim is not written back. Elements beyond the frames in use are ignored.
void Write_Rec_Infos(Device& slave, CAN_Side side, const std::vector<TRecInfo>& infos);

// The items of every byte list: "None", then "1" to `count`; an item's index is its byte number.
std::vector<std::string> Byte_Items(int32_t count);

// How byte row k (1 to 8) shows a frame: in use (panel enabled, "Not in use" hidden) with the item of
// its stored byte number, or no item (-1) when that number is beyond the list; out of use with item 0.
struct Byte_Row_View {
  bool in_use = false;
  int item = 0;
  bool operator==(const Byte_Row_View&) const = default;
};
Byte_Row_View Byte_Row(const TRecInfo& frame, int k, int32_t item_count);
