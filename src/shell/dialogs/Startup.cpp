#include "shell/dialogs/Startup.h"

#include "platform/File_Io.h"
#include "platform/qt/Desktop_Link.h"
#include "shell/Program_State.h"
#include "shell/ULanguage.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"

namespace {

void Create_Program_Folders()
{
  for (const std::string* folder : {&Dir_Master, &Dir_Projects, &Dir_Setting, &Dir_Language}) Create_Directory(*folder);
}

// The rest of the main window's creation, after its controls exist.
void Start_Main_Window(TFFabrivoneFirmWare& window, const std::string& exe_dir)
{
  Set_Program_Folders(exe_dir);
  Create_Program_Folders();
  Load_Default_Language();
  Path_Project = Dir_Projects;
  set_files();
  window.Set_Lang();
  window.Actions.Open_Link = [](const std::string& target) { Open_Link(target); };
}

}  // namespace

void Create_All_Dialogs(const std::string& exe_dir)
{
  FFabrivoneFirmWare = new TFFabrivoneFirmWare();
  Start_Main_Window(*FFabrivoneFirmWare, exe_dir);
}

void Free_All_Dialogs()
{
  delete FFabrivoneFirmWare;
  FFabrivoneFirmWare = nullptr;
}
