// The decoded GSD model: identifier byte counts, parameter reads and writes, module copies and moves.
#include "profibus/UGSD.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a module whose Len_Config equals the number of identifier bytes given; std::copy does not
// check bounds, so the list must be no longer than Config.
TModule Module_With_Config(std::vector<uint8_t> config)
{
  TModule module;
  module.Len_Config = static_cast<int32_t>(config.size());
  std::copy(config.begin(), config.end(), module.Config.begin());
  return module;
}

// Only the type and the bit range are set, so every other field of the definition keeps its
// default.
TExtUserPrmData Definition(int32_t type, uint8_t start_bit = 0, uint8_t stop_bit = 0)
{
  TExtUserPrmData def;
  def.Data_Type_Value = type;
  def.StartBit = start_bit;
  def.StopBit = stop_bit;
  return def;
}

// The first field is Byte_Start and the second Ref_Prm_Data, as the brace list at module creation
// below shows; here the data reference is always zero.
TExt_User_Prm_Data_Ref At(int32_t byte_start) { return TExt_User_Prm_Data_Ref{byte_start, 0}; }

}  // namespace

// Each case gives the identifier bytes and the input and output byte counts they must yield. For a
// general identifier such as 0x51, the low nibble 1 means 2 units, bit 4 marks input and bit 6
// marks words, so 4 input bytes. For a special identifier, bits 6-7 announce which length bytes
// follow, output before input, and the low nibble counts maker bytes to skip. In 0xC1 0x01 0x43
// 0x7F, 0x01 gives 2 output bytes and 0x43 gives 4 input words, which is 8 bytes.
TEST(TModule, CountsIdentifierBytesByTheDpIdentifierFormat)
{
  struct Case {
    std::vector<uint8_t> config;
    int32_t in;
    int32_t out;
  };
  const Case cases[] = {
      {{0x13}, 4, 0},                        // general, 4 input bytes
      {{0x23}, 0, 4},                        // general, 4 output bytes
      {{0x31}, 2, 2},                        // input and output
      {{0x51}, 4, 0},                        // 2 input words
      {{0x40, 0x83}, 4, 0},                  // special, one input length byte: 4 bytes
      {{0xC1, 0x01, 0x43, 0x7F}, 8, 2},      // special, output then input length, one maker byte
      {{0x00}, 0, 0},                        // empty special identifier
      {{0x02, 0xAA, 0xBB}, 0, 0},            // two maker bytes count nothing
      {{0x02, 0xAA, 0xBB, 0x10}, 1, 0},      // ... and are stepped over
      {{0x11, 0x21}, 2, 2},
      {{0xC0, 0x07, 0x03}, 4, 8},
      {{0x80, 0x7F}, 0, 128},                // 64 output words
      {{0xC0, 0x05}, 0, 6},                  // input length byte missing: not read
      {{0x40}, 0, 0},                        // length byte missing
      {{0x0F, 0x10}, 0, 0},                  // maker bytes beyond the end
      {{0xFF}, 32, 32},                      // general input-output, 16 words each way
      {{}, 0, 0},
  };
  // Each case gets a fresh module. The failure message prints the size and first byte because the
  // vector itself cannot be streamed.
  for (const Case& c : cases) {
    TModule module = Module_With_Config(c.config);
    EXPECT_EQ(module.Byte_In(), c.in) << "config of " << c.config.size() << " bytes, first " << int(c.config.empty() ? 0 : c.config[0]);
    EXPECT_EQ(module.Byte_Out(), c.out) << "config of " << c.config.size() << " bytes, first " << int(c.config.empty() ? 0 : c.config[0]);
  }
}

// Len_Config, not the contents of Config, decides how many identifier bytes are decoded.
TEST(TModule, CountsOnlyTheIdentifierBytesInUse)
{
  TModule module = Module_With_Config({0x13, 0x23});
  // Only the 0x13 byte is now in use, so the output identifier 0x23 is ignored.
  module.Len_Config = 1;
  EXPECT_EQ(module.Byte_In(), 4);
  EXPECT_EQ(module.Byte_Out(), 0);
  module.Len_Config = 500;  // clamped to the 21 bytes of Config
  EXPECT_EQ(module.Byte_In(), 4);
  EXPECT_EQ(module.Byte_Out(), 4);
  // A negative length decodes nothing at all.
  module.Len_Config = -3;
  EXPECT_EQ(module.Byte_In(), 0);
}

