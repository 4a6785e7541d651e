/*
 * Checks that Choice_Of_Update_Option and Option_Words turn an update option and a read-back flag
 * into four words, each either NO or its own FW, FR, PW or PR. Option 0 picks FW and PW, 1 picks
 * only FW, and 2 picks only PW, while read-back adds FR or PR after each one picked. Also checks
 * Tcp_Hardware_Code for models 0 to 13.
 */
#include "compiler/Updater_Arguments.h"

#include <gtest/gtest.h>

using Words = std::vector<std::string>;

TEST(Update_Options, TheSixOptionSetsOfTheUpdateList)
{
  struct {
    int option;
    bool read_back;
    Words words;
  } cases[] = {
      {0, true, {"FW", "FR", "PW", "PR"}}, {0, false, {"FW", "NO", "PW", "NO"}}, {1, true, {"FW", "FR", "NO", "NO"}},
      {1, false, {"FW", "NO", "NO", "NO"}}, {2, true, {"NO", "NO", "PW", "PR"}}, {2, false, {"NO", "NO", "PW", "NO"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Option_Words(Choice_Of_Update_Option(c.option, c.read_back)), c.words) << c.option << " " << c.read_back;
}

TEST(Update_Options, EachBoxChoosesItsOwnWord)
{
  EXPECT_EQ(Option_Words({true, false, false, false}), (Words{"FW", "NO", "NO", "NO"}));
  EXPECT_EQ(Option_Words({false, true, false, false}), (Words{"NO", "FR", "NO", "NO"}));
  EXPECT_EQ(Option_Words({false, false, true, false}), (Words{"NO", "NO", "PW", "NO"}));
  EXPECT_EQ(Option_Words({false, false, false, true}), (Words{"NO", "NO", "NO", "PR"}));
}

TEST(Tcp_Hardware_Code, NamesTheGatewayOfEachModel)
{
  const char* codes[14] = {"HD94115", "HD94114", "HD94111", "ZO94112", "HD94117", "HD94109", "VE94118", "HD94119",
                           "HD94110", "HD94120", "HD94115", "HD94113", "HD94115", "HD94115"};
  // Several models share one code.
  for (int model = 0; model < 14; ++model) EXPECT_EQ(Tcp_Hardware_Code(model), codes[model]) << model;
}
