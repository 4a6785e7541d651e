// The frame grids of a CAN slave: filling them from the record and taking them back, with each
// frame's byte choices following its row.
#include "mapping/UCAN_Rec_Frames.h"

#include <gtest/gtest.h>

namespace {

// Sets the first two byte choices and fills the other six with "0", so a frame can be recognised
// by its first two bytes.
std::array<std::string, 8> Bytes(const char* first, const char* second)
{
  return {first, second, "0", "0", "0", "0", "0", "0"};
}

// The mnemonic is "m" followed by the CobID, so each frame's row can be recognised. Type,
// dimension and time are fixed.
TCAN_Rec_Frame Rec_Frame(const char* cob_id, std::array<std::string, 8> def_byte)
{
  return TCAN_Rec_Frame{cob_id, "2.0A (11 bits)", "2", "1000", std::string("m") + cob_id, std::move(def_byte)};
}

// A slave with three receive frames in use, a fourth frame stored beyond the count, and one send
// frame. SetUp fills the receive grid, and with it rows_, the map from grid row to frame index.
class Frame_Grid : public ::testing::Test {
 protected:
  void SetUp() override
  {
    slave_.Num_Rec_Frames_CAN = 3;
    slave_.Def_Rec_Frame_CAN[0] = Rec_Frame("0x101", Bytes("1", "2"));
    slave_.Def_Rec_Frame_CAN[1] = Rec_Frame("0x102", Bytes("3", "4"));
    slave_.Def_Rec_Frame_CAN[2] = Rec_Frame("0x103", Bytes("5", "6"));
    slave_.Def_Rec_Frame_CAN[3] = Rec_Frame("0x104", Bytes("7", "8"));  // stale, not in use
    slave_.Num_Send_Frames_CAN = 1;
    slave_.Def_Send_Frame_CAN[0] = TCAN_Send_Frame{"0x300", "2.0B (29 bits)", "1", "On Timer", "500", "tx", Bytes("2", "0")};
    // Dirtying a row below the frames before filling lets the tests show that filling empties rows
    // that have no frame.
    grid_.Set_Cells(1, 7, "left over from another slave");
    Fill_Frame_Grid(slave_, CAN_Side::Receive, grid_, rows_);
  }

  // The grid data and rows_ change together, as the grid does on a row delete or insert. If rows_
  // missed a change, the byte choices would be taken back into the wrong frames.
  void Delete(int row)
  {
    grid_.Delete_Row_Data(row);
    rows_.Delete_Row(row);
  }
  void Insert(int row)
  {
    grid_.Insert_Row_Data(row);
    rows_.Insert_Row(row);
  }

  Device slave_;
  // Row 0 plus rows 1 to CAN_Frame_Rows; the tests at row 50 show that the last frame row is 50.
  Grid_Cells grid_{CAN_Grid_Cols(CAN_Side::Receive), CAN_Frame_Rows + 1};
  Frame_Rows rows_;
};

// Row_Data starts at column 1, so a receive row holds five cells and a send row six. Column 0
// holds the row number on every row, filled or not.
TEST_F(Frame_Grid, FillNumbersEveryRowAndPutsFrameNIntoRowNPlusOne)
{
  EXPECT_EQ(grid_.Row_Data(1), (std::vector<std::string>{"0x101", "2.0A (11 bits)", "2", "1000", "m0x101"}));
  EXPECT_EQ(grid_.Row_Data(3), (std::vector<std::string>{"0x103", "2.0A (11 bits)", "2", "1000", "m0x103"}));
  EXPECT_EQ(grid_.Row_Data(4), std::vector<std::string>(5));
  EXPECT_EQ(grid_.Row_Data(7), std::vector<std::string>(5));
  EXPECT_EQ(grid_.Cells(0, 1), "1");
  EXPECT_EQ(grid_.Cells(0, 50), "50");

  Grid_Cells send(CAN_Grid_Cols(CAN_Side::Send), CAN_Frame_Rows + 1);
  Fill_Frame_Grid(slave_, CAN_Side::Send, send, rows_);
  EXPECT_EQ(send.Row_Data(1), (std::vector<std::string>{"0x300", "2.0B (29 bits)", "1", "On Timer", "500", "tx"}));
  EXPECT_EQ(send.Row_Data(2), std::vector<std::string>(6));
}

TEST_F(Frame_Grid, TakenBackUnchangedGivesTheSameRecord)
{
  const Device before = slave_;
  // Taking the grid back empties every slot past the frame count, so the stored fourth frame is
  // expected to be cleared.
  slave_.Def_Rec_Frame_CAN[3] = TCAN_Rec_Frame{};  // frames beyond the count are emptied
  const Device expected = slave_;
  slave_ = before;
  Take_Frame_Grid(grid_, rows_, CAN_Side::Receive, slave_);
  EXPECT_EQ(slave_.Num_Rec_Frames_CAN, 3);
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN, expected.Def_Rec_Frame_CAN);
  // Taking back the receive side leaves the send frames as they were.
  EXPECT_EQ(slave_.Def_Send_Frame_CAN, before.Def_Send_Frame_CAN);
}

