/*
 * Checks the reading of language files. Load_Default_Language fills Lang_Strings from
 * Built_In_Texts. Load_Language_File then overlays the "STRn = text" lines of one file and returns
 * false when the file cannot be read. Load_Language loads the file named by Language_Name from
 * Dir_Language. If that file is missing, it falls back to the English file and sets Language_Name
 * to "English". The fixture points Dir_Language at a temporary folder and restores both globals
 * afterwards.
 */
#include "base/ULanguage.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/Program_State.h"
#include "platform/File_Io.h"
#include "support/Temp_Folder.h"

namespace {

// A language folder of its own for each test; the globals are put back afterwards.
class Language_Files : public ::testing::Test {
protected:
  void SetUp() override
  {
    saved_dir_ = Dir_Language;
    saved_name_ = Language_Name;
    std::filesystem::create_directories(folder_ / "LANGUAGE");
    Dir_Language = (folder_ / "LANGUAGE").string();
    // Each test starts from the built-in table.
    Load_Default_Language();
  }

  void TearDown() override
  {
    Dir_Language = saved_dir_;
    Language_Name = saved_name_;
    Load_Default_Language();
  }

  std::string Write_Language(const std::string& name, const std::string& bytes)
  {
    std::string path = Join_Path(Dir_Language, name + ".lng");
    EXPECT_TRUE(Write_File_Atomic(path, bytes));
    return path;
  }

  static std::vector<std::string> Built_In_Table()
  {
    // Copied into strings so that a whole Lang_Strings can be compared at once.
    return std::vector<std::string>(std::begin(Built_In_Texts), std::end(Built_In_Texts));
  }

  Temp_Folder temp_{"lang_test"};
  std::filesystem::path folder_ = temp_.Path();

private:
  std::string saved_dir_;
  std::string saved_name_;
};

struct Line_Case {
  const char* what;
  std::string line;
  int changed_index;  // -1: the table stays as it was
  std::string text;
};

// The rules shown here: a line must start with upper-case STR. The index is what lies between STR
// and the first equal sign, minus its last character, so "STR12=Apri" sets index 1. The index may
// be hexadecimal with "$" or "0x", must lie in 0 to 1299, and is trimmed of blanks. The text after
// the equal sign is trimmed and ends at "/#/". Pilcrows mark out a text that keeps its blanks. An
// empty text leaves the old one.
const Line_Case Line_Cases[] = {
    {"index, blank, equal sign, blank, text", "STR12 = Apri", 12, "Apri"},
    {"lower-case str is no text line", "str12 = Apri", -1, ""},
    {"the character before = is dropped from the index", "STR12=Apri", 1, "Apri"},
    {"index past the table", "STR1300 = x", -1, ""},
    {"negative index", "STR-1 = x", -1, ""},
    {"first and last index", "STR0 = first", 0, "first"},
    {"last index", "STR1299 = last", 1299, "last"},
    {"empty text keeps the old one", "STR12 = ", -1, ""},
    {"only a comment keeps the old one", "STR12 = /#/ main window", -1, ""},
    {"comment after the text", "STR12 = Apri /#/ main window", 12, "Apri"},
    {"text between two pilcrows keeps its blanks", "STR12 = \xC2\xB6 / \xC2\xB6", 12, " / "},
    {"two pilcrows give an empty text", "STR12 = \xC2\xB6\xC2\xB6", 12, ""},
    {"a leading pilcrow alone", "STR12 = \xC2\xB6  Apri", 12, "  Apri"},
    {"the text ends before a later pilcrow", "STR12 = Apri \xC2\xB6 rest", 12, "Apri "},
    {"hexadecimal index with $", "STR$C = x", 12, "x"},
    {"hexadecimal index with 0x", "STR0x0C  = x", 12, "x"},
    {"index that is no number", "STRabc = x", -1, ""},
    {"blanks around the index", "STR 12  = Apri", 12, "Apri"},
    {"blanks and control characters around the line", " \t STR12 = Apri \t ", 12, "Apri"},
    {"the text runs from the first equal sign", "STR12 = a = b", 12, "a = b"},
    {"no equal sign", "STR12 Apri", -1, ""},
    {"equal sign at position 5", "STR1= x", -1, ""},
    {"equal sign right after STR", "STR= x", -1, ""},
    {"a whole non-ASCII character before = is dropped", "STR12\xC2\xB0= Apri", 12, "Apri"},
    {"a comment line", "; STR12 = Apri", -1, ""},
};

}  // namespace

