#pragma once
// The frame tables of a CAN slave as the receive and send frame forms edit them: a grid of 50 rows,
// row r holding frame r - 1 of the slave's list, with the record's texts in its columns.
//
// The byte choices (Def_Byte) are no column of the grid: Frame_Rows keeps, per grid row, which frame
// of the record the row holds and moves that with the rows when one is deleted or inserted, so that
// each frame keeps its own byte choices when the rows are taken back.
#include "mapping/Table_Layout.h"
#include "platform/Grid_Cells.h"
#include "profibus/CAN_Side.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int CAN_Frame_Rows = Max_CAN_Frames;

// Data columns of the grids (column 0 holds the row number).
namespace CAN_Col {
inline constexpr int Cob_ID = 1;
inline constexpr int Type_Cob = 2;
inline constexpr int Dimension = 3;
inline constexpr int TimeOut = 4;     // receive grid
inline constexpr int Rec_Mnemonic = 5;
inline constexpr int TypeSend = 4;    // send grid
inline constexpr int SendFrame = 5;
inline constexpr int Send_Mnemonic = 6;
}  // namespace CAN_Col

// The grid's column count: column 0 and the frame's texts.
int CAN_Grid_Cols(CAN_Side side);

// The receive or send frame form as a mapping page without a file: its grid `sga`, texts and row
// checks (the CobID by its Type, never 0; Dimension; the time column). The table ends at the first
// empty CobID.
Page_Layout CAN_Frames_Page(CAN_Side side);

// Which frame of the slave's list each grid row holds.
class Frame_Rows {
 public:
  static constexpr int No_Frame = -1;

  Frame_Rows();
  // Rows 1 to `frames` hold frames 0 to frames - 1; the other rows hold none.
  void Reset(int frames);
  // The bookkeeping that follows the grid's Delete Row and Insert Row at `row`.
  void Delete_Row(int row);
  void Insert_Row(int row);
  // The frame that row `row` holds, or No_Frame (also outside rows 1 to 50).
  int Frame_Of(int row) const;

 private:
  std::array<int, CAN_Frame_Rows + 1> frame_of_;  // by grid row; entry 0 unused
};

// Fills the grid as the form shows it: every row numbered and emptied, frame n in row n + 1; and
// the bookkeeping to match.
void Fill_Frame_Grid(const Device& slave, CAN_Side side, Grid_Cells& grid, Frame_Rows& rows);

// Takes the rows back into the record: rows 1 up to the first empty CobID become frames 0, 1, ...,
// and the count is the number of rows taken. Each frame takes the byte choices of the frame its row
// came from; a row that came from no frame has none (empty texts). The frames beyond the count are
// emptied.
void Take_Frame_Grid(const Grid_Cells& grid, const Frame_Rows& rows, CAN_Side side, Device& slave);
