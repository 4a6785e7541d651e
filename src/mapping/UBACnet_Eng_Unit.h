#pragma once
// BACnet engineering units: the categories of the unit picker, each unit's name, and the number to name
// lookup that the rules page and the object map use.
#include <string>
#include <vector>

struct Eng_Unit_Category {
  int text_index;          // the category's name
  std::vector<int> units;  // unit numbers in the picker's order
};

// The 23 categories in the picker's order. The unit names are the texts from First_Unit_Name_Text on,
// one per unit, in the order the categories list them.
const std::vector<Eng_Unit_Category>& Eng_Unit_Categories();

inline constexpr int First_Category_Text = 450;
inline constexpr int First_Unit_Name_Text = 473;
inline constexpr int Unknown_Unit_Text = 710;
inline constexpr int Highest_Eng_Unit = 236;

// The text index of a unit's name; Unknown_Unit_Text outside 0 .. Highest_Eng_Unit.
int Eng_Unit_Name_Text(int unit);
// The unit's name in the current language ("unknown" for a number that is no unit).
std::string Desc_Unit(int unit);