// A new file expects -1 in each of the three length limits and zero used bytes, since no module is
// selected.
TEST(TGSD_File, StartsWithOneModuleAndNoLengthLimits)
{
  TGSD_File gsd;
  EXPECT_EQ(gsd.Max_Module, 1);
  EXPECT_EQ(gsd.Max_Input_Len, -1);
  EXPECT_EQ(gsd.Max_Output_Len, -1);
  EXPECT_EQ(gsd.Max_Data_Len, -1);
  EXPECT_EQ(gsd.Len_Ext_Prm_Data_Const, 0);
  EXPECT_FALSE(gsd.Use_Usr_PRM_Manually);
  EXPECT_EQ(gsd.Byte_In_Used(), 0);
  EXPECT_EQ(gsd.Byte_Out_Used(), 0);
  EXPECT_EQ(TModule{}.Module_Reference, -1);
}

// Each case writes a value into a zeroed area at byte_start, checks the raw bytes there and reads
// the value back. It then repeats the write and read on a module's own area and expects identical
// bytes.
TEST(Prm_Value, ReadsAndWritesEveryTypeBigEndianWithBit0TheLeastSignificant)
{
  struct Case {
    const char* what;
    TExtUserPrmData def;
    int32_t byte_start;
    int64_t written;
    std::vector<uint8_t> bytes;  // area bytes from byte_start after writing into an area of 0x00
    int64_t read_back;
  };
  // Bit fields shift the value's low bits up to StartBit: bit area 4-6 with 5 (binary 101) gives
  // 0x50, and bit area 2-3 with 7 keeps only 3, giving 0x0C. Wider types store the most
  // significant byte first. The last two cases place data at bytes 244 and 243, which are the last
  // valid positions.
  const Case cases[] = {
      {"bit 0", Definition(Prm_Type::Bit, 0, 0), 0, 1, {0x01}, 1},
      {"bit 7", Definition(Prm_Type::Bit, 7, 7), 2, 1, {0x80}, 1},
      {"bit takes bit 0 of the value", Definition(Prm_Type::Bit, 3, 3), 0, 2, {0x00}, 0},
      {"bit area 4-6", Definition(Prm_Type::BitArea, 4, 6), 0, 5, {0x50}, 5},
      {"bit area 0-7", Definition(Prm_Type::BitArea, 0, 7), 0, 0x1A5, {0xA5}, 0xA5},
      {"bit area keeps the value's low bits", Definition(Prm_Type::BitArea, 2, 3), 0, 7, {0x0C}, 3},
      {"unsigned8", Definition(Prm_Type::Unsigned8), 1, 200, {200}, 200},
      {"signed8 -1", Definition(Prm_Type::Signed8), 0, -1, {0xFF}, -1},
      {"signed8 -128", Definition(Prm_Type::Signed8), 0, -128, {0x80}, -128},
      {"signed8 127", Definition(Prm_Type::Signed8), 0, 127, {0x7F}, 127},
      {"unsigned16", Definition(Prm_Type::Unsigned16), 3, 0xA5C3, {0xA5, 0xC3}, 42435},
      {"signed16 -2", Definition(Prm_Type::Signed16), 0, -2, {0xFF, 0xFE}, -2},
      {"signed16 keeps 16 bits", Definition(Prm_Type::Signed16), 0, 0x18000, {0x80, 0x00}, -32768},
      {"unsigned32", Definition(Prm_Type::Unsigned32), 0, 0xDEADBEEF, {0xDE, 0xAD, 0xBE, 0xEF}, 0xDEADBEEF},
      {"signed32 -1", Definition(Prm_Type::Signed32), 1, -1, {0xFF, 0xFF, 0xFF, 0xFF}, -1},
      {"last byte of the area", Definition(Prm_Type::Unsigned8), 244, 9, {9}, 9},
      {"last word of the area", Definition(Prm_Type::Unsigned16), 243, 0x0102, {1, 2}, 0x0102},
  };
  // A fresh file per case keeps the area all zero apart from the bytes being tested.
  for (const Case& c : cases) {
    TGSD_File gsd;
    TExt_User_Prm_Data_Ref ref = At(c.byte_start);
    gsd.Set_Value_User_Prm_Modify(c.written, ref, c.def);
    // Only the bytes the type covers are compared, starting at byte_start.
    std::vector<uint8_t> bytes(gsd.Arr_Ext_Prm_Data_Modify.begin() + c.byte_start,
                               gsd.Arr_Ext_Prm_Data_Modify.begin() + c.byte_start + static_cast<long>(c.bytes.size()));
    EXPECT_EQ(bytes, c.bytes) << c.what;
    EXPECT_EQ(gsd.Get_Value_User_Prm_Modify(ref, c.def), c.read_back) << c.what;
    TModule module;
    // The static module form must give the same whole area as the file's user parameter area, so
    // the two are compared entire.
    TGSD_File::Set_Value_Prm_Modify(c.written, module, ref, c.def);
    EXPECT_EQ(module.Ext_User_Prm_Data_Modify, gsd.Arr_Ext_Prm_Data_Modify) << c.what;
    EXPECT_EQ(TGSD_File::Get_Value_Prm_Modify(module, ref, c.def), c.read_back) << c.what;
  }
}

