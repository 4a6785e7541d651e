#pragma once
// How a slave's numbers read on the network page and in the slave editor: upper-case hexadecimal.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// `value` as exactly `digits` upper-case hexadecimal digits (the low ones).
std::string Hex_Digits(uint32_t value, int digits);
// Each byte as "0x" and two upper-case hexadecimal digits, joined by ", " ("0x01, 0xFF").
std::string Hex_Byte_List(std::span<const uint8_t> bytes);

// The ident number as four upper-case hexadecimal digits ("00A5"), without a prefix.
std::string Ident_Number_Hex(int32_t ident_number);
// The parameter bytes, each "0x" and two upper-case hexadecimal digits, joined by "," ("0x01,0xFF");
// empty when there are none.
std::string Prm_Data_Hex(const std::vector<int32_t>& bytes);
