/*
 * Tests the PROFIBUS slave GSD writer: reading the input and output byte counts from the project's
 * pargen.xml, writing the GSD text, and the step that saves it to a given path. The fixture writes
 * pargen.xml, runs Create_GSD_File into the target folder and returns the written bytes.
 * Parameterized cases then check the module split for several byte counts, the fixed width of the
 * header, and each way pargen.xml is refused. The GSD parser reads the written file back, showing
 * that it decodes to the same counts and modules.
 */
#include "devicefiles/Slave_GSD_Writer.h"

#include "Device_File_Fixture.h"
#include "profibus/UGSD.h"

#include <numeric>

namespace {

// The address is fixed at 2 and only the two counts vary; they are pasted in unescaped, so tests
// can give non-numeric or out-of-range text.
std::string Pargen(const std::string& inputs, const std::string& outputs)
{
  return "<pargen><Profi_Address>2</Profi_Address><Profi_NB_IN>" + inputs + "</Profi_NB_IN><Profi_NB_OUT>" + outputs +
         "</Profi_NB_OUT></pargen>";
}

class Slave_GSD_Writer : public Device_File_Test {
 protected:
  std::string Write_To_Target()
  {
    // A failed write is recorded without stopping the test.
    EXPECT_TRUE(Create_GSD_File(target_ / "gateway.gsd"));
    return Expect_File_Bytes(target_ / "gateway.gsd");
  }
};

// The lines between two marker lines, both left out.
Text_Lines Lines_Between(const Text_Lines& lines, const std::string& first, const std::string& last)
{
  auto begin = std::find(lines.begin(), lines.end(), first);
  // The end marker is searched for only after the start marker.
  auto end = std::find(begin, lines.end(), last);
  // When a marker is missing, the result is a single line naming both markers, so the comparison
  // fails visibly; an empty range here could wrongly match an expected empty list such as the None
  // case.
  if (begin == lines.end() || end == lines.end()) return {"markers not found: " + first + ", " + last};
  return Text_Lines(begin + 1, end);
}

}  // namespace

