#pragma once
// Clicks on a grid's cells as the user makes them, addressed as the grid addresses its cells.
#include "platform/qt/Column_Grid.h"
#include "support/User_Input.h"

inline QPoint Grid_Cell_Center(Column_Grid& grid, int col, int row)
{
  return grid.visualRect(grid.model()->index(row - 1, col - grid.Fixed_Cols())).center();
}

inline void Click_Grid_Cell(Column_Grid& grid, int col, int row)
{
  grid.scrollTo(grid.model()->index(row - 1, col - grid.Fixed_Cols()));
  const QPoint at = Grid_Cell_Center(grid, col, row);
  Send_Mouse(grid.viewport(), QEvent::MouseButtonPress, at);
  Send_Mouse(grid.viewport(), QEvent::MouseButtonRelease, at);
}

inline void Double_Click_Grid_Cell(Column_Grid& grid, int col, int row)
{
  Click_Grid_Cell(grid, col, row);
  const QPoint at = Grid_Cell_Center(grid, col, row);
  Send_Mouse(grid.viewport(), QEvent::MouseButtonDblClick, at);
  Send_Mouse(grid.viewport(), QEvent::MouseButtonRelease, at);
}
