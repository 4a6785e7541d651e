// Every file of the decoder's fuzz seed corpus goes through the fuzz entry, so CI runs what the
// fuzzer found interesting (and what it once crashed on) as an ordinary test.
#include "platform/File_Io.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(Decode_File_corpus, EveryCorpusFileDecodes)
{
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FABRIVO_GSD_CORPUS_DIR)) {
    if (!entry.is_regular_file()) continue;
    std::string bytes;
    ASSERT_TRUE(Read_File_Bytes(entry.path().string(), bytes)) << entry.path();
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    ++files;
  }
  EXPECT_GT(files, 0u);
}
