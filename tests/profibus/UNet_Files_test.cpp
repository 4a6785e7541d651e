// The network page's files: "Net_Profi.xml", "Profi_Opt.xml", "BACnet_SetAccess.xml", and the
// project's "GSD_File" folder.
#include "profibus/UNet_Files.h"

#include "platform/File_Io.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// Each test gets its own temporary folder, and paths_ points at the three network files inside it.
// None of those files exists until a test writes it.
class Net_Files : public ::testing::Test {
protected:
  void SetUp() override
  {
    paths_ = {Join_Path(folder_, "Net_Profi.xml"), Join_Path(folder_, "Profi_Opt.xml"),
              Join_Path(folder_, "BACnet_SetAccess.xml")};
  }

  // A failed write ends only this helper, as a fatal gtest assertion does in a void function; the
  // calling test carries on.
  void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(Write_File_Atomic(path, text)); }
  std::string Read(const std::string& path) { return Expect_File_Bytes(path); }
  // Loads a "Net_Profi.xml" holding the given "Device" elements.
  Network_Data Load_Devices(const std::string& devices, int model = 13)
  {
    // Only Net_Profi.xml is written. Profi_Opt.xml and the BACnet file are present only if the
    // test put them there, and the default model 13 never reads the BACnet file.
    Write(paths_.Net_Profi, "<NETWORK_PROFIBUS>" + devices + "</NETWORK_PROFIBUS>");
    Network_Data data;
    Net_File_Result result = Carica_XML(paths_, model, data);
    // On failure the message names the element that Carica_XML stopped at.
    EXPECT_TRUE(result.Ok()) << result.Element;
    return data;
  }

  // Declared before folder_, which is initialised from it. Members are built in declaration order,
  // so swapping the two would ask for the path of a folder not yet created.
  Temp_Folder temp_{"net_files"};
  std::string folder_ = temp_.Path();
  Network_File_Paths paths_;
};

// The mandatory elements of a "Device", with the given extra elements.
std::string Device_Xml(int id, const std::string& extra = "")
{
  // extra goes after the mandatory elements and before the closing tag, so each optional element
  // can be tried on its own.
  return "<Device><ID>" + std::to_string(id) +
         "</ID><Name_GSD>slave.gsd</Name_GSD><Model_N>\"M\"</Model_N><Vendor_N>\"V\"</Vendor_N>"
         "<Index_N>4660</Index_N><Num_Inp>2</Num_Inp><Num_Out>3</Num_Out><Mod_Sel></Mod_Sel>" +
         extra + "</Device>";
}

// Builds a list of count equal items. Items("Prm_Data", "Prm", 2) gives a Prm_Data list holding
// two Prm elements with text 7, and a count of 0 leaves only the list's opening and closing tags.
std::string Items(const char* list, const char* item, int count, const std::string& text = "7")
{
  std::string xml = std::string("<") + list + ">";
  for (int i = 0; i < count; ++i) xml += std::string("<") + item + ">" + text + "</" + item + ">";
  return xml + "</" + list + ">";
}

// Every field is set away from its default, so a save and load that drops any of them shows up.
// Model_N carries quotes, <, > and & to exercise escaping, and Vendor_N carries a non-ASCII
// letter.
Device Full_Device(int32_t id)
{
  Device device;
  device.ID = id;
  device.ID_Modbus = id + 100;
  device.Nome_GDS = "IO Block.gsd";
  device.Model_N = "\"IO-Block <16> & more\"";
  device.Vendor_N = "\"M\u00fcller\"";
  device.Index_N = 0x1234;
  device.Prm_Data_Len = 10;
  device.Prm_Data = {0x21, 1, 244};
  device.Prm_Data_Modify = {0x20, 1, 250};
  device.Num_Inp = 9;
  device.Num_Out = 2;
  TModulo gsd_module;
  // A GSD module: only its reference ends up in the record.
  gsd_module.Riferimanto = 3;
  TModulo hand_made;
  // The hand-made reference is what makes Desc_Mod and the configuration bytes part of the record.
  hand_made.Riferimanto = Hand_Made_Module_Reference;
  hand_made.Desc_Mod = "by hand";
  hand_made.Len_Conf_Mod = 3;
  hand_made.Data_Conf_Mod[0] = 0xC1;
  hand_made.Data_Conf_Mod[1] = 0x01;
  hand_made.Data_Conf_Mod[2] = 0x43;
  device.Mod_Sel = {gsd_module, hand_made};
  TModulo_Prm_Data prm;
  prm.Len_User_Prm_Data = 2;
  prm.User_Prm_Data[0] = 0x80;
  prm.User_Prm_Data[1] = 0x02;
  // One parameter entry per selected module; the second is left empty.
  device.Prm_Data_Module = {prm, TModulo_Prm_Data{}};
  device.Min_Slave_Intervall = 6;
  device.Mod_Conf_readed_from_Slave = true;
  device.Ena_Sync = 1;
  device.Use_Usr_PRM_Manually = true;
  device.Len_Usr_PRM_Manually = 2;
  device.Data_Usr_PRM_Manually[0] = 0xAA;
  device.Data_Usr_PRM_Manually[1] = 0x55;
  device.Reset_Data_PROFI = 1;
  device.TO_Modbus = 1500;
  device.Send_in_Broadcast = true;
  device.Num_Rec_Frames_CAN = 1;
  // These frames survive a load only for models where Model_Has_CAN_Frames holds.
  device.Def_Rec_Frame_CAN[0] = {"0x181", "2.0A (11 bits)", "8", "100", "rx", {"1", "2", "0", "0", "0", "0", "0", "0"}};
  device.Num_Send_Frames_CAN = 1;
  device.Def_Send_Frame_CAN[0] = {"0x201", "2.0B (29 bits)", "2", "On Timer", "50", "tx", {"3", "4", "0", "0", "0", "0", "0", "0"}};
  TBACnet_Rule rule;
  rule.DataType = "Analog Input";
  rule.EngUnit = "62";
  rule.Position = "1";
  rule.StartBit = "0";
  rule.Length = "16";
  rule.Mnemonic = "Temperature";
  // The list takes a copy, so setting Swap afterwards changes only the two write rules, and the
  // read rule keeps the default N.
  device.BACnet_Object_Read_List = {rule};
  rule.Swap = "Y";
  device.BACnet_Object_Write_List = {rule, rule};
  return device;
}

}  // namespace

