/*
 * Table-driven checks of one row of the BACnet access grid, for the read list and the write list.
 * Each case fills row 1 of a fresh grid and expects Check_BACnet_Access_Row to return the text of
 * the first rule the row breaks, or nothing. The type value decides how the leading Address cell
 * is read: type 0 takes a dotted four-part address, type 1 takes a slave ID up to 254, and type 2
 * accepts an empty address. The remaining tests pin the NByte hint chosen from object type and
 * property, the sizes and order of the pick lists, and the leading column for each type.
 */
#include "mapping/Mapping_Test_Support.h"
#include "mapping/UBACnetAccess.h"

#include <gtest/gtest.h>

namespace {

// A read-list case. name becomes the gtest case name, so it must be a unique identifier. message
// is the expected first failure, and an empty string means the row passes.
struct Read_Case {
  const char* name;
  int type;
  std::vector<std::string> cells;  // columns 1 to 10
  const char* message;
};

// The same shape for the write list, which has a wider row than the read list.
struct Write_Case {
  const char* name;
  int type;
  std::vector<std::string> cells;  // columns 1 to 14
  const char* message;
};

// Address, Object Type, Instance, Property, NByte, Poll Time, Max Err, Position, Start Bit, Mnemonic.
std::vector<std::string> Read(std::string address, std::string object_type, std::string property, std::string instance = "1",
                              std::string nbyte = "4", std::string poll = "1000", std::string max_err = "3")
{
  // Position and Start Bit are fixed at "0" and Mnemonic at "m", so only the cell a case varies
  // can fail. The defaults pass on their own, for example NByte 4, Poll Time 1000 and Max Err 3.
  return {address, object_type, instance, property, nbyte, poll, max_err, "0", "0", "m"};
}

// Address, Object Type, Data Type, Instance, Property, Priority, NByte, Change, Timer, Poll Time, Max Err, ...
std::vector<std::string> Write(std::string object_type, std::string data_type, std::string nbyte, std::string timer = "N",
                               std::string poll = "", std::string property = "Present Value (85)", std::string priority = "1")
{
  // Address, Instance, Change and the three cells after Max Err are fixed. With timer left at "N",
  // an empty poll passes (UntickedTimerEmptyPoll). With "Y", the same empty poll fails
  // (TickedTimerEmptyPoll).
  return {"10.0.0.1", object_type, data_type, "7", property, priority, nbyte, "N", timer, poll, "0", "0", "0", "w"};
}

// Cases sit on the edges of each range. An address passes only with exactly four parts, each at
// most 255. A slave ID passes at 254 and fails at 255. An object type given as a bare number
// passes at 1023 but fails at 127 and 1024. A property given as a bare number passes from 512 to
// 4194303. A listed property written as a bare number, such as 85, is refused; only its listed
// text passes. Object type and property match ignoring case and outer blanks.
const Read_Case Read_Cases[] = {
    {"FourPartAddress", 0, Read("192.168.1.10", "Analog Input", "Present Value (85)"), ""},
    {"ThreePartAddress", 0, Read("192.168.1", "Analog Input", "Present Value (85)"), "!! IP Address is not correct"},
    {"AddressPart256", 0, Read("192.168.1.256", "Analog Input", "Present Value (85)"), "!! IP Address is not correct"},
    {"FivePartAddress", 0, Read("1.2.3.4.5", "Analog Input", "Present Value (85)"), "!! IP Address is not correct"},
    {"SlaveId254", 1, Read("254", "Analog Input", "Present Value (85)"), ""},
    {"SlaveId255", 1, Read("255", "Analog Input", "Present Value (85)"), "!! Slave ID must be between 0 and 254"},
    {"NoAddressForType2", 2, Read("", "Analog Input", "Present Value (85)"), ""},
    {"BinaryInputUnits", 0, Read("1.2.3.4", "Binary Input", "Units (117)"),
     "!! Property is not correct. Select one from the list"},
    {"BinaryInputPolarityAnyCase", 0, Read("1.2.3.4", " binary input ", "polarity (84)"), ""},
    {"ProprietaryType1023", 0, Read("1.2.3.4", "1023", "Present Value (85)"), ""},
    {"ProprietaryType1024", 0, Read("1.2.3.4", "1024", "Present Value (85)"),
     "!! Object Type is not correct. Select one from the list"},
    {"ProprietaryType127", 0, Read("1.2.3.4", "127", "Present Value (85)"),
     "!! Object Type is not correct. Select one from the list"},
    {"ProprietaryProperty512", 0, Read("1.2.3.4", "Analog Input", "512"), ""},
    {"ProprietaryProperty4194303", 0, Read("1.2.3.4", "Analog Input", "4194303"), ""},
    {"ProprietaryProperty511", 0, Read("1.2.3.4", "Analog Input", "511"),
     "!! Property is not correct. Select one from the list"},
    {"BarePropertyNumber85", 0, Read("1.2.3.4", "Analog Input", "85"),
     "!! Property is not correct. Select one from the list"},
    {"Instance65536", 0, Read("1.2.3.4", "Analog Input", "Present Value (85)", "65536"),
     "!! Instance must be between 0 and 65535"},
    {"NByte256", 0, Read("1.2.3.4", "Analog Input", "Present Value (85)", "1", "256"), "!! NByte must be between 0 and 255"},
    {"PollTimeEmpty", 0, Read("1.2.3.4", "Analog Input", "Present Value (85)", "1", "4", ""),
     "!! Poll Time must be between 0 and 100000000 ms"},
    {"MaxErr65536", 0, Read("1.2.3.4", "Analog Input", "Present Value (85)", "1", "4", "0", "65536"),
     "!! Max Err must be between 0 and 65535"},
};

const Write_Case Write_Cases[] = {
    {"AnalogOutputReal", 0, Write("Analog Output", "Real", "4"), ""},
    {"AnalogOutputDouble", 0, Write("Analog Output", "Double", "4"),
     "!! Data Type is not correct. Aspected Data Type is Real"},
    {"ReadOnlyTypeRefused", 0, Write("Analog Input", "Real", "4"), "!! Object Type is not correct. Select one from the list"},
    {"OtherPropertyRefused", 0, Write("Analog Output", "Real", "4", "N", "", "Units (117)"),
     "!! Property is not correct. Select one from the list"},
    {"ProprietaryTypeAnyDataType", 0, Write("200", "anything", "255"), ""},
    {"BooleanTwoBytes", 0, Write("200", "Boolean", "2"), "!! NByte must be between 0 and 1"},
    {"NullOnlyZero", 0, Write("200", "Null", "1"), "!! NByte must be between 0 and 0"},
    {"NullZero", 0, Write("200", "Null", "0"), ""},
    {"Priority4", 0, Write("Analog Output", "Real", "4", "N", "", "Present Value (85)", "4"),
     "!! Priority must be between 0 and 3"},
    {"UntickedTimerEmptyPoll", 0, Write("Analog Output", "Real", "4", "N", ""), ""},
    {"TickedTimerEmptyPoll", 0, Write("Analog Output", "Real", "4", "Y", ""), "!! Poll Time must be between 0 and 100000000"},
    {"SlaveIdInWrite", 1, Write("Analog Output", "Real", "4"), "!! Slave ID must be between 0 and 254"},
};

// Puts cells into row 1 of a two-row grid and leaves row 0 empty. An empty optional becomes "", so
// a passing row compares equal to an empty expected message.
std::string Check(BACnet_Access_List list, int col_count, int type, const std::vector<std::string>& cells)
{
  Grid_Cells grid(col_count, 2);
  grid.Set_Row_Data(1, cells);
  return Check_BACnet_Access_Row(list, grid, 1, type).value_or("");
}

class BACnet_Access_Read_Row : public ::testing::TestWithParam<Read_Case> {};
class BACnet_Access_Write_Row : public ::testing::TestWithParam<Write_Case> {};

// Returns the case's own name, so each instantiated test is reported under it. gtest requires
// these names to be unique within a suite.
template <class Case>
std::string Case_Name(const ::testing::TestParamInfo<Case>& info)
{
  return info.param.name;
}

}  // namespace