TEST_F(Frame_Grid, DeletingAFrameKeepsTheOthersWithTheirOwnBytes)
{
  // Rows 1 and 2 now hold the former frames 1 and 2. Each keeps its bytes because rows_ records
  // which frame the row came from, and the freed third slot is emptied.
  Delete(1);
  Take_Frame_Grid(grid_, rows_, CAN_Side::Receive, slave_);
  ASSERT_EQ(slave_.Num_Rec_Frames_CAN, 2);
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[0], Rec_Frame("0x102", Bytes("3", "4")));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[1], Rec_Frame("0x103", Bytes("5", "6")));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[2], TCAN_Rec_Frame{});
}

TEST_F(Frame_Grid, AnInsertedOrNewlyTypedRowHasNoByteChosen)
{
  // After the insert, the three frames sit in rows 2 to 4. Row 5 never had a frame, since the
  // fourth stored frame lay beyond the count.
  Insert(1);
  grid_.Set_Row_Data(1, {"0x100", "2.0B (29 bits)", "4", "0", "new"});
  grid_.Set_Row_Data(5, {"0x105", "2.0A (11 bits)", "1", "0", "typed"});  // below the stale frame's old place
  Take_Frame_Grid(grid_, rows_, CAN_Side::Receive, slave_);
  // Rows 1 to 5 are all filled, so five frames are taken back. Only rows that came from a frame
  // keep byte choices.
  ASSERT_EQ(slave_.Num_Rec_Frames_CAN, 5);
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[0], (TCAN_Rec_Frame{"0x100", "2.0B (29 bits)", "4", "0", "new", {}}));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[1], Rec_Frame("0x101", Bytes("1", "2")));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[3], Rec_Frame("0x103", Bytes("5", "6")));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[4].Def_Byte, (std::array<std::string, 8>{}));
}

TEST_F(Frame_Grid, RowsMoveTheirFramesThroughDeleteAndInsertAtEveryPlace)
{
  // Each step as the grid does it; afterwards each row names the frame it came from.
  Insert(2);  // 0, -, 1, 2
  Delete(1);  // -, 1, 2
  Insert(50); // last row emptied, nothing else moves
  Delete(50);
  // Frame_Of gives the frame index a row came from, or No_Frame. Rows outside 1 to 50 also give
  // No_Frame.
  EXPECT_EQ(rows_.Frame_Of(1), Frame_Rows::No_Frame);
  EXPECT_EQ(rows_.Frame_Of(2), 1);
  EXPECT_EQ(rows_.Frame_Of(3), 2);
  EXPECT_EQ(rows_.Frame_Of(4), Frame_Rows::No_Frame);
  EXPECT_EQ(rows_.Frame_Of(0), Frame_Rows::No_Frame);
  EXPECT_EQ(rows_.Frame_Of(51), Frame_Rows::No_Frame);

  Frame_Rows full;
  // Rows 1 to 50 map to frames 0 to 49.
  full.Reset(50);
  full.Insert_Row(1);  // the frame of row 50 falls off the end
  EXPECT_EQ(full.Frame_Of(1), Frame_Rows::No_Frame);
  EXPECT_EQ(full.Frame_Of(50), 48);
  // Deleting row 1 shifts every row up one. Frame 49, dropped by the insert, does not return, so
  // row 50 is left with No_Frame.
  full.Delete_Row(1);
  EXPECT_EQ(full.Frame_Of(1), 0);
  EXPECT_EQ(full.Frame_Of(49), 48);
  EXPECT_EQ(full.Frame_Of(50), Frame_Rows::No_Frame);
}

TEST_F(Frame_Grid, SendFramesKeepTheirBytesThroughAnInsert)
{
  // The send side tracks rows in the same way: the inserted row gets empty bytes, and the old
  // frame, now in row 2, keeps its own. The receive frames are not touched.
  Grid_Cells send(CAN_Grid_Cols(CAN_Side::Send), CAN_Frame_Rows + 1);
  Frame_Rows rows;
  Fill_Frame_Grid(slave_, CAN_Side::Send, send, rows);
  send.Insert_Row_Data(1);
  rows.Insert_Row(1);
  send.Set_Row_Data(1, {"0x2FF", "2.0A (11 bits)", "2", "On Data Change", "0", ""});
  Take_Frame_Grid(send, rows, CAN_Side::Send, slave_);
  ASSERT_EQ(slave_.Num_Send_Frames_CAN, 2);
  EXPECT_EQ(slave_.Def_Send_Frame_CAN[0], (TCAN_Send_Frame{"0x2FF", "2.0A (11 bits)", "2", "On Data Change", "0", "", {}}));
  EXPECT_EQ(slave_.Def_Send_Frame_CAN[1].Def_Byte, Bytes("2", "0"));
  EXPECT_EQ(slave_.Num_Rec_Frames_CAN, 3);
}

}  // namespace

