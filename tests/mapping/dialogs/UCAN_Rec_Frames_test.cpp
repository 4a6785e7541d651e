// The CAN frame forms and what the network page's "Receive CAN Frames" and "Send CAN Frames"
// buttons run with them.
#include "mapping/dialogs/UCAN_Rec_Frames.h"

#include "base/Comon.h"
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "mapping/dialogs/CAN_Slave_Dialogs.h"
#include "mapping/dialogs/Modal_Script.h"
#include "platform/Message_Box.h"
#include "support/Widget_Finder.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Returns the eight byte-mapping texts of a frame: the first two as given, the remaining six "0".
std::array<std::string, 8> Bytes(const char* first, const char* second)
{
  return {first, second, "0", "0", "0", "0", "0", "0"};
}

// GoogleTest calls this to print a Shown_Box in a failure message, instead of showing its raw
// bytes.
inline void PrintTo(const Shown_Box& box, std::ostream* out) { *out << "box \"" << box.text << "\""; }

// Each test builds both CAN frame forms with model 11 texts. It also builds slave 7 with three
// receive frames and one send frame, each frame carrying distinct byte mappings so moves and
// copies can be traced.
class Frame_Forms : public ::testing::Test {
 protected:
  void SetUp() override
  {
    Load_Default_Language();
    Model_Type = 11;
    Set_Model_Texts();
    // The forms are stored in the global pointers. The modal scripts below then find them by
    // object name while Show_CAN_Receive_Frames or Show_CAN_Send_Frames runs.
    FCAN_Rec_Frames = new TFCAN_Rec_Frames();
    FCAN_Send_Frame = new TFCAN_Send_Frame();
    slave_.ID = 7;
    slave_.Num_Rec_Frames_CAN = 3;
    slave_.Def_Rec_Frame_CAN[0] = TCAN_Rec_Frame{"0x101", "2.0A (11 bits)", "2", "100", "one", Bytes("1", "2")};
    slave_.Def_Rec_Frame_CAN[1] = TCAN_Rec_Frame{"0x102", "2.0A (11 bits)", "2", "200", "two", Bytes("3", "4")};
    slave_.Def_Rec_Frame_CAN[2] = TCAN_Rec_Frame{"0x103", "2.0B (29 bits)", "2", "300", "three", Bytes("5", "6")};
    slave_.Num_Send_Frames_CAN = 1;
    slave_.Def_Send_Frame_CAN[0] = TCAN_Send_Frame{"0x300", "2.0A (11 bits)", "1", "On Timer", "500", "tx", Bytes("2", "0")};
  }
  void TearDown() override
  {
    delete FCAN_Rec_Frames;
    delete FCAN_Send_Frame;
    // Resetting the pointers after deleting leaves no dangling pointer to a destroyed form for the
    // next test.
    FCAN_Rec_Frames = nullptr;
    FCAN_Send_Frame = nullptr;
  }

  static Column_Grid& Grid(QDialog& form) { return *Find_Widget<Column_Grid>(&form, "sga"); }
  static void Click(QDialog& form, const char* button) { Find_Widget<QPushButton>(&form, button)->click(); }
  // Delete, insert, copy and paste act on the grid's current row, so the row is selected before
  // the click.
  static void On_Row(QDialog& form, int row, const char* button)
  {
    Grid(form).Set_Row(row);
    Click(form, button);
  }

  Device slave_;
  Recorded_Messages boxes_;
};

