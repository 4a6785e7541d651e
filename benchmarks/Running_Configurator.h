#pragma once
// The configurator started as main starts it (its application rules, then Start_Windows: the main
// window shown, every form created) in a scratch program folder, with a project of the benchmark open;
// its forms freed at the end.
#include "base/Program_State.h"
#include "shell/dialogs/Startup.h"
#include "support/Temp_Folder.h"

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <string>

class Running_Configurator {
 public:
  explicit Running_Configurator(const std::string& project_folder)
  {
    Set_Application_Rules(*qApp);
    Start_Windows(program_folder_.Path());
    Name_Project = "/" + std::filesystem::path(project_folder).filename().string();
    Path_Project = project_folder;
    set_files();
  }
  ~Running_Configurator() { Free_All_Dialogs(); }
  Running_Configurator(const Running_Configurator&) = delete;
  Running_Configurator& operator=(const Running_Configurator&) = delete;

 private:
  Temp_Folder program_folder_{"bench_program"};
};

// The process's memory in MB from /proc/self/status: "VmRSS" now, "VmHWM" its peak.
inline double Memory_Mb(const std::string& field)
{
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}
