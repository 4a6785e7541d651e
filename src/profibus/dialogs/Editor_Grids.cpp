/*
 * Builds and fills the editor's grids on top of Column_Grid: byte grids sized from fixed column
 * widths and shaped through Shape_Byte_Grid, and read-only lists selected by whole rows.
 * Set_Grid_Headers writes row 0 from consecutive language texts, and Fit_Module_Columns is meant
 * to run after it. Fill_Grid_Rows writes the data from row 1 on.
 */
#include "profibus/dialogs/Editor_Grids.h"

#include "base/ULanguage.h"
#include "platform/qt/Column_Grid.h"
#include "platform/qt/Dialog_Frame.h"
#include "profibus/Byte_Grid.h"
#include "profibus/UProfi_Dev.h"

#include <algorithm>

namespace {
constexpr int Byte_Col_Width = 30;
constexpr int Offset_Col_Width = 34;
}  // namespace

Column_Grid* Make_Byte_Grid(QWidget* parent, const char* name, int left, int top, int visible_rows)
{
  // The offset column, one narrow column per byte and a 4-pixel margin: for 16 byte columns, 34 +
  // 16 * 30 + 4 = 518 pixels.
  const int width = Offset_Col_Width + Bytes_Per_Row * Byte_Col_Width + 4;
  // The header row is counted as well, so 3 visible rows give a height of 4 * Default_Row_Height +
  // 4.
  auto* grid = Place<Column_Grid>(parent, name, left, top, width, (visible_rows + 1) * Column_Grid::Default_Row_Height + 4);
  // The table starts with one data row. A dialog can reshape it to its own row count later, as Add
  // Module does each time it opens.
  Shape_Byte_Grid(grid->Table(), 1);
  grid->Set_Col_Width(0, Offset_Col_Width);
  for (int col = 1; col <= Bytes_Per_Row; ++col) grid->Set_Col_Width(col, Byte_Col_Width);
  return grid;
}

Column_Grid* Make_List_Grid(QWidget* parent, const char* name, int left, int top, int width, int height, int cols)
{
  auto* grid = Place<Column_Grid>(parent, name, left, top, width, height);
  grid->Set_Fixed_Cols(0);
  grid->Set_ColCount(cols);
  // Row 0 is the header, so 2 rows leave one blank data row.
  grid->Set_RowCount(2);
  grid->Set_Row_Select(true);
  for (int col = 0; col < cols; ++col) grid->Set_Column_Read_Only(col, true);
  return grid;
}

void Set_Grid_Headers(Column_Grid* grid, int first_text)
{
  // Column c gets text number first_text + c, so the texts must be numbered in column order.
  for (int col = 0; col < grid->ColCount(); ++col) grid->Set_Cells(col, 0, Lang(first_text + col));
}

void Fit_Module_Columns(Column_Grid* grid, int name_col)
{
  // The name column is followed by "Input" and "Output", so "Module Prm" sits three columns after
  // it.
  const int prm_col = name_col + 3;
  for (int col = 0; col < grid->ColCount(); ++col) {
    if (col == prm_col)
      grid->Fit_Col_Width(col, Module_Prm_Texts());
    else if (col < prm_col && col != name_col)
      grid->Fit_Col_Width(col, {Widest_Count_Text});
    else if (col > prm_col)
      grid->Fit_Col_Width(col);  // "IAdd", "OAdd": shown empty
  }
  grid->Set_Stretch_Col(name_col);
}

void Fill_Grid_Rows(Column_Grid* grid, const std::vector<std::vector<std::string>>& rows)
{
  // At least one data row is kept: no rows give RowCount 2, and five rows give 6.
  grid->Set_RowCount(1 + std::max<int>(1, static_cast<int>(rows.size())));
  grid->Table().Fill_Rows(1, rows);
}
