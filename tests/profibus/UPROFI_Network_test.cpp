// The network page's logic: tree texts, selection, the slave editor's input and result, adding a slave
// with its GSD copy, loading with a report per file, the OK checks and the save.
#include "profibus/UPROFI_Network.h"

#include "base/ULanguage.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "profibus/Net_File_Failure.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test starts from the default language, so the label and message texts compared below, such
// as "Model Name : " and "Error!! ...", are that language's texts.
class Network_Page_Logic : public ::testing::Test {
 protected:
  void SetUp() override { Load_Default_Language(); }
};

// Builds a slave with every field the tree's detail lines show; the caller gives the Prm_Data
// bytes so one test can show a filled and an empty parameter list. Index_N 0x0a5c appears in the
// tree as "0x0A5C", four upper-case hex digits.
Device Tree_Device(int id, std::vector<int32_t> prm)
{
  Device device;
  device.ID = id;
  device.ID_Modbus = 17;
  device.Model_N = "\"IO-Block 16\"";
  device.Vendor_N = "\"Veltrano\"";
  device.Index_N = 0x0a5c;
  device.Prm_Data = std::move(prm);
  device.Num_Inp = 3;
  device.Num_Out = 12;
  device.Nome_GDS = "io.gsd";
  return device;
}

}  // namespace

// Root_Text gives one header per model number, and Slave_Texts gives a node caption and nine
// detail lines. The bytes {0x00, 0x0a, 0xff} are shown as "0x00,0x0A,0xFF", with no spaces, and
// the length line counts them as 3.
TEST_F(Network_Page_Logic, TreeTextsForModels0And3And13)
{
  EXPECT_EQ(Root_Text(0), "HD94115 PROFIBUS MASTER");
  EXPECT_EQ(Root_Text(3), "HD94112 PROFIBUS SLAVES SIMULATED");
  EXPECT_EQ(Root_Text(13), "HD94104 PROFIBUS MASTER");

  const Slave_Tree_Texts with_prm = Slave_Texts(13, Tree_Device(5, {0x00, 0x0a, 0xff}));
  EXPECT_EQ(with_prm.Node, "\"IO-Block 16\" - ID : 5");
  const std::array<std::string, 9> expected = {
      "Model Name : \"IO-Block 16\"",
      "Vendor Name : \"Veltrano\"",
      "Ident Number : 0x0A5C",
      "Prm Data Len : 3",
      "Prm Data : 0x00,0x0A,0xFF",
      "Number Input : 3",
      "Number Output : 12",
      "Modules Conf. : Configured from GSD file",
      "GSD File Name : io.gsd",
  };
  EXPECT_EQ(with_prm.Details, expected);

  Device without_prm = Tree_Device(7, {});
  // With this flag set, the "Modules Conf." line changes from the GSD wording to the device
  // wording.
  without_prm.Mod_Conf_readed_from_Slave = true;
  const Slave_Tree_Texts none = Slave_Texts(3, without_prm);
  EXPECT_EQ(none.Node, "\"IO-Block 16\" - ID : 7");
  // An empty Prm_Data gives a length of 0 and nothing after the label, but the space after the
  // colon stays.
  EXPECT_EQ(none.Details[3], "Prm Data Len : 0");
  EXPECT_EQ(none.Details[4], "Prm Data : ");
  EXPECT_EQ(none.Details[7], "Modules Conf. : Readed from device");

  // Only models 0 and 1 add " - ID Modbus : <ID_Modbus>" to the node caption; models 3 and 13
  // above leave it out.
  EXPECT_EQ(Slave_Texts(0, without_prm).Node, "\"IO-Block 16\" - ID : 7 - ID Modbus : 17");
  EXPECT_EQ(Slave_Texts(1, without_prm).Node, "\"IO-Block 16\" - ID : 7 - ID Modbus : 17");
}

// ---- Selection ----

struct Selection_Case {
  const char* name;
  Selection_Rule rule;
  Tree_Place place;
  // The index Selected_Slave should return, or -1 when no slave is named.
  int32_t expected;  // in a list of three slaves
};

class Selection : public ::testing::TestWithParam<Selection_Case> {};

TEST_P(Selection, NamesTheSlaveOrNothing)
{
  // The list length 3 is the bound. An index of 3 or more gives -1, as do the Root and None
  // places. Slave_Node_Only accepts only a slave node. Slave_Or_Detail also accepts a detail line
  // and answers with its slave's index.
  EXPECT_EQ(Selected_Slave(GetParam().rule, GetParam().place, 3), GetParam().expected);
}

