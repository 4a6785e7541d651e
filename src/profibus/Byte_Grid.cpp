/*
 * Lays out the byte grids and moves bytes between them and the cells. Byte_Cell maps a byte index
 * to a 1-based cell, which leaves column 0 and row 0 for the offsets and headers that
 * Shape_Byte_Grid writes. Hex_Cell_Byte reads a typed cell back as a byte.
 */
#include "profibus/Byte_Grid.h"

#include "platform/Conversions.h"
#include "profibus/Slave_Texts.h"

#include <string>

namespace {
// A fallback outside 0..255, so a text that is no number is refused by the range check below.
constexpr int32_t Not_A_Byte = 1000;
}

Byte_Cell_Pos Byte_Cell(int64_t index)
{
  // Example: index 17 goes to column 17 % 16 + 1 = 2 and row 17 / 16 + 1 = 2.
  return {static_cast<int>(index % Bytes_Per_Row) + 1, static_cast<int>(index / Bytes_Per_Row) + 1};
}

int Byte_Rows_For(int64_t count)
{
  // Example: 17 bytes need (17 + 15) / 16 = 2 rows; zero or a negative count still gives one row.
  return count <= 0 ? 1 : static_cast<int>((count + Bytes_Per_Row - 1) / Bytes_Per_Row);
}

void Shape_Byte_Grid(Grid_Cells& grid, int data_rows)
{
  grid.Set_ColCount(Bytes_Per_Row + 1);
  grid.Set_RowCount(data_rows + 1);
  for (int col = 1; col <= Bytes_Per_Row; ++col) grid.Set_Cells(col, 0, Hex_Digits(static_cast<uint32_t>(col - 1), 2));
  for (int row = 1; row <= data_rows; ++row)
    grid.Set_Cells(0, row, Hex_Digits(static_cast<uint32_t>((row - 1) * Bytes_Per_Row), 2));
}

void Blank_Byte_Cells(Grid_Cells& grid)
{
  for (int row = 1; row < grid.RowCount(); ++row) grid.Clear_Row_Data(row);
}

void Show_Bytes(Grid_Cells& grid, std::span<const uint8_t> bytes)
{
  for (size_t i = 0; i < bytes.size(); ++i) {
    const Byte_Cell_Pos pos = Byte_Cell(static_cast<int64_t>(i));
    grid.Set_Cells(pos.Col, pos.Row, Hex_Digits(bytes[i], 2));
  }
}

bool Is_Blank_Cell(std::string_view cell) { return Trim_View(cell).empty(); }

std::optional<uint8_t> Hex_Cell_Byte(std::string_view cell)
{
  const std::string_view text = Trim_View(cell);
  if (text.empty()) return std::nullopt;
  const int32_t value = Str_To_Int_Def("0x" + std::string(text), Not_A_Byte);
  if (value < 0 || value > 255) return std::nullopt;
  return static_cast<uint8_t>(value);
}
