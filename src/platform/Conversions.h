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

// Removes blanks and control characters (every byte up to 0x20) at both ends.
bool Is_Trim_Char(char c);
std::string Trim(std::string_view text);
std::string_view Trim_View(std::string_view text);  // the same, as a view into `text`
std::string Trim_Left(std::string_view text);
std::string Trim_Right(std::string_view text);

// The value of one hexadecimal digit of either case; -1 for any other character.
int Hex_Digit_Value(char c);

std::string Upper_Ascii(std::string_view text);
std::string Lower_Ascii(std::string_view text);
