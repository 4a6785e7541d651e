#pragma once
// Test helpers of the updater: scratch folders, file contents, and what the simulated gateway's memory
// and frame log must hold after an update.
#include "Gateway_Sim.h"
#include "platform/File_Io.h"
#include "support/Temp_Folder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace updater_test {

using Bytes = std::vector<uint8_t>;

// The updater's clock in the tests runs `speed` times faster than the wall clock, but none of its waits on
// the simulated gateway gives up before this many wall-clock milliseconds: the gateway answers within
// milliseconds, and a busy machine must never make a test fail. Tests that wait for a time-out to pass
// (a gateway that stays silent) use a least wait of 0.
inline constexpr int Least_Wait_Ms = 10000;

using ::Temp_Folder;

inline Bytes Random_Bytes(size_t count, unsigned seed)
{
  std::mt19937 generator(seed);
  Bytes bytes(count);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(generator());
  return bytes;
}

inline void Write_File(const std::string& path, const Bytes& bytes)
{
  Write_File_Atomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The file's bytes; none when it cannot be read.
inline Bytes Read_File(const std::string& path)
{
  std::string text;
  Read_File_Bytes(path, text);
  return Bytes(text.begin(), text.end());
}

inline uint32_t Byte_Sum(const Bytes& bytes)
{
  uint32_t sum = 0;
  for (uint8_t byte : bytes) sum += byte;
  return sum;
}

inline void Put_Block_Padded(Bytes& memory, uint32_t address, const Bytes& data)
{
  size_t padded = (data.size() + 127) / 128 * 128;
  for (size_t i = 0; i < padded; ++i) memory[address + i] = i < data.size() ? data[i] : 0;
}

// The files of an update: a firmware image and both bank files, written where the updater reads them.
struct Update_Files {
  Bytes firmware = Random_Bytes(3000, 1);
  Bytes bank = Random_Bytes(4600, 2);
  Bytes bank2 = Random_Bytes(57344, 3);

  void Write(const std::string& firmware_path, const std::string& bin_folder) const
  {
    std::filesystem::create_directories(bin_folder);
    Write_File(firmware_path, firmware);
    Write_File(bin_folder + "/bank.bin", bank);
    Write_File(bin_folder + "/bank2.bin", bank2);
  }
};

// The gateway's memory after the given files were written (nullopt: not written).
inline Bytes Expected_Memory(const std::optional<Bytes>& firmware, const std::optional<Bytes>& bank,
                             const std::optional<Bytes>& bank2, uint32_t identity = 0x00094104)
{
  Bytes memory = Gateway_Sim::Initial_Program_Memory(identity);
  if (firmware) {
    Put_Block_Padded(memory, 0x8000, *firmware);
    uint32_t words[3] = {0x8000, 0x8000 + static_cast<uint32_t>(firmware->size()), Byte_Sum(*firmware)};
    for (int w = 0; w < 3; ++w)
      for (int i = 0; i < 4; ++i) memory[0x78100 + 4 * w + i] = static_cast<uint8_t>(words[w] >> (8 * i));
  }
  if (bank) Put_Block_Padded(memory, 0x68000, *bank);
  if (bank2) Put_Block_Padded(memory, 0x56000, *bank2);
  return memory;
}

inline std::string Hex6(uint32_t address)
{
  char text[8];
  std::snprintf(text, sizeof text, "%06X", address);
  return text;
}

// Appends one log line per block of a transfer.
inline void Add_Blocks(std::vector<std::string>& log, const char* kind, uint32_t start, size_t size)
{
  for (size_t offset = 0; offset < size; offset += 128)
    log.push_back(std::string(kind) + " 00 " + Hex6(start + static_cast<uint32_t>(offset)));
}

struct Planned_Update {
  std::optional<size_t> firmware;  // size, when written
  bool firmware_read = false;
  std::optional<size_t> bank;
  std::optional<size_t> bank2;
  bool banks_read = false;
  bool reset = true;
};

// The frames of a whole successful update, in the order they must arrive.
inline std::vector<std::string> Expected_Log(const Planned_Update& plan)
{
  std::vector<std::string> log = {"GO_TO_BOOT", "IDENTITY 00 078000"};
  if (plan.firmware) {
    Add_Blocks(log, "WRITE", 0x8000, *plan.firmware);
    log.push_back("CRC 00 078100");
    if (plan.firmware_read) Add_Blocks(log, "READ", 0x8000, *plan.firmware);
  }
  if (plan.bank) {
    Add_Blocks(log, "WRITE", 0x68000, *plan.bank);
    if (plan.banks_read) Add_Blocks(log, "READ", 0x68000, *plan.bank);
  }
  if (plan.bank2) {
    Add_Blocks(log, "WRITE", 0x56000, *plan.bank2);
    if (plan.banks_read) Add_Blocks(log, "READ", 0x56000, *plan.bank2);
  }
  if (plan.reset) log.push_back("RESET 00 000000");
  return log;
}

// Index of the first differing byte, or -1.
inline long First_Difference(const Bytes& a, const Bytes& b)
{
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return a.size() == b.size() ? -1 : static_cast<long>(n);
}

}  // namespace updater_test
