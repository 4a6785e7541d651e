/*
 * Backs the two parameter pages of the slave editor through a Prm_Target. The target pairs a list
 * of parameter references with the byte area their values are read from and written to, plus the
 * bytes shown in the RAW view. Prm_Rows and Prm_At look up each reference's definition in the GSD
 * file. Values are read and written through Read_Prm_Value and Write_Prm_Value, with every write
 * first checked against the definition's allowed values or range. Text cells come from the file's
 * PrmText blocks.
 */
#include "profibus/UProfi_Dev_Prm.h"

#include "base/ULanguage.h"
#include "platform/Conversions.h"
#include "platform/Grid_Cells.h"
#include "profibus/Byte_Grid.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int Text_Bit = 336;
constexpr int Text_BitArea = 337;
// Prm_Type_Text adds the type's offset from Signed8 to this id, so the texts for Signed8 through
// Unsigned32 must be consecutive in type order.
constexpr int Text_Signed8 = 338;  // to Unsigned32: 343

// The PrmText text of a value; texts are numbered by 32-bit values, so a wider value has none.
std::string Text_Of(const TGSD_File& gsd, int32_t text_ref, int64_t value)
{
  // A reference of 0 means the parameter has no texts.
  if (text_ref == 0 || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return {};
  return gsd.Get_PrmText(text_ref, static_cast<int32_t>(value));
}

int64_t Read_Value(const Current_Prm& prm, const Prm_Target& target) { return Read_Prm_Value(target.Area, prm.Ref, *prm.Def); }

// The texts of the blocks numbered `text_ref` for values from min to max, ascending; of several
// texts for one value the last one counts, as in Get_PrmText.
std::vector<std::pair<int64_t, std::string>> Texts_In_Range(const TGSD_File& gsd, int32_t text_ref, int64_t min, int64_t max)
{
  std::vector<std::pair<int64_t, std::string>> found;
  for (const TPrmText& block : gsd.PrmList_List) {
    if (block.Reference_Number != text_ref) continue;
    for (const TPrmText_Value& entry : block.ListPrmTextValue)
      if (entry.Prm_Data_Value >= min && entry.Prm_Data_Value <= max) found.emplace_back(entry.Prm_Data_Value, entry.Prm_Data_Text);
  }
  // The sort is stable, so equal values keep file order and the overwrite below keeps the last
  // one. For example, texts "A" then "B" for value 3 leave "B".
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<int64_t, std::string>> last_per_value;
  for (auto& entry : found) {
    if (!last_per_value.empty() && last_per_value.back().first == entry.first)
      last_per_value.back() = std::move(entry);
    else
      last_per_value.push_back(std::move(entry));
  }
  // Empty texts are dropped after deduplication, so an empty last text hides an earlier non-empty
  // one.
  std::erase_if(last_per_value, [](const auto& entry) { return entry.second.empty(); });
  return last_per_value;
}

}  // namespace

std::optional<Prm_Target> Module_Prm_Target(TGSD_File& gsd, int32_t index)
{
  if (index < 0 || index >= static_cast<int32_t>(gsd.Selected_Modules.size())) return std::nullopt;
  TModule& module = gsd.Selected_Modules[static_cast<size_t>(index)];
  // Refs and Area point into the selected module, so they become invalid once Selected_Modules is
  // changed by an insert or an erase.
  return Prm_Target{&module.List_TExt_User_Prm_Data_Ref, module.Ext_User_Prm_Data_Modify, module.Prm_Modify_In_Use()};
}

Prm_Target User_Prm_Target(TGSD_File& gsd)
{
  // While the manual bytes are in use, only the RAW view shows them; Area stays
  // Arr_Ext_Prm_Data_Modify, so writes still go there.
  const std::span<const uint8_t> raw =
      gsd.Use_Usr_PRM_Manually
          ? std::span<const uint8_t>(gsd.Data_Usr_PRM_Manually)
                .first(static_cast<size_t>(Clamp_Count(gsd.Len_Usr_PRM_Manually, Max_Usr_PRM_Manually)))
          : gsd.User_Prm_Modify_In_Use();
  return Prm_Target{&gsd.List_TExt_User_Prm_Data_Ref, gsd.Arr_Ext_Prm_Data_Modify, raw};
}

std::string Prm_Type_Text(const TExtUserPrmData& def)
{
  const int32_t type = def.Data_Type_Value;
  if (type == Prm_Type::Bit) return Lang(Text_Bit) + "(" + std::to_string(def.StartBit) + ")";
  if (type == Prm_Type::BitArea)
    return Lang(Text_BitArea) + "(" + std::to_string(def.StartBit) + "-" + std::to_string(def.StopBit) + ")";
  if (type >= Prm_Type::Signed8 && type <= Prm_Type::Unsigned32) return Lang(Text_Signed8 + type - Prm_Type::Signed8);
  return {};
}

std::vector<std::string> Prm_Type_Texts()
{
  std::vector<std::string> texts;
  TExtUserPrmData def;
  for (int32_t type = Prm_Type::Bit; type <= Prm_Type::Unsigned32; ++type) {
    def.Data_Type_Value = type;
    const bool bit_field = type == Prm_Type::Bit || type == Prm_Type::BitArea;
    // The start bit ranges over all bits only for bit fields, and the stop bit only for BitArea.
    // With Highest_Prm_Bit 7, Bit gives 8 texts and BitArea 36, and every other type gives one.
    for (uint8_t start = 0; start <= (bit_field ? Highest_Prm_Bit : 0); ++start)
      for (uint8_t stop = start; stop <= (type == Prm_Type::BitArea ? Highest_Prm_Bit : start); ++stop) {
        def.StartBit = start;
        def.StopBit = stop;
        texts.push_back(Prm_Type_Text(def));
      }
  }
  return texts;
}

