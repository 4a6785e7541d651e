#include "compiler/Bank_Bytes.h"

#include <numeric>

namespace {

void Put_Little_Endian(Byte_Image& image, std::size_t offset, uint64_t value, std::size_t width)
{
  for (std::size_t i = 0; i < width; ++i) image.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
}

// The UTF-16 code units of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::vector<uint16_t> Utf16_Units(std::string_view text)
{
  std::vector<uint16_t> units;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<uint8_t>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
    bool valid = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (!valid) {
      units.push_back(lead);
      ++i;
      continue;
    }
    if (code > 0xFFFF) {
      code -= 0x10000;
      units.push_back(static_cast<uint16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<uint16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<uint16_t>(code));
    }
    i += length;
  }
  return units;
}

}  // namespace

void Put_U8(Byte_Image& image, std::size_t offset, uint64_t value) { Put_Little_Endian(image, offset, value, 1); }
void Put_U16(Byte_Image& image, std::size_t offset, uint64_t value) { Put_Little_Endian(image, offset, value, 2); }
void Put_U32(Byte_Image& image, std::size_t offset, uint64_t value) { Put_Little_Endian(image, offset, value, 4); }

void Put_Octets(Byte_Image& image, std::size_t offset, const std::array<uint8_t, 4>& octets)
{
  for (std::size_t i = 0; i < 4; ++i) image.at(offset + i) = octets[i];
}

void Put_Name(Byte_Image& image, std::size_t offset, std::size_t width, std::string_view utf8_text)
{
  const std::vector<uint16_t> units = Utf16_Units(utf8_text);
  for (std::size_t i = 0; i < units.size() && i < width; ++i) image.at(offset + i) = static_cast<uint8_t>(units[i]);
}

uint32_t Byte_Sum(const Byte_Image& image, std::size_t count)
{
  return std::accumulate(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(count), uint32_t{0});
}

uint32_t Table_Value(int64_t index, std::initializer_list<uint32_t> table, uint32_t other)
{
  return index >= 0 && index < static_cast<int64_t>(table.size()) ? table.begin()[index] : other;
}
