/*
 * Places numbers, addresses and names into a byte image at fixed offsets, least significant byte
 * first, and derives the header sum and table lookups.
 */
#include "compiler/Bank_Bytes.h"

#include "platform/Text_Decoding.h"

#include <numeric>

namespace {

void Put_Little_Endian(Byte_Image& image, std::size_t offset, uint64_t value, std::size_t width)
{
  // Each write goes through at(), so a field reaching past the image throws std::out_of_range
  // instead of growing the image. Bits above the width are dropped, so Put_U16 of 0x12345 writes
  // 0x45 then 0x23.
  for (std::size_t i = 0; i < width; ++i) image.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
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
  // Table_Value(1, {9600, 19200}, 0) gives 19200, while -1 or 2 give 0.
  return index >= 0 && index < static_cast<int64_t>(table.size()) ? table.begin()[index] : other;
}
