/*
 * Tests reading, writing and checking the parameter file of each of the 14 models, numbered 0 to
 * 13. Pargen_Elements gives each model's element list, and Write_Pargen, Read_Pargen_Text,
 * Load_Pargen and Save_Pargen all walk that list. Default_Pargen has two default sets: true for a
 * missing file and false for an element missing from a file that was read. Controllo_Dati returns
 * nullopt when the values pass, or else the number of the first failed check. A fixture gives each
 * test a fresh temporary folder, so that file tests run on their own path.
 */
#include "shell/UPargen_File.h"

#include "platform/File_Io.h"
#include "shell/Pargen_Print.h"
#include "support/Temp_Folder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class Pargen_File_Test : public ::testing::Test {
 protected:

  // Every file test uses the same file name inside its own temporary folder, unless it asks for
  // another name.
  std::string Path(const char* name = "pargen.xml") const { return (dir_ / name).string(); }
  std::string Write_Raw(const std::string& bytes) const
  {
    // The check is an EXPECT and not an ASSERT, so a failed write is reported while the caller
    // still gets the path back.
    EXPECT_TRUE(Write_File_Atomic(Path(), bytes));
    return Path();
  }

  Temp_Folder temp_{"pargen_test"};
  // temp_ is declared before dir_, so it is built first and its folder exists before dir_ reads
  // its path.
  std::filesystem::path dir_ = temp_.Path();
};

// The values are built only because each element points into a Pargen_Values; just the names are
// compared.
std::vector<std::string> Element_Names(int model)
{
  Pargen_Values values = Default_Pargen(model, true);
  std::vector<std::string> names;
  for (const Pargen_Element& element : Pargen_Elements(model, values)) names.push_back(element.name);
  return names;
}

std::string Wrap(const std::string& children) { return "<Par_Gen>" + children + "</Par_Gen>"; }

// The full Ethernet block has 14 names: four address parts, four mask parts, the gateway flag,
// four gateway parts and the port. Program_Port below is the first eight of them, with no gateway
// and no port.
const std::vector<std::string> Ethernet_Group = {"Eth_IP1", "Eth_IP2", "Eth_IP3", "Eth_IP4",  "Eth_SM1",  "Eth_SM2",  "Eth_SM3",
                                                  "Eth_SM4", "Eth_EN_GAT", "Eth_GAT1", "Eth_GAT2", "Eth_GAT3", "Eth_GAT4", "Eth_PORT"};
