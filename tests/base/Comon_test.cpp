/*
 * Checks the row commands of the grids and the splitting of dotted addresses. The fixture loads
 * the built-in language and gives texts 1011 to 1013 wordings of their own. It also empties the
 * shared Row_Clipboard, so that no test sees another test's copy. Recorded_Messages catches every
 * box shown and supplies the answer to the next question. The paste rules run as a parameter table
 * through Grid_Paste_Row, whose third argument says whether anything was copied. The address cases
 * run as a second table through Split_IP_Address.
 */
#include "base/Comon.h"

#include <cctype>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/ULanguage.h"
#include "platform/Message_Box.h"

namespace {

using ::testing::ElementsAre;

// The receive frame table: 50 frames, columns N, CobID, Type (list), Dimension, TimeOut, Mnemonic.
Grid_Cells Receive_Frames()
{
  // Six columns and 51 rows: the header row 0 and frame rows 1 to 50, so row 51 lies outside the
  // table.
  Grid_Cells grid(6, 51);
  grid.Set_Editor(2, Cell_Editor::Fixed_List);
  // Afterwards column 0 holds each row's number, for example "50" in row 50. Copies and pastes
  // leave that column out.
  grid.Clear_Numbered_Rows();
  return grid;
}

// The send frame table: one more data column.
Grid_Cells Send_Frames()
{
  Grid_Cells grid(7, 51);
  grid.Clear_Numbered_Rows();
  return grid;
}

// A PDO-like table whose column 3 is a check box.
Grid_Cells With_Check_Box()
{
  // Rows 1 to 3 hold data and row 4 is outside. Each row has four data cells, matching Copied_Row.
  Grid_Cells grid(5, 4);
  grid.Set_Editor(3, Cell_Editor::Check_Box);
  grid.Clear_Numbered_Rows();
  return grid;
}

class Comon_Grid_Rows : public ::testing::Test {
 protected:
  // The three paste texts get wordings of their own, so that each test tells them apart whatever
  // the built-in table holds.
  void SetUp() override
  {
    Load_Default_Language();
    // Indices 1011, 1012 and 1013 become "text 1011" and so on, which is what Lang returns for
    // them in the expected boxes.
    for (int index : {1011, 1012, 1013}) Lang_Strings[static_cast<size_t>(index)] = "text " + std::to_string(index);
    Row_Clipboard.clear();
  }
  // Puts the built-in texts back so the changed wordings do not reach other suites.
  void TearDown() override { Load_Default_Language(); }
  Recorded_Messages boxes;
};

TEST_F(Comon_Grid_Rows, CopyTakesTheDataCellsOfTheRowInColumnOrder)
{
  Grid_Cells grid = Receive_Frames();
  grid.Set_Row_Data(3, {"0x181", "2.0A (11 bits)", "8", "100", "Speed"});
  EXPECT_TRUE(Grid_Copy_Row(grid, 3));
  EXPECT_THAT(Row_Clipboard, ElementsAre("0x181", "2.0A (11 bits)", "8", "100", "Speed"));

  // Row 0 is the header and row 51 is one past the last frame row; both copies fail.
  EXPECT_FALSE(Grid_Copy_Row(grid, 0)) << "the header row is no data row";
  EXPECT_FALSE(Grid_Copy_Row(grid, 51));
  // Still the five cells of the first copy.
  EXPECT_EQ(Row_Clipboard.size(), 5u) << "a refused copy keeps the clipboard";
}

TEST_F(Comon_Grid_Rows, DeleteAndInsertMoveFramesAndKeepTheRowNumbers)
{
  Grid_Cells grid = Receive_Frames();
  grid.Set_Row_Data(1, {"1"});
  grid.Set_Row_Data(2, {"2"});
  grid.Set_Row_Data(50, {"50"});

  // Rows 1 to 49 move down by one. Row 50's content "50" is pushed out and the empty row 49 takes
  // its place.
  Grid_Ins_Row(1, grid);
  EXPECT_EQ(grid.Cells(1, 1), "");
  EXPECT_EQ(grid.Cells(1, 2), "1");
  EXPECT_EQ(grid.Cells(1, 3), "2");
  EXPECT_EQ(grid.Cells(1, 50), "") << "inserting loses the last row's content";

  // Deleting row 1 moves everything back up. Row 50 stays empty, and column 0 still numbers the
  // rows 1 to 50.
  Grid_Del_Row(1, grid);
  EXPECT_EQ(grid.Cells(1, 1), "1");
  EXPECT_EQ(grid.Cells(1, 2), "2");
  EXPECT_EQ(grid.Cells(1, 50), "");
  EXPECT_EQ(grid.Cells(0, 50), "50");
  EXPECT_EQ(grid.RowCount(), 51);
  EXPECT_TRUE(boxes.shown.empty());
}

// The paste rules, as a table: what was copied, the target row's cells, the answer to the overwrite
// question, and what the row and the boxes end up as.
struct Paste_Case {
  const char* name;
  bool copied;
  std::vector<std::string> clipboard;
  std::vector<std::string> target;
  Box_Answer answer;
  // Whether Grid_Paste_Row reports success and the row takes the clipboard.
  bool pasted;
  // The expected boxes, each text given as a language index in decimal, turned into its wording
  // when compared.
  std::vector<Shown_Box> boxes;
};

// Lets a failure message name the case instead of dumping its bytes.
void PrintTo(const Paste_Case& c, std::ostream* out) { *out << c.name; }

// Derives from the fixture, so each case gets the fresh clipboard and the changed wordings.
class Comon_Paste : public Comon_Grid_Rows, public ::testing::WithParamInterface<Paste_Case> {};

TEST_P(Comon_Paste, FollowsThePasteRules)
{
  const Paste_Case& c = GetParam();
  Grid_Cells grid = With_Check_Box();
  grid.Set_Row_Data(2, c.target);
  // Kept to compare the whole grid when the paste is refused.
  const Grid_Cells before = grid;
  Row_Clipboard = c.clipboard;
  // Cases that ask no question leave this answer unused.
  boxes.Answer_Next(c.answer);

  EXPECT_EQ(Grid_Paste_Row(grid, 2, c.copied), c.pasted);

  std::vector<Shown_Box> expected;
  // For example "1011" becomes Lang(1011), which is "text 1011" after SetUp.
  for (const Shown_Box& box : c.boxes) expected.push_back({box.kind, Lang(std::stoi(box.text))});
  EXPECT_EQ(boxes.shown, expected);
  if (c.pasted) {
    EXPECT_EQ(grid.Row_Data(2), c.clipboard);
    EXPECT_EQ(grid.Cells(0, 2), "2");
  } else {
    EXPECT_EQ(grid, before) << "a refused paste leaves the grid unchanged";
  }
}

const std::vector<std::string> Copied_Row = {"0x200", "8", "Y", "Motor"};
const Shown_Box Question{Box_Kind::Confirm_Yes_No, "1011"};

// The rules shown here: nothing copied gives box 1013. A clipboard whose cell count differs from
// the row's four data cells, whether three or five, gives box 1012. A target row whose cells are
// empty or blank counts as empty, as does one holding only "N" in the check-box column. An empty
// row is pasted without asking. Any other row asks question 1011: Yes pastes and No refuses.
INSTANTIATE_TEST_SUITE_P(
    Table, Comon_Paste,
    ::testing::Values(
        Paste_Case{"NothingCopiedSinceShown", false, Copied_Row, {}, Box_Answer::Yes, false, {{Box_Kind::Error, "1013"}}},
        Paste_Case{"RowOfAnotherShape", true, {"0x200", "8", "Y"}, {}, Box_Answer::Yes, false, {{Box_Kind::Error, "1012"}}},
        Paste_Case{"LongerRowOfAnotherShape", true, {"1", "2", "3", "4", "5"}, {}, Box_Answer::Yes, false,
                   {{Box_Kind::Error, "1012"}}},
        Paste_Case{"EmptyRowWithoutAsking", true, Copied_Row, {}, Box_Answer::No, true, {}},
        Paste_Case{"BlanksOnlyCountAsEmpty", true, Copied_Row, {"  ", "\t", "", " "}, Box_Answer::No, true, {}},
        Paste_Case{"OnlyCheckBoxTickedWithoutAsking", true, Copied_Row, {"", "", "N", ""}, Box_Answer::No, true, {}},
        Paste_Case{"UsedRowOverwrittenOnYes", true, Copied_Row, {"", "", "", "old"}, Box_Answer::Yes, true, {Question}},
        Paste_Case{"UsedRowKeptOnNo", true, Copied_Row, {"7", "", "", ""}, Box_Answer::No, false, {Question}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Comon_Grid_Rows, ARowCopiedInTheReceiveTableIsRefusedInTheSendTable)
{
  Grid_Cells receive = Receive_Frames();
  Grid_Cells send = Send_Frames();
  receive.Set_Row_Data(1, {"0x181", "2.0A (11 bits)", "8", "100", "Speed"});
  ASSERT_TRUE(Grid_Copy_Row(receive, 1));

  // The receive row has five data cells and the send table six, so the shapes differ.
  EXPECT_FALSE(Grid_Paste_Row(send, 1, true));
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(1012)}}));
  // The same table accepts the row, because row 4 is empty and no question is asked.
  EXPECT_TRUE(Grid_Paste_Row(receive, 4, true));
  EXPECT_EQ(receive.Row_Data(4), receive.Row_Data(1));
}

