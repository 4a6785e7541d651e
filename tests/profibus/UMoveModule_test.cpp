// Moving selected modules: one slot up, one slot down, to a chosen slot.
#include "profibus/UMoveModule.h"

#include <gtest/gtest.h>

namespace {

// Picks which of the three move functions a case calls.
enum class Move { Over, Below, To };

// row is the current row counted from 1. It is 0 when there is no current row, and modules + 1 for
// the blank row after the last module.
struct Move_Case {
  const char* name;
  int modules;
  Move move;
  int row;
  // A zero-based index into the list from Move_Positions, so 0 picks slot 1. In ThirdToFirst, row
  // 3 to index 0 gives CABD and new row 1. In FirstToLast, index 3 gives BCDA and new row 4.
  int picked;  // for Move::To
  std::string order;  // the modules' names afterwards
  // The row that follows the moved module. It is nullopt whenever nothing moved, including an
  // empty selection, a row out of reach and a move to the module's own slot.
  std::optional<int> new_row;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const Move_Case& c) { return out << c.name; }

class Module_Moves : public ::testing::TestWithParam<Move_Case> {};

TEST_P(Module_Moves, MoveWithTheirParameters)
{
  const Move_Case& c = GetParam();
  TGSD_File gsd;
  // Module i is named 'A' + i and carries that same letter as its one parameter byte, so the check
  // below catches a name that moves without its parameter data.
  for (int i = 0; i < c.modules; ++i) {
    TModule module;
    module.Mod_Name = std::string(1, static_cast<char>('A' + i));
    module.Ext_Module_Prm_Data_Len = 1;
    module.Ext_User_Prm_Data_Modify[0] = static_cast<uint8_t>('A' + i);
    gsd.Selected_Modules.push_back(module);
  }
  std::optional<int> row;
  if (c.move == Move::Over) row = Move_Module_Over(gsd, c.row);
  if (c.move == Move::Below) row = Move_Module_Below(gsd, c.row);
  if (c.move == Move::To) row = Move_Module_To(gsd, c.row, c.picked);
  std::string order;
  for (const TModule& module : gsd.Selected_Modules) {
    order += module.Mod_Name;
    // Each module's parameter byte must still equal its own name after the move.
    EXPECT_EQ(module.Ext_User_Prm_Data_Modify[0], module.Mod_Name[0]);
  }
  EXPECT_EQ(order, c.order);
  EXPECT_EQ(row, c.new_row);
}

INSTANTIATE_TEST_SUITE_P(Table, Module_Moves,
                         ::testing::Values(Move_Case{"FirstUpDoesNothing", 3, Move::Over, 1, 0, "ABC", std::nullopt},
                                           Move_Case{"SecondUp", 3, Move::Over, 2, 0, "BAC", 1},
                                           Move_Case{"LastDownDoesNothing", 3, Move::Below, 3, 0, "ABC", std::nullopt},
                                           Move_Case{"FirstDown", 3, Move::Below, 1, 0, "BAC", 2},
                                           Move_Case{"BlankRowDownDoesNothing", 3, Move::Below, 4, 0, "ABC", std::nullopt},
                                           Move_Case{"ThirdToFirst", 4, Move::To, 3, 0, "CABD", 1},
                                           Move_Case{"FirstToLast", 4, Move::To, 1, 3, "BCDA", 4},
                                           Move_Case{"ToItsOwnSlot", 4, Move::To, 2, 1, "ABCD", std::nullopt},
                                           Move_Case{"EmptySelectionUp", 0, Move::Over, 1, 0, "", std::nullopt},
                                           Move_Case{"EmptySelectionDown", 0, Move::Below, 1, 0, "", std::nullopt},
                                           Move_Case{"EmptySelectionTo", 0, Move::To, 1, 0, "", std::nullopt},
                                           Move_Case{"NoCurrentRow", 3, Move::Over, 0, 0, "ABC", std::nullopt}),
                         [](const ::testing::TestParamInfo<Move_Case>& info) { return std::string(info.param.name); });

// Move_Positions(n) lists the slot numbers 1 to n as text, one per data row.
TEST(Module_Moves_List, PositionsRunFromOneToTheDataRows)
{
  EXPECT_EQ(Move_Positions(3), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Move_Positions(1), (std::vector<std::string>{"1"}));
}

}  // namespace
