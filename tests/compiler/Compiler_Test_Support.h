#pragma once
// Fixture projects and byte-exact expectations for the compiler tests.
#include "base/ULanguage.h"
#include "compiler/Bank_Bytes.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "profibus/UDevice.h"
#include "support/Temp_Folder.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>

// Message boxes print as their text in failed expectations.
inline void PrintTo(const Shown_Box& box, std::ostream* out) { *out << "box " << static_cast<int>(box.kind) << " \"" << box.text << "\""; }

// The compiler's messages are compared with their English wording.
class English_Texts : public ::testing::Environment {
 public:
  void SetUp() override { Load_Default_Language(); }
};
inline ::testing::Environment* const English_Texts_Environment = ::testing::AddGlobalTestEnvironment(new English_Texts);

// A project folder (with its "bin" folder) in the temporary directory, removed afterwards.
class Temp_Project {
 public:
  Temp_Project()
  {
    std::filesystem::create_directories(folder_ / "bin");
    std::filesystem::create_directories(folder_ / "GSD_File");
  }

  std::string Folder() const { return folder_.string(); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const { ASSERT_TRUE(Write_File_Atomic(Path(name), text)); }
  void Remove(const std::string& name) const { std::filesystem::remove(folder_ / name); }

  // Every file of "bin" with its bytes.
  std::map<std::string, std::string> Bin_Files() const
  {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "bin")) {
      std::string bytes;
      Read_File_Bytes(entry.path().string(), bytes);
      files[entry.path().filename().string()] = bytes;
    }
    return files;
  }

 private:
  Temp_Folder temp_{"compiler_test"};
  std::filesystem::path folder_ = temp_.Path();
};

// A slave described by the test file "io.gsd", with the modules of `references` selected.
inline Device Io_Gsd_Slave(int32_t id, int32_t inputs, int32_t outputs, std::vector<int32_t> references)
{
  Device slave;
  slave.ID = id;
  slave.ID_Modbus = id;
  slave.Nome_GDS = "io.gsd";
  slave.Index_N = 0x1234;
  slave.Num_Inp = inputs;
  slave.Num_Out = outputs;
  for (int32_t reference : references) slave.Mod_Sel.push_back(TModulo{reference, "", 0, {}});
  slave.Prm_Data_Module.resize(references.size());
  return slave;
}

// "<root><name>value</name>...</root>" from name/value pairs.
inline std::string Xml_Elements(const std::string& root, std::initializer_list<std::pair<std::string, std::string>> elements)
{
  std::string text = "<" + root + ">";
  for (const auto& [name, value] : elements) text += "<" + name + ">" + value + "</" + name + ">";
  return text + "</" + root + ">";
}

// Expected bytes written by hand: little-endian values at literal offsets.
class Golden {
 public:
  explicit Golden(std::size_t size, uint8_t fill = 0) : bytes(size, fill) {}
  Golden& u8(std::size_t offset, uint64_t value) { return Put(offset, value, 1); }
  Golden& u16(std::size_t offset, uint64_t value) { return Put(offset, value, 2); }
  Golden& u32(std::size_t offset, uint64_t value) { return Put(offset, value, 4); }
  Golden& raw(std::size_t offset, std::initializer_list<uint8_t> values)
  {
    for (uint8_t value : values) bytes.at(offset++) = value;
    return *this;
  }
  Golden& text(std::size_t offset, const std::string& value)
  {
    for (char c : value) bytes.at(offset++) = static_cast<uint8_t>(c);
    return *this;
  }
  Golden& fill(std::size_t offset, std::size_t count, uint8_t value)
  {
    for (std::size_t i = 0; i < count; ++i) bytes.at(offset + i) = value;
    return *this;
  }
  // The checksum of a 2048-byte header: the sum of bytes 0..2043 at 2044.
  Golden& seal()
  {
    uint32_t sum = 0;
    for (std::size_t i = 0; i < 2044; ++i) sum += bytes[i];
    return u32(2044, sum);
  }
  Byte_Image bytes;

 private:
  Golden& Put(std::size_t offset, uint64_t value, std::size_t width)
  {
    for (std::size_t i = 0; i < width; ++i) bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
    return *this;
  }
};

// Compares byte for byte and names the first differing offset.
inline ::testing::AssertionResult Same_Bytes(const Byte_Image& actual, const Byte_Image& expected)
{
  const std::size_t common = std::min(actual.size(), expected.size());
  for (std::size_t i = 0; i < common; ++i)
    if (actual[i] != expected[i]) {
      char text[160];
      std::snprintf(text, sizeof text, "first difference at offset %zu (0x%zX): actual 0x%02X, expected 0x%02X", i, i, actual[i], expected[i]);
      return ::testing::AssertionFailure() << text;
    }
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << "sizes differ: actual " << actual.size() << ", expected " << expected.size();
  return ::testing::AssertionSuccess();
}

inline Byte_Image Slice(const Byte_Image& image, std::size_t offset, std::size_t count)
{
  return Byte_Image(image.begin() + static_cast<std::ptrdiff_t>(offset), image.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

// What every header of the CANopen block form carries whatever the model.
inline Golden Common(uint8_t master, uint32_t profibus_rate, uint8_t type_code)
{
  Golden g(2048);
  g.u32(8, 1200).u16(52, 10000).u8(58, master).u8(59, type_code).u32(60, profibus_rate).u32(64, 2).fill(84, 256, 0xFF);
  return g;
}

inline Golden& Table_Addresses(Golden& g)
{
  return g.u32(472, 0x56000).u32(476, 0x5A000).u32(480, 0x5E000).u32(484, 0x60000).u32(488, 0x62000).u32(492, 0x63000);
}

inline std::string Pargen(std::initializer_list<std::pair<std::string, std::string>> elements)
{
  return Xml_Elements("Par_Gen", elements) + "<!--SW_VERSION = 1.000-->";
}

