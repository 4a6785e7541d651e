/*
 * Manages the project folders under Dir_Projects and the open project held in Name_Project and
 * Path_Project. Each change of the open project goes through Set_Open_Project, which sets both
 * globals before calling set_files. Names are checked to be plain folder names before any path is
 * built from them, and folder lists are sorted and searched without regard to ASCII case.
 */
#include "shell/Projects.h"

#include "base/Program_State.h"
#include "platform/Conversions.h"

#include <algorithm>
#include <unistd.h>

namespace {

bool Is_Control_Character(char c)
{
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

bool Is_Separator(char c)
{
  return c == '/' || c == '\\';
}

// Orders by the upper-case form, and names equal in that form by their bytes, so the order is total.
bool Name_Before(const std::string& a, const std::string& b)
{
  const std::string upper_a = Upper_Ascii(a);
  const std::string upper_b = Upper_Ascii(b);
  return upper_a != upper_b ? upper_a < upper_b : a < b;
}

void Set_Open_Project(const std::string& name_project, const std::string& path_project)
{
  Name_Project = name_project;
  Path_Project = path_project;
  set_files();
}

}  // namespace

void Create_Program_Folders()
{
  for (const std::string* folder : {&Dir_Master, &Dir_Projects, &Dir_Setting, &Dir_Language}) {
    if (!Directory_Exists(*folder)) Create_Directory(*folder);
  }
}

void Restore_Last_Project(const std::string& stored_name)
{
  std::string name = stored_name;
  // "Plant" gets a separator in front and its folder part is "Plant"; an empty name stays empty,
  // fails the name check, and Path_Project falls back to Dir_Projects.
  if (!name.empty() && name.front() != Path_Separator) name.insert(name.begin(), Path_Separator);
  const std::string folder = name.empty() ? name : name.substr(1);
  const std::string project_path = Join_Path(Dir_Projects, folder);
  const bool usable = Is_Valid_Project_Name(folder) && Directory_Exists(project_path);
  Set_Open_Project(name, usable ? project_path : Dir_Projects);
}

bool Is_Valid_Project_Name(const std::string& name)
{
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return Is_Separator(c) || Is_Control_Character(c); });
}

int Check_New_Project_Name(const std::string& name, const std::string& projects_dir)
{
  if (!Is_Valid_Project_Name(name)) return Text_Name_Project_Not_Valid;
  if (Directory_Exists(Join_Path(projects_dir, name))) return Text_Project_Folder_Exists;
  return 0;
}

int Create_Project(const std::string& typed_name, Folder_Maker make_folder)
{
  // The name check comes first, so a bad or taken name creates no folder.
  if (const int failure = Check_New_Project_Name(typed_name, Dir_Projects)) return failure;
  const std::string project_path = Join_Path(Dir_Projects, typed_name);
  // A failed project folder leaves nothing to remove and is reported with the same text as a bad
  // name.
  if (!make_folder(project_path)) return Text_Name_Project_Not_Valid;
  if (!make_folder(Join_Path(project_path, "bin"))) {
    // The folder is new and empty: remove it, so that the same name can be tried again.
    rmdir(project_path.c_str());
    return Text_Bin_Folder_Not_Created;
  }
  Set_Open_Project(typed_name, project_path);
  return 0;
}

bool Open_Project(const std::string& name_conf)
{
  if (!Is_Valid_Project_Name(name_conf)) return false;
  // Like Restore_Last_Project, and unlike Create_Project, the stored name gets a leading
  // separator.
  Set_Open_Project(std::string(1, Path_Separator) + name_conf, Join_Path(Dir_Projects, name_conf));
  return true;
}

std::vector<std::string> Load_Existing_Configuration(const std::string& projects_dir)
{
  std::vector<std::string> names = List_Folder(projects_dir, Entry_Kind::Folder);
  std::sort(names.begin(), names.end(), Name_Before);
  return names;
}

int Search_Open_Conf(const std::vector<std::string>& list, const std::string& name)
{
  const auto exact = std::find(list.begin(), list.end(), name);
  // An exact match beats an earlier one that differs only by case: for {"ab", "AB"} and "AB" the
  // result is 1, not 0.
  if (exact != list.end()) return static_cast<int>(exact - list.begin());
  const std::string wanted = Upper_Ascii(name);
  for (size_t i = 0; i < list.size(); ++i) {
    if (Upper_Ascii(list[i]) == wanted) return static_cast<int>(i);
  }
  return -1;
}

std::string Current_Project_Folder()
{
  const std::string prefix = Join_Path(Dir_Projects, "");
  // A path no longer than the prefix, such as Dir_Projects itself after Restore_Last_Project's
  // fallback, gives an empty folder name.
  if (Path_Project.size() <= prefix.size() || Path_Project.compare(0, prefix.size(), prefix) != 0) return "";
  return Path_Project.substr(prefix.size());
}
