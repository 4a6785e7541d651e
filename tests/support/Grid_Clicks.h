#pragma once
// A grid's cells as the user works them, addressed as the grid addresses its cells (row 1 the first
// data row, column 0 the fixed column): clicks with the mouse, and the one way the tests type into a
// cell or pick from its drop-down. On the window thread.
#include "platform/qt/Column_Grid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

inline QModelIndex Grid_Cell_Index(Column_Grid& grid, int col, int row)
{
  return grid.model()->index(row - 1, col - grid.Fixed_Cols());
}

inline QPoint Grid_Cell_Center(Column_Grid& grid, int col, int row)
{
  return grid.visualRect(Grid_Cell_Index(grid, col, row)).center();
}

// The click as the window system delivers it: the grid takes the focus, as from the user's mouse.
inline void Click_Grid_Cell(Column_Grid& grid, int col, int row)
{
  grid.scrollTo(Grid_Cell_Index(grid, col, row));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, Grid_Cell_Center(grid, col, row));
}

inline void Double_Click_Grid_Cell(Column_Grid& grid, int col, int row)
{
  Click_Grid_Cell(grid, col, row);
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, Grid_Cell_Center(grid, col, row));
}

inline std::string Grid_Cell_Name(const std::string& grid, int col, int row)
{
  return grid + "(" + std::to_string(col) + "," + std::to_string(row) + ")";
}

// Opens the cell's editor as a user does: a click on the cell (none when it is the current cell
// already: a second click there would start the grid's delayed editing instead), then F2. Gives the
// editor, or null when the cell opens none.
inline QWidget* Open_Grid_Cell_Editor(Column_Grid& grid, int col, int row)
{
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // editors closed before are gone
  if (grid.currentIndex() != Grid_Cell_Index(grid, col, row)) Click_Grid_Cell(grid, col, row);
  grid.setFocus(Qt::MouseFocusReason);
  QTest::keyClick(&grid, Qt::Key_F2);
  for (QWidget* child : grid.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if ((qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child)) && child->isVisible()) return child;
  return nullptr;
}

// Types `text` into the cell as a user does: the editor opened (Open_Grid_Cell_Editor), its old text
// selected and deleted, every character typed, Return. "" when done, else why not.
inline std::string Type_Into_Grid_Cell(Column_Grid& grid, int col, int row, const QString& text)
{
  QWidget* editor = Open_Grid_Cell_Editor(grid, col, row);
  auto* edit = qobject_cast<QLineEdit*>(editor);
  if (auto* combo = qobject_cast<QComboBox*>(editor)) edit = combo->lineEdit();
  const std::string cell = Grid_Cell_Name(grid.objectName().toStdString(), col, row);
  if (!edit) return "cell " + cell + " opens no text editor";
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
  QCoreApplication::processEvents();  // the editor commits through a queued call
  return {};
}

// Opens the cell's drop-down (Open_Grid_Cell_Editor) and picks `item` in it, as with the mouse. ""
// when done, else why not.
inline std::string Pick_In_Grid_Cell(Column_Grid& grid, int col, int row, const QString& item)
{
  auto* combo = qobject_cast<QComboBox*>(Open_Grid_Cell_Editor(grid, col, row));
  const std::string cell = Grid_Cell_Name(grid.objectName().toStdString(), col, row);
  if (!combo) return "cell " + cell + " opens no drop-down";
  const int index = combo->findText(item);
  if (index < 0) return "cell " + cell + " offers no \"" + item.toStdString() + "\"";
  combo->setCurrentIndex(index);
  emit combo->activated(index);
  QCoreApplication::processEvents();
  return {};
}