// The lambda turns each case's name into the test name, so a failure names the rule and the place.
INSTANTIATE_TEST_SUITE_P(
    Rules, Selection,
    ::testing::Values(
        Selection_Case{"NodeOnly_Slave", Selection_Rule::Slave_Node_Only, {Node_Kind::Slave, 1}, 1},
        Selection_Case{"NodeOnly_Detail", Selection_Rule::Slave_Node_Only, {Node_Kind::Detail, 1}, -1},
        Selection_Case{"NodeOnly_Root", Selection_Rule::Slave_Node_Only, {Node_Kind::Root, -1}, -1},
        Selection_Case{"NodeOnly_Nothing", Selection_Rule::Slave_Node_Only, {Node_Kind::None, -1}, -1},
        Selection_Case{"NodeOnly_BeyondList", Selection_Rule::Slave_Node_Only, {Node_Kind::Slave, 3}, -1},
        Selection_Case{"OrDetail_Slave", Selection_Rule::Slave_Or_Detail, {Node_Kind::Slave, 0}, 0},
        Selection_Case{"OrDetail_Detail", Selection_Rule::Slave_Or_Detail, {Node_Kind::Detail, 2}, 2},
        Selection_Case{"OrDetail_Root", Selection_Rule::Slave_Or_Detail, {Node_Kind::Root, -1}, -1},
        Selection_Case{"OrDetail_Nothing", Selection_Rule::Slave_Or_Detail, {Node_Kind::None, -1}, -1},
        Selection_Case{"OrDetail_BeyondList", Selection_Rule::Slave_Or_Detail, {Node_Kind::Detail, 3}, -1}),
    [](const ::testing::TestParamInfo<Selection_Case>& info) { return std::string(info.param.name); });

// ---- The editor's input and result ----

namespace {

// A decoded file with one GSD module and one module made by hand selected.
TGSD_File Decoded_Slave()
{
  TGSD_File gsd;
  gsd.NameFile_GSD = std::string(FABRIVO_TEST_DATA_DIR) + "/full_slave.gsd";
  // The decode is checked first. If it failed, Modules_List.at(1) below would throw instead of
  // giving a plain failure.
  EXPECT_TRUE(gsd.Decode_File().Ok());
  gsd.Selected_Modules.push_back(gsd.Modules_List.at(1));  // "8 DO", two parameter bytes
  // The by-hand module is marked by Hand_Made_Module_Reference, and its two config bytes 0x11 and
  // 0x22 feed the input and output counts that Store_Result checks.
  TModule by_hand;
  by_hand.Module_Reference = Hand_Made_Module_Reference;
  by_hand.Mod_Name = "by hand";
  by_hand.Len_Config = 2;
  by_hand.Config[0] = 0x11;
  by_hand.Config[1] = 0x22;
  gsd.Selected_Modules.push_back(by_hand);
  return gsd;
}

Slave_Editor_Result Ticked_Result()
{
  Slave_Editor_Result result;
  result.Controls.E_ID = "9";
  // "$10" is hexadecimal and is stored as 16.
  result.Controls.E_ID_Modbus = "$10";
  result.Controls.CB_En_Sync = true;
  result.Controls.CB_En_Freeze = true;
  result.Controls.CB_En_PROFI_TO = true;
  result.Controls.CB_En_Modbus_TO = true;
  result.Controls.E_TO_Modbus = "750";
  result.Controls.CB_Read_Mod_Conf = true;
  result.Controls.CB_SendBroadcast = true;
  result.GSDFile = Decoded_Slave();
  return result;
}

// A record that carries a rule and a CAN frame of each kind.
Device Mapped_Record()
{
  // Holds one BACnet rule in each list and one CAN frame each way, so the store tests can see
  // which modes keep these mappings and which drop them.
  Device record;
  record.ID = 4;
  record.Nome_GDS = "old.gsd";
  record.BACnet_Object_Read_List = {TBACnet_Rule{"Analog Input", "62", "1", "0", "16", "N", "t"}};
  record.BACnet_Object_Write_List = record.BACnet_Object_Read_List;
  record.Num_Rec_Frames_CAN = 1;
  record.Def_Rec_Frame_CAN[0].Cob_ID = "0x181";
  record.Num_Send_Frames_CAN = 1;
  record.Def_Send_Frame_CAN[0].Cob_ID = "0x201";
  return record;
}

struct Store_Case {
  const char* name;
  int model;
  Store_Mode mode;
  // reset_profi is the Reset_Data_PROFI value expected while the PROFI timeout box is ticked.
  // keeps_mappings says whether the BACnet rules and CAN frames survive the store.
  uint8_t reset_profi;  // with CB_En_PROFI_TO ticked
  bool keeps_mappings;
};

class Store_Result : public ::testing::TestWithParam<Store_Case> {
 protected:
  void SetUp() override { Load_Default_Language(); }
};

}  // namespace

