/*
 * Checks how program settings are stored and found, and the helpers for the update check, the
 * language page and flag pictures. The Setting_File fixture gives each test its own temporary
 * folder. Tests write XML or INI text there, call Read_Setting_File or Write_Setting_File with a
 * model number, and compare Program_Settings values or exact file bytes. Save_Setting and
 * Read_Setting take the model and folder from globals, so those tests set Model_Type and the
 * program folders first and put Model_Type back at the end. Message boxes are checked through a
 * Recorded_Messages object held while the call runs.
 */
#include "base/USetting.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class Setting_File : public ::testing::Test {
 protected:
  // Returns void because ASSERT_TRUE may only be used in such functions; a failed write ends this
  // helper, not the calling test.
  void Write(const std::string& name, const std::string& text) { ASSERT_TRUE(Write_File_Atomic(Join_Path(folder, name), text)); }
  std::string Read(const std::string& name) { return Expect_File_Bytes(Join_Path(folder, name)); }

  Temp_Folder temp_{"setting_test"};
  // Must stay declared after temp_: members are initialised in declaration order, so the path is
  // taken only once the temporary folder object exists.
  std::string folder = temp_.Path();
};

// The exact text Write_Setting_File gives for Full_Settings: no XML declaration, lastproj before
// Settings, address before language, and both flags as 1 inside INTERNET.
constexpr const char* Full_Settings_Xml =
    "<Conf_Settings><lastproj><projectname>/Plant 4</projectname></lastproj><Settings>"
    "<IP_ADDRESS>10.0.0.7</IP_ADDRESS><LANGUAGE>Italiano</LANGUAGE>"
    "<INTERNET><ENABLE_INTERNET>1</ENABLE_INTERNET><ENABLE_UPDATE>1</ENABLE_UPDATE></INTERNET>"
    "</Settings></Conf_Settings>";

// Fields in order: project name, address, language name, internet flag, update flag, as the
// element mapping in the tests shows.
const Program_Settings Full_Settings{"/Plant 4", "10.0.0.7", "Italiano", true, true};

}  // namespace

// Models 0 and 1 share one name and models 2 up to Model_Count minus one share another. The
// optional second argument replaces the default .xml extension, which is how the INI names are
// made.
TEST(Setting_File_Name, ModelsZeroAndOneHaveTheirOwnFile)
{
  EXPECT_EQ(Setting_File_Name(0), "Fabrivo_Tervala-s.xml");
  EXPECT_EQ(Setting_File_Name(1, ".ini"), "Fabrivo_Tervala-s.ini");
  for (int model = 2; model < Model_Count; ++model) EXPECT_EQ(Setting_File_Name(model), "Fabrivo_Tervalet.xml") << model;
}

TEST_F(Setting_File, WritesTheElementsInOrderWithoutDeclarationAndReadsThemBack)
{
  // Model 13 uses the name shared by models 2 and up, so that is the file checked.
  ASSERT_TRUE(Write_Setting_File(Full_Settings, folder, 13));
  EXPECT_EQ(Read("Fabrivo_Tervalet.xml"), Full_Settings_Xml);
  EXPECT_EQ(Read_Setting_File(folder, 13), Full_Settings);

  // Empty strings and false flags must survive the round trip, and the flags are written as 0
  // rather than left out.
  const Program_Settings flags_off{"", "", "English", false, false};
  ASSERT_TRUE(Write_Setting_File(flags_off, folder, 13));
  EXPECT_EQ(Read_Setting_File(folder, 13), flags_off);
  EXPECT_NE(Read("Fabrivo_Tervalet.xml").find("<ENABLE_INTERNET>0</ENABLE_INTERNET><ENABLE_UPDATE>0</ENABLE_UPDATE>"), std::string::npos);
}

