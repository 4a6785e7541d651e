#pragma once
// The BACnet object map of model 7: every rule of "BACnet_SetAccess.xml" as one line of a CSV list
// with its object type, instance number, unit name and direction.
#include <string>
#include <vector>

struct TBACnet_Obj_119 {
  std::string Name_Var_BACnet;  // the mnemonic, at most 16 characters as the gateway stores it
  std::string Instance;         // decimal, empty for a data type that is no object type
  std::string Type_Var;         // the rule's data type as stored
  std::string Unit_Var;         // the engineering unit's name
  std::string Read_Write;       // "Read" or "Write"
};

// The objects of the project's rules file, read rules first. A missing file gives no objects; a file
// that is not well-formed, lacks a list or holds a rule without a numeric "Eng_Unit" sets `failure`
// to the message naming it and gives no objects.
std::vector<TBACnet_Obj_119> Load_BACnet_Objects(const std::string& project_folder, std::string& failure);

// The CSV in Windows-1252: the header line, then one line per object, each ending in CR LF.
std::string BACnet_Objects_CSV(const std::vector<TBACnet_Obj_119>& objects);

// Builds the map of the project and writes it to `file_name` in one step; false with `failure` set
// when the rules cannot be read or the file cannot be written (an existing file is then unchanged).
bool Save_BACnet_Objects_Map(const std::string& project_folder, const std::string& file_name, std::string& failure);

// Model 7 only: writes the map, an error box on failure. Other models write nothing.
void Export_BACnet_Objects_Map(int model, const std::string& project_folder, const std::string& file_name);
