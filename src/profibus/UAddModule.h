#pragma once
// A module made by hand: its identifier bytes typed into two rows of 16 hexadecimal cells, checked as
// one PROFIBUS DP identifier.
#include "platform/Grid_Cells.h"
#include "profibus/UGSD.h"

#include <array>
#include <cstdint>
#include <string>

namespace Add_Module_Text {
inline constexpr int Caption_Add = 344;
inline constexpr int First_Description = 345;
inline constexpr int Caption_Modify = 346;
inline constexpr int Bad_Cells = 365;
inline constexpr int Not_An_Identifier = 366;
}  // namespace Add_Module_Text

// The description the edit holds until the user first types one.
inline constexpr const char* Design_Time_Description = "E_Desc_Mod";

struct Conf_Module_Reading {
  std::array<uint8_t, Config_Size> Conf_Module{};
  int32_t len_Conf_Mod = 0;  // bytes read; may pass 21 (only 21 are kept)
  int Refusal = 0;           // 0: the bytes are one identifier; else the error text
};
// Reads the cells of data rows 1 and 2 up to the first blank one and checks them.
Conf_Module_Reading Read_Conf_Module(const Grid_Cells& grid);

// True when the bytes are exactly one identifier: a general identifier alone, or a special one with
// its length bytes and manufacturer bytes.
bool Check_Conf_Module(const std::array<uint8_t, Config_Size>& bytes, int32_t count);

// The 2 data rows of 16 cells with their offsets, every cell blank; then `module`'s bytes when given.
void Prepare_Conf_Grid(Grid_Cells& grid);
void Show_Conf_Module(Grid_Cells& grid, const TModule& module);

// A new module made by hand, or `module` changed in place; no parameters either way.
TModule New_Hand_Made_Module(const std::string& description, const Conf_Module_Reading& reading);
// Appends a new module made by hand to the selection; no limit of the file applies to it.
void Add_Hand_Made_Module(TGSD_File& gsd, const std::string& description, const Conf_Module_Reading& reading);
void Change_Hand_Made_Module(TModule& module, const std::string& description, const Conf_Module_Reading& reading);
