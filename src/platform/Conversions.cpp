/*
 * Turns text into 32- or 64-bit integers, and trims or changes the case of ASCII text. Both Try_
 * functions run Parse, which takes the blanks, sign and hex prefix and then hands the digits to
 * Parse_Magnitude; the _Def forms return the caller's fallback whenever Parse fails.
 */
#include "platform/Conversions.h"

#include <limits>

int Hex_Digit_Value(char c)
{
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

namespace {

// Parses the magnitude; `bits` limits hexadecimal values, decimal ones are checked by the caller.
bool Parse_Magnitude(std::string_view digits, bool hex, int bits, uint64_t& magnitude)
{
  if (digits.empty()) return false;
  magnitude = 0;
  // For 32 bits the limit is 0xFFFFFFFF; 64 bits needs its own case because shifting a 64-bit one
  // by 64 is undefined.
  const uint64_t hex_limit = bits == 64 ? std::numeric_limits<uint64_t>::max() : (uint64_t{1} << bits) - 1;
  for (char c : digits) {
    if (hex) {
      int d = Hex_Digit_Value(c);
      // Checked before the shift: "FFFFFFFF" passes, because after seven digits the magnitude
      // 0x0FFFFFFF equals limit >> 4, but a ninth nonzero digit fails; leading zeros never fail.
      if (d < 0 || magnitude > (hex_limit >> 4)) return false;
      magnitude = (magnitude << 4) | static_cast<uint64_t>(d);
    } else {
      if (c < '0' || c > '9') return false;
      uint64_t d = static_cast<uint64_t>(c - '0');
      // Only guards uint64_t overflow; the signed range of the wanted width is checked in Parse.
      if (magnitude > (std::numeric_limits<uint64_t>::max() - d) / 10) return false;
      magnitude = magnitude * 10 + d;
    }
  }
  return true;
}

// Whatever follows the prefix must be digits to the end, so an empty rest (a lone "-" or "$") or a
// trailing blank fails.
bool Parse(std::string_view text, int bits, int64_t& value)
{
  // Only spaces are skipped here, not the tabs or control bytes that Trim removes.
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  uint64_t magnitude = 0;
  if (!Parse_Magnitude(text.substr(i), hex, bits, magnitude)) return false;
  if (hex) {
    // Hexadecimal fills the word: the top bit makes it negative.
    int64_t signed_value = bits == 64 ? static_cast<int64_t>(magnitude)
                                      : static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(magnitude)));
    // Negating in unsigned arithmetic avoids signed overflow on the most negative value.
    value = negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(signed_value)) : signed_value;
    // Wraps a negated 32-bit value back into range: "-$80000000" gives -2147483648, negated to
    // +2147483648, which wraps back to -2147483648.
    if (bits == 32) value = static_cast<int32_t>(static_cast<uint32_t>(value));
    return true;
  }
  const uint64_t max_positive = bits == 64 ? uint64_t(std::numeric_limits<int64_t>::max()) : uint64_t(std::numeric_limits<int32_t>::max());
  // A negative number may be one larger: "-2147483648" passes for 32 bits, while "2147483648"
  // fails.
  if (magnitude > max_positive + (negative ? 1 : 0)) return false;
  value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

}  // namespace

bool Try_Str_To_Int(std::string_view text, int32_t& value)
{
  int64_t parsed = 0;
  if (!Parse(text, 32, parsed)) return false;
  // Parse has already kept the value within int32 range for 32 bits, so this cast does not change
  // it.
  value = static_cast<int32_t>(parsed);
  return true;
}

bool Try_Str_To_Int64(std::string_view text, int64_t& value) { return Parse(text, 64, value); }

int32_t Str_To_Int_Def(std::string_view text, int32_t fallback)
{
  int32_t value = 0;
  return Try_Str_To_Int(text, value) ? value : fallback;
}

int64_t Str_To_Int64_Def(std::string_view text, int64_t fallback)
{
  int64_t value = 0;
  return Try_Str_To_Int64(text, value) ? value : fallback;
}

std::string Trim_Left(std::string_view text)
{
  size_t begin = 0;
  while (begin < text.size() && Is_Trim_Char(text[begin])) ++begin;
  return std::string(text.substr(begin));
}

std::string Trim_Right(std::string_view text)
{
  size_t end = text.size();
  while (end > 0 && Is_Trim_Char(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) { return std::string(Trim_View(text)); }

std::string Upper_Ascii(std::string_view text)
{
  std::string out(text);
  // Only ASCII letters change; other bytes, such as UTF-8 sequences, are copied as they are.
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string Lower_Ascii(std::string_view text)
{
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}
