/*
 * Describes the receive and send CAN frame forms as pages and moves frames between a slave record
 * and the form's grid. Frame_Form_Texts holds each form's text indexes, and the columns, row
 * checks and buttons are laid out from them. Fill_Frame_Grid writes the slave's frames into rows
 * and resets a Frame_Rows to match. While the form is open, Frame_Rows must follow every Delete
 * Row and Insert Row of the grid. Take_Frame_Grid then rewrites the record from the rows and uses
 * Frame_Rows to give each frame back its byte choices.
 */
#include "mapping/UCAN_Rec_Frames.h"

#include "mapping/Mapping_Texts.h"

#include <algorithm>

namespace {

constexpr int32_t Max_Standard_Cob_ID = 0x7FF;
constexpr int32_t Max_Extended_Cob_ID = 0x1FFFFFFF;
constexpr int32_t Max_Time_Ms = 10000000;
// This is also the choice the CobID range checks key on, so it must match the list item text
// exactly.
const char* const Standard_Frame = "2.0A (11 bits)";

// The texts of one form: the receive form's from 990, the send form's from 1037.
struct Frame_Form_Texts {
  const char* form_name;
  int caption;
  int first_button;  // OK, Cancel, Delete, Insert, Copy, Paste
  int first_header;
  int row_prefix;    // then the Type, the two CobID ranges and the Dimension messages
  int time_message;
  int delete_question;
  int client_width;
};

const Frame_Form_Texts Receive_Texts = {"FCAN_Rec_Frames", 990, 992, 998, Text_Receive_Frame_Error_Row, Text_Receive_Frame_Timeout,
                                        Text_Receive_Frame_Delete_Question, 792};
const Frame_Form_Texts Send_Texts = {"FCAN_Send_Frame", 1037, 1039, 1045, Text_Send_Frame_Error_Row, Text_Send_Frame_Timer,
                                     Text_Send_Frame_Delete_Question, 757};

// Header texts are consecutive from first_header in column order. The receive grid takes
// first_header to first_header + 5. The send grid, with its extra TypeSend list at column 4, takes
// first_header to first_header + 6.
std::vector<Column_Layout> Frame_Columns(CAN_Side side, int first_header)
{
  std::vector<Column_Layout> columns = {
      Row_Number_Column(first_header, 30), Text_Column(first_header + 1, nullptr, 120),
      List_Column(first_header + 2, nullptr, Cell_Editor::Fixed_List, {Standard_Frame, "2.0B (29 bits)"}, 150),
      Text_Column(first_header + 3, nullptr, 90)};
  if (side == CAN_Side::Send)
    columns.push_back(List_Column(first_header + 4, nullptr, Cell_Editor::Fixed_List, {"On Data Change", "On Timer"}, 130));
  columns.push_back(Text_Column(first_header + static_cast<int>(columns.size()), nullptr, 100));
  columns.push_back(Text_Column(first_header + static_cast<int>(columns.size()), nullptr, side == CAN_Side::Send ? 120 : 230));
  return columns;
}

std::vector<Row_Rule> Frame_Rules(CAN_Side side, const Frame_Form_Texts& texts)
{
  // Messages follow the row prefix: + 1 blank Type, + 2 standard CobID range, + 3 extended CobID
  // range, + 4 Dimension.
  const int message = texts.row_prefix + 1;
  return {Not_Blank(CAN_Col::Type_Cob, message),
          On_Choice(Unsigned_Range(CAN_Col::Cob_ID, 0, Max_Standard_Cob_ID, message + 1), CAN_Col::Type_Cob, Standard_Frame),
          On_Choice(Unsigned_Range(CAN_Col::Cob_ID, 0, Max_Extended_Cob_ID, message + 2), CAN_Col::Type_Cob, Standard_Frame,
                    false),
          // The identifier 0 is no frame: taking the rows back would stop there and drop the rows after it.
          Unsigned_Range(CAN_Col::Cob_ID, 1, Max_Extended_Cob_ID, Text_Cob_ID_Zero),
          Signed_Range(CAN_Col::Dimension, 1, 8, message + 3),
          Signed_Range(side == CAN_Side::Send ? CAN_Col::SendFrame : CAN_Col::TimeOut, 0, Max_Time_Ms, texts.time_message)};
}

// The order must match the grid columns from 1 on and the Set_Texts overloads below.
std::vector<std::string> Row_Texts(const TCAN_Rec_Frame& frame)
{
  return {frame.Cob_ID, frame.Type_Cob, frame.Dimension, frame.TimeOut, frame.Menmonic};
}

std::vector<std::string> Row_Texts(const TCAN_Send_Frame& frame)
{
  return {frame.Cob_ID, frame.Type_Cob, frame.Dimension, frame.TypeSend, frame.SendFrame, frame.Menmonic};
}

void Set_Texts(TCAN_Rec_Frame& frame, const std::vector<std::string>& texts)
{
  // at() throws when the row holds fewer texts than the record has fields.
  frame.Cob_ID = texts.at(0);
  frame.Type_Cob = texts.at(1);
  frame.Dimension = texts.at(2);
  frame.TimeOut = texts.at(3);
  frame.Menmonic = texts.at(4);
}

void Set_Texts(TCAN_Send_Frame& frame, const std::vector<std::string>& texts)
{
  frame.Cob_ID = texts.at(0);
  frame.Type_Cob = texts.at(1);
  frame.Dimension = texts.at(2);
  frame.TypeSend = texts.at(3);
  frame.SendFrame = texts.at(4);
  frame.Menmonic = texts.at(5);
}

template <class Frame>
void Fill_Rows(const CAN_Frame_Places<Frame>& frames, int count, Grid_Cells& grid)
{
  grid.Clear_Numbered_Rows();
  for (int n = 0; n < count; ++n) grid.Set_Row_Data(n + 1, Row_Texts(frames[static_cast<std::size_t>(n)]));
}

// Rows up to the end, each with the byte choices of the frame it came from (the old list, read
// before any frame is rewritten).
template <class Frame>
int32_t Take_Rows(const Grid_Cells& grid, const Frame_Rows& rows, CAN_Frame_Places<Frame>& frames)
{
  // The copy is needed because frames are overwritten in place while later rows may still read
  // earlier slots. For example, after Insert Row at 1, row 2 comes from frame 0, which row 1 has
  // already reset.
  const CAN_Frame_Places<Frame> before = frames;
  // The bound of CAN_Frame_Rows + 1 caps the count at CAN_Frame_Rows when no CobID cell is empty.
  const int end = std::min(grid.First_Unused_Row(CAN_Col::Cob_ID), CAN_Frame_Rows + 1);
  for (int row = 1; row < Max_CAN_Frames + 1; ++row) {
    Frame& frame = frames[static_cast<std::size_t>(row - 1)];
    // Every slot is reset, so the frames beyond the count end up empty.
    frame = Frame{};
    if (row >= end) continue;
    Set_Texts(frame, grid.Row_Data(row));
    const int origin = rows.Frame_Of(row);
    if (origin != Frame_Rows::No_Frame) frame.Def_Byte = before[static_cast<std::size_t>(origin)].Def_Byte;
  }
  // Rows 1 to end - 1 were taken, so that is the count.
  return end - 1;
}

}  // namespace

