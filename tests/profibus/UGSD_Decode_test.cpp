// Decoding GSD files: fixtures in the style of makers' files, the default steps, and hostile input.
#include "profibus/UGSD.h"

#include "platform/File_Io.h"
#include "support/Temp_Folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Joins a name onto the test data folder that the FABRIVO_TEST_DATA_DIR macro names.
std::string Fixture(const char* name) { return Join_Path(FABRIVO_TEST_DATA_DIR, name); }

// Decodes through Decode_File, the path that reads from disk. A failed result is reported with the
// fixture's name, but the object is still returned, so the caller's checks show what was left.
TGSD_File Decode_Fixture(const char* name)
{
  TGSD_File gsd;
  gsd.NameFile_GSD = Fixture(name);
  Gsd_Decode_Result result = gsd.Decode_File();
  EXPECT_TRUE(result.Ok()) << name;
  return gsd;
}

// Decodes text held in memory through Decode_Bytes, with no file. The result is not checked, so
// tests can feed input that decodes to nothing.
TGSD_File Decode(std::string_view text)
{
  TGSD_File gsd;
  gsd.Decode_Bytes(text);
  return gsd;
}

// Copies a span into a vector so that EXPECT_EQ can compare and print it.
std::vector<uint8_t> Bytes(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }
std::vector<uint8_t> Config(const TModule& module) { return Bytes(module.Config_In_Use()); }

std::vector<int64_t> Allowed(const TExtUserPrmData& def)
{
  // Allowed_Values is a fixed table; only its first Len_Allowed_Values entries count.
  return {def.Allowed_Values.begin(), def.Allowed_Values.begin() + def.Len_Allowed_Values};
}

}  // namespace