TEST_F(Frame_Forms, SizesAndTextsOfBothForms)
{
  struct Expected {
    Table_Page_Form* form;
    QSize size;
    const char* title;
    std::vector<std::string> headers;
  };
  for (const Expected& e :
       {Expected{FCAN_Rec_Frames, {792, 337}, "Receive CAN Frames", {"N", "CobID", "Type", "Dimension", "TimeOut", "Mnemonic"}},
        Expected{FCAN_Send_Frame, {757, 337}, "Send CAN Frames",
                 {"N", "CobID", "Type", "Dimension", "Send Frame Type", "Timer Send", "Mnemonic"}}}) {
    QDialog& form = *e.form;
    EXPECT_EQ(form.size(), e.size);
    EXPECT_EQ(form.windowTitle(), e.title);
    EXPECT_EQ(Find_Widget<QLabel>(&form, "L_SW_Desc")->text(), e.title);
    EXPECT_EQ(Find_Widget<QLabel>(&form, "L_SW_Code")->text().toStdString(), SW_Code);
    const Column_Grid& grid = Grid(form);
    // 51 rows: header row 0 plus frame rows 1 to 50.
    EXPECT_EQ(grid.RowCount(), 51);
    ASSERT_EQ(grid.ColCount(), static_cast<int>(e.headers.size()));
    for (int col = 0; col < grid.ColCount(); ++col) EXPECT_EQ(grid.Cells(col, 0), e.headers[static_cast<std::size_t>(col)]);
    // Column 2, "Type", is edited by a fixed list holding the two frame types.
    EXPECT_EQ(grid.Table().Editor(2), Cell_Editor::Fixed_List);
    EXPECT_EQ(grid.Table().Items(2), (std::vector<std::string>{"2.0A (11 bits)", "2.0B (29 bits)"}));
    const char* buttons[][2] = {{"Btn_OK", "OK"},           {"Btn_Cancel", "Cancel"},     {"Btn_DelRow", "Delete Row"},
                                {"Btn_InsRow", "Insert Row"}, {"Btn_CopyRow", "Copy Row"}, {"Btn_PasteRow", "Paste Row"}};
    for (const auto& [name, text] : buttons) EXPECT_EQ(Find_Widget<QPushButton>(&form, name)->text(), text);
  }
  EXPECT_EQ(Grid(*FCAN_Send_Frame).Table().Items(4), (std::vector<std::string>{"On Data Change", "On Timer"}));
}

// Cancel makes Show_CAN_Receive_Frames return false and leaves the record untouched. OK returns
// true and writes back only the receive frames: three rows in use plus the new row 4 give a count
// of 4.
TEST_F(Frame_Forms, FilledFromTheRecordAndTakenBackOnOkOnly)
{
  const Device before = slave_;
  When_Modal("FCAN_Rec_Frames", [&](QDialog& form) {
    EXPECT_EQ(form.windowTitle(), "Receive Frames - PROFIBUS ID = 7");
    EXPECT_EQ(Grid(form).Table().Row_Data(2), (std::vector<std::string>{"0x102", "2.0A (11 bits)", "2", "200", "two"}));
    EXPECT_EQ(Grid(form).Cells(0, 50), "50");
    Grid(form).Set_Cells(5, 1, "renamed");
    Click(form, "Btn_Cancel");
  });
  EXPECT_FALSE(Show_CAN_Receive_Frames(slave_));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN, before.Def_Rec_Frame_CAN);
  EXPECT_EQ(slave_.Num_Rec_Frames_CAN, 3);

  When_Modal("FCAN_Rec_Frames", [&](QDialog& form) {
    // Each opening refills the grid from the record, so the edit cancelled above is not shown.
    EXPECT_EQ(Grid(form).Cells(5, 1), "one");  // the cancelled edit is gone
    Grid(form).Set_Cells(5, 1, "renamed");
    Grid(form).Table().Set_Row_Data(4, {"0x104", "2.0B (29 bits)", "8", "0", "four"});
    Click(form, "Btn_OK");
  });
  ASSERT_TRUE(Show_CAN_Receive_Frames(slave_));
  EXPECT_EQ(slave_.Num_Rec_Frames_CAN, 4);
  // A frame edited on the grid keeps its own byte mappings; a frame new on OK gets empty bytes, as
  // [3] shows.
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[0], (TCAN_Rec_Frame{"0x101", "2.0A (11 bits)", "2", "100", "renamed", Bytes("1", "2")}));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[3], (TCAN_Rec_Frame{"0x104", "2.0B (29 bits)", "8", "0", "four", {}}));
  EXPECT_EQ(slave_.Def_Send_Frame_CAN, before.Def_Send_Frame_CAN);
}

// CobID 0 fails the check on OK. The form stays open with its error box, and the later Cancel
// makes the call return false with the send frames unchanged.
TEST_F(Frame_Forms, AFailingCheckKeepsTheFormOpenAndTheRecord)
{
  const Device before = slave_;
  When_Modal("FCAN_Send_Frame", [&](QDialog& form) {
    EXPECT_EQ(form.windowTitle(), "Send Frames - PROFIBUS ID = 7");
    Grid(form).Set_Cells(1, 1, "0");
    Click(form, "Btn_OK");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error row 1!! CAN CobID 0 cannot be used"}}));
    Click(form, "Btn_Cancel");
  });
  EXPECT_FALSE(Show_CAN_Send_Frames(slave_));
  EXPECT_EQ(slave_.Def_Send_Frame_CAN, before.Def_Send_Frame_CAN);
}

