/*
 * Tests the PROFINET device-description step: reading slaves from the project's Net_Profi.xml,
 * sorting them, writing the GSDML document, building and checking its file name, and the step that
 * asks two questions and then writes the file. The GSDML_Writer fixture pins the writer's clock
 * and replaces both dialogs with scripted answers, recording what each one was asked, so tests can
 * check both the order of the questions and what lands on disk. Parameterized suites cover the
 * admitted and refused user parts of the name, and each way the network file is refused before any
 * dialog opens.
 */
#include "devicefiles/GSDML_Writer.h"

#include "Device_File_Fixture.h"
#include "base/File_Texts.h"
#include "devicefiles/Device_File_Texts.h"

#include <map>
#include <pugixml.hpp>
#include <set>

namespace {

// The writer's clock is pinned to this date in every fixture test, which is why each expected file
// name ends in "-20260105.xml".
const Calendar_Date Fifth_Of_January_2026{2026, 1, 5};

struct Slave_Text {
  std::string id, inputs, outputs;
};

// Builds a network file with one Device element per slave, in the given order. The fields are
// pasted in unescaped, so tests can put any text, even non-numbers, where the reader expects
// numbers.
std::string Net_Profi(const std::vector<Slave_Text>& slaves)
{
  std::string xml = "<Net_Profi>";
  for (const Slave_Text& slave : slaves)
    xml += "<Device><ID>" + slave.id + "</ID><Name_GSD>x.gsd</Name_GSD><Num_Inp>" + slave.inputs + "</Num_Inp><Num_Out>" +
           slave.outputs + "</Num_Out></Device>";
  // Every generated file ends with a comment after the root element, so each passing test also
  // shows that such trailing text does not get the file refused.
  return xml + "</Net_Profi><!--SW_VERSION = 1.004-->";
}

// Slaves at 12, 3 and 7 in this order: one with 0 input and 4 output bytes, one with none.
const std::vector<Slave_Text> Three_Slaves = {{"12", "8", "2"}, {"3", "0", "4"}, {"7", "0", "0"}};

class GSDML_Writer : public Device_File_Test {
 protected:
  void SetUp() override
  {
    Device_File_Test::SetUp();
    // The real clock is kept so TearDown can put it back; GSDML_Today is shared by all tests in
    // the binary, and a pinned clock left behind would fix the date for later tests.
    saved_today_ = GSDML_Today;
    GSDML_Today = [] { return Fifth_Of_January_2026; };
  }
  void TearDown() override
  {
    GSDML_Today = saved_today_;
    Device_File_Test::TearDown();
  }

  // Runs the step with scripted answers; records the questions asked.
  bool Run(int model, std::optional<std::string> user_part, std::optional<std::string> save_path)
  {
    GSDML_Questions ask;
    // Both lambdas capture Run's arguments by reference, so they may only be called while Run is
    // running; that holds because ask is local to Run. Joining the two fixed parts with "|" lets
    // one comparison check both.
    ask.User_Part = [&](const std::string& fix1, const std::string& fix2) {
      asked_name_ = fix1 + "|" + fix2;
      // std::nullopt stands for Cancel in the name dialog.
      return user_part;
    };
    ask.Save_Path = [&](const std::string& filter, const std::string& file_name, const std::string& folder) {
      asked_save_ = filter + "|" + file_name + "|" + folder;
      // std::nullopt stands for Cancel in the save dialog.
      return save_path;
    };
    return Create_PROFINET_XML(model, project_.Path(), ask);
  }

  // Produces in memory the document the step writes for model 6; the test below compares the
  // written file with the same golden data, which shows both paths give equal bytes.
  std::string Document_Text() const
  {
    std::vector<GSDML_Slave> slaves = Read_GSDML_Slaves(project_.Path());
    Sort_GSDML_Slaves(slaves);
    return Crlf_Text(Write_GSDML(Init_GSDML_Texts(6), slaves));
  }

  std::string asked_name_;
  std::string asked_save_;

 private:
  std::function<Calendar_Date()> saved_today_;
};

// The name the step builds for model 6 and user part "plant": the fixed first part, an underscore,
// the user part, then the date part of the pinned clock.
const std::string Plant_File = "GSDML-V2.25-Veltrano-VE94118_plant-20260105.xml";

}  // namespace

TEST_F(GSDML_Writer, ThreeSlavesGiveTheHandWrittenDocument)
{
  Write_Project_File("Net_Profi.xml", Net_Profi(Three_Slaves));
  // The network file lists 12, 3, 7, yet the golden file is named for 3, 7, 12, because the
  // document holds the slaves in ascending address order.
  EXPECT_EQ(Document_Text(), Test_Data("gsdml_3_7_12.xml"));
}

