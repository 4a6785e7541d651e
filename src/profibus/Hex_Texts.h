#pragma once
// Hexadecimal texts of the PROFIBUS pages: upper-case digits, "0x" lists of bytes.
#include <cstdint>
#include <span>
#include <string>

// `value` as exactly `digits` upper-case hexadecimal digits (the low ones).
std::string Hex_Digits(uint32_t value, int digits);
// Each byte as "0x" and two digits, separated by ", ".
std::string Hex_Byte_List(std::span<const uint8_t> bytes);
