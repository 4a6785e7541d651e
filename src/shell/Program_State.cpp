/*
 * Holds the program's global texts and folders: Set_Model_Texts fills the titles from Model_Type's
 * row, and Set_Program_Folders derives the four program folders from the executable's folder.
 */
#include "shell/Program_State.h"

#include "platform/File_Io.h"
#include "shell/Model_Table.h"

std::string SW_Title;
std::string SW_Code;
std::string SW_Desc;
std::string Dir_Exe;
std::string Dir_Projects;
std::string Dir_Master;
std::string Dir_Language;
std::string Dir_Setting;
std::string Name_Project;
std::string Path_Project;

void Set_Model_Texts()
{
  const Model_Row& row = Model_Info(Model_Type);
  SW_Title = row.title;
  SW_Code = Software_Code(Model_Type);
  SW_Desc = row.desc;
}

void Set_Program_Folders(const std::string& exe_dir)
{
  Dir_Exe = exe_dir;
  while (Dir_Exe.size() > 1 && Dir_Exe.back() == Path_Separator) Dir_Exe.pop_back();
  Dir_Projects = Join_Path(Dir_Exe, "PROJECTS");
  Dir_Master = Join_Path(Dir_Exe, "MASTER");
  Dir_Language = Join_Path(Dir_Exe, "LANGUAGE");
  Dir_Setting = Join_Path(Dir_Exe, "SETTING");
}
