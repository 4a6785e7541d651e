#pragma once
// The grids of the slave editor and its dialogs: byte grids (a fixed column of row offsets and 16
// narrow columns "00" to "0F") and read-only lists whose rows are selected whole. A list's columns of
// numbers and fixed words are as wide as their header and widest text; its text column takes the rest.
#include <string>
#include <vector>

class Column_Grid;
class QWidget;

// A byte grid `visible_rows` data rows high on screen.
Column_Grid* Make_Byte_Grid(QWidget* parent, const char* name, int left, int top, int visible_rows);
// A list of `cols` columns without a fixed column, one blank data row.
Column_Grid* Make_List_Grid(QWidget* parent, const char* name, int left, int top, int width, int height, int cols);
// The header cells from text `first_text` on, one a column.
void Set_Grid_Headers(Column_Grid* grid, int first_text);
// Once the headers are set: the columns of a module list ("Slot" before the name column `name_col`,
// then "Input", "Output", "Module Prm" and the columns after it) fitted, the name column the rest.
void Fit_Module_Columns(Column_Grid* grid, int name_col);
// The rows below the header, cell by cell from column 0; one blank row when there are none.
void Fill_Grid_Rows(Column_Grid* grid, const std::vector<std::vector<std::string>>& rows);
