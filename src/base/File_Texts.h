#pragma once
// Indexes of the messages about project files that every floor reports: a missing or unreadable element or
// attribute, a file that is not well-formed or not written, and the context that names the slave, device or
// row (English wording in base/Lang_Texts_En.cpp).

inline constexpr int Text_Missing_Element = 1112;
inline constexpr int Text_In_File = 1113;
inline constexpr int Text_Element_Not_A_Number = 1114;
inline constexpr int Text_Missing_Attribute = 1115;
inline constexpr int Text_Attribute_Not_A_Number = 1116;
inline constexpr int Text_Slave_Context = 1117;
inline constexpr int Text_Row_Context = 1118;
inline constexpr int Text_Of_List = 1119;
inline constexpr int Text_Malformed_Xml = 1120;
inline constexpr int Text_Duplicate_Address = 1125;
inline constexpr int Text_File_Not_Written = 1131;
inline constexpr int Text_Device_Context = 1132;
inline constexpr int Text_Unsafe_File_Name = 1133;
