/*
 * Decode_Text turns file bytes into UTF-8. A byte-order mark selects UTF-8, UTF-16LE or UTF-16BE
 * and is removed. Without a mark, valid UTF-8 is kept and anything else is read byte by byte as
 * Windows-1252. Decode_Text_In_Place must give the same result on the same bytes. Split_Lines
 * breaks text at CR, LF or CR LF, and a terminator at the very end adds no empty line.
 */
#include "platform/Text_Decoding.h"

#include <gtest/gtest.h>

TEST(Decode_Text, ByteOrderMarkSelectsTheEncoding)
{
  EXPECT_EQ(Decode_Text("\xEF\xBB\xBF" "caf\xC3\xA9"), "caf\xC3\xA9");
  // Two bytes per character after the mark, low byte first here and high byte first in the next
  // case.
  EXPECT_EQ(Decode_Text(std::string("\xFF\xFE" "c\0\xE9\0", 6)), "c\xC3\xA9");
  EXPECT_EQ(Decode_Text(std::string("\xFE\xFF\0c\0\xE9", 6)), "c\xC3\xA9");
  // A surrogate pair in UTF-16LE: U+1F600.
  EXPECT_EQ(Decode_Text(std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)), "\xF0\x9F\x98\x80");
}

TEST(Decode_Text, WithoutMarkValidUtf8StaysElseWindows1252)
{
  // Already valid UTF-8, so it is kept as is; the next case has the same text with a lone byte, so
  // every byte is read as Windows-1252.
  EXPECT_EQ(Decode_Text("Grad \xC2\xB0" "C"), "Grad \xC2\xB0" "C");
  EXPECT_EQ(Decode_Text("Grad \xB0" "C"), "Grad \xC2\xB0" "C");
  EXPECT_EQ(Decode_Text("\x80 \x9F"), "\xE2\x82\xAC \xC5\xB8");
  EXPECT_EQ(Decode_Text("\xC3"), "\xC3\x83");  // a cut sequence is not UTF-8
}

TEST(Is_Valid_Utf8, RejectsOverlongAndSurrogateForms)
{
  EXPECT_TRUE(Is_Valid_Utf8("plain"));
  EXPECT_FALSE(Is_Valid_Utf8("\xC0\xAF"));
  EXPECT_FALSE(Is_Valid_Utf8("\xED\xA0\x80"));
  EXPECT_FALSE(Is_Valid_Utf8("\xF4\x90\x80\x80"));
  EXPECT_TRUE(Is_Valid_Utf8("\xF4\x8F\xBF\xBF"));
}

TEST(Split_Lines, EndsLinesAtCrLfOrBoth)
{
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"", {}},
      {"\n", {""}},
      {"\r\r\n", {"", ""}},
      {"a\r", {"a"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {"\n\rno end", {"", "", "no end"}},
  };
  // Traces: "\r\r\n" is a lone CR ending one empty line, then CR LF ending another. "a\n\r\nb" is
  // LF ending "a", then CR LF ending an empty line. A trailing "a\r" gives just "a".
  for (const auto& [text, lines] : cases) EXPECT_EQ(Split_Lines(text), lines) << testing::PrintToString(std::string(text));
}

TEST(Decode_Text_In_Place, GivesWhatDecodeTextGivesWhereverTheFirstNonAsciiByteStands)
{
  // ASCII is looked at eight bytes at a time: a byte above 0x7F before, at and after each boundary.
  const std::string ascii = "Vendor_Name = \"Veltrano\" ; 24 bytes";
  struct Case {
    std::string bytes;
    std::string text;
  };
  std::vector<Case> cases = {
      {"", ""},
      {ascii, ascii},
      {"\xEF\xBB\xBF" + ascii, ascii},
      {std::string("\xFF\xFE" "c\0\xE9\0", 6), "c\xC3\xA9"},
      {std::string("\xFE\xFF\0c\0\xE9", 6), "c\xC3\xA9"},
      {ascii + "\xC3", ascii + "\xC3\x83"},  // a sequence cut by the end of the text
  };
  // The non-ASCII bytes go before, at and after each eight-byte boundary, and at both ends of the
  // text.
  for (size_t at : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{15}, size_t{16}, ascii.size()}) {
    const std::string before = ascii.substr(0, at);
    const std::string after = ascii.substr(at);
    cases.push_back({before + "\xB0" + after, before + "\xC2\xB0" + after});          // Windows-1252
    cases.push_back({before + "\x80\x9F" + after, before + "\xE2\x82\xAC\xC5\xB8" + after});
    cases.push_back({before + "\xC2\xB0" + after, before + "\xC2\xB0" + after});      // UTF-8
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    // Only the empty and the plain texts are all ASCII; a byte-order mark already counts as
    // non-ASCII.
    EXPECT_EQ(Is_Ascii(c.bytes), c.bytes.empty() || c.bytes == ascii);
    EXPECT_EQ(Decode_Text(c.bytes), c.text);
    std::string in_place = c.bytes;
    Decode_Text_In_Place(in_place);
    EXPECT_EQ(in_place, c.text);
  }
}
