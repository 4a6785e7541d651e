/*
 * Lists the BACnet engineering units by picker category and maps each unit number to the text
 * index of its name. The category table is the single source. Unit_Name_Texts walks it once and
 * hands out consecutive text indexes from First_Unit_Name_Text in category order.
 * Eng_Unit_Name_Text keeps that array from its first call, and Desc_Unit turns the index into the
 * current language's text.
 */
#include "mapping/UBACnet_Eng_Unit.h"

#include "base/ULanguage.h"

#include <array>

const std::vector<Eng_Unit_Category>& Eng_Unit_Categories()
{
  // Category texts run from 450 to 472, one per entry in this order. The order of the unit numbers
  // matters because it fixes which name text each unit gets, so moving a number here renames
  // units. The lists hold 237 entries, so the last unit name text is 709, one below
  // Unknown_Unit_Text.
  static const std::vector<Eng_Unit_Category> categories = {
      {450, {166}},                                                        // Acceleration
      {451, {0, 116, 1, 115}},                                             // Area
      {452, {105, 106, 107, 108, 109, 110, 111, 112, 113, 114}},           // Currency
      {453, {2,   3,   167, 168, 169, 199, 200, 201, 170, 171, 4,   172,
             145, 122, 123, 190, 202, 173, 174, 175, 5,   124, 6,   7,
             8,   9,   10,  11,  12,  13,  176, 177, 14,  15,  178}},      // Electrical
      {454, {16, 17, 125, 126, 18, 19, 146, 203, 204, 205, 20, 147, 148, 21, 22}},  // Energy
      {455, {23, 149, 150, 24, 117}},                                      // Enthalpy
      {456, {127, 151, 152, 128}},                                         // Entropy
      {457, {153}},                                                        // Force
      {458, {25, 26, 27, 129, 130, 131}},                                  // Frequency
      {459, {28, 29}},                                                     // Humidity
      {460, {194, 30, 118, 193, 31, 32, 33}},                              // Length
      {461, {179, 180, 34, 35, 36, 37, 38}},                               // Light
      {462, {196, 195, 39, 40, 41}},                                       // Mass
      {463, {154, 155, 42, 43, 44, 119, 45, 46, 156}},                     // Mass Flow
      {464, {132, 47, 48, 49, 50, 157, 51, 52}},                           // Power
      {465, {53, 133, 54, 134, 55, 56, 206, 57, 58, 59, 60, 61}},          // Pressure
      {466, {62, 63, 181, 182, 64, 65, 66, 120, 121}},                     // Temperature
      {467, {67, 68, 69, 70, 71, 72, 73, 158, 159}},                       // Time
      {468, {160}},                                                        // Torque
      {469, {161, 162, 74, 163, 164, 75, 76, 77, 78}},                     // Velocity
      {470, {79, 80, 81, 197, 82, 83}},                                    // Volume
      {471, {142, 84, 191, 85, 165, 135, 86, 198, 87, 88, 136, 89, 192}},  // Volumetric Flow
      {472, {90,  91,  92,  93,  94,  183, 186, 137, 138, 139, 140, 95,  187, 188, 96,
             97,  98,  143, 144, 99,  100, 101, 102, 103, 184, 104, 185, 189, 141, 207,
             208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222,
             223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236}},  // Other
  };
  return categories;
}

namespace {

// For each unit number, the text index of its name.
std::array<int, Highest_Eng_Unit + 1> Unit_Name_Texts()
{
  std::array<int, Highest_Eng_Unit + 1> texts{};
  // Example: Acceleration's unit 166 gets 473, then Area's units 0, 116, 1 and 115 get 474 to 477.
  int text = First_Unit_Name_Text;
  for (const Eng_Unit_Category& category : Eng_Unit_Categories())
    for (int unit : category.units) texts[static_cast<std::size_t>(unit)] = text++;
  return texts;
}

}  // namespace

int Eng_Unit_Name_Text(int unit)
{
  // Built once, on the first call, through a function-local static.
  static const std::array<int, Highest_Eng_Unit + 1> texts = Unit_Name_Texts();
  // Checked before indexing because the array has only Highest_Eng_Unit + 1 entries; for example,
  // -1 or 237 give the unknown text.
  if (unit < 0 || unit > Highest_Eng_Unit) return Unknown_Unit_Text;
  return texts[static_cast<std::size_t>(unit)];
}

std::string Desc_Unit(int unit) { return Lang(Eng_Unit_Name_Text(unit)); }
