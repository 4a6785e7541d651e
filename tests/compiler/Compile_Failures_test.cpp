// Every way a compile or a save can fail: one error box with the exact text, and the "bin" folder
// exactly as it was.
#include "compiler/Compiler_Test_Support.h"
#include "compiler/UCompiler.h"
#include "platform/Message_Box.h"
#include "profibus/UNet_Files.h"
#include "shell/UPargen_File.h"

#include <functional>

namespace {

// One slave at address 3 with no input and two output bytes, module reference 1 and the GSD file
// io.gsd. Most failure cases edit this text with Replaced.
const char* const Valid_Slave =
    "<NETWORK_PROFIBUS><Device><ID>3</ID><Name_GSD>io.gsd</Name_GSD><Model_N>m</Model_N><Vendor_N>v</Vendor_N>"
    "<Index_N>4660</Index_N><Prm_Data/><Num_Inp>0</Num_Inp><Num_Out>2</Num_Out><Mod_Sel><Module>1</Module></Mod_Sel>"
    "<Min_Slave_Intervall>1</Min_Slave_Intervall><Mod_Conf_readed_from_Dev>0</Mod_Conf_readed_from_Dev></Device></NETWORK_PROFIBUS>";

// Replaces only the first occurrence. When the pattern is absent it records a test failure and
// returns the text unchanged, so a stale pattern cannot go unnoticed while the valid project is
// tested.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A pargen.xml that every model compiles.
std::string Any_Model_Pargen()
{
  std::string elements = "<Profi_ID>1</Profi_ID><Profi_Baud>0</Profi_Baud>";
  // These elements are set to 0 and the Eth_ address bytes to 1, so each model finds the elements
  // it reads.
  for (const char* name : {"Modbus_Slave_READ_INPUT_REG", "Modbus_TCP_Slave_READ_INPUT_REG", "Eth_EN_GAT", "Eth_PORT", "CAN_Baud"})
    elements += std::string("<") + name + ">0</" + name + ">";
  for (const char* prefix : {"Eth_IP", "Eth_SM", "Eth_GAT"})
    for (int i = 1; i <= 4; ++i) elements += std::string("<") + prefix + std::to_string(i) + ">1</" + prefix + std::to_string(i) + ">";
  return "<Par_Gen>" + elements + "</Par_Gen>";
}

// Seeds the three bin files with known text, so that a test can tell whether a compile replaced
// them.
void Write_Base_Project(const Temp_Project& project)
{
  project.Write("pargen.xml", Any_Model_Pargen());
  project.Write("Net_Profi.xml", Valid_Slave);
  std::string gsd;
  // A failed ASSERT here ends only this helper, not the calling test.
  ASSERT_TRUE(Read_File_Bytes(std::string(FABRIVO_TEST_DATA_DIR) + "/io.gsd", gsd));
  project.Write("GSD_File/io.gsd", gsd);
  project.Write("bin/bank.bin", "previous bank");
  project.Write("bin/bank2.bin", "previous bank2");
  project.Write("bin/bank_can.bin", "previous bank_can");
}

// "Net_Profi.xml" with `count` copies of the valid slave, at addresses 0, 1, 2 ... with `device` edits.
std::string Network_Of(int count, const std::function<void(Device&)>& edit)
{
  std::vector<Device> devices;
  std::vector<Device> loaded;
  Temp_Project scratch;
  scratch.Write("Net_Profi.xml", Valid_Slave);
  // The single slave from Valid_Slave is loaded once and copied for each address.
  EXPECT_TRUE(Load_Net_Profi(scratch.Path("Net_Profi.xml"), 13, loaded).Ok());
  for (int id = 0; id < count; ++id) {
    // at(0) throws if loading produced no device.
    Device device = loaded.at(0);
    device.ID = id;
    edit(device);
    devices.push_back(device);
  }
  return Net_Profi_Text(12, devices);
}

Device& Hand_Made_Modules(Device& device, int count)
{
  // Each hand-made module adds 21 bytes to Chk_Cfg, so 12 modules give the 252 bytes of the
  // Chk_Cfg case. Prm_Data_Module gets as many entries, so the two lists stay the same length.
  device.Mod_Sel.assign(static_cast<std::size_t>(count), TModulo{Hand_Made_Module_Reference, "h", 21, {}});
  device.Prm_Data_Module.assign(static_cast<std::size_t>(count), TModulo_Prm_Data{});
  return device;
}

struct Failure_Case {
  const char* name;
  int model;
  std::function<void(const Temp_Project&)> arrange;
  std::string message;
};

std::vector<Failure_Case> Failure_Cases()
{
  // Both lambdas capture their text by value, so each arranger keeps its own copy after
  // Failure_Cases returns.
  auto write = [](const char* file, std::string text) { return [=](const Temp_Project& p) { p.Write(file, text); }; };
  auto network = [](std::string text) { return [=](const Temp_Project& p) { p.Write("Net_Profi.xml", text); }; };
  return {
      {"no pargen.xml", 13, [](const Temp_Project& p) { p.Remove("pargen.xml"); },
       "Error!! The communication parameters are not set: open the communication settings and confirm them with OK before updating the device."},
      {"no pargen.xml, CAN model", 12, [](const Temp_Project& p) { p.Remove("pargen.xml"); },
       "Error!! The communication parameters are not set: open the communication settings and confirm them with OK before updating the device."},
      {"pargen.xml malformed", 0, write("pargen.xml", "<Par_Gen><Profi_ID>1</Profi_ID>"), "Error!! The file is not well-formed XML: pargen.xml"},
      {"Profi_ID missing", 13, write("pargen.xml", "<Par_Gen><Profi_Baud>0</Profi_Baud></Par_Gen>"),
       "Error!! Missing element Profi_ID in the file pargen.xml"},
      {"Profi_Baud not a number", 11, write("pargen.xml", Replaced(Any_Model_Pargen(), "<Profi_Baud>0<", "<Profi_Baud>fast<")),
       "Error!! Not a number: element Profi_Baud = \"fast\" in the file pargen.xml"},
      {"Net_Profi.xml malformed", 13, write("Net_Profi.xml", "<NETWORK_PROFIBUS><Device>"), "Error!! The file is not well-formed XML: Net_Profi.xml"},
      {"Index_N missing", 13, network(Replaced(Valid_Slave, "<Index_N>4660</Index_N>", "")),
       "Error!! Missing element Index_N in the file Net_Profi.xml, Device number 1"},
      {"Num_Out not a number", 5, network(Replaced(Valid_Slave, "<Num_Out>2<", "<Num_Out>two<")),
       "Error!! Not a number: element Num_Out in the file Net_Profi.xml, Device number 1"},
      {"GSD name with a folder", 0, network(Replaced(Valid_Slave, "<Name_GSD>io.gsd<", "<Name_GSD>../io.gsd<")),
       "Error!! Not a plain file name: element Name_GSD in the file Net_Profi.xml, Device number 1"},
      {"Profi_Opt.xml malformed", 4, write("Profi_Opt.xml", "<PROFIBUS_OPTIONS>"), "Error!! The file is not well-formed XML: Profi_Opt.xml"},
      {"GSD copy missing", 13, [](const Temp_Project& p) { p.Remove("GSD_File/io.gsd"); },
       "Error!! The GSD file of the slave is missing: io.gsd, slave with address 3"},
      {"module no longer in the GSD copy", 13, network(Replaced(Valid_Slave, "<Module>1</Module>", "<Module>9</Module>")),
       "Error!! The GSD file holds no module with the reference 9 in the file io.gsd, slave with address 3"},
      {"address outside the table", 13, network(Replaced(Valid_Slave, "<ID>3<", "<ID>128<")),
       "Error!! The PROFIBUS address must be between 0 and 127: 128"},
      {"two slaves at one address", 12, network(Network_Of(2, [](Device& d) { d.ID = 3; })), "Error!! Two slaves have the PROFIBUS address 3"},
      {"Set_Prm telegram of 245 bytes", 13, network(Network_Of(1, [](Device& d) { d.Prm_Data.assign(238, 1); })),
       "Error!! The parameter telegram (Set_Prm) is longer than 244 bytes: 245, slave with address 0"},
      {"Chk_Cfg of 252 bytes", 7, network(Network_Of(1, [](Device& d) { Hand_Made_Modules(d, 12); })),
       "Error!! The configuration telegram (Chk_Cfg) is longer than 244 bytes: 252, slave with address 0"},
      {"bank.bin beyond 64 KB", 13,
       network(Network_Of(100, [](Device& d) {
         // Eleven modules give a Chk_Cfg of 11 × 21 = 231 bytes, and with the other settings 100
         // slaves overflow 65536 bytes.
         Hand_Made_Modules(d, 11);
         d.Use_Usr_PRM_Manually = true;
         d.Len_Usr_PRM_Manually = 237;
         d.Num_Out = 244;
       })),
       "Error!! The configuration does not fit into the device: bank.bin would hold more than 65536 bytes: 76808"},
      {"PDO_Access.xml malformed", 13, write("PDO_Access.xml", "<P>"), "Error!! The file is not well-formed XML: PDO_Access.xml"},
      {"SDO_Server_Access.xml malformed", 8, write("SDO_Server_Access.xml", "<S"), "Error!! The file is not well-formed XML: SDO_Server_Access.xml"},
      {"SDO_Client_Access.xml malformed", 8, write("SDO_Client_Access.xml", "</C>"), "Error!! The file is not well-formed XML: SDO_Client_Access.xml"},
      {"DefOffset.xml malformed", 10, write("DefOffset.xml", "<Define_Offset><Nodo_DNET>"), "Error!! The file is not well-formed XML: DefOffset.xml"},
      {"DefOffset.xml of another network", 5,
       write("DefOffset.xml", "<Define_Offset><Nodo_DNET ID=\"4\"><ByteIN/><ByteOUT/></Nodo_DNET></Define_Offset>"),
       "Error!! DefOffset.xml does not match the PROFIBUS network: open Define Offset and confirm with OK, slave with address 3"},
      {"BACnet_SetAccess.xml malformed", 7, write("BACnet_SetAccess.xml", "<BACnet_to_Modbus>"),
       "Error!! The file is not well-formed XML: BACnet_SetAccess.xml"},
      {"2049 BACnet objects", 7,
       [](const Temp_Project& p) {
         // One object more than the 2048 the device holds.
         std::string rows;
         for (int i = 0; i < 2049; ++i)
           rows += "<row Data_Type=\"Binary Value\" Eng_Unit=\"95\" ID_PROFIBUS=\"3\" Position=\"0\" Bit=\"0\" Length=\"1\" Mnemonic=\"b\"/>";
         p.Write("BACnet_SetAccess.xml", "<BACnet_to_Modbus><BACnet_in_Read/><BACnet_in_Write>" + rows + "</BACnet_in_Write></BACnet_to_Modbus>");
       },
       "Error!! Too many BACnet objects: the device holds at most 2048, the project has 2049"},
      {"1050 CAN frames", 11,
       network(Network_Of(21, [](Device& d) {
         // Twenty-one slaves of 50 frames give 1050, one slave beyond the 1000 that fitted in the
         // CAN table test.
         d.Num_Rec_Frames_CAN = 50;
         d.Def_Rec_Frame_CAN.fill(TCAN_Rec_Frame{"1", "2.0A (11 bits)", "1", "0", "", {"1", "0", "0", "0", "0", "0", "0", "0"}});
       })),
       "Error!! Too many CAN frames: the device holds at most 1024, the project has 1050"},
  };
}

// Each case starts from a fresh base project and must produce exactly one error box, with the bin
// files unchanged.
TEST(Compile_Failures, ErrorBoxWithTheExactTextAndTheBinFolderUntouched)
{
  for (const Failure_Case& c : Failure_Cases()) {
    SCOPED_TRACE(c.name);
    Temp_Project project;
    Write_Base_Project(project);
    c.arrange(project);
    // A snapshot of the bin folder taken before the compile, for comparison afterwards.
    const auto before = project.Bin_Files();
    // boxes.shown lists the message boxes shown while the compile runs.
    Recorded_Messages boxes;
    EXPECT_FALSE(Compile_And_Save(c.model, project.Folder()));
    EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, c.message}}));
    EXPECT_EQ(project.Bin_Files(), before);
  }
}