TEST_F(GSDML_Writer, NoNetworkFileGivesTheAccessPointAndFixedTextsOnly)
{
  // No Net_Profi.xml is written here: a missing network file yields an empty slave list, not a
  // refusal.
  EXPECT_EQ(Document_Text(), Test_Data("gsdml_no_slaves.xml"));
}

TEST_F(GSDML_Writer, TheStepWritesThePlantFileIntoTheChosenFolderAndReportsIt)
{
  Write_Project_File("Net_Profi.xml", Net_Profi(Three_Slaves));
  // A file with the target name already exists, to show that it gets replaced.
  Write_File_Atomic(target_ / Plant_File, "an older file");

  // Only the folder of the save path is used: the file is written as Plant_File, not as "typed
  // name.xml".
  ASSERT_TRUE(Run(6, "plant", target_ / "typed name.xml"));

  // The name dialog is shown the two fixed parts: the first one ends before the underscore, and
  // the second is the date part.
  EXPECT_EQ(asked_name_, "GSDML-V2.25-Veltrano-VE94118|-20260105.xml");
  // The save dialog gets a filter naming the file, the file name itself, and the project folder to
  // open in.
  EXPECT_EQ(asked_save_, "PROFINET XML (" + Plant_File + ")|" + Plant_File + "|" + project_.Path());
  EXPECT_EQ(target_.Files(), std::vector<std::string>{Plant_File});
  EXPECT_EQ(Expect_File_Bytes(target_ / Plant_File), Test_Data("gsdml_3_7_12.xml"));
  // The information text puts "\n\r", in that order, between the file name and the folder.
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{
                              {Box_Kind::Information, "The file \"" + Plant_File + "\" is created in folder\n\r" + target_.Path()}}));
}

TEST_F(GSDML_Writer, CancelInEitherDialogWritesAndShowsNothing)
{
  Write_Project_File("Net_Profi.xml", Net_Profi(Three_Slaves));
  // Cancel in the name dialog ends the step before the save dialog is ever asked.
  EXPECT_FALSE(Run(6, std::nullopt, target_ / "x.xml"));
  EXPECT_TRUE(asked_save_.empty());
  EXPECT_FALSE(Run(6, "plant", std::nullopt));
  EXPECT_TRUE(target_.Files().empty());
  // Neither cancel leaves anything beside the network file in the project folder.
  EXPECT_EQ(project_.Files(), std::vector<std::string>{"Net_Profi.xml"});
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(GSDML_Writer, DocumentHoldsTheListedElementsAndConsistentReferences)
{
  Write_Project_File("Net_Profi.xml", Net_Profi(Three_Slaves));
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(Document_Text().c_str()));
  const pugi::xml_node profile = doc.child("ISO15745Profile");
  EXPECT_STREQ(profile.attribute("xmlns").value(), "http://www.profibus.com/GSDML/2003/11/DeviceProfile");
  EXPECT_STREQ(profile.attribute("xmlns:xsi").value(), "http://www.w3.org/2001/XMLSchema-instance");
  EXPECT_STREQ(profile.attribute("xsi:schemaLocation").value(),
               "http://www.profibus.com/GSDML/2003/11/DeviceProfile ..\\xsd\\GSDML-DeviceProfile-v2.25.xsd");
  EXPECT_STREQ(profile.child("ProfileHeader").child("ISO15745Reference").child_value("ProfileTechnology"), "GSDML");
  const pugi::xml_node body = profile.child("ProfileBody");
  EXPECT_STREQ(body.child("DeviceIdentity").attribute("VendorID").value(), "0x7D2E");
  EXPECT_STREQ(body.child("DeviceFunction").child("Family").attribute("ProductFamily").value(), "VE94118");
  const pugi::xml_node process = body.child("ApplicationProcess");
  const pugi::xml_node dap = process.child("DeviceAccessPointList").child("DeviceAccessPointItem");
  EXPECT_STREQ(dap.attribute("PhysicalSlots").value(), "0..126");
  EXPECT_STREQ(dap.child("IOConfigData").attribute("MaxDataLength").value(), "2880");

  std::set<std::string> defined;
  for (pugi::xml_node text : process.child("ExternalTextList").child("PrimaryLanguage").children("Text"))
    EXPECT_TRUE(defined.insert(text.attribute("TextId").value()).second) << text.attribute("TextId").value();
  // The XPath picks every element that has a TextId except the Text definitions themselves, so
  // every reference must name a TextId that was defined exactly once above.
  for (pugi::xpath_node used : doc.select_nodes("//*[@TextId][not(self::Text)]"))
    EXPECT_TRUE(defined.count(used.node().attribute("TextId").value())) << used.node().attribute("TextId").value();

  std::map<std::string, std::string> idents;  // module ID -> ident number
  std::set<std::string> numbers;
  // Module ident numbers must be unique; the map from ID to ident number feeds the reference check
  // below.
  for (pugi::xml_node module : process.child("ModuleList").children("ModuleItem")) {
    idents[module.attribute("ID").value()] = module.attribute("ModuleIdentNumber").value();
    EXPECT_TRUE(numbers.insert(module.attribute("ModuleIdentNumber").value()).second);
  }
  // Ident numbers count from 1 in ascending address order: IDM_3 is 1, IDM_7 is 2 and IDM_12 is 3.
  EXPECT_EQ(idents, (std::map<std::string, std::string>{{"IDM_3", "0x00000001"}, {"IDM_7", "0x00000002"}, {"IDM_12", "0x00000003"}}));
  std::vector<std::string> slots;
  // Each usable-module reference must target a listed module, and its fixed slot is the slave's
  // PROFIBUS address, in ascending order.
  for (pugi::xml_node ref : dap.child("UseableModules").children("ModuleItemRef")) {
    EXPECT_TRUE(idents.count(ref.attribute("ModuleItemTarget").value())) << ref.attribute("ModuleItemTarget").value();
    slots.push_back(ref.attribute("FixedInSlots").value());
  }
  EXPECT_EQ(slots, (std::vector<std::string>{"3", "7", "12"}));
}