TEST_F(Comon_Grid_Rows, PasteIntoTheHeaderRowChangesNothing)
{
  Grid_Cells grid = With_Check_Box();
  const Grid_Cells before = grid;
  Row_Clipboard = Copied_Row;
  EXPECT_FALSE(Grid_Paste_Row(grid, 0, true));
  // Row 4 is past the three data rows of this table.
  EXPECT_FALSE(Grid_Paste_Row(grid, 4, true));
  EXPECT_EQ(grid, before);
}

struct Address_Case {
  const char* text;
  bool valid;
  std::vector<std::string> parts;  // as split, when the text has three dots
};

void PrintTo(const Address_Case& c, std::ostream* out) { *out << "\"" << c.text << "\""; }

// "3_0_0_0_0" for the fourth case, "0.0.0.0": its index and its text with every other character than a
// letter or a digit as "_" ("8_empty" for an empty text).
std::string Address_Case_Name(const ::testing::TestParamInfo<Address_Case>& info)
{
  std::string name = std::to_string(info.index) + "_";
  for (const char* c = info.param.text; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return *info.param.text ? name : name + "empty";
}

class Split_IP_Address_Cases : public ::testing::TestWithParam<Address_Case> {};

TEST_P(Split_IP_Address_Cases, SplitsAndChecksTheFourParts)
{
  const Address_Case& c = GetParam();
  // The outputs are compared only in cases that list the parts.
  std::string first, second, third, fourth;
  EXPECT_EQ(Split_IP_Address(c.text, first, second, third, fourth), c.valid);
  if (!c.parts.empty()) {
    EXPECT_THAT(c.parts, ElementsAre(first, second, third, fourth));
  }
}

// Blanks, tabs and line ends around each part are dropped. Parts such as "0x10", "$20", "x30" and
// "+4" are accepted and kept as written. The text is split at its first three dots, so "1.2.3.4.5"
// leaves "4.5" as the fourth part and fails. Negative or too large values fail, but their parts
// are still split.
INSTANTIATE_TEST_SUITE_P(
    Table, Split_IP_Address_Cases,
    ::testing::Values(Address_Case{"192.168.0.5", true, {"192", "168", "0", "5"}},
                      Address_Case{"  192 . 168 .0 .  5 ", true, {"192", "168", "0", "5"}},
                      Address_Case{"\t192.168.0.5\r\n", true, {"192", "168", "0", "5"}},
                      Address_Case{"0.0.0.0", true, {"0", "0", "0", "0"}},
                      Address_Case{"255.255.255.255", true, {"255", "255", "255", "255"}},
                      Address_Case{"0x10.$20.x30.+4", true, {"0x10", "$20", "x30", "+4"}},
                      Address_Case{"192.168.0", false, {}},
                      Address_Case{"192168", false, {}},
                      Address_Case{"", false, {}},
                      Address_Case{"192.168.0.256", false, {"192", "168", "0", "256"}},
                      Address_Case{"-1.168.0.5", false, {"-1", "168", "0", "5"}},
                      Address_Case{"1.2.3.4.5", false, {"1", "2", "3", "4.5"}},
                      Address_Case{"a.b.c.d", false, {"a", "b", "c", "d"}},
                      Address_Case{"1..2.3", false, {"1", "", "2", "3"}},
                      Address_Case{"192.168.0.5x", false, {"192", "168", "0", "5x"}},
                      Address_Case{"4294967296.1.1.1", false, {"4294967296", "1", "1", "1"}}),
    Address_Case_Name);

}  // namespace
