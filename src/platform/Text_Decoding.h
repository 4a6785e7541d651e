#pragma once
// Decoding of text files into UTF-8.
//
// A byte-order mark selects UTF-8, UTF-16LE or UTF-16BE; without one the bytes are taken as UTF-8 when
// they are valid UTF-8 and as Windows-1252 otherwise.
#include <string>
#include <string_view>
#include <vector>

bool Is_Valid_Utf8(std::string_view bytes);
std::string Windows1252_To_Utf8(std::string_view bytes);
std::string Decode_Text(std::string_view bytes);

// Reads and decodes a whole file; false when the file cannot be opened or read.
bool Read_Text_File(const std::string& path, std::string& text);

// Splits at CR, LF or CR LF; a final line break does not start an empty line.
std::vector<std::string> Split_Lines(std::string_view text);
