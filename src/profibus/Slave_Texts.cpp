/*
 * Formats a slave's numbers as upper-case hexadecimal: digit strings, byte lists with "0x", the
 * ident number and the parameter bytes.
 */
#include "profibus/Slave_Texts.h"

std::string Hex_Digits(uint32_t value, int digits)
{
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text(static_cast<size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = Digits[value & 0x0F];
  return text;
}

std::string Hex_Byte_List(std::span<const uint8_t> bytes)
{
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) text += (i ? ", 0x" : "0x") + Hex_Digits(bytes[i], 2);
  return text;
}

// Only the low 16 bits are shown, so -1 reads "FFFF".
std::string Ident_Number_Hex(int32_t ident_number) { return Hex_Digits(static_cast<uint32_t>(ident_number) & 0xFFFF, 4); }

std::string Prm_Data_Hex(const std::vector<int32_t>& bytes)
{
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) text += ',';
    // Each value is cut to its low byte: 256 reads "0x00" and -1 reads "0xFF".
    text += "0x" + Hex_Digits(static_cast<uint32_t>(bytes[i]) & 0xFF, 2);
  }
  return text;
}
