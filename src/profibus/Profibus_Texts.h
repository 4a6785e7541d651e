#pragma once
// Indexes of the network page's and the master options' texts in Lang_Strings (English wording in
// base/Lang_Texts_En.cpp).

// The tree: the root after the hardware code, a slave's node after its model name, and its details,
// each followed by the value it names.
inline constexpr int Text_Root_Master = 186;
inline constexpr int Text_Root_Slaves_Simulated = 187;  // model 3
inline constexpr int Text_Node_ID = 174;
inline constexpr int Text_Node_Modbus_ID = 175;
inline constexpr int Text_Detail_Model_Name = 176;
inline constexpr int Text_Detail_Vendor_Name = 177;
inline constexpr int Text_Detail_Ident_Number = 178;
inline constexpr int Text_Detail_Prm_Data_Len = 179;
inline constexpr int Text_Detail_Prm_Data = 180;
inline constexpr int Text_Detail_Number_Input = 181;
inline constexpr int Text_Detail_Number_Output = 182;
inline constexpr int Text_Detail_Modules_Read_From_Device = 183;  // no value
inline constexpr int Text_Detail_Modules_From_Gsd = 184;          // no value
inline constexpr int Text_Detail_Gsd_File_Name = 977;

// Messages of the page: two slaves with one address show the first text, the one slave's model
// name, the second text and the other's.
inline constexpr int Text_Same_Gsd_File_Name_Question = 185;
inline constexpr int Text_Same_Profibus_ID_Device = 188;
inline constexpr int Text_Same_Profibus_ID_As = 189;
inline constexpr int Text_Same_Modbus_ID_Device = 190;
inline constexpr int Text_Same_Modbus_ID_As = 191;
inline constexpr int Text_One_Broadcast_Only = 877;
inline constexpr int Text_Gsd_Not_Copied = 1140;
inline constexpr int Text_Gsd_Not_Replaced = 1141;
inline constexpr int Text_Overwrite_Unloaded = 1142;
inline constexpr int Text_Overwrite_Unloaded_Question = 1143;

// The master options' watchdog: the time followed by the unit, or the text of a time that is none.
inline constexpr int Text_Watchdog_Unit = 201;
inline constexpr int Text_Watchdog_Invalid = 202;
