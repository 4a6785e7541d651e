/*
 * Builds and saves the XML job that drives the Ethernet updater. The root holds the fixed ports
 * and protection values, followed by one or two Operation elements chosen by the update option.
 * Build_Ethernet_Job fills a pugixml document. Compile_XML_Parameter builds such a document and
 * saves it under the fixed name in the program folder.
 */
#include "compiler/Ethernet_Job.h"

#include "compiler/Updater_Arguments.h"
#include "platform/File_Io.h"
#include "platform/Xml_Document.h"

#include <cstdio>

namespace {

// The values that differ between the firmware write and the bank write; every other element of an
// Operation is fixed text in Add_Operation.
struct Operation_Values {
  std::string file_name;
  const char* start_address;
  const char* bank_type;
  const char* write_css;
  const char* address_css;
  bool go_to_app_after;
};

// Appends one Operation with its sixteen child elements in a fixed order; the booleans become "1"
// or "0".
void Add_Operation(pugi::xml_node operations, const Operation_Values& values, bool read_back)
{
  pugi::xml_node operation = operations.append_child("Operation");
  Add_Text_Element(operation, "Ope_Protection_Enabled", "");
  Add_Text_Element(operation, "Ope_GoToBoot_Before", "0");
  Add_Text_Element(operation, "Ope_GoToApp_Before", "0");
  Add_Text_Element(operation, "Ope_IP_Address", "");
  Add_Text_Element(operation, "Ope_Port", "2008");
  Add_Text_Element(operation, "Ope_Port_Sec", "2007");
  Add_Text_Element(operation, "Ope_Erase_Memory", "0");
  Add_Text_Element(operation, "Ope_FileName", values.file_name);
  Add_Text_Element(operation, "Ope_Start_Address", values.start_address);
  Add_Text_Element(operation, "Ope_Memory_Type", "0");
  Add_Text_Element(operation, "Ope_Bank_Type", values.bank_type);
  Add_Text_Element(operation, "Ope_Read_Back", read_back ? "1" : "0");
  Add_Text_Element(operation, "Ope_Write_CSS", values.write_css);
  Add_Text_Element(operation, "Ope_Address_CSS", values.address_css);
  Add_Text_Element(operation, "Ope_Command_CSS", "0x0B");
  Add_Text_Element(operation, "Ope_GoToApp_After", values.go_to_app_after ? "1" : "0");
}

std::string Hex_Text(uint32_t value)
{
  char text[16];
  // Upper-case hex with a "0x" prefix, so Ethernet_Update_Protection gives "0x94100". Any 32-bit
  // value needs at most ten characters plus the terminator, which fits the 16-byte buffer.
  std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
  return text;
}

}  // namespace

void Build_Ethernet_Job(const Ethernet_Job& job, pugi::xml_document& doc)
{
  pugi::xml_node root = Begin_Xml_Document(doc, "Ethernet_Update");
  Add_Text_Element(root, "Version", "1000");
  // Model 10 gets a title of its own; every other model shares the general one.
  Add_Text_Element(root, "Title", job.model == 10 ? "Veltrano - SW94101 Ethernet Update" : "Veltrano - Ethernet Update");
  Add_Text_Element(root, "IP_Address_Dev", job.address);
  Add_Text_Element(root, "Application_Port", "10000");
  Add_Text_Element(root, "Boot_Port", "2008");
  Add_Text_Element(root, "Boot_Port_Sec", "2007");
  Add_Text_Element(root, "Address_Protection", "0x78000");
  Add_Text_Element(root.append_child("Protections"), "Protection", Hex_Text(Ethernet_Update_Protection));
  pugi::xml_node operations = root.append_child("Operations");
  // Every option other than configuration-only writes the firmware file first. Only a
  // firmware-only job sets GoToApp_After on it; when the bank write follows, that later operation
  // carries the switch to the application.
  if (job.update_option != Update_Option_Configuration)
    Add_Operation(operations,
                  {Join_Path(job.master_folder, "Sim94101.sim"), "0x8000", "1", "1", "0x78100",
                   job.update_option == Update_Option_Firmware},
                  job.read_back);
  // Every option other than firmware-only writes the project's bank image, always followed by
  // going to the application. An option that is neither of the two therefore gives both
  // operations, firmware first.
  if (job.update_option != Update_Option_Firmware)
    Add_Operation(operations, {Join_Path(job.project_folder, "bin/bank.bin"), "0x60000", "2", "0", "0x50100", true},
                  job.read_back);
}

std::string Ethernet_Job_File(const std::string& exe_folder) { return Join_Path(exe_folder, "Ethernet_Update.xml"); }

bool Compile_XML_Parameter(const Ethernet_Job& job, const std::string& exe_folder)
{
  pugi::xml_document doc;
  Build_Ethernet_Job(job, doc);
  return Save_Xml_File(doc, Ethernet_Job_File(exe_folder));
}
