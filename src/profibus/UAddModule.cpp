/*
 * Reads a module identifier typed into a two-row byte grid and checks it as one PROFIBUS DP
 * identifier. Adding and changing both build the module through New_Hand_Made_Module, which fills
 * a TModulo and converts it with Hand_Made_Module. A change keeps the module's earlier reference.
 */
#include "profibus/UAddModule.h"

#include "profibus/Byte_Grid.h"
#include "profibus/UDevice.h"

#include <algorithm>

namespace {

constexpr int Conf_Rows = 2;
constexpr int Conf_Cells = Conf_Rows * Bytes_Per_Row;

// Length bytes that bits 7 and 6 of a special identifier announce.
int32_t Length_Bytes(uint8_t first)
{
  // Bits 7 and 6 select the count: 00 means none, 01 or 10 one, 11 two; for example 0xC3 >> 6 = 3
  // gives 2.
  static constexpr int32_t Counts[] = {0, 1, 1, 2};
  return Counts[first >> 6];
}

}  // namespace

Conf_Module_Reading Read_Conf_Module(const Grid_Cells& grid)
{
  Conf_Module_Reading reading;
  bool ended_blank = false;
  for (int i = 0; i < Conf_Cells && !ended_blank; ++i) {
    const Byte_Cell_Pos pos = Byte_Cell(i);
    const std::string& cell = grid.Cells(pos.Col, pos.Row);
    // A blank cell ends the identifier. If 32 cells are read without one, the reading is refused
    // below.
    if (Is_Blank_Cell(cell)) {
      ended_blank = true;
      break;
    }
    const std::optional<uint8_t> byte = Hex_Cell_Byte(cell);
    // A cell that is no byte stops the reading with ended_blank false, so it is refused as bad
    // cells.
    if (!byte) break;
    // Counting continues past the array, so an identifier that is too long still fails the length
    // check.
    if (reading.len_Conf_Mod < Config_Size) reading.Conf_Module[static_cast<size_t>(reading.len_Conf_Mod)] = *byte;
    ++reading.len_Conf_Mod;
  }
  if (!ended_blank || reading.len_Conf_Mod == 0)
    reading.Refusal = Add_Module_Text::Bad_Cells;
  else if (!Check_Conf_Module(reading.Conf_Module, reading.len_Conf_Mod))
    reading.Refusal = Add_Module_Text::Not_An_Identifier;
  return reading;
}

bool Check_Conf_Module(const std::array<uint8_t, Config_Size>& bytes, int32_t count)
{
  if (count < 1) return false;
  const uint8_t first = bytes[0];
  // When bits 5 and 4 are nonzero the byte is a general identifier and must stand alone; for
  // example 0x13.
  if (first & 0x30) return count == 1;
  // A special identifier needs 1 byte, plus its length bytes, plus the manufacturer bytes counted
  // in the low four bits. For example, 0x42 needs 1 + 1 + 2 = 4 bytes.
  return count == 1 + Length_Bytes(first) + (first & 0x0F);
}

void Prepare_Conf_Grid(Grid_Cells& grid)
{
  Shape_Byte_Grid(grid, Conf_Rows);
  Blank_Byte_Cells(grid);
}

void Show_Conf_Module(Grid_Cells& grid, const TModule& module)
{
  const std::span<const uint8_t> config = module.Config_In_Use();
  Show_Bytes(grid, config.first(std::min<size_t>(config.size(), Conf_Cells)));
}

TModule New_Hand_Made_Module(const std::string& description, const Conf_Module_Reading& reading)
{
  TModulo modulo;
  modulo.Riferimanto = Hand_Made_Module_Reference;
  modulo.Desc_Mod = description;
  modulo.Len_Conf_Mod = reading.len_Conf_Mod;
  modulo.Data_Conf_Mod = reading.Conf_Module;
  return Hand_Made_Module(modulo);
}

void Add_Hand_Made_Module(TGSD_File& gsd, const std::string& description, const Conf_Module_Reading& reading)
{
  gsd.Selected_Modules.push_back(New_Hand_Made_Module(description, reading));
}

void Change_Hand_Made_Module(TModule& module, const std::string& description, const Conf_Module_Reading& reading)
{
  const int32_t reference = module.Module_Reference;
  module = New_Hand_Made_Module(description, reading);
  // Restores the module's own reference, which New_Hand_Made_Module had set to
  // Hand_Made_Module_Reference.
  module.Module_Reference = reference;
}
