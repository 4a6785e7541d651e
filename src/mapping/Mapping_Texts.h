#pragma once
// Indexes of the mapping pages' own messages in Lang_Strings (English wording in base/Lang_Texts_En.cpp).

inline constexpr int Text_Save_Failed = 1097;            // + path
inline constexpr int Text_File_Not_Well_Formed = 1120;   // + path
inline constexpr int Text_Rows_Below_Table_End = 1165;   // after the row prefix and the row
inline constexpr int Text_Replace_Unreadable_File = 1166;
inline constexpr int Text_Insert_Loses_Last_Row = 1176;
inline constexpr int Text_Overwrite_Existing_File = 940;

// The CANopen pages' checks: each table's messages follow its first one in the order of its rules
// (the address bytes last, one message each, their bound after it).
inline constexpr int Text_Receive_PDO_First_Check = 751;
inline constexpr int Text_Receive_PDO_Timeout = 762;
inline constexpr int Text_Transmit_PDO_First_Check = 763;
inline constexpr int Text_Transmit_PDO_Send_Time = 774;
inline constexpr int Text_SDO_Read_First_Check = 809;
inline constexpr int Text_SDO_Write_First_Check = 819;
inline constexpr int Text_SDO_In_Read_First_Check = 858;
inline constexpr int Text_SDO_In_Write_First_Check = 866;

// The CAN frame tables: the row prefix, then the Type, the two COB-ID ranges and the Dimension.
inline constexpr int Text_Receive_Frame_Error_Row = 1004;
inline constexpr int Text_Receive_Frame_Timeout = 1009;
inline constexpr int Text_Receive_Frame_Delete_Question = 1010;
inline constexpr int Text_Send_Frame_Error_Row = 1052;
inline constexpr int Text_Send_Frame_Timer = 1057;
inline constexpr int Text_Send_Frame_Delete_Question = 1058;
inline constexpr int Text_Cob_ID_Zero = 1175;

// BACnet Set Access (model 7): the row prefix and the messages after it.
inline constexpr int Text_BACnet_Delete_Question = 431;
inline constexpr int Text_BACnet_Error_Row = 432;
inline constexpr int Text_BACnet_In_Read_Eng_Unit = 433;
inline constexpr int Text_BACnet_In_Read_Position = 434;  // + NByte_IN - 1
inline constexpr int Text_BACnet_In_Read_Bit = 435;
inline constexpr int Text_BACnet_In_Read_Last_Byte = 436;
inline constexpr int Text_BACnet_In_Write_Eng_Unit = 437;
inline constexpr int Text_BACnet_In_Write_Position = 438;  // + NByte_OUT - 1
inline constexpr int Text_BACnet_In_Write_Bit = 439;
inline constexpr int Text_BACnet_In_Write_Last_Byte = 440;
inline constexpr int Text_BACnet_In_Read_Negative_Length = 1190;
inline constexpr int Text_BACnet_In_Write_Negative_Length = 1191;
// The Length range of a read data type.
inline constexpr int Text_Length_Of_Analog_Input = 937;
inline constexpr int Text_Length_Of_Positive_Integer_Value = 938;
inline constexpr int Text_Length_Of_Large_Analog_Value = 939;
inline constexpr int Text_Length_Of_Analog_Value = 1183;
inline constexpr int Text_Length_Of_Multi_State_Input = 1184;
inline constexpr int Text_Length_Of_Multi_State_Value = 1185;
inline constexpr int Text_Length_Of_Life_Safety_Point = 1186;
inline constexpr int Text_Length_Of_Life_Safety_Zone = 1187;
inline constexpr int Text_Length_Of_Access_Door = 1188;
inline constexpr int Text_Length_Of_Accumulator = 1189;

// Set BACnet Access (model 9): each table's row prefix and the messages after it.
inline constexpr int Text_BACnet_Access_Delete_Question = 914;
inline constexpr int Text_BACnet_Read_Error_Row = 915;
inline constexpr int Text_BACnet_Read_IP_Address = 916;
inline constexpr int Text_BACnet_Read_Slave_ID = 917;
inline constexpr int Text_BACnet_Read_Object_Type = 918;
inline constexpr int Text_BACnet_Read_Instance = 919;
inline constexpr int Text_BACnet_Read_Property = 920;
inline constexpr int Text_BACnet_Read_NByte = 921;
inline constexpr int Text_BACnet_Read_Poll_Time = 922;
inline constexpr int Text_BACnet_Read_Max_Err = 923;
inline constexpr int Text_BACnet_Write_Error_Row = 924;
inline constexpr int Text_BACnet_Write_IP_Address = 925;
inline constexpr int Text_BACnet_Write_Slave_ID = 926;
inline constexpr int Text_BACnet_Write_Object_Type = 927;
inline constexpr int Text_BACnet_Write_Instance = 928;
inline constexpr int Text_BACnet_Write_Property = 929;
inline constexpr int Text_BACnet_Write_Data_Type = 930;
inline constexpr int Text_BACnet_Write_Priority = 931;
inline constexpr int Text_BACnet_Write_NByte = 932;  // + the data type's highest byte count
inline constexpr int Text_BACnet_Write_Poll_Time = 933;
inline constexpr int Text_BACnet_Write_Max_Err = 934;
inline constexpr int Text_BACnet_Write_Expected_Data_Type = 936;  // + the data type required