TEST_F(Setting_File, NoFileGivesTheDefaults)
{
  const Program_Settings defaults = Read_Setting_File(folder, 13);
  // With neither an XML nor an INI file: empty project, the built-in default address, English, and
  // both flags off.
  EXPECT_EQ(defaults, (Program_Settings{"", "192.168.2.205", "English", false, false}));
}

TEST_F(Setting_File, MissingElementsTakeTheirDefaultsAndEmptyElementsStayEmpty)
{
  Write("Fabrivo_Tervalet.xml", "<Conf_Settings><Settings><IP_ADDRESS></IP_ADDRESS>"
                                "<INTERNET><ENABLE_INTERNET>yes</ENABLE_INTERNET><ENABLE_UPDATE>1</ENABLE_UPDATE></INTERNET>"
                                "</Settings></Conf_Settings>");
  // An empty IP_ADDRESS stays empty instead of taking the default, and the missing LANGUAGE gives
  // English. Only the text 1 sets a flag: yes reads as false, while ENABLE_UPDATE 1 reads as true.
  EXPECT_EQ(Read_Setting_File(folder, 13), (Program_Settings{"", "", "English", false, true}));
}

TEST_F(Setting_File, ALeadingDeclarationOrCommentDoesNotHideTheValues)
{
  // The prolog and comment ahead of the root element are skipped, so the same values come back as
  // from the bare text.
  Write("Fabrivo_Tervalet.xml", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- written by another tool -->\n") + Full_Settings_Xml);
  EXPECT_EQ(Read_Setting_File(folder, 13), Full_Settings);
}

TEST_F(Setting_File, IniFileIsReadWhenNoXmlFileExists)
{
  Write("Fabrivo_Tervala-s.ini", "[LastProj]\r\nProjectName = \"/Old Plant\"\r\n[Settings]\r\nip_address=172.16.0.9\r\n");
  // Model 0 reads its own INI name. Section and key names match without regard to case, spaces
  // around the equals sign and quotes around the value are dropped, and CRLF endings are accepted.
  EXPECT_EQ(Read_Setting_File(folder, 0), (Program_Settings{"/Old Plant", "172.16.0.9", "English", false, false}));
  // Older INI files were written in the Windows code page.
  Write("Fabrivo_Tervalet.ini", "[lastproj]\r\nprojectname=/Citt\xE0\r\n");
  // The single byte E0 in the file comes back as the two-byte UTF-8 form of the same letter.
  EXPECT_EQ(Read_Setting_File(folder, 13).name_project, "/Citt\u00E0");
  // After model 13's INI is removed, only model 0's file is left. The result equals a
  // default-constructed Program_Settings, so its member defaults must match the no-file defaults
  // checked above.
  std::filesystem::remove(Join_Path(folder, "Fabrivo_Tervalet.ini"));
  // Another model's file name is not looked at.
  EXPECT_EQ(Read_Setting_File(folder, 13), Program_Settings{});
}

TEST_F(Setting_File, IniWithoutAddressGivesTheDefaultAddress)
{
  Write("Fabrivo_Tervalet.ini", "[lastproj]\nprojectname=/A\n[Other]\nIP_ADDRESS=1.2.3.4\n");
  // The IP_ADDRESS key sits under [Other], so it is ignored and the default address is used, while
  // the project name still comes from [lastproj].
  EXPECT_EQ(Read_Setting_File(folder, 13), (Program_Settings{"/A", "192.168.2.205", "English", false, false}));
}

TEST_F(Setting_File, MalformedXmlFallsBackToTheIniFileAndTheNextSaveWritesXml)
{
  // Truncated XML counts as unreadable, so the values come from the INI file of the same model.
  Write("Fabrivo_Tervalet.xml", "<Conf_Settings><lastproj>");
  Write("Fabrivo_Tervalet.ini", "[Settings]\nIP_ADDRESS=192.168.0.1\n");
  Program_Settings settings = Read_Setting_File(folder, 13);
  EXPECT_EQ(settings.ip_address, "192.168.0.1");

  settings.language_name = "Deutsch";
  // Saving writes XML without deleting the INI file; the next read parses the new XML, so the
  // language change is seen.
  ASSERT_TRUE(Write_Setting_File(settings, folder, 13));
  EXPECT_EQ(Read_Setting_File(folder, 13), settings);
  EXPECT_TRUE(File_Exists(Join_Path(folder, "Fabrivo_Tervalet.ini")));
}

TEST_F(Setting_File, SaveSettingWritesTheGlobalsBesideTheProgramAndReadSettingRestoresThem)
{
  const int saved_model = Model_Type;
  // Model 1 sends the save to the -s file name checked below; Set_Program_Folders points the
  // program folder at the temporary folder.
  Model_Type = 1;
  Set_Program_Folders(folder);
  Apply_Settings(Full_Settings);
  Recorded_Messages boxes;
  ASSERT_TRUE(Save_Setting());
  // A successful save must not show any box.
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Read("Fabrivo_Tervala-s.xml"), Full_Settings_Xml);

  // Clearing the globals first means the equality below holds only if Read_Setting restored them
  // from the file.
  Apply_Settings(Program_Settings{});
  Read_Setting();
  EXPECT_EQ(Current_Settings(), Full_Settings);
  // True here because Full_Settings has both the internet and the update flag on.
  EXPECT_TRUE(Update_Timer_Wanted());
  // Globals are reset so later tests do not start from this test's settings and model.
  Apply_Settings(Program_Settings{});
  Model_Type = saved_model;
}

