/*
 * Stores a grid's text cells with column 0 kept apart from the data columns, and it gives a row
 * storage only when one of its data cells is first written. Reads go through At, which returns a
 * shared empty string for a row without storage, and writes go through Writable_At. Each public
 * change that really alters something ends with Tell_Rows or Tell_Shape, so an attached observer
 * learns which rows or whether the shape changed. Copies and comparisons leave the observer out.
 */
#include "platform/Grid_Cells.h"

#include <algorithm>
#include <utility>

#include "platform/Conversions.h"

namespace {

// Returned by reference for cells outside the table or in rows without storage, so readers always
// get a reference that stays valid.
const std::string Empty_Text;
const std::vector<std::string> No_Items;

}  // namespace

// The counts start at 0 so that Resize builds every vector from nothing; a count below 1 is raised
// to 1.
Grid_Cells::Grid_Cells(int col_count, int row_count) : col_count_(0), row_count_(0)
{
  Resize(std::max(col_count, 1), std::max(row_count, 1));
}

// observer_ is left out, so it keeps its default nullptr.
Grid_Cells::Grid_Cells(const Grid_Cells& other)
    : col_count_(other.col_count_),
      row_count_(other.row_count_),
      first_col_(other.first_col_),
      data_rows_(other.data_rows_),
      columns_(other.columns_)
{
}

Grid_Cells& Grid_Cells::operator=(const Grid_Cells& other)
{
  if (this != &other) {
    col_count_ = other.col_count_;
    row_count_ = other.row_count_;
    first_col_ = other.first_col_;
    data_rows_ = other.data_rows_;
    columns_ = other.columns_;
    // This table keeps its own observer, which now needs a full redraw.
    Tell_Shape();
  }
  return *this;
}

void Grid_Cells::Set_ColCount(int col_count)
{
  col_count = std::max(col_count, 1);
  if (col_count == col_count_) return;
  Resize(col_count, row_count_);
  Tell_Shape();
}

void Grid_Cells::Set_RowCount(int row_count)
{
  row_count = std::max(row_count, 1);
  if (row_count == row_count_) return;
  Resize(col_count_, row_count);
  Tell_Shape();
}

// Rows that have storage are resized to col_count - 1 data cells; rows without storage stay empty.
// The observer is not told here; the callers tell it.
void Grid_Cells::Resize(int col_count, int row_count)
{
  first_col_.resize(static_cast<size_t>(row_count));
  data_rows_.resize(static_cast<size_t>(row_count));
  if (col_count != col_count_)
    for (Data_Cells& data : data_rows_)
      if (!data.empty()) data.resize(static_cast<size_t>(col_count - 1));
  col_count_ = col_count;
  row_count_ = row_count;
  columns_.resize(static_cast<size_t>(col_count));
}

const std::string& Grid_Cells::At(int col, int row) const
{
  if (col == 0) return first_col_[static_cast<size_t>(row)];
  const Data_Cells& data = data_rows_[static_cast<size_t>(row)];
  // A row without storage reads as all empty, so it is never given storage just to be read.
  return data.empty() ? Empty_Text : data[static_cast<size_t>(col - 1)];
}

std::string& Grid_Cells::Writable_At(int col, int row)
{
  if (col == 0) return first_col_[static_cast<size_t>(row)];
  Data_Cells& data = data_rows_[static_cast<size_t>(row)];
  // The first write to a row creates all of its data cells at once, so every later col - 1 index
  // is within range.
  if (data.empty()) data.resize(static_cast<size_t>(col_count_ - 1));
  return data[static_cast<size_t>(col - 1)];
}

void Grid_Cells::Clear_At(int col, int row)
{
  // Reads first, so clearing an empty cell does not give its row storage.
  if (!At(col, row).empty()) Writable_At(col, row).clear();
}

bool Grid_Cells::Contains(int col, int row) const
{
  return col >= 0 && col < col_count_ && row >= 0 && row < row_count_;
}

const std::string& Grid_Cells::Cells(int col, int row) const
{
  return Contains(col, row) ? At(col, row) : Empty_Text;
}

void Grid_Cells::Set_Cells(int col, int row, std::string_view text)
{
  // Writing the text a cell already holds changes nothing and tells nobody.
  if (!Contains(col, row) || At(col, row) == text) return;
  Writable_At(col, row) = std::string(text);
  Tell_Rows(row, row);
}

Cell_Editor Grid_Cells::Editor(int col) const
{
  return col >= 0 && col < col_count_ ? columns_[static_cast<size_t>(col)].editor : Cell_Editor::Text;
}

void Grid_Cells::Set_Editor(int col, Cell_Editor editor)
{
  if (col < 0 || col >= col_count_ || columns_[static_cast<size_t>(col)].editor == editor) return;
  columns_[static_cast<size_t>(col)].editor = editor;
  Tell_Rows(0, row_count_ - 1);  // a check-box column shows its cells differently
}

