/*
 * Tests the CAN part of the compiler: Build_CAN_Header turns pargen.xml elements into a fixed
 * header image, the two rate tables map setting codes to rates, and CAN_Frame_Table packs each
 * slave's receive and send frames into 32-byte records. Helper functions build the frame XML as
 * text, and each test compares the produced bytes with a Golden image filled at given offsets.
 * Add_Slave_Frames is called once per slave, in order, and appends its records. Require_Capacity
 * is called after the slaves are added and checks the total number of frames.
 */
#include "base/Project_File_Reader.h"
#include "compiler/Compiler_Test_Support.h"
#include "compiler/UCAN_Bank.h"

namespace {

// Writes the pargen text into a temporary project, loads it through Project_Xml_File and passes
// the root reader to Build_CAN_Header; the tests check only the returned image, not master.
Byte_Image CAN_Header_For(int model, const std::string& pargen, std::size_t frames)
{
  Temp_Project project;
  project.Write("pargen.xml", pargen);
  Project_Xml_File file(project.Folder(), "pargen.xml");
  // EXPECT_TRUE rather than ASSERT_TRUE, because a gtest ASSERT cannot be used in a function that
  // returns a value.
  EXPECT_TRUE(file.Load());
  uint8_t master = 0;
  return Build_CAN_Header(model, file.Root_Reader(), frames, master);
}

// Model 12 gets its address, netmask and gateway bytes at offsets 40, 44 and 48 even though no
// Eth_ elements are given.
TEST(CAN_Header, Model12FixedAddressesAndItsOwnRateTables)
{
  Golden g(2048);
  // CAN_Baud 5 selects CAN_Rate(5) = 250000, written at both 0 and 4; the frame count 2 lands at
  // offset 36.
  g.u32(0, 250000).u32(4, 250000).u32(36, 2).raw(40, {192, 168, 2, 205}).raw(44, {255, 255, 255, 0}).raw(48, {255, 255, 255, 255});
  // Profi_ID 20 goes to byte 58, and Profi_Baud 10 gives CAN_Profibus_Rate(10) = 12000000 at
  // offset 60.
  g.u16(52, 10000).u16(54, 2007).u16(56, 2007).u8(58, 20).u8(59, 0x08).u32(60, 12000000).u32(64, 2).seal();
  EXPECT_TRUE(Same_Bytes(CAN_Header_For(12, Xml_Elements("Par_Gen", {{"Profi_ID", "20"}, {"Profi_Baud", "10"}, {"CAN_Baud", "5"}}), 2),
                         g.bytes));
}

// Model 11 takes the address and netmask from Eth_IP1..4 and Eth_SM1..4. With CAN_Baud 0 the rate
// is 20000 and with Profi_Baud 0 it is 9600; with 0 frames, offset 36 stays zero.
TEST(CAN_Header, Model11ReadsItsAddress)
{
  Golden g(2048);
  g.u32(0, 20000).u32(4, 20000).raw(40, {10, 1, 2, 3}).raw(44, {255, 0, 0, 0}).raw(48, {255, 255, 255, 255});
  g.u16(52, 10000).u16(54, 2007).u16(56, 2007).u8(58, 1).u8(59, 0x08).u32(60, 9600).u32(64, 2).seal();
  EXPECT_TRUE(Same_Bytes(CAN_Header_For(11, Xml_Elements("Par_Gen", {{"Profi_ID", "1"}, {"Profi_Baud", "0"}, {"CAN_Baud", "0"},
                                                                     {"Eth_IP1", "10"}, {"Eth_IP2", "1"}, {"Eth_IP3", "2"}, {"Eth_IP4", "3"},
                                                                     {"Eth_SM1", "255"}, {"Eth_SM2", "0"}, {"Eth_SM3", "0"}, {"Eth_SM4", "0"}}),
                                        0),
                         g.bytes));
  // With CAN_Baud missing the build must throw Compile_Failure; reaching ADD_FAILURE means no
  // exception came.
  try {
    CAN_Header_For(11, Xml_Elements("Par_Gen", {{"Profi_ID", "1"}, {"Profi_Baud", "0"}}), 0);
    ADD_FAILURE() << "no failure";
  } catch (const Compile_Failure& failure) {
    EXPECT_STREQ(failure.what(), "Error!! Missing element CAN_Baud in the file pargen.xml");
  }
}

TEST(CAN_Header, RateTablesKeepTheirOddEntries)
{
  // Index 9 repeats the 250000 of index 5; the table keeps that entry as it is.
  const uint32_t can[] = {20000, 50000, 62500, 100000, 125000, 250000, 500000, 800000, 1000000, 250000};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(CAN_Rate(i), can[i]) << i;
  EXPECT_EQ(CAN_Profibus_Rate(10), 12000000u);
  EXPECT_EQ(CAN_Profibus_Rate(11), 1500000u);
  EXPECT_EQ(CAN_Profibus_Rate(0), 9600u);
}

// DefByte tags are numbered from 1 in the order given, so a shorter list leaves out the higher
// DefByte elements. The tag Menmonic is written as the code reads it.
std::string Rec_Frame(const std::string& cob, const std::string& type, const std::string& dim, const std::string& timeout,
                      std::initializer_list<const char*> bytes)
{
  std::string item = "<Def_Rec_Frame_CAN><Cob_ID>" + cob + "</Cob_ID><Type_Cob>" + type + "</Type_Cob><Dimension>" + dim +
                     "</Dimension><TimeOut>" + timeout + "</TimeOut><Menmonic>m</Menmonic>";
  int k = 1;
  // The comma operator raises k after each byte, so the opening and closing tags of one byte share
  // a number.
  for (const char* byte : bytes) item += "<DefByte" + std::to_string(k) + ">" + byte + "</DefByte" + std::to_string(k) + ">", ++k;
  return item + "</Def_Rec_Frame_CAN>";
}

// Every send frame is 29-bit with Dimension 1, with DefByte1 = 2 and the other seven bytes 0;
// SendType is left out when empty.
std::string Send_Frame(const std::string& cob, const std::string& send_type, const std::string& period)
{
  std::string item = "<Def_Send_Frame_CAN><Cob_ID>" + cob + "</Cob_ID><Type_Cob> 2.0B (29 bits) </Type_Cob><Dimension>1</Dimension>";
  if (!send_type.empty()) item += "<SendType>" + send_type + "</SendType>";
  item += "<SendFrame>" + period + "</SendFrame><Menmonic/>";
  for (int k = 1; k <= 8; ++k) item += "<DefByte" + std::to_string(k) + ">" + (k == 1 ? "2" : "0") + "</DefByte" + std::to_string(k) + ">";
  return item + "</Def_Send_Frame_CAN>";
}

// DefByte1 = 1 and DefByte2 = 3; the rest are 0.
const std::initializer_list<const char*> Bytes_1_3 = {"1", "3", "0", "0", "0", "0", "0", "0"};

// Only the byte counts are set: Num_Inp bounds the send-frame bytes and Num_Out bounds the
// receive-frame bytes.
Device Slave_With_Bytes(int32_t inputs, int32_t outputs)
{
  Device slave;
  slave.Num_Inp = inputs;
  slave.Num_Out = outputs;
  return slave;
}

TEST(CAN_Frame_Table, ReceiveThenSendFramesOfEachSlaveSkippingFaultyOnes)
{
  pugi::xml_document doc;
  const std::string device =
      "<Device><Num_Rec_Frames_CAN>4</Num_Rec_Frames_CAN><Def_Rec_Frames_CAN>" +
      Rec_Frame("291", "2.0A (11 bits)", "2", "1000", Bytes_1_3) +     // the example frame
      Rec_Frame("0x124", "2.0A (11 bits)", "2", "", Bytes_1_3) +       // empty time-out: skipped
      Rec_Frame("0x125", "2.0B (29 bits)", "2", "5", {"1", "3", "0"}) +  // DefByte4 missing: skipped
      Rec_Frame("0x126", "2.0B (29 bits)", "8", "5", {"8", "x", "0", "0", "0", "0", "0", "0"}) +
      "</Def_Rec_Frames_CAN><Num_Send_Frames_CAN>3</Num_Send_Frames_CAN><Def_Send_Frames_CAN>" + Send_Frame("0x300", " on data CHANGE ", "500") +
      Send_Frame("0x301", "On Timer", "500") + "</Def_Send_Frames_CAN></Device>";
  // A parse failure would make every later byte comparison meaningless, so the test stops here.
  ASSERT_TRUE(doc.load_string(device.c_str()));
  CAN_Frame_Table table;
  const Device first = Slave_With_Bytes(2, 8);
  // The braced pair gives the device and its PROFIBUS address 4, which each of its records carries
  // at offset 12.
  table.Add_Slave_Frames(doc.first_child(), {first, 4});
  pugi::xml_document second;
  ASSERT_TRUE(second.load_string(("<Device><Num_Send_Frames_CAN>1</Num_Send_Frames_CAN><Def_Send_Frames_CAN>" + Send_Frame("7", "", "9") +
                                  "</Def_Send_Frames_CAN><Num_Rec_Frames_CAN>1</Num_Rec_Frames_CAN></Device>")
                                     .c_str()));
  // This slave lists one receive frame but has no Def_Rec_Frames_CAN element, so it adds only its
  // send frame.
  table.Add_Slave_Frames(second.first_child(), {Slave_With_Bytes(2, 0), 9});

  // 32768 bytes hold 1024 records of 32 bytes.
  Golden g(32768);
  // "291" is decimal 0x123, stored little-endian with 0x00 in the top byte for 11 bits. The
  // time-out 1000 is 0xE8 0x03 at offset 8. Offset 13 is 0 for a receive frame and offset 14 holds
  // Dimension. DefByte values 1 and 3 become 0 and 2, and each 0 becomes 0xFF.
  g.raw(0, {0x23, 0x01, 0x00, 0x00, 0, 0, 0, 0, 0xE8, 0x03, 0, 0, 4, 0, 2, 0, 0x00, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  // A 29-bit identifier sets 0x80 in the top byte. DefByte "8" becomes 7 and the non-number "x"
  // becomes 0xFF without rejecting the frame.
  g.raw(32, {0x26, 0x01, 0x00, 0x80, 0, 0, 0, 0, 5, 0, 0, 0, 4, 0, 8, 0, 7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  // The send type " on data CHANGE ", with its spaces and mixed case, leaves the period slot at
  // offset 4 at zero; offset 13 is 1 for send frames.
  g.raw(64, {0x00, 0x03, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1, 1, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  // "On Timer" keeps the period 500 = 0x01F4 at offset 4.
  g.raw(96, {0x01, 0x03, 0x00, 0x80, 0xF4, 0x01, 0, 0, 0, 0, 0, 0, 4, 1, 1, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  // A send frame without "SendType" keeps its period.
  g.raw(128, {0x07, 0x00, 0x00, 0x80, 9, 0, 0, 0, 0, 0, 0, 0, 9, 1, 1, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_TRUE(Same_Bytes(table.Image(), g.bytes));
  // Two of the first slave's four receive frames are skipped, so 2 + 2 + 1 = 5 records.
  EXPECT_EQ(table.Count(), 5u);
}

TEST(CAN_Frame_Table, MoreFramesThanTheTableHoldsStopTheCompile)
{
  std::string items;
  // A time-out of "0" is not empty, so all 50 frames are kept.
  for (int j = 0; j < 50; ++j) items += Rec_Frame(std::to_string(j), "2.0A (11 bits)", "1", "0", Bytes_1_3);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(("<Device><Num_Rec_Frames_CAN>50</Num_Rec_Frames_CAN><Def_Rec_Frames_CAN>" + items +
                               "</Def_Rec_Frames_CAN></Device>").c_str()));
  CAN_Frame_Table table;
  // Num_Out 3 keeps DefByte2 = 3 within bounds, so the frames pass the byte check.
  const Device slave = Slave_With_Bytes(0, 3);
  // Twenty slaves of 50 frames give 1000 frames, which stays within 1024.
  for (uint8_t address = 0; address < 20; ++address) table.Add_Slave_Frames(doc.first_child(), {slave, address});
  table.Require_Capacity();
  // Add_Slave_Frames does not throw past 1024 frames; the total of 1050 is reported only by
  // Require_Capacity.
  table.Add_Slave_Frames(doc.first_child(), {slave, 20});
  try {
    table.Require_Capacity();
    ADD_FAILURE() << "no failure";
  } catch (const Compile_Failure& failure) {
    EXPECT_STREQ(failure.what(), "Error!! Too many CAN frames: the device holds at most 1024, the project has 1050");
  }
}

// A frame byte tied to a PROFIBUS byte beyond the slave's bytes, one case per row.
struct Byte_Bound_Case {
  const char* name;
  // Selects a send frame, bounded by the slave's input bytes, instead of a receive frame, bounded
  // by its output bytes.
  bool send;
  const char* def_byte;  // the text of DefByte3
  // Copied to Mod_Conf_readed_from_Slave; when true, the cases allow bytes up to 244 instead of
  // the slave's own count.
  bool read_from_device;
  const char* failure;  // empty: the frame takes its record
};

class CAN_Byte_Bound : public ::testing::TestWithParam<Byte_Bound_Case> {};

// The list holds two frames, and the first is skipped for its empty time-out, so the checked frame
// is numbered 2 in the message. Only DefByte3 carries the case's value; the other bytes are 1,
// which lies within both bounds.
TEST_P(CAN_Byte_Bound, StopsTheCompileNamingSlaveFrameAndByte)
{
  const Byte_Bound_Case& c = GetParam();
  const char* tag = c.send ? "Def_Send_Frame_CAN" : "Def_Rec_Frame_CAN";
  std::string item = std::string("<") + tag + "><Cob_ID>0x10</Cob_ID><Type_Cob>2.0A (11 bits)</Type_Cob><Dimension>2</Dimension>" +
                     (c.send ? "<SendType>On Timer</SendType><SendFrame>5</SendFrame>" : "<TimeOut>5</TimeOut>");
  for (int k = 1; k <= 8; ++k)
    item += "<DefByte" + std::to_string(k) + ">" + (k == 3 ? c.def_byte : "1") + "</DefByte" + std::to_string(k) + ">";
  item += std::string("</") + tag + ">";
  const std::string list = c.send ? "Send" : "Rec";
  const std::string frames = "<Num_" + list + "_Frames_CAN>2</Num_" + list + "_Frames_CAN><Def_" + list + "_Frames_CAN>" +
                             Rec_Frame("0x11", "2.0A (11 bits)", "1", "", Bytes_1_3) +  // skipped: never looked at
                             item + "</Def_" + list + "_Frames_CAN>";
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(("<Device>" + frames + "</Device>").c_str()));
  Device slave = Slave_With_Bytes(4, 3);  // 4 input bytes for the send frames, 3 output bytes for the receive frames
  slave.ID = 6;
  // With this flag the highest allowed byte is 244, whatever Num_Inp and Num_Out say.
  slave.Mod_Conf_readed_from_Slave = c.read_from_device;
  CAN_Frame_Table table;
  try {
    table.Add_Slave_Frames(doc.first_child(), {slave, 6});
    // Reaching here means no exception, which is right only for cases whose failure text is empty.
    EXPECT_STREQ("", c.failure);
    EXPECT_EQ(table.Count(), 1u);
  } catch (const Compile_Failure& failure) {
    EXPECT_STREQ(failure.what(), c.failure);
  }
}

// Receive frames may map up to byte 3 (Num_Out) and send frames up to byte 4 (Num_Inp). A negative
// number is reported like an oversized one, while a non-number marks the byte unused without an
// error.
const Byte_Bound_Case Byte_Bound_Cases[] = {
    {"ReceiveLastOutputByte", false, "3", false, ""},
    {"ReceiveBeyondTheOutputs", false, "4", false,
     "Error!! CAN data byte 3 of the receive frame 2 is mapped to PROFIBUS byte 4 beyond the slave's bytes, the highest is 3, "
     "slave with address 6"},
    {"SendLastInputByte", true, "4", false, ""},
    {"SendBeyondTheInputs", true, "5", false,
     "Error!! CAN data byte 3 of the send frame 2 is mapped to PROFIBUS byte 5 beyond the slave's bytes, the highest is 4, "
     "slave with address 6"},
    {"NegativeNumber", false, "-1", false,
     "Error!! CAN data byte 3 of the receive frame 2 is mapped to PROFIBUS byte -1 beyond the slave's bytes, the highest is 3, "
     "slave with address 6"},
    {"NoNumberIsUnused", false, "x", false, ""},
    {"ReadFromDeviceUpTo244", true, "244", true, ""},
    {"ReadFromDeviceBeyond244", false, "256", true,
     "Error!! CAN data byte 3 of the receive frame 2 is mapped to PROFIBUS byte 256 beyond the slave's bytes, the highest is 244, "
     "slave with address 6"},
};

// Naming each instance after its case makes a failing row show by name; gtest accepts only
// letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(Cases, CAN_Byte_Bound, ::testing::ValuesIn(Byte_Bound_Cases),
                         [](const ::testing::TestParamInfo<Byte_Bound_Case>& info) { return std::string(info.param.name); });

}  // namespace