TEST_F(GSDML_Writer, TheSortIsStableAndAscending)
{
  // Num_Inp serves as a tag that tells equal IDs apart. After the sort, ID 4 with tag 2 stays
  // ahead of ID 4 with tag 5, and ID 9 with tag 1 stays ahead of ID 9 with tag 3, in the order
  // they came in.
  std::vector<GSDML_Slave> slaves = {{9, 1, 0}, {4, 2, 0}, {9, 3, 0}, {1, 4, 0}, {4, 5, 0}};
  Sort_GSDML_Slaves(slaves);
  std::vector<std::pair<int, int>> order;
  for (const GSDML_Slave& slave : slaves) order.emplace_back(slave.ID, slave.Num_Inp);
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 4}, {4, 2}, {4, 5}, {9, 1}, {9, 3}}));
}

TEST_F(GSDML_Writer, OtherModelsNameTheFamilyAndOrderNumberOfTheSeries)
{
  // For model 13 the fixed first part stops right after the last minus and carries no product
  // code, unlike for model 6.
  const GSDML_Texts texts = Init_GSDML_Texts(13);
  EXPECT_EQ(texts.Product_Family, "Veltrano Converters");
  EXPECT_EQ(texts.Order_Number, "HD94116-A1");
  EXPECT_EQ(GSDML_Fixed_First_Part(texts), "GSDML-V2.25-Veltrano-");
  // Month and day are padded to two digits: 9 December 2031 gives 20311209.
  EXPECT_EQ(GSDML_Date_Part({2031, 12, 9}), "-20311209.xml");
}

// File names: the user part between the fixed parts, or the text that refuses it.
struct Name_Case {
  const char* label;
  int model;
  std::string user_part;
  std::string file_name;  // empty when refused
  // Zero means the part is admitted; otherwise it is the text number that Check_GSDML_User_Part
  // returns for the refusal.
  int refusal = 0;
};

class GSDML_File_Names : public ::testing::TestWithParam<Name_Case> {};

TEST_P(GSDML_File_Names, BuildOrRefuse)
{
  const Name_Case& c = GetParam();
  EXPECT_EQ(Check_GSDML_User_Part(c.user_part), c.refusal);
  // A file name is built only for an admitted part.
  if (c.refusal == 0) {
    const GSDML_Texts texts = Init_GSDML_Texts(c.model);
    EXPECT_EQ(GSDML_File_Name(GSDML_Fixed_First_Part(texts), c.user_part, GSDML_Date_Part(Fifth_Of_January_2026)), c.file_name);
  }
}

// An empty part gives no underscore at all, and a leading underscore is not doubled. "a -b" shows
// the blank check runs before the minus check. ".." is admitted because it holds no separator, so
// it stays inside the name. Model 0 leaves the first part without a product code.
INSTANTIATE_TEST_SUITE_P(
    UserParts, GSDML_File_Names,
    ::testing::Values(Name_Case{"Empty", 6, "", "GSDML-V2.25-Veltrano-VE94118-20260105.xml"},
                      Name_Case{"Plant", 6, "plant", "GSDML-V2.25-Veltrano-VE94118_plant-20260105.xml"},
                      Name_Case{"LeadingUnderscore", 6, "_plant", "GSDML-V2.25-Veltrano-VE94118_plant-20260105.xml"},
                      Name_Case{"Blank", 6, "my plant", "", Text_Blank_Not_Admitted},
                      Name_Case{"Minus", 6, "plant-2", "", Text_Minus_Not_Admitted},
                      Name_Case{"BlankBeforeMinus", 6, "a -b", "", Text_Blank_Not_Admitted},
                      Name_Case{"Slash", 6, "a/b", "", Text_Separator_Not_Admitted},
                      Name_Case{"Backslash", 6, "a\\b", "", Text_Separator_Not_Admitted},
                      Name_Case{"Tab", 6, "a\tb", "", Text_Separator_Not_Admitted},
                      Name_Case{"DotsStayInTheFolder", 6, "..", "GSDML-V2.25-Veltrano-VE94118_..-20260105.xml"},
                      Name_Case{"OtherModel", 0, "plant", "GSDML-V2.25-Veltrano-_plant-20260105.xml"}),
    [](const ::testing::TestParamInfo<Name_Case>& info) { return std::string(info.param.label); });

