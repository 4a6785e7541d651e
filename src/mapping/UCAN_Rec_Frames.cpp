#include "mapping/UCAN_Rec_Frames.h"

#include <algorithm>

namespace {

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
void Fill_Rows(const std::array<Frame, Max_CAN_Frames>& frames, int count, Grid_Cells& grid)
{
  grid.Clear_Numbered_Rows();
  for (int n = 0; n < count; ++n) grid.Set_Row_Data(n + 1, Row_Texts(frames[static_cast<std::size_t>(n)]));
}

// Rows up to the end, each with the byte choices of the frame it came from (the old list, read
// before any frame is rewritten).
template <class Frame>
int32_t Take_Rows(const Grid_Cells& grid, const Frame_Rows& rows, std::array<Frame, Max_CAN_Frames>& frames)
{
  const std::array<Frame, Max_CAN_Frames> before = frames;
  const int end = std::min(grid.First_Unused_Row(CAN_Col::Cob_ID), CAN_Frame_Rows + 1);
  for (int row = 1; row < Max_CAN_Frames + 1; ++row) {
    Frame& frame = frames[static_cast<std::size_t>(row - 1)];
    frame = Frame{};
    if (row >= end) continue;
    Set_Texts(frame, grid.Row_Data(row));
    const int origin = rows.Frame_Of(row);
    if (origin != Frame_Rows::No_Frame) frame.Def_Byte = before[static_cast<std::size_t>(origin)].Def_Byte;
  }
  return end - 1;
}

}  // namespace

int CAN_Grid_Cols(CAN_Side side) { return side == CAN_Side::Receive ? 6 : 7; }

Frame_Rows::Frame_Rows() { Reset(0); }

void Frame_Rows::Reset(int frames)
{
  frame_of_.fill(No_Frame);
  for (int row = 1; row <= std::min(frames, CAN_Frame_Rows); ++row) frame_of_[static_cast<std::size_t>(row)] = row - 1;
}

void Frame_Rows::Delete_Row(int row)
{
  if (row < 1 || row > CAN_Frame_Rows) return;
  std::copy(frame_of_.begin() + row + 1, frame_of_.end(), frame_of_.begin() + row);
  frame_of_.back() = No_Frame;
}

void Frame_Rows::Insert_Row(int row)
{
  if (row < 1 || row > CAN_Frame_Rows) return;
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
  rows.Reset(count);
}

void Take_Frame_Grid(const Grid_Cells& grid, const Frame_Rows& rows, CAN_Side side, Device& slave)
{
  if (side == CAN_Side::Receive)
    slave.Num_Rec_Frames_CAN = Take_Rows(grid, rows, slave.Def_Rec_Frame_CAN);
  else
    slave.Num_Send_Frames_CAN = Take_Rows(grid, rows, slave.Def_Send_Frame_CAN);
}