// Pins the exact bytes. The element order is fixed and list items are written in decimal (0x0F
// becomes 15). Empty lists self-close. The GSD module's description and bytes are left out.
// Prm_Data_Len is written as stored rather than counted. Model 13 writes no CAN element even
// though a frame count is set.
TEST_F(Net_Files, WritesTheElementsInTheirOrder)
{
  Device device;
  device.ID = 5;
  device.ID_Modbus = 6;
  device.TO_Modbus = 1000;
  device.Nome_GDS = "a.gsd";
  device.Mod_Sel = {TModulo{4, "ignored for a GSD module", 2, {}}};
  device.Prm_Data_Module = {TModulo_Prm_Data{1, {0x0F}}};
  device.Prm_Data = {1};
  device.Num_Rec_Frames_CAN = 1;
  EXPECT_EQ(Net_Profi_Text(13, {device}),
            "<NETWORK_PROFIBUS><Device><ID>5</ID><ID_Modbus>6</ID_Modbus><Enable_Sync>0</Enable_Sync>"
            "<Enable_Freeze>0</Enable_Freeze><Reset_Data_PROFI>0</Reset_Data_PROFI>"
            "<Reset_Data_Modbus>0</Reset_Data_Modbus><TO_Modbus>1000</TO_Modbus>"
            "<Use_Usr_PRM_Manually>0</Use_Usr_PRM_Manually><Len_Usr_PRM_Manually>0</Len_Usr_PRM_Manually>"
            "<Data_Usr_PRM_Manually/><Name_GSD>a.gsd</Name_GSD><Model_N></Model_N><Vendor_N></Vendor_N>"
            "<Index_N>0</Index_N><Prm_Data_Len>0</Prm_Data_Len><Prm_Data><Prm>1</Prm></Prm_Data><Prm_Data_Modify/>"
            "<Num_Inp>0</Num_Inp><Num_Out>0</Num_Out><Mod_Sel><Module><Refer>4</Refer><Desc_Mod></Desc_Mod>"
            "<Len_Conf_Mod>0</Len_Conf_Mod><Data_Conf_Mod/></Module></Mod_Sel><Mod_Sel_Prm><Module>"
            "<Len_Data_Prm>1</Len_Data_Prm><Data_Prm><Data>15</Data></Data_Prm></Module></Mod_Sel_Prm>"
            "<Min_Slave_Intervall>0</Min_Slave_Intervall><Mod_Conf_readed_from_Dev>0</Mod_Conf_readed_from_Dev>"
            "<Send_in_Broadcast>0</Send_in_Broadcast></Device></NETWORK_PROFIBUS>");
  // The factors are written exactly as given, without conversion.
  EXPECT_EQ(Profi_Opt_Text("0x1E", "0x0A"),
            "<PROFIBUS_OPTIONS><WD_Time><WD_Fact1>0x1E</WD_Fact1><WD_Fact2>0x0A</WD_Fact2></WD_Time></PROFIBUS_OPTIONS>");
  // ID_PROFIBUS comes from the slave's ID, and the read rule's default Swap is written out as N.
  // The file ends with a version comment.
  EXPECT_EQ(BACnet_SetAccess_Text({Full_Device(3)}),
            "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"Analog Input\" Eng_Unit=\"62\" ID_PROFIBUS=\"3\" "
            "Position=\"1\" Bit=\"0\" Length=\"16\" Swap=\"N\" Mnemonic=\"Temperature\"/></BACnet_in_Read>"
            "<BACnet_in_Write><row Data_Type=\"Analog Input\" Eng_Unit=\"62\" ID_PROFIBUS=\"3\" Position=\"1\" "
            "Bit=\"0\" Length=\"16\" Swap=\"Y\" Mnemonic=\"Temperature\"/><row Data_Type=\"Analog Input\" "
            "Eng_Unit=\"62\" ID_PROFIBUS=\"3\" Position=\"1\" Bit=\"0\" Length=\"16\" Swap=\"Y\" "
            "Mnemonic=\"Temperature\"/></BACnet_in_Write></BACnet_to_Modbus><!--SW_VERSION = 1.103-->");
}