TEST_F(Setting_File, AFailedSaveShowsAnErrorBoxNamingTheFile)
{
  // Loads the default language first, so the box text has the wording compared below.
  Load_Default_Language();
  const int saved_model = Model_Type;
  Model_Type = 13;
  // A program folder that does not exist cannot take the file.
  Set_Program_Folders(Join_Path(folder, "missing"));
  Recorded_Messages boxes;
  EXPECT_FALSE(Save_Setting());
  // The path in the message is the missing folder joined with model 13's XML name.
  const std::string expected = "The program settings could not be saved in the file " + Join_Path(folder, "missing/Fabrivo_Tervalet.xml");
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, expected}}));
  Model_Type = saved_model;
}

TEST(Conv_Version, TakesDigitsOneThreeFourAndFiveOfTheVersionPart)
{
  // VER. 1.503 gives 1503 from the digits 1, 5, 0 and 3. A leading space, a two-digit fraction, a
  // letter among the used digits, a bare VER. or an empty text give -1. Extra spaces after VER.,
  // trailing spaces and a sixth character such as the 4 in 1.5034 do not change the result.
  const std::pair<const char*, int> cases[] = {
      {"VER. 1.503", 1503}, {"1.500", 1500}, {"ver. 2.001", 2001}, {"VER.   1.600  ", 1600}, {" VER. 1.600", -1},
      {"VER. 2.1", -1},     {"VER.", -1},    {"", -1},             {"VER. 1.5a3", -1},
      {"VER. 1.50", -1},    {"VER. 1.5034", 1503}, {"X 1.503 beta", 1503},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Conv_Version(text), expected) << '"' << text << '"';
}