// Read cases run against the read list, using the read column count.
TEST_P(BACnet_Access_Read_Row, GivesItsFirstFailure)
{
  EXPECT_EQ(Check(BACnet_Access_List::Read, BACnet_Read_Col::Count, GetParam().type, GetParam().cells), GetParam().message);
}
INSTANTIATE_TEST_SUITE_P(Cases, BACnet_Access_Read_Row, ::testing::ValuesIn(Read_Cases), Case_Name<Read_Case>);

// Write cases run against the write list, using the write column count.
TEST_P(BACnet_Access_Write_Row, GivesItsFirstFailure)
{
  EXPECT_EQ(Check(BACnet_Access_List::Write, BACnet_Write_Col::Count, GetParam().type, GetParam().cells), GetParam().message);
}
INSTANTIATE_TEST_SUITE_P(Cases, BACnet_Access_Write_Row, ::testing::ValuesIn(Write_Cases), Case_Name<Write_Case>);

// The NByte hint depends on both cells: Present Value gives 8 for Large Analog Value but 1 for
// Binary Output. A bare-number object type, a bare-number property or an empty object type gives
// no hint.
TEST(BACnet_Access_Hint, NByteHintByPropertyAndObjectType)
{
  struct Case {
    const char* object_type;
    const char* property;
    const char* hint;
  };
  const Case cases[] = {
      {"Binary Input", "Polarity (84)", "1"},   {"Accumulator", "PreScale (185)", "5"},
      {"Large Analog Value", "Present Value (85)", "8"}, {"Binary Output", "Present Value (85)", "1"},
      {"300", "Present Value (85)", ""},        {"Analog Input", "600", ""},
      {"", "Object Type (79)", ""},             {"Analog Input", "Object Type (79)", "2"},
  };
  for (const Case& c : cases) {
    Grid_Cells grid(BACnet_Read_Col::Count, 2);
    grid.Set_Cells(BACnet_Read_Col::Object_Type, 1, c.object_type);
    grid.Set_Cells(BACnet_Read_Col::Property, 1, c.property);
    // Streaming the case's cells names the failing case, since the whole loop runs as a single
    // test.
    EXPECT_EQ(Str_Hint_Read(grid, 1, BACnet_Read_Col::NByte), c.hint) << c.object_type << " / " << c.property;
    // The Instance column gets no hint for any of these rows.
    EXPECT_EQ(Str_Hint_Read(grid, 1, BACnet_Read_Col::Instance), "");
  }
}

