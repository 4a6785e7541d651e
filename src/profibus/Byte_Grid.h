#pragma once
// The byte grids of the slave editor and its dialogs: 16 bytes a row under the headers "00" to "0F",
// column 0 showing each row's offset ("00", "10", ...), and cells typed in hexadecimal.
#include "platform/Grid_Cells.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

inline constexpr int Bytes_Per_Row = 16;

struct Byte_Cell_Pos {
  int Col = 0;
  int Row = 0;
  bool operator==(const Byte_Cell_Pos&) const = default;
};
// Where byte `index` (from 0) stands: row index / 16 + 1, column index % 16 + 1.
Byte_Cell_Pos Byte_Cell(int64_t index);

// Data rows for `count` bytes: ceil(count / 16), at least 1.
int Byte_Rows_For(int64_t count);
// 17 columns, the header row and `data_rows` rows with their offsets; the data cells keep their text.
void Shape_Byte_Grid(Grid_Cells& grid, int data_rows);
// Every data cell blank.
void Blank_Byte_Cells(Grid_Cells& grid);
// Each byte as two hexadecimal digits in its cell.
void Show_Bytes(Grid_Cells& grid, std::span<const uint8_t> bytes);

// A typed cell's byte: the text (blanks and control characters at both ends removed) read with "0x"
// in front; nothing when that is no number from 0 to 255. A blank cell is no byte either.
std::optional<uint8_t> Hex_Cell_Byte(std::string_view cell);
bool Is_Blank_Cell(std::string_view cell);