TEST(Compile_Failures, TheBaseProjectCompilesForEveryModel)
{
  // Models 0 to 13 must all compile the base project without any box.
  for (int model = 0; model < 14; ++model) {
    Temp_Project project;
    Write_Base_Project(project);
    Recorded_Messages boxes;
    EXPECT_TRUE(Compile_And_Save(model, project.Folder())) << model;
    EXPECT_TRUE(boxes.shown.empty()) << model;
  }
}

TEST(Compile_Failures, APargenWrittenByThePageCompilesForEveryModel)
{
  for (int model = 0; model < 14; ++model) {
    Temp_Project project;
    Write_Base_Project(project);
    // The pargen text comes from Write_Pargen over Default_Pargen, rather than from
    // Any_Model_Pargen.
    project.Write("pargen.xml", Write_Pargen(model, Default_Pargen(model, true)));
    const Compile_Result result = Compile_Project(model, project.Folder());
    EXPECT_TRUE(result.Ok()) << model << ": " << result.failure;
  }
}

TEST(Compile_Failures, TelegramsOf244BytesStillFit)
{
  Temp_Project project;
  Write_Base_Project(project);
  project.Write("Net_Profi.xml", Network_Of(1, [](Device& d) {
    // 237 bytes of Prm_Data give a Set_Prm of 244, since 238 gives 245 in the failure cases.
    d.Prm_Data.assign(237, 1);
    Hand_Made_Modules(d, 11);
    // One more module of 13 bytes brings Chk_Cfg to 11 × 21 + 13 = 244.
    d.Mod_Sel.push_back(TModulo{Hand_Made_Module_Reference, "h", 13, {}});
    // Keeps Prm_Data_Module the same length as Mod_Sel.
    d.Prm_Data_Module.emplace_back();
  }));
  const Compile_Result result = Create_Bank(13, project.Folder());
  ASSERT_TRUE(result.Ok()) << result.failure;
  // Both checked bytes hold 244, and they are 245 bytes apart.
  EXPECT_EQ(result.images->bank[2048 + 2560], 244);
  EXPECT_EQ(result.images->bank[2048 + 2560 + 245], 244);
}

