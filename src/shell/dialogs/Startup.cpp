#include "shell/dialogs/Startup.h"

#include "platform/qt/Desktop_Link.h"
#include "shell/Program_State.h"
#include "shell/Projects.h"
#include "shell/ULanguage.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"
#include "shell/dialogs/UOpenConf.h"
#include "shell/dialogs/Unewp.h"

#include <QDialog>

namespace {

bool Shows_Ok(QDialog* dialog) { return dialog->exec() == QDialog::Accepted; }

// The rest of the main window's creation, after its controls exist.
void Start_Main_Window(TFFabrivoneFirmWare& window, const std::string& exe_dir)
{
  Set_Program_Folders(exe_dir);
  Create_Program_Folders();
  Load_Default_Language();
  Restore_Last_Project("");
  window.Set_Lang();
}

void Connect_Main_Window(TFFabrivoneFirmWare& window)
{
  Main_Window_Actions& actions = window.Actions;
  actions.New_Configuration = [] { return Shows_Ok(Fsaveproj); };
  actions.Open_Configuration = [] { return Shows_Ok(FOpenConf) && Open_Project(FOpenConf->Name_Conf); };
  actions.Open_Link = [](const std::string& target) { Open_Link(target); };
  actions.Dialogs_Set_Lang = {
      [] { Fsaveproj->Set_Lang(); },
      [] { FOpenConf->Set_Lang(); },
  };
}

}  // namespace

void Create_All_Dialogs(const std::string& exe_dir)
{
  FFabrivoneFirmWare = new TFFabrivoneFirmWare();
  Start_Main_Window(*FFabrivoneFirmWare, exe_dir);
  Fsaveproj = new TFsaveproj();
  FOpenConf = new TFOpenConf();
  Connect_Main_Window(*FFabrivoneFirmWare);
}

void Free_All_Dialogs()
{
  delete FOpenConf;
  FOpenConf = nullptr;
  delete Fsaveproj;
  Fsaveproj = nullptr;
  delete FFabrivoneFirmWare;
  FFabrivoneFirmWare = nullptr;
}
