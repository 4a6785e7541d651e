/*
 * Checks that Compile_XML_Parameter writes an Ethernet_Job as an Ethernet_Update.xml that is
 * equal, byte for byte, to a stored reference. It covers every update option, with and without
 * read-back, on model 2, plus one model-10 case. It also checks that a missing target folder makes
 * it return false and leaves no file behind.
 */
#include "compiler/Ethernet_Job.h"
#include "platform/Xml_Document.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"

#include <gtest/gtest.h>

namespace {

struct Job_Case {
  const char* golden;
  int model;
  int update_option;
  bool read_back;
};

class Ethernet_Job_File : public ::testing::TestWithParam<Job_Case> {};

const Job_Case Job_Cases[] = {
    {"both_read_back", 2, 0, true},          {"both", 2, 0, false},
    {"firmware_read_back", 2, 1, true},      {"firmware", 2, 1, false},
    {"configuration_read_back", 2, 2, true}, {"configuration", 2, 2, false},
    {"model10_configuration_read_back", 10, 2, true},
};

// Each reference name also becomes the test name, so the names must stay unique and must be valid
// gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, Ethernet_Job_File, ::testing::ValuesIn(Job_Cases),
                         [](const ::testing::TestParamInfo<Job_Case>& info) { return std::string(info.param.golden); });

}  // namespace

TEST_P(Ethernet_Job_File, IsWrittenByteForByte)
{
  const Job_Case& c = GetParam();
  Temp_Folder exe{"ethernet_job"};
  // The space and the ampersand in the project path mean the reference bytes also fix how such
  // text is escaped in the XML.
  const Ethernet_Job job{c.model, "192.168.2.205", c.update_option, c.read_back, "/opt/fabrivo/MASTER",
                         "/opt/fabrivo/PROJECTS/Plant & Co"};
  ASSERT_TRUE(Compile_XML_Parameter(job, exe.Path()));
  EXPECT_EQ(Expect_File_Bytes(exe / "Ethernet_Update.xml"),
            Expect_File_Bytes(std::string(FABRIVO_TEST_DATA_DIR) + "/ethernet_job/" + c.golden + ".xml"));
}

TEST(Ethernet_Job_Save, AFolderThatCannotTakeTheFileLeavesNothing)
{
  Temp_Folder exe{"ethernet_job"};
  const Ethernet_Job job{2, "192.168.2.205", 0, true, "/m", "/p"};
  EXPECT_FALSE(Compile_XML_Parameter(job, exe / "missing"));
  EXPECT_TRUE(exe.Files().empty());
}