TEST_P(Store_Result, WritesTheEditorsValuesWithTheModelsRules)
{
  const Store_Case& c = GetParam();
  Device record = Mapped_Record();
  // Store_Editor_Result returns true once every entry parses, and then overwrites the record's
  // fields from the editor's controls and decoded GSD file.
  ASSERT_TRUE(Store_Editor_Result(c.model, Ticked_Result(), "io.gsd", c.mode, record));

  EXPECT_EQ(record.ID, 9);
  EXPECT_EQ(record.ID_Modbus, 16);
  EXPECT_EQ(record.Ena_Sync, 1);
  EXPECT_EQ(record.Ena_Freeze, 1);
  // Models 2 and 3 leave Reset_Data_PROFI at 0 even with the box ticked; models 7, 11 and 13 store
  // 1.
  EXPECT_EQ(record.Reset_Data_PROFI, c.reset_profi);
  EXPECT_EQ(record.Reset_Data_Modbus, 1);  // model 3 too, on add as on modify
  EXPECT_EQ(record.TO_Modbus, 750);
  // Nome_GDS takes the bare name passed in, not the path of the file the editor decoded.
  EXPECT_EQ(record.Nome_GDS, "io.gsd");
  // Model, vendor, ident number and parameter data come from the decoded GSD file, not from the
  // record.
  EXPECT_EQ(record.Model_N, "\"IO-Block 16\"");
  EXPECT_EQ(record.Vendor_N, "\"Veltrano Test\"");
  EXPECT_EQ(record.Index_N, 0x1234);
  EXPECT_EQ(record.Prm_Data_Len, 10);
  EXPECT_EQ(record.Prm_Data.size(), 5u);
  EXPECT_EQ(record.Min_Slave_Intervall, 6);
  EXPECT_EQ(record.Num_Inp, 2);  // 0x11: two input bytes
  EXPECT_EQ(record.Num_Out, 4);  // "8 DO" (0x20) one output byte, 0x22 three
  EXPECT_TRUE(record.Mod_Conf_readed_from_Slave);
  EXPECT_TRUE(record.Send_in_Broadcast);
  // Mod_Sel gets one entry per selected module, in selection order. The GSD module keeps its
  // reference and no config bytes, while the by-hand module brings its name and both config bytes.
  ASSERT_EQ(record.Mod_Sel.size(), 2u);
  EXPECT_EQ(record.Mod_Sel[0].Riferimanto, 2);
  EXPECT_EQ(record.Mod_Sel[0].Len_Conf_Mod, 0);
  EXPECT_EQ(record.Mod_Sel[1].Desc_Mod, "by hand");
  EXPECT_EQ(record.Mod_Sel[1].Len_Conf_Mod, 2);
  EXPECT_EQ(record.Mod_Sel[1].Data_Conf_Mod[1], 0x22);
  // Prm_Data_Module runs parallel to Mod_Sel: two parameter bytes for "8 DO", the first 0x80, and
  // none for the by-hand module.
  ASSERT_EQ(record.Prm_Data_Module.size(), 2u);
  EXPECT_EQ(record.Prm_Data_Module[0].Len_User_Prm_Data, 2);
  EXPECT_EQ(record.Prm_Data_Module[0].User_Prm_Data[0], 0x80);
  EXPECT_EQ(record.Prm_Data_Module[1].Len_User_Prm_Data, 0);

  // New_Slave empties both BACnet rule lists and both CAN frame counts and clears the first
  // received frame's Cob_ID. Existing_Slave leaves all of them as they were.
  const size_t rules = c.keeps_mappings ? 1 : 0;
  EXPECT_EQ(record.BACnet_Object_Read_List.size(), rules);
  EXPECT_EQ(record.BACnet_Object_Write_List.size(), rules);
  EXPECT_EQ(record.Num_Rec_Frames_CAN, c.keeps_mappings ? 1 : 0);
  EXPECT_EQ(record.Num_Send_Frames_CAN, c.keeps_mappings ? 1 : 0);
  EXPECT_EQ(record.Def_Rec_Frame_CAN[0].Cob_ID, c.keeps_mappings ? "0x181" : "");
}

// Every model is run in both modes, so each model's PROFI rule is checked on add and on modify.
INSTANTIATE_TEST_SUITE_P(
    Models, Store_Result,
    ::testing::Values(Store_Case{"Model2_Add", 2, Store_Mode::New_Slave, 0, false},
                      Store_Case{"Model2_Modify", 2, Store_Mode::Existing_Slave, 0, true},
                      Store_Case{"Model3_Add", 3, Store_Mode::New_Slave, 0, false},
                      Store_Case{"Model3_Modify", 3, Store_Mode::Existing_Slave, 0, true},
                      Store_Case{"Model7_Add", 7, Store_Mode::New_Slave, 1, false},
                      Store_Case{"Model7_Modify", 7, Store_Mode::Existing_Slave, 1, true},
                      Store_Case{"Model11_Add", 11, Store_Mode::New_Slave, 1, false},
                      Store_Case{"Model11_Modify", 11, Store_Mode::Existing_Slave, 1, true},
                      Store_Case{"Model13_Add", 13, Store_Mode::New_Slave, 1, false},
                      Store_Case{"Model13_Modify", 13, Store_Mode::Existing_Slave, 1, true}),
    [](const ::testing::TestParamInfo<Store_Case>& info) { return std::string(info.param.name); });