// No keeps all rows. Yes deletes row 1, and 0x102 and 0x103 move up to rows 1 and 2 with their
// bytes. The insert at row 1 then pushes them back down to rows 2 and 3. The inserted row gets
// empty bytes, so the count stays 3.
TEST_F(Frame_Forms, DeleteAndInsertMoveEachFrameWithItsBytes)
{
  When_Modal("FCAN_Rec_Frames", [&](QDialog& form) {
    boxes_.Answer_Next(Box_Answer::No);
    On_Row(form, 1, "Btn_DelRow");  // No: nothing deleted
    boxes_.Answer_Next(Box_Answer::Yes);
    On_Row(form, 1, "Btn_DelRow");
    EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Confirm_Yes_No, "Are you sure to delete the Row number 1"},
                                                    {Box_Kind::Confirm_Yes_No, "Are you sure to delete the Row number 1"}}));
    On_Row(form, 1, "Btn_InsRow");  // asks nothing: row 50 is empty
    EXPECT_EQ(boxes_.shown.size(), 2u);
    Grid(form).Table().Set_Row_Data(1, {"0x100", "2.0A (11 bits)", "1", "0", "new"});
    Click(form, "Btn_OK");
  });
  ASSERT_TRUE(Show_CAN_Receive_Frames(slave_));
  ASSERT_EQ(slave_.Num_Rec_Frames_CAN, 3);
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[0], (TCAN_Rec_Frame{"0x100", "2.0A (11 bits)", "1", "0", "new", {}}));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[1].Cob_ID, "0x102");
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[1].Def_Byte, Bytes("3", "4"));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[2].Cob_ID, "0x103");
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[2].Def_Byte, Bytes("5", "6"));
}

// The insert would push the frame in row 50 off the grid, so the form asks first. No leaves the
// table exactly as before. Yes at row 2 moves 0x102 to row 3 and empties row 50.
TEST_F(Frame_Forms, InsertWithTheLastRowInUseAsksFirst)
{
  When_Modal("FCAN_Rec_Frames", [&](QDialog& form) {
    Grid(form).Table().Set_Row_Data(50, {"0x150", "2.0A (11 bits)", "1", "0", "last"});
    const Grid_Cells before = Grid(form).Table();
    boxes_.Answer_Next(Box_Answer::No);
    On_Row(form, 1, "Btn_InsRow");
    EXPECT_EQ(Grid(form).Table(), before);
    EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Confirm_Yes_No,
                                                     "The last row holds a frame that will be lost. Insert a row anyway?"}}));
    boxes_.Answer_Next(Box_Answer::Yes);
    On_Row(form, 2, "Btn_InsRow");
    EXPECT_EQ(Grid(form).Cells(1, 50), "");
    EXPECT_EQ(Grid(form).Cells(1, 3), "0x102");
    Click(form, "Btn_Cancel");
  });
  EXPECT_FALSE(Show_CAN_Receive_Frames(slave_));
}

// Pasting copies only the grid cells: row 3 takes row 1's CobID but keeps its own bytes 5 and 6.
TEST_F(Frame_Forms, ACopiedRowPastesOnItsOwnFormUntilItCloses)
{
  When_Modal("FCAN_Rec_Frames", [&](QDialog& form) {
    On_Row(form, 1, "Btn_CopyRow");
    boxes_.Answer_Next(Box_Answer::Yes);
    On_Row(form, 3, "Btn_PasteRow");  // row in use: asks, then overwrites; the row keeps its own bytes
    EXPECT_EQ(boxes_.shown.back(), (Shown_Box{Box_Kind::Confirm_Yes_No, "Row Already used. Do you want to overwrite the values?"}));
    Click(form, "Btn_OK");
  });
  ASSERT_TRUE(Show_CAN_Receive_Frames(slave_));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[2].Cob_ID, "0x101");
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[2].Def_Byte, Bytes("5", "6"));

  // The list is cleared so that only the two paste errors below are compared.
  boxes_.shown.clear();
  When_Modal("FCAN_Send_Frame", [&](QDialog& form) {
    // The send form refuses the row copied on the receive form.
    On_Row(form, 2, "Btn_PasteRow");
    Click(form, "Btn_Cancel");
  });
  Show_CAN_Send_Frames(slave_);
  When_Modal("FCAN_Rec_Frames", [&](QDialog& form) {
    // Once the receive form has closed, it refuses its own earlier copy as well.
    On_Row(form, 4, "Btn_PasteRow");
    Click(form, "Btn_Cancel");
  });
  Show_CAN_Receive_Frames(slave_);
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!!! Copy a valid row before Paste it"},
                                                  {Box_Kind::Error, "Error!!! Copy a valid row before Paste it"}}));
  // The copy still holds the five data cells of the receive row.
  EXPECT_EQ(Row_Clipboard.size(), 5u);  // the copy is still there, the forms refuse it
}

}  // namespace
