/*
 * Turns file bytes into UTF-8 and converts UTF-8 onward. Decode_Text chooses by byte order mark:
 * it drops a UTF-8 mark and converts UTF-16 of either byte order. Without a mark it keeps valid
 * UTF-8 and otherwise reads the bytes as Windows-1252. The converters from UTF-8 walk the text
 * with Next_Utf8_Char, which turns each malformed byte into a one-byte character, so they never
 * fail. Line_Views splits on LF, CR or CRLF and returns views into the caller's text.
 */
#include "platform/Text_Decoding.h"

#include "platform/File_Io.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view Utf8_Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16le_Bom = "\xFF\xFE";
constexpr std::string_view Utf16be_Bom = "\xFE\xFF";

// Length of the run of ASCII bytes at the start of `bytes`, looked at eight bytes at a time.
size_t Ascii_Prefix(std::string_view bytes)
{
  // A word with none of these bits set holds eight ASCII bytes; memcpy reads it without needing
  // alignment.
  constexpr uint64_t High_Bits = 0x8080808080808080ull;
  size_t i = 0;
  for (uint64_t word = 0; i + sizeof word <= bytes.size(); i += sizeof word) {
    std::memcpy(&word, bytes.data() + i, sizeof word);
    if ((word & High_Bits) != 0) break;
  }
  while (i < bytes.size() && static_cast<uint8_t>(bytes[i]) < 0x80) ++i;
  // The byte loop above finishes a partial tail or finds the exact first high byte; for
  // "abcdefgh\xC3\xA9" the first word passes, the last two bytes don't fill a word, and the result
  // is 8.
  return i;
}

void Append_Utf8(std::string& out, uint32_t code_point)
{
  // Encodes in one to four bytes by range; U+00E9 gives 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

std::string Utf16_To_Utf8(std::string_view bytes, bool big_endian)
{
  std::string out;
  out.reserve(bytes.size());
  auto unit_at = [&](size_t i) {
    auto b0 = static_cast<uint8_t>(bytes[i]);
    auto b1 = static_cast<uint8_t>(bytes[i + 1]);
    return big_endian ? uint32_t(b0 << 8 | b1) : uint32_t(b1 << 8 | b0);
  };
  // Each unit needs two bytes, so an odd final byte is dropped.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    uint32_t unit = unit_at(i);
    // A high surrogate followed by a low one forms one code point: D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      uint32_t low = unit_at(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        Append_Utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    // A surrogate half without its partner becomes U+FFFD.
    Append_Utf8(out, (unit >= 0xD800 && unit <= 0xDFFF) ? 0xFFFD : unit);
  }
  return out;
}