TEST_F(Network_Page_Logic, EntriesThatAreNoNumbers)
{
  // "abc" is no number, so the Modbus ID falls back to the station address. An empty timeout falls
  // back to 1000, the same value New_Slave_Input puts in the box.
  Slave_Editor_Result result = Ticked_Result();
  result.Controls.E_ID_Modbus = "abc";
  result.Controls.E_TO_Modbus = "";
  Device record;
  ASSERT_TRUE(Store_Editor_Result(0, result, "io.gsd", Store_Mode::New_Slave, record));
  EXPECT_EQ(record.ID_Modbus, 9);  // the station address, as the loader gives it
  EXPECT_EQ(record.TO_Modbus, 1000);

  // An ID that does not parse as a whole, "9x", makes the store fail.
  result.Controls.E_ID = "9x";
  const Device before = Mapped_Record();
  Device untouched = before;
  // On failure the call returns false and leaves the record untouched: ID and Nome_GDS keep their
  // old values, and Mod_Sel stays empty as Mapped_Record made it.
  EXPECT_FALSE(Store_Editor_Result(0, result, "io.gsd", Store_Mode::Existing_Slave, untouched));
  EXPECT_EQ(untouched.ID, before.ID);
  EXPECT_EQ(untouched.Nome_GDS, before.Nome_GDS);
  EXPECT_TRUE(untouched.Mod_Sel.empty());
}

TEST_F(Network_Page_Logic, EditorInputForANewAndAnExistingSlave)
{
  // For a new slave, File_GSD is the copy's path and Decode_File is a separate path. New_Dev is 1,
  // the Keep_* flags are set, every option box starts unticked and the timeout shows "1000".
  const Slave_Editor_Input fresh = New_Slave_Input("/p/GSD_File/a.gsd", "/p/GSD_File/a.gsd.new");
  EXPECT_EQ(fresh.New_Dev, 1);
  EXPECT_EQ(fresh.File_GSD, "/p/GSD_File/a.gsd");
  EXPECT_EQ(fresh.Decode_File, "/p/GSD_File/a.gsd.new");
  EXPECT_TRUE(fresh.Keep_E_ID && fresh.Keep_E_ID_Modbus && fresh.Keep_CB_Read_Mod_Conf);
  EXPECT_TRUE(fresh.Controls.CB_En_Sync_Enabled && fresh.Controls.CB_En_Freeze_Enabled);
  EXPECT_FALSE(fresh.Controls.CB_En_Sync || fresh.Controls.CB_En_Freeze || fresh.Controls.CB_En_PROFI_TO ||
               fresh.Controls.CB_En_Modbus_TO || fresh.Controls.CB_SendBroadcast);
  EXPECT_EQ(fresh.Controls.E_TO_Modbus, "1000");
  EXPECT_FALSE(fresh.App_Use_Usr_PRM_Manually);
  EXPECT_EQ(fresh.App_Len_Usr_PRM_Manually, 0);

  Device record = Mapped_Record();
  record.ID_Modbus = 21;
  record.Ena_Sync = 1;
  record.Reset_Data_PROFI = 1;
  record.Reset_Data_Modbus = 1;
  record.TO_Modbus = 250;
  record.Prm_Data = {1, 255};
  record.Prm_Data_Modify = {3};
  record.Mod_Sel = {TModulo{5, "", 0, {}}, TModulo{6, "", 0, {}}};
  record.Prm_Data_Module = {TModulo_Prm_Data{1, {0x42}}};  // one entry short: the second gets none
  record.Use_Usr_PRM_Manually = true;
  record.Len_Usr_PRM_Manually = 1;
  record.Data_Usr_PRM_Manually[0] = 0x99;
  // For an existing slave, File_GSD is the project folder, then "/GSD_File/", then Nome_GDS, and
  // the same path is decoded. New_Dev is 0, and the Keep_* flags are cleared.
  const Slave_Editor_Input existing = Existing_Slave_Input(13, record, "/p");
  EXPECT_EQ(existing.New_Dev, 0);
  EXPECT_EQ(existing.File_GSD, "/p/GSD_File/old.gsd");
  EXPECT_EQ(existing.Decode_File, existing.File_GSD);
  EXPECT_FALSE(existing.Keep_E_ID || existing.Keep_E_ID_Modbus || existing.Keep_CB_Read_Mod_Conf);
  EXPECT_EQ(existing.Controls.E_ID, "4");
  EXPECT_EQ(existing.Controls.E_ID_Modbus, "21");
  EXPECT_TRUE(existing.Controls.CB_En_Sync);
  EXPECT_FALSE(existing.Controls.CB_En_Freeze);
  // For model 13, Reset_Data_PROFI 1 ticks the PROFI timeout box, and Reset_Data_Modbus 1 ticks
  // the Modbus one.
  EXPECT_TRUE(existing.Controls.CB_En_PROFI_TO);
  EXPECT_TRUE(existing.Controls.CB_En_Modbus_TO);
  EXPECT_EQ(existing.Controls.E_TO_Modbus, "250");
  EXPECT_EQ(existing.Array_Prm_Data, (std::vector<uint8_t>{1, 255}));
  EXPECT_EQ(existing.Array_Prm_Data_Modify, (std::vector<uint8_t>{3}));
  ASSERT_EQ(existing.List_Mod_Sel.size(), 2u);
  // The parameter list is padded to Mod_Sel's length, so every selected module has an entry.
  ASSERT_EQ(existing.Lista_Prm_Data_Mod.size(), 2u);
  EXPECT_EQ(existing.Lista_Prm_Data_Mod[0].User_Prm_Data[0], 0x42);
  EXPECT_EQ(existing.Lista_Prm_Data_Mod[1].Len_User_Prm_Data, 0);
  EXPECT_TRUE(existing.App_Use_Usr_PRM_Manually);
  EXPECT_EQ(existing.App_Data_Usr_PRM_Manually[0], 0x99);

  // Models 2 and 3 never tick the PROFI timeout box, whatever Reset_Data_PROFI holds.
  for (int model : {2, 3}) EXPECT_FALSE(Existing_Slave_Input(model, record, "/p").Controls.CB_En_PROFI_TO) << model;
}

