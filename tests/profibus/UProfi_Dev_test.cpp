// The slave editor's logic: the GSD file's limits on the selection, the OK checks, reopening a stored
// slave and the texts of the Module Selection page.
#include "profibus/UProfi_Dev.h"

#include "base/ULanguage.h"
#include "platform/File_Io.h"
#include "profibus/UAddModule.h"
#include "support/Temp_Folder.h"

#include <gtest/gtest.h>

namespace {

// A small modular slave: the header lines given, then one module per identifier list, referenced 1, 2, ...
std::string Gsd_Text(const std::string& header, const std::vector<std::string>& module_ids)
{
  // The header lands right after the fixed lines and before any Module block. Each block puts its
  // 1-based reference on the line after its name, so {"0x13"} becomes Module = "M1" 0x13, then 1,
  // then EndModule.
  std::string text = "#Profibus_DP\nModel_Name = \"Limits\"\nIdent_Number = 0x00AB\n" + header;
  int reference = 1;
  for (const std::string& ids : module_ids) {
    text += "Module = \"M" + std::to_string(reference) + "\" " + ids + "\n" + std::to_string(reference) + "\nEndModule\n";
    ++reference;
  }
  return text;
}

TGSD_File Decoded(const std::string& text)
{
  TGSD_File gsd;
  gsd.Decode_Bytes(text);
  return gsd;
}

// The names keep the selection's order and repeats, so one comparison checks which modules were
// inserted, how often and in what order.
std::vector<std::string> Selected_Names(const TGSD_File& gsd)
{
  std::vector<std::string> names;
  for (const TModule& module : gsd.Selected_Modules) names.push_back(module.Mod_Name);
  return names;
}

// Each test starts from the default language because texts such as the change list and the header
// rows are compared word for word.
class Editor_Logic : public ::testing::Test {
 protected:
  void SetUp() override { Load_Default_Language(); }
};

// ---- The file's limits ----

// One step of the user: insert module i (0-based), insert all, or add a module made by hand.
struct Step {
  // Index is read only for Insert; Insert_All and Hand_Made leave it at 0.
  enum Kind { Insert, Insert_All, Hand_Made } kind;
  int index = 0;
};

struct Limit_Case {
  const char* name;
  std::string header;
  std::vector<std::string> modules;
  std::vector<Step> steps;
  std::vector<int> refusals;  // every box shown, in order
  std::vector<std::string> selected;
  // These are the six texts of Main_Object_GSD_Texts. In the table, a length limit the file does
  // not give reads "-1", and a missing Max_Module reads "1".
  std::string max_input, max_output, max_data, max_module, input, output;
};

std::ostream& operator<<(std::ostream& out, const Limit_Case& c) { return out << c.name; }

class Selection_Limits : public Editor_Logic, public ::testing::WithParamInterface<Limit_Case> {};

TEST_P(Selection_Limits, RefuseWhatTheFileDoesNotAllow)
{
  const Limit_Case& c = GetParam();
  TGSD_File gsd = Decoded(Gsd_Text(c.header, c.modules));
  std::vector<int> refusals;
  for (const Step& step : c.steps) {
    if (step.kind == Step::Insert) {
      // Insert_Module gives 0 when the module is taken and a nonzero code when it is refused; only
      // the codes are kept, in the order they came.
      if (int refusal = Insert_Module(gsd, step.index)) refusals.push_back(refusal);
    } else if (step.kind == Step::Insert_All) {
      // Insert_All_Modules gives back every refusal of one pass, and there can be several, as the
      // Max_Module case with two 327s shows.
      for (int refusal : Insert_All_Modules(gsd)) refusals.push_back(refusal);
    } else {
      // The hand-made module has the single identifier 0x13, which is four input bytes, and no
      // refusal is read for it. The last table case shows it is added even at Max_Module.
      Conf_Module_Reading reading;
      reading.Conf_Module[0] = 0x13;
      reading.len_Conf_Mod = 1;
      Add_Hand_Made_Module(gsd, "By hand", reading);
    }
  }
  EXPECT_EQ(refusals, c.refusals);
  EXPECT_EQ(Selected_Names(gsd), c.selected);
  const Main_Object_Texts texts = Main_Object_GSD_Texts(gsd);
  EXPECT_EQ(texts.Max_Input, c.max_input);
  EXPECT_EQ(texts.Max_Output, c.max_output);
  EXPECT_EQ(texts.Max_Data, c.max_data);
  EXPECT_EQ(texts.Max_Module, c.max_module);
  EXPECT_EQ(texts.Input, c.input);
  EXPECT_EQ(texts.Output, c.output);
}

const Step Ins0{Step::Insert, 0};
const Step Ins1{Step::Insert, 1};
const Step All{Step::Insert_All};
const Step Hand{Step::Hand_Made};

// Identifiers follow the PROFIBUS DP byte layout: 0x13 is 4 input bytes, 0x23 is 4 output bytes,
// 0x21 is 2 output bytes and 0xFF is 16 words each way, so four 0xFF give 128 each way. In the
// input case, 0x15 gives 6 input bytes; adding 4 would make 10 > 8, so the result is 328. Four
// plus four is 8, which equals the limit and is taken, so limits are inclusive. Max_Data_Len
// counts input plus output: 4 + 2 = 6, and another 2 would give 8 > 6, so 330. With Max_Module =
// 3, Insert_All takes M1 to M3 (1 + 2 + 3 = 6 input bytes) and refuses each of the other two.
INSTANTIATE_TEST_SUITE_P(
    Table, Selection_Limits,
    ::testing::Values(
        Limit_Case{"NoMaxModuleAllowsOne", "", {"0x13"}, {Ins0, Ins0}, {327}, {"M1"}, "-1", "-1", "-1", "1", "4", "0"},
        Limit_Case{"NoLengthLimitsNeverRefuse", "Max_Module = 4\n", {"0xFF", "0xFF"}, {Ins0, Ins1, Ins0, Ins1}, {},
                   {"M1", "M2", "M1", "M2"}, "-1", "-1", "-1", "4", "128", "128"},
        Limit_Case{"InputLimitSixThenFour", "Max_Module = 4\nMax_Input_Len = 8\n", {"0x15", "0x13"}, {Ins0, Ins1}, {328},
                   {"M1"}, "8", "-1", "-1", "4", "6", "0"},
        Limit_Case{"InputLimitFourThenFourReachesIt", "Max_Module = 4\nMax_Input_Len = 8\n", {"0x15", "0x13"}, {Ins1, Ins1},
                   {}, {"M2", "M2"}, "8", "-1", "-1", "4", "8", "0"},
        Limit_Case{"OutputLimit", "Max_Module = 4\nMax_Output_Len = 4\n", {"0x23", "0x13"}, {Ins0, Ins1, Ins0}, {329},
                   {"M1", "M2"}, "-1", "4", "-1", "4", "4", "4"},
        Limit_Case{"DataLimit", "Max_Module = 4\nMax_Data_Len = 6\n", {"0x13", "0x21"}, {Ins0, Ins1, Ins1}, {330},
                   {"M1", "M2"}, "-1", "-1", "6", "4", "4", "2"},
        Limit_Case{"InsertAllStopsAtMaxModuleForEachRemainingModule", "Max_Module = 3\n",
                   {"0x10", "0x11", "0x12", "0x13", "0x14"}, {All}, {327, 327}, {"M1", "M2", "M3"}, "-1", "-1", "-1", "3",
                   "6", "0"},
        Limit_Case{"InsertAllStopsAtTheFirstLengthRefusal", "Max_Module = 8\nMax_Data_Len = 8\n",
                   {"0x13", "0x23", "0x13", "0x00"}, {Ins0, All}, {330}, {"M1", "M2"}, "-1", "-1", "8", "8", "4", "4"},
        Limit_Case{"HandMadeModuleAtMaxModuleIsAccepted", "Max_Module = 1\n", {"0x13"}, {Ins0, Ins0, Hand}, {327},
                   {"M1", "By hand"}, "-1", "-1", "-1", "1", "8", "0"}),
    [](const ::testing::TestParamInfo<Limit_Case>& info) { return std::string(info.param.name); });

TEST_F(Editor_Logic, RemovingTakesOneModuleOrNone)
{
  TGSD_File gsd = Decoded(Gsd_Text("Max_Module = 4\n", {"0x10", "0x20", "0x30"}));
  Insert_All_Modules(gsd);
  // Index 1 takes out the middle module, M2, and the later module moves up.
  Remove_Module(gsd, 1);
  EXPECT_EQ(Selected_Names(gsd), (std::vector<std::string>{"M1", "M3"}));
  // After that removal only indexes 0 and 1 exist, so 2 and -1 change nothing.
  Remove_Module(gsd, 2);
  Remove_Module(gsd, -1);
  EXPECT_EQ(Selected_Names(gsd), (std::vector<std::string>{"M1", "M3"}));
  // The list holds references 1 to 3 at indexes 0 to 2, so index 3 is outside it. The call still
  // returns 0, yet the size shows nothing was inserted.
  EXPECT_EQ(Insert_Module(gsd, 3), 0);
  EXPECT_EQ(gsd.Selected_Modules.size(), 2u);
}

// ---- OK ----

struct Ok_Case {
  const char* name;
  std::string id;
  bool timeout_checked;
  std::string timeout;
  bool broadcast;
  std::vector<std::string> modules;  // selected modules' identifiers
  // This is every box the check shows, in order; an empty list means none appeared.
  std::vector<Ok_Box> boxes;
  bool closes;
};

std::ostream& operator<<(std::ostream& out, const Ok_Case& c) { return out << c.name; }

class Ok_Checks : public Editor_Logic, public ::testing::WithParamInterface<Ok_Case> {};

TEST_P(Ok_Checks, StopAtTheFirstFailureAndWarnForAnEmptySelection)
{
  const Ok_Case& c = GetParam();
  TGSD_File gsd = Decoded(Gsd_Text("Max_Module = 4\n", c.modules));
  // Each module must go in without refusal, so that the verdict depends only on the entries and on
  // the selection.
  for (size_t i = 0; i < c.modules.size(); ++i) ASSERT_EQ(Insert_Module(gsd, static_cast<int32_t>(i)), 0);
  // The entries are the ID text, whether the timeout box is checked, the timeout text and the
  // broadcast choice.
  const Ok_Verdict verdict = Check_Ok_Entries({c.id, c.timeout_checked, c.timeout, c.broadcast}, gsd);
  EXPECT_EQ(verdict.Boxes, c.boxes);
  EXPECT_EQ(verdict.Closes, c.closes);
}

const std::vector<std::string> One_Input{"0x10"};
const std::vector<std::string> One_Output{"0x20"};
// The bad ID is the only error box here; the others are warnings.
const Ok_Box Bad_ID{Box_Kind::Error, 333};
const Ok_Box Bad_Timeout{Box_Kind::Warning, 332};
const Ok_Box Nothing_Selected{Box_Kind::Warning, 331};
const Ok_Box Broadcast_Input{Box_Kind::Warning, 876};

// IDs 0 to 126 pass, with $ marking hex ($7E is 126), while 127, -1, 200 and plain text are
// refused. A checked timeout must be a number from 100 to 8000000, both ends included; when
// unchecked, any text passes. Broadcast refuses a selection with any input module. A bad ID is the
// only box shown even with an empty selection. The empty selection only warns and still closes,
// unless a later check such as the timeout fails.
INSTANTIATE_TEST_SUITE_P(
    Table, Ok_Checks,
    ::testing::Values(Ok_Case{"Id127", "127", false, "", false, One_Input, {Bad_ID}, false},
                      Ok_Case{"IdNoNumber", "abc", false, "", false, One_Input, {Bad_ID}, false},
                      Ok_Case{"Id0", "0", false, "", false, One_Input, {}, true},
                      Ok_Case{"IdHex126", "$7E", false, "", false, One_Input, {}, true},
                      Ok_Case{"IdNegative", "-1", false, "", false, One_Input, {Bad_ID}, false},
                      Ok_Case{"BadIdComesBeforeTheEmptySelection", "200", false, "", false, {}, {Bad_ID}, false},
                      Ok_Case{"Timeout99", "5", true, "99", false, One_Input, {Bad_Timeout}, false},
                      Ok_Case{"Timeout100", "5", true, "100", false, One_Input, {}, true},
                      Ok_Case{"Timeout8000000", "5", true, "8000000", false, One_Input, {}, true},
                      Ok_Case{"Timeout8000001", "5", true, "8000001", false, One_Input, {Bad_Timeout}, false},
                      Ok_Case{"TimeoutNoNumber", "5", true, "x", false, One_Input, {Bad_Timeout}, false},
                      Ok_Case{"TimeoutUncheckedAnyText", "5", false, "x", false, One_Input, {}, true},
                      Ok_Case{"BroadcastOutputsOnly", "5", false, "", true, One_Output, {}, true},
                      Ok_Case{"BroadcastWithInput", "5", false, "", true, {"0x20", "0x10"}, {Broadcast_Input}, false},
                      Ok_Case{"EmptySelectionWarnsAndCloses", "5", false, "", false, {}, {Nothing_Selected}, true},
                      Ok_Case{"EmptySelectionThenBadTimeout", "5", true, "1", false, {}, {Nothing_Selected, Bad_Timeout}, false}),
    [](const ::testing::TestParamInfo<Ok_Case>& info) { return std::string(info.param.name); });

// ---- Reopening a stored slave ----

const char* const Reopen_Gsd =
    "#Profibus_DP\nModel_Name = \"Reopen\"\nMax_Module = 8\n"
    "Max_User_Prm_Data_Len = 3\nExt_User_Prm_Data_Const(0) = 0x01,0x02,0x03\n"
    "Module = \"Plain\" 0x10\n1\nEndModule\n"
    "Module = \"With Prm\" 0x20\n2\nExt_Module_Prm_Data_Len = 2\nExt_User_Prm_Data_Const(0) = 0x11,0x22\nEndModule\n";

// A stored slot holds only its module reference; the other fields stay empty and zero.
TModulo Stored(int32_t reference) { return TModulo{reference, "", 0, {}}; }

TModulo_Prm_Data Stored_Prm(std::vector<uint8_t> bytes)
{
  TModulo_Prm_Data prm;
  prm.Len_User_Prm_Data = static_cast<int32_t>(bytes.size());
  // The byte count goes into Len_User_Prm_Data and the bytes into the front of the fixed area; an
  // empty list gives length 0.
  std::copy(bytes.begin(), bytes.end(), prm.User_Prm_Data.begin());
  return prm;
}

TEST_F(Editor_Logic, ReopeningKeepsTheStoredModulesBytesAndHandMadeModules)
{
  TGSD_File gsd = Decoded(Reopen_Gsd);
  // Under the PROFIBUS special format, 0xC0 is followed by an output length byte and an input
  // length byte: 0x07 gives 8 output bytes and 0x03 gives 4 input bytes, as checked below. The 3
  // is the count of configuration bytes.
  TModulo by_hand{Hand_Made_Module_Reference, "Own", 3, {0xC0, 0x07, 0x03}};
  // Stored modules and their parameters pair by position. Slot 1 holds With Prm with 0xAA, 0xBB,
  // slot 2 holds the hand-made module and slot 3 holds Plain.
  const std::vector<TModulo> stored{Stored(2), by_hand, Stored(1)};
  const std::vector<TModulo_Prm_Data> stored_prm{Stored_Prm({0xAA, 0xBB}), Stored_Prm({}), Stored_Prm({})};
  // An empty change list means every slot was found and every stored parameter length still
  // matches. {9, 8, 7} are the slave's stored user parameter bytes.
  EXPECT_TRUE(Aggiorna_Moduli_Selected(gsd, stored, stored_prm, {9, 8, 7}).empty());
  EXPECT_EQ(Selected_Names(gsd), (std::vector<std::string>{"With Prm", "Own", "Plain"}));
  // The stored 0xAA, 0xBB replace the file's 0x11, 0x22 because their length still equals
  // Ext_Module_Prm_Data_Len = 2.
  const std::span<const uint8_t> prm = gsd.Selected_Modules[0].Prm_Modify_In_Use();
  EXPECT_EQ(std::vector<uint8_t>(prm.begin(), prm.end()), (std::vector<uint8_t>{0xAA, 0xBB}));
  EXPECT_EQ(gsd.Selected_Modules[1].Module_Reference, Hand_Made_Module_Reference);
  EXPECT_EQ(gsd.Selected_Modules[1].Byte_Out(), 8);
  EXPECT_EQ(gsd.Selected_Modules[1].Byte_In(), 4);
  // The stored user bytes win over the file's constant 0x01, 0x02, 0x03.
  const std::span<const uint8_t> user = gsd.User_Prm_Modify_In_Use();
  EXPECT_EQ(std::vector<uint8_t>(user.begin(), user.end()), (std::vector<uint8_t>{9, 8, 7}));
  // The parameter text shows the bytes in use, which here are the stored ones and not the file's
  // defaults.
  EXPECT_EQ(Main_Object_GSD_Texts(gsd).Prm_Data, "Prm Data = 0xAA, 0xBB");
}

TEST_F(Editor_Logic, ReopeningListsVanishedModulesAndChangedParameterLengths)
{
  TGSD_File gsd = Decoded(Reopen_Gsd);
  // Reference 7 is not in the file.
  const std::vector<TModulo> stored{Stored(1), Stored(7), Stored(2), Stored(1)};
  // Slot 3 was stored with 3 parameter bytes, the file now has 2; slot 4 has no stored entry at all.
  const std::vector<TModulo_Prm_Data> stored_prm{Stored_Prm({}), Stored_Prm({}), Stored_Prm({1, 2, 3})};
  // Slots count from 1 over the stored list. The dropped reference 7 stays slot 2 and With Prm
  // stays slot 3, even though the selection closes up. Slot 4, Plain, brings no change.
  const std::vector<Stored_Module_Change> changes = Aggiorna_Moduli_Selected(gsd, stored, stored_prm, {});
  EXPECT_EQ(changes, (std::vector<Stored_Module_Change>{{2, 7, Stored_Module_Loss::Dropped},
                                                        {3, 2, Stored_Module_Loss::Prm_Defaults}}));
  // Only the vanished module is missing; the module whose length changed stays, at index 1.
  EXPECT_EQ(Selected_Names(gsd), (std::vector<std::string>{"Plain", "With Prm", "Plain"}));
  // Its parameters fall back to the file's 0x11, 0x22.
  const std::span<const uint8_t> prm = gsd.Selected_Modules[1].Prm_Modify_In_Use();
  EXPECT_EQ(std::vector<uint8_t>(prm.begin(), prm.end()), (std::vector<uint8_t>{0x11, 0x22}));
  EXPECT_EQ(Stored_Changes_Text(changes),
            "Attention!! The GSD file of the slave has changed since the slave was stored:\n"
            "Slot 2, module reference 7: the GSD file no longer holds this module, it is removed\n"
            "Slot 3, module reference 2: the length of its parameters changed, the parameters of the GSD file are used\n"
            "Store the slave with these changes?");
}

TEST_F(Editor_Logic, StoredUserParameterBytesStopAtOneArea)
{
  TGSD_File gsd = Decoded(Reopen_Gsd);
  std::vector<uint8_t> too_many(300, 0x5A);
  // These are 300 stored user bytes with no slots. The copy fills the whole area of Prm_Area_Size
  // bytes, so its last byte holds 0x5A.
  Aggiorna_Moduli_Selected(gsd, {}, {}, too_many);
  EXPECT_EQ(gsd.Arr_Ext_Prm_Data_Modify[Prm_Area_Size - 1], 0x5A);
}

// ---- Opening ----

TEST_F(Editor_Logic, OpeningDecodesTheFileAndNamesTheCopy)
{
  // Decode_Slave_Gsd reads the first path and takes the name for the texts from the second. It
  // returns no value on success and an error text otherwise.
  Temp_Folder folder;
  ASSERT_TRUE(Write_File_Atomic(folder / "waiting.tmp", Reopen_Gsd));
  TGSD_File gsd;
  gsd.Selected_Modules.resize(3);  // left from an earlier slave
  EXPECT_EQ(Decode_Slave_Gsd(gsd, folder / "waiting.tmp", folder / "slave.gsd"), std::nullopt);
  // A successful decode clears the earlier selection and lists the two modules of Reopen_Gsd.
  EXPECT_TRUE(gsd.Selected_Modules.empty());
  EXPECT_EQ(gsd.Modules_List.size(), 2u);
  EXPECT_EQ(Main_Object_GSD_Texts(gsd).GSD_File_Name, "GSD File Name = slave.gsd");

  // The error text carries the file name without the folder.
  EXPECT_EQ(Decode_Slave_Gsd(gsd, folder / "gone.gsd", folder / "gone.gsd"),
            "Error!! The GSD file of the slave is missing: gone.gsd");
  // A folder cannot be decoded. The text names the second path, dir.gsd, and not the folder that
  // was read.
  EXPECT_EQ(Decode_Slave_Gsd(gsd, folder.Path(), folder / "dir.gsd"), "Error!! The GSD file cannot be decoded: dir.gsd");
}

// ---- Texts of the Module Selection page ----

TEST_F(Editor_Logic, HeaderRowsAndConfigurationCells)
{
  // Vendor_Name and Ident_Number come after the modules yet are still read. The ident text is
  // padded to four hex digits, so 0x0A1 gives 0x00A1.
  TGSD_File gsd = Decoded(std::string(Reopen_Gsd) + "Vendor_Name = \"Veltrano\"\nIdent_Number = 0x0A1\n");
  // Index 1 is With Prm, so the parameter texts show its file defaults 0x11, 0x22.
  ASSERT_EQ(Insert_Module(gsd, 1), 0);
  const Main_Object_Texts texts = Main_Object_GSD_Texts(gsd);
  EXPECT_EQ(texts.Model_Name, "Model Name = \"Reopen\"");
  EXPECT_EQ(texts.Vendor_Name, "Vendor Name = \"Veltrano\"");
  EXPECT_EQ(texts.Ident_Number, "Ident Number = 0x00A1");
  EXPECT_EQ(texts.Prm_Data_Len, "Prm Data Len = 3");
  EXPECT_EQ(texts.Prm_Data, "Prm Data = 0x11, 0x22");
  // The last cell tells whether a module has parameter bytes and, for a selected module, how many,
  // as in Yes(2).
  EXPECT_EQ(Module_Row(gsd.Modules_List[0]), (std::vector<std::string>{"Plain", "1", "0", "No"}));
  EXPECT_EQ(Selected_Module_Row(1, gsd.Selected_Modules[0]), (std::vector<std::string>{"1", "With Prm", "0", "1", "Yes(2)"}));

  TModule twenty;
  twenty.Len_Config = 20;
  for (int i = 0; i < 20; ++i) twenty.Config[static_cast<size_t>(i)] = static_cast<uint8_t>(0xE0 + i);
  // Only the first 16 configuration bytes get a cell: of 20 bytes, E0 to EF are shown and the last
  // four are not.
  const std::array<std::string, 16> cells = Conf_Cells(twenty);
  EXPECT_EQ(cells[0], "E0");
  EXPECT_EQ(cells[15], "EF");
  TModule two;
  two.Len_Config = 2;
  two.Config = {0xC0, 0x0A};
  // Cells past the length stay empty strings, so two bytes give C0, 0A and fourteen empty cells.
  EXPECT_EQ(Conf_Cells(two), (std::array<std::string, 16>{"C0", "0A"}));
}

// The layout depends on the model number alone and builds no dialog, so this test needs no
// fixture.
TEST(Editor_Layout, OptionsPageFollowsTheModel)
{
  const Options_Layout modbus = Options_Layout_For(0);
  EXPECT_TRUE(modbus.Modbus_ID_Shown);
  EXPECT_EQ(modbus.Caption_Text, 320);
  EXPECT_EQ(modbus.Caption_Width, 329);
  EXPECT_EQ(Options_Layout_For(4).Edit_Left, 405);
  EXPECT_EQ(Options_Layout_For(7).Caption_Text, 943);
  for (int model : {8, 11, 12, 13}) EXPECT_FALSE(Options_Layout_For(model).Row_Shown) << model;
  for (int model : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}) EXPECT_TRUE(Options_Layout_For(model).Row_Shown) << model;
  EXPECT_EQ(Timeout_Row_Top(2), 56);
  EXPECT_EQ(Timeout_Row_Top(13), 80);
  EXPECT_TRUE(Model_Hides_Modbus_Controls(7));
  EXPECT_FALSE(Model_Hides_Modbus_Controls(13));
}

}  // namespace
