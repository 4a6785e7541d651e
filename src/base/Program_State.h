#pragma once
// The configurator's process-wide state: the model's texts, the program folders and the open project.
#include <string>

extern std::string SW_Title;
extern std::string SW_Code;
extern std::string SW_Desc;

// Program folders beside the program (Dir_Exe has no trailing separator).
extern std::string Dir_Exe;
extern std::string Dir_Projects;
extern std::string Dir_Master;
extern std::string Dir_Language;
extern std::string Dir_Setting;

// The open project: its folder name (with a leading separator after Open and start-up) and its folder
// (the "PROJECTS" folder itself while no project is open).
extern std::string Name_Project;
extern std::string Path_Project;

// Project file paths, derived from Path_Project by set_files; the three CANopen files exist for
// models 8 and 13 only and stay empty for the others.
extern std::string File_Pargen;
extern std::string File_Net_Profi;
extern std::string File_Profi_Opt;
extern std::string File_DefOffset;
extern std::string File_BACnet_SetAccess;
extern std::string File_PDO_Access;
extern std::string File_SDO_Client_Access;
extern std::string File_SDO_Server_Access;
extern std::string File_BACnet_Master_Access;  // model 9's access tables

void set_files();

// Sets SW_Title, SW_Code and SW_Desc from the model table row of Model_Type.
void Set_Model_Texts();

// Sets the program folders below `exe_dir`.
void Set_Program_Folders(const std::string& exe_dir);