// ---- The frame forms' OK check ----

#include "base/ULanguage.h"
#include "mapping/Row_Checks.h"

namespace {

// name becomes the test name, with the side appended.
struct Frame_Check_Case {
  const char* name;
  int row;  // the row the frame is typed into; the rows above hold a valid frame
  const char* cob_id;
  const char* type;
  const char* dimension;
  const char* time;
  const char* failure;  // "" for a pass; "{time}" stands for the form's time message
};

// The CobID range follows the type. "2.0A (11 bits)" allows up to 0x7FF, while "2.0B (29 bits)" or
// another non-blank text such as "29 bits" allows up to 0x1FFFFFFF. The type is matched ignoring
// case and outer blanks, and a blank type fails before the CobID is looked at. A 0x or 0X prefix
// reads hex. Text, -1, a blank or a trailing blank all fail the range check, and CobID 0 fails in
// decimal and in hex alike.
const Frame_Check_Case Frame_Check_Cases[] = {
    {"StandardHighest", 1, "0x7FF", "2.0A (11 bits)", "8", "10000000", ""},
    {"StandardAboveRange", 1, "0x800", "2.0A (11 bits)", "1", "0", "Error row 1!! CAN CobID must be between 0x000 and 0x7FF"},
    {"ExtendedHighest", 1, "0x1FFFFFFF", "2.0B (29 bits)", "1", "0", ""},
    {"ExtendedAboveRange", 1, "0x20000000", "2.0B (29 bits)", "1", "0",
     "Error row 1!! CAN CobID must be between 0x000 and 0x1FFFFFFF"},
    {"UpperCaseHexPrefix", 1, "0X7ff", "2.0A (11 bits)", "1", "0", ""},
    {"TypeComparedIgnoringCase", 1, "0x800", " 2.0a (11 BITS) ", "1", "0",
     "Error row 1!! CAN CobID must be between 0x000 and 0x7FF"},
    {"OtherTypeTextTakesTheExtendedRange", 1, "0x800", "29 bits", "1", "0", ""},
    {"MinusOneStandard", 1, "-1", "2.0A (11 bits)", "1", "0", "Error row 1!! CAN CobID must be between 0x000 and 0x7FF"},
    {"MinusOneExtended", 1, "-1", "2.0B (29 bits)", "1", "0", "Error row 1!! CAN CobID must be between 0x000 and 0x1FFFFFFF"},
    {"TextStandard", 1, "abc", "2.0A (11 bits)", "1", "0", "Error row 1!! CAN CobID must be between 0x000 and 0x7FF"},
    {"TextExtended", 1, "abc", "2.0B (29 bits)", "1", "0", "Error row 1!! CAN CobID must be between 0x000 and 0x1FFFFFFF"},
    {"EmptyTypeBeforeABadCobID", 1, "abc", " ", "1", "0",
     "Error row 1!! CobID Type must be 2.0A (11 bits) or 2.0B (29 bits)"},
    {"BlankOnlyCobIDIsExamined", 1, " ", "2.0A (11 bits)", "1", "0", "Error row 1!! CAN CobID must be between 0x000 and 0x7FF"},
    {"CobIDZero", 1, "0", "2.0A (11 bits)", "1", "0", "Error row 1!! CAN CobID 0 cannot be used"},
    {"CobIDZeroInHex", 3, "0x0", "2.0B (29 bits)", "1", "0", "Error row 3!! CAN CobID 0 cannot be used"},
    {"DimensionZero", 1, "0x10", "2.0A (11 bits)", "0", "0", "Error row 1!! CAN Dimension must be between 1 and 8"},
    {"LastRowIsExamined", 50, "0x10", "2.0A (11 bits)", "9", "0", "Error row 50!! CAN Dimension must be between 1 and 8"},
    {"EmptyTime", 1, "0x10", "2.0A (11 bits)", "1", "", "Error row 1{time}"},
    {"TimeAboveRange", 2, "0x10", "2.0A (11 bits)", "1", "10000001", "Error row 2{time}"},
    {"TrailingBlankIsNoNumber", 1, "0x10 ", "2.0B (29 bits)", "1", "0",
     "Error row 1!! CAN CobID must be between 0x000 and 0x1FFFFFFF"},
};

// Every case runs on both sides. The language is loaded once for the suite, because the failure
// texts come from it.
class Frame_Check : public ::testing::TestWithParam<std::tuple<Frame_Check_Case, CAN_Side>> {
 protected:
  static void SetUpTestSuite() { Load_Default_Language(); }
};

// On the send side, TypeSend gets a valid value and time goes to SendFrame. On the receive side,
// time goes to TimeOut. The same case therefore fits both pages.
void Type_Frame(Grid_Cells& grid, CAN_Side side, int row, const char* cob_id, const char* type, const char* dimension,
                const char* time)
{
  grid.Set_Cells(CAN_Col::Cob_ID, row, cob_id);
  grid.Set_Cells(CAN_Col::Type_Cob, row, type);
  grid.Set_Cells(CAN_Col::Dimension, row, dimension);
  if (side == CAN_Side::Send) grid.Set_Cells(CAN_Col::TypeSend, row, "On Data Change");
  grid.Set_Cells(side == CAN_Side::Send ? CAN_Col::SendFrame : CAN_Col::TimeOut, row, time);
}

// Replaces "{time}" with the side's own time message. An EmptyTime send case, for example, expects
// "Error row 1!! Timer Send must be between 0 and 10000000 ms".
std::string Expected_Failure(const Frame_Check_Case& c, CAN_Side side)
{
  std::string text = c.failure;
  const std::string time = side == CAN_Side::Send ? "!! Timer Send must be between 0 and 10000000 ms"
                                                  : "!! CAN TimeOut must be between 0 and 10000000 ms";
  // 6 is the length of "{time}".
  if (auto at = text.find("{time}"); at != std::string::npos) text.replace(at, 6, time);
  return text;
}

TEST_P(Frame_Check, FirstFailureGivesTheBoxText)
{
  const auto& [c, side] = GetParam();
  // Shaping the grid from the page's first table gives it the columns Check_Tables reads.
  const Page_Layout page = CAN_Frames_Page(side);
  Grid_Cells grid;
  Shape_Table(page.tables[0], grid);
  // Rows above the tested one hold a valid extended frame, so the first failure can come only from
  // c.row.
  for (int row = 1; row < c.row; ++row) Type_Frame(grid, side, row, "0x100", "2.0B (29 bits)", "8", "1000");
  Type_Frame(grid, side, c.row, c.cob_id, c.type, c.dimension, c.time);
  const std::optional<Check_Failure> failure = Check_Tables(page, {&grid}, {});
  // No failure compares as "", which matches a passing case.
  EXPECT_EQ(failure ? failure->text : "", Expected_Failure(c, side));
}

INSTANTIATE_TEST_SUITE_P(Cases, Frame_Check,
                         ::testing::Combine(::testing::ValuesIn(Frame_Check_Cases),
                                            ::testing::Values(CAN_Side::Receive, CAN_Side::Send)),
                         [](const ::testing::TestParamInfo<Frame_Check::ParamType>& info) {
                           // Appending the side keeps the test names unique across the two sides.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == CAN_Side::Receive ? "_Receive" : "_Send");
                         });

// An empty grid passes. A row without a CobID ends the table, so row 3's other values are never
// read. A CobID below that gap, in row 4, fails, and the failure is reported at row 2, the first
// row without a CobID.
TEST(Frame_Check_Table, EndsAtTheFirstEmptyCobIDAndRefusesAFrameBelowIt)
{
  // Loaded here, because a plain TEST has no suite setup.
  Load_Default_Language();
  for (CAN_Side side : {CAN_Side::Receive, CAN_Side::Send}) {
    const Page_Layout page = CAN_Frames_Page(side);
    Grid_Cells grid;
    Shape_Table(page.tables[0], grid);
    EXPECT_EQ(Check_Tables(page, {&grid}, {}), std::nullopt);
    Type_Frame(grid, side, 1, "0x10", "2.0A (11 bits)", "1", "0");
    Type_Frame(grid, side, 3, "", "", "9", "x");  // no CobID: the rest of the row is not looked at
    EXPECT_EQ(Check_Tables(page, {&grid}, {}), std::nullopt);
    grid.Set_Cells(CAN_Col::Cob_ID, 4, "0x11");
    const std::optional<Check_Failure> failure = Check_Tables(page, {&grid}, {});
    ASSERT_TRUE(failure);
    // The expected text is built from language entry 1165, so it follows whichever language is
    // loaded.
    EXPECT_EQ(failure->text, "Error row 2" + Lang(1165));
  }
}

}  // namespace
