/*
 * Checks the engineering unit tables. The 23 picker categories together hold each unit number from
 * 0 to 236 exactly once. Desc_Unit names a unit by its number and gives "unknown" outside that
 * range. Name text indexes follow the picker order, not the unit numbers.
 */
#include "mapping/Mapping_Test_Support.h"
#include "mapping/UBACnet_Eng_Unit.h"

#include <gtest/gtest.h>
#include <set>

TEST(BACnet_Eng_Unit, EveryUnitNumberOccursOnceAcrossTheCategories)
{
  std::set<int> seen;
  std::size_t count = 0;
  for (const Eng_Unit_Category& category : Eng_Unit_Categories()) {
    count += category.units.size();
    seen.insert(category.units.begin(), category.units.end());
  }
  EXPECT_EQ(Eng_Unit_Categories().size(), 23u);
  // An equal count and set size prove that no number repeats. With 237 distinct numbers running
  // from 0 to 236, every number in between occurs.
  EXPECT_EQ(count, 237u);
  EXPECT_EQ(seen.size(), 237u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 236);
}

TEST(BACnet_Eng_Unit, NamesFollowThePickerOrderNotTheUnitNumbers)
{
  struct Case {
    int unit;
    const char* name;
  };
  const Case cases[] = {
      {0, "square-meters"},
      {116, "square-centimeters"},
      {1, "square-feet"},
      {166, "meters-per-second-per-second"},
      {62, "degrees-Celsius"},
      {63, "degrees-Kelvin"},
      {236, "minutes-per-degree-kelvin"},
      // Five names corrected to the BACnet standard.
      {51, "horsepower"},
      {77, "feet-per-minute"},
      {103, "radians"},
      {128, "joules-per-kilogram-degree-kelvin"},
      {172, "ohm-meters"},
  };
  for (const Case& c : cases) EXPECT_EQ(Desc_Unit(c.unit), c.name) << c.unit;
}

TEST(BACnet_Eng_Unit, NumbersThatAreNoUnitAreUnknown)
{
  // -2147483647 - 1 is the lowest int, written this way so that no literal overflows.
  for (int unit : {-1, 237, 65535, -2147483647 - 1}) EXPECT_EQ(Desc_Unit(unit), "unknown") << unit;
}

TEST(BACnet_Eng_Unit, CategoriesListTheirUnitsInPickerOrder)
{
  const std::vector<Eng_Unit_Category>& categories = Eng_Unit_Categories();
  // The category texts take indexes 450 to 472, one per category.
  EXPECT_EQ(categories.front().text_index, 450);
  EXPECT_EQ(categories.back().text_index, 472);
  EXPECT_EQ(categories[1].units, (std::vector<int>{0, 116, 1, 115}));
  EXPECT_EQ(categories[14].units, (std::vector<int>{132, 47, 48, 49, 50, 157, 51, 52}));
  EXPECT_EQ(categories.back().units.back(), 236);
  // The name texts run on from category to category.
  EXPECT_EQ(Eng_Unit_Name_Text(166), 473);
  EXPECT_EQ(Eng_Unit_Name_Text(0), 474);
  EXPECT_EQ(Eng_Unit_Name_Text(236), 709);
}
