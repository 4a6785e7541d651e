#include "shell/dialogs/Startup.h"

#include "compiler/UCompiler.h"
#include "platform/qt/Desktop_Link.h"
#include "platform/qt/Dialog_Font.h"
#include "profibus/dialogs/UAddModule.h"
#include "profibus/dialogs/UAddUsrPrm.h"
#include "profibus/dialogs/UMasterOptions.h"
#include "profibus/dialogs/UMoveModule.h"
#include "profibus/dialogs/UPROFI_Network.h"
#include "profibus/dialogs/UProfi_Dev.h"
#include "shell/Model_Table.h"
#include "shell/Program_State.h"
#include "shell/Projects.h"
#include "shell/ULanguage.h"
#include "shell/USetting.h"
#include "shell/dialogs/UAbout.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"
#include "shell/dialogs/UOpenConf.h"
#include "shell/dialogs/USetting.h"
#include "shell/dialogs/Upargen.h"
#include "shell/dialogs/Unewp.h"
#include "shell/dialogs/Version_Check.h"

#include <QApplication>
#include <QDialog>
#include <functional>
#include <vector>

namespace {

// Frees the dialogs in the reverse order of their creation and clears their global pointers.
std::vector<std::function<void()>>& Created_Dialogs()
{
  static std::vector<std::function<void()>> freeing;
  return freeing;
}

template <class Form>
void Create_Dialog(Form*& global, QWidget* owner = nullptr)
{
  global = new Form(owner);
  Created_Dialogs().push_back([&global] {
    delete global;
    global = nullptr;
  });
}

bool Shows_Ok(QDialog* dialog) { return dialog->exec() == QDialog::Accepted; }

// The rest of the main window's creation, after its controls exist.
void Start_Main_Window(TFFabrivoneFirmWare& window, const std::string& exe_dir)
{
  Set_Program_Folders(exe_dir);
  Create_Program_Folders();
  Read_Setting();
  window.Set_Update_Timer(Enable_Internet, Enable_Update);
  Load_Language();
  window.Set_Update_Link_Caption();
  Restore_Last_Project(Name_Project);
  window.Set_Lang();
}

void Connect_Main_Window(TFFabrivoneFirmWare& window)
{
  Main_Window_Actions& actions = window.Actions;
  actions.New_Configuration = [] { return Shows_Ok(Fsaveproj); };
  actions.Open_Configuration = [] { return Shows_Ok(FOpenConf) && Open_Project(FOpenConf->Name_Conf); };
  actions.Set_Communication = [] { Fpargen->exec(); };
  actions.PROFIBUS_Network = [] { FPROFI_Network->exec(); };
  FPROFI_Network->Actions.Edit_Slave = [](const Slave_Editor_Input& in) { return FProfi_Dev->Edit(in); };
  actions.Compile_And_Save = [] { return Compile_And_Save(Model_Type, Path_Project); };
  actions.Show_About = [] { FAbout->exec(); };
  actions.Show_Options = [] { FSetting->exec(); };
  actions.Save_Setting = [] { Save_Setting(); };
  actions.Check_Version = [] { return Check_Version(); };
  actions.Open_Link = [](const std::string& target) { Open_Link(target); };
  actions.End_Program = [] { QCoreApplication::quit(); };
  // The dialogs whose texts follow a change of language, in this order.
  actions.Dialogs_Set_Lang = {
      [] { Fsaveproj->Set_Lang(); },
      [] { Fpargen->Set_Lang(); },
      [] { FPROFI_Network->Set_Lang(); },
      [] { FProfi_Dev->Set_Lang(); },
      [] { FMasterOptions->Set_Lang(); },
      [] { FAddModule->Set_Lang(); },
      [] { FAddUsrPrm->Set_Lang(); },
      [] { FMoveModule->Set_Lang(); },
      [] { FOpenConf->Set_Lang(); },
      [] { FSetting->Set_Lang(); },
  };
  FSetting->On_Language_Changed = [&window] {
    Load_Language();
    window.Change_Language();
  };
  FSetting->On_Flags_Changed = [&window] { window.Set_Update_Timer(Enable_Internet, Enable_Update); };
}

}  // namespace

void Set_Application_Rules(QApplication& app)
{
  app.setQuitOnLastWindowClosed(false);
  QApplication::setFont(Dialog_Font());
}

void Create_All_Dialogs(const std::string& exe_dir)
{
  Create_Dialog(FFabrivoneFirmWare);
  Start_Main_Window(*FFabrivoneFirmWare, exe_dir);
  Create_Dialog(Fsaveproj, FFabrivoneFirmWare);
  Create_Dialog(FAbout, FFabrivoneFirmWare);
  Create_Dialog(Fpargen, FFabrivoneFirmWare);
  Create_Dialog(FPROFI_Network, FFabrivoneFirmWare);
  Create_Dialog(FProfi_Dev, FFabrivoneFirmWare);
  Create_Dialog(FMasterOptions, FFabrivoneFirmWare);
  Create_Dialog(FAddModule, FFabrivoneFirmWare);
  Create_Dialog(FAddUsrPrm, FFabrivoneFirmWare);
  Create_Dialog(FMoveModule, FFabrivoneFirmWare);
  Create_Dialog(FOpenConf, FFabrivoneFirmWare);
  Create_Dialog(FSetting, FFabrivoneFirmWare);
  Connect_Main_Window(*FFabrivoneFirmWare);
}

void Free_All_Dialogs()
{
  while (!Created_Dialogs().empty()) {
    Created_Dialogs().back()();
    Created_Dialogs().pop_back();
  }
}