// The counts pin the size of each list. The write object types are compared in full, because the
// picker shows them in this order.
TEST(BACnet_Access_Lists, ListsInTheirOrder)
{
  EXPECT_EQ(BACnet_Object_Types(BACnet_Access_List::Read).size(), 10u);
  EXPECT_EQ(BACnet_Object_Types(BACnet_Access_List::Write),
            (std::vector<std::string>{"Multi-State Output", "Analog Output", "Binary Output", "Integer Value",
                                      "Large Analog Value", "Positive Integer Value"}));
  EXPECT_EQ(BACnet_Properties(BACnet_Access_List::Read).size(), 10u);
  EXPECT_EQ(BACnet_Properties(BACnet_Access_List::Write), (std::vector<std::string>{"Present Value (85)"}));
  EXPECT_EQ(BACnet_Write_Data_Types().size(), 13u);
  // Types 0 and 1 start checking at column 1, the Address. Type 2 starts at column 2, which fits
  // the empty address it accepts.
  EXPECT_EQ(BACnet_Access_Leading_Col(0), 1);
  EXPECT_EQ(BACnet_Access_Leading_Col(1), 1);
  EXPECT_EQ(BACnet_Access_Leading_Col(2), 2);
  // An empty data type gives the widest NByte, 255. The match ignores case and outer blanks, so "
  // double " still gives 8.
  EXPECT_EQ(Check_Num_Byte_Max(""), 255);
  EXPECT_EQ(Check_Num_Byte_Max(" double "), 8);
}