TEST(Decode_File, DecodesEveryFieldOfACompleteSlave)
{
  TGSD_File gsd = Decode_Fixture("full_slave.gsd");
  EXPECT_EQ(gsd.GSD_Revision, 3);
  // Header texts keep their quotes, while module names further down lose theirs.
  EXPECT_EQ(gsd.Vendor_Name, "\"Veltrano Test\"");
  EXPECT_EQ(gsd.Model_Name, "\"IO-Block 16\"");
  EXPECT_EQ(gsd.Revision, "\"1.00\"");
  EXPECT_EQ(gsd.Revision_Number, 3);
  EXPECT_EQ(gsd.Ident_Number, 0x1234);
  EXPECT_EQ(gsd.Protocol_Ident, 0);
  EXPECT_EQ(gsd.Station_Type, 0);
  EXPECT_EQ(gsd.FMS_supp, 0);
  EXPECT_EQ(gsd.Hardware_Release, "\"HW 1.1\"");
  EXPECT_EQ(gsd.Software_Release, "\"SW 2.0\"");
  const bool supported[] = {gsd.supp__9600, gsd.supp_19200, gsd.supp_31K25, gsd.supp_45K45,
                            gsd.supp_93K75, gsd.supp_187K5, gsd.supp__500K, gsd.supp___1M5,
                            gsd.supp____3M, gsd.supp____6M, gsd.supp___12M};
  // These follow the list above, from 9.6 kbit/s to 12 Mbit/s: only 31.25 kbit/s and 6 Mbit/s are
  // unsupported.
  const bool expected_supported[] = {true, true, false, true, true, true, true, true, true, false, true};
  for (size_t i = 0; i < std::size(supported); ++i) EXPECT_EQ(supported[i], expected_supported[i]) << "rate " << i;
  const uint16_t tsdr[] = {gsd.MaxTsdr__9600, gsd.MaxTsdr_19200, gsd.MaxTsdr_31K25, gsd.MaxTsdr_45K45,
                           gsd.MaxTsdr_93K75, gsd.MaxTsdr_187K5, gsd.MaxTsdr__500K, gsd.MaxTsdr___1M5,
                           gsd.MaxTsdr____3M, gsd.MaxTsdr____6M, gsd.MaxTsdr___12M};
  const uint16_t expected_tsdr[] = {60, 61, 100, 250, 62, 63, 100, 150, 250, 450, 800};
  for (size_t i = 0; i < std::size(tsdr); ++i) EXPECT_EQ(tsdr[i], expected_tsdr[i]) << "rate " << i;
  EXPECT_TRUE(gsd.Freeze_Mode_supp);
  EXPECT_TRUE(gsd.Sync_Mode_supp);
  EXPECT_TRUE(gsd.Auto_Baud_supp);
  EXPECT_FALSE(gsd.Set_Slave_Add_supp);
  EXPECT_TRUE(gsd.Fail_Safe);
  EXPECT_EQ(gsd.Min_Slave_Intervall, 6);
  EXPECT_EQ(gsd.Max_Module, 8);
  EXPECT_EQ(gsd.Max_Input_Len, 64);
  EXPECT_EQ(gsd.Max_Output_Len, 32);
  EXPECT_EQ(gsd.Max_Data_Len, 96);
  EXPECT_EQ(gsd.Max_User_Prm_Data_Len, 10);

  // User parameters: constants 0, then the defaults: bit 0 = 1, bits 4-6 = 2, word 500 at 1, -5 at 3.
  EXPECT_EQ(gsd.Start_Ext_Prm_Data_Const, 0);
  EXPECT_EQ(gsd.Len_Ext_Prm_Data_Const, 5);
  // Byte 0 is 1 | 2 << 4 = 0x21. 500 is 0x01F4, written high byte first at bytes 1 and 2. -5 as a
  // 16-bit word is 0xFFFB at bytes 3 and 4, which makes the length 5.
  const std::vector<uint8_t> user_prm = {0x21, 0x01, 0xF4, 0xFF, 0xFB};
  EXPECT_EQ(Bytes(gsd.User_Prm_Const_In_Use()), user_prm);
  // The modifiable copy starts out equal to the constants.
  EXPECT_EQ(Bytes(gsd.User_Prm_Modify_In_Use()), user_prm);
  ASSERT_EQ(gsd.List_TExt_User_Prm_Data_Ref.size(), 4u);
  EXPECT_EQ(gsd.List_TExt_User_Prm_Data_Ref[2].Byte_Start, 1);
  EXPECT_EQ(gsd.List_TExt_User_Prm_Data_Ref[2].Ref_Prm_Data, 3);
  // Definition 4 is the Signed16 offset; reading its two bytes back through the fourth reference
  // gives -5, not 65531.
  EXPECT_EQ(gsd.Get_Value_User_Prm_Modify(gsd.List_TExt_User_Prm_Data_Ref[3], *gsd.Get_ExtUserPrmData(4)), -5);

  ASSERT_EQ(gsd.PrmList_List.size(), 2u);
  EXPECT_EQ(gsd.PrmList_List[1].Reference_Number, 2);
  ASSERT_EQ(gsd.PrmList_List[1].ListPrmTextValue.size(), 3u);
  EXPECT_EQ(gsd.PrmList_List[1].ListPrmTextValue[2].Prm_Data_Value, 2);
  EXPECT_EQ(gsd.PrmList_List[1].ListPrmTextValue[2].Prm_Data_Text, "Kelvin");
  // Text lists are looked up by their reference and a value: list 1, value 1.
  EXPECT_EQ(gsd.Get_PrmText(1, 1), "On");

  ASSERT_EQ(gsd.ExtUserPrmData_List.size(), 5u);
  const TExtUserPrmData& diagnosis = gsd.ExtUserPrmData_List[0];
  EXPECT_EQ(diagnosis.Reference_Number, 1);
  EXPECT_EQ(diagnosis.Ext_User_Prm_Data_Name, "Diagnosis");
  EXPECT_EQ(diagnosis.Data_Type_Value, Prm_Type::Bit);
  EXPECT_EQ(diagnosis.StartBit, 0);
  EXPECT_EQ(diagnosis.StopBit, 0);
  EXPECT_EQ(diagnosis.Default_Value, 1);
  EXPECT_EQ(diagnosis.Min_Value, 0);
  EXPECT_EQ(diagnosis.Max_Value, 1);
  EXPECT_EQ(diagnosis.Prm_Text_Ref, 1);
  EXPECT_FALSE(diagnosis.Changeable);
  EXPECT_FALSE(diagnosis.Visible);
  const TExtUserPrmData& unit = gsd.ExtUserPrmData_List[1];
  EXPECT_EQ(unit.Data_Type_Value, Prm_Type::BitArea);
  EXPECT_EQ(unit.StartBit, 4);
  EXPECT_EQ(unit.StopBit, 6);
  EXPECT_EQ(unit.Default_Value, 2);
  EXPECT_EQ(unit.Max_Value, 2);
  EXPECT_EQ(unit.Prm_Text_Ref, 2);
  EXPECT_TRUE(unit.Changeable);
  EXPECT_TRUE(unit.Visible);
  const TExtUserPrmData& filter = gsd.ExtUserPrmData_List[2];
  EXPECT_EQ(filter.Data_Type_Value, Prm_Type::Unsigned16);
  EXPECT_EQ(filter.Default_Value, 500);
  // -1 for both Min and Max marks a definition given by a list of allowed values rather than by a
  // range.
  EXPECT_EQ(filter.Min_Value, -1);
  EXPECT_EQ(filter.Max_Value, -1);
  EXPECT_EQ(Allowed(filter), (std::vector<int64_t>{100, 250, 500, 1000}));
  const TExtUserPrmData& offset = gsd.ExtUserPrmData_List[3];
  EXPECT_EQ(offset.Data_Type_Value, Prm_Type::Signed16);
  EXPECT_EQ(offset.Default_Value, -5);
  EXPECT_EQ(offset.Min_Value, -100);
  EXPECT_EQ(offset.Max_Value, 100);
  // A definition given by a range has no allowed values.
  EXPECT_EQ(offset.Len_Allowed_Values, 0);
  // Reference 10 is the one that the output module's reference points to.
  EXPECT_EQ(gsd.ExtUserPrmData_List[4].Reference_Number, 10);
  EXPECT_EQ(gsd.ExtUserPrmData_List[4].Data_Type_Value, Prm_Type::Unsigned8);

  ASSERT_EQ(gsd.Modules_List.size(), 3u);
  const TModule& inputs = gsd.Modules_List[0];
  // Unlike the header texts, module names are kept without their quotes.
  EXPECT_EQ(inputs.Mod_Name, "8 DI");
  EXPECT_EQ(inputs.Module_Reference, 1);
  EXPECT_EQ(Config(inputs), (std::vector<uint8_t>{0x10}));
  EXPECT_EQ(inputs.Byte_In(), 1);
  const TModule& outputs = gsd.Modules_List[1];
  EXPECT_EQ(outputs.Module_Reference, 2);
  EXPECT_EQ(outputs.Ext_Module_Prm_Data_Len, 2);
  EXPECT_EQ(Bytes(outputs.Prm_Modify_In_Use()), (std::vector<uint8_t>{0x80, 0x02}));
  EXPECT_EQ(outputs.Ext_User_Prm_Data_Const[1], 0x02);
  ASSERT_EQ(outputs.List_TExt_User_Prm_Data_Ref.size(), 1u);
  EXPECT_EQ(outputs.List_TExt_User_Prm_Data_Ref[0].Ref_Prm_Data, 10);
  const TModule& special = gsd.Modules_List[2];
  // C1 has one maker byte. The output length byte 01 gives 1 + 1 = 2 bytes out, and 0x43 gives 3 +
  // 1 = 4 words, which is 8 bytes in.
  EXPECT_EQ(Config(special), (std::vector<uint8_t>{0xC1, 0x01, 0x43, 0x7F}));
  EXPECT_EQ(special.Byte_Out(), 2);
  EXPECT_EQ(special.Byte_In(), 8);
  // Decoding fills only the list of modules the file offers; no module is selected.
  EXPECT_TRUE(gsd.Selected_Modules.empty());
  // File_GSD keeps the lines of the file as read.
  EXPECT_GT(gsd.File_GSD.size(), 100u);
}