// For each model the test saves, loads and checks the fields, then saves the loaded data again and
// compares bytes. Load and save must therefore be exact inverses for everything that model keeps.
TEST_F(Net_Files, SaveLoadSaveGivesTheSameBytesForEveryKindOfModel)
{
  for (int model : {13, 11, 7, 0}) {
    SCOPED_TRACE("model " + std::to_string(model));
    Network_Data data;
    data.Devices = {Full_Device(3), Full_Device(7)};
    data.WD_Fact1 = "0x20";
    data.WD_Fact2 = "12";
    ASSERT_TRUE(Salva_XML(paths_, model, data).Ok());
    const std::string net = Read(paths_.Net_Profi);
    const std::string opt = Read(paths_.Profi_Opt);
    // Only models with BACnet rules write this file.
    const std::string bacnet = Model_Has_BACnet_Rules(model) ? Read(paths_.BACnet_SetAccess) : "";

    Network_Data loaded;
    ASSERT_TRUE(Carica_XML(paths_, model, loaded).Ok());
    ASSERT_EQ(loaded.Devices.size(), 2u);
    const Device& device = loaded.Devices[1];
    EXPECT_EQ(device.ID, 7);
    EXPECT_EQ(device.Vendor_N, "\"M\u00fcller\"");
    EXPECT_EQ(device.Model_N, "\"IO-Block <16> & more\"");
    EXPECT_EQ(device.Prm_Data_Modify, (std::vector<int32_t>{0x20, 1, 250}));
    ASSERT_EQ(device.Mod_Sel.size(), 2u);
    EXPECT_EQ(device.Mod_Sel[1].Desc_Mod, "by hand");
    EXPECT_EQ(device.Mod_Sel[1].Data_Conf_Mod[2], 0x43);
    EXPECT_EQ(device.Prm_Data_Module[0].User_Prm_Data[1], 0x02);
    EXPECT_TRUE(device.Mod_Conf_readed_from_Slave);
    EXPECT_EQ(device.Data_Usr_PRM_Manually[1], 0x55);
    EXPECT_EQ(loaded.WD_Fact1, "0x20");
    // The frames equal the saved ones exactly when the model keeps CAN frames; otherwise they load
    // empty.
    EXPECT_EQ(device.Def_Send_Frame_CAN[0] == Full_Device(7).Def_Send_Frame_CAN[0], Model_Has_CAN_Frames(model));
    EXPECT_EQ(device.BACnet_Object_Write_List.size(), Model_Has_BACnet_Rules(model) ? 2u : 0u);

    // Deleting first means the second save must create the file rather than leave the old bytes in
    // place.
    ASSERT_TRUE(std::filesystem::remove(paths_.Net_Profi));
    ASSERT_TRUE(Salva_XML(paths_, model, loaded).Ok());
    EXPECT_EQ(Read(paths_.Net_Profi), net);
    EXPECT_EQ(Read(paths_.Profi_Opt), opt);
    if (Model_Has_BACnet_Rules(model)) {
      EXPECT_EQ(Read(paths_.BACnet_SetAccess), bacnet);
    }
    // Removed so the next model starts without this model's rules file. For models without rules
    // the file is absent and remove just returns false.
    std::filesystem::remove(paths_.BACnet_SetAccess);
  }
}

// Missing files are not an error. The devices are cleared and the factors are set to their
// defaults, replacing whatever data held.
TEST_F(Net_Files, MissingFilesGiveAnEmptyNetworkWithTheDefaultFactors)
{
  Network_Data data;
  data.WD_Fact1 = "stale";
  data.Devices.resize(2);
  ASSERT_TRUE(Carica_XML(paths_, 7, data).Ok());
  EXPECT_TRUE(data.Devices.empty());
  EXPECT_EQ(data.WD_Fact1, "0x1E");
  EXPECT_EQ(data.WD_Fact2, "0x0A");

  // An empty list is saved as a root without children and loads back empty.
  ASSERT_TRUE(Salva_XML(paths_, 13, data).Ok());
  // No devices gives a root with no children, self-closed.
  EXPECT_EQ(Read(paths_.Net_Profi), "<NETWORK_PROFIBUS/>");
  // With no devices, model 13 creates no BACnet file.
  EXPECT_FALSE(File_Exists(paths_.BACnet_SetAccess));
  ASSERT_TRUE(Carica_XML(paths_, 13, data).Ok());
  EXPECT_TRUE(data.Devices.empty());
}

TEST_F(Net_Files, OptionalElementsTakeTheirDefaults)
{
  Network_Data data = Load_Devices(Device_Xml(9));
  ASSERT_EQ(data.Devices.size(), 1u);
  const Device& device = data.Devices[0];
  // ID_Modbus falls back to the ID and TO_Modbus to 1000; the other optional numbers and flags
  // fall back to 0 or false.
  EXPECT_EQ(device.ID_Modbus, 9);
  EXPECT_EQ(device.TO_Modbus, 1000);
  EXPECT_EQ(device.Ena_Sync, 0);
  EXPECT_EQ(device.Reset_Data_PROFI, 0);
  EXPECT_FALSE(device.Use_Usr_PRM_Manually);
  EXPECT_EQ(device.Len_Usr_PRM_Manually, 0);
  EXPECT_EQ(device.Prm_Data_Len, 0);
  EXPECT_TRUE(device.Prm_Data.empty());
  EXPECT_EQ(device.Min_Slave_Intervall, 0);
  EXPECT_FALSE(device.Send_in_Broadcast);
  EXPECT_EQ(device.Nome_GDS, "slave.gsd");
  EXPECT_EQ(device.Index_N, 4660);
  EXPECT_EQ(device.Num_Out, 3);

  // Each optional element on its own: one that does not convert leaves the others alone.
  data = Load_Devices(Device_Xml(9, "<TO_Modbus>abc</TO_Modbus><Enable_Sync>1</Enable_Sync>"
                                    "<Reset_Data_PROFI>257</Reset_Data_PROFI><Use_Usr_PRM_Manually>true</Use_Usr_PRM_Manually>"
                                    "<ID_Modbus>x</ID_Modbus><Send_in_Broadcast>1</Send_in_Broadcast>"));
  // Text that is no number keeps the default.
  EXPECT_EQ(data.Devices[0].TO_Modbus, 1000);
  EXPECT_EQ(data.Devices[0].Ena_Sync, 1);
  // 257 is not refused; it is stored as 1.
  EXPECT_EQ(data.Devices[0].Reset_Data_PROFI, 1);
  // The word true does not set the flag, while Send_in_Broadcast below shows that 1 does.
  EXPECT_FALSE(data.Devices[0].Use_Usr_PRM_Manually);
  // A bad ID_Modbus falls back to the ID, just as a missing one does.
  EXPECT_EQ(data.Devices[0].ID_Modbus, 9);
  EXPECT_TRUE(data.Devices[0].Send_in_Broadcast);
}