// ---- check_IDs ----

namespace {

// Sets only the fields check_IDs compares: the name for the message, the two IDs and the broadcast
// flag.
Device Named(const char* name, int id, int id_modbus, bool broadcast = false)
{
  Device device;
  device.Model_N = name;
  device.ID = id;
  device.ID_Modbus = id_modbus;
  device.Send_in_Broadcast = broadcast;
  return device;
}

struct Check_Case {
  const char* name;
  int model;
  std::vector<Device> devices;
  // An empty text means check_IDs finds nothing wrong.
  const char* expected;
};

class Check_IDs : public ::testing::TestWithParam<Check_Case> {
 protected:
  void SetUp() override { Load_Default_Language(); }
};

}  // namespace

TEST_P(Check_IDs, GivesTheFirstFailure)
{
  // check_IDs returns the first failure's text, or an empty string when there is none.
  EXPECT_EQ(check_IDs(GetParam().model, GetParam().devices), GetParam().expected);
}

// A clash on the PROFIBUS ID is reported before a clash on the Modbus ID. In
// AddressBeforeModbusId, A and B share Modbus ID 7, but A and C sharing ID 1 is what is reported.
// The Modbus ID is compared only for models 0 and 1. The earlier device is named first, and two
// devices with Send in Broadcast fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, Check_IDs,
    ::testing::Values(
        Check_Case{"DistinctSlaves", 13, {Named("A", 1, 1), Named("B", 2, 2)}, ""},
        Check_Case{"SameAddressNamesTheFirstFirst", 13, {Named("C", 1, 1), Named("A", 5, 2), Named("B", 5, 3)},
                   "Error!! Device \"A\" has the same PROFIBUS ID of the device \"B\""},
        Check_Case{"SameModbusIdModel0", 0, {Named("A", 1, 7), Named("B", 2, 7)},
                   "Error!! Device \"A\" has the same Modbus ID of the device \"B\""},
        Check_Case{"SameModbusIdModel1", 1, {Named("A", 1, 7), Named("B", 2, 7)},
                   "Error!! Device \"A\" has the same Modbus ID of the device \"B\""},
        Check_Case{"SameModbusIdModel13", 13, {Named("A", 1, 7), Named("B", 2, 7)}, ""},
        Check_Case{"AddressBeforeModbusId", 0, {Named("A", 1, 7), Named("B", 2, 7), Named("C", 1, 8)},
                   "Error!! Device \"A\" has the same PROFIBUS ID of the device \"C\""},
        Check_Case{"TwoInBroadcast", 13, {Named("A", 1, 1, true), Named("B", 2, 2, true)},
                   "Error!! Only one device can have the Send in Broadcast option selected"},
        Check_Case{"OneInBroadcast", 13, {Named("A", 1, 1, true), Named("B", 2, 2)}, ""},
        Check_Case{"EmptyList", 13, {}, ""}),
    [](const ::testing::TestParamInfo<Check_Case>& info) { return std::string(info.param.name); });

// ---- Adding a slave with a scripted editor ----

namespace {

// The editor as a script: records what it was given, decodes the file as the editor does and
// answers OK (station address 3) or Cancel.
struct Scripted_Editor {
  // ok chooses between OK and Cancel. opened records each input, in order. decoded_bytes holds the
  // file the editor was asked to decode, read before the answer so that a Cancel still shows what
  // the editor was given.
  bool ok = true;
  std::vector<Slave_Editor_Input> opened;
  std::string decoded_bytes;

  // The lambda keeps this, so the Scripted_Editor must outlive the editor it hands out. On OK only
  // E_ID "3" and the decoded file are set, so the added slave's model name comes from the decoded
  // file.
  Slave_Editor Editor()
  {
    return [this](const Slave_Editor_Input& input) -> std::optional<Slave_Editor_Result> {
      opened.push_back(input);
      decoded_bytes.clear();
      Read_File_Bytes(input.Decode_File, decoded_bytes);
      if (!ok) return std::nullopt;
      Slave_Editor_Result result;
      result.Controls.E_ID = "3";
      result.GSDFile.NameFile_GSD = input.Decode_File;
      result.GSDFile.Decode_File();
      return result;
    };
  }
};

class Add_Slave_Test : public Network_Page_Logic {
 protected:
  void SetUp() override
  {
    Network_Page_Logic::SetUp();
    ASSERT_TRUE(Create_Directory(elsewhere_));
    // The source lies outside the project, so Add_Slave must copy it into the project's GSD_File
    // folder, where copy_ points.
    Write(source_, "#Profibus_DP\nModel_Name = \"New\"\n");
  }

