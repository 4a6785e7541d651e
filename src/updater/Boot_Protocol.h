#pragma once
// The gateway bootloader's line protocol: ASCII frames of upper-case hexadecimal fields, data frames
// closed by the XOR of their data bytes, "O.K." acknowledgements and 258-character read answers; and
// the device memory map the updater writes into.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Boot {

inline constexpr int Block_Size = 128;
inline constexpr char CR = '\r';

// Memory types sent in the frames' first field.
inline constexpr int Type_Program = 0x00;
inline constexpr int Type_External = 0x01;

// Command codes.
inline constexpr int Cmd_Write_Block = 0x02;
inline constexpr int Cmd_Read_Block = 0x03;
inline constexpr int Cmd_Erase_External = 0x04;
inline constexpr int Cmd_Write_CRC_FW = 0x0B;
inline constexpr int Cmd_Reset = 0x41;

// Frame layout: type (2), address (6), command (2), count (4), then data pairs, XOR pair and CR.
inline constexpr int Header_Length = 14;
inline constexpr int Command_Frame_Length = Header_Length + 1;
inline constexpr int Data_Frame_Length(int data_bytes) { return Header_Length + 2 * data_bytes + 3; }
inline constexpr int Read_Answer_Length = 2 * Block_Size + 2;

// Text that switches the running application into its bootloader (not a frame; no answer).
inline constexpr std::string_view Go_To_Boot_Text = "GO_TO_BOOTO\r";

// Device memory map.
inline constexpr uint32_t Address_Firmware = 0x8000;
inline constexpr uint32_t Address_Firmware_Last = 0x23FFF;
inline constexpr uint32_t Address_Bank = 0x68000;
inline constexpr uint32_t Address_Bank2 = 0x56000;
inline constexpr uint32_t Address_Protection = 0x78000;
inline constexpr uint32_t Address_CRC_FW = Address_Protection + 0x100;
inline constexpr int CRC_Record_Length = 12;

// Identity word of the gateways this updater is built for (the first four bytes at
// Address_Protection, most significant byte first).
inline constexpr uint32_t Device_Family_Identity = 0x00094104;

// A region that a transfer may cover: memory type, start address, and the address one past the last
// byte that a transfer may touch. `Default_End` is where a read without a size stops (0: none, such a
// region is always sized by its file).
struct Memory_Region {
  int type;
  uint32_t start;
  uint32_t limit;
  uint32_t default_end;
};

// Program memory sections 0 (firmware), 1 ("bank.bin") and 2 ("bank2.bin"); external memory sections
// 0 ("PG") and 1 ("Var"). False for a section that does not exist.
bool Program_Section(int section, Memory_Region& region);
bool External_Section(int section, Memory_Region& region);

// Number of 128-byte blocks that carry `size` bytes.
inline constexpr uint32_t Blocks_For(uint32_t size) { return (size + Block_Size - 1) / Block_Size; }

// Upper-case hexadecimal, most significant digit first, filled with "0" to `width` digits.
std::string Hex_Field(uint32_t value, int width);

// 15-byte command frame.
std::string Command_Frame(int type, uint32_t address, int command, int count);
// 17 + 2n byte data frame carrying `data`.
std::string Data_Frame(int type, uint32_t address, int command, const uint8_t* data, int count);

// True when the answer's first four bytes are "O.K.".
bool Is_Acknowledgement(std::string_view answer);

// Decodes a read answer: every character but the last two is data, of which only upper-case hex
// digits count (pairs, high half first, at most 128 bytes); the last two are the XOR of the stored
// bytes in hex of either case.
struct Read_Answer {
  bool valid = false;
  int count = 0;
  std::array<uint8_t, Block_Size> data{};
};
Read_Answer Decode_Read_Answer(std::string_view answer);

// The firmware checksum record: start, one past the end, and the byte sum, each 32-bit little-endian.
std::array<uint8_t, CRC_Record_Length> Checksum_Record(uint32_t start, uint32_t stop, uint32_t sum);

// The first four bytes as a big-endian word.
uint32_t Identity_Word(const uint8_t* bytes);

}  // namespace Boot
