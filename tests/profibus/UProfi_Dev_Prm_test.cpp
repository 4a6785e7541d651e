// The parameter pages' logic: type texts, typed lists, value lists, limits, Apply and Default, RAW views.
#include "profibus/UProfi_Dev_Prm.h"

#include "base/ULanguage.h"
#include "platform/Grid_Cells.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Rows = std::vector<std::vector<std::string>>;
using Value_Rows = std::vector<std::pair<std::string, std::string>>;

// The definition is named "P" plus its number. texts picks a PrmList_List entry by its number, and
// 0 means none.
TExtUserPrmData Def(int32_t number, int32_t type, int64_t def, int64_t min, int64_t max, int32_t texts = 0)
{
  TExtUserPrmData d;
  d.Reference_Number = number;
  d.Ext_User_Prm_Data_Name = "P" + std::to_string(number);
  d.Data_Type_Value = type;
  d.Default_Value = def;
  d.Min_Value = min;
  d.Max_Value = max;
  d.Prm_Text_Ref = texts;
  return d;
}

TExtUserPrmData With_Allowed(TExtUserPrmData d, std::vector<int64_t> values)
{
  // Min and Max are set to -1 so that only the allowed values limit the parameter; the limits then
  // show "-1".
  d.Min_Value = d.Max_Value = -1;
  d.Len_Allowed_Values = static_cast<uint8_t>(values.size());
  std::copy(values.begin(), values.end(), d.Allowed_Values.begin());
  return d;
}

TPrmText Texts(int32_t number, std::vector<TPrmText_Value> values) { return TPrmText{number, std::move(values)}; }

constexpr int64_t I32_Min = std::numeric_limits<int32_t>::min();
constexpr int64_t I32_Max = std::numeric_limits<int32_t>::max();

// A slave whose user parameters cover every kind the pages show.
class Prm_Pages : public ::testing::Test {
 protected:
  // SetUp also resets gsd, so calling it again clears every byte written before. Each reference
  // pair is a byte start and a definition number: {8, 5} puts the Unsigned32 at bytes 8 to 11, and
  // {13, 99} names no definition. Two text lists both carry number 2. Len_Ext_Prm_Data_Const 14
  // sizes the user raw view.
  void SetUp() override
  {
    Load_Default_Language();
    gsd = TGSD_File{};
    gsd.PrmList_List = {Texts(1, {{0, "disable"}, {1, "enable"}}),
                        Texts(2, {{1, "one"}, {2, "two"}, {3, "three"}, {4, "four"}, {5, "five"}, {9, "outside"}}),
                        Texts(3, {{2147483647, "highest"}, {0, "zero"}, {-2147483647 - 1, "lowest"}}),
                        Texts(4, {{1, "one"}, {0, "zero"}, {2147483647, "top"}}),
                        Texts(2, {{3, "THREE"}})};
    gsd.ExtUserPrmData_List = {
        With_Allowed(Def(1, Prm_Type::Bit, 1, 0, 0, 1), {0, 1}),
        Def(2, Prm_Type::Unsigned8, 2, 1, 5, 2),
        Def(3, Prm_Type::Unsigned16, 100, 0, 65535),
        Def(4, Prm_Type::Signed32, 0, I32_Min, I32_Max, 3),
        Def(5, Prm_Type::Unsigned32, 0, 0, 4294967295LL, 4),
        Def(6, Prm_Type::Signed8, 20, -10, 10),
        Def(7, Prm_Type::BitArea, 2, 0, 3),
    };
    // The BitArea uses bits 4 to 6 and the Bit uses bit 3, both in byte 0, so the two parameters
    // share a byte.
    gsd.ExtUserPrmData_List[6].StartBit = 4;
    gsd.ExtUserPrmData_List[6].StopBit = 6;
    gsd.ExtUserPrmData_List[0].StartBit = 3;
    gsd.List_TExt_User_Prm_Data_Ref = {{0, 1}, {1, 2}, {2, 3}, {4, 4}, {8, 5}, {12, 6}, {0, 7}, {13, 99}};
    gsd.Len_Ext_Prm_Data_Const = 14;
  }

