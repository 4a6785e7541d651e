// User parameter bytes typed by hand: the count, the cells and the editor's labels.
#include "profibus/UAddUsrPrm.h"

#include "base/ULanguage.h"

#include <gtest/gtest.h>

namespace {

struct Count_Case {
  const char* name;
  std::string typed;
  int32_t count;
  // In the table, Rewrite is set only where the typed count, 300, was clamped down.
  bool rewrite;
  int rows;  // grid rows afterwards, header included
};

std::ostream& operator<<(std::ostream& out, const Count_Case& c) { return out << c.name; }

class Usr_Prm_Count_Cases : public ::testing::TestWithParam<Count_Case> {};

TEST_P(Usr_Prm_Count_Cases, ClampAndSizeTheGridKeepingItsCells)
{
  const Count_Case& c = GetParam();
  const Usr_Prm_Count count = Clamp_Usr_Prm_Count(c.typed);
  EXPECT_EQ(count.Count, c.count);
  EXPECT_EQ(count.Rewrite, c.rewrite);
  Grid_Cells grid;
  // The grid is sized for 20 bytes first (two data rows) and a cell is filled, so the later resize
  // shows which rows and cells survive.
  Size_Usr_Prm_Grid(grid, 20);
  grid.Set_Cells(1, 1, "AB");
  Size_Usr_Prm_Grid(grid, count.Count);
  EXPECT_EQ(grid.RowCount(), c.rows);
  EXPECT_EQ(grid.Cells(1, 1), "AB");
  // Column 0 of the last row labels the offset of its first byte: with 3 rows, data row 2 starts
  // at byte 16, shown as "10".
  EXPECT_EQ(grid.Cells(0, c.rows - 1), std::string(1, "0123456789ABCDEF"[c.rows - 2]) + "0");
}

// Counts are clamped to 0 through 237, at 16 bytes a row plus the header and at least one data
// row. So 17 gives 3 rows, 237 gives 15 data rows (16 in all), and "$20" reads as hex 32.
INSTANTIATE_TEST_SUITE_P(Table, Usr_Prm_Count_Cases,
                         ::testing::Values(Count_Case{"Zero", "0", 0, false, 2}, Count_Case{"NoNumber", "abc", 0, false, 2},
                                           Count_Case{"Negative", "-5", 0, false, 2}, Count_Case{"Sixteen", "16", 16, false, 2},
                                           Count_Case{"Seventeen", "17", 17, false, 3}, Count_Case{"Hex", "$20", 32, false, 3},
                                           Count_Case{"Most", "237", 237, false, 16}, Count_Case{"TooMany", "300", 237, true, 16}),
                         [](const ::testing::TestParamInfo<Count_Case>& info) { return std::string(info.param.name); });

Grid_Cells Typed(int32_t count, const std::vector<std::string>& cells)
{
  Grid_Cells grid;
  Size_Usr_Prm_Grid(grid, count);
  for (size_t i = 0; i < cells.size(); ++i) grid.Set_Cells(static_cast<int>(i % 16) + 1, static_cast<int>(i / 16) + 1, cells[i]);
  return grid;
}

TEST(Usr_Prm_Cells, EveryCellWithinTheCountMustHoldAByte)
{
  // A blank, a "0x" prefix or a value above FF in any cell within the count refuses the whole
  // reading.
  EXPECT_FALSE(Read_User_Prm(Typed(3, {"01", "", "03"}), "3"));
  EXPECT_FALSE(Read_User_Prm(Typed(3, {"01", "0x2", "03"}), "3"));
  EXPECT_FALSE(Read_User_Prm(Typed(3, {"01", "100", "03"}), "3"));
  const std::optional<Usr_Prm_Reading> zero = Read_User_Prm(Typed(0, {}), "0");
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->len_User_PRM, 0);
  // Cells past the count are ignored, and a leading blank is allowed; the byte after the count
  // stays 0.
  const std::optional<Usr_Prm_Reading> read = Read_User_Prm(Typed(3, {"01", "02", " 3", "junk beyond the count"}), "3");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->len_User_PRM, 3);
  EXPECT_EQ(std::vector<uint8_t>(read->User_PRM.begin(), read->User_PRM.begin() + 4), (std::vector<uint8_t>{1, 2, 3, 0}));
}

TEST(Usr_Prm_Cells, StoringKeepsTheBytesAfterTheCountAndTheLabelsShowTheCount)
{
  // The labels below are compared with the texts of the default language, so it is loaded first.
  Load_Default_Language();
  TGSD_File gsd;
  // Bytes beyond the new length are marked with 0x77, to show that storing writes only the three
  // bytes read.
  gsd.Data_Usr_PRM_Manually.fill(0x77);
  gsd.Len_Usr_PRM_Manually = 5;
  const Usr_Prm_Reading read = *Read_User_Prm(Typed(3, {"01", "02", "03"}), "3");
  Store_Usr_Prm_Manually(gsd, read);
  EXPECT_EQ(gsd.Len_Usr_PRM_Manually, 3);
  EXPECT_EQ(std::vector<uint8_t>(gsd.Data_Usr_PRM_Manually.begin(), gsd.Data_Usr_PRM_Manually.begin() + 5),
            (std::vector<uint8_t>{1, 2, 3, 0x77, 0x77}));
  // The labels follow Len_Usr_PRM_Manually, so they show three bytes, not the five stored earlier.
  const Usr_Prm_Labels labels = Manual_Prm_Labels(gsd);
  EXPECT_EQ(labels.Length, "Length Parameters : 3");
  EXPECT_EQ(labels.Bytes, "PRM inserted : 0x01, 0x02, 0x03");
  EXPECT_EQ(Manual_Prm_Labels(TGSD_File{}).Bytes, "PRM inserted : ");

  Grid_Cells grid = Typed(20, std::vector<std::string>(20, "EE"));
  // Showing resizes the 20-byte grid to the stored 3 bytes (one data row) and clears the old EE
  // cells in that row.
  Show_Usr_Prm_Manually(grid, gsd);
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Row_Data(1), (std::vector<std::string>{"01", "02", "03", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
}

}  // namespace