TEST(Decode_File, ReadsMakerStyleFiles)
{
  // Latin-1 texts, "\" continuations in "Module" lines, keywords in any case, comments glued to the
  // values, blanks inside "( 0 )", tabs between the values, a ";" inside a quoted module name.
  TGSD_File gsd = Decode_Fixture("maker_latin1.gsd");
  EXPECT_EQ(gsd.GSD_Revision, 2);
  EXPECT_EQ(gsd.Vendor_Name, "\"M\u00fcller Me\u00dftechnik\"");
  EXPECT_EQ(gsd.Model_Name, "\"W\u00e4gezelle \u00c4\u00d6\u00dc\"");
  EXPECT_EQ(gsd.Ident_Number, 0x0B1E);
  EXPECT_EQ(gsd.Max_Module, 16);
  EXPECT_EQ(Bytes(gsd.User_Prm_Const_In_Use()), (std::vector<uint8_t>{0x05, 0x06, 0x08}));

  ASSERT_EQ(gsd.Modules_List.size(), 2u);
  EXPECT_EQ(gsd.Modules_List[0].Mod_Name, "Ausg\u00e4nge 2 Byte");
  EXPECT_EQ(Config(gsd.Modules_List[0]), (std::vector<uint8_t>{0xC1, 0x01, 0x43, 0x7F}));
  // The ";" inside the quotes stays part of the name.
  EXPECT_EQ(gsd.Modules_List[1].Mod_Name, "Eing\u00e4nge; 4 Byte");
  EXPECT_EQ(Config(gsd.Modules_List[1]), (std::vector<uint8_t>{0x13}));
  EXPECT_EQ(gsd.Modules_List[1].Module_Reference, 2);
  EXPECT_EQ(gsd.Modules_List[1].Ext_Module_Prm_Data_Len, 1);
  EXPECT_EQ(Bytes(gsd.Modules_List[1].Prm_Modify_In_Use()), (std::vector<uint8_t>{0x3F}));

  ASSERT_EQ(gsd.PrmList_List.size(), 1u);
  EXPECT_EQ(gsd.PrmList_List[0].Reference_Number, 7);
  EXPECT_EQ(gsd.Get_PrmText(7, 0), "Aus");
  EXPECT_EQ(gsd.Get_PrmText(7, 1), "Ein");

  ASSERT_EQ(gsd.ExtUserPrmData_List.size(), 2u);
  const TExtUserPrmData& bit = gsd.ExtUserPrmData_List[0];
  EXPECT_EQ(bit.Reference_Number, 7);
  EXPECT_EQ(bit.Ext_User_Prm_Data_Name, "Schalter");
  EXPECT_EQ(bit.Data_Type_Value, Prm_Type::Bit);
  EXPECT_EQ(bit.StartBit, 3);
  EXPECT_EQ(bit.Default_Value, 1);
  // For a Bit definition, the list "0,1" becomes allowed values.
  EXPECT_EQ(Allowed(bit), (std::vector<int64_t>{0, 1}));
  const TExtUserPrmData& area = gsd.ExtUserPrmData_List[1];
  EXPECT_EQ(area.StartBit, 4);
  EXPECT_EQ(area.StopBit, 5);
  EXPECT_EQ(area.Default_Value, 3);
  EXPECT_EQ(area.Min_Value, 0);
  EXPECT_EQ(area.Max_Value, 3);
}

TEST(Decode_File, RunsTheDefaultStepsInOrder)
{
  TGSD_File gsd = Decode_Fixture("default_steps.gsd");
  // A raises the length to 6 for the word at 4, then the cut to Max_User_Prm_Data_Len leaves 3.
  EXPECT_EQ(gsd.Len_Ext_Prm_Data_Const, 3);
  // E: bit 1 := 0 (0xFF -> 0xFD); bits 0-2 := 9 & 7 (0x0F -> 0x09, bit 3 stays); byte 2 := 0x44;
  // byte 3 keeps 0xAA; the word is written beyond the cut.
  const std::vector<uint8_t> constants = {0xFD, 0x09, 0x44, 0xAA, 0x12, 0x34};
  // The fourth to sixth bytes lie beyond the length of 3, yet they still hold what was written.
  EXPECT_EQ(Bytes(std::span<const uint8_t>(gsd.Arr_Ext_Prm_Data_Const).first(6)), constants);
  // F copies only the bytes in use.
  EXPECT_EQ(Bytes(std::span<const uint8_t>(gsd.Arr_Ext_Prm_Data_Modify).first(6)),
            (std::vector<uint8_t>{0xFD, 0x09, 0x44, 0x00, 0x00, 0x00}));
  // E drops the reference to the missing definition 99 and keeps the order of the others.
  ASSERT_EQ(gsd.List_TExt_User_Prm_Data_Ref.size(), 4u);
  EXPECT_EQ(gsd.List_TExt_User_Prm_Data_Ref[3].Ref_Prm_Data, 4);

  ASSERT_EQ(gsd.Modules_List.size(), 1u);
  const TModule& module = gsd.Modules_List[0];
  // C: bits 0-2 of 0xF0 := 1; the reference to 99 stays and writes nothing; byte 3 := 0x44.
  EXPECT_EQ(module.Ext_User_Prm_Data_Const[0], 0xF1);
  EXPECT_EQ(module.Ext_User_Prm_Data_Const[3], 0x44);
  EXPECT_EQ(module.List_TExt_User_Prm_Data_Ref.size(), 3u);
  // Byte 3 was written, yet the length stays 2, so the copy checked below leaves byte 3 at 0.
  EXPECT_EQ(module.Ext_Module_Prm_Data_Len, 2);
  // D copies the module's 2 bytes only.
  EXPECT_EQ(module.Ext_User_Prm_Data_Modify[0], 0xF1);
  EXPECT_EQ(module.Ext_User_Prm_Data_Modify[3], 0x00);
}

