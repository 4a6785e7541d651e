// A user of a CAN model edits a slave's frames and byte maps from the network page, with the real
// start-up and event loop; "Net_Profi.xml" holds what was entered and the program still runs.
#include "platform/File_Io.h"
#include "platform/qt/Column_Grid.h"
#include "profibus/UNet_Files.h"
#include "profibus/dialogs/UPROFI_Network.h"
#include "support/Expect_File_Bytes.h"
#include "profibus/dialogs/Network_Journey_Steps.h"
#include "support/Journey.h"

#include <algorithm>

namespace {

using network_steps::Click_Slave_Node;
using network_steps::Open_Network_Page;

// Fills `row` of the frame grid `sga` from column 1 on as a user does: the texts typed, the entries of
// the drop-down columns `lists` picked.
void Fill_Row(Journey& user, int row, const std::vector<QString>& entries, std::initializer_list<int> lists)
{
  // Entry i goes to column i + 1 of `row`. A column named in `lists` is a drop-down and gets
  // Pick_Cell; any other gets Type_Cell.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int col = static_cast<int>(i) + 1;
    if (std::find(lists.begin(), lists.end(), col) != lists.end())
      user.Pick_Cell("sga", col, row, entries[i]);
    else
      user.Type_Cell("sga", col, row, entries[i]);
  }
}

// The one slave saved into the new configuration: address 4, with 2 input and 3 output bytes.
Device Slave_At_4()
{
  Device slave;
  slave.ID = 4;
  slave.ID_Modbus = 4;
  slave.Nome_GDS = "io.gsd";
  slave.Model_N = "\"IO\"";
  slave.Index_N = 0x1234;
  slave.Num_Inp = 2;
  slave.Num_Out = 3;
  return slave;
}

// Gives the text from the first `first` through the end of the first `last` after it, e.g.
// "<a>1</b>x" with "<a>" and "</b>" gives "<a>1</b>". When either is missing it gives "(first not
// found)", so the EXPECT_EQ below fails with a readable value.
std::string Between(const std::string& text, const std::string& first, const std::string& last)
{
  const std::size_t begin = text.find(first);
  const std::size_t end = text.find(last, begin);
  if (begin == std::string::npos || end == std::string::npos) return "(" + first + " not found)";
  return text.substr(begin, end + last.size() - begin);
}

// Builds DefByte1, DefByte2 and so on in the given order, e.g. {"1", "3"} gives
// "<DefByte1>1</DefByte1><DefByte2>3</DefByte2>".
std::string Def_Bytes(std::initializer_list<const char*> bytes)
{
  std::string text;
  int k = 1;
  for (const char* byte : bytes) text += "<DefByte" + std::to_string(k) + ">" + byte + "</DefByte" + std::to_string(k) + ">", ++k;
  return text;
}

}  // namespace

TEST(CAN_Frames_Journey, FramesAndByteMapsOfASlaveReachNetProfi)
{
  // Model 12, a CAN model.
  Journey journey(12);
  std::string net_profi;
  journey.Run([&](Journey& user) {
    user.New_Configuration("Line");
    // The path of the configuration just made is read on the GUI thread. The slave is saved there
    // before the network page loads it.
    net_profi = user.On_Gui([] { return File_Net_Profi; });
    ASSERT_TRUE(Save_Net_Profi(net_profi, 12, {Slave_At_4()}).Ok());

    Open_Network_Page(user);
    Click_Slave_Node(user, 0);

    user.Click("Btn_CAN_Receive");
    user.Wait_For_Window("FCAN_Rec_Frames");
    // Column 2, the frame type, is a drop-down.
    const int Type = 2;
    Fill_Row(user, 1, {"0x100", "2.0A (11 bits)", "1", "10", "gone"}, {Type});
    Fill_Row(user, 2, {"0x123", "2.0A (11 bits)", "2", "1000", "example"}, {Type});
    Fill_Row(user, 3, {"0x1ABCDE", "2.0B (29 bits)", "8", "5", ""}, {Type});
    // Selecting row 1 and deleting it with Yes queued removes frame 0x100, so the two kept frames
    // move up to rows 1 and 2.
    user.Click_Cell("sga", 1, 1);
    user.Answer_Next(Box_Answer::Yes);
    user.Click("Btn_DelRow");
    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");

    user.Click("Btn_CAN_Receive_Info");
    user.Wait_For_Window("FRec_Info");
    // Byte picks are made per frame after choosing it in LB_CobID. Unpicked bytes are saved as 0,
    // as the DefByte lists below show.
    user.Pick("LB_CobID", "0x123");
    user.Pick("CB_Byte1", "1");
    user.Pick("CB_Byte2", "3");
    user.Pick("LB_CobID", "0x1ABCDE");
    user.Pick("CB_Byte8", "2");
    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");

    user.Click("Btn_CAN_Send");
    user.Wait_For_Window("FCAN_Send_Frame");
    // Column 4, the send type, is a drop-down too.
    const int Send_Type = 4;
    Fill_Row(user, 1, {"0x300", "2.0B (29 bits)", "1", "On Data Change", "500", "tx"}, {Type, Send_Type});
    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");

    user.Click("Btn_CAN_Send_Info");
    user.Wait_For_Window("F_Sen_Info");
    user.Pick("LB_CobID", "0x300");
    user.Pick("CB_Byte1", "2");
    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");

    // The network page's OK writes Net_Profi.xml. The delete confirmation is the only box of the
    // whole run.
    user.Click("Btn_OK");
    user.Wait_For_Main_Window();
    EXPECT_TRUE(user.Running()) << "the program ended after the network page";
    EXPECT_EQ(user.Boxes(), (std::vector<Shown_Box>{{Box_Kind::Confirm_Yes_No, "Are you sure to delete the Row number 1"}}));
  });

  // Read after Run ends, and compared from the receive frame count to the end of the send frames.
  const std::string saved = Expect_File_Bytes(net_profi);
  EXPECT_EQ(Between(saved, "<Num_Rec_Frames_CAN>", "</Def_Send_Frames_CAN>"),
            "<Num_Rec_Frames_CAN>2</Num_Rec_Frames_CAN><Def_Rec_Frames_CAN>"
            "<Def_Rec_Frame_CAN><Cob_ID>0x123</Cob_ID><Type_Cob>2.0A (11 bits)</Type_Cob><Dimension>2</Dimension>"
            "<TimeOut>1000</TimeOut><Menmonic>example</Menmonic>" + Def_Bytes({"1", "3", "0", "0", "0", "0", "0", "0"}) +
            "</Def_Rec_Frame_CAN>"
            "<Def_Rec_Frame_CAN><Cob_ID>0x1ABCDE</Cob_ID><Type_Cob>2.0B (29 bits)</Type_Cob><Dimension>8</Dimension>"
            "<TimeOut>5</TimeOut><Menmonic></Menmonic>" + Def_Bytes({"0", "0", "0", "0", "0", "0", "0", "2"}) +
            "</Def_Rec_Frame_CAN></Def_Rec_Frames_CAN>"
            "<Num_Send_Frames_CAN>1</Num_Send_Frames_CAN><Def_Send_Frames_CAN>"
            "<Def_Send_Frame_CAN><Cob_ID>0x300</Cob_ID><Type_Cob>2.0B (29 bits)</Type_Cob><Dimension>1</Dimension>"
            "<SendType>On Data Change</SendType><SendFrame>500</SendFrame><Menmonic>tx</Menmonic>" +
            Def_Bytes({"2", "0", "0", "0", "0", "0", "0", "0"}) + "</Def_Send_Frame_CAN></Def_Send_Frames_CAN>");
}
