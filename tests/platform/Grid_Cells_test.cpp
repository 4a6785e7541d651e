/*
 * Tests Grid_Cells, a grid of text cells addressed column first, whose row 0 holds headers and
 * whose column 0 holds row numbers. Reads outside the grid give empty text, and writes outside it
 * are dropped. The row operations move, clear or fill only rows from 1 down and columns from 1
 * right, and never touch the header or the numbers. An attached Grid_Observer is told each range
 * of rows whose texts changed and each change of shape. The table-driven suite checks every data
 * column against column 1, because every cell of Numbered_Table ends in its own column digit.
 */
#include "platform/Grid_Cells.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// A 4-column, 5-row table (3 data columns, 4 data rows): row r holds "r.c" in column c, and
// column 0 holds the row number.
Grid_Cells Numbered_Table()
{
  // Four columns by five rows: the constructor takes the column count first. Cell (2, 3) holds
  // "3.2", and column 0 of row 3 holds "3", so any moved or emptied cell shows where it came from.
  Grid_Cells table(4, 5);
  for (int row = 0; row < table.RowCount(); ++row)
    for (int col = 0; col < table.ColCount(); ++col)
      table.Set_Cells(col, row, col == 0 ? std::to_string(row) : std::to_string(row) + "." + std::to_string(col));
  return table;
}

// Column `col` of every row, top to bottom.
std::vector<std::string> Column_Texts(const Grid_Cells& table, int col)
{
  std::vector<std::string> texts;
  // Cells takes the column before the row, so this walks down one column.
  for (int row = 0; row < table.RowCount(); ++row) texts.push_back(table.Cells(col, row));
  return texts;
}

// Keeps each reported row range in call order and counts shape changes, so tests can compare
// exactly what the grid reported.
struct Recorded_Changes : Grid_Observer {
  void Rows_Changed(int first_row, int last_row) override { rows.push_back({first_row, last_row}); }
  void Shape_Changed() override { ++shapes; }
  std::vector<std::pair<int, int>> rows;
  int shapes = 0;
};

TEST(Grid_Cells, CountsIncludeTheHeaderRowAndTheFirstColumn)
{
  // Six columns and 51 rows: valid indices run 0..5 and 0..50, so each count itself is already
  // outside the grid.
  Grid_Cells table(6, 51);
  EXPECT_EQ(table.ColCount(), 6);
  EXPECT_EQ(table.RowCount(), 51);
  EXPECT_TRUE(table.Contains(5, 50));
  EXPECT_FALSE(table.Contains(6, 50));
  EXPECT_FALSE(table.Contains(5, 51));
  table.Set_Cells(2, 0, "Type");
  table.Set_Cells(0, 50, "50");
  EXPECT_EQ(table.Cells(2, 0), "Type");
  EXPECT_EQ(table.Cells(0, 50), "50");
}

TEST(Grid_Cells, ReadsOutsideTheTableAreEmptyAndWritesThereAreIgnored)
{
  Grid_Cells table = Numbered_Table();
  const Grid_Cells before = table;
  // Each pair sits one step past one edge (left, top, right, bottom) or far past both.
  for (auto [col, row] : std::vector<std::pair<int, int>>{{-1, 1}, {1, -1}, {4, 1}, {1, 5}, {100, 100}}) {
    EXPECT_EQ(table.Cells(col, row), "") << col << "," << row;
    table.Set_Cells(col, row, "x");
  }
  // Equality compares every text, so a single write that landed would make the grid differ from
  // its copy.
  EXPECT_EQ(table, before);
}

TEST(Grid_Cells, ResizingKeepsTheCellsThatStayAndEmptiesNewOnes)
{
  Grid_Cells table = Numbered_Table();
  // Shrinking to 3 rows and 2 columns drops rows 3-4 and columns 2-3, and growing back brings
  // those cells back empty. So column 1 keeps only "0.1".."2.1", and column 2 is blank throughout.
  table.Set_RowCount(3);
  table.Set_ColCount(2);
  table.Set_RowCount(6);
  table.Set_ColCount(5);
  EXPECT_THAT(Column_Texts(table, 1), ElementsAre("0.1", "1.1", "2.1", "", "", ""));
  EXPECT_THAT(Column_Texts(table, 2), ElementsAre("", "", "", "", "", ""));
  // Resizing does not renumber column 0: row 2 keeps the "2" it had.
  EXPECT_EQ(table.Cells(0, 2), "2");
}