// Counts are clamped to the record's tables. A length of 300 becomes 237, and only the first 237
// of the 300 items are kept; a length of -4 becomes 0.
TEST_F(Net_Files, ListsStayWithinTheRecordsTables)
{
  Network_Data data = Load_Devices(Device_Xml(1, "<Len_Usr_PRM_Manually>300</Len_Usr_PRM_Manually>" +
                                                     Items("Data_Usr_PRM_Manually", "Byte_PRM", 300) +
                                                     Items("Prm_Data", "Prm", 3)) +
                                   Device_Xml(2, "<Len_Usr_PRM_Manually>-4</Len_Usr_PRM_Manually>" +
                                                     Items("Data_Usr_PRM_Manually", "Byte_PRM", 2, "x") +
                                                     "<Prm_Data><Prm>1</Prm><Prm>no</Prm></Prm_Data>"));
  ASSERT_EQ(data.Devices.size(), 2u);
  const Device& many = data.Devices[0];
  EXPECT_EQ(many.Len_Usr_PRM_Manually, 237);
  // Index 236 is the last place filled, and 237 stays 0.
  EXPECT_EQ(many.Data_Usr_PRM_Manually[236], 7);
  EXPECT_EQ(many.Data_Usr_PRM_Manually[237], 0);
  // Prm_Data takes as many items as its list holds, with no length element limiting it.
  EXPECT_EQ(many.Prm_Data, (std::vector<int32_t>{7, 7, 7}));
  const Device& bad = data.Devices[1];
  EXPECT_EQ(bad.Len_Usr_PRM_Manually, 0);
  // The items that are no number leave the byte at 0.
  EXPECT_EQ(bad.Data_Usr_PRM_Manually[0], 0);
  EXPECT_TRUE(bad.Prm_Data.empty());  // one item that is no number empties the array
}

// A Module element may be a bare number, which is taken as the reference. Only the module with
// reference 268435455 keeps its description and bytes, with its length of 40 capped at 21 although
// 30 bytes follow. Reference 5 loses both, and a Module without Refer gets reference 0.
TEST_F(Net_Files, ModulesLoadByReference)
{
  const std::string hand_made_bytes = Items("Data_Conf_Mod", "Byte_Conf", 30, "19");
  Network_Data data = Load_Devices(
      "<Device><ID>1</ID><Name_GSD>s.gsd</Name_GSD><Model_N/><Vendor_N/><Index_N>1</Index_N><Num_Inp>0</Num_Inp>"
      "<Num_Out>0</Num_Out><Mod_Sel>"
      "<Module>3</Module>"
      "<Module><Refer>5</Refer><Desc_Mod>name</Desc_Mod><Len_Conf_Mod>1</Len_Conf_Mod>" +
      Items("Data_Conf_Mod", "Byte_Conf", 1, "19") +
      "</Module>"
      "<Module><Refer>268435455</Refer><Desc_Mod>mine</Desc_Mod><Len_Conf_Mod>40</Len_Conf_Mod>" +
      hand_made_bytes +
      "</Module>"
      "<Module><Desc_Mod>no reference</Desc_Mod></Module>"
      "</Mod_Sel></Device>");
  ASSERT_EQ(data.Devices.size(), 1u);
  const std::vector<TModulo>& modules = data.Devices[0].Mod_Sel;
  ASSERT_EQ(modules.size(), 4u);
  EXPECT_EQ(modules[0].Riferimanto, 3);
  EXPECT_EQ(modules[1].Riferimanto, 5);
  EXPECT_EQ(modules[1].Desc_Mod, "");
  EXPECT_EQ(modules[1].Len_Conf_Mod, 0);
  EXPECT_EQ(modules[1].Data_Conf_Mod[0], 0);
  EXPECT_EQ(modules[2].Desc_Mod, "mine");
  EXPECT_EQ(modules[2].Len_Conf_Mod, 21);
  EXPECT_EQ(modules[2].Data_Conf_Mod[20], 19);
  EXPECT_EQ(modules[3].Riferimanto, 0);
  // No "Mod_Sel_Prm": one empty entry per selected module.
  ASSERT_EQ(data.Devices[0].Prm_Data_Module.size(), 4u);
  EXPECT_EQ(data.Devices[0].Prm_Data_Module[3].Len_User_Prm_Data, 0);
}

