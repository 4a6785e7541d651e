// What the CAN frame and byte-mapping dialogs put into a slave's record reaches "bank_can.bin"
// through "Net_Profi.xml" and the compiler of model 12.
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "compiler/Compiler_Test_Support.h"
#include "compiler/UCAN_Bank.h"
#include "compiler/UCompiler.h"
#include "mapping/dialogs/CAN_Slave_Dialogs.h"
#include "mapping/dialogs/Modal_Script.h"
#include "mapping/dialogs/UCAN_Rec_Frames.h"
#include "mapping/dialogs/URec_Info.h"
#include "profibus/UNet_Files.h"
#include "support/Widget_Finder.h"

#include <QListWidget>
#include <QPushButton>
#include <filesystem>

namespace {

class CAN_Round_Trip : public ::testing::Test {
 protected:
  void SetUp() override
  {
    Model_Type = 12;
    Set_Model_Texts();
    FCAN_Rec_Frames = new TFCAN_Rec_Frames();
    FRec_Info = new TFRec_Info();
    FCAN_Send_Frame = new TFCAN_Send_Frame();
    F_Sen_Info = new TF_Sen_Info();
    slave_.ID = 4;
    slave_.ID_Modbus = 4;
    slave_.Nome_GDS = "io.gsd";
    slave_.Index_N = 0x1234;
    slave_.Num_Inp = 2;
    slave_.Num_Out = 3;
    slave_.Mod_Sel.push_back(TModulo{1, "", 0, {}});
    slave_.Prm_Data_Module.resize(1);
    project_.Write("pargen.xml", Pargen({{"Profi_ID", "20"}, {"Profi_Baud", "10"}, {"CAN_Baud", "5"}}));
    std::string gsd;
    // The test data folder lies three levels below the tests folder; io.gsd is read from the tests
    // folder's compiler/data.
    const auto tests_folder = std::filesystem::path(FABRIVO_TEST_DATA_DIR).parent_path().parent_path().parent_path();
    ASSERT_TRUE(Read_File_Bytes((tests_folder / "compiler" / "data" / "io.gsd").string(), gsd));
    project_.Write("GSD_File/io.gsd", gsd);
  }
  void TearDown() override
  {
    // Deleted and set to null so no pointer outlives its dialog into the next test.
    for (QDialog* form : std::initializer_list<QDialog*>{FCAN_Rec_Frames, FRec_Info, FCAN_Send_Frame, F_Sen_Info}) delete form;
    FCAN_Rec_Frames = nullptr;
    FRec_Info = nullptr;
    FCAN_Send_Frame = nullptr;
    F_Sen_Info = nullptr;
  }

  // Registers, before the Show_ call that opens `form_name` modally, an action that writes `rows`
  // into grid rows 1 onward and presses OK. rows is captured by value because the action runs
  // later.
  static void Type_Rows(const std::string& form_name, std::vector<std::vector<std::string>> rows)
  {
    When_Modal(form_name, [rows](QDialog& form) {
      auto* grid = Find_Widget<Column_Grid>(&form, "sga");
      for (std::size_t i = 0; i < rows.size(); ++i) grid->Table().Set_Row_Data(static_cast<int>(i) + 1, rows[i]);
      Find_Widget<QPushButton>(&form, "Btn_OK")->click();
    });
  }

  // Picks, frame by frame, the item of each byte list (one entry per byte from byte 1).
  static void Pick_Bytes(const std::string& form_name, std::vector<std::vector<int>> picks)
  {
    // Each frame is selected in LB_CobID by its position. Byte k of that frame is then set by
    // picking item picks[frame][k] of CB_Byte(k + 1).
    When_Modal(form_name, [picks](QDialog& form) {
      for (std::size_t frame = 0; frame < picks.size(); ++frame) {
        Find_Widget<QListWidget>(&form, "LB_CobID")->setCurrentRow(static_cast<int>(frame));
        for (std::size_t k = 0; k < picks[frame].size(); ++k)
          Pick(Find_Widget<QComboBox>(&form, ("CB_Byte" + std::to_string(k + 1)).c_str()), picks[frame][k]);
      }
      Find_Widget<QPushButton>(&form, "Btn_OK")->click();
    });
  }

  // Saves the record as the network page does, compiles, and gives "bank_can.bin" and the header's frame count.
  Byte_Image Compile(uint32_t& frame_count)
  {
    // Writes the slave to Net_Profi.xml and compiles. On failure it returns an empty image and
    // leaves frame_count as it was.
    EXPECT_TRUE(Save_Net_Profi(project_.Path("Net_Profi.xml"), 12, {slave_}).Ok());
    const Compile_Result result = Compile_Project(12, project_.Folder());
    EXPECT_TRUE(result.Ok()) << result.failure;
    if (!result.Ok()) return {};
    const Byte_Image& bank = result.images->bank;
    // The frame count is a little-endian 32-bit value at bank bytes 36 to 39, so bytes 04 00 00 00
    // give 4. The top byte is cast first so a value of 0x80 or more does not shift into the sign
    // bit of int.
    frame_count = bank[36] | bank[37] << 8 | bank[38] << 16 | static_cast<uint32_t>(bank[39]) << 24;
    return result.images->second;
  }

