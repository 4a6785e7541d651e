#include "shell/Main_Steps.h"

#include "platform/Conversions.h"
#include "platform/File_Io.h"
#include "platform/Xml_Document.h"
#include "shell/Model_Table.h"

Step_Layout Main_Steps(int model_type)
{
  using B = Step_Button;
  const bool ping = Model_Info(model_type).ping_shown;
  switch (model_type) {
    case 4:
    case 5:
    case 10:
      return {{{B::Define_Offset, 4}, {B::Update_Device, 5}}, 5, ping, 304, 446};
    case 6:
      return {{{B::PROFINET_XML, 4}, {B::Update_Device, 5}}, 5, ping, 304, 446};
    case 7:
      return {{{B::BACnet_Access, 4}, {B::BACnet_Object_Map, 5}, {B::Update_Device, 6}}, 6, ping, 348, 490};
    case 9:
      return {{{B::Set_BACnet_Access, 4}, {B::Update_Device, 5}}, 5, ping, 304, 446};
    default:
      return {{{B::Update_Device, 4}}, 4, ping, 255, 402};
  }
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
  const bool has_csv = chosen.size() >= 4 && Upper_Ascii(chosen.substr(chosen.size() - 4)) == ".CSV";
  return has_csv ? chosen : chosen + ".csv";
}
