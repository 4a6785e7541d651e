/*
 * Builds and parses the bootloader's text frames and describes the memory sections a transfer may
 * cover. Hex_Field underlies the 14-character header that command and data frames share. Data
 * frames add each byte as two upper-case hex digits plus an XOR check pair, and Decode_Read_Answer
 * reverses that encoding for read answers. Checksum_Record and Identity_Word pack and unpack words
 * stored at fixed device addresses.
 */
#include "updater/Boot_Protocol.h"

#include "platform/Conversions.h"

namespace Boot {
namespace {

constexpr char Hex_Digits[] = "0123456789ABCDEF";

// Data fields are upper-case only.
int Upper_Hex_Value(char c) { return c >= 'a' && c <= 'f' ? -1 : Hex_Digit_Value(c); }

void Append_Byte(std::string& out, uint8_t value)
{
  // High nibble first: 0xA5 appends "A" then "5".
  out += Hex_Digits[value >> 4];
  out += Hex_Digits[value & 0x0F];
}

std::string Header(int type, uint32_t address, int command, int count)
{
  // Example: type 0, address 0x8000, command 2 and count 128 give "00" "008000" "02" "0080", 14
  // characters.
  return Hex_Field(static_cast<uint32_t>(type), 2) + Hex_Field(address, 6) + Hex_Field(static_cast<uint32_t>(command), 2) +
         Hex_Field(static_cast<uint32_t>(count), 4);
}

void Put_U32_Le(uint8_t* out, uint32_t value)
{
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

bool Program_Section(int section, Memory_Region& region)
{
  switch (section) {
    // Section 0 may run to one past Address_Firmware_Last and reads that whole span by default.
    // Sections 1 and 2 have default_end 0, so their file sets the size. Section 2 is limited by
    // Address_Bank, so it cannot run into section 1.
    case 0: region = {Type_Program, Address_Firmware, Address_Firmware_Last + 1, Address_Firmware_Last + 1}; return true;
    case 1: region = {Type_Program, Address_Bank, Address_Protection, 0}; return true;
    case 2: region = {Type_Program, Address_Bank2, Address_Bank, 0}; return true;
    default: return false;
  }
}

bool External_Section(int section, Memory_Region& region)
{
  switch (section) {
    case 0: region = {Type_External, 0x0, 0x10000, 0x10000}; return true;
    case 1: region = {Type_External, 0x10000, 0x20000, 0x20000}; return true;
    default: return false;
  }
}

std::string Hex_Field(uint32_t value, int width)
{
  std::string out(static_cast<size_t>(width), '0');
  // Digits are filled from the right, so bits beyond the width are dropped: Hex_Field(0x12345, 4)
  // gives "2345".
  for (int i = width - 1; i >= 0; --i) {
    out[static_cast<size_t>(i)] = Hex_Digits[value & 0x0F];
    value >>= 4;
  }
  return out;
}

std::string Command_Frame(int type, uint32_t address, int command, int count)
{
  return Header(type, address, command, count) + CR;
}

std::string Data_Frame(int type, uint32_t address, int command, const uint8_t* data, int count)
{
  std::string frame = Header(type, address, command, count);
  frame.reserve(static_cast<size_t>(Data_Frame_Length(count)));
  uint8_t check = 0;
  for (int i = 0; i < count; ++i) {
    Append_Byte(frame, data[i]);
    // Only the data bytes enter the check, not the header fields; bytes 0x01 and 0x03 give the
    // check 0x02.
    check ^= data[i];
  }
  Append_Byte(frame, check);
  frame += CR;
  return frame;
}

bool Is_Acknowledgement(std::string_view answer)
{
  return answer.substr(0, 4) == "O.K.";
}

Read_Answer Decode_Read_Answer(std::string_view answer)
{
  Read_Answer result;
  // Fewer than two characters leave no room for the check pair, so the result stays invalid with
  // count 0.
  if (answer.size() < 2) return result;
  std::string_view data = answer.substr(0, answer.size() - 2);
  uint8_t check = 0;
  int high = -1;
  for (char c : data) {
    int digit = Upper_Hex_Value(c);
    // Any character that is not an upper-case hex digit, lower-case letters included, is skipped
    // without breaking the pair being built.
    if (digit < 0) continue;
    if (high < 0) {
      high = digit;
      continue;
    }
    // Bytes past the 128th are dropped and left out of the check, so a longer answer is checked
    // only against its first 128 bytes.
    if (result.count < Block_Size) {
      uint8_t value = static_cast<uint8_t>(high << 4 | digit);
      result.data[static_cast<size_t>(result.count++)] = value;
      check ^= value;
    }
    high = -1;
  }
  // The check pair goes through Hex_Digit_Value, so it may be in either case, unlike the data.
  int check_high = Hex_Digit_Value(answer[answer.size() - 2]);
  int check_low = Hex_Digit_Value(answer[answer.size() - 1]);
  result.valid = check_high >= 0 && check_low >= 0 && (check_high << 4 | check_low) == check;
  return result;
}

std::array<uint8_t, CRC_Record_Length> Checksum_Record(uint32_t start, uint32_t stop, uint32_t sum)
{
  std::array<uint8_t, CRC_Record_Length> record{};
  // Little-endian: a start of 0x00008000 is stored as the bytes 00 80 00 00.
  Put_U32_Le(record.data(), start);
  Put_U32_Le(record.data() + 4, stop);
  Put_U32_Le(record.data() + 8, sum);
  return record;
}

uint32_t Identity_Word(const uint8_t* bytes)
{
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace Boot