  Recorded_Messages boxes_;
  Temp_Project project_;
  Device slave_;
};

TEST_F(CAN_Round_Trip, FramesAndByteMapsReachTheFrameTableAndKeepTogetherAfterADelete)
{
  Type_Rows("FCAN_Rec_Frames", {{"0x123", "2.0A (11 bits)", "2", "1000", "example"},
                                {"0x124", "2.0A (11 bits)", "1", "0x10", ""},
                                {"0x125", "2.0B (29 bits)", "2", "5", ""}});
  ASSERT_TRUE(Show_CAN_Receive_Frames(slave_));
  Pick_Bytes("FRec_Info", {{1, 3}, {2}, {3, 2}});
  ASSERT_TRUE(Show_CAN_Receive_Info(slave_));
  Type_Rows("FCAN_Send_Frame", {{"0x300", "2.0B (29 bits)", "1", "On Data Change", "500", "tx"}});
  ASSERT_TRUE(Show_CAN_Send_Frames(slave_));
  Pick_Bytes("F_Sen_Info", {{2}});
  ASSERT_TRUE(Show_CAN_Send_Info(slave_));

  uint32_t count = 0;
  // A 32768-byte image with one 32-byte record per frame: receive frames at 0, 32 and 64, the send
  // frame at 96, and the rest zero. The header then counts 4 frames.
  Golden frames(32768);
  // The example frame: slave 4, 0x123, 2.0A, Dimension 2, TimeOut 1000, bytes 1 and 3.
  frames.raw(0, {0x23, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00,
                 0x04, 0x00, 0x02, 0x00, 0x00, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  frames.raw(32, {0x24, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00,
                  0x04, 0x00, 0x01, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  frames.raw(64, {0x25, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00,
                  0x04, 0x00, 0x02, 0x00, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  const Golden send_frame = Golden(32).raw(0, {0x00, 0x03, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                               0x04, 0x01, 0x01, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  std::copy(send_frame.bytes.begin(), send_frame.bytes.end(), frames.bytes.begin() + 96);
  EXPECT_TRUE(Same_Bytes(Compile(count), frames.bytes));
  EXPECT_EQ(count, 4u);

  // Deleting receive row 1 removes the 0x123 record and shifts the rest up 32 bytes with their
  // byte maps. The expected image is bytes 32 to 127 moved to the start, and the count drops to 3.
  When_Modal("FCAN_Rec_Frames", [this](QDialog& form) {
    Find_Widget<Column_Grid>(&form, "sga")->Set_Row(1);
    boxes_.Answer_Next(Box_Answer::Yes);
    Find_Widget<QPushButton>(&form, "Btn_DelRow")->click();
    Find_Widget<QPushButton>(&form, "Btn_OK")->click();
  });
  ASSERT_TRUE(Show_CAN_Receive_Frames(slave_));
  Golden after(32768);
  std::copy(frames.bytes.begin() + 32, frames.bytes.begin() + 128, after.bytes.begin());
  EXPECT_TRUE(Same_Bytes(Compile(count), after.bytes));
  EXPECT_EQ(count, 3u);
}

}  // namespace

namespace {

// Byte 2 of the receive frame is mapped to PROFIBUS byte 3. Once the slave has only 2 output
// bytes, the compile and save stops, one error box names the frame, byte and slave, and no bin
// file is written.
TEST_F(CAN_Round_Trip, AByteMappedBeyondASlaveThatLostBytesStopsTheUpdateWithAnErrorBox)
{
  Type_Rows("FCAN_Rec_Frames", {{"0x123", "2.0A (11 bits)", "2", "1000", ""}});
  ASSERT_TRUE(Show_CAN_Receive_Frames(slave_));
  Pick_Bytes("FRec_Info", {{1, 3}});
  ASSERT_TRUE(Show_CAN_Receive_Info(slave_));
  slave_.Num_Out = 2;  // the slave's modules changed afterwards
  // Saved again so the compile reads the reduced byte count.
  ASSERT_TRUE(Save_Net_Profi(project_.Path("Net_Profi.xml"), 12, {slave_}).Ok());

  EXPECT_FALSE(Compile_And_Save(12, project_.Folder()));
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error,
                                                   "Error!! CAN data byte 2 of the receive frame 1 is mapped to PROFIBUS byte 3 "
                                                   "beyond the slave's bytes, the highest is 2, slave with address 4"}}));
  EXPECT_TRUE(project_.Bin_Files().empty());
}

}  // namespace