const std::vector<std::string> Program_Port = {"Eth_IP1", "Eth_IP2", "Eth_IP3", "Eth_IP4", "Eth_SM1", "Eth_SM2", "Eth_SM3", "Eth_SM4"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
  // Every model's list starts with the two PROFIBUS elements, so Join puts them first and then
  // appends the parts in order.
  std::vector<std::string> all = {"Profi_ID", "Profi_Baud"};
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

TEST(Pargen_Elements, WritingOrderOfEveryModel)
{
  const std::vector<std::string> modbus = {"Modbus_Baud", "Modbus_Parity", "Modbus_Answer_Delay", "Modbus_Slave_READ_INPUT_REG"};
  const std::vector<std::string> devicenet = {"DN_ID_Device", "DN_Baud", "DN_Num_Byte_IN", "DN_Num_Byte_OUT"};
  const std::vector<std::string> canopen = {"CANopen_ID",    "CANopen_Baud", "CANopen_Set_Operational", "CANopen_Net_Operational",
                                            "CANopen_Delay", "CANopen_SDO_Timeout"};
  const std::vector<std::string> bacnet_tail = {"BACnet_Device_Name", "BACnet_Device_Identifier", "BACnet_Ser_Baudrate",
                                                "BACnet_Ser_Parity",  "BACnet_Ser_ID",            "BACnet_Ser_NAME_STA"};
  const std::vector<std::vector<std::string>> expected = {
      Join({modbus, Program_Port}),
      Join({Ethernet_Group, {"Modbus_TCP_Slave_READ_INPUT_REG"}}),
      Join({Ethernet_Group, {"Eth_IP1_Dest", "Eth_IP2_Dest", "Eth_IP3_Dest", "Eth_IP4_Dest", "Eth_PORT_Dest"}}),
      Join({Ethernet_Group, {"Eth_IP1_Dest", "Eth_IP2_Dest", "Eth_IP3_Dest", "Eth_IP4_Dest", "Eth_PORT_Dest"}}),
      Join({Ethernet_Group, {"Num_Byte_IN", "Num_Byte_OUT"}}),
      Join({devicenet, Program_Port}),
      Join({Ethernet_Group, {"Profinet_Name_Of_Station"}}),
      Join({{"BACnet_Type"}, Ethernet_Group, bacnet_tail}),
      Join({canopen, Program_Port}),
      Join({{"BACnet_Master_Type"}, Ethernet_Group, bacnet_tail, {"BACnet_Ser_MaxMaster", "BACnet_Ser_MaxInfoFrames"}}),
      Join({devicenet}),
      Join({{"CAN_Baud"}, Program_Port}),
      Join({{"CAN_Baud"}}),
      Join({canopen}),
  };
  // Model n is checked against expected[n]. For example, model 12 writes only Profi_ID, Profi_Baud
  // and CAN_Baud.
  for (int model = 0; model < 14; ++model) EXPECT_EQ(Element_Names(model), expected[static_cast<size_t>(model)]) << "model " << model;
}

TEST(Write_Pargen, NewModel13ProjectByteForByte)
{
  // The version comment comes after the closing root tag. It is part of the written bytes, so it
  // is compared too.
  EXPECT_EQ(Write_Pargen(13, Default_Pargen(13, true)),
            "<Par_Gen><Profi_ID>20</Profi_ID><Profi_Baud>10</Profi_Baud><CANopen_ID>5</CANopen_ID><CANopen_Baud>8</CANopen_Baud>"
            "<CANopen_Set_Operational>0</CANopen_Set_Operational><CANopen_Net_Operational>0</CANopen_Net_Operational>"
            "<CANopen_Delay>10</CANopen_Delay><CANopen_SDO_Timeout>10000</CANopen_SDO_Timeout></Par_Gen>"
            "<!--SW_VERSION = 1.000-->");
}

TEST(Write_Pargen, Model7AndModel9ByteForByte)
{
  const std::string ethernet =
      "<Eth_IP1>192</Eth_IP1><Eth_IP2>168</Eth_IP2><Eth_IP3>0</Eth_IP3><Eth_IP4>5</Eth_IP4>"
      "<Eth_SM1>255</Eth_SM1><Eth_SM2>255</Eth_SM2><Eth_SM3>255</Eth_SM3><Eth_SM4>0</Eth_SM4><Eth_EN_GAT>0</Eth_EN_GAT>"
      "<Eth_GAT1>192</Eth_GAT1><Eth_GAT2>168</Eth_GAT2><Eth_GAT3>0</Eth_GAT3><Eth_GAT4>1</Eth_GAT4><Eth_PORT>47808</Eth_PORT>";
  EXPECT_EQ(Write_Pargen(7, Default_Pargen(7, true)),
            "<Par_Gen><Profi_ID>20</Profi_ID><Profi_Baud>10</Profi_Baud><BACnet_Type>0</BACnet_Type>" + ethernet +
                "<BACnet_Device_Name>bacnet_name1</BACnet_Device_Name><BACnet_Device_Identifier>12345</BACnet_Device_Identifier>"
                "<BACnet_Ser_Baudrate>3</BACnet_Ser_Baudrate><BACnet_Ser_Parity>0</BACnet_Ser_Parity><BACnet_Ser_ID>0</BACnet_Ser_ID>"
                "<BACnet_Ser_NAME_STA>devicename1</BACnet_Ser_NAME_STA></Par_Gen><!--SW_VERSION = 1.103-->");

  // Model 9 writes BACnet_Type under the element name BACnet_Master_Type. Setting MS/TP here shows
  // that it is written as 1.
  Pargen_Values master = Default_Pargen(9, true);
  master.BACnet_Type = BACnet_Type_MSTP;
  master.BACnet_Ser_MaxMaster = "127";
  EXPECT_EQ(Write_Pargen(9, master),
            "<Par_Gen><Profi_ID>20</Profi_ID><Profi_Baud>10</Profi_Baud><BACnet_Master_Type>1</BACnet_Master_Type>" + ethernet +
                "<BACnet_Device_Name>devicename1</BACnet_Device_Name><BACnet_Device_Identifier>47808</BACnet_Device_Identifier>"
                "<BACnet_Ser_Baudrate>7</BACnet_Ser_Baudrate><BACnet_Ser_Parity>0</BACnet_Ser_Parity><BACnet_Ser_ID>0</BACnet_Ser_ID>"
                "<BACnet_Ser_NAME_STA>devicename1</BACnet_Ser_NAME_STA><BACnet_Ser_MaxMaster>127</BACnet_Ser_MaxMaster>"
                "<BACnet_Ser_MaxInfoFrames>1</BACnet_Ser_MaxInfoFrames></Par_Gen><!--SW_VERSION = 1.000-->");
}

TEST(Write_Pargen, TextsAreKeptAsTypedAndEscaped)
{
  Pargen_Values values = Default_Pargen(12, true);
  // The text keeps its leading blank and its hex form, with no trimming or number conversion. Only
  // the XML characters are escaped.
  values.Profi_ID = " 0x14 <&>";
  EXPECT_EQ(Write_Pargen(12, values),
            "<Par_Gen><Profi_ID> 0x14 &lt;&amp;&gt;</Profi_ID><Profi_Baud>10</Profi_Baud><CAN_Baud>8</CAN_Baud></Par_Gen>"
            "<!--SW_VERSION = 1.000-->");
}

TEST(Write_Pargen, VersionCommentFollowsTheModel)
{
  const std::vector<std::pair<int, std::string>> versions = {{0, "1.500"}, {1, "1.203"}, {2, "1.514"}, {3, "1.215"}, {4, "1.005"},
                                                             {5, "1.100"}, {6, "1.004"}, {7, "1.103"}, {8, "1.005"}, {9, "1.000"},
                                                             {10, "1.000"}, {11, "2.001"}, {12, "1.000"}, {13, "1.000"}};
  // Only the end of the text is compared, so this loop checks each model's version string and
  // nothing else.
  for (const auto& [model, version] : versions) {
    const std::string text = Write_Pargen(model, Default_Pargen(model, true));
    EXPECT_TRUE(text.ends_with("</Par_Gen><!--SW_VERSION = " + version + "-->")) << "model " << model << ": " << text;
  }
}

TEST_F(Pargen_File_Test, MissingFileAndMissingElementsGiveTheirOwnDefaults)
{
  // With no file, every field takes the missing-file defaults, which tick the Modbus
  // input-register flags and spell the station name in lower case.
  const Pargen_Values no_file = Load_Pargen(Path(), 0);
  EXPECT_EQ(no_file, Default_Pargen(0, true));
  EXPECT_TRUE(no_file.Modbus_Slave_Read_Input_Reg);
  EXPECT_TRUE(Load_Pargen(Path(), 1).Modbus_TCP_Slave_Read_Input_Reg);
  EXPECT_EQ(Load_Pargen(Path(), 6).Profinet_Name_Of_Station, "devicename1");

  // A root with no children counts as a file that was read, so every field falls back to its
  // missing-element default.
  Write_Raw("<Par_Gen/>");
  for (int model = 0; model < 14; ++model) EXPECT_EQ(Load_Pargen(Path(), model), Default_Pargen(model, false)) << "model " << model;
  EXPECT_FALSE(Load_Pargen(Path(), 0).Modbus_Slave_Read_Input_Reg);
  EXPECT_FALSE(Load_Pargen(Path(), 1).Modbus_TCP_Slave_Read_Input_Reg);
  EXPECT_EQ(Load_Pargen(Path(), 6).Profinet_Name_Of_Station, "DeviceName1");
  // The destination address and the device's own address have different last parts by default, "6"
  // and "5".
  EXPECT_EQ(Load_Pargen(Path(), 2).Eth_IP_Dest[3], "6");
  EXPECT_EQ(Load_Pargen(Path(), 2).Eth_IP[3], "5");
}

TEST(Default_Pargen, PortsAndBACnetDefaultsDependOnTheModel)
{
  const std::vector<std::pair<int, std::string>> ports = {{1, "502"}, {2, "502"}, {3, "502"}, {4, "44818"}, {6, "34964"}, {7, "47808"}, {9, "47808"}};
  for (const auto& [model, port] : ports) EXPECT_EQ(Default_Pargen(model, false).Eth_PORT, port) << "model " << model;
  const Pargen_Values slave = Default_Pargen(7, false);
  const Pargen_Values master = Default_Pargen(9, false);
  EXPECT_EQ(Serial_Baud_Items[static_cast<size_t>(slave.BACnet_Ser_Baudrate)], std::string("9600"));
  EXPECT_EQ(Serial_Baud_Items[static_cast<size_t>(master.BACnet_Ser_Baudrate)], std::string("115200"));
  EXPECT_EQ(slave.BACnet_Device_Identifier, "12345");
  EXPECT_EQ(master.BACnet_Device_Identifier, "47808");
  EXPECT_EQ(master.BACnet_Device_Name, "devicename1");
  EXPECT_EQ(Profi_Baud_Items[static_cast<size_t>(slave.Profi_Baud)], std::string("115.2K"));
  EXPECT_EQ(CAN_Baud_Items[static_cast<size_t>(Default_Pargen(13, true).CANopen_Baud)], std::string("1000K"));
}

// Every element of every model written with a value of its own comes back unchanged.
TEST_F(Pargen_File_Test, EveryModelReadsBackWhatItWrote)
{
  for (int model = 0; model < 14; ++model) {
    Pargen_Values values = Default_Pargen(model, false);
    int n = 0;
    for (const Pargen_Element& element : Pargen_Elements(model, values)) {
      ++n;
      // Each element gets a value that differs from its default: a numbered text, the last item of
      // its list, or a ticked flag. A field that is lost or swapped on the way back then shows up.
      if (element.text) *element.text = "v" + std::to_string(n);
      if (element.index) *element.index = element.item_count - 1;
      if (element.flag) *element.flag = true;
    }
    ASSERT_TRUE(Save_Pargen(Path(), model, values));
    // The file's port is never taken for models 4 and 6, so the value expected after loading is
    // the model's default port and not the written one.
    if (model == 4 || model == 6) values.Eth_PORT = Default_Pargen(model, false).Eth_PORT;
    EXPECT_EQ(Load_Pargen(Path(), model), values) << "model " << model;
  }
}

TEST(Read_Pargen, EachElementIsGuardedOnItsOwn)
{
  // Each bad element falls back on its own while the others are still read. An empty text stays
  // empty. Profi_Baud "fast" keeps 10. "yes" is not a ticked flag. BACnet_Ser_Baudrate "x" keeps
  // 3. Texts such as " 10 " and "$BAC0" are taken as they stand.
  const Pargen_Values values = Read_Pargen_Text(Wrap("<Profi_ID></Profi_ID><Profi_Baud>fast</Profi_Baud>"
                                                     "<BACnet_Type>2</BACnet_Type><Eth_EN_GAT>yes</Eth_EN_GAT>"
                                                     "<BACnet_Ser_Baudrate>x</BACnet_Ser_Baudrate><BACnet_Ser_Parity>3</BACnet_Ser_Parity>"
                                                     "<Eth_IP1> 10 </Eth_IP1><Eth_PORT>$BAC0</Eth_PORT>"),
                                                7);
  EXPECT_EQ(values.Profi_ID, "");
  EXPECT_EQ(values.Profi_Baud, 10);
  EXPECT_EQ(values.BACnet_Type, BACnet_Type_PTP);
  EXPECT_FALSE(values.Eth_EN_GAT);
  EXPECT_EQ(values.BACnet_Ser_Baudrate, 3);
  EXPECT_EQ(values.BACnet_Ser_Parity, 0) << "an index outside its list is never taken";
  EXPECT_EQ(values.Eth_IP[0], " 10 ");
  EXPECT_EQ(values.Eth_PORT, "$BAC0");
  EXPECT_EQ(values.BACnet_Device_Name, "bacnet_name1");

  // "$3" is read as hex and gives index 3. CAN_Baud -1 is rejected, so it keeps the default 8.
  const Pargen_Values hex = Read_Pargen_Text(Wrap("<Profi_Baud>$3</Profi_Baud><CAN_Baud>-1</CAN_Baud><Eth_EN_GAT>1</Eth_EN_GAT>"), 11);
  EXPECT_EQ(hex.Profi_Baud, 3);
  EXPECT_EQ(hex.CAN_Baud, 8);
  EXPECT_FALSE(hex.Eth_EN_GAT) << "model 11 has no gateway flag";
}

TEST(Read_Pargen, FixedPortsOfEtherNetIPAndPROFINETAreNeverTaken)
{
  // One file holding a port is read as three models. Models 4 and 6 keep their fixed ports, 44818
  // and 34964, while model 1 takes 1234. The other elements are still read.
  const std::string file = Wrap("<Eth_PORT>1234</Eth_PORT><Num_Byte_IN>7</Num_Byte_IN><Eth_IP1>10</Eth_IP1>");
  EXPECT_EQ(Read_Pargen_Text(file, 4).Eth_PORT, "44818");
  EXPECT_EQ(Read_Pargen_Text(file, 4).Num_Byte_IN, "7");
  EXPECT_EQ(Read_Pargen_Text(file, 6).Eth_PORT, "34964");
  EXPECT_EQ(Read_Pargen_Text(file, 6).Eth_IP[0], "10");
  EXPECT_EQ(Read_Pargen_Text(file, 1).Eth_PORT, "1234");
}

TEST(Read_Pargen, Model9ReadsItsOwnTypeElementOnly)
{
  // The BACnet_Type element is ignored for model 9, so its value 1 leaves the model's default, IP.
  // Only BACnet_Master_Type, 2 here, is taken.
  const Pargen_Values master = Read_Pargen_Text(Wrap("<BACnet_Type>1</BACnet_Type><BACnet_Ser_MaxMaster>64</BACnet_Ser_MaxMaster>"), 9);
  EXPECT_EQ(master.BACnet_Type, BACnet_Type_IP);
  EXPECT_EQ(master.BACnet_Ser_MaxMaster, "64");
  EXPECT_EQ(Read_Pargen_Text(Wrap("<BACnet_Master_Type>2</BACnet_Master_Type>"), 9).BACnet_Type, BACnet_Type_PTP);
}

TEST_F(Pargen_File_Test, FileOfAnotherModelKeepsOnlyWhatTheModelShares)
{
  // The model-2 file holds destination elements that model 6 does not have. The address, mask and
  // gateway flag carry over, while the destination fields and the station name keep model 6's
  // missing-element defaults.
  Pargen_Values ethernet = Default_Pargen(2, true);
  ethernet.Eth_IP = {"10", "1", "2", "3"};
  ethernet.Eth_SM = {"255", "255", "0", "0"};
  ethernet.Eth_EN_GAT = true;
  ethernet.Eth_IP_Dest = {"10", "1", "2", "4"};
  ASSERT_TRUE(Save_Pargen(Path(), 2, ethernet));

  Pargen_Values profinet = Load_Pargen(Path(), 6);
  EXPECT_EQ(profinet.Eth_IP, ethernet.Eth_IP);
  EXPECT_EQ(profinet.Eth_SM, ethernet.Eth_SM);
  EXPECT_TRUE(profinet.Eth_EN_GAT);
  EXPECT_EQ(profinet.Eth_PORT, "34964");
  // The values loaded from the other model's file still pass every model-6 check.
  EXPECT_EQ(Controllo_Dati(6, profinet), std::nullopt);
  EXPECT_EQ(profinet.Eth_IP_Dest, Default_Pargen(6, false).Eth_IP_Dest);
  EXPECT_EQ(profinet.Profinet_Name_Of_Station, "DeviceName1");

  ASSERT_TRUE(Save_Pargen(Path(), 6, profinet));
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(Path(), bytes));
  EXPECT_EQ(bytes.find("_Dest"), std::string::npos);
  // The saved file holds exactly the bytes of Write_Pargen, so saving adds nothing else to the
  // file.
  EXPECT_EQ(bytes, Write_Pargen(6, profinet));
}

