/*
 * Tests the file helpers on real files in a temporary folder. List_Folder returns the names of one
 * kind, follows a link to a folder, skips a dangling link, and gives an empty list for a missing
 * folder or a file path. Read_Regular_File reports Read, Missing or Not_A_File and leaves the
 * output string untouched on failure; Read_File_Bytes reports the same as true or false.
 */
#include "platform/File_Io.h"
#include "support/Temp_Folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sorts a copy, since the listing order is not what is checked.
std::vector<std::string> Sorted(std::vector<std::string> names)
{
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(List_Folder, GivesFoldersOrFilesAndNothingForAMissingFolder)
{
  namespace fs = std::filesystem;
  Temp_Folder temp{"list_folder"};
  const fs::path dir = temp.Path();
  fs::create_directories(dir / "one");
  fs::create_directories(dir / "two");
  std::ofstream(dir / "a.lng") << "x";
  // A link to a folder counts as a folder; the dangling link below counts as neither kind.
  fs::create_directory_symlink(dir / "one", dir / "linked");
  fs::create_symlink(dir / "gone", dir / "dangling");

  EXPECT_EQ(Sorted(List_Folder(dir.string(), Entry_Kind::Folder)), (std::vector<std::string>{"linked", "one", "two"}));
  EXPECT_EQ(List_Folder(dir.string(), Entry_Kind::File), (std::vector<std::string>{"a.lng"}));
  EXPECT_TRUE(List_Folder((dir / "missing").string(), Entry_Kind::Folder).empty());
  EXPECT_TRUE(List_Folder((dir / "a.lng").string(), Entry_Kind::File).empty());
}

TEST(Read_Regular_File, ReadsAWholeFileAndOpensNothingElse)
{
  Temp_Folder temp{"read_file"};
  // Longer than any buffer a reader might start with, with NUL bytes and every other byte value.
  std::string bytes(300 * 1024, '\0');
  // 7919 is odd, so i * 7919 mod 256 runs through all 256 byte values.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919) % 256);
  const std::string file = temp / "big.bin";
  ASSERT_TRUE(Write_File_Atomic(file, bytes));
  const std::string empty = temp / "empty.bin";
  ASSERT_TRUE(Write_File_Atomic(empty, ""));
  const std::string fifo = temp / "pipe";
  // A named pipe is a path that exists but is not a regular file.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  struct Case {
    std::string path;
    File_Read_Status status;
    std::string bytes;
  };
  const Case cases[] = {
      {file, File_Read_Status::Read, bytes},
      {empty, File_Read_Status::Read, ""},
      {temp / "missing.bin", File_Read_Status::Missing, "untouched"},
      {temp / "missing/x.bin", File_Read_Status::Missing, "untouched"},
      {temp.Path(), File_Read_Status::Not_A_File, "untouched"},
      {fifo, File_Read_Status::Not_A_File, "untouched"},  // returns at once: no writer is waited for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Each case starts from the same marker, so a failed read can be seen to leave the string
    // alone.
    std::string read = "untouched";
    EXPECT_EQ(Read_Regular_File(c.path, read), c.status);
    EXPECT_TRUE(read == c.bytes);
  }

  std::string read;
  ASSERT_TRUE(Read_File_Bytes(file, read));
  EXPECT_TRUE(read == bytes);
  // A folder fails here, as it gives Not_A_File above.
  EXPECT_FALSE(Read_File_Bytes(temp.Path(), read));
}

TEST(Read_Regular_File, ReadsAFileLongerThanItsStatedLength)
{
  // Files of the proc file system state a length of 0 and still have content.
  std::string read;
  ASSERT_EQ(Read_Regular_File("/proc/self/status", read), File_Read_Status::Read);
  EXPECT_NE(read.find("Name:"), std::string::npos);
  // The status file ends in a newline, so the read did not stop short at the stated length.
  EXPECT_EQ(read.back(), '\n');
}