  Current_Prm User_Prm(int32_t index)
  {
    // The index counts into List_TExt_User_Prm_Data_Ref; the EXPECT reports an index with no
    // parameter.
    std::optional<Current_Prm> prm = Prm_At(gsd, User_Prm_Target(gsd), index);
    EXPECT_TRUE(prm);
    return *prm;
  }
  const TExtUserPrmData& Definition(int32_t number) { return *gsd.Get_ExtUserPrmData(number); }

  TGSD_File gsd;
};

TEST_F(Prm_Pages, TypeTexts)
{
  // Bit types show their bit number and BitArea its bit range. Byte types show their name, and
  // None or an unknown type such as 9 gives an empty text.
  EXPECT_EQ(Prm_Type_Text(Definition(1)), "Bit(3)");
  EXPECT_EQ(Prm_Type_Text(Definition(7)), "BitArea(4-6)");
  const std::pair<int32_t, const char*> bytes[] = {{Prm_Type::Signed8, "Signed8"},     {Prm_Type::Unsigned8, "Unsigned8"},
                                                   {Prm_Type::Signed16, "Signed16"},   {Prm_Type::Unsigned16, "Unsigned16"},
                                                   {Prm_Type::Signed32, "Signed32"},   {Prm_Type::Unsigned32, "Unsigned32"},
                                                   {Prm_Type::None, ""},               {9, ""}};
  for (const auto& [type, text] : bytes) EXPECT_EQ(Prm_Type_Text(Def(1, type, 0, 0, 0)), text) << type;
}

TEST_F(Prm_Pages, TypedListShowsSignedValuesAndAReferenceWithoutDefinitionByItsByte)
{
  // 0x28 is 0x08, bit 3, plus 2 shifted into bits 4 to 6.
  gsd.Arr_Ext_Prm_Data_Modify[0] = 0x28;  // bit 3 set, bits 4-6 = 2
  gsd.Arr_Ext_Prm_Data_Modify[1] = 3;
  gsd.Arr_Ext_Prm_Data_Modify[12] = 0xFF;
  const Rows rows = Prm_Rows(gsd, User_Prm_Target(gsd));
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"0", "Bit(3)", "P1", "1", "enable"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "Unsigned8", "P2", "3", "THREE"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"2", "Unsigned16", "P3", "0", ""}));
  // Byte 12 holds 0xFF, and as a Signed8 it is read as -1.
  EXPECT_EQ(rows[5], (std::vector<std::string>{"12", "Signed8", "P6", "-1", ""}));
  EXPECT_EQ(rows[6], (std::vector<std::string>{"0", "BitArea(4-6)", "P7", "2", ""}));
  // A reference with no definition shows only its byte start. Prm_At gives nothing for it, or for
  // an index outside the eight references.
  EXPECT_EQ(rows[7], (std::vector<std::string>{"13", "", "", "", ""}));
  EXPECT_FALSE(Prm_At(gsd, User_Prm_Target(gsd), 7));
  EXPECT_FALSE(Prm_At(gsd, User_Prm_Target(gsd), 8));
  EXPECT_FALSE(Prm_At(gsd, User_Prm_Target(gsd), -1));
}

