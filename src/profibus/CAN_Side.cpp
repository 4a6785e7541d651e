/*
 * Chooses between a CAN slave's receive and send frame tables, so callers handle both sides
 * through one set of accessors. The frames are reached with at(), which throws std::out_of_range
 * for an index past the table's 50 places.
 */
#include "profibus/CAN_Side.h"

#include <algorithm>

namespace {

constexpr int32_t Bytes_Of_A_Slave_Read_From_The_Device = 244;

}  // namespace

int32_t Frames_In_Use(const Device& slave, CAN_Side side)
{
  const int32_t count = side == CAN_Side::Receive ? slave.Num_Rec_Frames_CAN : slave.Num_Send_Frames_CAN;
  // A stored count that is negative or above Max_CAN_Frames is bounded here, so callers looping up
  // to it stay within the table.
  return std::clamp(count, 0, Max_CAN_Frames);
}

const std::string& Frame_Cob_ID(const Device& slave, CAN_Side side, int index)
{
  return side == CAN_Side::Receive ? slave.Def_Rec_Frame_CAN.at(index).Cob_ID : slave.Def_Send_Frame_CAN.at(index).Cob_ID;
}

const std::string& Frame_Dimension(const Device& slave, CAN_Side side, int index)
{
  return side == CAN_Side::Receive ? slave.Def_Rec_Frame_CAN.at(index).Dimension
                                   : slave.Def_Send_Frame_CAN.at(index).Dimension;
}

const std::array<std::string, 8>& Frame_Def_Byte(const Device& slave, CAN_Side side, int index)
{
  return side == CAN_Side::Receive ? slave.Def_Rec_Frame_CAN.at(index).Def_Byte
                                   : slave.Def_Send_Frame_CAN.at(index).Def_Byte;
}

std::array<std::string, 8>& Frame_Def_Byte(Device& slave, CAN_Side side, int index)
{
  return const_cast<std::array<std::string, 8>&>(Frame_Def_Byte(static_cast<const Device&>(slave), side, index));
}

int32_t Byte_Choice_Count(const Device& slave, CAN_Side side)
{
  // A slave whose configuration is read from the device always offers 244 byte choices, whatever
  // its byte counts.
  if (slave.Mod_Conf_readed_from_Slave) return Bytes_Of_A_Slave_Read_From_The_Device;
  // A negative byte count gives no choices rather than a negative count.
  return std::max(0, side == CAN_Side::Receive ? slave.Num_Out : slave.Num_Inp);
}
