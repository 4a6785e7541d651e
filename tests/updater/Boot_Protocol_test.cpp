/*
 * Checks the pure encoding of the bootloader protocol with no port involved: command and data
 * frames as upper-case hex text ending in CR, the checksum record, decoding of acknowledgements,
 * read answers and the identity word, and the memory map with its block count. Frames are compared
 * as whole strings, so any change in field width, order or case shows at once.
 */
#include "updater/Boot_Protocol.h"

#include <gtest/gtest.h>

using namespace Boot;

TEST(Boot_Frames, Command_Frames_Are_Upper_Case_Fields_And_CR)
{
  // Each command frame is type (2 hex digits), address (6), command (2) and count (4), then CR;
  // here "00"+"078000"+"03"+"0080", with 128 written as 0080.
  EXPECT_EQ(Command_Frame(Type_Program, Address_Protection, Cmd_Read_Block, 128), "00078000030080\r");
  EXPECT_EQ(Command_Frame(Type_Program, 0, Cmd_Reset, 0), "00000000410000\r");
  EXPECT_EQ(Command_Frame(Type_External, 0, Cmd_Erase_External, 0), "01000000040000\r");
  EXPECT_EQ(Command_Frame(Type_Program, 0x6BF80, Cmd_Read_Block, 128), "0006BF80030080\r");
  // Even with every field zero the frame keeps its fixed width: 2+6+2+4 digits plus CR make 15
  // characters.
  EXPECT_EQ(Command_Frame(Type_Program, 0, 0, 0).size(), 15u);
}

TEST(Boot_Frames, Data_Frame_Carries_Hex_Pairs_And_Their_Xor)
{
  uint8_t data[3] = {0xAB, 0x0F, 0x10};
  // After the 14-character header come the data as hex pairs and one xor check pair: 0xAB ^ 0x0F =
  // 0xA4, and ^ 0x10 gives B4.
  EXPECT_EQ(Data_Frame(Type_Program, 0x8000, Cmd_Write_Block, data, 3), "0000800002" "0003" "AB0F10" "B4\r");

  uint8_t block[128];
  for (int i = 0; i < 128; ++i) block[i] = static_cast<uint8_t>(i * 7 + 3);
  std::string frame = Data_Frame(Type_Program, 0x56000, Cmd_Write_Block, block, 128);
  // A full block is 14 header characters, 256 data digits, 2 check digits and CR: 273.
  ASSERT_EQ(frame.size(), 273u);
  EXPECT_EQ(frame.substr(0, 14), "00056000020080");
  // Only lower-case letters are searched for: the whole frame, data included, must be upper case.
  EXPECT_EQ(frame.find_first_of("abcdef"), std::string::npos);
  uint8_t xor_all = 0;
  for (uint8_t b : block) xor_all ^= b;
  EXPECT_EQ(frame.substr(14 + 256, 2), Hex_Field(xor_all, 2));
  EXPECT_EQ(frame.back(), '\r');
}

TEST(Boot_Frames, Checksum_Record_Is_Three_Little_Endian_Words)
{
  auto record = Checksum_Record(Address_Firmware, Address_Firmware + 1000, 0x01020304);
  // Start 0x8000, end 0x8000 + 1000 = 0x83E8 and the given value, each as four bytes with the
  // lowest first.
  std::array<uint8_t, 12> expected = {0x00, 0x80, 0, 0, 0xE8, 0x83, 0, 0, 0x04, 0x03, 0x02, 0x01};
  EXPECT_EQ(record, expected);
  // A 12-byte record sent as data: 14 + 24 + 2 + 1 = 41 characters, with count 000C in its header.
  EXPECT_EQ(Data_Frame(Type_Program, Address_CRC_FW, Cmd_Write_CRC_FW, record.data(), 12).size(), 41u);
  EXPECT_EQ(Data_Frame(Type_Program, Address_CRC_FW, Cmd_Write_CRC_FW, record.data(), 12).substr(0, 14),
            "000781000B000C");
}

