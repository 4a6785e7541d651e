#include "compiler/Compile_Failure.h"
#include "compiler/Compiler_Test_Support.h"
#include "compiler/UCompiler.h"
#include "compiler/UStation_Table.h"

namespace {

TEST(Station_Table, WatchdogFactorsFallBackTo30And10)
{
  const std::vector<std::pair<std::string, std::pair<int, int>>> cases = {
      {"", {30, 10}},  // no file
      {"<PROFIBUS_OPTIONS><WD_Time><WD_Fact1>0x20</WD_Fact1><WD_Fact2>$0B</WD_Fact2></WD_Time></PROFIBUS_OPTIONS>", {0x20, 0x0B}},
      {"<PROFIBUS_OPTIONS><WD_Time><WD_Fact1>300</WD_Fact1><WD_Fact2>abc</WD_Fact2></WD_Time></PROFIBUS_OPTIONS>", {300 & 0xFF, 10}},
      {"<PROFIBUS_OPTIONS><WD_Time><WD_Fact1>7</WD_Fact1></WD_Time></PROFIBUS_OPTIONS>", {30, 10}},
      {"<PROFIBUS_OPTIONS/>", {30, 10}},
  };
  for (const auto& [text, factors] : cases) {
    SCOPED_TRACE(text);
    Temp_Project project;
    if (!text.empty()) project.Write("Profi_Opt.xml", text);
    const Watchdog_Factors read = Read_Watchdog_Factors(project.Folder());
    EXPECT_EQ(read.fact1, factors.first);
    EXPECT_EQ(read.fact2, factors.second);
  }
}

TEST(Station_Table, WithoutSlavesOnlyTheMasterIsMarked)
{
  Temp_Project project;
  project.Write("pargen.xml", Pargen({{"Profi_ID", "2"}, {"Profi_Baud", "0"}}));
  const Compile_Result result = Create_Bank(10, project.Folder());
  ASSERT_TRUE(result.Ok()) << result.failure;
  Golden table(2560);
  table.u8(2 * 20, 1);
  EXPECT_TRUE(Same_Bytes(Slice(result.images->bank, 2048, result.images->bank.size() - 2048), table.bytes));
  EXPECT_TRUE(Same_Bytes(result.images->second, Byte_Image(2048, 0xFF)));
}

TEST(Station_Table, AMasterAddressOutsideTheTableMarksNothing)
{
  Temp_Project project;
  Gsd_Cache gsd_files;
  const Byte_Image area = Build_Station_Table(13, project.Folder(), {}, {}, 200, gsd_files);
  EXPECT_TRUE(Same_Bytes(area, Byte_Image(2560, 0)));
}

}  // namespace
