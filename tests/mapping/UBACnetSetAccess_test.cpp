/*
 * Table-driven checks of one row of the BACnet rule grid, for the read list and the write list.
 * Each case writes data type, unit, position, bit and length into row 2 of a three-row grid. It
 * then expects Check_BACnet_Rule_Row to give the first failure text, prefixed with the list's
 * name. byte_count is the size of the byte area the row maps into. Position must lie below
 * byte_count, and Position plus Length must not pass it. A final test pins the data type lists and
 * the default length that picking a data type fills in.
 */
#include "mapping/Mapping_Test_Support.h"
#include "mapping/UBACnetSetAccess.h"

#include <gtest/gtest.h>

namespace {

namespace Col = BACnet_Rule_Col;

// list selects both the rules applied and the "[BACnet in Read]" or "[BACnet in Write]" prefix.
// byte_count sets the upper bound for Position.
struct Row_Case {
  const char* name;
  BACnet_Rule_List list;
  int byte_count;
  const char* type;
  const char* unit;
  const char* position;
  const char* bit;
  const char* length;
  const char* message;  // "" = passes
};

std::string Check(const Row_Case& c)
{
  Grid_Cells grid(Col::Count, 3);
  // The third cell is left empty, Swap is "N" and Mnemonic is "m". Only the cells a case sets can
  // fail.
  grid.Set_Row_Data(2, {c.type, c.unit, "", c.position, c.bit, c.length, "N", "m"});
  return Check_BACnet_Rule_Row(c.list, grid, 2, c.byte_count).value_or("");
}

constexpr auto R = BACnet_Rule_List::Read;
constexpr auto W = BACnet_Rule_List::Write;

// With 10 bytes, Analog Input at Position 6 with Length 4 ends exactly at byte 9 and passes.
// Position 7 would need byte 10, so it fails. Each type has its own length range: Access Door
// exactly 1, Life Safety Zone 1 to 2, Large Analog Value 1 to 8. A lower-case type is still
// range-checked, and its message names the type as listed. The Position message's upper bound is
// byte_count minus 1, so with 0 bytes it reads -1.
const Row_Case Row_Cases[] = {
    {"AnalogInputFitsAtTheEnd", R, 10, "Analog Input", "62", "6", "", "4", ""},
    {"AnalogInputOneBytePastTheEnd", R, 10, "Analog Input", "62", "7", "", "4",
     "!! [BACnet in Read] Too many bytes to save starting from the Position indicate"},
    {"AnalogInputLengthZero", R, 10, "Analog Input", "62", "0", "", "0",
     "!! [BACnet in Read] Length with variable \"Analog Input\" must be between 1 and 4"},
    {"AnalogInputLengthFive", R, 10, "Analog Input", "62", "0", "", "5",
     "!! [BACnet in Read] Length with variable \"Analog Input\" must be between 1 and 4"},
    {"AnalogInputLowerCaseIsRangeChecked", R, 10, "analog input", "62", "0", "", "",
     "!! [BACnet in Read] Length with variable \"Analog Input\" must be between 1 and 4"},
    {"AccessDoorOnlyOne", R, 10, "Access Door", "0", "0", "", "2",
     "!! [BACnet in Read] Length with variable \"Access Door\" must be 1"},
    {"AccessDoorOne", R, 10, "Access Door", "0", "0", "", "1", ""},
    {"LifeSafetyZoneTwo", R, 10, "Life Safety Zone", "0", "0", "", "2", ""},
    {"LifeSafetyZoneThree", R, 10, "Life Safety Zone", "0", "0", "", "3",
     "!! [BACnet in Read] Length with variable \"Life Safety Zone\" must be between 1 and 2"},
    {"LargeAnalogValueNine", R, 10, "Large Analog Value", "0", "0", "", "9",
     "!! [BACnet in Read] Length with variable \"Large Analog Value\" must be between 1 and 8"},
    {"BinaryInputLastByteWithBit", R, 10, "Binary Input", "0", "9", "3", "", ""},
    {"BinaryInputWithoutBit", R, 10, "Binary Input", "0", "9", "", "",
     "!! [BACnet in Read] Bit must be between 0 and 7"},
    {"BinaryValueEmptyLengthAnywhere", R, 10, "Binary Value", "0", "9", "", "", ""},
    {"IntegerValueEmptyLength", R, 10, "Integer Value", "0", "0", "", "", ""},
    {"IntegerValueNegativeLength", R, 10, "Integer Value", "0", "0", "", "-3",
     "!! [BACnet in Read] Length must not be negative"},
    {"EmptyUnit", R, 10, "Binary Value", "", "0", "", "", "!! [BACnet in Read] Eng. Unit must be between 0 and 65535"},
    {"Unit65535", R, 10, "Binary Value", "65535", "0", "", "", ""},
    {"Unit65536", R, 10, "Binary Value", "65536", "0", "", "",
     "!! [BACnet in Read] Eng. Unit must be between 0 and 65535"},
    {"PositionPastTheInputs", R, 10, "Binary Value", "0", "12", "", "",
     "!! [BACnet in Read] Position must be between 0 and 9"},
    {"NoInputBytes", R, 0, "Binary Value", "0", "0", "", "", "!! [BACnet in Read] Position must be between 0 and -1"},
    {"WriteBinaryOutNeedsABit", W, 4, "Binary Out", "0", "3", "", "1",
     "!! [BACnet in Write] Bit must be between 0 and 7"},
    {"WriteBinaryOutLengthNotCounted", W, 4, "Binary Out", "0", "3", "0", "9", ""},
    {"WriteLengthNotRangeChecked", W, 8, "Large Analog Value", "0", "0", "", "8", ""},
    {"WritePastTheOutputs", W, 8, "Large Analog Value", "0", "1", "", "8",
     "!! [BACnet in Write] Too many bytes to save starting from the Position indicate"},
    {"WritePosition", W, 2, "Analog Value", "0", "2", "", "1", "!! [BACnet in Write] Position must be between 0 and 1"},
    {"WriteUnit", W, 2, "Analog Value", "x", "0", "", "1",
     "!! [BACnet in Write] Eng. Unit must be between 0 and 65535"},
    {"WriteNegativeLength", W, 2, "Analog Value", "0", "0", "", "-1",
     "!! [BACnet in Write] Length must not be negative"},
};

class BACnet_Rule_Row : public ::testing::TestWithParam<Row_Case> {};

}  // namespace