TEST(Boot_Answers, Acknowledgement_Needs_The_Four_Bytes)
{
  struct Case {
    const char* answer;
    bool ack;
  } cases[] = {{"O.K.", true}, {"O.K.\r", true}, {"O.K.whatever", true}, {"OK", false},
               {"O.K", false}, {"o.k.", false},  {"", false},            {"NO\r", false}};
  // Only the first four bytes must be exactly "O.K."; whatever follows them is ignored, and case
  // matters.
  for (const Case& c : cases) EXPECT_EQ(Is_Acknowledgement(c.answer), c.ack) << c.answer;
}

namespace {
// Builds a read answer as the gateway sends it: upper-case hex pairs of the data, then their xor;
// `lower_check` writes only the check pair in lower case.
std::string Answer_For(const uint8_t* data, int n, bool lower_check = false)
{
  std::string answer;
  uint8_t check = 0;
  for (int i = 0; i < n; ++i) {
    answer += Hex_Field(data[i], 2);
    check ^= data[i];
  }
  std::string pair = Hex_Field(check, 2);
  if (lower_check)
    for (char& c : pair) c = static_cast<char>(std::tolower(c));
  return answer + pair;
}
}  // namespace

TEST(Boot_Answers, Read_Answer_Decodes_And_Checks)
{
  uint8_t block[128];
  for (int i = 0; i < 128; ++i) block[i] = static_cast<uint8_t>(0xA0 + i);
  std::string answer = Answer_For(block, 128);
  // 128 bytes give 256 data digits plus the 2-digit check.
  ASSERT_EQ(answer.size(), 258u);
  Read_Answer decoded = Decode_Read_Answer(answer);
  EXPECT_TRUE(decoded.valid);
  EXPECT_EQ(decoded.count, 128);
  EXPECT_TRUE(std::equal(block, block + 128, decoded.data.begin()));

  // The check byte may be in lower case; data may not.
  EXPECT_TRUE(Decode_Read_Answer(Answer_For(block, 128, true)).valid);
  std::string lower_data = answer;
  lower_data[0] = 'a';  // "A0" becomes "a0": the 'a' is skipped and the pairs shift
  EXPECT_FALSE(Decode_Read_Answer(lower_data).valid);

  std::string bad_check = answer;
  // Changes the last check digit to some other hex digit, so the xor no longer matches.
  bad_check[257] = bad_check[257] == '0' ? '1' : '0';
  EXPECT_FALSE(Decode_Read_Answer(bad_check).valid);
  EXPECT_FALSE(Decode_Read_Answer("").valid);
  // A non-hex digit in the check pair makes the whole answer invalid, not merely a wrong check.
  EXPECT_FALSE(Decode_Read_Answer(answer.substr(0, 257) + "G").valid);
}

TEST(Boot_Answers, Identity_Word_Is_Big_Endian)
{
  uint8_t bytes[4] = {0x00, 0x09, 0x41, 0x04};
  // The four bytes are read with the first one highest.
  EXPECT_EQ(Identity_Word(bytes), Device_Family_Identity);
  EXPECT_NE(Device_Family_Identity, 0u);
  EXPECT_NE(Device_Family_Identity, 0xFFFFFFFFu);
}

TEST(Boot_Memory_Map, Regions_End_Below_Their_Neighbours)
{
  Memory_Region region{};
  ASSERT_TRUE(Program_Section(0, region));
  EXPECT_EQ(region.start, 0x8000u);
  // The firmware region spans 114688 bytes, 896 blocks of 128, from 0x8000 up to 0x24000.
  EXPECT_EQ(region.limit - region.start, 114688u);
  ASSERT_TRUE(Program_Section(1, region));
  EXPECT_EQ(region.start, 0x68000u);
  EXPECT_EQ(region.limit, Address_Protection);
  ASSERT_TRUE(Program_Section(2, region));
  EXPECT_EQ(region.start, 0x56000u);
  EXPECT_EQ(region.limit, Address_Bank);
  EXPECT_FALSE(Program_Section(3, region));
  ASSERT_TRUE(External_Section(1, region));
  EXPECT_EQ(region.type, Type_External);
  EXPECT_EQ(region.start, 0x10000u);
  EXPECT_FALSE(External_Section(2, region));
  // Blocks round up: 300 bytes need 3 blocks of 128, 57344 exactly 448, and nothing none.
  EXPECT_EQ(Blocks_For(0), 0u);
  EXPECT_EQ(Blocks_For(300), 3u);
  EXPECT_EQ(Blocks_For(57344), 448u);
}
