/*
 * Keeps the program's settings in globals and moves them to and from a file beside the program.
 * Read_Setting reads the model's XML file, falls back to the older INI file, else takes the
 * defaults, and Apply_Settings copies the result into the globals. Save_Setting gathers the
 * globals with Current_Settings and always writes XML. The remaining helpers read version answers
 * for the update check, page the language list and build captions from language texts.
 */
#include "base/USetting.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/Conversions.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "platform/Text_Decoding.h"
#include "platform/Xml_Document.h"

#include <algorithm>
#include <optional>

std::string IP_Address{Default_IP_Address};
bool Enable_Internet = false;
bool Enable_Update = false;

namespace {

constexpr int Text_Setting_Not_Saved = 1089;
constexpr int Text_Change_Language_From = 384;
constexpr int Text_Language_To = 385;
constexpr int Text_Language_Question_End = 386;
constexpr int Text_Page = 372;
constexpr int Text_Page_Of = 373;

// Only a text of exactly "1" sets a flag; "0" is passed as the fallback, and any other text, such
// as "true", counts as off.
bool Flag_Of(pugi::xml_node parent, const char* name) { return Child_Text_Or(parent, name, "0") == "1"; }

std::optional<Program_Settings> Read_Xml_Settings(const std::string& path)
{
  pugi::xml_document doc;
  pugi::xml_node root;
  // A file that is missing and one that does not parse both give nothing here, so either case
  // falls through to the INI file.
  if (Load_Xml_File(path, doc, root) != Xml_Load_Result::Loaded) return std::nullopt;
  Program_Settings settings;
  settings.name_project = Child_Text_Or(root.child("lastproj"), "projectname", "");
  pugi::xml_node values = root.child("Settings");
  settings.ip_address = Child_Text_Or(values, "IP_ADDRESS", Default_IP_Address);
  settings.language_name = Child_Text_Or(values, "LANGUAGE", Default_Language_Name);
  pugi::xml_node internet = values.child("INTERNET");
  settings.enable_internet = Flag_Of(internet, "ENABLE_INTERNET");
  settings.enable_update = Flag_Of(internet, "ENABLE_UPDATE");
  return settings;
}

// One value of an INI file, found as the Windows profile functions find it: section and key without
// regard to case, blanks around key and value removed, one pair of enclosing quotes dropped.
std::optional<std::string> Ini_Value(const std::vector<std::string>& lines, std::string_view section, std::string_view key)
{
  const std::string wanted_section = Upper_Ascii(section);
  const std::string wanted_key = Upper_Ascii(key);
  bool in_section = false;
  // Lines are walked in order and the first matching key inside the wanted section wins. A later
  // section of the same name is searched as well, because in_section is set again at each header.
  for (const std::string& raw : lines) {
    const std::string line = Trim(raw);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      size_t close = line.find(']');
      // A header without "]" switches the section off, so its keys are never matched.
      in_section = close != std::string::npos && Upper_Ascii(Trim(line.substr(1, close - 1))) == wanted_section;
      continue;
    }
    size_t equals = line.find('=');
    if (!in_section || equals == std::string::npos || Upper_Ascii(Trim(line.substr(0, equals))) != wanted_key) continue;
    std::string value = Trim(line.substr(equals + 1));
    // Quotes are dropped only when both ends carry the same mark: "abc" gives abc, while "abc'
    // stays as written.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    return value;
  }
  return std::nullopt;
}

std::optional<Program_Settings> Read_Ini_Settings(const std::string& path)
{
  std::string text;
  if (!File_Exists(path) || !Read_Text_File(path, text)) return std::nullopt;
  const std::vector<std::string> lines = Split_Lines(text);
  Program_Settings settings;
  // The INI file supplies only the project name and the IP address; the language and both internet
  // flags keep their defaults.
  settings.name_project = Ini_Value(lines, "lastproj", "projectname").value_or("");
  settings.ip_address = Ini_Value(lines, "Settings", "IP_ADDRESS").value_or(std::string(Default_IP_Address));
  return settings;
}

}  // namespace

std::string Setting_File_Name(int model_type, std::string_view extension)
{
  // Models 0 and 1 use the "-s" name; every other value, negative ones included, uses the other
  // name.
  const std::string base = (model_type == 0 || model_type == 1) ? "Fabrivo_Tervala-s" : "Fabrivo_Tervalet";
  return base + std::string(extension);
}

Program_Settings Read_Setting_File(const std::string& folder, int model_type)
{
  if (auto settings = Read_Xml_Settings(Join_Path(folder, Setting_File_Name(model_type)))) return *settings;
  if (auto settings = Read_Ini_Settings(Join_Path(folder, Setting_File_Name(model_type, ".ini")))) return *settings;
  return Program_Settings{};
}

bool Write_Setting_File(const Program_Settings& settings, const std::string& folder, int model_type)
{
  pugi::xml_document doc;
  pugi::xml_node root = Begin_Xml_Document(doc, "Conf_Settings");
  Add_Text_Element(root.append_child("lastproj"), "projectname", settings.name_project);
  pugi::xml_node values = root.append_child("Settings");
  Add_Text_Element(values, "IP_ADDRESS", settings.ip_address);
  Add_Text_Element(values, "LANGUAGE", settings.language_name);
  pugi::xml_node internet = values.append_child("INTERNET");
  Add_Text_Element(internet, "ENABLE_INTERNET", settings.enable_internet ? "1" : "0");
  Add_Text_Element(internet, "ENABLE_UPDATE", settings.enable_update ? "1" : "0");
  return Save_Xml_File(doc, Join_Path(folder, Setting_File_Name(model_type)));
}