TEST_F(Pargen_File_Test, WhatTheFileTurnedOutToBe)
{
  struct Case {
    std::string bytes;
    Pargen_Found found;
    bool missing_file_defaults;
  };
  // Each row pairs the file's bytes with the expected outcome and default set. A file that is cut
  // short, empty or binary is unreadable. A root other than Par_Gen is read when it holds
  // Profi_ID, and is foreign when it is empty or holds none of the model's elements. Unreadable
  // and foreign files take the missing-file defaults.
  const std::vector<Case> cases = {
      {"<Par_Gen/>", Pargen_Found::Read, false},
      {"<!--note--><Par_Gen><Profi_ID>20</Profi_ID></Par_Gen>", Pargen_Found::Read, false},
      {"<Settings><Profi_ID>20</Profi_ID></Settings>", Pargen_Found::Read, false},
      {"<Par_Gen><Profi_ID>7</Profi_ID>", Pargen_Found::Unreadable, true},
      {"", Pargen_Found::Unreadable, true},
      {std::string("\0\x01\xfe<<", 5), Pargen_Found::Unreadable, true},
      {"<Net_Profi><Slave><ID>3</ID></Slave></Net_Profi>", Pargen_Found::Foreign, true},
      {"<Settings/>", Pargen_Found::Foreign, true},
  };
  for (const Case& c : cases) {
    Write_Raw(c.bytes);
    // found starts as Missing, which no row expects, so each check proves that Load_Pargen wrote
    // the out-parameter.
    Pargen_Found found = Pargen_Found::Missing;
    EXPECT_EQ(Load_Pargen(Path(), 13, &found), Default_Pargen(13, c.missing_file_defaults)) << c.bytes;
    EXPECT_EQ(found, c.found) << c.bytes;
  }
  std::filesystem::remove(Path());
  // Here found starts as Read, so the Missing that follows must have been written by Load_Pargen.
  Pargen_Found found = Pargen_Found::Read;
  Load_Pargen(Path(), 13, &found);
  EXPECT_EQ(found, Pargen_Found::Missing);
  // A directory at the file's path cannot be read as bytes, so it is reported as unreadable and
  // not as missing.
  std::filesystem::create_directory(Path());
  Load_Pargen(Path(), 13, &found);
  EXPECT_EQ(found, Pargen_Found::Unreadable) << "a folder in the file's place";
  std::filesystem::remove(Path());
}