// Windows-1252 code points of the bytes 0x80 to 0x9F; the five unassigned bytes map to themselves.
constexpr uint16_t Cp1252_High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool Starts_With(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// One character of a UTF-8 text: its code point and its length in bytes. A byte that starts no valid
// sequence stands for itself, one byte long.
struct Utf8_Char {
  uint32_t code;
  std::size_t length;
};

Utf8_Char Next_Utf8_Char(std::string_view text, std::size_t i)
{
  const auto lead = static_cast<uint8_t>(text[i]);
  // The lead byte gives the length: 0xxxxxxx one, 110xxxxx two, 1110xxxx three, 11110xxx four; a
  // continuation byte or 0xF8 and above gives zero and so counts as invalid. Only the form and
  // count of continuation bytes are checked here, not the code point's range.
  const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
  bool valid = length > 0 && i + length <= text.size();
  for (std::size_t k = 1; valid && k < length; ++k) {
    const auto next = static_cast<uint8_t>(text[i + k]);
    valid = (next & 0xC0) == 0x80;
    code = (code << 6) | (next & 0x3Fu);
  }
  // A malformed byte stands for itself, so a stray 0xE9 comes out as code 0xE9, and
  // Utf8_To_Windows1252 writes it back as the same byte.
  if (!valid) return {lead, 1};
  return {code, length};
}

std::size_t Utf16_Length(uint32_t code) { return code > 0xFFFF ? 2 : 1; }

// The Windows-1252 byte of a code point, or '?' for one outside that code page.
char Windows1252_Byte(uint32_t code)
{
  // Bytes below 0x80 and 0xA0-0xFF share their code point with Latin-1; the rest are found by
  // scanning the table, whose self-mapped entries let 0x81, 0x8D, 0x8F, 0x90 and 0x9D pass
  // through.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  for (std::size_t i = 0; i < 32; ++i)
    if (Cp1252_High[i] == code) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

bool Is_Ascii(std::string_view bytes) { return Ascii_Prefix(bytes) == bytes.size(); }

bool Is_Valid_Utf8(std::string_view bytes)
{
  size_t i = 0;
  while (i < bytes.size()) {
    // Skips each ASCII stretch a word at a time.
    i += Ascii_Prefix(bytes.substr(i));
    if (i == bytes.size()) break;
    // Lead bytes: C2-DF start two bytes (C0 and C1 could only start overlong forms), E0-EF three,
    // F0-F4 four (F5 and above would pass U+10FFFF); anything else, a stray continuation byte
    // included, fails.
    auto c = static_cast<uint8_t>(bytes[i]);
    size_t extra = 0;
    uint32_t code_point = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      code_point = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      code_point = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      code_point = c & 0x07;
    } else {
      return false;
    }
    // The sequence needs `extra` bytes after i; a two-byte lead as the last byte gives i + 1 ==
    // size and fails.
    if (i + extra >= bytes.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      auto next = static_cast<uint8_t>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code_point = (code_point << 6) | (next & 0x3F);
    }
    // Rejects overlong three- and four-byte forms, surrogates and values past U+10FFFF; E0 80 80
    // decodes to 0 and fails here.
    if ((extra == 2 && (code_point < 0x800 || (code_point >= 0xD800 && code_point <= 0xDFFF))) ||
        (extra == 3 && (code_point < 0x10000 || code_point > 0x10FFFF)))
      return false;
    i += extra + 1;
  }
  return true;
}

std::string Windows1252_To_Utf8(std::string_view bytes)
{
  std::string out;
  // The extra eighth allows for high bytes that grow to two or three bytes.
  out.reserve(bytes.size() + bytes.size() / 8);
  // Each pass copies one ASCII run and then one high byte; the loop's ++i steps past that byte.
  for (size_t i = 0; i < bytes.size(); ++i) {
    const size_t ascii = Ascii_Prefix(bytes.substr(i));
    out.append(bytes.substr(i, ascii));
    i += ascii;
    if (i == bytes.size()) break;
    const auto c = static_cast<uint8_t>(bytes[i]);
    // 0x80 maps through the table to U+20AC and is written as E2 82 AC.
    Append_Utf8(out, c < 0xA0 ? Cp1252_High[c - 0x80] : c);
  }
  return out;
}

std::string Decode_Text(std::string_view bytes)
{
  if (Starts_With(bytes, Utf8_Bom)) return std::string(bytes.substr(Utf8_Bom.size()));
  if (Starts_With(bytes, Utf16le_Bom)) return Utf16_To_Utf8(bytes.substr(Utf16le_Bom.size()), false);
  if (Starts_With(bytes, Utf16be_Bom)) return Utf16_To_Utf8(bytes.substr(Utf16be_Bom.size()), true);
  // Plain ASCII also passes here, unchanged.
  if (Is_Valid_Utf8(bytes)) return std::string(bytes);
  return Windows1252_To_Utf8(bytes);
}

void Decode_Text_In_Place(std::string& text)
{
  // The common cases (a UTF-8 mark, or text already valid UTF-8) are handled without copying the
  // text.
  if (Starts_With(text, Utf8_Bom))
    text.erase(0, Utf8_Bom.size());
  else if (Starts_With(text, Utf16le_Bom) || Starts_With(text, Utf16be_Bom))
    text = Decode_Text(text);
  else if (!Is_Valid_Utf8(text))
    text = Windows1252_To_Utf8(text);
}

std::vector<uint16_t> Utf16_Units(std::string_view utf8)
{
  std::vector<uint16_t> units;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8_Char c = Next_Utf8_Char(utf8, i);
    // Above U+FFFF a surrogate pair is written: U+1F600 has offset 0xF600, giving D800 + 0x3D =
    // D83D and DC00 + 0x200 = DE00.
    if (c.code > 0xFFFF) {
      const uint32_t offset = c.code - 0x10000;
      units.push_back(static_cast<uint16_t>(0xD800 + (offset >> 10)));
      units.push_back(static_cast<uint16_t>(0xDC00 + (offset & 0x3FF)));
    } else {
      units.push_back(static_cast<uint16_t>(c.code));
    }
    i += c.length;
  }
  return units;
}

std::string Utf8_Prefix(std::string_view utf8, std::size_t max_units)
{
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const Utf8_Char c = Next_Utf8_Char(utf8, i);
    // Stops before any character that would pass max_units, so a surrogate pair is never split;
    // text starting with U+1F600 and max_units 1 gives an empty prefix.
    if (units + Utf16_Length(c.code) > max_units) break;
    units += Utf16_Length(c.code);
    i += c.length;
  }
  return std::string(utf8.substr(0, i));
}

std::string Utf8_To_Windows1252(std::string_view utf8)
{
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8_Char c = Next_Utf8_Char(utf8, i);
    // A character outside the code page becomes '?'.
    out += Windows1252_Byte(c.code);
    i += c.length;
  }
  return out;
}

bool Read_Text_File(const std::string& path, std::string& text)
{
  std::string bytes;
  // When reading fails, `text` keeps its old contents.
  if (!Read_File_Bytes(path, bytes)) return false;
  Decode_Text_In_Place(bytes);
  text = std::move(bytes);
  return true;
}

std::vector<std::string> Split_Lines(std::string_view text)
{
  // Copies each view into a string of its own.
  const std::vector<std::string_view> lines = Line_Views(text);
  return {lines.begin(), lines.end()};
}

std::vector<std::string_view> Line_Views(std::string_view text)
{
  std::vector<std::string_view> lines;
  const char* next = text.data();
  const char* const end = next + text.size();
  // A final line ending adds no empty line: "a\n" gives one line, "a\n\n" gives "a" and "", and
  // empty text gives none.
  while (next < end) {
    const auto rest = static_cast<size_t>(end - next);
    const auto* line_feed = static_cast<const char*>(std::memchr(next, '\n', rest));
    const char* line_end = line_feed ? line_feed : end;
    // Looks for CR only before the next LF; the line ends at that CR.
    if (const auto* carriage_return = static_cast<const char*>(std::memchr(next, '\r', static_cast<size_t>(line_end - next)))) {
      line_end = carriage_return;  // "\r" alone or "\r\n"
      // With no LF right after the CR, line_feed points at the CR itself, so the next line starts
      // just past it: "a\rb\n" gives "a" and "b".
      line_feed = carriage_return + 1 < end && carriage_return[1] == '\n' ? carriage_return + 1 : carriage_return;
    }
    lines.emplace_back(next, static_cast<size_t>(line_end - next));
    next = line_feed ? line_feed + 1 : end;
  }
  return lines;
}
