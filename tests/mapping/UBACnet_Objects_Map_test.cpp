/*
 * Tests the export of a BACnet objects map. Export_BACnet_Objects_Map reads BACnet_SetAccess.xml
 * from the project folder and writes a semicolon-separated CSV file. The file has one line per
 * rule, with the read list first and then the write list. Each line's instance counts earlier
 * rules of the same data type across both lists, and its unit column holds the unit's name. A
 * failure shows one error box, caught by the recorded message boxes, and leaves any existing CSV
 * unchanged. The models tried other than 7 write nothing.
 */
#include "mapping/Mapping_Test_Support.h"
#include "mapping/UBACnet_Objects_Map.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"

#include <gtest/gtest.h>

namespace {

// type, unit and mnemonic are pasted in unescaped, so callers must write XML entities such as
// &quot; themselves.
std::string Rule(const std::string& type, const std::string& unit, const std::string& mnemonic)
{
  return "<row Data_Type=\"" + type + "\" Eng_Unit=\"" + unit +
         "\" ID_PROFIBUS=\"3\" Position=\"0\" Bit=\"0\" Length=\"4\" Swap=\"N\" Mnemonic=\"" + mnemonic + "\"/>";
}

std::string Rules_File(const std::string& read_rows, const std::string& write_rows)
{
  return "<BACnet_to_Modbus><BACnet_in_Read>" + read_rows + "</BACnet_in_Read><BACnet_in_Write>" + write_rows +
         "</BACnet_in_Write></BACnet_to_Modbus>";
}

// Every exported CSV starts with exactly this line, ending in CRLF.
const std::string Header = "Var Description; Istance; BACnet Data Type; BACnet Eng. Unit; Read/Write\r\n";

// Each test gets its own temporary project folder. Message boxes are recorded into boxes rather
// than shown.
class BACnet_Objects_Map : public ::testing::Test {
 protected:
  // ASSERT_TRUE inside a void helper ends only the helper, not the calling test.
  void Write_Rules(const std::string& text) { ASSERT_TRUE(Write_File_Atomic(project / "BACnet_SetAccess.xml", text)); }
  std::string Csv_File() const { return project / "map.csv"; }

  Temp_Folder project;
  Recorded_Messages boxes;
};

}  // namespace

