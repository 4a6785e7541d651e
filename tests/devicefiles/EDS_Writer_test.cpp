/*
 * Tests the EDS writer in its own project folder, with every message box recorded. Read_Ini parses
 * the written text into sections of keys. It fails the test on a repeated section or key, a key
 * before any section or spaces around a key or value, so each structural test also checks the
 * file's form. The tests compare whole output with stored files and check that each PDO mapping
 * entry points at a mappable sub-object. They also check that read failures show one error box and
 * leave an older target file unchanged.
 */
#include "devicefiles/EDS_Writer.h"

#include "Device_File_Fixture.h"
#include "platform/Conversions.h"
#include "platform/Text_Decoding.h"

#include <map>
#include <set>

namespace {

// The sections of an EDS file as a CANopen tool reads them: name -> key -> value.
using Ini_Sections = std::map<std::string, std::map<std::string, std::string>>;

Ini_Sections Read_Ini(const std::string& text)
{
  Ini_Sections sections;
  std::string current;
  for (const std::string& line : Split_Lines(text)) {
    if (line.empty()) continue;
    // A line such as [1400sub1] gives the name 1400sub1; sections[current] creates the entry so
    // that a section without keys still appears.
    if (line.front() == '[') {
      EXPECT_EQ(line.back(), ']') << line;
      current = line.substr(1, line.size() - 2);
      EXPECT_FALSE(sections.count(current)) << "section twice: " << current;
      sections[current];
      continue;
    }
    const std::size_t equals = line.find('=');
    EXPECT_NE(equals, std::string::npos) << line;
    // A line without '=' is reported and then skipped, so it is never split at npos.
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    EXPECT_EQ(Trim(key), key) << line;
    EXPECT_EQ(Trim(value), value) << line;
    EXPECT_FALSE(current.empty()) << "key before any section: " << line;
    // emplace returns false when the key already exists, which flags a key written twice in one
    // section.
    EXPECT_TRUE(sections[current].emplace(key, value).second) << "key twice in " << current << ": " << key;
  }
  return sections;
}

std::string Object_Section(uint32_t index)
{
  char name[8];
  // Four upper-case hex digits, as the section names use: 0x1800 becomes 1800 and 0x1A00 becomes
  // 1A00.
  std::snprintf(name, sizeof name, "%04X", index);
  return name;
}

class EDS_Writer : public Device_File_Test {
 protected:
  std::string Write_To_Target()
  {
    // The target folder is separate from the project folder, so the output is never mixed with the
    // project's files.
    EXPECT_TRUE(Create_EDS_File(target_ / "gateway.eds"));
    return Expect_File_Bytes(target_ / "gateway.eds");
  }
};

}  // namespace