TEST(Grid_Cells, TablesWithTheSameTextsAreEqualHoweverTheirCellsWereEmptied)
{
  // Equality looks only at the texts, not at whether a cell was ever written, so emptying a cell
  // by hand or by Clear_Row_Data leaves no trace.
  Grid_Cells never_written(4, 6), written_and_emptied(4, 6);
  written_and_emptied.Set_Cells(2, 3, "x");
  written_and_emptied.Set_Cells(2, 3, "");
  written_and_emptied.Set_Row_Data(4, {"a", "b", "c"});
  written_and_emptied.Clear_Row_Data(4);
  EXPECT_EQ(written_and_emptied, never_written);
  written_and_emptied.Set_Cells(3, 5, "y");
  EXPECT_FALSE(written_and_emptied == never_written);
}

TEST(Grid_Cells, CountsBelowOneCountAsOne)
{
  // A zero or negative count is raised to 1, here and in Set_RowCount, so a grid always has at
  // least its header cell.
  Grid_Cells table(0, -3);
  EXPECT_EQ(table.ColCount(), 1);
  EXPECT_EQ(table.RowCount(), 1);
  table.Set_RowCount(0);
  EXPECT_EQ(table.RowCount(), 1);
}

TEST(Grid_Cells, EditorsAndItemsBelongToTheirColumn)
{
  Grid_Cells table(4, 3);
  // Editors and item lists are kept per column. Columns never set, and columns outside the grid,
  // report Text and no items. Widening the grid keeps the editors already set.
  table.Set_Editor(2, Cell_Editor::Fixed_List);
  table.Set_Items(2, {"2.0A (11 bits)", "2.0B (29 bits)"});
  table.Set_Editor(3, Cell_Editor::Check_Box);
  EXPECT_EQ(table.Editor(1), Cell_Editor::Text);
  EXPECT_EQ(table.Editor(2), Cell_Editor::Fixed_List);
  EXPECT_EQ(table.Editor(3), Cell_Editor::Check_Box);
  EXPECT_EQ(table.Editor(9), Cell_Editor::Text);
  EXPECT_THAT(table.Items(2), ElementsAre("2.0A (11 bits)", "2.0B (29 bits)"));
  EXPECT_TRUE(table.Items(1).empty());
  EXPECT_TRUE(table.Items(-1).empty());
  table.Set_ColCount(6);
  EXPECT_EQ(table.Editor(3), Cell_Editor::Check_Box);
  EXPECT_EQ(table.Editor(5), Cell_Editor::Text);
}

TEST(Grid_Cells, CheckBoxCellsTickFromAnythingButYAndClearFromY)
{
  // Only an exact "Y" clears to "N"; every other text, including empty and lowercase "y", ticks to
  // "Y".
  EXPECT_EQ(Grid_Cells::Toggled_Check(""), "Y");
  EXPECT_EQ(Grid_Cells::Toggled_Check("Y"), "N");
  EXPECT_EQ(Grid_Cells::Toggled_Check("N"), "Y");
  EXPECT_EQ(Grid_Cells::Toggled_Check("y"), "Y");
}

// Row moves, as a table: the operation, the row, and what column 1 and column 0 hold after it.
struct Row_Move_Case {
  const char* name;
  void (Grid_Cells::*operation)(int);
  int row;
  std::vector<std::string> column_1;
};

// Lets gtest print a case by its name in failure messages and test names.
void PrintTo(const Row_Move_Case& c, std::ostream* out) { *out << c.name; }

class Grid_Cells_Row_Moves : public ::testing::TestWithParam<Row_Move_Case> {};

TEST_P(Grid_Cells_Row_Moves, MoveOnlyTheDataCells)
{
  const Row_Move_Case& c = GetParam();
  Grid_Cells table = Numbered_Table();
  (table.*c.operation)(c.row);
  EXPECT_EQ(Column_Texts(table, 1), c.column_1);
  EXPECT_THAT(Column_Texts(table, 0), ElementsAre("0", "1", "2", "3", "4")) << "column 0 never moves";
  EXPECT_EQ(table.RowCount(), 5);
  for (int row = 0; row < table.RowCount(); ++row)  // every data column moves with column 1
    for (int col = 2; col < table.ColCount(); ++col) {
      const std::string& first = table.Cells(1, row);
      // The expected text comes from column 1: "3.1" loses its last character and gains the
      // column, giving "3.2" in column 2. An empty column-1 cell means the whole data row must be
      // empty.
      EXPECT_EQ(table.Cells(col, row), first.empty() ? "" : first.substr(0, first.size() - 1) + std::to_string(col));
    }
}

