#pragma once
// Indexes of the communication parameters' check messages in Lang_Strings (English wording in
// base/Lang_Texts_En.cpp). An address of four parts has four messages, one per part, from its first.

inline constexpr int Text_Profibus_ID_Range = 68;
inline constexpr int Text_Modbus_Answer_Delay_Range = 69;
inline constexpr int Text_IP_Address_Parts = 70;
inline constexpr int Text_Subnet_Mask_Parts = 74;
inline constexpr int Text_Gateway_Parts = 78;
inline constexpr int Text_Port_Range = 82;
inline constexpr int Text_Port_Not_10000 = 83;
inline constexpr int Text_Companion_IP_Parts = 84;
inline constexpr int Text_Companion_Port_Range = 88;
inline constexpr int Text_Companion_Port_Not_Port = 89;
inline constexpr int Text_Companion_Port_Not_10000 = 90;
inline constexpr int Text_Num_Byte_In_Range = 91;
inline constexpr int Text_Num_Byte_Out_Range = 92;
inline constexpr int Text_DeviceNet_ID_Range = 93;
inline constexpr int Text_DeviceNet_Num_Byte_In_Range = 94;
inline constexpr int Text_DeviceNet_Num_Byte_Out_Range = 95;
inline constexpr int Text_Profinet_Port = 96;
inline constexpr int Text_BACnet_Port = 405;
inline constexpr int Text_BACnet_Device_Identifier_Range = 406;
inline constexpr int Text_CANopen_ID_Range = 407;
inline constexpr int Text_CANopen_Delay_Range = 408;
inline constexpr int Text_CANopen_SDO_Timeout_Range = 409;
