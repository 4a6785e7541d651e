#pragma once
// The program's texts: 1300 entries read by fixed index, built-in English overlaid by a language file.
#include <string>
#include <vector>

extern std::vector<std::string> Lang_Strings;
extern int Lang_Count;
extern std::string Language_Name;

// The built-in English text of each index (Lang_Texts_En.cpp).
extern const char* const Built_In_Texts[1300];

// Fills the table with the built-in English texts and sets Lang_Count.
void Load_Default_Language();
// Overlays the texts that the language file names; false when the file cannot be read.
// Lines "STR<index> = <text>"; "/#/" starts a comment, a text between two "¶" keeps its end blanks.
bool Load_Language_File(const std::string& file_name);
// Built-in texts overlaid by Dir_Language/<Language_Name>.lng; when that file is missing,
// Language_Name becomes "English" and English.lng is used when it exists.
void Load_Language();

// Text `index` of the current language; an empty text outside the table.
const std::string& Lang(int index);