TEST_F(Pargen_File_Test, MalformedFileOpensWithMissingFileDefaultsAndIsReplacedOnSave)
{
  Write_Raw("<Par_Gen><Profi_ID>7</Profi_ID>");
  // The cut-short file gives the missing-file defaults for model 0, the same as having no file.
  EXPECT_EQ(Load_Pargen(Path(), 0), Default_Pargen(0, true));

  ASSERT_TRUE(Save_Pargen(Path(), 13, Default_Pargen(13, true)));
  // Fields that model 13 does not write are absent from the saved file, so they come back with
  // missing-element defaults. This is why the expected value uses false.
  EXPECT_EQ(Load_Pargen(Path(), 13), Default_Pargen(13, false)) << "the saved file is read element by element";
}

TEST_F(Pargen_File_Test, RootIsTheFirstElementAfterADeclarationOrComment)
{
  Write_Raw("<?xml version=\"1.0\"?><!--note--><Par_Gen><CANopen_ID>9</CANopen_ID></Par_Gen>");
  EXPECT_EQ(Load_Pargen(Path(), 13).CANopen_ID, "9");
}

TEST_F(Pargen_File_Test, FailedSaveLeavesNoFile)
{
  // The folder "gone" is never created, so the save must fail and must not leave a file behind.
  const std::string missing_folder = Join_Path(Path("gone"), "pargen.xml");
  EXPECT_FALSE(Save_Pargen(missing_folder, 13, Default_Pargen(13, true)));
  EXPECT_FALSE(File_Exists(missing_folder));
}