  void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(Write_File_Atomic(path, text)); }
  // Runs model 13 with the fixture's editor and device list; devices_ grows only when the editor
  // answers OK.
  bool Add(const std::string& source) { return Add_Slave(13, project_, source, editor_.Editor(), devices_); }
  // Puts a file with the copy's name but the model "Old" in GSD_File, so a test can tell whether
  // Add_Slave replaced it.
  void Place_Old_Copy()
  {
    ASSERT_TRUE(Ensure_GSD_Folder(project_));
    Write(copy_, old_bytes_);
  }

  Temp_Folder temp_{"add_slave"};
  std::string project_ = temp_ / "PROJECTS/Plant";
  std::string elsewhere_ = temp_ / "elsewhere";
  std::string source_ = elsewhere_ + "/io.gsd";
  std::string copy_ = project_ + "/GSD_File/io.gsd";
  std::string old_bytes_ = "#Profibus_DP\nModel_Name = \"Old\"\n";
  Scripted_Editor editor_;
  Recorded_Messages boxes_;
  std::vector<Device> devices_;
};

}  // namespace

// With no copy yet, Add_Slave copies the source, opens the editor on the copy for both paths and
// appends a slave. The slave's Nome_GDS is the file name alone and its model comes from the copy,
// and no box is shown.
TEST_F(Add_Slave_Test, PlacesTheCopyAndAppendsTheSlave)
{
  ASSERT_TRUE(Add(source_));
  EXPECT_EQ(Expect_File_Bytes(copy_), "#Profibus_DP\nModel_Name = \"New\"\n");
  ASSERT_EQ(editor_.opened.size(), 1u);
  EXPECT_EQ(editor_.opened[0].File_GSD, copy_);
  EXPECT_EQ(editor_.opened[0].Decode_File, copy_);
  ASSERT_EQ(devices_.size(), 1u);
  EXPECT_EQ(devices_[0].ID, 3);
  EXPECT_EQ(devices_[0].Nome_GDS, "io.gsd");
  EXPECT_EQ(devices_[0].Model_N, "\"New\"");
  EXPECT_TRUE(boxes_.shown.empty());
}

// When the chosen file already is the copy, Add_Slave asks nothing and copies nothing, leaves no
// extra file behind, and still adds the slave.
TEST_F(Add_Slave_Test, PickingTheCopyItselfAsksNothingAndCopiesNothing)
{
  Place_Old_Copy();
  ASSERT_TRUE(Add(copy_));
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(Expect_File_Bytes(copy_), old_bytes_);
  EXPECT_EQ(temp_.Files(), (std::vector<std::string>{"PROJECTS/Plant/GSD_File/io.gsd", "elsewhere/io.gsd"}));
  EXPECT_EQ(devices_.size(), 1u);
}

TEST_F(Add_Slave_Test, ASameNamedFileElsewhere)
{
  Place_Old_Copy();
  // A different file with the copy's name brings a Yes/No box with Lang(185). No ends the add
  // before the editor opens and leaves the old copy.
  boxes_.Answer_Next(Box_Answer::No);
  EXPECT_FALSE(Add(source_));
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Confirm_Yes_No, Lang(185)}}));
  EXPECT_TRUE(editor_.opened.empty());
  EXPECT_EQ(Expect_File_Bytes(copy_), old_bytes_);

  // Yes, then Cancel in the editor: the editor saw the new file under the copy's name, the copy stays.
  boxes_.Answer_Next(Box_Answer::Yes);
  editor_.ok = false;
  EXPECT_FALSE(Add(source_));
  ASSERT_EQ(editor_.opened.size(), 1u);
  EXPECT_EQ(editor_.opened[0].File_GSD, copy_);
  // The editor decodes the new bytes from another path while File_GSD still names the copy. After
  // Cancel that other file no longer shows in temp_.Files().
  EXPECT_NE(editor_.opened[0].Decode_File, copy_);
  EXPECT_EQ(editor_.decoded_bytes, "#Profibus_DP\nModel_Name = \"New\"\n");
  EXPECT_EQ(Expect_File_Bytes(copy_), old_bytes_);
  EXPECT_EQ(temp_.Files(), (std::vector<std::string>{"PROJECTS/Plant/GSD_File/io.gsd", "elsewhere/io.gsd"}));
  EXPECT_TRUE(devices_.empty());

  // Yes, then OK: the copy is replaced.
  boxes_.Answer_Next(Box_Answer::Yes);
  editor_.ok = true;
  EXPECT_TRUE(Add(source_));
  EXPECT_EQ(Expect_File_Bytes(copy_), "#Profibus_DP\nModel_Name = \"New\"\n");
  EXPECT_EQ(temp_.Files(), (std::vector<std::string>{"PROJECTS/Plant/GSD_File/io.gsd", "elsewhere/io.gsd"}));
  ASSERT_EQ(devices_.size(), 1u);
  EXPECT_EQ(devices_[0].Model_N, "\"New\"");
}

