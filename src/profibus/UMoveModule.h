#pragma once
// Moving a selected module to another slot. `row` is the current row of the selection grid (data
// rows from 1; row r holds Selected_Modules entry r - 1). Each move gives the row to make current
// afterwards, or nothing when nothing moved. A module keeps its parameter bytes when it moves.
#include "profibus/UGSD.h"

#include <optional>
#include <string>
#include <vector>

std::optional<int> Move_Module_Over(TGSD_File& gsd, int row);
std::optional<int> Move_Module_Below(TGSD_File& gsd, int row);
// To the slot of entry `picked` (0-based) of the position list.
std::optional<int> Move_Module_To(TGSD_File& gsd, int row, int picked);

// The position list: "1" to the number of data rows of the selection grid.
std::vector<std::string> Move_Positions(int data_rows);