// Mod_Sel_Prm entries are matched to the selected modules by position.
TEST_F(Net_Files, ModuleParameterEntriesMatchTheSelectedModules)
{
  const std::string two_modules = "<Mod_Sel><Module>1</Module><Module>2</Module></Mod_Sel>";
  auto device = [&](const std::string& prm) {
    return "<Device><ID>1</ID><Name_GSD>s.gsd</Name_GSD><Model_N/><Vendor_N/><Index_N>1</Index_N>"
           "<Num_Inp>0</Num_Inp><Num_Out>0</Num_Out>" +
           two_modules + prm + "</Device>";
  };
  // Each entry claims 300 bytes and lists 250 items of value 513.
  const std::string entry = "<Module><Len_Data_Prm>300</Len_Data_Prm>" + Items("Data_Prm", "Data", 250, "513") + "</Module>";
  Network_Data data = Load_Devices(device("<Mod_Sel_Prm>" + entry + entry + entry + "</Mod_Sel_Prm>"));
  ASSERT_EQ(data.Devices[0].Prm_Data_Module.size(), 2u);  // a third entry has no module
  // 300 is capped at 245, and 513 loads as 1, as 257 did above.
  EXPECT_EQ(data.Devices[0].Prm_Data_Module[1].Len_User_Prm_Data, 245);
  EXPECT_EQ(data.Devices[0].Prm_Data_Module[1].User_Prm_Data[244], 1);

  data = Load_Devices(device("<Mod_Sel_Prm>" + entry + "</Mod_Sel_Prm>"));
  ASSERT_EQ(data.Devices[0].Prm_Data_Module.size(), 2u);  // a missing entry is empty
  EXPECT_EQ(data.Devices[0].Prm_Data_Module[0].Len_User_Prm_Data, 245);
  EXPECT_EQ(data.Devices[0].Prm_Data_Module[1].Len_User_Prm_Data, 0);

  data = Load_Devices(device("<Mod_Sel_Prm>" + entry + "<Module><Len_Data_Prm>1</Len_Data_Prm></Module></Mod_Sel_Prm>"));
  ASSERT_EQ(data.Devices[0].Prm_Data_Module.size(), 2u);  // an entry without "Data_Prm" empties all
  // Even the complete first entry is emptied, while the count stays at two.
  EXPECT_EQ(data.Devices[0].Prm_Data_Module[0].Len_User_Prm_Data, 0);
}

// Models 11 and 12 read the frames; model 13 does not.
TEST_F(Net_Files, CanFramesBelongToTheCanModelsOnly)
{
  std::string send_items;
  for (int i = 0; i < 60; ++i) send_items += "<Def_Send_Frame_CAN><Cob_ID>" + std::to_string(i) + "</Cob_ID></Def_Send_Frame_CAN>";
  const std::string xml = Device_Xml(1, "<Num_Rec_Frames_CAN>2</Num_Rec_Frames_CAN><Def_Rec_Frames_CAN><Def_Rec_Frame_CAN>"
                                        "<Cob_ID>0x181</Cob_ID><DefByte8>4</DefByte8></Def_Rec_Frame_CAN></Def_Rec_Frames_CAN>"
                                        "<Num_Send_Frames_CAN>80</Num_Send_Frames_CAN><Def_Send_Frames_CAN>" +
                                            send_items + "</Def_Send_Frames_CAN>");
  Network_Data data = Load_Devices(xml, 11);
  const Device& device = data.Devices[0];
  // The receive count is 2 but only one frame is listed, so the second frame is empty. A frame's
  // missing elements load as empty text, and DefByte8 lands in Def_Byte[7].
  EXPECT_EQ(device.Num_Rec_Frames_CAN, 2);
  EXPECT_EQ(device.Def_Rec_Frame_CAN[0].Cob_ID, "0x181");
  EXPECT_EQ(device.Def_Rec_Frame_CAN[0].Def_Byte[7], "4");
  EXPECT_EQ(device.Def_Rec_Frame_CAN[0].TimeOut, "");
  EXPECT_EQ(device.Def_Rec_Frame_CAN[1], TCAN_Rec_Frame{});
  // A send count of 80 with 60 frames listed is capped at Max_CAN_Frames, which is 50.
  EXPECT_EQ(device.Num_Send_Frames_CAN, 50);
  EXPECT_EQ(device.Def_Send_Frame_CAN[49].Cob_ID, "49");
  // A send frame without TypeSend loads as On Data Change.
  EXPECT_EQ(device.Def_Send_Frame_CAN[0].TypeSend, "On Data Change");

  // Saved by model 11, loaded and saved by model 13: the frames are gone.
  Network_Data other = Load_Devices(xml, 13);
  // Model 13 loads no frames, and its save writes no element with CAN in its name.
  EXPECT_EQ(other.Devices[0].Num_Rec_Frames_CAN, 0);
  ASSERT_TRUE(Salva_XML(paths_, 13, other).Ok());
  EXPECT_EQ(Read(paths_.Net_Profi).find("CAN"), std::string::npos);

  // Without the list of frames the count is kept and every frame is empty.
  data = Load_Devices(Device_Xml(1, "<Num_Rec_Frames_CAN>-3</Num_Rec_Frames_CAN><Num_Send_Frames_CAN>4</Num_Send_Frames_CAN>"), 12);
  // -3 becomes 0.
  EXPECT_EQ(data.Devices[0].Num_Rec_Frames_CAN, 0);
  EXPECT_EQ(data.Devices[0].Num_Send_Frames_CAN, 4);
  EXPECT_EQ(data.Devices[0].Def_Send_Frame_CAN[0], TCAN_Send_Frame{});
}