TEST_F(Prm_Pages, ValueListsComeFromTheTextsNotFromTheRange)
{
  struct Case {
    int32_t definition;
    Value_Rows rows;
  };
  // Value lists come only from the text lists. Both lists numbered 2 are merged, the later "THREE"
  // replaces "three", and 9 falls outside the range 1 to 5 and is dropped. Values are sorted as
  // signed numbers, and definitions without texts list nothing.
  const Case cases[] = {
      {1, {{"0", "disable"}, {"1", "enable"}}},
      {2, {{"1", "one"}, {"2", "two"}, {"3", "THREE"}, {"4", "four"}, {"5", "five"}}},
      {3, {}},
      {4, {{"-2147483648", "lowest"}, {"0", "zero"}, {"2147483647", "highest"}}},
      {5, {{"0", "zero"}, {"1", "one"}, {"2147483647", "top"}}},
      {6, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Prm_Value_List(gsd, Definition(c.definition)), c.rows) << c.definition;
}

TEST_F(Prm_Pages, ARangeBelowItsMinimumListsNothing)
{
  // A minimum of 5 above a maximum of 1 leaves no value in range, so even a text list gives
  // nothing.
  EXPECT_TRUE(Prm_Value_List(gsd, Def(9, Prm_Type::Unsigned8, 0, 5, 1, 2)).empty());
}

TEST_F(Prm_Pages, ApplyAndDefaultWriteOnlyWhatTheDefinitionAllows)
{
  struct Case {
    const char* what;
    int32_t index;      // into the user parameter references
    const char* typed;  // nullptr: "Default"
    bool written;
    std::vector<uint8_t> bytes;  // the parameter's bytes afterwards (from its Byte_Start)
  };
  // A value outside the allowed list or range, or one that is no number, writes nothing and leaves
  // the zeros. The default 20 falls outside -10 to 10, so Default writes nothing either. The
  // 32-bit values are written most significant byte first, so -2147483648 gives 0x80, 0, 0, 0.
  const Case cases[] = {
      {"bit from its list", 0, "1", true, {0x08}},
      {"bit outside its list", 0, "2", false, {0x00}},
      {"bit default", 0, nullptr, true, {0x08}},
      {"unsigned8 in range", 1, "3", true, {3}},
      {"unsigned8 above range", 1, "6", false, {0}},
      {"unsigned8 below range", 1, "0", false, {0}},
      {"no number", 1, "three", false, {0}},
      {"hexadecimal", 1, "$5", true, {5}},
      {"signed8 negative in range", 5, "-1", true, {0xFF}},
      {"signed8 below range", 5, "-11", false, {0}},
      {"signed8 default outside its range", 5, nullptr, false, {0}},
      {"unsigned32 top of range", 4, "4294967295", true, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"unsigned32 above 32 bits", 4, "4294967296", false, {0, 0, 0, 0}},
      {"signed32 bottom of range", 3, "-2147483648", true, {0x80, 0, 0, 0}},
      {"signed32 below 32 bits", 3, "-2147483649", false, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Each case starts from fresh bytes, so no case sees another case's writes.
    SetUp();
    const Current_Prm prm = User_Prm(c.index);
    const Prm_Target target = User_Prm_Target(gsd);
    const bool written = c.typed ? Apply_Prm_Text(prm, target, c.typed) : Apply_Prm_Default(prm, target);
    EXPECT_EQ(written, c.written) << c.what;
    const auto start = gsd.Arr_Ext_Prm_Data_Modify.begin() + prm.Ref.Byte_Start;
    EXPECT_EQ(std::vector<uint8_t>(start, start + static_cast<long>(c.bytes.size())), c.bytes) << c.what;
  }
}

TEST_F(Prm_Pages, LimitsAndTheValueShowSigned)
{
  gsd.Arr_Ext_Prm_Data_Modify[12] = 0xFF;
  // The limits and the default are shown signed, and the value is read from byte 12, where 0xFF
  // gives "-1".
  const Prm_Limits limits = Prm_Limit_Texts(User_Prm(5), User_Prm_Target(gsd));
  EXPECT_EQ(limits.Min, "-10");
  EXPECT_EQ(limits.Max, "10");
  EXPECT_EQ(limits.Default, "20");
  EXPECT_EQ(limits.Value, "-1");
  const Prm_Limits list = Prm_Limit_Texts(User_Prm(0), User_Prm_Target(gsd));
  EXPECT_EQ(list.Min, "-1");
  EXPECT_EQ(list.Max, "-1");
  EXPECT_EQ(Picked_Value("7"), "7");
  // An empty pick gives no value rather than an empty one.
  EXPECT_EQ(Picked_Value(""), std::nullopt);
}

TEST_F(Prm_Pages, ModulePageWorksOnTheSelectedModulesOwnBytes)
{
  TModule module;
  module.Ext_Module_Prm_Data_Len = 3;
  module.List_TExt_User_Prm_Data_Ref = {{1, 2}};
  gsd.Selected_Modules = {TModule{}, module};
  // A module index outside Selected_Modules gives no target.
  EXPECT_FALSE(Module_Prm_Target(gsd, 2));
  EXPECT_FALSE(Module_Prm_Target(gsd, -1));
  std::optional<Prm_Target> target = Module_Prm_Target(gsd, 1);
  ASSERT_TRUE(target);
  std::optional<Current_Prm> prm = Prm_At(gsd, *target, 0);
  ASSERT_TRUE(prm);
  // The write goes into the module's own raw bytes, sized by Ext_Module_Prm_Data_Len. Byte 1 of
  // the user bytes stays 0.
  EXPECT_TRUE(Apply_Prm_Text(*prm, *target, "4"));
  EXPECT_EQ(std::vector<uint8_t>(target->Raw.begin(), target->Raw.end()), (std::vector<uint8_t>{0, 4, 0}));
  EXPECT_EQ(gsd.Arr_Ext_Prm_Data_Modify[1], 0);
  // The first module has no references, so its page lists no rows.
  EXPECT_TRUE(Prm_Rows(gsd, *Module_Prm_Target(gsd, 0)).empty());
}

TEST_F(Prm_Pages, UserRawViewShowsTheBytesEnteredByHandWhileTheyAreInUse)
{
  gsd.Len_Usr_PRM_Manually = 3;
  gsd.Data_Usr_PRM_Manually[0] = 0xA1;
  // While Use_Usr_PRM_Manually is off, the raw view is the 14 constant bytes. Once it is on, the
  // view is the first Len_Usr_PRM_Manually bytes entered by hand, and the typed rows still list
  // all eight references.
  EXPECT_EQ(User_Prm_Target(gsd).Raw.size(), 14u);
  gsd.Use_Usr_PRM_Manually = true;
  const Prm_Target target = User_Prm_Target(gsd);
  EXPECT_EQ(std::vector<uint8_t>(target.Raw.begin(), target.Raw.end()), (std::vector<uint8_t>{0xA1, 0, 0}));
  EXPECT_EQ(Prm_Rows(gsd, target).size(), 8u);
}

TEST(Raw_View, SixteenBytesARowAndTheParametersCell)
{
  std::vector<uint8_t> bytes(20);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(0xA0 + i);
  Grid_Cells grid(3, 5);
  grid.Set_Cells(1, 3, "stale");
  // Row 0 holds the column headers "00" to "0F", and column 0 holds each row's offset. The 20
  // bytes fill two rows, and the unused cells of the last row are left empty. Byte 17 comes back
  // as column 2, row 2 (17 % 16 + 1 and 17 / 16 + 1). An index outside 0 to 19 gives nothing.
  EXPECT_EQ(Fill_Raw_View(grid, bytes, 17), (Grid_Cell_Pos{2, 2}));
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.ColCount(), 17);
  EXPECT_EQ(grid.Row_Data(0), (std::vector<std::string>{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "0A", "0B",
                                                        "0C", "0D", "0E", "0F"}));
  EXPECT_EQ(grid.Cells(0, 1), "00");
  EXPECT_EQ(grid.Cells(0, 2), "10");
  EXPECT_EQ(grid.Cells(1, 1), "A0");
  EXPECT_EQ(grid.Cells(16, 1), "AF");
  EXPECT_EQ(grid.Row_Data(2), (std::vector<std::string>{"B0", "B1", "B2", "B3", "", "", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Fill_Raw_View(grid, bytes, 300), std::nullopt);
  EXPECT_EQ(Fill_Raw_View(grid, bytes, 20), std::nullopt);
  EXPECT_EQ(Fill_Raw_View(grid, bytes, -1), std::nullopt);
  EXPECT_EQ(Fill_Raw_View(grid, bytes, 0), (Grid_Cell_Pos{1, 1}));

  // With no bytes the grid keeps the header and one empty row, and no index can be found.
  EXPECT_EQ(Fill_Raw_View(grid, {}, 0), std::nullopt);
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Cells(0, 1), "00");
  EXPECT_EQ(grid.Row_Data(1), std::vector<std::string>(16));
}

}  // namespace
