// The CAN byte-mapping dialogs and what the network page's "Info Receive CAN" and "Info Send CAN"
// buttons run with them.
#include "mapping/dialogs/URec_Info.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "mapping/dialogs/CAN_Slave_Dialogs.h"
#include "mapping/dialogs/Modal_Script.h"
#include "support/Widget_Finder.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Builds a receive frame with the 11-bit type; the dimension and the eight byte entries stay text,
// so tests can store entries the dialog must parse or refuse.
TCAN_Rec_Frame Rec_Frame(const char* cob_id, const char* dimension, std::array<std::string, 8> def_byte)
{
  TCAN_Rec_Frame frame;
  frame.Cob_ID = cob_id;
  frame.Type_Cob = "2.0A (11 bits)";
  frame.Dimension = dimension;
  frame.Def_Byte = std::move(def_byte);
  return frame;
}

// The fixture slave 4 has 4 output and 2 input bytes and three receive frames: frame 0 uses 3
// bytes and stores "05", frame 1 has the unreadable size "abc" and an entry "xx", and frame 2 uses
// 8 bytes and stores 9, past the 4 outputs.
class Byte_Mapping : public ::testing::Test {
 protected:
  void SetUp() override
  {
    Load_Default_Language();
    Model_Type = 12;
    Set_Model_Texts();
    // Both dialogs live in global pointers, created here and deleted and reset to null in
    // TearDown, so no test sees one left from another.
    FRec_Info = new TFRec_Info();
    F_Sen_Info = new TF_Sen_Info();
    slave_.ID = 4;
    slave_.Num_Out = 4;
    slave_.Num_Inp = 2;
    slave_.Num_Rec_Frames_CAN = 3;
    slave_.Def_Rec_Frame_CAN[0] = Rec_Frame("0x123", "3", {"1", "05", "3", "2", "0", "0", "0", "0"});
    slave_.Def_Rec_Frame_CAN[1] = Rec_Frame("0x124", "abc", {"xx", "0", "0", "0", "0", "0", "0", "1"});
    slave_.Def_Rec_Frame_CAN[2] = Rec_Frame("0x125", "8", {"9", "4", "0", "0", "0", "0", "0", "0"});
  }
  void TearDown() override
  {
    delete FRec_Info;
    delete F_Sen_Info;
    FRec_Info = nullptr;
    F_Sen_Info = nullptr;
  }

  template <class T>
  static T* Child(QDialog& dialog, const std::string& name)
  {
    return Find_Widget<T>(&dialog, name.c_str());
  }
  // Byte rows are numbered 1 to 8, matching the CB_Byte, Panel and L_NotInUse_Byte names.
  static QComboBox* List(QDialog& dialog, int k) { return Child<QComboBox>(dialog, "CB_Byte" + std::to_string(k)); }
  static void Select_Frame(QDialog& dialog, int row) { Child<QListWidget>(dialog, "LB_CobID")->setCurrentRow(row); }
  static void Click(QDialog& dialog, const char* button) { Child<QPushButton>(dialog, button)->click(); }

  // What byte row k shows: in use, its item index.
  struct Shown {
    bool enabled;
    bool not_in_use_shown;
    int item;
    bool operator==(const Shown&) const = default;
  };
  static Shown Row(QDialog& dialog, int k)
  {
    return {Child<QWidget>(dialog, "Panel" + std::to_string(k))->isEnabled(),
            Child<QLabel>(dialog, "L_NotInUse_Byte" + std::to_string(k))->isVisibleTo(&dialog), List(dialog, k)->currentIndex()};
  }

  Device slave_;
};

