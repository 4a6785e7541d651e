// The byte choices of a slave's CAN frames as the byte-mapping dialogs read and write them.
#include "mapping/URec_Info.h"

#include <gtest/gtest.h>

namespace {

// Builds a receive frame from the texts the page stores: the COB-ID, the length and the eight byte
// choices.
TCAN_Rec_Frame Rec_Frame(const char* cob_id, const char* dimension, std::array<std::string, 8> def_byte)
{
  TCAN_Rec_Frame frame;
  frame.Cob_ID = cob_id;
  frame.Dimension = dimension;
  frame.Def_Byte = std::move(def_byte);
  return frame;
}

// PosB is numbered 1 to 8, so positions[0] becomes byte 1.
TRecInfo Info(uint8_t dim, std::array<uint16_t, 8> positions)
{
  TRecInfo info;
  info.Dim = dim;
  for (int k = 1; k <= 8; ++k) info.PosB(k) = positions[static_cast<std::size_t>(k - 1)];
  return info;
}

TEST(Rec_Infos, EachFrameInUseGivesItsLengthAndByteNumbers)
{
  Device slave;
  // Num_Rec_Frames_CAN counts the frames in use, so the fourth frame is ignored.
  slave.Num_Rec_Frames_CAN = 3;
  slave.Def_Rec_Frame_CAN[0] = Rec_Frame("0x123", "3", {"1", "05", "$0A", "", "xx", "-1", " 7", "7 "});
  slave.Def_Rec_Frame_CAN[1] = Rec_Frame("0x124", "abc", {"2", "0", "0", "0", "0", "0", "0", "0"});
  slave.Def_Rec_Frame_CAN[2] = Rec_Frame("0x125", "12", {"0", "0", "0", "0", "0", "0", "0", "9"});
  slave.Def_Rec_Frame_CAN[3] = Rec_Frame("0x126", "1", {"4", "0", "0", "0", "0", "0", "0", "0"});  // not in use
  slave.Def_Send_Frame_CAN[0].Cob_ID = "0x300";
  slave.Def_Send_Frame_CAN[0].Dimension = "8";
  slave.Def_Send_Frame_CAN[0].Def_Byte = {"3", "0", "0", "0", "0", "0", "0", "1"};
  slave.Num_Send_Frames_CAN = 1;

  // Conversions: "05" gives 5, "$0A" gives 10, "" and "xx" give 0, "-1" gives 65535 as it wraps
  // into 16 bits, " 7" gives 7 and "7 " gives 0. The length "abc" gives 0, and "12" stays 12
  // though it is above 8.
  EXPECT_EQ(Rec_Infos_Of(slave, CAN_Side::Receive),
            (std::vector<TRecInfo>{Info(3, {1, 5, 10, 0, 0, 65535, 7, 0}), Info(0, {2, 0, 0, 0, 0, 0, 0, 0}),
                                   Info(12, {0, 0, 0, 0, 0, 0, 0, 9})}));
  EXPECT_EQ(Cob_IDs_Of(slave, CAN_Side::Receive), (std::vector<std::string>{"0x123", "0x124", "0x125"}));
  // Send frames are read from Def_Send_Frame_CAN and Num_Send_Frames_CAN alone.
  EXPECT_EQ(Rec_Infos_Of(slave, CAN_Side::Send), (std::vector<TRecInfo>{Info(8, {3, 0, 0, 0, 0, 0, 0, 1})}));
  EXPECT_EQ(Cob_IDs_Of(slave, CAN_Side::Send), (std::vector<std::string>{"0x300"}));
}

TEST(Rec_Infos, WrittenBackAsDecimalTextsWithoutTheLength)
{
  Device slave;
  slave.Num_Rec_Frames_CAN = 1;
  slave.Def_Rec_Frame_CAN[0] = Rec_Frame("0x123", "2", {"05", "xx", "", "$10", "0", "0", "0", "9"});
  slave.Def_Rec_Frame_CAN[1] = Rec_Frame("0x124", "2", {"4", "4", "4", "4", "4", "4", "4", "4"});
  Device unchanged = slave;

  // Reading and writing back without a change gives the same numbers as decimal texts.
  Write_Rec_Infos(slave, CAN_Side::Receive, Rec_Infos_Of(slave, CAN_Side::Receive));
  // Each choice comes back as decimal text, "$10" as "16" and "xx" as "0". The length text is left
  // as it was.
  EXPECT_EQ(slave.Def_Rec_Frame_CAN[0].Def_Byte, (std::array<std::string, 8>{"5", "0", "0", "16", "0", "0", "0", "9"}));
  EXPECT_EQ(slave.Def_Rec_Frame_CAN[0].Dimension, "2");
  // Frames past Num_Rec_Frames_CAN, and the whole send side, stay as they were.
  EXPECT_EQ(slave.Def_Rec_Frame_CAN[1], unchanged.Def_Rec_Frame_CAN[1]);  // not in use
  EXPECT_EQ(slave.Def_Send_Frame_CAN, unchanged.Def_Send_Frame_CAN);

  // Even with a length of 7, Dimension stays "2"; only the byte texts change.
  Write_Rec_Infos(slave, CAN_Side::Receive, {Info(7, {244, 1, 2, 3, 4, 5, 6, 7})});
  EXPECT_EQ(slave.Def_Rec_Frame_CAN[0].Def_Byte, (std::array<std::string, 8>{"244", "1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(slave.Def_Rec_Frame_CAN[0].Dimension, "2");
}

TEST(Byte_Choices, CountFollowsTheSideOrTheDevicesOwnConfiguration)
{
  Device slave;
  slave.Num_Inp = 6;
  slave.Num_Out = 4;
  // Receive offers one choice per output byte (Num_Out) and Send one per input byte (Num_Inp).
  // Once the configuration has been read from the slave, both sides offer 244.
  EXPECT_EQ(Byte_Choice_Count(slave, CAN_Side::Receive), 4);
  EXPECT_EQ(Byte_Choice_Count(slave, CAN_Side::Send), 6);
  slave.Mod_Conf_readed_from_Slave = true;
  EXPECT_EQ(Byte_Choice_Count(slave, CAN_Side::Receive), 244);
  EXPECT_EQ(Byte_Choice_Count(slave, CAN_Side::Send), 244);

  // Byte_Items(n) gives "None" and then "1" to n, so n+1 items. These items count from 1.
  EXPECT_EQ(Byte_Items(0), (std::vector<std::string>{"None"}));
  EXPECT_EQ(Byte_Items(3), (std::vector<std::string>{"None", "1", "2", "3"}));
  const std::vector<std::string> items = Byte_Items(244);
  ASSERT_EQ(items.size(), 245u);
  EXPECT_EQ(items.back(), "244");
}

TEST(Byte_Rows, BytesUpToTheLengthShowTheirChoiceTheOthersAreNotInUse)
{
  const TRecInfo frame = Info(3, {2, 0, 9, 4, 4, 4, 4, 4});
  // Rows up to Dim are in use and show item PosB(k). A PosB of 9 lies past the 4 choices and gives
  // -1, meaning no item. Rows after Dim give {false, 0}.
  EXPECT_EQ(Byte_Row(frame, 1, 4), (Byte_Row_View{true, 2}));
  EXPECT_EQ(Byte_Row(frame, 2, 4), (Byte_Row_View{true, 0}));
  EXPECT_EQ(Byte_Row(frame, 3, 4), (Byte_Row_View{true, -1}));  // beyond the list: no item
  for (int k = 4; k <= 8; ++k) EXPECT_EQ(Byte_Row(frame, k, 4), (Byte_Row_View{false, 0})) << k;

  // Any length of 8 or more keeps row 8 in use, and a length of 0 keeps every row out of use.
  for (uint8_t dim : {uint8_t{8}, uint8_t{9}, uint8_t{255}})
    EXPECT_TRUE(Byte_Row(Info(dim, {}), 8, 4).in_use) << int(dim);
  for (int k = 1; k <= 8; ++k) EXPECT_FALSE(Byte_Row(Info(0, {}), k, 4).in_use) << k;
}

}  // namespace