TEST_F(BACnet_Objects_Map, InstancesCountPerTypeAcrossBothLists)
{
  Write_Rules(Rules_File(Rule("Analog Value", "62", "av1") + Rule("Analog Input", "62", "ai") +
                             Rule("Analog Value", "95", "av2"),
                         Rule("Analog Value", "98", "av3") + Rule("Analog Out", "62", "ao")));
  Export_BACnet_Objects_Map(7, project.Path(), Csv_File());
  // Analog Value gets instances 0 and 1 in the read list and 2 in the write list, so the count
  // runs across both lists per type. Analog Input and Analog Out each start at 0 as separate
  // types. Unit 95 is written as no-units and unit 98 as percent.
  EXPECT_EQ(Expect_File_Bytes(Csv_File()), Header +
                                               "av1; 0; Analog Value; degrees-Celsius;Read;\r\n"
                                               "ai; 0; Analog Input; degrees-Celsius;Read;\r\n"
                                               "av2; 1; Analog Value; no-units;Read;\r\n"
                                               "av3; 2; Analog Value; percent;Write;\r\n"
                                               "ao; 0; Analog Out; degrees-Celsius;Write;\r\n");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(BACnet_Objects_Map, LowerCaseUnknownTypesUnitsAndLongNames)
{
  Write_Rules(Rules_File(Rule("analog input", "300", "twenty_characters_x") + Rule("Analog Input", "-1", "") +
                             Rule("Datetime", "62", "dt"),
                         ""));
  Export_BACnet_Objects_Map(7, project.Path(), Csv_File());
  // "analog input" shares its count with "Analog Input", taking 0 and 1, yet keeps its own
  // spelling. Unknown units are written with their number. The mnemonic is cut to 16 characters.
  // Datetime gets an empty instance.
  EXPECT_EQ(Expect_File_Bytes(Csv_File()), Header +
                                               "twenty_character; 0; analog input; unknown (300);Read;\r\n"
                                               "; 1; Analog Input; unknown (-1);Read;\r\n"
                                               "dt; ; Datetime; degrees-Celsius;Read;\r\n");
}

TEST_F(BACnet_Objects_Map, FieldsWithSeparatorsAreQuotedAndTextIsWindows1252)
{
  Write_Rules(Rules_File(Rule("Analog Input", "62", "a;b") + Rule("Analog Input", "62", "say &quot;hi&quot;") +
                             Rule("Analog Input", "62", "Temp \xC2\xB0" "C \xE2\x82\xAC \xE4\xB8\xAD"),
                         ""));
  Export_BACnet_Objects_Map(7, project.Path(), Csv_File());
  // A field holding a semicolon or a quote is quoted, with inner quotes doubled, after &quot; has
  // been turned into a quote. UTF-8 text is written as Windows-1252, and the character with no
  // Windows-1252 byte becomes '?'.
  EXPECT_EQ(Expect_File_Bytes(Csv_File()), Header +
                                               "\"a;b\"; 0; Analog Input; degrees-Celsius;Read;\r\n"
                                               "\"say \"\"hi\"\"\"; 1; Analog Input; degrees-Celsius;Read;\r\n"
                                               "Temp \xB0" "C \x80 ?; 2; Analog Input; degrees-Celsius;Read;\r\n");
}

TEST_F(BACnet_Objects_Map, MissingRulesFileGivesTheHeaderAlone)
{
  Export_BACnet_Objects_Map(7, project.Path(), Csv_File());
  // Without a rules file, the CSV still gets its header.
  EXPECT_EQ(Expect_File_Bytes(Csv_File()), Header);
}

TEST_F(BACnet_Objects_Map, OtherModelsWriteNothing)
{
  Write_Rules(Rules_File(Rule("Analog Input", "62", "ai"), ""));
  // Models 0, 6, 8, 9 and 13 each skip the export, so no file appears.
  for (int model : {0, 6, 8, 9, 13}) Export_BACnet_Objects_Map(model, project.Path(), Csv_File());
  EXPECT_FALSE(File_Exists(Csv_File()));
}

TEST_F(BACnet_Objects_Map, FailuresShowOneBoxAndLeaveTheOldFile)
{
  struct Case {
    const char* name;
    std::string rules;
    std::string message;
  };
  // Each case's expected text is a word the box must contain, such as the missing attribute, the
  // bad unit text or the missing list.
  const Case cases[] = {
      {"malformed", "<BACnet_to_Modbus><BACnet_in_Read>", "is not well-formed XML"},
      {"no unit", Rules_File("<row Data_Type=\"Analog Input\" Mnemonic=\"x\"/>", ""), "Eng_Unit"},
      {"unit no number", Rules_File(Rule("Analog Input", "abc", "x"), ""), "abc"},
      {"no write list", "<BACnet_to_Modbus><BACnet_in_Read/></BACnet_to_Modbus>", "BACnet_in_Write"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Writing "old map" first lets the final check prove that the failed export left the file
    // untouched.
    ASSERT_TRUE(Write_File_Atomic(Csv_File(), "old map"));
    Write_Rules(c.rules);
    // Clearing per case makes the count of one refer to this case alone.
    boxes.shown.clear();
    Export_BACnet_Objects_Map(7, project.Path(), Csv_File());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Box_Kind::Error);
    EXPECT_NE(boxes.shown[0].text.find(c.message), std::string::npos) << boxes.shown[0].text;
    EXPECT_EQ(Expect_File_Bytes(Csv_File()), "old map");
  }
}

TEST_F(BACnet_Objects_Map, UnwritableTargetShowsTheFileNotWrittenText)
{
  Write_Rules(Rules_File(Rule("Analog Input", "62", "ai"), ""));
  // The folder does not exist, so the write fails, and the box names the full target path.
  const std::string target = project / "no_such_folder/map.csv";
  Export_BACnet_Objects_Map(7, project.Path(), target);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Error!! The file cannot be written: " + target);
}