TEST_F(Byte_Mapping, FrameSizeAndTextsOfBothDialogs)
{
  struct Expected {
    CAN_Info_Form* form;
    const char* label;
    const char* title;
    const char* byte1;
    const char* profibus;
  };
  for (const Expected& e : {Expected{FRec_Info, "ST_CAN_goto_Byte", "Receive CAN Frames", "Byte 1 of frame CAN go to byte", "in PROFIBUS"},
                            Expected{F_Sen_Info, "ST_CAN_Byte", "Send CAN Frames Info", "Byte 1 of frame CAN is the byte", "of PROFIBUS"}}) {
    QDialog& dialog = *e.form;
    // Both dialogs share one size and label layout; only the byte labels and the PROFIBUS wording
    // differ.
    EXPECT_EQ(dialog.size(), QSize(652, 514));
    EXPECT_EQ(dialog.windowTitle(), e.title);
    EXPECT_EQ(Child<QLabel>(dialog, "L_SW_Code")->text().toStdString(), SW_Code);
    EXPECT_EQ(Child<QLabel>(dialog, "ST_CobID")->text(), "CobID");
    EXPECT_EQ(Child<QLabel>(dialog, "ST_Bytes")->text(), "Bytes");
    EXPECT_EQ(Child<QLabel>(dialog, std::string(e.label) + "1")->text(), e.byte1);
    // The byte 8 label is byte 1's text with 1 replaced by 8.
    EXPECT_EQ(Child<QLabel>(dialog, std::string(e.label) + "8")->text(), QString(e.byte1).replace("1", "8"));
    EXPECT_EQ(Child<QLabel>(dialog, "ST_PROFIBUS_Byte8")->text(), e.profibus);
    EXPECT_EQ(Child<QLabel>(dialog, "L_NotInUse_Byte5")->text(), "Not in use");
    EXPECT_EQ(Child<QPushButton>(dialog, "Btn_OK")->text(), "OK");
    EXPECT_EQ(Child<QPushButton>(dialog, "Btn_Cancel")->text(), "Cancel");
  }
}

TEST_F(Byte_Mapping, ShowingAFrameEnablesItsBytesAndKeepsTheChoices)
{
  // When_Modal registers the steps for the named dialog; they run when Show_CAN_Receive_Info below
  // opens it.
  When_Modal("FRec_Info", [&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Receive CAN Frames Info - PROFIBUS ID = 4");
    auto* frames = Child<QListWidget>(dialog, "LB_CobID");
    ASSERT_EQ(frames->count(), 3);
    EXPECT_EQ(frames->item(2)->text(), "0x125");
    // The receive side offers the slave's 4 output bytes after None.
    EXPECT_EQ(List(dialog, 1)->count(), 5);  // "None", "1" to "4"
    EXPECT_EQ(List(dialog, 1)->itemText(0), "None");
    EXPECT_EQ(List(dialog, 1)->itemText(4), "4");

    Select_Frame(dialog, 0);  // Dimension 3
    EXPECT_EQ(Row(dialog, 1), (Shown{true, false, 1}));
    EXPECT_EQ(Row(dialog, 2), (Shown{true, false, -1}));  // "05" is byte 5, beyond the 4 outputs
    EXPECT_EQ(Row(dialog, 3), (Shown{true, false, 3}));
    // Bytes past the frame's dimension 3 are disabled, show Not in use and point at None.
    for (int k = 4; k <= 8; ++k) EXPECT_EQ(Row(dialog, k), (Shown{false, true, 0})) << k;

    Select_Frame(dialog, 1);  // Dimension "abc": no byte in use
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(Row(dialog, k), (Shown{false, true, 0})) << k;

    Select_Frame(dialog, 2);  // a stored 9 beyond the 4 output bytes: no item selected
    EXPECT_EQ(Row(dialog, 1), (Shown{true, false, -1}));
    // The stored 4 is the last output byte, so item 4 is selected.
    EXPECT_EQ(Row(dialog, 2), (Shown{true, false, 4}));
    Select_Frame(dialog, 0);
    Click(dialog, "Btn_OK");
  });
  const Device before = slave_;
  ASSERT_TRUE(Show_CAN_Receive_Info(slave_));
  // Showing every frame and OK without a pick writes the same numbers back, in decimal.
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[0].Def_Byte, (std::array<std::string, 8>{"1", "5", "3", "2", "0", "0", "0", "0"}));
  // Frame 1's unreadable "xx" comes back as 0, while its eighth entry 1 is kept although no byte
  // of that frame is in use.
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[1].Def_Byte, (std::array<std::string, 8>{"0", "0", "0", "0", "0", "0", "0", "1"}));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[2].Def_Byte, (std::array<std::string, 8>{"9", "4", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[0].Dimension, "3");
  // The receive dialog leaves the send frames as they were.
  EXPECT_EQ(slave_.Def_Send_Frame_CAN, before.Def_Send_Frame_CAN);
}