TEST_F(Language_Files, EachLineRuleOfTheReader)
{
  for (const Line_Case& c : Line_Cases) {
    SCOPED_TRACE(c.what);
    // Resets the table so that each case is compared against the built-in texts alone.
    Load_Default_Language();
    // The load succeeds even when the line changes nothing; only the table tells the cases apart.
    ASSERT_TRUE(Load_Language_File(Write_Language("Rules", c.line + "\r\n")));
    std::vector<std::string> expected = Built_In_Table();
    if (c.changed_index >= 0) expected[static_cast<size_t>(c.changed_index)] = c.text;
    EXPECT_EQ(Lang_Strings, expected) << c.line;
  }
}

TEST_F(Language_Files, LaterLineWinsAndAnyLineEndWorks)
{
  // The bracketed header line is ignored. "\r\n", "\n" and "\r" all end a line, and the second
  // STR12 replaces the first.
  ASSERT_TRUE(Load_Language_File(
      Write_Language("Mixed", "[Italiano]\r\nSTR12 = Apri\nSTR13 = Comunicazione\rSTR12 = Apri progetto")));
  EXPECT_EQ(Lang(12), "Apri progetto");
  EXPECT_EQ(Lang(13), "Comunicazione");
  EXPECT_EQ(Lang(11), Built_In_Texts[11]);
}

TEST_F(Language_Files, EveryEncodingGivesTheSameTexts)
{
  const std::string utf8 = "STR12 = Öffnen °\r\nSTR13 = ¶ Grad ¶\r\n";
  const std::u16string utf16 = u"STR12 = Öffnen °\r\nSTR13 = ¶ Grad ¶\r\n";
  std::string le = "\xFF\xFE", be = "\xFE\xFF";
  for (char16_t unit : utf16) {
    // Each character here fits one 16-bit unit, so low and high byte give both byte orders.
    char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    le += {low, high};
    be += {high, low};
  }
  const struct {
    const char* what;
    std::string bytes;
  } files[] = {
      {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + utf8},
      {"UTF-8 without mark", utf8},
      {"UTF-16LE", le},
      {"UTF-16BE", be},
      {"Windows-1252 without mark", "STR12 = \xD6" "ffnen \xB0\r\nSTR13 = \xB6 Grad \xB6\r\n"},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.what);
    Load_Default_Language();
    ASSERT_TRUE(Load_Language_File(Write_Language("Deutsch", file.bytes)));
    EXPECT_EQ(Lang(12), "Öffnen °");
    // The pilcrows are removed and the blanks between them are kept.
    EXPECT_EQ(Lang(13), " Grad ");
  }
}

TEST_F(Language_Files, UnreadableFileLeavesTheTable)
{
  Lang_Strings[12] = "kept";
  EXPECT_FALSE(Load_Language_File(Join_Path(Dir_Language, "Missing.lng")));
  // A failed load leaves even a changed entry as it was.
  EXPECT_EQ(Lang(12), "kept");
}

TEST_F(Language_Files, ChosenLanguageOverlaysTheBuiltInTexts)
{
  Write_Language("Italiano", "STR12 = Apri\n");
  Write_Language("English", "STR13 = From English file\n");
  Language_Name = "Italiano";
  Load_Language();
  EXPECT_EQ(Language_Name, "Italiano");
  EXPECT_EQ(Lang(12), "Apri");
  // The English file is read only when the chosen one is missing, so index 13 keeps its built-in
  // text.
  EXPECT_EQ(Lang(13), Built_In_Texts[13]);
  EXPECT_EQ(Lang_Count, 1300);
}

TEST_F(Language_Files, MissingLanguageFallsBackToEnglishFile)
{
  Write_Language("English", "STR13 = From English file\n");
  Language_Name = "Italiano";
  Load_Language();
  EXPECT_EQ(Language_Name, "English");
  EXPECT_EQ(Lang(13), "From English file");
}

TEST_F(Language_Files, BothFilesMissingKeepsTheBuiltInTexts)
{
  // Load_Language starts from the built-in table, so this change is lost even though no file
  // loads.
  Lang_Strings[12] = "stale";
  Language_Name = "Italiano";
  Load_Language();
  EXPECT_EQ(Language_Name, "English");
  EXPECT_EQ(Lang_Strings, Built_In_Table());
}