std::vector<std::string> Widest_Prm_Values()
{
  // These are "-2147483648" and "4294967295", the longest texts a signed or unsigned 32-bit value
  // prints.
  return {std::to_string(std::numeric_limits<int32_t>::min()), std::to_string(std::numeric_limits<uint32_t>::max())};
}

std::vector<std::vector<std::string>> Prm_Rows(const TGSD_File& gsd, const Prm_Target& target)
{
  std::vector<std::vector<std::string>> rows;
  for (const TExt_User_Prm_Data_Ref& ref : *target.Refs) {
    // A reference whose definition is missing keeps its four empty cells.
    std::vector<std::string> row{std::to_string(ref.Byte_Start), "", "", "", ""};
    if (const TExtUserPrmData* def = gsd.Get_ExtUserPrmData(ref.Ref_Prm_Data)) {
      const int64_t value = Read_Prm_Value(target.Area, ref, *def);
      row[1] = Prm_Type_Text(*def);
      row[2] = def->Ext_User_Prm_Data_Name;
      row[3] = std::to_string(value);
      row[4] = Text_Of(gsd, def->Prm_Text_Ref, value);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<Current_Prm> Prm_At(const TGSD_File& gsd, const Prm_Target& target, int32_t index)
{
  // Ref is copied, while Def points at the file's definition and stays valid only while that list
  // is unchanged.
  if (index < 0 || index >= static_cast<int32_t>(target.Refs->size())) return std::nullopt;
  const TExt_User_Prm_Data_Ref& ref = (*target.Refs)[static_cast<size_t>(index)];
  const TExtUserPrmData* def = gsd.Get_ExtUserPrmData(ref.Ref_Prm_Data);
  if (!def) return std::nullopt;
  return Current_Prm{ref, def};
}

std::optional<Grid_Cell_Pos> Fill_Raw_View(Grid_Cells& grid, std::span<const uint8_t> bytes, int64_t selected_byte)
{
  Shape_Byte_Grid(grid, Byte_Rows_For(static_cast<int64_t>(bytes.size())));
  // Blanking before showing clears cells left over from a longer area shown earlier.
  Blank_Byte_Cells(grid);
  Show_Bytes(grid, bytes);
  if (selected_byte < 0 || selected_byte >= static_cast<int64_t>(bytes.size())) return std::nullopt;
  const Byte_Cell_Pos pos = Byte_Cell(selected_byte);
  return Grid_Cell_Pos{pos.Col, pos.Row};
}

std::vector<std::pair<std::string, std::string>> Prm_Value_List(const TGSD_File& gsd, const TExtUserPrmData& def)
{
  std::vector<std::pair<std::string, std::string>> rows;
  // When allowed values exist they take precedence, and the range texts are not consulted.
  if (def.Len_Allowed_Values > 0) {
    // The count is bounded by the array so that a larger Len_Allowed_Values cannot read past it.
    const size_t count = std::min<size_t>(def.Len_Allowed_Values, def.Allowed_Values.size());
    for (size_t i = 0; i < count; ++i)
      rows.emplace_back(std::to_string(def.Allowed_Values[i]), Text_Of(gsd, def.Prm_Text_Ref, def.Allowed_Values[i]));
    return rows;
  }
  if (def.Prm_Text_Ref == 0) return rows;
  for (auto& [value, text] : Texts_In_Range(gsd, def.Prm_Text_Ref, def.Min_Value, def.Max_Value))
    rows.emplace_back(std::to_string(value), std::move(text));
  return rows;
}

Prm_Limits Prm_Limit_Texts(const Current_Prm& prm, const Prm_Target& target)
{
  return {std::to_string(prm.Def->Min_Value), std::to_string(prm.Def->Max_Value), std::to_string(prm.Def->Default_Value),
          std::to_string(Read_Value(prm, target))};
}

bool Prm_Value_Allowed(const TExtUserPrmData& def, int64_t value)
{
  // This follows the same precedence as Prm_Value_List: with allowed values listed, the range is
  // ignored.
  if (def.Len_Allowed_Values > 0) {
    const auto end = def.Allowed_Values.begin() + std::min<size_t>(def.Len_Allowed_Values, def.Allowed_Values.size());
    return std::find(def.Allowed_Values.begin(), end, value) != end;
  }
  return def.Min_Value <= value && value <= def.Max_Value;
}

bool Write_Prm(const Current_Prm& prm, const Prm_Target& target, int64_t value)
{
  // A rejected value leaves the area untouched.
  if (!Prm_Value_Allowed(*prm.Def, value)) return false;
  Write_Prm_Value(target.Area, prm.Ref, *prm.Def, value);
  return true;
}

bool Apply_Prm_Text(const Current_Prm& prm, const Prm_Target& target, const std::string& text)
{
  int64_t value = 0;
  // Text that does not parse as a number returns false without writing.
  return Try_Str_To_Int64(text, value) && Write_Prm(prm, target, value);
}

bool Apply_Prm_Default(const Current_Prm& prm, const Prm_Target& target) { return Write_Prm(prm, target, prm.Def->Default_Value); }

std::optional<std::string> Picked_Value(const std::string& value_cell)
{
  int64_t value = 0;
  if (!Try_Str_To_Int64(value_cell, value)) return std::nullopt;
  // A cell that parses is returned unchanged rather than reformatted.
  return value_cell;
}
