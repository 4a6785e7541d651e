#pragma once
// Byte images of the bank files: little-endian writers at fixed offsets and the header checksum.
#include <cstddef>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

using Byte_Image = std::vector<uint8_t>;

void Put_U8(Byte_Image& image, std::size_t offset, uint64_t value);
void Put_U16(Byte_Image& image, std::size_t offset, uint64_t value);
void Put_U32(Byte_Image& image, std::size_t offset, uint64_t value);
// Four octets in written order (an IP address or mask), the first at `offset`.
void Put_Octets(Byte_Image& image, std::size_t offset, const std::array<uint8_t, 4>& octets);
// At most `width` characters of a UTF-8 text, one byte each: the low 8 bits of the character's UTF-16
// code unit. The rest of the field is left as it is (zero in a fresh image).
void Put_Name(Byte_Image& image, std::size_t offset, std::size_t width, std::string_view utf8_text);

// The sum of the unsigned bytes [0, count), modulo 2^32.
uint32_t Byte_Sum(const Byte_Image& image, std::size_t count);

// Entry `index` of a rate or code table, `other` for every index outside it.
uint32_t Table_Value(int64_t index, std::initializer_list<uint32_t> table, uint32_t other);
