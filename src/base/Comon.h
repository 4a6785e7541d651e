#pragma once
// Helpers that the dialogs share: row operations on a table grid with one program-wide row
// clipboard, and the splitting of a dotted IPv4 address. (The serial port list is Get_Com_Ports in
// platform/qt/Serial_Ports.h.)
//
// The row operations work on the data cells only (columns 1 to ColCount - 1 of rows 1 to
// RowCount - 1): column 0 and the row count never change. A row outside the data rows changes
// nothing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Grid_Cells.h"

// The texts of the last copied row, one per data column in column order; shared by every grid.
extern std::vector<std::string> Row_Clipboard;

// Deletes the content of `row`: the rows below it move up one, the last row is emptied.
void Grid_Del_Row(int row, Grid_Cells& grid);
// Opens an empty row at `row`: it and the rows below move down one, the last row's content is lost.
void Grid_Ins_Row(int row, Grid_Cells& grid);
// A row is in use when one of its data cells outside the check-box columns holds more than blanks.
bool Grid_Row_In_Use(const Grid_Cells& grid, int row);
// Replaces Row_Clipboard by the data cells of `row`; false (clipboard unchanged) for a row outside
// the data rows.
bool Grid_Copy_Row(const Grid_Cells& grid, int row);
// Pastes Row_Clipboard into `row`. `copied` is the calling dialog's own record that a row was copied
// since it was shown. Refuses with an error box when nothing was copied (text 1013) or the copied
// row has another number of columns (text 1012); a row holding text outside its check-box columns
// is overwritten only when the user answers Yes to text 1011. True when the row was written.
bool Grid_Paste_Row(Grid_Cells& grid, int row, bool copied);

// Splits a dotted IPv4 address into its four parts (each without blanks at its ends). True when
// there are four parts and each is a number from 0 to 255 (decimal, or hexadecimal after "$", "x"
// or "0x"); the parts are meant to be used only then.
bool Split_IP_Address(std::string_view text, std::string& first, std::string& second, std::string& third,
                      std::string& fourth);