// Rows in the BACnet file are handed to the slave whose ID matches ID_PROFIBUS.
TEST_F(Net_Files, BACnetRulesGoToTheirSlavesForModel7Only)
{
  const std::string rows =
      "<BACnet_to_Modbus><BACnet_in_Read>"
      "<row Data_Type=\"Analog Input\" Eng_Unit=\"62\" ID_PROFIBUS=\"2\" Position=\"1\" Bit=\"0\" Length=\"16\" Mnemonic=\"T\"/>"
      "<row Data_Type=\"Binary Input\" Eng_Unit=\"95\" ID_PROFIBUS=\"9\" Position=\"1\" Bit=\"0\" Length=\"1\" Mnemonic=\"gone\"/>"
      "<row Data_Type=\"Binary Input\" ID_PROFIBUS=\"-1\"/>"
      "</BACnet_in_Read><BACnet_in_Write>"
      "<row Data_Type=\"Analog Output\" Eng_Unit=\"62\" ID_PROFIBUS=\"1\" Position=\"2\" Bit=\"0\" Length=\"8\" Swap=\"Y\" Mnemonic=\"W\"/>"
      "</BACnet_in_Write></BACnet_to_Modbus><!--SW_VERSION = 1.103-->";
  // The row for slave 9 has no loaded slave, and the row for -1 lacks most attributes. Both are
  // dropped without failing the load.
  Write(paths_.BACnet_SetAccess, rows);
  Network_Data data = Load_Devices(Device_Xml(1) + Device_Xml(2), 7);
  ASSERT_EQ(data.Devices.size(), 2u);
  ASSERT_EQ(data.Devices[1].BACnet_Object_Read_List.size(), 1u);
  // A row without Swap gets N.
  EXPECT_EQ(data.Devices[1].BACnet_Object_Read_List[0].Swap, "N");
  EXPECT_EQ(data.Devices[1].BACnet_Object_Read_List[0].Length, "16");
  ASSERT_EQ(data.Devices[0].BACnet_Object_Write_List.size(), 1u);
  EXPECT_EQ(data.Devices[0].BACnet_Object_Write_List[0].Swap, "Y");
  // Slave 1 has only a write rule, so its read list stays empty.
  EXPECT_TRUE(data.Devices[0].BACnet_Object_Read_List.empty());

  // The row naming slave 9 disappears on the next save.
  ASSERT_TRUE(Salva_XML(paths_, 7, data).Ok());
  EXPECT_EQ(Read(paths_.BACnet_SetAccess).find("gone"), std::string::npos);

  // Any other model neither reads nor writes the file.
  Write(paths_.BACnet_SetAccess, rows);
  data = Load_Devices(Device_Xml(1) + Device_Xml(2), 13);
  EXPECT_TRUE(data.Devices[1].BACnet_Object_Read_List.empty());
  ASSERT_TRUE(Salva_XML(paths_, 13, data).Ok());
  // Model 13 leaves the file byte for byte as it was written.
  EXPECT_EQ(Read(paths_.BACnet_SetAccess), rows);
}

// Each bad Net_Profi.xml must fail with its status, file, element and device index. data must keep
// everything it held before the load.
TEST_F(Net_Files, AFailedLoadLeavesTheDataAndTellsWhatAndWhere)
{
  struct Case {
    const char* what;
    std::string net_profi;
    Net_File_Status status;
    const char* element;
    int32_t item;
  };
  // The root element's name is not checked, so R passes. Item is the failing device's position,
  // and it is -1 when the file does not parse at all.
  const Case cases[] = {
      {"malformed", "<NETWORK_PROFIBUS><Device>", Net_File_Status::Malformed, "", -1},
      {"no ID", "<R>" + Device_Xml(1) + "<Device><Name_GSD>a</Name_GSD></Device></R>", Net_File_Status::Missing_Element, "ID", 1},
      {"ID no number", "<R><Device><ID>1x</ID></Device></R>", Net_File_Status::Bad_Number, "ID", 0},
      {"no Mod_Sel", "<R><Device><ID>1</ID><Name_GSD>a</Name_GSD><Model_N/><Vendor_N/><Index_N>1</Index_N>"
                     "<Num_Inp>0</Num_Inp><Num_Out>0</Num_Out></Device></R>",
       Net_File_Status::Missing_Element, "Mod_Sel", 0},
      {"path in Name_GSD", "<R><Device><ID>1</ID><Name_GSD>../../etc/passwd</Name_GSD></Device></R>",
       Net_File_Status::Unsafe_File_Name, "Name_GSD", 0},
      {"separator in Name_GSD", "<R><Device><ID>1</ID><Name_GSD>sub\\a.gsd</Name_GSD></Device></R>",
       Net_File_Status::Unsafe_File_Name, "Name_GSD", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(paths_.Net_Profi, c.net_profi);
    Network_Data data;
    data.Devices.resize(3);
    data.WD_Fact1 = "kept";
    Net_File_Result result = Carica_XML(paths_, 13, data);
    EXPECT_EQ(result.Status, c.status);
    EXPECT_EQ(result.File, paths_.Net_Profi);
    EXPECT_EQ(result.Element, c.element);
    EXPECT_EQ(result.Item, c.item);
    // Nothing is cleared or replaced when the load fails.
    EXPECT_EQ(data.Devices.size(), 3u);
    EXPECT_EQ(data.WD_Fact1, "kept");
  }

  // "Profi_Opt.xml" that exists needs all three elements; a BACnet row needs its attributes.
  Write(paths_.Net_Profi, "<NETWORK_PROFIBUS>" + Device_Xml(1) + "</NETWORK_PROFIBUS>");
  // An existing options file is checked even though the devices loaded fine, and on its failure
  // the devices are not handed over.
  Write(paths_.Profi_Opt, "<PROFIBUS_OPTIONS><WD_Time><WD_Fact1>1</WD_Fact1></WD_Time></PROFIBUS_OPTIONS>");
  Network_Data data;
  Net_File_Result result = Carica_XML(paths_, 13, data);
  EXPECT_EQ(result.Status, Net_File_Status::Missing_Element);
  EXPECT_EQ(result.Element, "WD_Fact2");
  EXPECT_TRUE(data.Devices.empty());
  // Removed so that loading gets past the options and reaches the BACnet file.
  ASSERT_TRUE(std::filesystem::remove(paths_.Profi_Opt));
  // A row for slave 1 that lacks Eng_Unit fails, unlike the rows for unknown slaves above.
  Write(paths_.BACnet_SetAccess, "<B><BACnet_in_Read><row ID_PROFIBUS=\"1\" Data_Type=\"x\"/></BACnet_in_Read></B>");
  result = Carica_XML(paths_, 7, data);
  EXPECT_EQ(result.Status, Net_File_Status::Missing_Element);
  EXPECT_EQ(result.Element, "Eng_Unit");
  EXPECT_EQ(result.Item, 0);
  // Both lists are required, and the error names the missing write list.
  Write(paths_.BACnet_SetAccess, "<B><BACnet_in_Read/></B>");
  EXPECT_EQ(Carica_XML(paths_, 7, data).Element, "BACnet_in_Write");
  EXPECT_TRUE(data.Devices.empty());
}

// Salva_XML writes Net_Profi.xml before Profi_Opt.xml. The later failure is reported with its own
// file, and the already rewritten first file is not restored.
TEST_F(Net_Files, AFailedSaveIsReportedAndLeavesTheOldFile)
{
  Network_Data data;
  data.Devices = {Full_Device(1)};
  ASSERT_TRUE(Salva_XML(paths_, 13, data).Ok());
  const std::string before = Read(paths_.Net_Profi);
  Network_File_Paths unwritable = paths_;
  unwritable.Profi_Opt = Join_Path(folder_, "no_such_folder/Profi_Opt.xml");
  data.Devices.clear();
  Net_File_Result result = Salva_XML(unwritable, 13, data);
  EXPECT_EQ(result.Status, Net_File_Status::Write_Failed);
  EXPECT_EQ(result.File, unwritable.Profi_Opt);
  unwritable.Net_Profi = Join_Path(folder_, "no_such_folder/Net_Profi.xml");
  EXPECT_EQ(Save_Net_Profi(unwritable.Net_Profi, 13, {Full_Device(1)}).Status, Net_File_Status::Write_Failed);
  // Only Net_Profi.xml and Profi_Opt.xml remain, so neither failed write left a temporary file
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2);  // no temporary files left
  EXPECT_NE(Read(paths_.Net_Profi), before);  // the first file was written whole before the failure
}

