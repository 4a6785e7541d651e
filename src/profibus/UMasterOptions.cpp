/*
 * Parses the two watchdog factor texts, rejects any factor outside 1 to 255, and gives factor 1
 * times factor 2 times 10 milliseconds unless that is under the shortest time; the text form shows
 * the time or the invalid message.
 */
#include "profibus/UMasterOptions.h"

#include "base/ULanguage.h"
#include "platform/Conversions.h"
#include "profibus/Profibus_Texts.h"

namespace {

constexpr int Not_A_Factor = 1000;
constexpr int Shortest_Time = 20;

bool Is_Factor(int value) { return value >= 1 && value <= 255; }

}  // namespace

int Watchdog_Time(const std::string& fact1, const std::string& fact2)
{
  // Text that is no number becomes 1000, which Is_Factor rejects, so bad text fails the same way
  // as an out-of-range number.
  const int f1 = Str_To_Int_Def(fact1, Not_A_Factor);
  const int f2 = Str_To_Int_Def(fact2, Not_A_Factor);
  if (!Is_Factor(f1) || !Is_Factor(f2)) return 0;
  const int time = f1 * f2 * 10;
  // Factors 1 and 1 give 10, which is under 20, so 0; factors 2 and 1 give exactly 20.
  return time < Shortest_Time ? 0 : time;
}

std::string Watchdog_Text(const std::string& fact1, const std::string& fact2)
{
  const int time = Watchdog_Time(fact1, fact2);
  return time == 0 ? Lang(Text_Watchdog_Invalid) : std::to_string(time) + Lang(Text_Watchdog_Unit);
}