// A source that cannot be read shows an error box with the Text_Gsd_Not_Copied text followed by
// the source path, and adds nothing.
TEST_F(Add_Slave_Test, ACopyThatFailsShowsAnErrorAndAddsNothing)
{
  const std::string missing = elsewhere_ + "/missing.gsd";
  EXPECT_FALSE(Add(missing));
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(Text_Gsd_Not_Copied) + missing}}));

  // "GSD_File" cannot be made a folder: a file has its name.
  boxes_.shown.clear();
  const std::string other_project = temp_ / "PROJECTS/Other";
  ASSERT_TRUE(Create_Directory(other_project));
  Write(other_project + "/GSD_File", "not a folder");
  editor_.opened.clear();
  EXPECT_FALSE(Add_Slave(13, other_project, source_, editor_.Editor(), devices_));
  // When GSD_File cannot be made a folder, the error names the source path too, and the editor
  // never opens.
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(Text_Gsd_Not_Copied) + source_}}));
  EXPECT_TRUE(editor_.opened.empty());
  EXPECT_TRUE(devices_.empty());
}

TEST_F(Add_Slave_Test, AReadOnlyGsdFolderShowsAnErrorAndAddsNothing)
{
  // The superuser ignores the folder's permissions, so the copy would not fail; the test is
  // skipped then.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  ASSERT_TRUE(Ensure_GSD_Folder(project_));
  ASSERT_EQ(chmod((project_ + "/GSD_File").c_str(), 0555), 0);
  EXPECT_FALSE(Add(source_));
  // Write permission is given back before the checks, so the folder is writable again whatever
  // they give.
  chmod((project_ + "/GSD_File").c_str(), 0755);
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(Text_Gsd_Not_Copied) + source_}}));
  EXPECT_TRUE(editor_.opened.empty());
  EXPECT_TRUE(devices_.empty());
}

TEST_F(Add_Slave_Test, WithoutAnEditorAddAndModifyEndAsCancelled)
{
  // An empty Slave_Editor makes Add_Slave and Modify_Slave return false and change neither the
  // list nor the record.
  EXPECT_FALSE(Add_Slave(13, project_, source_, Slave_Editor(), devices_));
  EXPECT_TRUE(devices_.empty());
  Device record = Mapped_Record();
  EXPECT_FALSE(Modify_Slave(13, project_, Slave_Editor(), record));
  EXPECT_EQ(record.ID, 4);
}

TEST_F(Add_Slave_Test, ModifyKeepsTheCopysNameAndTheMappings)
{
  Place_Old_Copy();
  Device record = Mapped_Record();
  record.Nome_GDS = "io.gsd";
  // Modify_Slave opens the editor on the project's copy with New_Dev 0. The ID comes from the
  // editor and the model name "Old" from the copy. Nome_GDS and the mappings stay as they were.
  ASSERT_TRUE(Modify_Slave(7, project_, editor_.Editor(), record));
  ASSERT_EQ(editor_.opened.size(), 1u);
  EXPECT_EQ(editor_.opened[0].File_GSD, copy_);
  EXPECT_EQ(editor_.opened[0].New_Dev, 0);
  EXPECT_EQ(record.ID, 3);
  EXPECT_EQ(record.Nome_GDS, "io.gsd");
  EXPECT_EQ(record.Model_N, "\"Old\"");
  EXPECT_EQ(record.BACnet_Object_Read_List.size(), 1u);
  EXPECT_EQ(record.Num_Rec_Frames_CAN, 1);

  // Cancel returns false and keeps the record as the first modify left it.
  editor_.ok = false;
  EXPECT_FALSE(Modify_Slave(7, project_, editor_.Editor(), record));
  EXPECT_EQ(record.ID, 3);
}

// ---- Loading and saving ----

namespace {

class Load_And_Save : public Network_Page_Logic {
 protected:
  void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(Write_File_Atomic(path, text)); }

  Temp_Folder temp_{"network_files"};
  // The three file paths sit in one temporary folder, named Net_Profi, Profi_Opt and
  // BACnet_SetAccess in that order.
  Network_File_Paths paths_{temp_ / "Net_Profi.xml", temp_ / "Profi_Opt.xml", temp_ / "BACnet_SetAccess.xml"};
  Recorded_Messages boxes_;
};

// Builds one <Device> element. Setting with_num_out to false leaves out Num_Out, which makes the
// loader fail on that device.
std::string Device_Xml(int id, bool with_num_out = true)
{
  return "<Device><ID>" + std::to_string(id) +
         "</ID><Name_GSD>s.gsd</Name_GSD><Model_N>M</Model_N><Vendor_N>V</Vendor_N><Index_N>1</Index_N>"
         "<Num_Inp>2</Num_Inp>" +
         (with_num_out ? "<Num_Out>3</Num_Out>" : "") + "<Mod_Sel></Mod_Sel></Device>";
}

// The watchdog factors are kept as text, so "$FF" comes back from a load unchanged.
const char* const Options_Xml =
    "<PROFIBUS_OPTIONS><WD_Time><WD_Fact1>$FF</WD_Fact1><WD_Fact2>1</WD_Fact2></WD_Time></PROFIBUS_OPTIONS>";

}  // namespace