// The copy path is the project's GSD_File folder plus the source's file name. Is_The_Copy tells
// whether the source already is that copy, and Target_Exists tells whether a copy is already
// there.
TEST_F(Net_Files, GsdCopiesGoIntoTheProjectsGsdFolder)
{
  const std::string project = Join_Path(folder_, "PROJECTS/New");
  ASSERT_TRUE(Ensure_GSD_Folder(project));  // creates the missing parents too
  EXPECT_TRUE(Directory_Exists(Join_Path(project, "GSD_File")));

  const std::string source = Join_Path(folder_, "Slave.GSD");
  Write(source, "#Profibus_DP\n");
  GSD_Copy_Plan plan = Plan_GSD_Copy(source, project);
  EXPECT_EQ(plan.Copy_Path, Join_Path(project, "GSD_File/Slave.GSD"));
  EXPECT_FALSE(plan.Is_The_Copy);
  EXPECT_FALSE(plan.Target_Exists);
  ASSERT_TRUE(Copy_GSD_File(source, plan.Copy_Path));
  EXPECT_EQ(Read(plan.Copy_Path), "#Profibus_DP\n");
  EXPECT_TRUE(Plan_GSD_Copy(source, project).Target_Exists);

  EXPECT_TRUE(Plan_GSD_Copy(plan.Copy_Path, project).Is_The_Copy);
  // A path that reaches the copy through .. still counts as the copy.
  EXPECT_TRUE(Plan_GSD_Copy(Join_Path(project, "GSD_File/../GSD_File/Slave.GSD"), project).Is_The_Copy);
  // A folder whose name differs only in case is another folder here: its file is copied.
  const std::string other = Join_Path(project, "gsd_file/Slave.GSD");
  ASSERT_TRUE(Create_Directory(Join_Path(project, "gsd_file")));
  Write(other, "#Profibus_DP\nVendor_Name = \"Other\"\n");
  // Copy_Path still points into GSD_File, and since a copy already exists there, Target_Exists is
  // set.
  GSD_Copy_Plan from_other = Plan_GSD_Copy(other, project);
  EXPECT_FALSE(from_other.Is_The_Copy);
  EXPECT_TRUE(from_other.Target_Exists);
  EXPECT_EQ(from_other.Copy_Path, plan.Copy_Path);
  // Copying a missing source fails and leaves the existing copy as it was.
  EXPECT_FALSE(Copy_GSD_File(Join_Path(folder_, "missing.gsd"), plan.Copy_Path));
  EXPECT_EQ(Read(plan.Copy_Path), "#Profibus_DP\n");

  EXPECT_EQ(GSD_Copy_Path(project, "a.gsd"), Join_Path(project, "GSD_File/a.gsd"));
  for (const char* name : {"", ".", "..", "../a.gsd", "a/b.gsd", "a\\b.gsd", "..\\a.gsd"})
    EXPECT_EQ(GSD_Copy_Path(project, name), "") << name;
  // Dots inside a name lead nowhere else.
  for (const char* name : {"x..gsd", "Slave..V2.GSD", "...", "..a"})
    EXPECT_EQ(GSD_Copy_Path(project, name), Join_Path(project, std::string("GSD_File/") + name)) << name;
}

