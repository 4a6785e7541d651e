/*
 * Checks the text conversion helpers: Try_Str_To_Int and Str_To_Int_Def share one table of
 * accepted and refused forms, Str_To_Int64_Def covers the wider range, and Trim and
 * Hex_Digit_Value follow. Decimal accepts leading spaces and one sign; hex takes $, x, X or 0x
 * with either letter case. "$FFFFFFFF" gives -1 as a 32-bit pattern, while decimal 2147483648 is
 * refused.
 */
#include "platform/Conversions.h"

#include <gtest/gtest.h>

struct Int_Case {
  const char* text;
  bool ok;
  // value is compared only when ok is true; on failure Str_To_Int_Def must return the default -1.
  int32_t value;
};

TEST(Str_To_Int, ParsesTheNumberForms)
{
  const Int_Case cases[] = {
      {"0", true, 0},          {"42", true, 42},          {"  42", true, 42},     {"+7", true, 7},
      {"-15", true, -15},      {"$1F", true, 31},         {"x1f", true, 31},      {"X10", true, 16},
      {"0x10", true, 16},      {"0XfF", true, 255},       {"-$10", true, -16},    {"$FFFFFFFF", true, -1},
      {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
      {"", false, 0},          {" ", false, 0},           {"42 ", false, 0},      {"4 2", false, 0},
      {"2147483648", false, 0}, {"$100000000", false, 0}, {"0x", false, 0},      {"$", false, 0},
      {"12a", false, 0},       {"\t5", false, 0},         {"--5", false, 0},      {"1.5", false, 0},
  };
  for (const Int_Case& c : cases) {
    int32_t value = 0;
    EXPECT_EQ(Try_Str_To_Int(c.text, value), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(Str_To_Int_Def(c.text, -1), c.ok ? c.value : -1) << '"' << c.text << '"';
  }
}

TEST(Str_To_Int64, TakesTheWiderRange)
{
  EXPECT_EQ(Str_To_Int64_Def("4294967296", -1), 4294967296LL);
  // The same eight hex digits that give -1 in 32 bits stay positive in 64.
  EXPECT_EQ(Str_To_Int64_Def("$FFFFFFFF", -1), 0xFFFFFFFFLL);
  EXPECT_EQ(Str_To_Int64_Def("-9223372036854775808", 0), INT64_MIN);
  EXPECT_EQ(Str_To_Int64_Def("9223372036854775808", 5), 5);
}

TEST(Trim, RemovesBlanksAndControlCharactersAtBothEnds)
{
  EXPECT_EQ(Trim(" \t\r\n abc d \x01\x1f"), "abc d");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim_Left("  a "), "a ");
  EXPECT_EQ(Trim_Right("  a \n"), "  a");
  EXPECT_EQ(Trim("\xC3\xA9"), "\xC3\xA9");  // bytes above 0x7F are text
}

TEST(Hex_Digit_Value, TakesEitherCaseAndRefusesTheNeighbours)
{
  EXPECT_EQ(Hex_Digit_Value('0'), 0);
  EXPECT_EQ(Hex_Digit_Value('9'), 9);
  EXPECT_EQ(Hex_Digit_Value('a'), 10);
  EXPECT_EQ(Hex_Digit_Value('F'), 15);
  // Each character sits just outside a digit or letter range, such as ':' after '9' and 'G' after
  // 'F'.
  for (char c : {'/', ':', '@', 'G', '`', 'g', ' ', '\0', '\xC3'}) EXPECT_EQ(Hex_Digit_Value(c), -1) << int(c);
}