namespace {

// failure holds the number Controllo_Dati is expected to return, or nullopt when the changed
// values should pass.
struct Check_Case {
  int model;
  const char* what;
  std::function<void(Pargen_Values&)> change;
  std::optional<int> failure;
};

void Run_Check_Cases(const std::vector<Check_Case>& cases)
{
  for (const Check_Case& c : cases) {
    // Each case starts from the missing-file defaults, which pass every check (see
    // DefaultsPassForEveryModel), so any failure comes from the case's own change.
    Pargen_Values values = Default_Pargen(c.model, true);
    c.change(values);
    EXPECT_EQ(Controllo_Dati(c.model, values), c.failure) << "model " << c.model << ": " << c.what;
  }
}

}  // namespace

TEST(Controllo_Dati, DefaultsPassForEveryModel)
{
  for (int model = 0; model < 14; ++model) {
    EXPECT_EQ(Controllo_Dati(model, Default_Pargen(model, true)), std::nullopt) << "model " << model;
    EXPECT_EQ(Controllo_Dati(model, Default_Pargen(model, false)), std::nullopt) << "model " << model;
  }
}

TEST(Controllo_Dati, ProfibusAddressForAllModels)
{
  std::vector<Check_Case> cases;
  for (int model = 0; model < 14; ++model) {
    // Every model needs an address from 1 to 125. 0, 126, empty text and a trailing blank each
    // fail with 68, while "$7D" is 125 in hex and passes.
    cases.push_back({model, "0", [](Pargen_Values& v) { v.Profi_ID = "0"; }, 68});
    cases.push_back({model, "126", [](Pargen_Values& v) { v.Profi_ID = "126"; }, 68});
    cases.push_back({model, "empty", [](Pargen_Values& v) { v.Profi_ID = ""; }, 68});
    cases.push_back({model, "trailing blank", [](Pargen_Values& v) { v.Profi_ID = "20 "; }, 68});
    cases.push_back({model, "$7D", [](Pargen_Values& v) { v.Profi_ID = "$7D"; }, std::nullopt});
    cases.push_back({model, "1", [](Pargen_Values& v) { v.Profi_ID = "1"; }, std::nullopt});
    // The PROFIBUS address is checked before anything else.
    cases.push_back({model, "first", [](Pargen_Values& v) { v.Profi_ID = "x"; v.Eth_IP[0] = "x"; v.CANopen_ID = "x"; v.DN_ID_Device = "x"; }, 68});
  }
  Run_Check_Cases(cases);
}

