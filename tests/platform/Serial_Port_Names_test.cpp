/*
 * Port_Name_Less orders port names with runs of digits compared by numeric value, so "COM2" comes
 * before "COM10". Between equal values the shorter spelling comes first, a name comes before any
 * longer name it begins, and a name is never less than itself. Sort_Port_Names sorts by that order
 * and drops exact repeats.
 */
#include "platform/Serial_Port_Names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

TEST(Serial_Port_Names, NumbersSortByValueAndRepeatsAreDropped)
{
  std::vector<std::string> names = {"/dev/ttyUSB10", "/dev/ttyS0", "/dev/ttyUSB2", "/dev/ttyACM0",
                                    "/dev/ttyUSB2",  "/dev/ttyUSB0", "/dev/ttyACM1"};
  Sort_Port_Names(names);
  EXPECT_THAT(names, ElementsAre("/dev/ttyACM0", "/dev/ttyACM1", "/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB2",
                                 "/dev/ttyUSB10"));
}

TEST(Serial_Port_Names, OrderIsStrictAndTotal)
{
  EXPECT_TRUE(Port_Name_Less("COM2", "COM10"));
  EXPECT_FALSE(Port_Name_Less("COM10", "COM2"));
  EXPECT_FALSE(Port_Name_Less("COM3", "COM3"));
  EXPECT_TRUE(Port_Name_Less("COM3", "COM03")) << "equal values: the shorter spelling first";
  EXPECT_FALSE(Port_Name_Less("COM03", "COM3"));
  EXPECT_TRUE(Port_Name_Less("/dev/ttyUSB", "/dev/ttyUSB0"));
  EXPECT_TRUE(Port_Name_Less("", "a"));
  EXPECT_FALSE(Port_Name_Less("a", ""));
}

}  // namespace
