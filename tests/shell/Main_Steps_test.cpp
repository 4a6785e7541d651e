/*
 * Checks four shell helpers: the object map file name gets ".csv" only when needed, the BACnet
 * type is read from the pargen XML with 0 for any problem, a project counts as open only with a
 * name and its own existing folder, and the home and download links are built from the maker host
 * and model codes.
 */
#include "platform/File_Io.h"
#include "platform/Xml_Document.h"
#include "shell/Main_Steps.h"
#include "support/Temp_Folder.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(Object_Map_File_Name, AppendsCsvUnlessTheNameEndsInCsvInAnyCase)
{
  // ".csv" is compared without regard to case; any other ending, or "csv" with no dot, gets ".csv"
  // added.
  EXPECT_EQ(Object_Map_File_Name("/p/map"), "/p/map.csv");
  EXPECT_EQ(Object_Map_File_Name("/p/map.CsV"), "/p/map.CsV");
  EXPECT_EQ(Object_Map_File_Name("/p/map.csv"), "/p/map.csv");
  EXPECT_EQ(Object_Map_File_Name("/p/map.txt"), "/p/map.txt.csv");
  EXPECT_EQ(Object_Map_File_Name("csv"), "csv.csv");
}

TEST(Get_Type_BACnet, ReadsTheElementAndGivesZeroOnAnyProblem)
{
  Temp_Folder dir{"bacnet_type"};
  const std::string file = dir / "pargen.xml";
  struct Case {
    const char* content;
    int expected;
  };
  // A number is read with or without an XML declaration; text, a missing element or a broken
  // document give 0.
  const Case cases[] = {
      {"<Pargen><BACnet_Type>1</BACnet_Type></Pargen>", 1},
      {"<?xml version=\"1.0\"?><Pargen><BACnet_Type>2</BACnet_Type></Pargen>", 2},
      {"<Pargen><BACnet_Type>MSTP</BACnet_Type></Pargen>", 0},
      {"<Pargen></Pargen>", 0},
      {"<Pargen><BACnet_Type>1</Pargen>", 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Write_File_Atomic(file, c.content));
    EXPECT_EQ(Get_Type_BACnet(file), c.expected) << c.content;
  }
  // A file that is gone also gives 0.
  std::filesystem::remove(file);
  EXPECT_EQ(Get_Type_BACnet(file), 0);
}

TEST(Project_Is_Open, NeedsANameAndAnExistingFolderInsideProjects)
{
  Temp_Folder dir{"projects"};
  const std::string& projects = dir.Path();
  std::filesystem::create_directories(Join_Path(projects, "P1"));
  EXPECT_TRUE(Project_Is_Open("/P1", Join_Path(projects, "P1"), projects));
  EXPECT_FALSE(Project_Is_Open("", Join_Path(projects, "P1"), projects));
  // The projects folder itself is not a project folder.
  EXPECT_FALSE(Project_Is_Open("/Gone", projects, projects));
  // A folder that does not exist does not count as open.
  EXPECT_FALSE(Project_Is_Open("/P2", Join_Path(projects, "P2"), projects));
}

TEST(Main_Steps, LinksCarryTheModelsCodes)
{
  EXPECT_EQ(Home_Page_Link("SW94104"), std::string(Maker_Web_Host) + "/HOME/default.asp?frompg=SW94104");
  // The download link picks the anchor from the model number, here 13.
  EXPECT_EQ(Download_Page_Link(13), std::string(Maker_Web_Host) + "/Home/download/download.asp#HD94104");
}
