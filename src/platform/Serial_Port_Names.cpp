/*
 * Orders port names naturally. Port_Name_Less walks both names in step, comparing digit runs by
 * value and other bytes as unsigned. Sort_Port_Names sorts with it and then drops adjacent equal
 * names.
 */
#include "platform/Serial_Port_Names.h"

#include <algorithm>

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The run of digits that starts at `pos`, without its leading zeros (at least one digit stays).
std::string_view Digit_Run(std::string_view text, size_t pos, size_t& end)
{
  end = pos;
  while (end < text.size() && Is_Digit(text[end])) ++end;
  size_t first = pos;
  while (first + 1 < end && text[first] == '0') ++first;
  return text.substr(first, end - first);
}

}  // namespace

bool Port_Name_Less(std::string_view left, std::string_view right)
{
  size_t i = 0;
  size_t j = 0;
  while (i < left.size() && j < right.size()) {
    if (Is_Digit(left[i]) && Is_Digit(right[j])) {
      size_t left_end = 0;
      size_t right_end = 0;
      const std::string_view a = Digit_Run(left, i, left_end);
      const std::string_view b = Digit_Run(right, j, right_end);
      // With leading zeros gone, a longer run is a larger number, and equal lengths compare as
      // text, so no run is ever converted to an integer that could overflow; "10" against "2":
      // lengths 2 and 1, so "2" comes first.
      if (a.size() != b.size()) return a.size() < b.size();
      if (a != b) return a < b;
      if (left_end - i != right_end - j) return left_end - i < right_end - j;  // "01" after "1"
      i = left_end;
      j = right_end;
    } else {
      if (left[i] != right[j]) return static_cast<unsigned char>(left[i]) < static_cast<unsigned char>(right[j]);
      ++i;
      ++j;
    }
  }
  // When one name runs out, the one with less left over comes first, so "ttyS" precedes "ttyS0".
  return left.size() - i < right.size() - j;
}

void Sort_Port_Names(std::vector<std::string>& names)
{
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return Port_Name_Less(a, b); });
  names.erase(std::unique(names.begin(), names.end()), names.end());
}
