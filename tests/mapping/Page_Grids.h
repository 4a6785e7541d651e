#pragma once
// The grids of a mapping page without its window, shaped by the page's Page_Layout, for the logic tests.
#include "base/ULanguage.h"
#include "mapping/Row_Checks.h"
#include "mapping/Table_Layout.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

class Page_Grids {
 public:
  explicit Page_Grids(const Page_Layout& page) : grids_(page.tables.size())
  {
    Load_Default_Language();
    for (std::size_t table = 0; table < page.tables.size(); ++table) Shape_Table(page.tables[table], grids_[table]);
  }

  Grid_Cells& operator[](std::size_t table) { return grids_[table]; }
  // Writes `texts` into data columns 1, 2, ... of `row` of table `table`.
  void Row(std::size_t table, int row, const std::vector<std::string>& texts) { grids_[table].Set_Row_Data(row, texts); }
  Table_Grids Pointers()
  {
    Table_Grids pointers;
    for (Grid_Cells& grid : grids_) pointers.push_back(&grid);
    return pointers;
  }

 private:
  std::vector<Grid_Cells> grids_;
};

// One case of a check table: rows per table (table, row, cells from column 1) and the box text
// expected, or "" for a pass.
struct Check_Case {
  const char* name;
  std::vector<std::pair<std::pair<int, int>, std::vector<std::string>>> rows;
  std::string expected;
};

inline std::string Check_Text(const Page_Layout& page, const Check_Case& check, const Slave_List& slaves)
{
  Page_Grids grids(page);
  for (const auto& [where, texts] : check.rows) grids.Row(static_cast<std::size_t>(where.first), where.second, texts);
  const auto failure = Check_Tables(page, grids.Pointers(), {.slaves = slaves});
  return failure ? failure->text : "";
}

// The network of the check tables: slave 3 with 2 input and 4 output bytes, slave 5 without bytes,
// slave 7 with 8 input and 2 output bytes.
inline const Slave_List Check_Slaves = {{3, 2, 4}, {5, 0, 0}, {7, 8, 2}};

// `base` (cells from column 1) with the cells of `changes` (grid column, text) replaced.
inline std::vector<std::string> With(std::vector<std::string> base,
                                     std::initializer_list<std::pair<int, std::string>> changes = {})
{
  for (const auto& [col, text] : changes) base.at(static_cast<std::size_t>(col - 1)) = text;
  return base;
}

// Names the parameterised cases after their `name`.
struct Case_Name {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const
  {
    return info.param.name;
  }
};