TEST_F(Language_Files, SwitchingLanguageRestoresBuiltInText)
{
  Write_Language("Italiano", "STR12 = Apri\n");
  Write_Language("Deutsch", "STR13 = Kommunikation\n");
  Language_Name = "Italiano";
  Load_Language();
  ASSERT_EQ(Lang(12), "Apri");
  Language_Name = "Deutsch";
  Load_Language();
  // Italian index 12 is gone, because each load starts from the built-in texts again.
  EXPECT_EQ(Lang(12), "Open Configuration");
  EXPECT_EQ(Lang(13), "Kommunikation");
}

TEST_F(Language_Files, LanguageNameNeverLeavesTheLanguageFolder)
{
  ASSERT_TRUE(Write_File_Atomic((folder_ / "Outside.lng").string(), "STR12 = outside\n"));
  Write_Language("English", "STR13 = From English file\n");
  // A name that leads out of the language folder is refused and treated as missing, so the English
  // file is used.
  Language_Name = "../Outside";
  Load_Language();
  EXPECT_EQ(Language_Name, "English");
  EXPECT_EQ(Lang(12), Built_In_Texts[12]);
  EXPECT_EQ(Lang(13), "From English file");
}

TEST(Built_In_Texts, EveryIndexHasAText)
{
  for (int i = 0; i < 1300; ++i) EXPECT_NE(Built_In_Texts[i], nullptr) << i;
  Load_Default_Language();
  EXPECT_EQ(Lang_Count, 1300);
  EXPECT_EQ(Lang_Strings.size(), 1300u);
  // An index outside 0 to 1299 gives an empty text.
  EXPECT_EQ(Lang(1300), "");
  EXPECT_EQ(Lang(-1), "");
}

TEST(Built_In_Texts, KeepTheDialogsWordingExactly)
{
  const struct {
    int index;
    const char* text;
  } cases[] = {
      {0, "SW94118"},
      {1, "PROFINET / PROFIBUS Master - Converter"},
      {5, "Step 3"},
      {8, "None Configuration Opened "},
      {10, "Opened Configuration of the Converter : "},
      {17, "Update Device"},
      {31, "Open  Configuration"},
      {37, " PROFIBUS "},
      {40, " Modbus  "},
      {39, "Baudrate"},
      {70, "Error!! Ethernet IP1 must be between 0 and 255. "},
      {116, "Error! Space (\" \") is not admitted"},
      {117, "Error! Minus (\"-\") is not admitted"},
      {131, "Offset"},
      {136, "Use \"None\" to not pass the byte from PROFIBUS to DeviceNet array"},
      {147, "Update Firmware from Etherner (UDP)"},
      {169, "Add Slave PROFIBUS "},
      {178, "Ident Number : 0x"},
      {197, "=  WatchDog Time"},
      {206, "  Module Selection  "},
      {210, "   Options   "},
      {274, "Value Descrtiption"},
      {320, "Reset data if Modbus master doesn't poll the slave in"},
      {373, " / "},
      {379, "Check Updatea When Start the Program"},
      {395, "Set PDO Access"},
      {451, "Area"},
      {474, "square-meters"},
      {475, "square-centimeters"},
      {709, "minutes-per-degree-kelvin"},
      {710, "unknown"},
      {717, "N\xC2\xB0"},
      {758, "!! [Receive PDO] Address Byte5 must be between 0 and "},
      {828, "!! [SDO Write] Address Byte4 must be between 0 and "},
      {848, "Add Byte1"},
      {864, "!! [SDO in Read] Address Byte3 must be between 0 and "},
      {919, "!! Instance must be between 0 and 65535"},
      {935, "Select the BACnet Type in the \"Set Communication\" section"},
      {939, "!! [BACnet in Read] Length with variable \"Large Analog Value\" must be between 1 and 8"},
      {948, "Select the BaudRate of CAN "},
      {984, "Set PDO Access"},
      {1023, "Byte 4 of frame CAN go to byte"},
      {1043, "Copy Row"},
      {1055, "!! CAN CobID must be between 0x000 and 0x1FFFFFFF"},
      {1076, "of PROFIBUS"},
      {1150, "Attention!! The GSD file of the slave has changed since the slave was stored:"},
      {1156, " "},
      {1229, "Serch VTRN Device in Network"},
      {1299, " "},
  };
  // Compares the character contents, blanks included.
  for (const auto& c : cases) EXPECT_STREQ(Built_In_Texts[c.index], c.text) << c.index;
}
