// Modules made by hand: reading the identifier cells and checking them as one identifier.
#include "profibus/UAddModule.h"

#include <gtest/gtest.h>

namespace {

struct Cells_Case {
  const char* name;
  std::vector<std::string> cells;  // typed from data row 1, column 1 on
  // 0 when the reading is accepted. In the table, 365 goes with cells that do not read as bytes,
  // and 366 with bytes that read but do not form one identifier.
  int refusal;
  std::vector<uint8_t> bytes;  // read, when accepted
  int32_t in, out;
};

std::ostream& operator<<(std::ostream& out, const Cells_Case& c) { return out << c.name; }

Grid_Cells Typed(const std::vector<std::string>& cells)
{
  Grid_Cells grid;
  Prepare_Conf_Grid(grid);
  // Cell i goes to column i % 16 + 1 of data row i / 16 + 1, sixteen to a row: cell 16, the
  // seventeenth, lands in column 1 of row 2.
  for (size_t i = 0; i < cells.size(); ++i) grid.Set_Cells(static_cast<int>(i % 16) + 1, static_cast<int>(i / 16) + 1, cells[i]);
  return grid;
}

class Identifier_Cells : public ::testing::TestWithParam<Cells_Case> {};

TEST_P(Identifier_Cells, ReadUpToTheFirstBlankAndFormOneIdentifier)
{
  const Cells_Case& c = GetParam();
  const Conf_Module_Reading reading = Read_Conf_Module(Typed(c.cells));
  EXPECT_EQ(reading.Refusal, c.refusal);
  // A refused reading stops here; its bytes and counts are not checked.
  if (c.refusal != 0) return;
  // Conf_Module is a fixed array, so only its first len_Conf_Mod bytes are compared.
  EXPECT_EQ(std::vector<uint8_t>(reading.Conf_Module.begin(), reading.Conf_Module.begin() + reading.len_Conf_Mod), c.bytes);
  TGSD_File gsd;
  // Adding appends exactly one module, with the hand-made reference, the given name and no module
  // parameters.
  Add_Hand_Made_Module(gsd, "Own", reading);
  ASSERT_EQ(gsd.Selected_Modules.size(), 1u);
  const TModule& module = gsd.Selected_Modules[0];
  EXPECT_EQ(module.Module_Reference, Hand_Made_Module_Reference);
  EXPECT_EQ(module.Mod_Name, "Own");
  EXPECT_EQ(module.Byte_In(), c.in);
  EXPECT_EQ(module.Byte_Out(), c.out);
  EXPECT_EQ(module.Ext_Module_Prm_Data_Len, 0);
}

// The low nibble F of CF asks for fifteen maker bytes after the length bytes 41 and 03. That makes
// 18 cells, so the reading runs past the sixteen cells of row 1 into row 2.
std::vector<std::string> Eighteen()
{
  std::vector<std::string> cells{"CF", "41", "03"};
  for (int i = 0; i < 15; ++i) cells.push_back("AA");
  return cells;
}

// Worked counts: 0x13 is an input of 3 + 1 = 4 bytes, and 0x1A one of 10 + 1 = 11. In C0 07 03,
// the byte 07 gives 8 output bytes and 03 gives 4 input bytes. C1 asks for one maker byte, so C1
// 07 03 without FF is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, Identifier_Cells,
    ::testing::Values(Cells_Case{"General13", {"13"}, 0, {0x13}, 4, 0},
                      Cells_Case{"GeneralFollowedByMore", {"13", "23"}, 366, {}, 0, 0},
                      Cells_Case{"SpecialInput", {"40", "83"}, 0, {0x40, 0x83}, 4, 0},
                      Cells_Case{"SpecialOutputThenInput", {"C0", "07", "03"}, 0, {0xC0, 0x07, 0x03}, 4, 8},
                      Cells_Case{"MakerByteMissing", {"C1", "07", "03"}, 366, {}, 0, 0},
                      Cells_Case{"MakerBytePresent", {"C1", "07", "03", "FF"}, 0, {0xC1, 0x07, 0x03, 0xFF}, 4, 8},
                      Cells_Case{"EmptySpecial", {"00"}, 0, {0x00}, 0, 0},
                      Cells_Case{"BlanksAround", {" 1A "}, 0, {0x1A}, 11, 0},
                      Cells_Case{"OneDigit", {"0"}, 0, {0x00}, 0, 0},
                      Cells_Case{"LeadingZeros", {"0013"}, 0, {0x13}, 4, 0},
                      Cells_Case{"Eighteen", Eighteen(), 0, {0xCF, 0x41, 0x03, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA,
                                                           0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}, 4, 4},
                      Cells_Case{"FirstBlank", {"", "13"}, 365, {}, 0, 0},
                      Cells_Case{"NoHexDigit", {"1G"}, 365, {}, 0, 0},
                      Cells_Case{"AboveFF", {"100"}, 365, {}, 0, 0},
                      Cells_Case{"Prefix0x", {"0x13"}, 365, {}, 0, 0},
                      Cells_Case{"PrefixDollar", {"$13"}, 365, {}, 0, 0},
                      Cells_Case{"Sign", {"-1"}, 365, {}, 0, 0},
                      Cells_Case{"BadAfterGood", {"13", "ZZ"}, 365, {}, 0, 0},
                      Cells_Case{"AllThirtyTwoFilled", std::vector<std::string>(32, "00"), 365, {}, 0, 0},
                      Cells_Case{"TwentyTwoFilledPassTheTableButNoIdentifier", std::vector<std::string>(22, "00"), 366, {}, 0, 0}),
    [](const ::testing::TestParamInfo<Cells_Case>& info) { return std::string(info.param.name); });

