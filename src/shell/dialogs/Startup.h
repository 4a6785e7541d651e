#pragma once
// Start-up of the configurator: the main window first, then every dialog, and what joins them.
#include <string>

void Create_All_Dialogs(const std::string& exe_dir);
void Free_All_Dialogs();
