/*
 * Row editing for table grids through one program-wide clipboard, and the splitting of a dotted
 * IPv4 address. Copy replaces Row_Clipboard with a row's data cells. Paste writes them back only
 * after checks in a fixed order: the caller's copied flag, then the clipboard's width against the
 * grid, then the row range, then a Yes/No confirmation when the target row already holds text.
 * Address splitting cuts off three parts at dots, takes the remainder as the fourth, and
 * range-checks all four.
 */
#include "base/Comon.h"

#include <utility>

#include "base/ULanguage.h"
#include "platform/Conversions.h"
#include "platform/Message_Box.h"

std::vector<std::string> Row_Clipboard;

namespace {

constexpr int Text_Row_Already_Used = 1011;
constexpr int Text_Copy_Of_Other_Shape = 1012;
constexpr int Text_Nothing_Copied = 1013;

// Row 0 and rows past the end are not data rows.
bool Is_Data_Row(const Grid_Cells& grid, int row) { return row >= 1 && row < grid.RowCount(); }

// The part before the first "." and the rest after it, each trimmed; false when there is no ".".
bool Split_At_Dot(std::string_view text, std::string& part, std::string& rest)
{
  const size_t dot = text.find('.');
  if (dot == std::string_view::npos) return false;
  part = Trim(text.substr(0, dot));
  rest = Trim(text.substr(dot + 1));
  return true;
}

bool Is_Octet(const std::string& part)
{
  // Text that does not parse gets 1000, outside 0 to 255, so it is rejected.
  const int32_t value = Str_To_Int_Def(part, 1000);
  return value >= 0 && value <= 255;
}

}  // namespace

bool Grid_Row_In_Use(const Grid_Cells& grid, int row)
{
  // Column 0 and check-box columns never make a row count as in use.
  for (int col = 1; col < grid.ColCount(); ++col)
    if (grid.Editor(col) != Cell_Editor::Check_Box && !Trim(grid.Cells(col, row)).empty()) return true;
  return false;
}

void Grid_Del_Row(int row, Grid_Cells& grid) { grid.Delete_Row_Data(row); }

void Grid_Ins_Row(int row, Grid_Cells& grid) { grid.Insert_Row_Data(row); }

bool Grid_Copy_Row(const Grid_Cells& grid, int row)
{
  if (!Is_Data_Row(grid, row)) return false;
  Row_Clipboard = grid.Row_Data(row);
  return true;
}

bool Grid_Paste_Row(Grid_Cells& grid, int row, bool copied)
{
  if (!copied) {
    Show_Message(Box_Kind::Error, Lang(Text_Nothing_Copied));
    return false;
  }
  // The clipboard holds one text per data column: a grid of 5 columns needs 4 texts. The width is
  // checked before the row, so a wrong width reports its error even for a row outside the grid.
  if (Row_Clipboard.size() + 1 != static_cast<size_t>(grid.ColCount())) {
    Show_Message(Box_Kind::Error, Lang(Text_Copy_Of_Other_Shape));
    return false;
  }
  if (!Is_Data_Row(grid, row)) return false;
  // The question is asked only when the target row already holds text.
  if (Grid_Row_In_Use(grid, row) && Show_Message(Box_Kind::Confirm_Yes_No, Lang(Text_Row_Already_Used)) != Box_Answer::Yes)
    return false;
  grid.Set_Row_Data(row, Row_Clipboard);
  return true;
}

bool Split_IP_Address(std::string_view text, std::string& first, std::string& second, std::string& third,
                      std::string& fourth)
{
  std::string rest = Trim(text);
  std::string* parts[] = {&first, &second, &third};
  for (std::string* part : parts) {
    std::string after;
    if (!Split_At_Dot(rest, *part, after)) return false;
    rest = std::move(after);
  }
  fourth = rest;
  return Is_Octet(first) && Is_Octet(second) && Is_Octet(third) && Is_Octet(fourth);
}