TEST(Is_Newer_Version, ComparesTheAnswerWithTheCurrentVersion)
{
  struct Case {
    const char* current;
    const char* answer;
    bool newer;
  };
  // The answer is trimmed before comparing, so a leading space and CRLF still read as 1.600. It
  // counts as newer only when strictly greater, and an unreadable answer or an unreadable current
  // version gives false.
  const Case cases[] = {
      {"1.500", "VER. 1.503", true},  {"1.500", "VER. 1.500", false}, {"1.500", "VER. 1.499", false},
      {"1.500", "ver. 1.600", true},  {"1.500", " VER. 1.600\r\n", true}, {"1.500", "VER. 0.000", false},
      {"0.000", "ver. 0.000", false}, {"1.500", "", false},           {"1.500", "VER. 2.1", false},
      {"1.500", "<html>error</html>", false}, {"bad", "VER. 9.999", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Is_Newer_Version(c.current, c.answer), c.newer) << c.current << " vs \"" << c.answer << '"';
}

TEST(Version_Query_Path, CarriesTheSoftwareCode)
{
  // The whole query path for model 7 is compared, including the software code after nomesw=.
  EXPECT_EQ(Version_Query_Path(7), "/home/download/GetversionSW.asp?nomesw=SW94119");
}

TEST_F(Setting_File, LanguageFilesAreListedByNameWithoutRegardToCase)
{
  // Only the .lng extension qualifies, in any case; the .txt and .bmp files are left out.
  for (const char* name : {"italiano.lng", "Deutsch.lng", "English.LNG", "readme.txt", "Deutsch.bmp"}) Write(name, "x");
  // A folder with the .lng extension must not be listed.
  std::filesystem::create_directory(Join_Path(folder, "Folder.lng"));
  const std::string read_only = Join_Path(folder, "Espanol.lng");
  Write("Espanol.lng", "x");
  // A file with only owner read permission must still be listed.
  std::filesystem::permissions(read_only, std::filesystem::perms::owner_read);
  // Sorted without regard to case, so italiano comes after Espanol; a missing folder gives an
  // empty list rather than a failure.
  EXPECT_EQ(List_Language_Files(folder), (std::vector<std::string>{"Deutsch.lng", "English.LNG", "Espanol.lng", "italiano.lng"}));
  EXPECT_TRUE(List_Language_Files(Join_Path(folder, "missing")).empty());
}

TEST(Layout_Lang_Page, SixLanguagesToAPage)
{
  struct Case {
    size_t files;
    int page;
    Lang_Page_Layout expected;
  };
  // Six slots to a page: 13 files make three pages, page 2 starts at index 6, and page 3 starts at
  // 12 with one slot used. Prev shows after page 1 and Next before the last page; with no files
  // there are zero pages and both stay hidden.
  const Case cases[] = {
      {13, 1, {3, 0, 6, false, true}}, {13, 2, {3, 6, 6, true, true}}, {13, 3, {3, 12, 1, true, false}},
      {6, 1, {1, 0, 6, false, false}}, {7, 2, {2, 6, 1, true, false}}, {0, 1, {0, 0, 0, false, false}},
  };
  for (const Case& c : cases) {
    const Lang_Page_Layout got = Layout_Lang_Page(c.files, c.page);
    EXPECT_EQ(got.page_count, c.expected.page_count) << c.files << " files, page " << c.page;
    EXPECT_EQ(got.first_index, c.expected.first_index) << c.files << " files, page " << c.page;
    EXPECT_EQ(got.slots_used, c.expected.slots_used) << c.files << " files, page " << c.page;
    EXPECT_EQ(got.prev_visible, c.expected.prev_visible) << c.files << " files, page " << c.page;
    EXPECT_EQ(got.next_visible, c.expected.next_visible) << c.files << " files, page " << c.page;
  }
}

TEST_F(Setting_File, FlagPictureFallsBackToTheDefaultFlagThenToNone)
{
  // A language's picture is its own .bmp, else DefaultFlag.bmp, else an empty string when neither
  // exists.
  EXPECT_EQ(Flag_Picture_Path(folder, "Deutsch"), "");
  Write("DefaultFlag.bmp", "x");
  EXPECT_EQ(Flag_Picture_Path(folder, "Deutsch"), Join_Path(folder, "DefaultFlag.bmp"));
  Write("Deutsch.bmp", "x");
  EXPECT_EQ(Flag_Picture_Path(folder, "Deutsch"), Join_Path(folder, "Deutsch.bmp"));
  // The language name is the file name without .lng, so .lng alone gives an empty name.
  EXPECT_EQ(Language_Of_File("Deutsch.lng"), "Deutsch");
  EXPECT_EQ(Language_Of_File(".lng"), "");
}