TEST(Decode_File, AMissingFileLeavesTheDefaultsAndAnUnreadableOneIsReported)
{
  TGSD_File missing;
  missing.NameFile_GSD = Fixture("no_such_file.gsd");
  missing.Max_User_Prm_Data_Len = 9;
  Gsd_Decode_Result result = missing.Decode_File();
  EXPECT_EQ(result.Status, Gsd_Decode_Status::Missing);
  EXPECT_EQ(result.File, missing.NameFile_GSD);
  // A missing file still leaves the defaults: the 9 set above reads 0, and Max_Module reads 1.
  EXPECT_EQ(missing.Max_User_Prm_Data_Len, 0);
  EXPECT_EQ(missing.Max_Module, 1);
  EXPECT_TRUE(missing.Modules_List.empty());

  // A folder stands where the file should be: it exists but cannot be read as a file.
  TGSD_File unreadable;
  unreadable.NameFile_GSD = FABRIVO_TEST_DATA_DIR;
  EXPECT_EQ(unreadable.Decode_File().Status, Gsd_Decode_Status::Unreadable);
  EXPECT_TRUE(unreadable.File_GSD.empty());

  // A pipe stands there: it exists, is not read (reading it would wait for a writer) and is reported.
  Temp_Folder folder{"gsd_fifo"};
  const std::string fifo = folder / "pipe.gsd";
  // 0600 gives the owner read and write only; a non-zero return fails the test before any
  // decoding.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  TGSD_File pipe;
  pipe.NameFile_GSD = fifo;
  EXPECT_EQ(pipe.Decode_File().Status, Gsd_Decode_Status::Unreadable);
}

TEST(Decode_File, AnEmptyFileGivesNothing)
{
  // An empty input leaves the same defaults as a missing file: nothing in any list and Max_Module
  // 1.
  TGSD_File gsd = Decode("");
  EXPECT_TRUE(gsd.Modules_List.empty());
  EXPECT_TRUE(gsd.PrmList_List.empty());
  EXPECT_TRUE(gsd.ExtUserPrmData_List.empty());
  EXPECT_EQ(gsd.Len_Ext_Prm_Data_Const, 0);
  EXPECT_EQ(gsd.Max_Module, 1);
}

TEST(Decode_File, HeaderKeywordsFollowTheNumberRules)
{
  TGSD_File gsd = Decode(
      "Revision = \"1.00\"\nRevision_Number = 3\nVendor_Name = \"ACME\" ; the maker\n"
      "Max_Module = 300\n9.6_supp = 2\n19.2_supp = 1\nMaxTsdr_1.5M = 70000\nMaxTsdr_3M = x\n"
      "Max_Input_Len = abc\nIdent_Number = $ABCD\nStation_Type = 0X01\n");
  EXPECT_EQ(gsd.Revision, "\"1.00\"");
  EXPECT_EQ(gsd.Revision_Number, 3);
  // The comment after the quoted value is cut, together with the blank before it.
  EXPECT_EQ(gsd.Vendor_Name, "\"ACME\"");
  EXPECT_EQ(gsd.Max_Module, 44);  // 300 keeps its low 8 bits
  // A value of 2 does not count as supported; the value 1 for 19.2 kbit/s does.
  EXPECT_FALSE(gsd.supp__9600);
  EXPECT_TRUE(gsd.supp_19200);
  // 70000 does not fit the 16-bit delay and reads 0, while Max_Module's 300 keeps its low bits;
  // "x" also reads 0.
  EXPECT_EQ(gsd.MaxTsdr___1M5, 0);
  EXPECT_EQ(gsd.MaxTsdr____3M, 0);
  EXPECT_EQ(gsd.Max_Input_Len, 0);  // unreadable: the keyword's default 0, not "no limit"
  // Absent from the text, Max_Output_Len keeps -1.
  EXPECT_EQ(gsd.Max_Output_Len, -1);
  // Both a "$" prefix and an upper-case "0X" read as hex: $ABCD gives 0xABCD, and 0X01 gives 1.
  EXPECT_EQ(gsd.Ident_Number, 0xABCD);
  EXPECT_EQ(gsd.Station_Type, 1);
}

TEST(Decode_File, UserParameterBytesAndContinuations)
{
  TGSD_File gsd = Decode(
      "User_Prm_Data_Len = 7\nUser_Prm_Data = 0x01, 300, abc, 0x02\n"
      "Ext_User_Prm_Data_Const(2) = 0x05,\\\n0x06\n"
      "Module = \"M\" 0x10\nExt_User_Prm_Data_Const(2) = 0x07,\\\n0x08\nEndModule\n");
  // User_Prm_Data keeps 0x01 and 0x02 at bytes 0 and 1, dropping 300 and abc. Const(2) then puts
  // 0x05 and 0x06 at bytes 2 and 3, so the length is 4, not the declared 7.
  EXPECT_EQ(gsd.Len_Ext_Prm_Data_Const, 4);
  EXPECT_EQ(Bytes(gsd.User_Prm_Const_In_Use()), (std::vector<uint8_t>{0x01, 0x02, 0x05, 0x06}));
  // The start comes from the Const(2) line outside any module.
  EXPECT_EQ(gsd.Start_Ext_Prm_Data_Const, 2);
  ASSERT_EQ(gsd.Modules_List.size(), 1u);
  // Inside a module, the same keyword writes the module's own table, joined over the "\" line. The
  // module declares no length, so its length stays 0.
  EXPECT_EQ(gsd.Modules_List[0].Ext_User_Prm_Data_Const[2], 0x07);
  EXPECT_EQ(gsd.Modules_List[0].Ext_User_Prm_Data_Const[3], 0x08);
  EXPECT_EQ(gsd.Modules_List[0].Ext_Module_Prm_Data_Len, 0);

  // The length grows to the start plus the bytes kept, also when the list keeps none.
  EXPECT_EQ(Decode("Ext_User_Prm_Data_Const(6) = 300, x\n").Len_Ext_Prm_Data_Const, 6);
  // Const(3) with an empty list still makes the length 3, and the User_Prm_Data that follows does
  // not lower it.
  EXPECT_EQ(Decode("Ext_User_Prm_Data_Const(3) =\nUser_Prm_Data = 1\n").Len_Ext_Prm_Data_Const, 3);
  // Positions below 0 are dropped: of 1,2,3 placed at -2, only the 3 lands, at byte 0, so the
  // length is 1.
  EXPECT_EQ(Decode("Ext_User_Prm_Data_Const(-2) = 1,2,3\n").Len_Ext_Prm_Data_Const, 1);
}