TEST(Compile_Failures, ASaveThatFailsLeavesThePreviousFiles)
{
  Temp_Project project;
  Write_Base_Project(project);
  // The second file cannot be staged: the first must not replace the previous bank.bin either.
  std::filesystem::create_directories(project.Path("bin/bank2.bin.new"));
  const auto before = project.Bin_Files();
  Recorded_Messages boxes;
  // Model 13 writes bank.bin and bank2.bin, and the failure names bank2.bin while bank.bin also
  // keeps its old text.
  EXPECT_FALSE(Compile_And_Save(13, project.Folder()));
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file cannot be written: " + project.Path("bin/bank2.bin")}}));
  EXPECT_EQ(project.Bin_Files(), before);
}

TEST(Compile_Failures, AFolderInPlaceOfTheSecondFileKeepsTheFirst)
{
  Temp_Project project;
  Write_Base_Project(project);
  project.Remove("bin/bank_can.bin");
  // A folder stands where the file should be, so bank_can.bin cannot be written.
  std::filesystem::create_directories(project.Path("bin/bank_can.bin"));
  const auto before = project.Bin_Files();
  Recorded_Messages boxes;
  // Model 11 also writes bank_can.bin; the earlier files keep their old text.
  EXPECT_FALSE(Compile_And_Save(11, project.Folder()));
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file cannot be written: " + project.Path("bin/bank_can.bin")}}));
  EXPECT_EQ(project.Bin_Files(), before);
}

