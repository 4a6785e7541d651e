#pragma once
// User parameter bytes typed by hand: up to 237 hexadecimal cells, 16 a row, and the editor's labels
// that show them.
#include "platform/Grid_Cells.h"
#include "profibus/UGSD.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Add_Usr_Prm_Text {
inline constexpr int Bad_Cells = 358;
inline constexpr int Length_Label = 263;
inline constexpr int Bytes_Label = 264;
}  // namespace Add_Usr_Prm_Text

// The byte count typed in `text`: a number (0 when it is none), at least 0; above 237 the count is
// 237 and the text must become "237".
struct Usr_Prm_Count {
  int32_t Count = 0;
  bool Rewrite = false;
};
Usr_Prm_Count Clamp_Usr_Prm_Count(const std::string& text);
// Sizes the grid for `count` bytes with its row offsets; the cells keep their text.
void Size_Usr_Prm_Grid(Grid_Cells& grid, int32_t count);

struct Usr_Prm_Reading {
  std::array<uint8_t, Max_Usr_PRM_Manually> User_PRM{};
  int32_t len_User_PRM = 0;
};
// Reads `count_text` bytes from the grid; nothing when a cell within the count is blank or no byte.
std::optional<Usr_Prm_Reading> Read_User_Prm(const Grid_Cells& grid, const std::string& count_text);

// Fills the grid with the bytes entered by hand: sized for them, every cell blank, then the bytes.
void Show_Usr_Prm_Manually(Grid_Cells& grid, const TGSD_File& gsd);
// Stores the bytes read into the slave: the length and the first bytes; the bytes after them stay.
void Store_Usr_Prm_Manually(TGSD_File& gsd, const Usr_Prm_Reading& reading);

// The editor's labels: text 263 with the length, text 264 with the bytes ("0x01, 0x02").
struct Usr_Prm_Labels {
  std::string Length;
  std::string Bytes;
};
Usr_Prm_Labels Manual_Prm_Labels(const TGSD_File& gsd);
