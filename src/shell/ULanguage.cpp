/*
 * Holds the language texts; Load_Default_Language copies the built-in ones, and Lang returns an
 * empty string for any index outside the list.
 */
#include "shell/ULanguage.h"

std::vector<std::string> Lang_Strings;
int Lang_Count = 0;
std::string Language_Name = "English";

void Load_Default_Language()
{
  Lang_Strings.assign(std::begin(Built_In_Texts), std::end(Built_In_Texts));
  Lang_Count = static_cast<int>(Lang_Strings.size());
}

const std::string& Lang(int index)
{
  static const std::string empty;
  if (index < 0 || index >= static_cast<int>(Lang_Strings.size())) return empty;
  return Lang_Strings[static_cast<size_t>(index)];
}