TEST(Compile_Failures, AProjectWithoutBinFolderGetsNoFiles)
{
  Temp_Project project;
  Write_Base_Project(project);
  std::filesystem::remove_all(project.Path("bin"));
  Recorded_Messages boxes;
  EXPECT_FALSE(Compile_And_Save(12, project.Folder()));
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file cannot be written: " + project.Path("bin/bank.bin")}}));
  // The failed save must not create the bin folder.
  EXPECT_FALSE(std::filesystem::exists(project.Path("bin")));
}

// Two projects are compiled in turn, and the receive-PDO row of the first must not carry into the
// second.
TEST(Compile_Failures, ASecondCompileStartsAfresh)
{
  Temp_Project first;
  Write_Base_Project(first);
  first.Write("PDO_Access.xml", "<P><Receive_PDO><row COB-ID=\"1\" Dimension=\"1\" PROFIBUS_ID=\"3\" Address_B1=\"0\" TimeOut=\"0\"/>"
                                "</Receive_PDO><Transmit_PDO/></P>");
  Temp_Project second;
  Write_Base_Project(second);
  const Compile_Result with_row = Create_Bank(13, first.Folder());
  const Compile_Result without = Create_Bank(13, second.Folder());
  ASSERT_TRUE(with_row.Ok() && without.Ok());
  // Byte 436 of the bank is 1 with the single receive-PDO row and 0 without it.
  EXPECT_EQ(with_row.images->bank[436], 1);
  EXPECT_EQ(without.images->bank[436], 0);
  // 49152 is the start of the receive-PDO table in the second image, which must stay empty.
  EXPECT_EQ(without.images->second[49152], 0);
}

}  // namespace
