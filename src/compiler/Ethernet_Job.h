#pragma once
// "Ethernet_Update.xml": the job file the Ethernet updater reads, written beside the program.
#include <cstdint>
#include <pugixml.hpp>
#include <string>

// The device-family identity the Ethernet updater checks before it writes ("Protection").
inline constexpr uint32_t Ethernet_Update_Protection = 0x94100;

struct Ethernet_Job {
  int model = 0;
  std::string address;  // the device's dotted address
  int update_option = 0;  // as Choice_Of_Update_Option
  bool read_back = true;
  std::string master_folder;
  std::string project_folder;
};

// Clears `doc` and builds the job in it.
void Build_Ethernet_Job(const Ethernet_Job& job, pugi::xml_document& doc);
std::string Ethernet_Job_File(const std::string& exe_folder);
// Writes the job file in `exe_folder`; false (the old file untouched) when it cannot be saved.
bool Compile_XML_Parameter(const Ethernet_Job& job, const std::string& exe_folder);
