#pragma once
// The cell store of a table grid: text cells addressed by column and row, without any widget.
//
// Row 0 is the header row and column 0 the first (usually fixed) column; both are ordinary cells of
// the table, and `RowCount` and `ColCount` count them. The data cells are rows 1 to RowCount - 1,
// columns 1 to ColCount - 1. Each column has an editor kind and, for the drop-down kinds, its items.
// A check-box cell holds "Y", "N", or nothing until it is first touched.
//
// The grid widget shows a Grid_Cells and observes it, so that filling cells from code (or running a
// check over them) needs no window.
#include <string>
#include <string_view>
#include <vector>

enum class Cell_Editor { Text, Fixed_List, Editable_List, Check_Box };

// Where a table's rows end: at the first key cell that is empty, or that holds nothing but blanks.
enum class Table_End { Empty_Key, Blank_Key };

// Told about every change of a table's cells or shape (the grid widget is one).
class Grid_Observer {
 public:
  virtual ~Grid_Observer() = default;
  // The cells of rows first_row to last_row (any columns) may have changed.
  virtual void Rows_Changed(int first_row, int last_row) = 0;
  // RowCount or ColCount changed, or the whole table was replaced.
  virtual void Shape_Changed() = 0;
};

class Grid_Cells {
 public:
  Grid_Cells(int col_count = 2, int row_count = 2);
  // A copy takes cells, editors and items, never the observer; assigning tells this table's observer.
  Grid_Cells(const Grid_Cells& other);
  Grid_Cells& operator=(const Grid_Cells& other);

  int ColCount() const { return col_count_; }
  int RowCount() const { return row_count_; }
  // Cells that stay keep their text, new ones are empty; a count below 1 counts as 1.
  void Set_ColCount(int col_count);
  void Set_RowCount(int row_count);

  // Reading outside the table gives an empty text; writing outside it changes nothing.
  const std::string& Cells(int col, int row) const;
  void Set_Cells(int col, int row, std::string_view text);
  bool Contains(int col, int row) const;

  // Text editor and no items for a column outside the table.
  Cell_Editor Editor(int col) const;
  void Set_Editor(int col, Cell_Editor editor);
  const std::vector<std::string>& Items(int col) const;
  void Set_Items(int col, std::vector<std::string> items);

  // Data cells (columns 1 to ColCount - 1) only: column 0 and the counts never change. A row outside
  // the data rows changes nothing.
  // The rows below `row` move up one; the last row is emptied.
  void Delete_Row_Data(int row);
  // `row` and the rows below it move down one (the last row's content is lost); `row` is emptied.
  void Insert_Row_Data(int row);
  void Clear_Row_Data(int row);
  // Texts of data columns 1 to ColCount - 1 of `row`, in column order.
  std::vector<std::string> Row_Data(int row) const;
  // Writes texts into data columns 1, 2, ... of `row`; texts beyond the last column are dropped.
  void Set_Row_Data(int row, const std::vector<std::string>& texts);

  // Rows first_row to the last take the texts of `rows` in turn, in columns 0, 1, ...; a cell without a
  // text, and every row after the texts, is emptied. Told as one change.
  void Fill_Rows(int first_row, const std::vector<std::vector<std::string>>& rows);

  // Every data row shows its number in column 0 and empty data cells (the usual blank table).
  void Clear_Numbered_Rows();

  // A table's rows run from row 1 up to, not including, the first row whose cell in `key_col` ends
  // it; RowCount when none does. The rows after that one are not part of the table.
  int First_Unused_Row(int key_col, Table_End end = Table_End::Empty_Key) const;
  // True when a key cell holding `key` ends a table under `end`.
  static bool Ends_Table(std::string_view key, Table_End end);

  // The text a check-box cell takes when the user ticks or clears it: "Y" after anything but "Y",
  // "N" after "Y".
  static std::string Toggled_Check(std::string_view text);

  bool operator==(const Grid_Cells& other) const;

  // The observer (not owned) told about changes; nullptr for none.
  void Set_Observer(Grid_Observer* observer) { observer_ = observer; }

 private:
  struct Column {
    Cell_Editor editor = Cell_Editor::Text;
    std::vector<std::string> items;
    bool operator==(const Column&) const = default;
  };

  // A row's data cells, columns 1 to ColCount - 1; a row without storage has them all empty, so that a
  // table of many rows holds little more than its first column until its rows are filled.
  using Data_Cells = std::vector<std::string>;

  bool Is_Data_Row(int row) const { return row >= 1 && row < row_count_; }
  const std::string& At(int col, int row) const;
  // The cell to write to; gives its row storage first.
  std::string& Writable_At(int col, int row);
  void Clear_At(int col, int row);
  void Resize(int col_count, int row_count);
  void Tell_Rows(int first_row, int last_row) const;
  void Tell_Shape() const;

  int col_count_;
  int row_count_;
  std::vector<std::string> first_col_;  // column 0, row by row
  std::vector<Data_Cells> data_rows_;    // the other columns, row by row
  std::vector<Column> columns_;
  Grid_Observer* observer_ = nullptr;
};
