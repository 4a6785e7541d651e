#include "mapping/Row_Checks.h"

#include "mapping/Mapping_Test_Support.h"

#include <gtest/gtest.h>

namespace {

constexpr int Text_Error_Row = 750;
constexpr int Text_Not_A_Slave = 753;

// Fails the rows whose column 2 holds "show", naming the byte counts the check was given.
Row_Rule Show_Byte_Counts()
{
  return Row_Function([](const Grid_Cells& grid, int row, const Row_Context& context) -> std::optional<std::string> {
    if (grid.Cells(2, row) != "show") return std::nullopt;
    return " in " + std::to_string(Slave_Byte_Count(context, Slave_Bytes::Inputs)) + " out " +
           std::to_string(Slave_Byte_Count(context, Slave_Bytes::Outputs));
  });
}

// One table of 4 rows: column 1 the key (a slave address where the rules look for one), column 2 free.
Page_Layout Page_Of(std::vector<Row_Rule> rules)
{
  Table_Layout table = Make_Table("rows", 4, "", "", No_Text);
  table.columns = {Row_Number_Column(No_Text), Text_Column(No_Text, "Slave"), Text_Column(No_Text, "Cell")};
  table.rules = std::move(rules);
  Page_Layout page;
  page.tables = {table};
  page.row_prefix = Text_Error_Row;
  return page;
}

std::string Failure_Text(const Page_Layout& page, Grid_Cells& grid, const Check_Context& context)
{
  const std::optional<Check_Failure> failure = Check_Tables(page, {&grid}, context);
  return failure ? failure->text : "";
}

}  // namespace

// The slave that a row names is the one whose byte counts its own check gets, row by row.
TEST(Row_Context, A_Row_Check_Gets_The_Byte_Counts_Of_The_Slave_Its_Row_Names)
{
  const Page_Layout page = Page_Of({Network_Slave(1, Text_Not_A_Slave), Show_Byte_Counts()});
  Grid_Cells grid;
  Shape_Table(page.tables[0], grid);
  grid.Set_Row_Data(1, {"3", ""});
  grid.Set_Row_Data(2, {"7", "show"});
  const Check_Context network{.slaves = {{3, 2, 4}, {7, 8, 2}}};
  EXPECT_EQ(Failure_Text(page, grid, network), "Error row 2 in 8 out 2");

  grid.Set_Cells(1, 2, "3");
  EXPECT_EQ(Failure_Text(page, grid, network), "Error row 2 in 2 out 4");

  grid.Set_Cells(1, 2, "9");
  EXPECT_EQ(Failure_Text(page, grid, network), "Error row 2" + Lang(Text_Not_A_Slave));
}

// A page of one slave gives its counts with every check; the same layout serves any slave, and
// without one no byte can be addressed.
TEST(Row_Context, A_Page_Of_One_Slave_Gives_Its_Counts_With_Every_Check)
{
  const Page_Layout page = Page_Of({Show_Byte_Counts()});
  Grid_Cells grid;
  Shape_Table(page.tables[0], grid);
  grid.Set_Row_Data(1, {"x", ""});
  grid.Set_Row_Data(2, {"x", "show"});
  for (const Slave_Summary& slave : {Slave_Summary{0, 5, 6}, Slave_Summary{0, 0, 1}}) {
    const Check_Context context{.own_slave = slave};
    EXPECT_EQ(Failure_Text(page, grid, context),
              "Error row 2 in " + std::to_string(slave.num_inp) + " out " + std::to_string(slave.num_out));
  }
  EXPECT_EQ(Failure_Text(page, grid, {}), "Error row 2 in 0 out 0");
}
