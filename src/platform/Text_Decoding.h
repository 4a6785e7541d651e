#pragma once
// Decoding of text files into UTF-8.
//
// A byte-order mark selects UTF-8, UTF-16LE or UTF-16BE; without one the bytes are taken as UTF-8 when
// they are valid UTF-8 and as Windows-1252 otherwise.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Only bytes below 0x80: the text reads the same in every code page this program decodes.
bool Is_Ascii(std::string_view bytes);
bool Is_Valid_Utf8(std::string_view bytes);
std::string Windows1252_To_Utf8(std::string_view bytes);
std::string Decode_Text(std::string_view bytes);
// Decode_Text within the same string: ASCII and UTF-8 text is kept where it is, not copied.
void Decode_Text_In_Place(std::string& text);

// The UTF-16 code units of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::vector<uint16_t> Utf16_Units(std::string_view utf8);
// The longest run of whole characters from the start whose UTF-16 length is at most `max_units`.
std::string Utf8_Prefix(std::string_view utf8, std::size_t max_units);
// The text in Windows-1252, "?" for each character outside that code page.
std::string Utf8_To_Windows1252(std::string_view utf8);

// Reads and decodes a whole file; false when the file cannot be opened or read.
bool Read_Text_File(const std::string& path, std::string& text);

// Splits at CR, LF or CR LF; a final line break does not start an empty line.
std::vector<std::string> Split_Lines(std::string_view text);
// The same lines as views into `text`, which must outlive them.
std::vector<std::string_view> Line_Views(std::string_view text);
