// The Define Offset page saves, the compiler reads: "bank2.bin" as worked out by hand.
#include "compiler/Compiler_Test_Support.h"
#include "compiler/UCompiler.h"
#include "mapping/UDefOffset.h"
#include "profibus/UNet_Files.h"
#include "shell/UPargen_File.h"
#include "support/Expect_File_Bytes.h"

namespace {

// Builds a project, fills Define Offset through TDefOffset_Page as a user would, compiles, and
// compares the second image with a map worked out by hand. boxes_ records every message box shown.
class Offset_Round_Trip : public ::testing::Test {
 protected:
  // A project of slave 7 (4 input bytes) and slave 9 (2 output bytes) for `model`.
  void Write_Project(int model)
  {
    Pargen_Values pargen = Default_Pargen(model, true);
    pargen.DN_Num_Byte_IN = "455";
    pargen.DN_Num_Byte_OUT = "455";
    project_.Write("pargen.xml", Write_Pargen(model, pargen));
    project_.Write("Net_Profi.xml", Net_Profi_Text(model, {Io_Gsd_Slave(7, 4, 0, {2}), Io_Gsd_Slave(9, 0, 2, {1})}));
    std::string gsd;
    ASSERT_TRUE(Read_File_Bytes(std::string(FABRIVO_TEST_DATA_DIR) + "/io.gsd", gsd));
    project_.Write("GSD_File/io.gsd", gsd);
  }

  // Opens the page, places the bytes as a user would and confirms.
  void Place_With_The_Page(int model, const std::vector<std::string>& inputs_of_7, const std::vector<std::string>& outputs_of_9)
  {
    TDefOffset_Page page;
    Grid_Cells slaves, in, out;
    Shape_Table(DN_Slaves_Table(), slaves);
    Shape_Table(ByteIN_Table(), in);
    Shape_Table(ByteOUT_Table(), out);
    page.Show(model, {project_.Path("pargen.xml"), project_.Path("Net_Profi.xml"), project_.Path("DefOffset.xml")}, {slaves, in, out});
    for (std::size_t i = 0; i < inputs_of_7.size(); ++i) in.Set_Cells(Byte_Col_Offset, static_cast<int>(i) + 1, inputs_of_7[i]);
    // Row 1 of the slaves list is slave 9. The same in and out grids are filled before and after
    // this click, so slave 7's inputs must be set before it and slave 9's outputs after it.
    page.ACG_DN_SlavesClick(1, in, out);
    for (std::size_t i = 0; i < outputs_of_9.size(); ++i) out.Set_Cells(Byte_Col_Offset, static_cast<int>(i) + 1, outputs_of_9[i]);
    ASSERT_TRUE(page.Confirm(model, project_.Path("DefOffset.xml"), in, out));
  }

  Byte_Image Compiled_Bank2(int model)
  {
    const Compile_Result result = Compile_Project(model, project_.Folder());
    EXPECT_TRUE(result.Ok()) << result.failure;
    // When the compile fails, images is never read, and the empty image makes the caller's
    // comparison fail as well.
    if (!result.Ok()) return {};
    EXPECT_EQ(result.images->second_name, "bank2.bin");
    return result.images->second;
  }

  Temp_Project project_;
  Recorded_Messages boxes_;
};

TEST_F(Offset_Round_Trip, DeviceNetMapsUpToPosition454)
{
  Write_Project(5);
  // Slave 7's inputs go index 0 to 0, 1 to 454, 2 to nowhere and 3 to 100. Slave 9's outputs go
  // index 0 to 1 and 1 to 0.
  Place_With_The_Page(5, {"0", "454", "None", "100"}, {"1", "0"});
  Golden maps(2048, 0xFF);
  maps.raw(0, {0x07, 0x00}).raw(2 * 454, {0x07, 0x01}).raw(2 * 100, {0x07, 0x03});
  maps.raw(1024 + 2 * 1, {0x09, 0x00}).raw(1024 + 0, {0x09, 0x01});
  EXPECT_TRUE(Same_Bytes(Compiled_Bank2(5), maps.bytes));
  // A clean placement shows no message box at any step.
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(Offset_Round_Trip, EtherNetIPMapsPosition499)
{
  Write_Project(4);
  // Only slave 7's fourth input and slave 9's second output are placed, both at 499.
  Place_With_The_Page(4, {"None", "None", "None", "499"}, {"None", "499"});
  Golden maps(2048, 0xFF);
  maps.raw(2 * 499, {0x07, 0x03}).raw(1024 + 2 * 499, {0x09, 0x01});
  EXPECT_TRUE(Same_Bytes(Compiled_Bank2(4), maps.bytes));
}

TEST_F(Offset_Round_Trip, AStaleFileStopsTheCompileAndLeavesBin)
{
  Write_Project(5);
  Place_With_The_Page(5, {"3"}, {});
  project_.Write("bin/bank.bin", "previous bank");
  project_.Write("bin/bank2.bin", "previous bank2");
  // The snapshot is taken after both old banks are written, so any change made by the failed
  // compile would show.
  const auto before = project_.Bin_Files();
  // Slave 7 leaves the network: slave 9 now stands at the position of 7's offsets.
  project_.Write("Net_Profi.xml", Net_Profi_Text(5, {Io_Gsd_Slave(9, 0, 2, {1})}));
  // The offsets saved for slave 7 now meet slave 9 at the same position, and the compiler refuses
  // them before writing anything.
  EXPECT_FALSE(Compile_And_Save(5, project_.Folder()));
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error,
                                                   "Error!! DefOffset.xml does not match the PROFIBUS network: open Define Offset "
                                                   "and confirm with OK, slave with address 9"}}));
  EXPECT_EQ(project_.Bin_Files(), before);
}

}  // namespace
