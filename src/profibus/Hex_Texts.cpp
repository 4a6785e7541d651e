/*
 * Builds upper-case hexadecimal texts: strings of a fixed number of digits, and lists of bytes
 * with a "0x" prefix.
 */
#include "profibus/Hex_Texts.h"

std::string Hex_Digits(uint32_t value, int digits)
{
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text(static_cast<size_t>(digits), '0');
  // Fills from the right, four bits for each digit; higher bits are dropped, so 0x1A5 with 2
  // digits gives "A5".
  for (int i = digits - 1; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = Digits[value & 0x0F];
  return text;
}

std::string Hex_Byte_List(std::span<const uint8_t> bytes)
{
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) text += (i ? ", 0x" : "0x") + Hex_Digits(bytes[i], 2);
  return text;
}
