/*
 * Fixed numbers that compiler code passes to Lang() to get its failure texts. Lang() finds a text
 * only by this number, so each value must stay equal to the index of the matching entry in the
 * built-in table and in every language file. A number outside the table yields an empty text.
 */
#pragma once
// Indexes of the compiler's messages in Lang_Strings (English wording in base/Lang_Texts_En.cpp).
#include "base/File_Texts.h"

inline constexpr int Text_No_Communication_Parameters = 1111;
inline constexpr int Text_Gsd_Missing = 1121;
inline constexpr int Text_Gsd_Not_Decoded = 1122;
inline constexpr int Text_Module_Not_Found = 1123;
inline constexpr int Text_Address_Out_Of_Range = 1124;
inline constexpr int Text_Set_Prm_Too_Long = 1126;
inline constexpr int Text_Chk_Cfg_Too_Long = 1127;
inline constexpr int Text_Bank_Too_Large = 1128;
inline constexpr int Text_Too_Many_CAN_Frames = 1129;
inline constexpr int Text_Too_Many_BACnet_Objects = 1130;
inline constexpr int Text_CAN_Data_Byte = 1177;
inline constexpr int Text_Of_Receive_Frame = 1178;
inline constexpr int Text_Of_Send_Frame = 1179;
inline constexpr int Text_Mapped_To_Profibus_Byte = 1180;
inline constexpr int Text_Highest_Slave_Byte = 1181;
inline constexpr int Text_Offsets_Not_Matching_Network = 1240;