TEST(Decode_File, AModuleLeftOpenTakesTheNextBlockAndANumber)
{
  TGSD_File gsd = Decode(
      "Module = \"A\" 0x10\nEndModule\n"
      "Module = \"B\" 0x20\nExt_Module_Prm_Data_Len = 1\n"
      "Module = \"C\" 0x30\nExt_User_Prm_Data_Ref(0) = 5\nEndModule\n"
      "Module = \"D\" 0x13\nEndModule\n"
      "Module = \"E\" 0x13\n");
  // The modules kept are A, B and D. The "Module" line of C, inside the open B, starts no module,
  // so C's reference line goes to B. E is never closed before the text ends and is not kept.
  ASSERT_EQ(gsd.Modules_List.size(), 3u);
  EXPECT_EQ(gsd.Modules_List[0].Module_Reference, 1);
  EXPECT_EQ(gsd.Modules_List[1].Mod_Name, "B");
  EXPECT_EQ(gsd.Modules_List[1].Module_Reference, 2);
  EXPECT_EQ(gsd.Modules_List[1].Ext_Module_Prm_Data_Len, 1);
  EXPECT_EQ(gsd.Modules_List[1].List_TExt_User_Prm_Data_Ref.size(), 1u);
  EXPECT_EQ(gsd.Modules_List[2].Mod_Name, "D");
  // Numbers count only the modules kept, so D gets 3.
  EXPECT_EQ(gsd.Modules_List[2].Module_Reference, 3);
}

TEST(Decode_File, ParameterDefinitionsFollowTheirLines)
{
  TGSD_File gsd = Decode(
      "PrmText = 1\nText(0) = \"  padded  \"\nEndPrmText\n"
      "ExtUserPrmData = 1 \"Area\"\nBitArea(4-7) 0 0-15\nChangeable = false\nVisible = 0\nEndExtUserPrmData\n"
      "ExtUserPrmData = 2 \"Bit\"\nBit(2) 1 0,1\nChangeable = 0\nEndExtUserPrmData\n"
      "ExtUserPrmData = 3 \"Single\"\nUnsigned8 5\nEndExtUserPrmData\n"
      "ExtUserPrmData = 4 \"Open\"\nUnsigned8 1 0-1\n");
  // Blanks inside the quotes are trimmed from the text.
  EXPECT_EQ(gsd.Get_PrmText(1, 0), "padded");
  // Definition 4 is never ended by EndExtUserPrmData and is not kept.
  ASSERT_EQ(gsd.ExtUserPrmData_List.size(), 3u);
  const TExtUserPrmData& area = gsd.ExtUserPrmData_List[0];
  EXPECT_EQ(area.Data_Type_Value, Prm_Type::BitArea);
  EXPECT_EQ(area.StartBit, 4);
  EXPECT_EQ(area.StopBit, 7);
  EXPECT_EQ(area.Default_Value, 0);
  EXPECT_EQ(area.Min_Value, 0);
  EXPECT_EQ(area.Max_Value, 15);
  // The text "false" leaves Changeable on; the "0" given for the Bit definition below turns it
  // off.
  EXPECT_TRUE(area.Changeable);
  EXPECT_FALSE(area.Visible);
  const TExtUserPrmData& bit = gsd.ExtUserPrmData_List[1];
  EXPECT_EQ(bit.StartBit, 2);
  EXPECT_EQ(bit.StopBit, 2);
  EXPECT_EQ(Allowed(bit), (std::vector<int64_t>{0, 1}));
  // A list of values sets no range: Min and Max stay -1.
  EXPECT_EQ(bit.Min_Value, -1);
  EXPECT_EQ(bit.Max_Value, -1);
  EXPECT_FALSE(bit.Changeable);
  const TExtUserPrmData& single = gsd.ExtUserPrmData_List[2];
  // "Unsigned8 5" with nothing after it takes 5 as its one allowed value, leaving the default 0.
  EXPECT_EQ(single.Default_Value, 0);
  EXPECT_EQ(Allowed(single), (std::vector<int64_t>{5}));
}

TEST(Decode_File, ReadsEveryTextEncodingAndLineEnd)
{
  auto utf16le = [](std::string_view ascii) {
    std::string bytes = "\xFF\xFE";
    // Each ASCII character followed by a zero byte, after the FF FE mark, is UTF-16 little-endian.
    for (char c : ascii) bytes += std::string{c, '\0'};
    return bytes;
  };
  EXPECT_EQ(Decode(utf16le("Model_Name = \"Wide\"\r\nMax_Module = 4\r\n")).Model_Name, "\"Wide\"");
  // The UTF-8 mark is dropped and the accented letter is kept.
  EXPECT_EQ(Decode("\xEF\xBB\xBFModel_Name = \"Caf\xC3\xA9\"").Model_Name, "\"Caf\u00e9\"");
  EXPECT_EQ(Decode("Model_Name = \"5 \x80\"").Model_Name, "\"5 \u20ac\"");  // Windows-1252
  // A CR alone ends a line.
  TGSD_File cr_only = Decode("Max_Module = 3\rIdent_Number = 0x0102\rVendor_Name = \"X\" \\");
  EXPECT_EQ(cr_only.Max_Module, 3);
  EXPECT_EQ(cr_only.Ident_Number, 0x0102);
  EXPECT_EQ(cr_only.Vendor_Name, "\"X\"");  // a final backslash ends the last line
  // Three lines: the last one, with no line end, still counts.
  EXPECT_EQ(cr_only.File_GSD.size(), 3u);
}