// Bit writes read, modify and write back the byte. 0xFF with bits 4-6 set to 101 clears only bit
// 5, giving 0xDF. Clearing bit 0 then gives 0xDE.
TEST(Prm_Value, BitWritesLeaveTheOtherBits)
{
  TGSD_File gsd;
  gsd.Arr_Ext_Prm_Data_Modify[0] = 0xFF;
  gsd.Set_Value_User_Prm_Modify(5, At(0), Definition(Prm_Type::BitArea, 4, 6));
  EXPECT_EQ(gsd.Arr_Ext_Prm_Data_Modify[0], 0xDF);  // bits 4-6 = 101, bits 0-3 and 7 stay
  gsd.Set_Value_User_Prm_Modify(0, At(0), Definition(Prm_Type::Bit, 0, 0));
  EXPECT_EQ(gsd.Arr_Ext_Prm_Data_Modify[0], 0xDE);
}

// Every case must leave the area untouched and read back zero, whether the position falls outside
// the area, the bit range is impossible or the type is unknown.
TEST(Prm_Value, PositionsOutsideTheAreaAndImpossibleBitFieldsAreIgnored)
{
  struct Case {
    const char* what;
    TExtUserPrmData def;
    int32_t byte_start;
  };
  const Case cases[] = {
      {"byte beyond the area", Definition(Prm_Type::Unsigned8), 245},
      {"word crossing the end", Definition(Prm_Type::Unsigned16), 244},
      {"double word crossing the end", Definition(Prm_Type::Unsigned32), 242},
      {"negative position", Definition(Prm_Type::Unsigned8), -1},
      {"huge position", Definition(Prm_Type::Unsigned32), 0x7FFFFFFF},
      {"bit 8", Definition(Prm_Type::Bit, 8, 8), 0},
      {"bit area stop below start", Definition(Prm_Type::BitArea, 5, 3), 0},
      {"bit area beyond bit 7", Definition(Prm_Type::BitArea, 4, 9), 0},
      {"unknown type", Definition(9), 0},
      {"no type", Definition(Prm_Type::None), 0},
  };
  for (const Case& c : cases) {
    TGSD_File gsd;
    // Filling with 0x5A and writing -1, which has every bit set, makes any stray write show up in
    // the comparison.
    gsd.Arr_Ext_Prm_Data_Modify.fill(0x5A);
    const Prm_Area before = gsd.Arr_Ext_Prm_Data_Modify;
    gsd.Set_Value_User_Prm_Modify(-1, At(c.byte_start), c.def);
    EXPECT_EQ(gsd.Arr_Ext_Prm_Data_Modify, before) << c.what;
    EXPECT_EQ(gsd.Get_Value_User_Prm_Modify(At(c.byte_start), c.def), 0) << c.what;
  }
}

// Copy_Module takes a list index, not a reference. Index 3 is past the three modules, and
// Hand_Made_Module_Reference is none of the references 1 to 3.
TEST(TGSD_File, FindsModulesByReferenceAndCopiesThemWhole)
{
  TGSD_File gsd;
  for (int32_t reference : {1, 2, 3}) {
    TModule module = Module_With_Config({0x13});
    module.Module_Reference = reference;
    module.Mod_Name = "M" + std::to_string(reference);
    module.List_TExt_User_Prm_Data_Ref.push_back({reference, 10 * reference});
    gsd.Modules_List.push_back(module);
  }
  EXPECT_EQ(gsd.Get_Index_from_RefNum(2), 1);
  EXPECT_EQ(gsd.Get_Index_from_RefNum(Hand_Made_Module_Reference), -1);
  EXPECT_FALSE(gsd.Copy_Module(-1));
  EXPECT_FALSE(gsd.Copy_Module(3));

  std::optional<TModule> copy = gsd.Copy_Module(1);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Mod_Name, "M2");
  EXPECT_EQ(copy->Module_Reference, 2);
  ASSERT_EQ(copy->List_TExt_User_Prm_Data_Ref.size(), 1u);
  EXPECT_EQ(copy->List_TExt_User_Prm_Data_Ref[0].Ref_Prm_Data, 20);
  // Changing the copy's config, parameter bytes and reference list must leave the stored module as
  // it was, so the copy is deep.
  copy->Config[0] = 0x23;
  copy->Ext_User_Prm_Data_Modify[0] = 7;
  copy->List_TExt_User_Prm_Data_Ref[0].Byte_Start = 99;
  EXPECT_EQ(gsd.Modules_List[1].Config[0], 0x13);
  EXPECT_EQ(gsd.Modules_List[1].Ext_User_Prm_Data_Modify[0], 0);
  EXPECT_EQ(gsd.Modules_List[1].List_TExt_User_Prm_Data_Ref[0].Byte_Start, 2);

  // The copy now holds 0x23, giving 4 output bytes, and module 0 keeps 0x13, giving 4 input bytes.
  // The used totals add up over Selected_Modules.
  gsd.Selected_Modules.push_back(*copy);
  gsd.Selected_Modules.push_back(*gsd.Copy_Module(0));
  EXPECT_EQ(gsd.Byte_In_Used(), 4);
  EXPECT_EQ(gsd.Byte_Out_Used(), 4);
}