int CAN_Grid_Cols(CAN_Side side) { return side == CAN_Side::Receive ? 6 : 7; }

Page_Layout CAN_Frames_Page(CAN_Side side)
{
  const Frame_Form_Texts& texts = side == CAN_Side::Receive ? Receive_Texts : Send_Texts;
  Table_Layout table = Make_Table("", CAN_Frame_Rows, "TS_Frames", "sga", No_Text);
  table.end = Table_End::Empty_Key;
  table.columns = Frame_Columns(side, texts.first_header);
  table.rules = Frame_Rules(side, texts);
  Page_Layout page;
  page.form_name = texts.form_name;
  page.tables = {table};
  page.caption_text = texts.caption;
  page.ok_text = texts.first_button;
  page.cancel_text = texts.first_button + 1;
  page.delete_text = texts.first_button + 2;
  page.insert_text = texts.first_button + 3;
  page.copy_text = texts.first_button + 4;
  page.paste_text = texts.first_button + 5;
  page.row_prefix = texts.row_prefix;
  page.delete_question = texts.delete_question;
  page.client_width = texts.client_width;
  page.client_height = 337;
  return page;
}

Frame_Rows::Frame_Rows() { Reset(0); }

void Frame_Rows::Reset(int frames)
{
  // Example with 3 frames: rows 1, 2 and 3 map to frames 0, 1 and 2, and every other row maps to
  // No_Frame.
  frame_of_.fill(No_Frame);
  for (int row = 1; row <= std::min(frames, CAN_Frame_Rows); ++row) frame_of_[static_cast<std::size_t>(row)] = row - 1;
}

void Frame_Rows::Delete_Row(int row)
{
  if (row < 1 || row > CAN_Frame_Rows) return;
  // The entries after `row` move up one place and the last becomes No_Frame. With rows 1 to 3 on
  // frames 0, 1 and 2, deleting row 2 leaves 0 and 2.
  std::copy(frame_of_.begin() + row + 1, frame_of_.end(), frame_of_.begin() + row);
  frame_of_.back() = No_Frame;
}

void Frame_Rows::Insert_Row(int row)
{
  if (row < 1 || row > CAN_Frame_Rows) return;
  // The entries from `row` on move down one place, the one in the last row is dropped, and `row`
  // holds no frame. Inserting at row 1 turns 0, 1, 2 into none, 0, 1, 2.
  std::copy_backward(frame_of_.begin() + row, frame_of_.end() - 1, frame_of_.end());
  frame_of_[static_cast<std::size_t>(row)] = No_Frame;
}

int Frame_Rows::Frame_Of(int row) const
{
  return row >= 1 && row <= CAN_Frame_Rows ? frame_of_[static_cast<std::size_t>(row)] : No_Frame;
}

void Fill_Frame_Grid(const Device& slave, CAN_Side side, Grid_Cells& grid, Frame_Rows& rows)
{
  const int count = Frames_In_Use(slave, side);
  if (side == CAN_Side::Receive)
    Fill_Rows(slave.Def_Rec_Frame_CAN, count, grid);
  else
    Fill_Rows(slave.Def_Send_Frame_CAN, count, grid);
  // The bookkeeping must be reset with the same count the grid was filled with, or Take_Frame_Grid
  // would pair rows with the wrong byte choices.
  rows.Reset(count);
}

void Take_Frame_Grid(const Grid_Cells& grid, const Frame_Rows& rows, CAN_Side side, Device& slave)
{
  if (side == CAN_Side::Receive)
    slave.Num_Rec_Frames_CAN = Take_Rows(grid, rows, slave.Def_Rec_Frame_CAN);
  else
    slave.Num_Send_Frames_CAN = Take_Rows(grid, rows, slave.Def_Send_Frame_CAN);
}