TEST(Decode_File, AFileOnDiskGivesTheLinesAndTextsOfTheSameBytesInMemory)
{
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;  // as written, line ends removed
    std::string model_name;
  };
  // "\r\n" is one line end while "\n\r" is two. In both the lines and the model name, Windows-1252
  // bytes come out as UTF-8.
  const Case cases[] = {
      {"CR LF", "Model_Name = \"M\"\r\nMax_Module = 2\r\n", {"Model_Name = \"M\"", "Max_Module = 2"}, "\"M\""},
      {"LF only", "Model_Name = \"M\"\nMax_Module = 2\n", {"Model_Name = \"M\"", "Max_Module = 2"}, "\"M\""},
      {"CR only", "Model_Name = \"M\"\rMax_Module = 2\r", {"Model_Name = \"M\"", "Max_Module = 2"}, "\"M\""},
      {"LF then CR ends two lines", "Model_Name = \"M\"\n\rX", {"Model_Name = \"M\"", "", "X"}, "\"M\""},
      {"last line without line end", "X\r\nModel_Name = \"M\"", {"X", "Model_Name = \"M\""}, "\"M\""},
      {"continuation at the end", "Model_Name = \"M\" \\\r\n", {"Model_Name = \"M\" \\"}, "\"M\""},
      {"blanks around lines kept as written",
       "\t Model_Name = \"M\" ; c \r\n   \r\n\r\n",
       {"\t Model_Name = \"M\" ; c ", "   ", ""},
       "\"M\""},
      {"Windows-1252", "Model_Name = \"W\xE4rme \x80\"\n", {"Model_Name = \"W\xC3\xA4rme \xE2\x82\xAC\""},
       "\"W\xC3\xA4rme \xE2\x82\xAC\""},
      {"UTF-8 with its mark", "\xEF\xBB\xBFModel_Name = \"W\xC3\xA4rme\"", {"Model_Name = \"W\xC3\xA4rme\""},
       "\"W\xC3\xA4rme\""},
      {"UTF-8 without a mark", "Model_Name = \"W\xC3\xA4rme\"", {"Model_Name = \"W\xC3\xA4rme\""}, "\"W\xC3\xA4rme\""},
      {"only line ends", "\r\n\n", {"", ""}, ""},
      {"empty", "", {}, ""},
  };
  Temp_Folder folder{"gsd_lines"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder / "slave.gsd";
    // Binary mode, so the line ends reach the file unchanged; trunc replaces the previous case's
    // bytes at the same path.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    TGSD_File from_disk;
    from_disk.NameFile_GSD = path;
    ASSERT_TRUE(from_disk.Decode_File().Ok());
    const TGSD_File from_memory = Decode(c.bytes);
    // as_const gives both pointers the same const type for the braced list, so disk and memory are
    // checked alike.
    for (const TGSD_File* gsd : {&std::as_const(from_disk), &from_memory}) {
      std::vector<std::string> lines;
      for (size_t i = 0; i < gsd->File_GSD.size(); ++i) lines.emplace_back(gsd->File_GSD[i]);
      EXPECT_EQ(lines, c.lines);
      EXPECT_EQ(gsd->Model_Name, c.model_name);
      // Max_Module is 2 where the bytes set it, and otherwise 1, its default.
      EXPECT_EQ(gsd->Max_Module, c.bytes.find("Max_Module") != std::string::npos ? 2 : 1);
    }
  }
}

// ---- Mended faults ----

TEST(Decode_File, ATabCountsAsABlank)
{
  // Tabs separate default, minimum and maximum as blanks do: default 300, range 0 to 1000.
  TGSD_File gsd = Decode("ExtUserPrmData = 1 \"T\"\nUnsigned16\t300\t0\t-\t1000\nEndExtUserPrmData\n"
                         "ExtUserPrmData = 2 \"U\"\nBitArea(0-3)\t2\t0-9\nEndExtUserPrmData\n");
  ASSERT_EQ(gsd.ExtUserPrmData_List.size(), 2u);
  // If the tab were not taken as a blank, "300\t0" would not read as the default alone.
  EXPECT_EQ(gsd.ExtUserPrmData_List[0].Default_Value, 300);
  EXPECT_EQ(gsd.ExtUserPrmData_List[0].Min_Value, 0);
  EXPECT_EQ(gsd.ExtUserPrmData_List[0].Max_Value, 1000);
  EXPECT_EQ(gsd.ExtUserPrmData_List[1].Default_Value, 2);
  EXPECT_EQ(gsd.ExtUserPrmData_List[1].Max_Value, 9);
}

TEST(Decode_File, ASemicolonInsideQuotesStartsNoComment)
{
  TGSD_File gsd = Decode(
      "Vendor_Name = \"A;B\" ; comment\n"
      "Module = \"In;Out\" 0x31 ; comment\nEndModule\n"
      "PrmText = 4 ; comment\nText(1) = \"on;off\" ; comment\nEndPrmText\n"
      "ExtUserPrmData = 5 \"Name;x\" ; comment\nUnsigned8 1 0-3 ; comment\nEndExtUserPrmData\n");
  EXPECT_EQ(gsd.Vendor_Name, "\"A;B\"");
  ASSERT_EQ(gsd.Modules_List.size(), 1u);
  EXPECT_EQ(gsd.Modules_List[0].Mod_Name, "In;Out");
  EXPECT_EQ(Config(gsd.Modules_List[0]), (std::vector<uint8_t>{0x31}));
  EXPECT_EQ(gsd.Get_PrmText(4, 1), "on;off");
  ASSERT_EQ(gsd.ExtUserPrmData_List.size(), 1u);
  EXPECT_EQ(gsd.ExtUserPrmData_List[0].Reference_Number, 5);
  EXPECT_EQ(gsd.ExtUserPrmData_List[0].Ext_User_Prm_Data_Name, "Name;x");
  // The maximum 3 comes from "0-3", read with the comment after it cut.
  EXPECT_EQ(gsd.ExtUserPrmData_List[0].Max_Value, 3);
}

