#include "profibus/Slave_Texts.h"

namespace {

std::string Upper_Hex(uint32_t value, int digits)
{
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text(static_cast<size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = Digits[value & 0x0F];
  return text;
}

}  // namespace

std::string Ident_Number_Hex(int32_t ident_number) { return Upper_Hex(static_cast<uint32_t>(ident_number) & 0xFFFF, 4); }

std::string Prm_Data_Hex(const std::vector<int32_t>& bytes)
{
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) text += ',';
    text += "0x" + Upper_Hex(static_cast<uint32_t>(bytes[i]) & 0xFF, 2);
  }
  return text;
}
