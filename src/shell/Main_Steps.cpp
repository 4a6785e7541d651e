/*
 * Derives the main window's step buttons and web label position for a gateway model from its
 * Model_Info row, and builds the maker's page links, the open-project test and the object map's
 * file name.
 */
#include "shell/Main_Steps.h"

#include "base/Model_Table.h"
#include "platform/Conversions.h"
#include "platform/File_Io.h"
#include "platform/Xml_Document.h"

Step_Layout Main_Steps(int model_type)
{
  const Model_Row& row = Model_Info(model_type);
  Step_Layout layout{{}, 3, row.ping_shown, 0, row.client_height};
  for (int i = 0; i < 3; ++i) {
    if (row.steps[i] == Step_Button::None) continue;
    // Each present slot i takes step 4 + i, and step_count follows the last one; e.g. slots None,
    // X, None give one button at step 5 and a step_count of 5.
    layout.steps.push_back({row.steps[i], 4 + i});
    layout.step_count = 4 + i;
  }
  // The web label stands level with the label of the last step.
  layout.web_label_top = layout.step_count == 4 ? 255 : Step_Row_Top(layout.step_count) + 16;
  return layout;
}

std::string Home_Page_Link(const std::string& sw_code)
{
  return std::string(Maker_Web_Host) + "/HOME/default.asp?frompg=" + sw_code;
}

std::string Download_Page_Link(int model_type)
{
  return std::string(Maker_Web_Host) + "/Home/download/download.asp#HD" + std::to_string(Model_Info(model_type).model_number);
}

bool Project_Is_Open(const std::string& name_project, const std::string& path_project, const std::string& dir_projects)
{
  return !name_project.empty() && !path_project.empty() && path_project != dir_projects && Directory_Exists(path_project);
}

int Get_Type_BACnet(const std::string& file_pargen)
{
  pugi::xml_document doc;
  pugi::xml_node root;
  if (Load_Xml_File(file_pargen, doc, root) != Xml_Load_Result::Loaded) return 0;
  return Child_Int_Or(root, "BACnet_Type", 0);
}

std::string Object_Map_File_Name(const std::string& chosen)
{
  // Only the last four characters are upper-cased, so "map.Csv" stays as it is and "map.txt"
  // becomes "map.txt.csv".
  const bool has_csv = chosen.size() >= 4 && Upper_Ascii(chosen.substr(chosen.size() - 4)) == ".CSV";
  return has_csv ? chosen : chosen + ".csv";
}
