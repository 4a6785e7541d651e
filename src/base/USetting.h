#pragma once
// Program settings kept beside the program, the maker's web addresses, the version comparison of the
// update check and the paging of the language page of the Software Options dialog.
//
// The settings file is "Fabrivo_Tervala-s.xml" (models 0 and 1) or "Fabrivo_Tervalet.xml" in Dir_Exe.
// When only the older INI file of the same name exists it is read instead; it is never written.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Settings besides Name_Project (Program_State.h) and Language_Name (ULanguage.h).
extern std::string IP_Address;
extern bool Enable_Internet;
extern bool Enable_Update;

inline constexpr std::string_view Default_IP_Address = "192.168.2.205";
inline constexpr std::string_view Default_Language_Name = "English";

struct Program_Settings {
  std::string name_project;
  std::string ip_address{Default_IP_Address};
  std::string language_name{Default_Language_Name};
  bool enable_internet = false;
  bool enable_update = false;
  bool operator==(const Program_Settings&) const = default;
};

// The settings file of the model, with extension ".xml" or ".ini".
std::string Setting_File_Name(int model_type, std::string_view extension = ".xml");

// Reads the XML file in `folder`, else the INI file, else gives the defaults. A file that cannot be
// parsed counts as missing.
Program_Settings Read_Setting_File(const std::string& folder, int model_type);
// Replaces the XML file in `folder` as a whole; false when it could not be written (the old file stays).
bool Write_Setting_File(const Program_Settings& settings, const std::string& folder, int model_type);

Program_Settings Current_Settings();
void Apply_Settings(const Program_Settings& settings);

// The settings of the running program: read from, and written to, Dir_Exe for Model_Type. A failed
// write is reported in an error box and returns false; it never keeps the program from going on.
void Read_Setting();
bool Save_Setting();

// The periodic update check runs only when both internet flags are set.
bool Update_Timer_Wanted();

// Path and query of the version question: "/home/download/GetversionSW.asp?nomesw=" and the code.
std::string Version_Query_Path(int model_type);

// The version of a text such as "VER. 1.503" or "1.500" as a number (1503, 1500), or -1.
int Conv_Version(std::string_view text);
// Whether the server's answer names a version newer than `current_version`; an empty answer, one of
// "VER. 0.000" in any case, or one that does not convert is no newer version.
bool Is_Newer_Version(std::string_view current_version, std::string_view answer);

// Language page: the "*.lng" files of the language folder sorted by name without regard to case,
// six to a page.
inline constexpr int Languages_Per_Page = 6;
std::vector<std::string> List_Language_Files(const std::string& language_dir);
int Lang_Page_Count(size_t file_count);

struct Lang_Page_Layout {
  int page_count = 0;
  size_t first_index = 0;  // list index shown in slot 1
  int slots_used = 0;      // slots 1 to slots_used show a language, the others are hidden
  bool prev_visible = false;
  bool next_visible = false;
};
Lang_Page_Layout Layout_Lang_Page(size_t file_count, int page);

// The language a file stands for: its name without the last four characters (".lng").
std::string Language_Of_File(std::string_view file_name);
// The flag picture of a language: "<language>.bmp", else "DefaultFlag.bmp" in the folder, else empty.
std::string Flag_Picture_Path(const std::string& language_dir, std::string_view language);
// "Do you want to change the Language from " old " to " new "?" in the current language.
std::string Language_Change_Question(std::string_view from, std::string_view to);
// "Page" n " / " P in the current language.
std::string Lang_Page_Caption(int page, int page_count);