// Failures stop the step before any dialog: the box names what failed, the old file stays.
class GSDML_Failures : public GSDML_Writer, public ::testing::WithParamInterface<Read_Failure> {};

TEST_P(GSDML_Failures, ShowTheBoxBeforeAnyDialogAndKeepTheOldFile)
{
  // The step gets answers that would otherwise lead to a written file, so any refusal has to come
  // from reading the network file.
  Expect_Refused("Net_Profi.xml", GetParam().text, Plant_File, [this] { return Run(6, "plant", target_ / "x.xml"); },
                 GetParam().message);
  // The name dialog was never asked, so every refusal happens before the first dialog opens.
  EXPECT_TRUE(asked_name_.empty());
}

// Suffix shared by the messages; all of them except the duplicate and malformed cases then add the
// device's position, counted from 1.
const std::string In_Net_Profi = " in the file Net_Profi.xml";

// Device number counts Device elements from 1, so the zero slot in the second element is reported
// as Device number 2. 259 is refused by the same range check as 127. "$3" is read as address 3 and
// clashes with the first device. In MissingOutputs the root is not Net_Profi and there is no
// Name_GSD, yet the reader still reaches the device and reports only the missing Num_Out.
INSTANTIATE_TEST_SUITE_P(
    NetProfi, GSDML_Failures,
    ::testing::Values(
        Read_Failure{"SlotZero", Net_Profi({{"3", "1", "1"}, {"0", "1", "1"}}),
                     "Error!! The PROFINET slot (the PROFIBUS address) must be between 1 and 126: element ID = \"0\"" + In_Net_Profi +
                         ", Device number 2"},
        Read_Failure{"SlotAbove126", Net_Profi({{"127", "1", "1"}}),
                     "Error!! The PROFINET slot (the PROFIBUS address) must be between 1 and 126: element ID = \"127\"" + In_Net_Profi +
                         ", Device number 1"},
        Read_Failure{"AddressWouldWrap", Net_Profi({{"259", "1", "1"}}),
                     "Error!! The PROFINET slot (the PROFIBUS address) must be between 1 and 126: element ID = \"259\"" + In_Net_Profi +
                         ", Device number 1"},
        Read_Failure{"InputsAbove255", Net_Profi({{"3", "256", "1"}}),
                     "Error!! The byte count must be between 0 and 255: element Num_Inp = \"256\"" + In_Net_Profi + ", Device number 1"},
        Read_Failure{"NegativeOutputs", Net_Profi({{"3", "1", "-1"}}),
                     "Error!! The byte count must be between 0 and 255: element Num_Out = \"-1\"" + In_Net_Profi + ", Device number 1"},
        Read_Failure{"TwoSlavesInOneSlot", Net_Profi({{"3", "1", "1"}, {"5", "1", "1"}, {"$3", "2", "2"}}),
                     "Error!! Two slaves have the PROFIBUS address 3" + In_Net_Profi},
        Read_Failure{"MissingOutputs", "<N><Device><ID>3</ID><Num_Inp>1</Num_Inp></Device></N>",
                     "Error!! Missing element Num_Out" + In_Net_Profi + ", Device number 1"},
        Read_Failure{"AddressNoNumber", Net_Profi({{"three", "1", "1"}}),
                     "Error!! Not a number: element ID = \"three\"" + In_Net_Profi + ", Device number 1"},
        Read_Failure{"Malformed", "<Net_Profi><Device>", "Error!! The file is not well-formed XML: Net_Profi.xml"}),
    Read_Failure_Name);

TEST_F(GSDML_Writer, AFolderThatCannotBeWrittenShowsTheErrorAndNoInformation)
{
  Write_Project_File("Net_Profi.xml", Net_Profi(Three_Slaves));
  const std::string missing_folder = target_ / "gone";
  // The save path points into a folder that does not exist, so the write fails after both dialogs
  // have been answered.
  EXPECT_FALSE(Run(6, "plant", missing_folder + "/x.xml"));
  // The error names the file under its built name, not x.xml, and no information box follows it.
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file cannot be written: " + missing_folder + "/" + Plant_File}}));
  EXPECT_TRUE(target_.Files().empty());
}