Program_Settings Current_Settings()
{
  // The values are given by position, so their order must follow the fields of Program_Settings.
  // Three fields are strings, so reordering the struct would swap values without any error.
  return {Name_Project, IP_Address, Language_Name, Enable_Internet, Enable_Update};
}

void Apply_Settings(const Program_Settings& settings)
{
  Name_Project = settings.name_project;
  IP_Address = settings.ip_address;
  Language_Name = settings.language_name;
  Enable_Internet = settings.enable_internet;
  Enable_Update = settings.enable_update;
}

void Read_Setting() { Apply_Settings(Read_Setting_File(Dir_Exe, Model_Type)); }

bool Save_Setting()
{
  if (Write_Setting_File(Current_Settings(), Dir_Exe, Model_Type)) return true;
  Show_Message(Box_Kind::Error, Lang(Text_Setting_Not_Saved) + Join_Path(Dir_Exe, Setting_File_Name(Model_Type)));
  return false;
}

bool Update_Timer_Wanted() { return Enable_Internet && Enable_Update; }

std::string Version_Query_Path(int model_type) { return "/home/download/GetversionSW.asp?nomesw=" + Software_Code(model_type); }

int Conv_Version(std::string_view text)
{
  size_t blank = text.find(' ');
  // Only the text after the first blank counts: "VER. 1.503" becomes "1.503", while "1.500" has no
  // blank and is used whole.
  const std::string version = Trim(blank == std::string_view::npos ? text : text.substr(blank + 1));
  if (version.size() < 5) return -1;
  // Characters 0, 2, 3 and 4 are joined, skipping the point: "1.503" gives "1503" and so 1503.
  // Anything after the fifth character is ignored.
  const std::string digits{version[0], version[2], version[3], version[4]};
  return Str_To_Int_Def(digits, -1);
}

bool Is_Newer_Version(std::string_view current_version, std::string_view answer)
{
  const std::string reported = Trim(answer);
  const std::string upper = Upper_Ascii(reported);
  if (upper.empty() || upper == "VER. 0.000") return false;
  const int current = Conv_Version(current_version);
  const int offered = Conv_Version(reported);
  // Both versions must convert, so an unreadable current version never reports an update.
  return current != -1 && offered != -1 && current < offered;
}

std::vector<std::string> List_Language_Files(const std::string& language_dir)
{
  std::vector<std::string> names = List_Folder(language_dir, Entry_Kind::File);
  // A name must be longer than four characters and end in ".lng" in any case, so a file named just
  // ".lng" is left out.
  std::erase_if(names, [](const std::string& name) { return name.size() <= 4 || Lower_Ascii(name.substr(name.size() - 4)) != ".lng"; });
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string lower_a = Lower_Ascii(a), lower_b = Lower_Ascii(b);
    // Names that are equal apart from case are ordered by their bytes, so the result does not
    // depend on the order the folder listing returns.
    return lower_a != lower_b ? lower_a < lower_b : a < b;
  });
  return names;
}

// Rounds up to whole pages: 7 files give (7 + 5) / 6 = 2 pages, 6 files give 1 page, and no files
// give 0.
int Lang_Page_Count(size_t file_count) { return static_cast<int>((file_count + 5) / Languages_Per_Page); }

Lang_Page_Layout Layout_Lang_Page(size_t file_count, int page)
{
  Lang_Page_Layout layout;
  layout.page_count = Lang_Page_Count(file_count);
  // Pages count from 1, and page 0 or below starts at index 0. For 7 files on page 2, first_index
  // is 6 and slots_used is 1; the back button shows, and the next button does not because 2 is not
  // less than 2.
  layout.first_index = static_cast<size_t>(Languages_Per_Page) * static_cast<size_t>(std::max(page - 1, 0));
  // A page past the end leaves slots_used at 0, so every slot stays hidden.
  if (layout.first_index < file_count)
    layout.slots_used = static_cast<int>(std::min<size_t>(Languages_Per_Page, file_count - layout.first_index));
  layout.prev_visible = page > 1;
  layout.next_visible = page < layout.page_count;
  return layout;
}

std::string Language_Of_File(std::string_view file_name)
{
  return std::string(file_name.substr(0, file_name.size() >= 4 ? file_name.size() - 4 : 0));
}

std::string Flag_Picture_Path(const std::string& language_dir, std::string_view language)
{
  for (const std::string& name : {std::string(language) + ".bmp", std::string("DefaultFlag.bmp")}) {
    const std::string path = Join_Path(language_dir, name);
    if (File_Exists(path)) return path;
  }
  return "";
}

std::string Language_Change_Question(std::string_view from, std::string_view to)
{
  return Lang(Text_Change_Language_From) + std::string(from) + Lang(Text_Language_To) + std::string(to) + Lang(Text_Language_Question_End);
}

std::string Lang_Page_Caption(int page, int page_count)
{
  return Lang(Text_Page) + std::to_string(page) + Lang(Text_Page_Of) + std::to_string(page_count);
}
