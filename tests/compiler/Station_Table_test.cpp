/*
 * Tests readers used by the compile. Read_Watchdog_Factors takes two factors from Profi_Opt.xml,
 * with defaults of 30 and 10. The station table part of a bank is built by Create_Bank or
 * Build_Station_Table. Read_User_Parameters reads a slave's parameter bytes from a Device element
 * and throws Compile_Failure, naming the file and the slave, when a required element is missing or
 * is not a number.
 */
#include "base/Project_File_Reader.h"
#include "compiler/Compiler_Test_Support.h"
#include "compiler/UCompiler.h"
#include "compiler/UStation_Table.h"

namespace {

TEST(Station_Table, WatchdogFactorsFallBackTo30And10)
{
  // Hex may be written with 0x or $, and a value keeps only its low byte, so 300 gives 44. Text
  // that is not a number falls back to the default.
  const std::vector<std::pair<std::string, std::pair<int, int>>> cases = {
      {"", {30, 10}},  // no file
      {"<PROFIBUS_OPTIONS><WD_Time><WD_Fact1>0x20</WD_Fact1><WD_Fact2>$0B</WD_Fact2></WD_Time></PROFIBUS_OPTIONS>", {0x20, 0x0B}},
      {"<PROFIBUS_OPTIONS><WD_Time><WD_Fact1>300</WD_Fact1><WD_Fact2>abc</WD_Fact2></WD_Time></PROFIBUS_OPTIONS>", {300 & 0xFF, 10}},
      // Each factor on its own: a missing one takes its default and keeps the other.
      {"<PROFIBUS_OPTIONS><WD_Time><WD_Fact1>7</WD_Fact1></WD_Time></PROFIBUS_OPTIONS>", {7, 10}},
      {"<PROFIBUS_OPTIONS><WD_Time><WD_Fact2>9</WD_Fact2></WD_Time></PROFIBUS_OPTIONS>", {30, 9}},
      {"<PROFIBUS_OPTIONS><WD_Fact1>7</WD_Fact1></PROFIBUS_OPTIONS>", {30, 10}},  // not below "WD_Time"
      {"<PROFIBUS_OPTIONS/>", {30, 10}},
  };
  for (const auto& [text, factors] : cases) {
    SCOPED_TRACE(text);
    Temp_Project project;
    // An empty text stands for no file at all.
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
  // Past offset 2048 the bank holds 2560 bytes in which only the byte at 40 is 1, and the second
  // image is all 0xFF.
  Golden table(2560);
  table.u8(2 * 20, 1);
  EXPECT_TRUE(Same_Bytes(Slice(result.images->bank, 2048, result.images->bank.size() - 2048), table.bytes));
  EXPECT_TRUE(Same_Bytes(result.images->second, Byte_Image(2048, 0xFF)));
}

TEST(Station_Table, AMasterAddressOutsideTheTableMarksNothing)
{
  Temp_Project project;
  Gsd_Cache gsd_files;
  // A master address of 200 with no slaves leaves all 2560 bytes zero.
  const Byte_Image area = Build_Station_Table(13, project.Folder(), {}, {}, {}, 200, gsd_files);
  EXPECT_TRUE(Same_Bytes(area, Byte_Image(2560, 0)));
}


// Wraps the lists in the two elements the reader requires and reads them as slave 3.
User_Parameters Parameters_Of(const std::string& lists)
{
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(("<Device><Min_Slave_Intervall>1</Min_Slave_Intervall><Mod_Conf_readed_from_Dev>0</Mod_Conf_readed_from_Dev>" +
                               lists + "</Device>").c_str()));
  return Read_User_Parameters(doc.first_child(), 3);
}

TEST(Station_Table, UserParametersByTheCompileRules)
{
  // Edited bytes win; an item after the first that is no number ends the list, the rest stays 0.
  EXPECT_EQ(Parameters_Of("<Prm_Data><Prm>1</Prm></Prm_Data><Prm_Data_Modify><Prm>5</Prm><Prm>x</Prm><Prm>7</Prm></Prm_Data_Modify>"),
            (User_Parameters{5, 0, 0}));
  // 0x1FF keeps only its low byte, 0xFF.
  EXPECT_EQ(Parameters_Of("<Prm_Data_Modify><Prm>0x1FF</Prm></Prm_Data_Modify>"), (User_Parameters{0xFF}));
  // An empty edited list, or one whose first item is no number, gives the GSD's bytes.
  EXPECT_EQ(Parameters_Of("<Prm_Data><Prm>1</Prm><Prm>2</Prm></Prm_Data><Prm_Data_Modify/>"), (User_Parameters{1, 2}));
  // When the first edited item is not a number, the whole edited list is ignored, so the later 9
  // is never used.
  EXPECT_EQ(Parameters_Of("<Prm_Data><Prm>1</Prm></Prm_Data><Prm_Data_Modify><Prm>?</Prm><Prm>9</Prm></Prm_Data_Modify>"), (User_Parameters{1}));
  // An empty GSD list gives no bytes.
  EXPECT_EQ(Parameters_Of("<Prm_Data/>"), User_Parameters{});
}

TEST(Station_Table, ElementsTheCompileRequires)
{
  // Unlike in the edited list, an item in Prm_Data that is not a number is an error, not the end
  // of the list.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<Min_Slave_Intervall>1</Min_Slave_Intervall><Prm_Data/>",
       "Error!! Missing element Mod_Conf_readed_from_Dev in the file Net_Profi.xml, slave with address 3"},
      {"<Mod_Conf_readed_from_Dev>1</Mod_Conf_readed_from_Dev><Min_Slave_Intervall>-</Min_Slave_Intervall><Prm_Data/>",
       "Error!! Not a number: element Min_Slave_Intervall = \"-\" in the file Net_Profi.xml, slave with address 3"},
      {"<Mod_Conf_readed_from_Dev>1</Mod_Conf_readed_from_Dev><Min_Slave_Intervall>1</Min_Slave_Intervall>",
       "Error!! Missing element Prm_Data in the file Net_Profi.xml, slave with address 3"},
      {"<Mod_Conf_readed_from_Dev>1</Mod_Conf_readed_from_Dev><Min_Slave_Intervall>1</Min_Slave_Intervall>"
       "<Prm_Data><Prm>1</Prm><Prm>x</Prm></Prm_Data>",
       "Error!! Not a number: element Prm = \"x\" in the file Net_Profi.xml, slave with address 3"},
  };
  for (const auto& [elements, message] : cases) {
    SCOPED_TRACE(elements);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(("<Device>" + elements + "</Device>").c_str()));
    try {
      Read_User_Parameters(doc.first_child(), 3);
      ADD_FAILURE() << "no failure";
    } catch (const Compile_Failure& failure) {
      EXPECT_EQ(failure.what(), message);
    }
  }
}

}  // namespace
