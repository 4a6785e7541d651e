#pragma once
// What the main window offers for a model: the step buttons after step 3, the web label and the links.
#include "base/Model_Table.h"

#include <string>
#include <vector>

struct Step_Place {
  Step_Button button;
  int step;  // 4 to 6
};

struct Step_Layout {
  std::vector<Step_Place> steps;  // in step order; the last is always "Update Device"
  int step_count;                 // 4 to 6
  bool ping_shown;
  int web_label_top;
  int client_height;
};

Step_Layout Main_Steps(int model_type);

// Top of the row of step n (1 to 6); its label lies 16 pixels lower.
constexpr int Step_Row_Top(int step) { return 112 + 44 * (step - 1); }

// The maker's web pages.
inline constexpr const char* Maker_Web_Host = "https://www.veltrano.com";
inline constexpr const char* Maker_Web_Label = "www.veltrano.com";
std::string Home_Page_Link(const std::string& sw_code);
std::string Download_Page_Link(int model_type);

// True when a project is open: a name is set and its folder exists.
bool Project_Is_Open(const std::string& name_project, const std::string& path_project, const std::string& dir_projects);

// "BACnet_Type" of a "pargen.xml"; 0 on any problem with the file or the element.
int Get_Type_BACnet(const std::string& file_pargen);

// The object map's file name: ".csv" appended unless it already ends in ".csv" in any case.
std::string Object_Map_File_Name(const std::string& chosen);
