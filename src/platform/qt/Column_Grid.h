#pragma once
// The editable table of the mapping and editor dialogs: a view of a Grid_Cells.
//
// Cells are addressed as the table addresses them: Cells(col, row), row 0 the header row (shown as
// the column headers) and, with one fixed column, column 0 shown as the fixed column at the left
// (the row numbers). RowCount and ColCount count both. Each column has an editor kind (text, fixed
// drop-down list, editable drop-down, check box holding "Y"/"N") and its items, a width, and may be
// hidden or read-only. A cell whose text the grid paints cut (platform/qt/Item_Text_Fit.h) shows the
// whole text as its tool tip.
//
// The signals fire on the user's actions only: filling cells, counts or the current row from code
// fires nothing.
//
// Keys act on the cells alone: Enter commits an open editor and never goes on to the dialog (whose
// default button it would press). Typing into a cell opens its editor with the key; a drop-down cell
// takes typed characters as a combo box does (they select the matching item).
//
// The view takes the cells as its Qt model when it is first shown: until then filling, shaping and
// column settings only change the cell store and the column settings, so that a form with many
// grids is cheap to create. Qt's own view functions (model(), currentIndex(), columnWidth()) see the
// cells from the first showing on.
#include <QString>
#include <QTableView>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Grid_Cells.h"

class QLabel;
class Grid_Model;
class Grid_Delegate;

class Column_Grid : public QTableView, private Grid_Observer {
  Q_OBJECT
 public:
  static constexpr int Default_Col_Width = 64;
  static constexpr int Default_Row_Height = 22;

  explicit Column_Grid(QWidget* parent = nullptr);
  ~Column_Grid() override;

  // The cell store; every change made through it shows at once.
  Grid_Cells& Table() { return cells_; }
  const Grid_Cells& Table() const { return cells_; }

  const std::string& Cells(int col, int row) const { return cells_.Cells(col, row); }
  void Set_Cells(int col, int row, std::string_view text) { cells_.Set_Cells(col, row, text); }
  int RowCount() const { return cells_.RowCount(); }
  int ColCount() const { return cells_.ColCount(); }
  void Set_RowCount(int row_count) { cells_.Set_RowCount(row_count); }
  void Set_ColCount(int col_count) { cells_.Set_ColCount(col_count); }

  // 1 (the default): column 0 is the fixed column; 0: column 0 is an ordinary column.
  int Fixed_Cols() const { return fixed_cols_; }
  void Set_Fixed_Cols(int fixed_cols);

  // The current cell. Row is 1 (the first data row) while the user has chosen none; 0 when the
  // grid has no data row. Setting a cell outside the data cells changes nothing.
  int Row() const;
  int Col() const;
  void Set_Row(int row) { Select_Cell(Col(), row); }
  void Set_Col(int col) { Select_Cell(col, Row()); }
  void Select_Cell(int col, int row);

  // Column settings belong to existing columns: set ColCount first. They stay when the counts change.
  void Set_Editor(int col, Cell_Editor editor, std::vector<std::string> items = {});

  int Col_Width(int col) const;
  // A width of 0 keeps the column out of sight, as hiding it does.
  void Set_Col_Width(int col, int width);
  // The width that shows the column's header, as it stands now, and each of `widest_values` whole
  // in its cells, grid line included (in the fixed column: as row headers); Fit_Col_Width gives the
  // column that width.
  int Width_To_Fit(int col, const std::vector<std::string>& widest_values = {}) const;
  void Fit_Col_Width(int col, const std::vector<std::string>& widest_values = {});
  // The column `col` (not the fixed one) takes the room the other columns leave; -1: none does.
  void Set_Stretch_Col(int col);
  bool Column_Hidden(int col) const;
  void Set_Column_Hidden(int col, bool hidden);
  bool Column_Read_Only(int col) const;
  void Set_Column_Read_Only(int col, bool read_only);

  // True: a click selects the whole row.
  void Set_Row_Select(bool whole_rows);

 signals:
  // A click on a cell, or the current cell moved by the keyboard.
  void Click();
  void Dbl_Click();
  void Dbl_Click_Cell(int col, int row);
  // The user rests the mouse on a cell; a receiver puts the cell's hint into `hint` (connect
  // directly). No hint: the grid's own tool tip, if any.
  void Grid_Hint(int col, int row, QString& hint);
  // The drop-down of a cell ended its edit with an item the user chose: picked in its open list, or
  // chosen with keys (typed characters, arrows) and kept with Enter or by leaving the cell. The cell
  // already holds `value`.
  void Combo_Change(int col, int row, const QString& value);
  // The user changed the text of a cell (typing, a drop-down, a check box).
  void Cell_Edited(int col, int row);

 protected:
  void showEvent(QShowEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void updateGeometries() override;

 private:
  friend class Grid_Model;
  friend class Grid_Delegate;

  struct Column_View {
    int width = Default_Col_Width;
    bool hidden = false;
    bool read_only = false;
  };

  // Grid_Observer
  void Rows_Changed(int first_row, int last_row) override;
  void Shape_Changed() override;

  // True once the view shows the cells (its model is the cell store's).
  bool Shows_Cells() const;
  void Show_Cells();
  QModelIndex Index_Of(int col, int row) const;
  int Grid_Col(const QModelIndex& index) const { return index.column() + fixed_cols_; }
  int Grid_Row(const QModelIndex& index) const { return index.row() + 1; }
  bool Is_Data_Cell(int col, int row) const;
  void Apply_Column_Views();
  void Place_Corner();
  void User_Edited(int col, int row, std::string_view text);

  Grid_Cells cells_;
  std::vector<Column_View> columns_;
  int fixed_cols_ = 1;
  int stretch_col_ = -1;
  bool applying_views_ = false;  // header sections move because the program set them
  int current_col_ = 1;
  int current_row_ = 1;
  bool view_current_ = false;  // the view's current cell is (Col(), Row()) once it shows the cells
  std::unique_ptr<Grid_Model> model_;
  QLabel* corner_ = nullptr;  // shows Cells(0, 0) above the fixed column
};