// On the write side, Binary Out needs a bit from 0 to 7, and its Length of 9 is not counted. Large
// Analog Value's Length is not range-checked there, but it still counts against byte_count: 8
// bytes at Position 1 of 8 fails.
TEST_P(BACnet_Rule_Row, GivesItsFirstFailure) { EXPECT_EQ(Check(GetParam()), GetParam().message); }

INSTANTIATE_TEST_SUITE_P(Cases, BACnet_Rule_Row, ::testing::ValuesIn(Row_Cases),
                         [](const ::testing::TestParamInfo<Row_Case>& info) { return std::string(info.param.name); });

// Read offers 13 data types, starting with Analog Input; write offers 10, ending with Access Door.
// Length_For_Data_Type matches ignoring case. It gives "" for a type whose length the user picks,
// such as Analog Input with its 1 to 4.
TEST(BACnet_Rule_Lists, DataTypesAndTheLengthAPickGives)
{
  EXPECT_EQ(BACnet_Data_Types(BACnet_Rule_List::Read).size(), 13u);
  EXPECT_EQ(BACnet_Data_Types(BACnet_Rule_List::Write).size(), 10u);
  EXPECT_EQ(BACnet_Data_Types(BACnet_Rule_List::Read).front(), "Analog Input");
  EXPECT_EQ(BACnet_Data_Types(BACnet_Rule_List::Write).back(), "Access Door");
  EXPECT_EQ(Length_For_Data_Type("Large Analog Value"), "8");
  EXPECT_EQ(Length_For_Data_Type("access door"), "1");
  EXPECT_EQ(Length_For_Data_Type("Binary Out"), "1");
  EXPECT_EQ(Length_For_Data_Type("Analog Input"), "");
}