TEST_F(Load_And_Save, AFileThatFailsIsNamedAndTheOthersAreKept)
{
  // The second device has no Num_Out. Loading empties the whole device list, including the four
  // devices set up here and the valid first device, yet it still reads the options file.
  // result.File names the file that failed.
  const std::string broken = "<NETWORK_PROFIBUS>" + Device_Xml(1) + Device_Xml(2, false) + "</NETWORK_PROFIBUS>";
  Write(paths_.Net_Profi, broken);
  Write(paths_.Profi_Opt, Options_Xml);
  Network_Data data;
  data.Devices.resize(4);
  const Net_File_Result result = Load_Network(paths_, 13, data);
  EXPECT_EQ(result.File, paths_.Net_Profi);
  EXPECT_TRUE(data.Devices.empty());
  EXPECT_EQ(data.WD_Fact1, "$FF");
  EXPECT_EQ(data.WD_Fact2, "1");

  // OK, then No: nothing is written.
  boxes_.Answer_Next(Box_Answer::No);
  // Saving over the file that failed to load first asks for confirmation. No leaves both files
  // byte for byte as they were.
  EXPECT_FALSE(Save_Network(paths_, 13, data, result.File));
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Confirm_Yes_No,
                                                   Lang(Text_Overwrite_Unloaded) + paths_.Net_Profi +
                                                       Lang(Text_Overwrite_Unloaded_Question)}}));
  EXPECT_EQ(Expect_File_Bytes(paths_.Net_Profi), broken);
  EXPECT_EQ(Expect_File_Bytes(paths_.Profi_Opt), Options_Xml);

  // Yes: the files are rewritten from what the page holds.
  boxes_.Answer_Next(Box_Answer::Yes);
  // Yes rewrites from what the page holds: no devices gives "<NETWORK_PROFIBUS/>", and the options
  // file comes back unchanged.
  EXPECT_TRUE(Save_Network(paths_, 13, data, result.File));
  EXPECT_EQ(Expect_File_Bytes(paths_.Net_Profi), "<NETWORK_PROFIBUS/>");
  EXPECT_EQ(Expect_File_Bytes(paths_.Profi_Opt), Options_Xml);
}

TEST_F(Load_And_Save, AFailedSaveIsShownWithTheFile)
{
  Network_File_Paths unwritable = paths_;
  unwritable.Profi_Opt = temp_ / "no_such_folder/Profi_Opt.xml";
  // Profi_Opt's folder does not exist, so the save fails, and the error box names that file.
  EXPECT_FALSE(Save_Network(unwritable, 13, Network_Data{}, ""));
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file cannot be written: " +
                                                                        unwritable.Profi_Opt}}));
}

TEST_F(Load_And_Save, MissingFilesGiveTheDefaults)
{
  Network_Data data;
  data.WD_Fact1 = "1";
  // Files that are not there count as a good load. The watchdog factors are reset to "0x1E" and
  // "0x0A", replacing the "1" set before.
  EXPECT_TRUE(Load_Network(paths_, 7, data).Ok());
  EXPECT_TRUE(data.Devices.empty());
  EXPECT_EQ(data.WD_Fact1, "0x1E");
  EXPECT_EQ(data.WD_Fact2, "0x0A");
}

TEST_F(Load_And_Save, FailuresAreWordedAsTheCompilerWordsThem)
{
  Write(paths_.Net_Profi, "<NETWORK_PROFIBUS>" + Device_Xml(1) + Device_Xml(2, false) + "</NETWORK_PROFIBUS>");
  Network_Data data;
  // The message gives the file name without its folder and the device's number counting from 1, so
  // the second device is 2.
  EXPECT_EQ(Net_File_Failure(Load_Network(paths_, 13, data)),
            "Error!! Missing element Num_Out in the file Net_Profi.xml, Device number 2");
  Write(paths_.Net_Profi, "<NETWORK_PROFIBUS>" + Device_Xml(1) + "</NETWORK_PROFIBUS>");
  Write(paths_.BACnet_SetAccess,
        "<B><BACnet_in_Read><row ID_PROFIBUS=\"1\" Data_Type=\"Analog Input\"/></BACnet_in_Read><BACnet_in_Write/></B>");
  // Model 7 also reads the BACnet rules file. A missing attribute is reported with its row and
  // list, while Net_Profi.xml still loads.
  const Net_File_Result rules = Load_Network(paths_, 7, data);
  EXPECT_EQ(Net_File_Failure(rules),
            "Error!! Missing attribute Eng_Unit in the file BACnet_SetAccess.xml, row 1 of the list BACnet_in_Read");
  EXPECT_EQ(data.Devices.size(), 1u);  // "Net_Profi.xml" loaded
  Write(paths_.Profi_Opt, "<PROFIBUS_OPTIONS>");
  // An options file that is not well-formed XML is reported by its file name.
  EXPECT_EQ(Net_File_Failure(Load_Network(paths_, 13, data)),
            "Error!! The file is not well-formed XML: Profi_Opt.xml");
}
