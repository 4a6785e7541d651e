/*
 * Tests Build_Offset_Maps, which reads DefOffset.xml for a model and a list of slaves, each given
 * as address, input count and output count. It fills a 2048-byte image with two bytes per input
 * position from offset 0 and two per output position from offset 1024. Each pair holds the slave
 * address and the byte's index within that slave, and 0xFF means the position is free. Rows and
 * Node write the file by hand.
 */
#include "base/Project_File_Reader.h"
#include "compiler/Compiler_Test_Support.h"
#include "compiler/UOffset_Maps.h"

namespace {

// A row's place in the list is the byte index that the map records for it.
std::string Rows(std::initializer_list<const char*> offsets)
{
  std::string rows;
  for (const char* offset : offsets) rows += std::string("<row Offset=\"") + offset + "\" Mnemonic=\"\"/>";
  return rows;
}

// id_attribute goes into the start tag as it stands, so callers pass it with a leading space.
std::string Node(std::initializer_list<const char*> in, std::initializer_list<const char*> out, const std::string& id_attribute = "")
{
  return "<Nodo_DNET" + id_attribute + "><ByteIN>" + Rows(in) + "</ByteIN><ByteOUT>" + Rows(out) + "</ByteOUT></Nodo_DNET>";
}

TEST(Offset_Maps, DeviceNetPlacesBytesBelow455)
{
  Temp_Project project;
  // Slave 7 has 2 input bytes: a third row placed at 455 by hand is beyond its count and the limit.
  // Slave 9: one output byte at 10, an input row beyond its count; the third node has no slave.
  project.Write("DefOffset.xml", "<Define_Offset>" + Node({"0", "454", "455"}, {"None", "3"}) + Node({"None", "12"}, {"10", "11"}) +
                                     Node({"1"}, {"1"}) + "</Define_Offset>");
  // Nodes match slaves by order. Slave 7 keeps rows 0 and 1, while row 2 at 455 is beyond both its
  // count of 2 and the limit of 454.
  const Byte_Image maps = Build_Offset_Maps(5, project.Folder(), {{7, 2, 2}, {9, 1, 1}});
  Golden g(2048, 0xFF);
  g.raw(0, {7, 0}).raw(2 * 454, {7, 1});
  // Slave 9 has one output byte, so only its row 0, at 10, is placed.
  g.raw(1024 + 2 * 3, {7, 1}).raw(1024 + 2 * 10, {9, 0});
  EXPECT_TRUE(Same_Bytes(maps, g.bytes));
}

TEST(Offset_Maps, EtherNetIPAccepts499Not500)
{
  Temp_Project project;
  // All three rows are within slave 4's count, so only the range decides: 499 is placed, while 500
  // and -1 are not.
  project.Write("DefOffset.xml", "<Define_Offset>" + Node({"499", "500", "-1"}, {}) + "</Define_Offset>");
  Golden g(2048, 0xFF);
  g.raw(2 * 499, {4, 0});
  EXPECT_TRUE(Same_Bytes(Build_Offset_Maps(4, project.Folder(), {{4, 3, 0}}), g.bytes));
  // Model 10 places nothing at 499, so the reference goes back to all free.
  g.raw(2 * 499, {0xFF, 0xFF});
  EXPECT_TRUE(Same_Bytes(Build_Offset_Maps(10, project.Folder(), {{4, 3, 0}}), g.bytes));
}

TEST(Offset_Maps, NodesNamingTheirSlaveArePlacedAndAStaleAddressStops)
{
  Temp_Project project;
  project.Write("DefOffset.xml", "<Define_Offset>" + Node({"5"}, {}, " ID=\"7\"") + Node({"6"}, {}) + Node({"1"}, {}, " ID=\"3\"") +
                                     "</Define_Offset>");
  // The third node names a slave the network no longer has, but it has no slave at its position either.
  Golden g(2048, 0xFF);
  g.raw(2 * 5, {7, 0}).raw(2 * 6, {9, 0});
  EXPECT_TRUE(Same_Bytes(Build_Offset_Maps(5, project.Folder(), {{7, 1, 0}, {9, 1, 0}}), g.bytes));
  // Slave 7 was removed from the network: slave 9 now sits at the position of 7's node.
  try {
    // With slave 7 gone, the node naming 7 now sits at slave 9's position, and the build throws
    // with a message naming the slave found there.
    Build_Offset_Maps(5, project.Folder(), {{9, 1, 0}});
    ADD_FAILURE() << "no failure";
  } catch (const Compile_Failure& failure) {
    EXPECT_STREQ(failure.what(),
                 "Error!! DefOffset.xml does not match the PROFIBUS network: open Define Offset and confirm with OK, slave with address 9");
  }
}

TEST(Offset_Maps, OutputBytesBeyond255AreCounted)
{
  Temp_Project project;
  std::string rows;
  for (int j = 0; j < 255; ++j) rows += "<row Offset=\"None\" Mnemonic=\"\"/>";
  // The 255 free rows make the placed row index 255, which is still within the slave's 256 output
  // bytes.
  project.Write("DefOffset.xml", "<Define_Offset><Nodo_DNET><ByteIN/><ByteOUT>" + rows + Rows({"3"}) + "</ByteOUT></Nodo_DNET></Define_Offset>");
  Golden g(2048, 0xFF);
  g.raw(1024 + 2 * 3, {7, 255});
  EXPECT_TRUE(Same_Bytes(Build_Offset_Maps(4, project.Folder(), {{7, 0, 256}}), g.bytes));
}

TEST(Offset_Maps, NoFileLeavesEveryPositionFree)
{
  Temp_Project project;
  EXPECT_TRUE(Same_Bytes(Build_Offset_Maps(4, project.Folder(), {{4, 3, 0}}), Byte_Image(2048, 0xFF)));
}

TEST(Offset_Maps, FaultyFilesStopWithTheirMessage)
{
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<Define_Offset>", "Error!! The file is not well-formed XML: DefOffset.xml"},
      {"<Define_Offset><Nodo_DNET><ByteIN/></Nodo_DNET></Define_Offset>",
       "Error!! Missing element ByteOUT in the file DefOffset.xml, slave with address 7"},
      {"<Define_Offset><Nodo_DNET><ByteIN><row Offset=\"1\"/><row Mnemonic=\"\"/></ByteIN><ByteOUT/></Nodo_DNET></Define_Offset>",
       "Error!! Missing attribute Offset in the file DefOffset.xml, slave with address 7, row 2 of the list ByteIN"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    Temp_Project project;
    project.Write("DefOffset.xml", text);
    try {
      Build_Offset_Maps(5, project.Folder(), {{7, 2, 2}});
      ADD_FAILURE() << "no failure";
    } catch (const Compile_Failure& failure) {
      EXPECT_EQ(failure.what(), message);
    }
  }
}

}  // namespace