TEST(TGSD_File, MovesSelectedModules)
{
  struct Case {
    int32_t from;
    int32_t to;
    const char* order;
  };
  // A move removes the module at from and inserts it at to. For 0 to 2, A leaves ABCD, giving BCD,
  // and goes back in at index 2, giving BCAD. Indexes outside the list leave the order as it is.
  const Case cases[] = {
      {3, 0, "DABC"}, {0, 2, "BCAD"}, {1, 1, "ABCD"}, {0, 3, "BCDA"}, {2, 1, "ACBD"},
      {-1, 0, "ABCD"}, {0, 4, "ABCD"},  // outside the list: nothing moves
  };
  for (const Case& c : cases) {
    TGSD_File gsd;
    for (char name : std::string("ABCD")) {
      TModule module;
      module.Mod_Name = std::string(1, name);
      gsd.Selected_Modules.push_back(module);
    }
    gsd.Move_Module(c.from, c.to);
    std::string order;
    for (const TModule& module : gsd.Selected_Modules) order += module.Mod_Name;
    EXPECT_EQ(order, c.order) << c.from << " -> " << c.to;
  }
}

TEST(TGSD_File, LooksUpTextsAndDefinitionsByNumber)
{
  TGSD_File gsd;
  // Two blocks share number 1. Value 1 must come from the later block, while value 0, present only
  // in the first block, must still be found.
  gsd.PrmList_List.push_back({1, {{0, "Off"}, {1, "On"}}});
  gsd.PrmList_List.push_back({2, {{1, "Other block"}}});
  gsd.PrmList_List.push_back({1, {{1, "Later"}}});
  EXPECT_EQ(gsd.Get_PrmText(1, 1), "Later");
  EXPECT_EQ(gsd.Get_PrmText(1, 0), "Off");
  // A value or a block number that is not present yields an empty string.
  EXPECT_EQ(gsd.Get_PrmText(1, 5), "");
  EXPECT_EQ(gsd.Get_PrmText(3, 0), "");

  TExtUserPrmData first;
  first.Reference_Number = 4;
  first.Ext_User_Prm_Data_Name = "first";
  TExtUserPrmData second = first;
  second.Ext_User_Prm_Data_Name = "second";
  // Both definitions share reference number 4. The first in the list is returned, and a number
  // that is absent yields nullptr.
  gsd.ExtUserPrmData_List = {first, second};
  ASSERT_NE(gsd.Get_ExtUserPrmData(4), nullptr);
  EXPECT_EQ(gsd.Get_ExtUserPrmData(4)->Ext_User_Prm_Data_Name, "first");
  EXPECT_EQ(gsd.Get_ExtUserPrmData(5), nullptr);
}

TEST(TGSD_File, GetStringGsdCutsTheCommentOutsideQuotes)
{
  // Surrounding blanks and tabs are trimmed, and text from the first semicolon outside quotes is
  // dropped. A semicolon inside quotes is kept, as the third case shows.
  EXPECT_EQ(TGSD_File::Get_String_GSD("  Model_Name = \"A\"  ; comment "), "Model_Name = \"A\"");
  EXPECT_EQ(TGSD_File::Get_String_GSD("; only a comment"), "");
  EXPECT_EQ(TGSD_File::Get_String_GSD("\tModule = \"In; Out\" 0x31 ; c"), "Module = \"In; Out\" 0x31");
}
