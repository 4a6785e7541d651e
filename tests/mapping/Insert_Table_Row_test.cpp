// Insert Row of the mapping pages: the last row's content is lost, so a row in use there is given up
// only on the user's Yes.
#include "mapping/Table_Page.h"

#include "base/ULanguage.h"
#include "platform/Message_Box.h"

#include <gtest/gtest.h>

namespace {

class Insert_Row : public ::testing::Test {
 protected:
  void SetUp() override
  {
    Load_Default_Language();
    grid_.Set_Editor(3, Cell_Editor::Check_Box);
    grid_.Clear_Numbered_Rows();
    grid_.Set_Row_Data(1, {"first", "a", "Y"});
    grid_.Set_Row_Data(2, {"second", "b", "N"});
  }

  Grid_Cells grid_{4, 6};  // 5 rows
  Recorded_Messages boxes_;
};

TEST_F(Insert_Row, AnUnusedLastRowInsertsWithoutAQuestion)
{
  grid_.Set_Row_Data(5, {" ", "", "Y"});  // blanks and a ticked check box are no use
  ASSERT_TRUE(Insert_Table_Row(grid_, 1));
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(grid_.Row_Data(1), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(grid_.Row_Data(2), (std::vector<std::string>{"first", "a", "Y"}));
  EXPECT_EQ(grid_.Row_Data(3), (std::vector<std::string>{"second", "b", "N"}));
}

TEST_F(Insert_Row, ALastRowInUseIsGivenUpOnlyOnYes)
{
  grid_.Set_Row_Data(5, {"", "last", ""});
  const Grid_Cells before = grid_;
  boxes_.Answer_Next(Box_Answer::No);
  EXPECT_FALSE(Insert_Table_Row(grid_, 2));
  EXPECT_EQ(grid_, before);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0], (Shown_Box{Box_Kind::Confirm_Yes_No,
                                        "The last row holds a frame that will be lost. Insert a row anyway?"}));

  boxes_.Answer_Next(Box_Answer::Yes);
  EXPECT_TRUE(Insert_Table_Row(grid_, 5));  // at the last row: only that row is emptied
  EXPECT_EQ(grid_.Row_Data(5), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(grid_.Row_Data(2), (std::vector<std::string>{"second", "b", "N"}));
  EXPECT_FALSE(Insert_Table_Row(grid_, 0));  // the header row is no data row
  EXPECT_FALSE(Insert_Table_Row(grid_, 6));
}

}  // namespace