TEST_F(Byte_Mapping, PicksGoBackOnOkOnly)
{
  const Device before = slave_;
  // Cancel runs first and must leave the frames unchanged; the same picks then go back on OK.
  for (const char* button : {"Btn_Cancel", "Btn_OK"}) {
    When_Modal("FRec_Info", [&](QDialog& dialog) {
      Select_Frame(dialog, 0);
      Pick(List(dialog, 1), 4);
      // Picking None stores 0 for byte 3.
      Pick(List(dialog, 3), 0);
      Pick(List(dialog, 5), 2);  // out of use: the list cannot be picked
      Select_Frame(dialog, 2);
      Pick(List(dialog, 8), 1);
      // Frame 2 uses all 8 bytes, so row 8 is enabled and takes the pick.
      EXPECT_EQ(Row(dialog, 8), (Shown{true, false, 1}));
      Click(dialog, button);
    });
    Show_CAN_Receive_Info(slave_);
    if (std::string(button) == "Btn_Cancel") {
      EXPECT_EQ(slave_.Def_Rec_Frame_CAN, before.Def_Rec_Frame_CAN);
    }
  }
  // In frame 0, byte 1 is now 4, byte 3 went to 0 through None, and byte 5 kept 0 because its pick
  // was refused.
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[0].Def_Byte, (std::array<std::string, 8>{"4", "5", "0", "2", "0", "0", "0", "0"}));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[2].Def_Byte, (std::array<std::string, 8>{"9", "4", "0", "0", "0", "0", "0", "1"}));
}

TEST_F(Byte_Mapping, APickWithNoFrameSelectedChangesNothing)
{
  When_Modal("FRec_Info", [&](QDialog& dialog) {
    EXPECT_EQ(Child<QListWidget>(dialog, "LB_CobID")->currentRow(), -1);
    // With no frame selected, the picks have no frame to land in.
    for (int k = 1; k <= 8; ++k) Pick(List(dialog, k), 2);
    Click(dialog, "Btn_OK");
  });
  ASSERT_TRUE(Show_CAN_Receive_Info(slave_));
  // The stored "05" still comes back as "5", so the decimal rewrite does not need a frame to be
  // shown.
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN[0].Def_Byte, (std::array<std::string, 8>{"1", "5", "3", "2", "0", "0", "0", "0"}));
}

TEST_F(Byte_Mapping, SendSideOffersTheInputBytesOr244ForASlaveReadFromTheDevice)
{
  slave_.Num_Send_Frames_CAN = 1;
  slave_.Def_Send_Frame_CAN[0].Cob_ID = "0x300";
  slave_.Def_Send_Frame_CAN[0].Dimension = "2";
  slave_.Def_Send_Frame_CAN[0].Def_Byte = {"2", "0", "0", "0", "0", "0", "0", "0"};
  const Device before = slave_;
  When_Modal("F_Sen_Info", [&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Send CAN Frames Info - PROFIBUS ID = 4");
    // The send side offers the 2 input bytes after None.
    EXPECT_EQ(List(dialog, 1)->count(), 3);
    Select_Frame(dialog, 0);
    Pick(List(dialog, 2), 1);
    Click(dialog, "Btn_OK");
  });
  ASSERT_TRUE(Show_CAN_Send_Info(slave_));
  EXPECT_EQ(slave_.Def_Send_Frame_CAN[0].Def_Byte, (std::array<std::string, 8>{"2", "1", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(slave_.Def_Rec_Frame_CAN, before.Def_Rec_Frame_CAN);

  // For a slave whose configuration was read from the device, both dialogs offer 244 bytes after
  // None, whatever the slave's input and output counts.
  slave_.Mod_Conf_readed_from_Slave = true;
  for (const char* form : {"FRec_Info", "F_Sen_Info"}) {
    When_Modal(form, [&](QDialog& dialog) {
      for (int k = 1; k <= 8; ++k) EXPECT_EQ(List(dialog, k)->count(), 245) << k;
      EXPECT_EQ(List(dialog, 8)->itemText(244), "244");
      Click(dialog, "Btn_Cancel");
    });
    // Cancel makes both Show functions return false.
    EXPECT_FALSE(std::string(form) == "FRec_Info" ? Show_CAN_Receive_Info(slave_) : Show_CAN_Send_Info(slave_));
  }
}

TEST_F(Byte_Mapping, ASlaveWithoutFramesShowsAnEmptyListAndOkWritesNothing)
{
  Device empty;
  empty.ID = 9;
  // The dialog lists no frame for this device, as the count check below shows, so OK must leave
  // this stored frame as it is.
  empty.Def_Rec_Frame_CAN[0] = Rec_Frame("0x1", "2", {"7", "7", "7", "7", "7", "7", "7", "7"});  // not in use
  const Device before = empty;
  When_Modal("FRec_Info", [&](QDialog& dialog) {
    EXPECT_EQ(Child<QListWidget>(dialog, "LB_CobID")->count(), 0);
    Pick(List(dialog, 1), 0);
    Click(dialog, "Btn_OK");
  });
  ASSERT_TRUE(Show_CAN_Receive_Info(empty));
  EXPECT_EQ(empty.Def_Rec_Frame_CAN, before.Def_Rec_Frame_CAN);
}

}  // namespace