TEST_F(Slave_GSD_Writer, HundredInputAndSixtyFourOutputBytesGiveTheHandWrittenFile)
{
  Write_Project_File("pargen.xml", Pargen("100", "64"));
  EXPECT_EQ(Write_To_Target(), Test_Data("slave_100_64.gsd"));
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(Slave_GSD_Writer, EveryHeaderLineIsEightyFiveCharactersButTheFirst)
{
  const Text_Lines lines = Write_Slave_GSD(Profi_Data_Len_Of(0, 0));
  ASSERT_EQ(lines.front(), ";");
  // The header runs from the first line up to the first empty line: ";" followed by 20 lines of 85
  // characters, 21 lines in all.
  const auto header_end = std::find(lines.begin(), lines.end(), std::string());
  ASSERT_EQ(header_end - lines.begin(), 21);
  for (auto line = lines.begin() + 1; line != header_end; ++line) EXPECT_EQ(line->size(), 85u) << *line;
}

// Module, limit and slot lines for a pair of byte counts.
struct Length_Case {
  const char* label;
  int inputs, outputs;
  // The lines expected inside the module list's frame.
  Text_Lines modules;
  // The whole Max_Module line, not just its number.
  std::string max_module;
  // The lines expected between SlotDefinition and EndSlotDefinition.
  Text_Lines slots;
};

class Slave_GSD_Lengths : public ::testing::TestWithParam<Length_Case> {};

TEST_P(Slave_GSD_Lengths, ModulesLimitsAndSlots)
{
  const Length_Case& c = GetParam();
  const Text_Lines lines = Write_Slave_GSD(Profi_Data_Len_Of(c.inputs, c.outputs));
  // The module list runs from its banner to SlotDefinition. A separator line and an empty line
  // open it, and three empty lines close it, around the module lines themselves.
  Text_Lines modules = Lines_Between(lines, ";==== Module-Definition-List ==================================================", "SlotDefinition");
  // Five lines make up the frame alone, which is what the None case has; with fewer, the slices
  // below would run out of range.
  ASSERT_GE(modules.size(), 5u);
  EXPECT_EQ(Text_Lines(modules.begin(), modules.begin() + 2),
            (Text_Lines{";==============================================================================", ""}));
  EXPECT_EQ(Text_Lines(modules.end() - 3, modules.end()), (Text_Lines{"", "", ""}));
  EXPECT_EQ(Text_Lines(modules.begin() + 2, modules.end() - 3), c.modules);
  // Max_Data_Len is the sum of both counts; for example, 244 and 244 give 488.
  EXPECT_EQ(Lines_Between(lines, "Modular_Station=1", "Max_Diag_Data_Len=18"),
            (Text_Lines{c.max_module, "Modul_Offset=1", "Max_Input_Len=" + std::to_string(c.inputs),
                        "Max_Output_Len=" + std::to_string(c.outputs), "Max_Data_Len=" + std::to_string(c.inputs + c.outputs)}));
  EXPECT_EQ(Lines_Between(lines, "SlotDefinition", "EndSlotDefinition"), c.slots);
}

// Each module holds at most 64 bytes, inputs first: 128 inputs make two full DI modules, and 244
// outputs make 64, 64, 64 and 52. The second identifier byte is the module's byte count minus one
// (1 byte gives 0x00, 64 give 0x3F, 52 give 0x33). The last byte is the port number, which
// continues from the inputs into the outputs (PORT5 follows PORT4), and slot n carries module n.
// Zero counts give no modules, Max_Module=0 and no slots.
INSTANTIATE_TEST_SUITE_P(
    Counts, Slave_GSD_Lengths,
    ::testing::Values(
        Length_Case{"None", 0, 0, {}, "Max_Module=0", {}},
        Length_Case{"OneInputByte", 1, 0, {"Module=\"DI  (PORT1)    \" 0x42,0x00,0x00,0x01", "1", "EndModule"}, "Max_Module=1",
                    {"Slot(1) = \"Slot 1\" 1 1"}},
        Length_Case{"SixtyFourInputs", 64, 0, {"Module=\"DI  (PORT1)    \" 0x42,0x3F,0x00,0x01", "1", "EndModule"}, "Max_Module=1",
                    {"Slot(1) = \"Slot 1\" 1 1"}},
        Length_Case{"HundredTwentyEightInputs", 128, 0,
                    {"Module=\"DI  (PORT1)    \" 0x42,0x3F,0x00,0x01", "1", "EndModule",
                     "Module=\"DI  (PORT2)    \" 0x42,0x3F,0x00,0x02", "2", "EndModule"},
                    "Max_Module=2",
                    {"Slot(1) = \"Slot 1\" 1 1", "Slot(2) = \"Slot 2\" 2 2"}},
        Length_Case{"DPLimitOfOutputs", 0, 244,
                    {"Module=\"DO  (PORT1)    \" 0x82,0x3F,0x00,0x01", "1", "EndModule",
                     "Module=\"DO  (PORT2)    \" 0x82,0x3F,0x00,0x02", "2", "EndModule",
                     "Module=\"DO  (PORT3)    \" 0x82,0x3F,0x00,0x03", "3", "EndModule",
                     "Module=\"DO  (PORT4)    \" 0x82,0x33,0x00,0x04", "4", "EndModule"},
                    "Max_Module=4",
                    {"Slot(1) = \"Slot 1\" 1 1", "Slot(2) = \"Slot 2\" 2 2", "Slot(3) = \"Slot 3\" 3 3", "Slot(4) = \"Slot 4\" 4 4"}},
        Length_Case{"DPLimitBothWays", 244, 244,
                    {"Module=\"DI  (PORT1)    \" 0x42,0x3F,0x00,0x01", "1", "EndModule",
                     "Module=\"DI  (PORT2)    \" 0x42,0x3F,0x00,0x02", "2", "EndModule",
                     "Module=\"DI  (PORT3)    \" 0x42,0x3F,0x00,0x03", "3", "EndModule",
                     "Module=\"DI  (PORT4)    \" 0x42,0x33,0x00,0x04", "4", "EndModule",
                     "Module=\"DO  (PORT5)    \" 0x82,0x3F,0x00,0x05", "5", "EndModule",
                     "Module=\"DO  (PORT6)    \" 0x82,0x3F,0x00,0x06", "6", "EndModule",
                     "Module=\"DO  (PORT7)    \" 0x82,0x3F,0x00,0x07", "7", "EndModule",
                     "Module=\"DO  (PORT8)    \" 0x82,0x33,0x00,0x08", "8", "EndModule"},
                    "Max_Module=8",
                    {"Slot(1) = \"Slot 1\" 1 1", "Slot(2) = \"Slot 2\" 2 2", "Slot(3) = \"Slot 3\" 3 3", "Slot(4) = \"Slot 4\" 4 4",
                     "Slot(5) = \"Slot 5\" 5 5", "Slot(6) = \"Slot 6\" 6 6", "Slot(7) = \"Slot 7\" 7 7", "Slot(8) = \"Slot 8\" 8 8"}}),
    [](const ::testing::TestParamInfo<Length_Case>& info) { return std::string(info.param.label); });

TEST_F(Slave_GSD_Writer, TheParserReadsBackTheDeviceThenAProjectWithoutCounts)
{
  Write_Project_File("pargen.xml", Pargen("100", "64"));
  // 100 inputs split into modules of 64 and 36 bytes, and 64 outputs fit in one module, so three
  // modules in all; the second one's identifier carries 0x23, which is 36 minus one.
  TGSD_File gsd;
  gsd.Decode_Bytes(Write_To_Target());
  EXPECT_EQ(gsd.Ident_Number, 0x9D3B);
  EXPECT_EQ(gsd.Vendor_Name, "\"Veltrano\"");
  EXPECT_EQ(gsd.Model_Name, "\"DA94108\"");
  EXPECT_EQ(gsd.GSD_Revision, 5);
  EXPECT_EQ(gsd.Max_Module, 3);
  EXPECT_EQ(gsd.Max_Input_Len, 100);
  EXPECT_EQ(gsd.Max_Output_Len, 64);
  EXPECT_EQ(gsd.Max_Data_Len, 164);
  EXPECT_EQ(gsd.Max_User_Prm_Data_Len, 12);
  EXPECT_EQ(gsd.Min_Slave_Intervall, 6);
  ASSERT_EQ(gsd.Modules_List.size(), 3u);
  std::vector<std::string> names;
  std::vector<std::vector<uint8_t>> identifiers;
  int inputs = 0, outputs = 0;
  for (const TModule& module : gsd.Modules_List) {
    names.push_back(module.Mod_Name);
    const auto config = module.Config_In_Use();
    identifiers.emplace_back(config.begin(), config.end());
    inputs += module.Byte_In();
    outputs += module.Byte_Out();
  }
  EXPECT_EQ(names, (std::vector<std::string>{"DI  (PORT1)    ", "DI  (PORT2)    ", "DO  (PORT3)    "}));
  EXPECT_EQ(identifiers, (std::vector<std::vector<uint8_t>>{{0x42, 0x3F, 0x00, 0x01}, {0x42, 0x23, 0x00, 0x02}, {0x82, 0x3F, 0x00, 0x03}}));
  // The modules' byte counts add back up to the counts in pargen.xml.
  EXPECT_EQ(inputs, 100);
  EXPECT_EQ(outputs, 64);
  EXPECT_EQ(gsd.Modules_List[1].Module_Reference, 2);

  ASSERT_EQ(gsd.PrmList_List.size(), 3u);
  EXPECT_EQ(gsd.Get_PrmText(2, 1), "clock down");
  EXPECT_EQ(gsd.Get_PrmText(3, 5), "50");
  ASSERT_EQ(gsd.ExtUserPrmData_List.size(), 7u);
  const TExtUserPrmData* alarm = gsd.Get_ExtUserPrmData(3);
  ASSERT_NE(alarm, nullptr);
  EXPECT_EQ(alarm->Ext_User_Prm_Data_Name, "Process Alarm");
  EXPECT_EQ(alarm->Data_Type_Value, Prm_Type::Bit);
  EXPECT_EQ(alarm->StartBit, 1);
  EXPECT_EQ(alarm->Prm_Text_Ref, 1);
  const TExtUserPrmData* high = gsd.Get_ExtUserPrmData(6);
  ASSERT_NE(high, nullptr);
  EXPECT_EQ(high->Data_Type_Value, Prm_Type::Unsigned16);
  EXPECT_EQ(high->Default_Value, 65535);
  EXPECT_EQ(high->Min_Value, 0);
  EXPECT_EQ(high->Max_Value, 65535);
  EXPECT_EQ(high->Prm_Text_Ref, 0);
  const TExtUserPrmData* timebase = gsd.Get_ExtUserPrmData(5);
  ASSERT_NE(timebase, nullptr);
  EXPECT_EQ(timebase->Default_Value, 1);
  EXPECT_EQ(timebase->Min_Value, 1);
  EXPECT_EQ(timebase->Max_Value, 5);
  EXPECT_EQ(timebase->Prm_Text_Ref, 3);
  const auto constants = gsd.User_Prm_Const_In_Use();
  EXPECT_EQ(std::vector<uint8_t>(constants.begin(), constants.end()), (std::vector<uint8_t>{0, 0, 0}));
  EXPECT_TRUE(gsd.supp__9600 && gsd.supp___12M && gsd.supp___1M5);
  EXPECT_FALSE(gsd.supp_31K25);
  EXPECT_EQ(gsd.MaxTsdr__9600, 15);
  EXPECT_EQ(gsd.MaxTsdr___1M5, 20);
  EXPECT_EQ(gsd.MaxTsdr___12M, 95);

  // A pargen.xml without count elements is accepted and gives a device with no modules; this
  // second write replaces gateway.gsd in the same target.
  Write_Project_File("pargen.xml", "<pargen><Profi_Address>2</Profi_Address></pargen>");
  TGSD_File empty;
  empty.Decode_Bytes(Write_To_Target());
  EXPECT_TRUE(empty.Modules_List.empty());
  EXPECT_EQ(empty.Max_Module, 0);
  EXPECT_EQ(empty.Max_Input_Len, 0);
  EXPECT_EQ(empty.Max_Output_Len, 0);
}

TEST_F(Slave_GSD_Writer, EveryRunStartsFromZero)
{
  Write_Project_File("pargen.xml", Pargen("100", "64"));
  Write_To_Target();
  // A second project folder with no pargen.xml; after a run that read 100 and 64, reading it must
  // give zero for every count, so nothing survives from the previous run.
  Temp_Folder second("fabrivo_devicefiles_second");
  Path_Project = second.Path();
  const Profi_Data_Len lengths = Read_Profi_Data_Len(second.Path());
  EXPECT_EQ(lengths.Input_Bytes + lengths.Output_Bytes + lengths.Input_Modules + lengths.Output_Modules, 0);
}

class Slave_GSD_Failures : public Slave_GSD_Writer, public ::testing::WithParamInterface<Read_Failure> {};

TEST_P(Slave_GSD_Failures, ShowTheBoxAndKeepTheOldFile)
{
  // The step gets the usual target, so only reading pargen.xml can stop it.
  Expect_Refused("pargen.xml", GetParam().text, "gateway.gsd", [this] { return Create_GSD_File(target_ / "gateway.gsd"); },
                 GetParam().message);
}

// Counts must be plain integers, so a trailing blank makes "12 " not a number. Each direction
// allows 0 to 244, so 245 and -1 are refused with the same message.
INSTANTIATE_TEST_SUITE_P(
    Pargen, Slave_GSD_Failures,
    ::testing::Values(
        Read_Failure{"InputsNoNumber", Pargen("12 ", "0"), "Error!! Not a number: element Profi_NB_IN = \"12 \" in the file pargen.xml"},
        Read_Failure{"OutputsAboveTheDPLimit", Pargen("0", "245"),
                       "Error!! The PROFIBUS data length must be between 0 and 244 bytes: element Profi_NB_OUT = \"245\" in the file pargen.xml"},
        Read_Failure{"NegativeInputs", Pargen("-1", "0"),
                       "Error!! The PROFIBUS data length must be between 0 and 244 bytes: element Profi_NB_IN = \"-1\" in the file pargen.xml"},
        Read_Failure{"Malformed", "<pargen>", "Error!! The file is not well-formed XML: pargen.xml"}),
    Read_Failure_Name);

TEST_F(Slave_GSD_Writer, ATargetThatCannotBeWrittenShowsTheError)
{
  // The "gone" folder is never created, so the write fails and the full path appears in the error
  // box.
  const std::string path = target_ / "gone/gateway.gsd";
  EXPECT_FALSE(Create_GSD_File(path));
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file cannot be written: " + path}}));
}
