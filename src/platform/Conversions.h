#pragma once
// Text to number and trimming, as every reader and check of the program uses them.
//
// A number is: optional leading blanks, an optional sign, then decimal digits, or hexadecimal digits
// after "$", "x", "X", "0x" or "0X". Anything else (an empty text, a trailing blank, a value out of
// range) fails, and the caller's fallback is used. Hexadecimal values may use the full 32 or 64 bits
// (so "$FFFFFFFF" is -1 as a 32-bit number); decimal values must fit the signed range.
#include <cstdint>
#include <string>
#include <string_view>

bool Try_Str_To_Int(std::string_view text, int32_t& value);
bool Try_Str_To_Int64(std::string_view text, int64_t& value);
int32_t Str_To_Int_Def(std::string_view text, int32_t fallback);
int64_t Str_To_Int64_Def(std::string_view text, int64_t fallback);

// Removes blanks and control characters (every byte up to 0x20) at both ends. Inline: the parsers
// trim every line they read.
inline bool Is_Trim_Char(char c) { return static_cast<unsigned char>(c) <= 0x20; }
std::string Trim(std::string_view text);
inline std::string_view Trim_View(std::string_view text)  // the same, as a view into `text`
{
  while (!text.empty() && Is_Trim_Char(text.front())) text.remove_prefix(1);
  while (!text.empty() && Is_Trim_Char(text.back())) text.remove_suffix(1);
  return text;
}
std::string Trim_Left(std::string_view text);
std::string Trim_Right(std::string_view text);

// The value of one hexadecimal digit of either case; -1 for any other character.
int Hex_Digit_Value(char c);

std::string Upper_Ascii(std::string_view text);
std::string Lower_Ascii(std::string_view text);