const std::vector<std::string>& Grid_Cells::Items(int col) const
{
  return col >= 0 && col < col_count_ ? columns_[static_cast<size_t>(col)].items : No_Items;
}

void Grid_Cells::Set_Items(int col, std::vector<std::string> items)
{
  if (col >= 0 && col < col_count_) columns_[static_cast<size_t>(col)].items = std::move(items);
}

void Grid_Cells::Delete_Row_Data(int row)
{
  // Example with rows 1 to 4: deleting row 2 moves rows 3 and 4 up to rows 2 and 3, and row 4 is
  // emptied. Whole row vectors are moved, not single cells.
  if (!Is_Data_Row(row)) return;
  const auto first = data_rows_.begin() + row;
  std::move(first + 1, data_rows_.end(), first);
  data_rows_.back().clear();
  Tell_Rows(row, row_count_ - 1);
}

void Grid_Cells::Insert_Row_Data(int row)
{
  if (!Is_Data_Row(row)) return;
  const auto first = data_rows_.begin() + row;
  // Shifts rows row to RowCount - 2 down by one, overwriting the last row, then empties `row`.
  std::move_backward(first, data_rows_.end() - 1, data_rows_.end());
  first->clear();
  Tell_Rows(row, row_count_ - 1);
}

void Grid_Cells::Clear_Row_Data(int row)
{
  if (!Is_Data_Row(row)) return;
  data_rows_[static_cast<size_t>(row)].clear();
  Tell_Rows(row, row);
}

std::vector<std::string> Grid_Cells::Row_Data(int row) const
{
  std::vector<std::string> texts;
  // Going through Cells, a row outside the table gives ColCount - 1 empty texts.
  for (int col = 1; col < col_count_; ++col) texts.push_back(Cells(col, row));
  return texts;
}

void Grid_Cells::Set_Row_Data(int row, const std::vector<std::string>& texts)
{
  if (!Is_Data_Row(row)) return;
  // The smaller of the data column count and the number of texts, so short lists leave the
  // remaining cells as they are.
  const int last = std::min(col_count_ - 1, static_cast<int>(texts.size()));
  for (int col = 1; col <= last; ++col) Writable_At(col, row) = texts[static_cast<size_t>(col - 1)];
  Tell_Rows(row, row);
}

void Grid_Cells::Fill_Rows(int first_row, const std::vector<std::vector<std::string>>& rows)
{
  // When first_row is 0, the header row and column 0 are filled too.
  first_row = std::max(first_row, 0);
  if (first_row >= row_count_) return;
  for (int row = first_row; row < row_count_; ++row) {
    const size_t given = static_cast<size_t>(row - first_row);
    for (int col = 0; col < col_count_; ++col) {
      const bool has_text = given < rows.size() && static_cast<size_t>(col) < rows[given].size();
      if (has_text) Writable_At(col, row) = rows[given][static_cast<size_t>(col)];
      else Clear_At(col, row);
    }
  }
  Tell_Rows(first_row, row_count_ - 1);
}

void Grid_Cells::Clear_Numbered_Rows()
{
  // Row 0, the header, is left as it is; for example, row 3 gets "3" in column 0.
  for (int row = 1; row < row_count_; ++row) {
    first_col_[static_cast<size_t>(row)] = std::to_string(row);
    data_rows_[static_cast<size_t>(row)].clear();
  }
  // A table with only a header row has no data rows, so nobody is told.
  if (row_count_ > 1) Tell_Rows(1, row_count_ - 1);
}

int Grid_Cells::First_Unused_Row(int key_col, Table_End end) const
{
  // Example: with keys "A", "B", "" in rows 1 to 3, this returns 3. A key column outside the table
  // reads as empty and returns 1.
  for (int row = 1; row < row_count_; ++row)
    if (Ends_Table(Cells(key_col, row), end)) return row;
  return row_count_;
}

bool Grid_Cells::Ends_Table(std::string_view key, Table_End end)
{
  // Under Blank_Key, a key of spaces, tabs or other bytes up to 0x20 also ends the table.
  return end == Table_End::Empty_Key ? key.empty() : Trim_View(key).empty();
}

std::string Grid_Cells::Toggled_Check(std::string_view text)
{
  return text == "Y" ? "N" : "Y";
}

bool Grid_Cells::operator==(const Grid_Cells& other) const
{
  // The observer is not compared.
  if (col_count_ != other.col_count_ || row_count_ != other.row_count_ || first_col_ != other.first_col_ ||
      columns_ != other.columns_)
    return false;
  // Compared through At, so a row without storage equals a row whose data cells all hold empty
  // texts.
  for (int row = 0; row < row_count_; ++row)
    for (int col = 1; col < col_count_; ++col)
      if (At(col, row) != other.At(col, row)) return false;
  return true;
}

void Grid_Cells::Tell_Rows(int first_row, int last_row) const
{
  if (observer_) observer_->Rows_Changed(first_row, last_row);
}

void Grid_Cells::Tell_Shape() const
{
  if (observer_) observer_->Shape_Changed();
}
