/*
 * Converts between a slave's frame records and TRecInfo elements. Rec_Infos_Of reads each frame's
 * Dimension and Def_Byte texts as numbers, Write_Rec_Infos writes the positions back as decimal
 * texts, and Byte_Row turns one stored position into the state of a byte row. Position_Fields lets
 * PosB reach PosB1 to PosB8 by byte number.
 */
#include "mapping/URec_Info.h"

#include "mapping/Table_Layout.h"
#include "platform/Conversions.h"

#include <algorithm>

namespace {

// Entry k - 1 is the member for data byte k, so PosB expects k from 1 to 8.
constexpr uint16_t TRecInfo::* Position_Fields[CAN_Data_Bytes] = {
    &TRecInfo::PosB1, &TRecInfo::PosB2, &TRecInfo::PosB3, &TRecInfo::PosB4,
    &TRecInfo::PosB5, &TRecInfo::PosB6, &TRecInfo::PosB7, &TRecInfo::PosB8};

}  // namespace

uint16_t& TRecInfo::PosB(int k) { return this->*Position_Fields[k - 1]; }

uint16_t TRecInfo::PosB(int k) const { return this->*Position_Fields[k - 1]; }

std::vector<TRecInfo> Rec_Infos_Of(const Device& slave, CAN_Side side)
{
  std::vector<TRecInfo> infos(static_cast<std::size_t>(Frames_In_Use(slave, side)));
  for (int n = 0; n < static_cast<int>(infos.size()); ++n) {
    TRecInfo& info = infos[static_cast<std::size_t>(n)];
    // A Dimension text that reads as no number gives Dim 0, and Byte_Row then shows every row out
    // of use.
    info.Dim = static_cast<uint8_t>(Str_To_Int_Def(Frame_Dimension(slave, side, n), 0));
    const std::array<std::string, 8>& def_byte = Frame_Def_Byte(slave, side, n);
    for (int k = 1; k <= CAN_Data_Bytes; ++k)
      info.PosB(k) = static_cast<uint16_t>(Str_To_Int_Def(def_byte[static_cast<std::size_t>(k - 1)], 0));
  }
  return infos;
}

std::vector<std::string> Cob_IDs_Of(const Device& slave, CAN_Side side)
{
  std::vector<std::string> cob_ids;
  for (int n = 0; n < Frames_In_Use(slave, side); ++n) cob_ids.push_back(Frame_Cob_ID(slave, side, n));
  return cob_ids;
}

void Write_Rec_Infos(Device& slave, CAN_Side side, const std::vector<TRecInfo>& infos)
{
  // Only frames present on both sides are written. With 3 frames and 5 elements, the last 2
  // elements are dropped; with 2 elements, frame 2 keeps its texts.
  const int count = std::min(Frames_In_Use(slave, side), static_cast<int32_t>(infos.size()));
  for (int n = 0; n < count; ++n) {
    std::array<std::string, 8>& def_byte = Frame_Def_Byte(slave, side, n);
    for (int k = 1; k <= CAN_Data_Bytes; ++k)
      def_byte[static_cast<std::size_t>(k - 1)] = std::to_string(infos[static_cast<std::size_t>(n)].PosB(k));
  }
}

std::vector<std::string> Byte_Items(int32_t count)
{
  return Number_Items(1, count, "None");
}

Byte_Row_View Byte_Row(const TRecInfo& frame, int k, int32_t item_count)
{
  // Dim is capped at 8, so Dim 12 still enables rows 1 to 8.
  if (k > std::min<int>(frame.Dim, CAN_Data_Bytes)) return {false, 0};
  const uint16_t position = frame.PosB(k);
  // Position 0 gives item 0 ("None"). With item_count 24, position 30 gives -1.
  return {true, position <= item_count ? position : -1};
}