TEST(Decode_File, AQuotedTextGoesOnOverAContinuationLine)
{
  // A quoted name that goes on over a "\" join keeps its ";" in every pass; a comment after it is
  // cut, and a "\" inside the comment continues nothing.
  TGSD_File gsd = Decode(
      "Vendor_Name = \"Long \\\n; name\" ; comment\n"
      "Module = \"Analog in \\\n(range; 0-10 V)\" 0x53 ; comment \\\n0x10\nEndModule\n");
  // The join drops the "\" and the line end, so the parts meet with the blank kept before the
  // backslash: "Long " then "; name".
  EXPECT_EQ(gsd.Vendor_Name, "\"Long ; name\"");
  ASSERT_EQ(gsd.Modules_List.size(), 1u);
  EXPECT_EQ(gsd.Modules_List[0].Mod_Name, "Analog in (range; 0-10 V)");
  // Only 0x53: the 0x10 on the line after the comment is not joined to it.
  EXPECT_EQ(Config(gsd.Modules_List[0]), (std::vector<uint8_t>{0x53}));
}

TEST(Decode_File, ACommentLineEndingInABackslashContinuesNothing)
{
  // If a comment's backslash joined lines, each keyword line that follows would become part of
  // that comment.
  TGSD_File gsd = Decode(
      ";vendor \\\nVendor_Name = \"V\"\n"
      "; texts \\\nPrmText = 3\nText(1) = \"On\"\n;  \\\nEndPrmText\n"
      "; parameter \\\nExtUserPrmData = 4 \"P\"\nUnsigned8 1 0-3\nEndExtUserPrmData\n");
  EXPECT_EQ(gsd.Vendor_Name, "\"V\"");
  EXPECT_EQ(gsd.Get_PrmText(3, 1), "On");
  ASSERT_EQ(gsd.ExtUserPrmData_List.size(), 1u);
  EXPECT_EQ(gsd.ExtUserPrmData_List[0].Reference_Number, 4);
}

TEST(Decode_File, ACommentAfterThePrmTextNumberIsCutFirst)
{
  // Both numbers read through the comments after them, and the definition with no quoted name is
  // still kept.
  TGSD_File gsd = Decode("PrmText = 1 ; comment\nText(0) = \"Off\"\nEndPrmText\n"
                         "ExtUserPrmData = 2 ; no name\nUnsigned8 0 0-1\nEndExtUserPrmData\n");
  ASSERT_EQ(gsd.PrmList_List.size(), 1u);
  EXPECT_EQ(gsd.PrmList_List[0].Reference_Number, 1);
  ASSERT_EQ(gsd.ExtUserPrmData_List.size(), 1u);
  EXPECT_EQ(gsd.ExtUserPrmData_List[0].Reference_Number, 2);
}

TEST(Decode_File, AllowedValuesAboveAByteAndNegativeRangesAreKept)
{
  TGSD_File gsd = Decode(
      "ExtUserPrmData = 1 \"a\"\nUnsigned16 500 100,500,1000,70000\nEndExtUserPrmData\n"
      "ExtUserPrmData = 2 \"b\"\nSigned8 0 -128-127\nEndExtUserPrmData\n"
      "ExtUserPrmData = 3 \"c\"\nSigned16 0 -10 - 10\nEndExtUserPrmData\n"
      "ExtUserPrmData = 4 \"d\"\nSigned16 -1 -20--5\nEndExtUserPrmData\n"
      "ExtUserPrmData = 5 \"e\"\nSigned8 -1 -1,0,1\nEndExtUserPrmData\n"
      "ExtUserPrmData = 6 \"f\"\nUnsigned8 0 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\nEndExtUserPrmData\n");
  ASSERT_EQ(gsd.ExtUserPrmData_List.size(), 6u);
  // Allowed values are kept as 64-bit numbers, so 70000 stays 70000.
  EXPECT_EQ(Allowed(gsd.ExtUserPrmData_List[0]), (std::vector<int64_t>{100, 500, 1000, 70000}));
  // A leading minus belongs to the number, so "-128-127" splits at the second minus.
  EXPECT_EQ(gsd.ExtUserPrmData_List[1].Min_Value, -128);
  EXPECT_EQ(gsd.ExtUserPrmData_List[1].Max_Value, 127);
  // Blanks around the minus of the range are allowed, and in "-20--5" both ends are negative.
  EXPECT_EQ(gsd.ExtUserPrmData_List[2].Min_Value, -10);
  EXPECT_EQ(gsd.ExtUserPrmData_List[2].Max_Value, 10);
  EXPECT_EQ(gsd.ExtUserPrmData_List[3].Min_Value, -20);
  EXPECT_EQ(gsd.ExtUserPrmData_List[3].Max_Value, -5);
  EXPECT_EQ(Allowed(gsd.ExtUserPrmData_List[4]), (std::vector<int64_t>{-1, 0, 1}));
  // Of the eighteen values given, the count kept is Max_Allowed_Values.
  EXPECT_EQ(gsd.ExtUserPrmData_List[5].Len_Allowed_Values, Max_Allowed_Values);
}

TEST(Decode_File, SignedDefaultsReadBackSignExtended)
{
  TGSD_File gsd = Decode("Ext_User_Prm_Data_Ref(0) = 1\nExt_User_Prm_Data_Ref(1) = 2\n"
                         "ExtUserPrmData = 1 \"s8\"\nSigned8 -1 -128-127\nEndExtUserPrmData\n"
                         "ExtUserPrmData = 2 \"s32\"\nSigned32 -70000 -100000-100000\nEndExtUserPrmData\n");
  ASSERT_EQ(gsd.List_TExt_User_Prm_Data_Ref.size(), 2u);
  // -1 as Signed8 is stored as 0xFF in byte 0.
  EXPECT_EQ(gsd.Arr_Ext_Prm_Data_Modify[0], 0xFF);
  EXPECT_EQ(gsd.Get_Value_User_Prm_Modify(gsd.List_TExt_User_Prm_Data_Ref[0], *gsd.Get_ExtUserPrmData(1)), -1);
  // The Signed32 at byte 1 spans bytes 1 to 4 and reads back as -70000.
  EXPECT_EQ(gsd.Get_Value_User_Prm_Modify(gsd.List_TExt_User_Prm_Data_Ref[1], *gsd.Get_ExtUserPrmData(2)), -70000);
  // One byte for the Signed8 at 0 and four for the Signed32 at 1 make the length 5.
  EXPECT_EQ(gsd.Len_Ext_Prm_Data_Const, 5);
}

