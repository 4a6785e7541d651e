#pragma once
// The two frame lists of a CAN slave: the frames the gateway receives (their data goes to the
// slave's output bytes) and the frames it sends (their data comes from the slave's input bytes).
#include "profibus/UDevice.h"

#include <cstdint>
#include <string>

enum class CAN_Side { Receive, Send };

// The frames of one side in use, bounded to the record's table.
int32_t Frames_In_Use(const Device& slave, CAN_Side side);

// The fields both frame kinds share, of frame `index` of one side.
const std::string& Frame_Cob_ID(const Device& slave, CAN_Side side, int index);
const std::string& Frame_Dimension(const Device& slave, CAN_Side side, int index);
const std::array<std::string, 8>& Frame_Def_Byte(const Device& slave, CAN_Side side, int index);
std::array<std::string, 8>& Frame_Def_Byte(Device& slave, CAN_Side side, int index);

// How many PROFIBUS bytes a frame byte may be tied to: 244 for a slave whose configuration is read
// from the device, else its output bytes (receive) or input bytes (send).
int32_t Byte_Choice_Count(const Device& slave, CAN_Side side);
