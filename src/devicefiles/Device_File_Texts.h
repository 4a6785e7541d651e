#pragma once
// Indexes of the device-description writers' own messages in Lang_Strings (English wording in
// shell/Lang_Texts_En.cpp). Their reading failures use the compiler's texts (compiler/Compiler_Texts.h).

inline constexpr int Text_Blank_Not_Admitted = 116;
inline constexpr int Text_Minus_Not_Admitted = 117;
inline constexpr int Text_Separator_Not_Admitted = 1263;
inline constexpr int Text_Slot_Out_Of_Range = 1264;
inline constexpr int Text_Byte_Count_Out_Of_Range = 1265;
inline constexpr int Text_DP_Length_Out_Of_Range = 1266;