TEST(Hand_Made_Module, ChangingKeepsTheSlotAndDropsParameters)
{
  TGSD_File gsd;
  gsd.Selected_Modules.resize(3);
  TModule& module = gsd.Selected_Modules[1];
  // A reference above the base shows that changing keeps the slot's own reference rather than
  // assigning a new one.
  module.Module_Reference = Hand_Made_Module_Reference + 5;
  module.Ext_Module_Prm_Data_Len = 2;
  module.List_TExt_User_Prm_Data_Ref.push_back({0, 1});
  Conf_Module_Reading reading;
  reading.Conf_Module[0] = 0x23;
  reading.len_Conf_Mod = 1;
  // Changing works on the module in place: the list keeps its three slots, and the parameter
  // length and references are cleared.
  Change_Hand_Made_Module(module, "Renamed", reading);
  EXPECT_EQ(gsd.Selected_Modules.size(), 3u);
  EXPECT_EQ(gsd.Selected_Modules[1].Mod_Name, "Renamed");
  EXPECT_EQ(gsd.Selected_Modules[1].Module_Reference, Hand_Made_Module_Reference + 5);
  EXPECT_EQ(gsd.Selected_Modules[1].Byte_Out(), 4);
  EXPECT_EQ(gsd.Selected_Modules[1].Ext_Module_Prm_Data_Len, 0);
  EXPECT_TRUE(gsd.Selected_Modules[1].List_TExt_User_Prm_Data_Ref.empty());
}

TEST(Hand_Made_Module, EditingShowsSixteenBytesInRowOneAndTheRestInRowTwo)
{
  TModule module;
  module.Len_Config = 18;
  for (int i = 0; i < 18; ++i) module.Config[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  // These are stale cells from an earlier typing; the next check shows that Prepare_Conf_Grid
  // clears them.
  Grid_Cells grid = Typed({"77", "77", "77"});
  Prepare_Conf_Grid(grid);
  EXPECT_EQ(grid.Cells(1, 1), "");
  // Bytes 0 to 15 go to row 1 and bytes 16 and 17 to row 2. Column 0 of each row is labelled with
  // the offset of its first byte in hex: 00 and 10.
  Show_Conf_Module(grid, module);
  EXPECT_EQ(grid.Cells(0, 1), "00");
  EXPECT_EQ(grid.Cells(0, 2), "10");
  EXPECT_EQ(grid.Cells(1, 1), "00");
  EXPECT_EQ(grid.Cells(16, 1), "0F");
  EXPECT_EQ(grid.Cells(1, 2), "10");
  EXPECT_EQ(grid.Cells(2, 2), "11");
  EXPECT_EQ(grid.Cells(3, 2), "");
  // Reading back stops at the blank cell after the 18th byte and finds all 18.
  const Conf_Module_Reading reading = Read_Conf_Module(grid);
  EXPECT_EQ(reading.len_Conf_Mod, 18);
}

}  // namespace