TEST(Decode_File, PositionsLengthsAndBitNumbersFromTheFileStayInsideTheTables)
{
  std::string long_list = "User_Prm_Data = ";
  std::string long_config = "Module = \"Long\" ";
  for (int i = 0; i < 300; ++i) {
    // 300 values, more than the area holds; each is i % 200, so every value fits in a byte.
    long_list += (i ? "," : "") + std::to_string(i % 200);
    // 300 copies of 0x13, more than the configuration table holds.
    long_config += (i ? ",0x" : "0x") + std::string("13");
  }
  // Each line puts a position, length or bit number at or past the edge of a table: starts below
  // 0, at 244 and at the int maximum, a module length of 300, bit 9, a reversed area, and bit 256.
  TGSD_File gsd = Decode(
      long_list + "\n" +
      "Ext_User_Prm_Data_Const(240) = 1,2,3,4,5,6,7,8,9,10\n"
      "Ext_User_Prm_Data_Const(-3) = 0xA1,0xA2,0xA3,0xA4\n"
      "Ext_User_Prm_Data_Const(2147483647) = 1,2\n"
      "Ext_User_Prm_Data_Ref(244) = 1\n"
      "Ext_User_Prm_Data_Ref(-1) = 2\n"
      "Ext_User_Prm_Data_Ref(0) = 3\n"
      "Ext_User_Prm_Data_Ref(0) = 4\n"
      "Ext_User_Prm_Data_Ref(0) = 5\n" +
      long_config + "\nExt_Module_Prm_Data_Len = 300\nExt_User_Prm_Data_Const(244) = 1,2,3\n"
      "Ext_User_Prm_Data_Ref(244) = 1\nExt_User_Prm_Data_Ref(0) = 3\nEndModule\n"
      "ExtUserPrmData = 1 \"word\"\nUnsigned16 0x1234 0-65535\nEndExtUserPrmData\n"
      "ExtUserPrmData = 2 \"byte\"\nUnsigned8 7 0-255\nEndExtUserPrmData\n"
      "ExtUserPrmData = 3 \"bit 9\"\nBit(9) 1 0-1\nEndExtUserPrmData\n"
      "ExtUserPrmData = 4 \"reversed area\"\nBitArea(6-2) 3 0-3\nEndExtUserPrmData\n"
      "ExtUserPrmData = 5 \"bit 256\"\nBit(256) 1 0-1\nEndExtUserPrmData\n");
  // The length is capped at the size of the area.
  EXPECT_EQ(gsd.Len_Ext_Prm_Data_Const, Prm_Area_Size);
  EXPECT_EQ(gsd.Arr_Ext_Prm_Data_Const[0], 0xA4);  // positions -3 to -1 dropped
  EXPECT_EQ(gsd.Arr_Ext_Prm_Data_Const[244], 5);   // 240 + 4; the rest dropped
  // Below the Const writes, the User_Prm_Data values stay: byte 239 holds 239 % 200 = 39.
  EXPECT_EQ(gsd.Arr_Ext_Prm_Data_Const[239], 239 % 200);
  // Only references whose parameter fits the area and whose bits lie within a byte remain.
  EXPECT_TRUE(gsd.List_TExt_User_Prm_Data_Ref.empty());
  ASSERT_EQ(gsd.Modules_List.size(), 1u);
  const TModule& module = gsd.Modules_List[0];
  EXPECT_EQ(module.Len_Config, Config_Size);
  // Each 0x13 is four input bytes, so the Config_Size identifiers kept give 4 * Config_Size.
  EXPECT_EQ(module.Byte_In(), 4 * Config_Size);
  // The declared 300 is capped at the size of the area.
  EXPECT_EQ(module.Ext_Module_Prm_Data_Len, Prm_Area_Size);
  // Of 1,2,3 placed at 244 in the module, only the 1 lands.
  EXPECT_EQ(module.Ext_User_Prm_Data_Const[244], 1);
  // The module's references to 1 at 244 and to 3 at 0 are dropped by the same rule as the slave's.
  EXPECT_TRUE(module.List_TExt_User_Prm_Data_Ref.empty());
  EXPECT_EQ(gsd.ExtUserPrmData_List[4].StartBit, 255);  // no bit 0 made from 256
}

#include "../../benchmarks/Large_Gsd.h"

TEST(Decode_File, DecodesALargeModularFile)
{
  // The text comes from the benchmark header, so this test and the benchmark decode the same text.
  const std::string text = large_gsd::Large_Modular_Gsd();
  TGSD_File gsd = Decode(text);
  EXPECT_EQ(gsd.Modules_List.size(), size_t{large_gsd::Module_Count});
  EXPECT_EQ(gsd.ExtUserPrmData_List.size(), size_t{large_gsd::ExtUserPrmData_Count});
  EXPECT_EQ(gsd.PrmList_List.size(), size_t{large_gsd::PrmText_Count});
  EXPECT_EQ(gsd.Get_PrmText(large_gsd::PrmText_Count, 7), "Setting 7 of group 140");
  const TModule& last = gsd.Modules_List.back();
  // Modules are numbered in order, so the last one carries Module_Count.
  EXPECT_EQ(last.Module_Reference, large_gsd::Module_Count);
  // The continuation line joined, its comment cut.
  EXPECT_EQ(Config(last), (std::vector<uint8_t>{0xC1, 0x4C, 0x44, 0x2C}));
  EXPECT_EQ(last.Mod_Name, "Module 300: 12 channels, diagnosis and filter");
  EXPECT_EQ(last.Ext_Module_Prm_Data_Len, large_gsd::Module_Prm_Len);
  EXPECT_EQ(last.List_TExt_User_Prm_Data_Ref.size(), size_t{large_gsd::Refs_Per_Module});
  // The slave's own limit, length and references are read alongside the many modules.
  EXPECT_EQ(gsd.Max_User_Prm_Data_Len, 32);
  EXPECT_EQ(gsd.Len_Ext_Prm_Data_Const, 12);
  EXPECT_EQ(gsd.List_TExt_User_Prm_Data_Ref.size(), 4u);
}