// Dots inside Name_GSD are not taken for a path component, so the load succeeds.
TEST_F(Net_Files, AGsdNameWithDotsInsideLoads)
{
  std::string device = Device_Xml(1);
  device.replace(device.find("slave.gsd"), std::string_view("slave.gsd").size(), "Slave..V2.gsd");
  Network_Data data = Load_Devices(device);
  ASSERT_EQ(data.Devices.size(), 1u);
  EXPECT_EQ(data.Devices[0].Nome_GDS, "Slave..V2.gsd");
}

// For a GSD module only the reference is stored, and its parameter bytes go to the separate
// parameter entry. For the hand-made reference, Mod_Name and the configuration are stored as well.
TEST(Device, ConvertsSelectedModulesForTheRecord)
{
  TModule gsd_module;
  gsd_module.Module_Reference = 2;
  gsd_module.Mod_Name = "from the file";
  gsd_module.Len_Config = 1;
  gsd_module.Config[0] = 0x13;
  gsd_module.Ext_Module_Prm_Data_Len = 2;
  gsd_module.Ext_User_Prm_Data_Modify[1] = 9;
  TModulo stored = Modulo_From_Module(gsd_module);
  EXPECT_EQ(stored.Riferimanto, 2);
  EXPECT_EQ(stored.Desc_Mod, "");
  EXPECT_EQ(stored.Len_Conf_Mod, 0);
  EXPECT_EQ(stored.Data_Conf_Mod[0], 0);
  TModulo_Prm_Data prm = Prm_Data_From_Module(gsd_module);
  EXPECT_EQ(prm.Len_User_Prm_Data, 2);
  EXPECT_EQ(prm.User_Prm_Data[1], 9);

  gsd_module.Module_Reference = Hand_Made_Module_Reference;
  stored = Modulo_From_Module(gsd_module);
  EXPECT_EQ(stored.Desc_Mod, "from the file");
  EXPECT_EQ(stored.Len_Conf_Mod, 1);
  EXPECT_EQ(stored.Data_Conf_Mod[0], 0x13);
  // Rebuilding a hand-made module restores its name and configuration and derives Byte_In from the
  // configuration byte. The rebuilt module has no extended parameters.
  TModule rebuilt = Hand_Made_Module(stored);
  EXPECT_EQ(rebuilt.Module_Reference, Hand_Made_Module_Reference);
  EXPECT_EQ(rebuilt.Mod_Name, "from the file");
  EXPECT_EQ(rebuilt.Byte_In(), 4);
  EXPECT_EQ(rebuilt.Ext_Module_Prm_Data_Len, 0);
  // A stored length beyond the table is capped at Config_Size.
  stored.Len_Conf_Mod = 99;
  EXPECT_EQ(Hand_Made_Module(stored).Len_Config, Config_Size);

  std::vector<Device> devices(3);
  devices[1].ID = 7;
  devices[2].ID = 7;
  // The first matching slave's index is returned, and -1 when none matches.
  EXPECT_EQ(Find_PROFIBUS_Slave(devices, 7), 1);
  EXPECT_EQ(Find_PROFIBUS_Slave(devices, 8), -1);
  EXPECT_EQ(TBACnet_Rule{}.Swap, "N");
}

// Def_Rec_Frame_CAN and Def_Send_Frame_CAN behave as fixed arrays of Max_CAN_Frames places, each
// copied with its Device.
TEST(Device, CanFramePlacesKeepWhatIsWrittenAndReadEmptyOtherwise)
{
  Device slave;
  // Reading through a const reference checks that every place exists and is empty before anything
  // is written.
  const Device& unwritten = slave;
  EXPECT_EQ(unwritten.Def_Rec_Frame_CAN.size(), static_cast<size_t>(Max_CAN_Frames));
  EXPECT_EQ(unwritten.Def_Rec_Frame_CAN[49], TCAN_Rec_Frame{});
  EXPECT_EQ(std::count(unwritten.Def_Send_Frame_CAN.begin(), unwritten.Def_Send_Frame_CAN.end(), TCAN_Send_Frame{}),
            Max_CAN_Frames);
  // Place 50 is past the end, since indices run from 0 to 49.
  EXPECT_THROW((void)unwritten.Def_Rec_Frame_CAN.at(50), std::out_of_range);
  EXPECT_EQ(unwritten.Def_Rec_Frame_CAN, Device{}.Def_Rec_Frame_CAN);

  slave.Def_Rec_Frame_CAN[3].Cob_ID = "0x181";
  // The copy is taken between two writes, so it holds only the first.
  Device copy = slave;
  slave.Def_Rec_Frame_CAN[3].Def_Byte[0] = "4";
  EXPECT_EQ(copy.Def_Rec_Frame_CAN[3].Cob_ID, "0x181") << "a copy has places of its own";
  EXPECT_EQ(copy.Def_Rec_Frame_CAN[3].Def_Byte[0], "");
  EXPECT_FALSE(copy.Def_Rec_Frame_CAN == slave.Def_Rec_Frame_CAN);
  copy = slave;
  EXPECT_EQ(copy.Def_Rec_Frame_CAN, slave.Def_Rec_Frame_CAN);

  // Filling with empty frames gives the same places as never writing them.
  copy.Def_Rec_Frame_CAN.fill(TCAN_Rec_Frame{});
  EXPECT_EQ(copy.Def_Rec_Frame_CAN, Device{}.Def_Rec_Frame_CAN) << "emptied places equal places never written";
  slave.Def_Rec_Frame_CAN = {};
  EXPECT_EQ(slave.Def_Rec_Frame_CAN[3], TCAN_Rec_Frame{});
}