TEST(Controllo_Dati, ChecksOfEachModelInOrder)
{
  // Each helper returns a change that sets one part of one address field, so a case can name the
  // part and its text.
  auto ip = [](size_t part, const char* text) { return [=](Pargen_Values& v) { v.Eth_IP[part] = text; }; };
  auto sm = [](size_t part, const char* text) { return [=](Pargen_Values& v) { v.Eth_SM[part] = text; }; };
  auto gat = [](size_t part, const char* text) { return [=](Pargen_Values& v) { v.Eth_GAT[part] = text; }; };
  auto port = [](const char* text) { return [=](Pargen_Values& v) { v.Eth_PORT = text; }; };
  // Each row changes one field, or two to show which check comes first. When two fields are wrong,
  // the earlier check's number is returned. The rows also show which fields a model skips: the
  // gateway is not part of model 0's program-port checks, model 4's port is not checked at all,
  // and model 7's serial fields are not checked. Ports must lie in 1..65535 and avoid the 10000
  // case. In model 2, "$1F6" is 502 in hex and so equals the port.
  Run_Check_Cases({
      {0, "empty answer delay", [](Pargen_Values& v) { v.Modbus_Answer_Delay = ""; }, 69},
      {0, "delay 4294967295", [](Pargen_Values& v) { v.Modbus_Answer_Delay = "4294967295"; }, std::nullopt},
      {0, "delay 4294967296", [](Pargen_Values& v) { v.Modbus_Answer_Delay = "4294967296"; }, 69},
      {0, "delay -1", [](Pargen_Values& v) { v.Modbus_Answer_Delay = "-1"; }, 69},
      {0, "program port IP3", ip(2, "256"), 72},
      {0, "program port SM1", sm(0, "-1"), 74},
      {0, "gateway is not in the program port", gat(0, "999"), std::nullopt},
      {0, "delay before program port", [](Pargen_Values& v) { v.Modbus_Answer_Delay = "x"; v.Eth_IP[0] = "x"; }, 69},
      {1, "IP1 no number", ip(0, "x"), 70},
      {1, "IP4", ip(3, "256"), 73},
      {1, "SM2", sm(1, "256"), 75},
      {1, "gateway unticked still checked", gat(0, "300"), 78},
      {1, "GAT3", gat(2, "256"), 80},
      {1, "port 65536", port("65536"), 82},
      {1, "port 10000", port("10000"), 83},
      {1, "port 65535", port("65535"), std::nullopt},
      {1, "IP before port", [](Pargen_Values& v) { v.Eth_IP[1] = "x"; v.Eth_PORT = "x"; }, 71},
      {2, "port 10000", port("10000"), 83},
      {2, "companion IP4", [](Pargen_Values& v) { v.Eth_IP_Dest[3] = "256"; }, 87},
      {2, "companion IP1", [](Pargen_Values& v) { v.Eth_IP_Dest[0] = ""; }, 84},
      {2, "companion port 70000", [](Pargen_Values& v) { v.Eth_PORT_Dest = "70000"; }, 88},
      {2, "companion port equal", [](Pargen_Values& v) { v.Eth_PORT_Dest = "502"; }, 89},
      {2, "companion port equal in hex", [](Pargen_Values& v) { v.Eth_PORT_Dest = "$1F6"; }, 89},
      {2, "companion port 10000", [](Pargen_Values& v) { v.Eth_PORT_Dest = "10000"; }, 90},
      {3, "companion port equal", [](Pargen_Values& v) { v.Eth_PORT = "600"; v.Eth_PORT_Dest = "600"; }, 89},
      {3, "SM4", sm(3, "256"), 77},
      {4, "port not checked", port("abc"), std::nullopt},
      {4, "byte in 501", [](Pargen_Values& v) { v.Num_Byte_IN = "501"; }, 91},
      {4, "byte out 501", [](Pargen_Values& v) { v.Num_Byte_OUT = "501"; }, 92},
      {4, "byte in 0", [](Pargen_Values& v) { v.Num_Byte_IN = "0"; }, std::nullopt},
      {4, "GAT4", gat(3, "256"), 81},
      {5, "DeviceNet ID 64", [](Pargen_Values& v) { v.DN_ID_Device = "64"; }, 93},
      {5, "byte in 456", [](Pargen_Values& v) { v.DN_Num_Byte_IN = "456"; }, 94},
      {5, "byte out 456", [](Pargen_Values& v) { v.DN_Num_Byte_OUT = "456"; }, 95},
      {5, "DeviceNet before program port", [](Pargen_Values& v) { v.DN_Num_Byte_OUT = "456"; v.Eth_IP[0] = "x"; }, 95},
      {5, "program port IP1", ip(0, "x"), 70},
      {10, "DeviceNet ID 64", [](Pargen_Values& v) { v.DN_ID_Device = "64"; }, 93},
      {10, "no program port", ip(0, "x"), std::nullopt},
      {6, "port 34963", port("34963"), 96},
      {6, "port empty", port(""), 96},
      {6, "SM3", sm(2, "256"), 76},
      {7, "port 10000", port("10000"), 405},
      {7, "port 65536", port("65536"), 405},
      {7, "identifier 65537", [](Pargen_Values& v) { v.BACnet_Device_Identifier = "65537"; }, 406},
      {7, "identifier 65536", [](Pargen_Values& v) { v.BACnet_Device_Identifier = "65536"; }, std::nullopt},
      {7, "MS/TP still checks the IP side", [](Pargen_Values& v) { v.BACnet_Type = 1; v.Eth_PORT = "10000"; }, 405},
      {7, "serial fields not checked", [](Pargen_Values& v) { v.BACnet_Ser_ID = "x"; v.BACnet_Ser_NAME_STA = ""; }, std::nullopt},
      {7, "GAT2", gat(1, "256"), 79},
      {9, "IP1", ip(0, "256"), 70},
      {9, "port 10000", port("10000"), 405},
      {9, "identifier", [](Pargen_Values& v) { v.BACnet_Device_Identifier = "x"; }, 406},
      {8, "delay 999 with network start unticked", [](Pargen_Values& v) { v.CANopen_Delay = "999"; }, std::nullopt},
      {8, "delay 256 with network start ticked",
       [](Pargen_Values& v) {
         // The delay is bounded only when network start is ticked. Here 256 fails, while 255
         // passes for model 13 and 999 passes for model 8 when unticked.
         v.CANopen_Net_Operational = true;
         v.CANopen_Delay = "256";
       },
       408},
      {8, "ID 128", [](Pargen_Values& v) { v.CANopen_ID = "128"; }, 407},
      {8, "SDO 100001", [](Pargen_Values& v) { v.CANopen_SDO_Timeout = "100001"; }, 409},
      {8, "CANopen before program port", [](Pargen_Values& v) { v.CANopen_SDO_Timeout = "x"; v.Eth_SM[0] = "x"; }, 409},
      {8, "program port SM4", sm(3, "256"), 77},
      {11, "program port IP1", ip(0, "256"), 70},
      {11, "program port IP2", ip(1, "256"), 71},
      {11, "program port IP3", ip(2, "256"), 72},
      {11, "program port IP4", ip(3, "256"), 73},
      {12, "only the PROFIBUS address", [](Pargen_Values& v) { v.Eth_IP[0] = "x"; v.CAN_Baud = 99; }, std::nullopt},
      {13, "ID 0", [](Pargen_Values& v) { v.CANopen_ID = "0"; }, 407},
      {13, "SDO 100000", [](Pargen_Values& v) { v.CANopen_SDO_Timeout = "100000"; }, std::nullopt},
      {13, "delay 255 ticked", [](Pargen_Values& v) { v.CANopen_Net_Operational = true; v.CANopen_Delay = "255"; }, std::nullopt},
      {13, "no program port", ip(0, "x"), std::nullopt},
  });
}
