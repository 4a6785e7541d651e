#include "platform/File_Io.h"
#include "support/Temp_Folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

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
  fs::create_directory_symlink(dir / "one", dir / "linked");
  fs::create_symlink(dir / "gone", dir / "dangling");

  EXPECT_EQ(Sorted(List_Folder(dir.string(), Entry_Kind::Folder)), (std::vector<std::string>{"linked", "one", "two"}));
  EXPECT_EQ(List_Folder(dir.string(), Entry_Kind::File), (std::vector<std::string>{"a.lng"}));
  EXPECT_TRUE(List_Folder((dir / "missing").string(), Entry_Kind::Folder).empty());
  EXPECT_TRUE(List_Folder((dir / "a.lng").string(), Entry_Kind::File).empty());
}
