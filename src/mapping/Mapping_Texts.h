#pragma once
// Indexes of the mapping pages' own messages in Lang_Strings (English wording in shell/Lang_Texts_En.cpp).

inline constexpr int Text_Save_Failed = 1097;            // + path
inline constexpr int Text_File_Not_Well_Formed = 1120;   // + path
inline constexpr int Text_Rows_Below_Table_End = 1165;   // after the row prefix and the row
inline constexpr int Text_Replace_Unreadable_File = 1166;
inline constexpr int Text_Insert_Loses_Last_Row = 1176;
