/*
 * Defines the process-wide strings and fills them. Set_Model_Texts copies the title, code and
 * description of Model_Type's row. Set_Program_Folders derives the four program folders from the
 * executable's folder. set_files derives every project file path from Path_Project, so it must run
 * after Path_Project is set and again whenever it changes.
 */
#include "base/Program_State.h"

#include "base/Model_Table.h"
#include "platform/File_Io.h"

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
std::string File_Pargen;
std::string File_Net_Profi;
std::string File_Profi_Opt;
std::string File_DefOffset;
std::string File_BACnet_SetAccess;
std::string File_PDO_Access;
std::string File_SDO_Client_Access;
std::string File_SDO_Server_Access;
std::string File_BACnet_Master_Access;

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

void set_files()
{
  auto in_project = [](const char* name) { return Join_Path(Path_Project, name); };
  File_Pargen = in_project("pargen.xml");
  File_Net_Profi = in_project("Net_Profi.xml");
  File_Profi_Opt = in_project("Profi_Opt.xml");
  File_DefOffset = in_project("DefOffset.xml");
  File_BACnet_SetAccess = in_project("BACnet_SetAccess.xml");
  // Indexes 8 and 13 are the CANopen rows (94110 and 94104); for the others these three paths are
  // empty strings.
  const bool canopen = Model_Type == 8 || Model_Type == 13;
  File_PDO_Access = canopen ? in_project("PDO_Access.xml") : "";
  File_SDO_Client_Access = canopen ? in_project("SDO_Client_Access.xml") : "";
  File_SDO_Server_Access = canopen ? in_project("SDO_Server_Access.xml") : "";
  // Set for every model, not only model 9.
  File_BACnet_Master_Access = in_project("BACnet_Master_Access.xml");
}
