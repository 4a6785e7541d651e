#pragma once
// Projects (the dialogs call them configurations): the program folders, the open project and the
// project folders under "PROJECTS". Each project is a folder holding its XML files and a "bin" folder.
#include "platform/File_Io.h"

#include <string>
#include <vector>

// Message texts of the project operations.
inline constexpr int Text_Name_Project_Not_Valid = 28;
inline constexpr int Text_Project_Folder_Exists = 29;
inline constexpr int Text_Bin_Folder_Not_Created = 1093;

// Creates "MASTER", "PROJECTS", "SETTING" and "LANGUAGE" in Dir_Exe, each only when missing, in this
// order. A folder that cannot be created is left to the operations that need it.
void Create_Program_Folders();

// Opens the project whose name the settings file stored: the name gets a leading separator when it has
// none and is kept as stored; Path_Project becomes its folder when that folder exists (and the name is
// a plain folder name), else Dir_Projects. Then set_files.
void Restore_Last_Project(const std::string& stored_name);

// True when `name` can name a folder directly inside "PROJECTS": not empty, not "." or "..", and free
// of path separators ('/' and '\\') and control characters.
bool Is_Valid_Project_Name(const std::string& name);

// The first check that the typed name of a new project fails, as a message text index (0 when none):
// text 28 for a name that is not a plain folder name, text 29 for a folder in `projects_dir` that
// exists already.
int Check_New_Project_Name(const std::string& name, const std::string& projects_dir);

using Folder_Maker = bool (*)(const std::string& path);

// New Configuration: checks the typed name, creates its folder and "bin" folder in Dir_Projects and
// makes it the open project (Name_Project = the name as typed), then set_files. Returns 0 on success,
// else the text index of the message to show; a failure changes no project state and leaves no folder
// behind. `make_folder` creates one folder (a seam for tests).
int Create_Project(const std::string& typed_name, Folder_Maker make_folder = Create_Directory);

// Open Configuration's OK: Name_Project = separator + name, Path_Project = its folder, then set_files.
// False (and nothing changed) for a name that is not a plain folder name, such as an empty one.
bool Open_Project(const std::string& name_conf);

// The project folders in `projects_dir` (not files), sorted by name without regard to case; empty
// when the folder cannot be read.
std::vector<std::string> Load_Existing_Configuration(const std::string& projects_dir);

// Index of the entry equal to `name`, else of the first one equal without regard to (ASCII) case, or
// -1. (Where the file system keeps folders that differ only by case, the exact one is the open one.)
int Search_Open_Conf(const std::vector<std::string>& list, const std::string& name);

// The open project's folder name taken from Path_Project (the part after Dir_Projects and the
// separator); empty while no project is open.
std::string Current_Project_Folder();
