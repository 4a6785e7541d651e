#pragma once
// The slave editor's two parameter pages without widgets: the typed parameter lists, the RAW views,
// the lists of allowed values, the limits and the writing of a new or the default value. The module
// page works on a selected module's parameter area, the user page on the slave's user parameters;
// both are a Prm_Target.
#include "profibus/UGSD.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class Grid_Cells;

// The parameters a page shows and the area their values live in.
struct Prm_Target {
  const std::vector<TExt_User_Prm_Data_Ref>* Refs = nullptr;  // never null
  std::span<uint8_t> Area;                                   // the whole parameter area
  std::span<const uint8_t> Raw;                              // the bytes the RAW view shows
};

// The selected module at `index` (0-based); nothing when there is none.
std::optional<Prm_Target> Module_Prm_Target(TGSD_File& gsd, int32_t index);
// The slave's user parameters; the RAW view shows the bytes entered by hand while they are in use.
Prm_Target User_Prm_Target(TGSD_File& gsd);

// The "Type" cell: "Bit(3)", "BitArea(4-6)", "Unsigned8" ...; empty for an unknown type.
std::string Prm_Type_Text(const TExtUserPrmData& def);

// Every "Type" text a parameter can show: each type, the bit fields with every pair of bit numbers
// that a parameter allows, "BitArea(0-0)" to "BitArea(7-7)".
std::vector<std::string> Prm_Type_Texts();
// The widest texts of a "Value" cell: the extremes of the 32-bit types.
std::vector<std::string> Widest_Prm_Values();

// The rows of a typed parameter list: "Byte", "Type", "Name", "Value", "Module Prm"; a reference
// without definition shows only its byte. Values of signed types show signed.
std::vector<std::vector<std::string>> Prm_Rows(const TGSD_File& gsd, const Prm_Target& target);

// The parameter (reference and definition) at `index` of the target; nothing without either.
struct Current_Prm {
  TExt_User_Prm_Data_Ref Ref;
  const TExtUserPrmData* Def = nullptr;
};
std::optional<Current_Prm> Prm_At(const TGSD_File& gsd, const Prm_Target& target, int32_t index);

// Fills a RAW grid (column 0 the row offsets, 16 bytes a row, at least one data row) and gives the
// cell (col, row) of byte `selected_byte` when that byte is shown.
struct Grid_Cell_Pos {
  int Col = 0;
  int Row = 0;
  bool operator==(const Grid_Cell_Pos&) const = default;
};
std::optional<Grid_Cell_Pos> Fill_Raw_View(Grid_Cells& grid, std::span<const uint8_t> bytes, int64_t selected_byte);

// The rows of the values list: each allowed value with its text, or every value of the range that
// has a text, ascending (the last text of a value wins). Built from the texts, not the range.
std::vector<std::pair<std::string, std::string>> Prm_Value_List(const TGSD_File& gsd, const TExtUserPrmData& def);

// The minimum, maximum and default labels and the new-value edit.
struct Prm_Limits {
  std::string Min, Max, Default, Value;
};
Prm_Limits Prm_Limit_Texts(const Current_Prm& prm, const Prm_Target& target);

// True when `value` passes the definition: one of its allowed values, or within its range.
bool Prm_Value_Allowed(const TExtUserPrmData& def, int64_t value);
// Writes `value` into the target when it is allowed; false (nothing changed) otherwise.
bool Write_Prm(const Current_Prm& prm, const Prm_Target& target, int64_t value);
// "Apply": the edit's text as a 64-bit number; "Default": the definition's default.
bool Apply_Prm_Text(const Current_Prm& prm, const Prm_Target& target, const std::string& text);
bool Apply_Prm_Default(const Current_Prm& prm, const Prm_Target& target);

// The text a click on a values list row puts into the new-value edit; nothing for a row without a number.
std::optional<std::string> Picked_Value(const std::string& value_cell);