// Deleting row r moves rows r+1..4 up and empties row 4. Inserting at r moves rows r..3 down,
// drops the old row 4 and empties row r. For example, InsertFirst leaves "", "1.1", "2.1", "3.1"
// in rows 1-4. Row 0, or a row past the grid, leaves everything as it was.
INSTANTIATE_TEST_SUITE_P(
    Table, Grid_Cells_Row_Moves,
    ::testing::Values(
        Row_Move_Case{"DeleteFirst", &Grid_Cells::Delete_Row_Data, 1, {"0.1", "2.1", "3.1", "4.1", ""}},
        Row_Move_Case{"DeleteMiddle", &Grid_Cells::Delete_Row_Data, 2, {"0.1", "1.1", "3.1", "4.1", ""}},
        Row_Move_Case{"DeleteLastOnlyEmptiesIt", &Grid_Cells::Delete_Row_Data, 4, {"0.1", "1.1", "2.1", "3.1", ""}},
        Row_Move_Case{"DeleteHeaderChangesNothing", &Grid_Cells::Delete_Row_Data, 0, {"0.1", "1.1", "2.1", "3.1", "4.1"}},
        Row_Move_Case{"DeleteBelowTheTableChangesNothing", &Grid_Cells::Delete_Row_Data, 5,
                      {"0.1", "1.1", "2.1", "3.1", "4.1"}},
        Row_Move_Case{"InsertFirstLosesTheLastRow", &Grid_Cells::Insert_Row_Data, 1, {"0.1", "", "1.1", "2.1", "3.1"}},
        Row_Move_Case{"InsertMiddle", &Grid_Cells::Insert_Row_Data, 3, {"0.1", "1.1", "2.1", "", "3.1"}},
        Row_Move_Case{"InsertLastOnlyEmptiesIt", &Grid_Cells::Insert_Row_Data, 4, {"0.1", "1.1", "2.1", "3.1", ""}},
        Row_Move_Case{"InsertHeaderChangesNothing", &Grid_Cells::Insert_Row_Data, 0, {"0.1", "1.1", "2.1", "3.1", "4.1"}},
        Row_Move_Case{"ClearRow", &Grid_Cells::Clear_Row_Data, 2, {"0.1", "1.1", "", "3.1", "4.1"}},
        Row_Move_Case{"ClearHeaderChangesNothing", &Grid_Cells::Clear_Row_Data, 0, {"0.1", "1.1", "2.1", "3.1", "4.1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Grid_Cells, RowDataReadsAndWritesTheDataColumnsInOrder)
{
  Grid_Cells table = Numbered_Table();
  // Row_Data gives the texts of columns 1 to ColCount-1 in order; column 0 is never part of it.
  EXPECT_THAT(table.Row_Data(2), ElementsAre("2.1", "2.2", "2.3"));
  EXPECT_THAT(table.Row_Data(9), ElementsAre("", "", "")) << "outside the table every cell reads empty";

  // Texts beyond the data columns are dropped; the row number in column 0 stays.
  table.Set_Row_Data(3, {"a", "b", "c", "dropped"});
  EXPECT_THAT(table.Row_Data(3), ElementsAre("a", "b", "c"));
  EXPECT_EQ(table.Cells(0, 3), "3");
  // Fewer texts than data columns overwrite only the first ones.
  table.Set_Row_Data(1, {"only"});
  EXPECT_THAT(table.Row_Data(1), ElementsAre("only", "1.2", "1.3"));
  // Row 0 is the header and is not written.
  table.Set_Row_Data(0, {"header"});
  EXPECT_EQ(table.Cells(1, 0), "0.1");
}

TEST(Grid_Cells, FillRowsWritesEveryColumnFromTheFirstRowAndEmptiesWhatHasNoText)
{
  Grid_Cells table = Numbered_Table();
  Recorded_Changes changes;
  table.Set_Observer(&changes);
  // Unlike Set_Row_Data, Fill_Rows writes from column 0. It empties every cell of the following
  // rows that has no text, down to the last row. Row 2 gets only "e", and rows 3-4 end up wholly
  // empty. All of this is reported as the single range 1 to 4.
  table.Fill_Rows(1, {{"a", "b", "c", "d", "dropped"}, {"e"}});
  EXPECT_THAT(Column_Texts(table, 0), ElementsAre("0", "a", "e", "", ""));
  EXPECT_THAT(Column_Texts(table, 1), ElementsAre("0.1", "b", "", "", ""));
  EXPECT_THAT(Column_Texts(table, 3), ElementsAre("0.3", "d", "", "", ""));
  EXPECT_THAT(changes.rows, ElementsAre(std::pair{1, 4})) << "one change for all the rows";

  // Texts for rows past the grid are dropped; only row 4 takes "last".
  table.Fill_Rows(4, {{"last"}, {"beyond the table"}});
  EXPECT_THAT(Column_Texts(table, 0), ElementsAre("0", "a", "e", "", "last"));
  table.Fill_Rows(5, {{"outside"}});
  EXPECT_EQ(changes.rows.size(), 2u) << "rows outside the table change nothing";
  table.Set_Observer(nullptr);
}

TEST(Grid_Cells, ClearNumberedRowsNumbersColumnZeroAndKeepsTheHeaders)
{
  Grid_Cells table = Numbered_Table();
  table.Set_Cells(0, 2, "stale");
  // Data rows are emptied and column 0 is rewritten with each row's number, so "stale" becomes
  // "2". Row 0 keeps its headers.
  table.Clear_Numbered_Rows();
  EXPECT_THAT(Column_Texts(table, 0), ElementsAre("0", "1", "2", "3", "4"));
  EXPECT_THAT(Column_Texts(table, 3), ElementsAre("0.3", "", "", "", ""));
}

TEST(Grid_Cells, TableEndsAtTheFirstEmptyKeyCell)
{
  Grid_Cells table = Numbered_Table();
  // First_Unused_Row scans the key column from row 1 and returns the first row with empty text, or
  // RowCount when every data row has text.
  EXPECT_EQ(table.First_Unused_Row(1), 5) << "every data row used";
  table.Set_Cells(1, 3, " \t");
  table.Set_Cells(1, 4, "");
  EXPECT_EQ(table.First_Unused_Row(1), 4) << "blanks are a key";
  // With Table_End::Blank_Key, text made only of blanks also ends the table, so row 3 ends it
  // instead of row 4.
  EXPECT_EQ(table.First_Unused_Row(1, Table_End::Blank_Key), 3);
  table.Set_Cells(1, 1, "");
  EXPECT_EQ(table.First_Unused_Row(1), 1) << "the rows after the first empty key are not looked at";
  EXPECT_EQ(table.First_Unused_Row(2), 5);
  // A grid with only its header row has no data row, so the first unused row is row 1.
  EXPECT_EQ(Grid_Cells(3, 1).First_Unused_Row(1), 1) << "no data row";
}

TEST(Grid_Cells, TellsItsObserverWhatChanged)
{
  Grid_Cells table = Numbered_Table();
  Recorded_Changes changes;
  table.Set_Observer(&changes);

  // Expected below: a report for each real change. The repeated text, the write outside the grid
  // and the unchanged row count add nothing. The delete reports rows 3 to the last, and the last
  // range spans every row of a five-row table.
  table.Set_Cells(1, 2, "new");
  table.Set_Cells(1, 2, "new");  // same text: no change
  table.Set_Cells(9, 9, "outside");
  table.Delete_Row_Data(3);
  table.Set_Editor(2, Cell_Editor::Check_Box);
  table.Set_RowCount(5);  // same count: no change
  table.Set_RowCount(7);
  table = Numbered_Table();
  EXPECT_THAT(changes.rows, ElementsAre(std::pair{2, 2}, std::pair{3, 4}, std::pair{0, 4}));
  EXPECT_EQ(changes.shapes, 2);

  // A copy starts without an observer, so the write to `other` reaches no observer and the count
  // stays at 3.
  const Grid_Cells copy = table;  // a copy has no observer
  table.Set_Observer(nullptr);
  Grid_Cells other = copy;
  other.Set_Cells(1, 1, "unobserved");
  EXPECT_EQ(changes.rows.size(), 3u);
}

}  // namespace
