/*
 * Turns moves on selection-grid rows into Move_Module calls on the selected modules. Each public
 * move works out a target row, and one shared check passes only when both rows are real data rows
 * and differ. It then moves the 0-based entries and hands back the target row to select.
 */
#include "profibus/UMoveModule.h"

namespace {

int Selected_Count(const TGSD_File& gsd) { return static_cast<int>(gsd.Selected_Modules.size()); }

std::optional<int> Move(TGSD_File& gsd, int row, int new_row)
{
  // With 3 selected modules, moving row 1 over aims at row 0 and moving row 3 below aims at row 4;
  // both give nothing.
  if (row < 1 || row > Selected_Count(gsd) || new_row < 1 || new_row > Selected_Count(gsd) || new_row == row) return std::nullopt;
  gsd.Move_Module(row - 1, new_row - 1);
  return new_row;
}

}  // namespace

std::optional<int> Move_Module_Over(TGSD_File& gsd, int row) { return Move(gsd, row, row - 1); }
std::optional<int> Move_Module_Below(TGSD_File& gsd, int row) { return Move(gsd, row, row + 1); }
// picked is 0-based while rows start at 1, so list entry 0 is row 1.
std::optional<int> Move_Module_To(TGSD_File& gsd, int row, int picked) { return Move(gsd, row, picked + 1); }

std::vector<std::string> Move_Positions(int data_rows)
{
  std::vector<std::string> positions;
  for (int slot = 1; slot <= data_rows; ++slot) positions.push_back(std::to_string(slot));
  return positions;
}
