/*
 * Moves user parameter bytes typed by hand between a byte grid and the slave's stored array, and
 * builds the editor's labels. The grid's rows follow a typed count, which Clamp_Usr_Prm_Count
 * bounds to Max_Usr_PRM_Manually.
 */
#include "profibus/UAddUsrPrm.h"

#include "base/ULanguage.h"
#include "platform/Conversions.h"
#include "profibus/Byte_Grid.h"
#include "profibus/Slave_Texts.h"

#include <algorithm>

namespace {

std::span<const uint8_t> Manual_Bytes(const TGSD_File& gsd)
{
  // The stored length goes through Clamp_Count before first() takes that many bytes.
  return std::span<const uint8_t>(gsd.Data_Usr_PRM_Manually)
      .first(static_cast<size_t>(Clamp_Count(gsd.Len_Usr_PRM_Manually, Max_Usr_PRM_Manually)));
}

}  // namespace

Usr_Prm_Count Clamp_Usr_Prm_Count(const std::string& text)
{
  const int32_t typed = Str_To_Int_Def(text, 0);
  // Example: "300" gives Max_Usr_PRM_Manually with Rewrite set, so the edit is rewritten.
  if (typed > Max_Usr_PRM_Manually) return {Max_Usr_PRM_Manually, true};
  // A text that is no number counts 0, and a negative count becomes 0 without a rewrite.
  return {std::max(typed, int32_t{0}), false};
}

void Size_Usr_Prm_Grid(Grid_Cells& grid, int32_t count) { Shape_Byte_Grid(grid, Byte_Rows_For(count)); }

std::optional<Usr_Prm_Reading> Read_User_Prm(const Grid_Cells& grid, const std::string& count_text)
{
  Usr_Prm_Reading reading;
  reading.len_User_PRM = Clamp_Usr_Prm_Count(count_text).Count;
  for (int32_t j = 0; j < reading.len_User_PRM; ++j) {
    const Byte_Cell_Pos pos = Byte_Cell(j);
    const std::optional<uint8_t> byte = Hex_Cell_Byte(grid.Cells(pos.Col, pos.Row));
    // One cell within the count that is blank or no byte refuses the whole reading; cells past the
    // count are not read.
    if (!byte) return std::nullopt;
    reading.User_PRM[static_cast<size_t>(j)] = *byte;
  }
  return reading;
}

void Show_Usr_Prm_Manually(Grid_Cells& grid, const TGSD_File& gsd)
{
  const std::span<const uint8_t> bytes = Manual_Bytes(gsd);
  Size_Usr_Prm_Grid(grid, static_cast<int32_t>(bytes.size()));
  // Sizing keeps cell text, so blanking first clears bytes left from a longer earlier list.
  Blank_Byte_Cells(grid);
  Show_Bytes(grid, bytes);
}

void Store_Usr_Prm_Manually(TGSD_File& gsd, const Usr_Prm_Reading& reading)
{
  const int32_t len = Clamp_Count(reading.len_User_PRM, Max_Usr_PRM_Manually);
  gsd.Len_Usr_PRM_Manually = len;
  // Only the first len bytes are overwritten, and the bytes after them stay.
  std::copy_n(reading.User_PRM.begin(), len, gsd.Data_Usr_PRM_Manually.begin());
}

Usr_Prm_Labels Manual_Prm_Labels(const TGSD_File& gsd)
{
  const std::span<const uint8_t> bytes = Manual_Bytes(gsd);
  return {Lang(Add_Usr_Prm_Text::Length_Label) + std::to_string(bytes.size()),
          Lang(Add_Usr_Prm_Text::Bytes_Label) + Hex_Byte_List(bytes)};
}