TEST_F(EDS_Writer, PdoFileGivesTheHandWrittenFile)
{
  Write_Project_File("pdo.xml", Test_Data("pdo_3_out_12_in.xml"));
  EXPECT_EQ(Write_To_Target(), Test_Data("eds_pdo.eds"));
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(EDS_Writer, NoPdoFileGivesTheDefaultCobIds)
{
  // Without pdo.xml the writer still succeeds and writes the default COB-IDs.
  EXPECT_EQ(Write_To_Target(), Test_Data("eds_default.eds"));
}

TEST_F(EDS_Writer, ASecondProjectWithoutPdoFileKeepsNothingOfTheFirst)
{
  Write_Project_File("pdo.xml", Test_Data("pdo_3_out_12_in.xml"));
  Write_To_Target();
  Temp_Folder second("fabrivo_devicefiles_second");
  Path_Project = second.Path();
  // Path_Project now points at an empty folder, and the output must be the defaults, so nothing
  // read from the first pdo.xml survives between calls.
  EXPECT_EQ(Write_To_Target(), Test_Data("eds_default.eds"));
}

TEST_F(EDS_Writer, AMissingTransmitListGivesTheTransmitDefaults)
{
  Write_Project_File("pdo.xml", "<PDO><Profi_OUT_to_TPDO><I Cob_Id=\"0x301\"/></Profi_OUT_to_TPDO></PDO>");
  // Profi_OUT_to_TPDO fills the OUT list, which goes to the 1400 objects; the missing list counts
  // zero entries.
  const PDO_Cob_Ids ids = Read_PDO_Cob_Ids(project_.Path());
  EXPECT_EQ(ids.Num_Cob_Id_OUT, 1);
  EXPECT_EQ(ids.Num_Cob_Id_IN, 0);
  const Ini_Sections eds = Read_Ini(Crlf_Text(Write_EDS(ids)));
  EXPECT_EQ(eds.at("1400sub1").at("DefaultValue"), "0x00000301");
  // Entries past the file's one COB-ID fall back: 0x200 for 1401, and 0x180 for each of 1800 to
  // 1809 since the transmit list is missing.
  EXPECT_EQ(eds.at("1401sub1").at("DefaultValue"), "0x00000200");
  for (uint32_t n = 0; n < 10; ++n) EXPECT_EQ(eds.at(Object_Section(0x1800 + n) + "sub1").at("DefaultValue"), "0x00000180");
}

TEST_F(EDS_Writer, EverySectionAndMappingIsConsistent)
{
  Write_Project_File("pdo.xml", Test_Data("pdo_3_out_12_in.xml"));
  const std::string text = Write_To_Target();
  // Every byte must be 7-bit ASCII.
  EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  const Ini_Sections eds = Read_Ini(text);

  std::set<std::string> listed;
  for (const char* list : {"MandatoryObjects", "OptionalObjects", "ManufacturerObjects"}) {
    const auto& keys = eds.at(list);
    const int count = Str_To_Int_Def(keys.at("SupportedObjects"), -1);
    // Each list has SupportedObjects plus the keys 1 to count, so it holds count + 1 keys.
    ASSERT_EQ(static_cast<int>(keys.size()), count + 1) << list;
    for (int i = 1; i <= count; ++i) {
      const std::string index = keys.at(std::to_string(i));
      ASSERT_EQ(index.substr(0, 2), "0x");
      listed.insert(index.substr(2));
    }
  }
  // The three lists name 68 objects together, and the four-character sections starting with a hex
  // digit must be exactly those.
  EXPECT_EQ(listed.size(), 68u);
  std::set<std::string> objects;
  for (const auto& [name, keys] : eds)
    if (name.size() == 4 && Hex_Digit_Value(name[0]) >= 0) objects.insert(name);
  EXPECT_EQ(objects, listed);

  for (const std::string& object : objects) {
    const auto& keys = eds.at(object);
    // Objects without SubNumber have no sub sections to check.
    if (!keys.count("SubNumber")) continue;
    const int subs = Str_To_Int_Def(keys.at("SubNumber"), -1);
    for (int sub = 0; sub < subs; ++sub) EXPECT_TRUE(eds.count(object + "sub" + std::to_string(sub))) << object << " sub " << sub;
    // Sub sections run from 0 to SubNumber - 1, with none past the last.
    EXPECT_FALSE(eds.count(object + "sub" + std::to_string(subs))) << object;
  }

  for (const char* first : {"1600", "1A00"})
    for (uint32_t n = 0; n < 10; ++n) {
      // Ten mapping objects from 1600 and ten from 1A00, each with eight entries.
      const std::string mapping = Object_Section(Str_To_Int_Def(std::string("0x") + first, 0) + n);
      for (int k = 1; k <= 8; ++k) {
        // An entry packs the index, the sub-index and the bit length: 0x60090108 maps object 6009
        // sub 1 with 8 bits.
        const uint32_t entry = static_cast<uint32_t>(Str_To_Int64_Def(eds.at(mapping + "sub" + std::to_string(k)).at("DefaultValue"), -1));
        const std::string target = Object_Section(entry >> 16) + "sub" + std::to_string((entry >> 8) & 0xFF);
        ASSERT_TRUE(eds.count(target)) << mapping << " maps " << target;
        EXPECT_EQ(eds.at(target).at("PDOMapping"), "1") << target;
        EXPECT_EQ(entry & 0xFF, 8u);
      }
    }
  EXPECT_EQ(eds.at("1609sub1").at("DefaultValue"), "0x60090108");
  EXPECT_EQ(eds.at("1A09sub8").at("DefaultValue"), "0x60590808");
}

// Reading failures stop the writer before anything is saved; the old file stays.
class EDS_Failures : public EDS_Writer, public ::testing::WithParamInterface<Read_Failure> {};

TEST_P(EDS_Failures, ShowTheBoxAndKeepTheOldFile)
{
  // Expect_Refused puts an older gateway.eds in place first, so a refused write must leave it byte
  // for byte.
  Expect_Refused("pdo.xml", GetParam().text, "gateway.eds", [this] { return Create_EDS_File(target_ / "gateway.eds"); },
                 GetParam().message);
}

// The cases cover a missing attribute, reported with its row 2; a bad hex digit, a negative value
// and a value past 32 bits, each reported as not a number; and a cut-off file.
INSTANTIATE_TEST_SUITE_P(
    PdoFile, EDS_Failures,
    ::testing::Values(
        Read_Failure{"MissingCobId", "<P><Profi_OUT_to_TPDO><I Cob_Id=\"1\"/><I/></Profi_OUT_to_TPDO></P>",
                    "Error!! Missing attribute Cob_Id in the file pdo.xml, row 2 of the list Profi_OUT_to_TPDO"},
        Read_Failure{"CobIdNoNumber", "<P><Profi_IN_to_TPDO><I Cob_Id=\"0x18G\"/></Profi_IN_to_TPDO></P>",
                    "Error!! Not a number: attribute Cob_Id = \"0x18G\" in the file pdo.xml, row 1 of the list Profi_IN_to_TPDO"},
        Read_Failure{"NegativeCobId", "<P><Profi_IN_to_TPDO><I Cob_Id=\"-1\"/></Profi_IN_to_TPDO></P>",
                    "Error!! Not a number: attribute Cob_Id = \"-1\" in the file pdo.xml, row 1 of the list Profi_IN_to_TPDO"},
        Read_Failure{"CobIdAbove32Bits", "<P><Profi_IN_to_TPDO><I Cob_Id=\"0x100000000\"/></Profi_IN_to_TPDO></P>",
                    "Error!! Not a number: attribute Cob_Id = \"0x100000000\" in the file pdo.xml, row 1 of the list Profi_IN_to_TPDO"},
        Read_Failure{"Malformed", "<P><Profi_IN_to_TPDO>", "Error!! The file is not well-formed XML: pdo.xml"}),
    Read_Failure_Name);

TEST_F(EDS_Writer, TheFullUnsignedRangeIsWrittenAsEightDigits)
{
  // $FFFFFFFF is read as hex, and the largest 32-bit value and 0 are both padded to eight digits.
  Write_Project_File("pdo.xml", "<P><Profi_OUT_to_TPDO><I Cob_Id=\"$FFFFFFFF\"/><I Cob_Id=\"0\"/></Profi_OUT_to_TPDO></P>");
  const Ini_Sections eds = Read_Ini(Write_To_Target());
  EXPECT_EQ(eds.at("1400sub1").at("DefaultValue"), "0xFFFFFFFF");
  EXPECT_EQ(eds.at("1401sub1").at("DefaultValue"), "0x00000000");
}

TEST_F(EDS_Writer, ATargetThatCannotBeWrittenShowsTheError)
{
  // The folder gone does not exist, so the file cannot be created, and the target folder must stay
  // empty.
  const std::string path = target_ / "gone/gateway.eds";
  EXPECT_FALSE(Create_EDS_File(path));
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file cannot be written: " + path}}));
  EXPECT_TRUE(target_.Files().empty());
}
