#pragma once
// A file's whole content for a test; the test fails, naming the file, when it cannot be read.
#include "platform/File_Io.h"

#include <gtest/gtest.h>
#include <string>

inline std::string Expect_File_Bytes(const std::string& path)
{
  std::string bytes;
  EXPECT_TRUE(Read_File_Bytes(path, bytes)) << path;
  return bytes;
}
