#include "platform/Text_Decoding.h"

#include <gtest/gtest.h>

TEST(Decode_Text, ByteOrderMarkSelectsTheEncoding)
{
  EXPECT_EQ(Decode_Text("\xEF\xBB\xBF" "caf\xC3\xA9"), "caf\xC3\xA9");
  EXPECT_EQ(Decode_Text(std::string("\xFF\xFE" "c\0\xE9\0", 6)), "c\xC3\xA9");
  EXPECT_EQ(Decode_Text(std::string("\xFE\xFF\0c\0\xE9", 6)), "c\xC3\xA9");
  // A surrogate pair in UTF-16LE: U+1F600.
  EXPECT_EQ(Decode_Text(std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)), "\xF0\x9F\x98\x80");
}

TEST(Decode_Text, WithoutMarkValidUtf8StaysElseWindows1252)
{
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
  EXPECT_EQ(Split_Lines("a\rb\nc\r\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(Split_Lines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(Split_Lines("").empty());
}
