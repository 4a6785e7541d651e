#include "shell/dialogs/Startup.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "base/USetting.h"
#include "compiler/UCompiler.h"
#include "compiler/dialogs/UBoot.h"
#include "compiler/dialogs/UBootCAN.h"
#include "compiler/dialogs/UBootSer.h"
#include "compiler/dialogs/UBootTCP.h"
#include "compiler/dialogs/UPing.h"
#include "compiler/dialogs/UPingExecute.h"
#include "devicefiles/GSDML_Writer.h"
#include "devicefiles/dialogs/UProfinetFileName.h"
#include "mapping/UBACnet_Objects_Map.h"
#include "mapping/dialogs/CAN_Slave_Dialogs.h"
#include "mapping/dialogs/UBACnetAccess.h"
#include "mapping/dialogs/UBACnetSetAccess.h"
#include "mapping/dialogs/UBACnet_Eng_Unit.h"
#include "mapping/dialogs/UCAN_Rec_Frames.h"
#include "mapping/dialogs/UDefOffset.h"
#include "mapping/dialogs/URec_Info.h"
#include "mapping/dialogs/USet_PDO_Access.h"
#include "mapping/dialogs/USet_SDO_Client_Access.h"
#include "mapping/dialogs/USet_SDO_Server_Access.h"
#include "platform/Kept_Memory.h"
#include "platform/qt/Desktop_Link.h"
#include "platform/qt/Dialog_Font.h"
#include "platform/qt/Fill_Thread.h"
#include "platform/qt/Save_Dialog.h"
#include "profibus/dialogs/UAddModule.h"
#include "profibus/dialogs/UAddUsrPrm.h"
#include "profibus/dialogs/UMasterOptions.h"
#include "profibus/dialogs/UMoveModule.h"
#include "profibus/dialogs/UPROFI_Network.h"
#include "profibus/dialogs/UProfi_Dev.h"
#include "shell/Projects.h"
#include "shell/dialogs/UAbout.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"
#include "shell/dialogs/UOpenConf.h"
#include "shell/dialogs/USetting.h"
#include "shell/dialogs/Unewp.h"
#include "shell/dialogs/Upargen.h"
#include "shell/dialogs/Version_Check.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>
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

// "Update Device" after a successful compile: the model's update dialog.
void Show_Update_Dialog(int bacnet_type)
{
  switch (Model_Info(Model_Type).update_dialog) {
    case Update_Dialog_Kind::CAN: FBootCAN->exec(); break;
    case Update_Dialog_Kind::USB:
      FBoot->Form_Type = 2;
      FBoot->exec();
      break;
    case Update_Dialog_Kind::TCP:
      FBootTCP->BACnetType = bacnet_type;
      FBootTCP->exec();
      break;
  }
}

// The rest of the main window's creation, after its controls exist.
void Start_Main_Window(TFFabrivoneFirmWare& window, const std::string& exe_dir)
{
  Set_Program_Folders(exe_dir);
  Create_Program_Folders();
  Read_Setting();
  window.Set_Update_Timer(Enable_Internet, Enable_Update);
  Load_Language();
  // The update link gets its caption when it is shown, once a newer version is found.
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
  actions.BACnet_Access = [] { Show_BACnet_Rules(); };
  actions.Set_BACnet_Access = [] { FBACnetAccess->exec(); };
  actions.Choose_Object_Map_File = [&window](const std::string& folder) {
    return Run_Save_Dialog(window.SD1.get(), "CSV (MS-DOS) (*.csv)", "", folder).value_or("");
  };
  actions.Export_Object_Map = [](const std::string& file_name) {
    Export_BACnet_Objects_Map(Model_Type, Path_Project, file_name);
  };
  actions.PROFINET_XML = [&window] {
    GSDML_Questions ask;
    ask.User_Part = [](const std::string& fix1, const std::string& fix2) { return FProfinetFileName->Ask_User_Part(fix1, fix2); };
    ask.Save_Path = [&window](const std::string& filter, const std::string& file_name, const std::string& folder) {
      return Run_Save_Dialog(window.SD_Profinet_XML.get(), filter, file_name, folder);
    };
    Create_PROFINET_XML(Model_Type, Path_Project, ask);
  };
  actions.Ping_Device = [] { FPingExecute->exec(); };
  actions.Define_Offset = [] { FDefOffset->exec(); };
  actions.Compile_And_Save = [] { return Compile_And_Save(Model_Type, Path_Project); };
  actions.Show_Update_Dialog = Show_Update_Dialog;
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
      [] { FBootTCP->Set_Lang(); },
      [] { FPROFI_Network->Set_Lang(); },
      [] { FProfi_Dev->Set_Lang(); },
      [] { FMasterOptions->Set_Lang(); },
      [] { FAddModule->Set_Lang(); },
      [] { FAddUsrPrm->Set_Lang(); },
      [] { FMoveModule->Set_Lang(); },
      [] { FDefOffset->Set_Lang(); },
      [] { FProfinetFileName->Set_Lang(); },
      [] { FOpenConf->Set_Lang(); },
      [] { FPingExecute->Set_Lang(); },
      [] { FSetting->Set_Lang(); },
  };
  FSetting->On_Language_Changed = [&window] {
    Load_Language();
    window.Change_Language();
  };
  FSetting->On_Flags_Changed = [&window] { window.Set_Update_Timer(Enable_Internet, Enable_Update); };
}

// The CANopen tables that the network page's buttons open.
void Connect_Network_Page(TFPROFI_Network& page)
{
  Network_Page_Actions& actions = page.Actions;
  actions.Set_SDO_Server = [](const std::vector<Device>& devices) { return FSet_SDO_Server_Access->Show_For(devices); };
  actions.Set_SDO_Client = [](const std::vector<Device>& devices) { return FSet_SDO_Client_Access->Show_For(devices); };
  actions.Set_PDO_Access = [](const std::vector<Device>& devices) { return FSet_PDO_Access->Show_For(devices); };
  actions.Set_BACnet_Access = Edit_BACnet_Rules;
  actions.Edit_Slave = [](const Slave_Editor_Input& in) { return FProfi_Dev->Edit(in); };
  Connect_CAN_Dialogs(actions);
}

// The heap that the start-up writes until the main window is painted (Qt's own start, the fonts, the
// main window and its image), and the heap that the other dialogs with their controls and the first
// page opened write.
constexpr size_t Main_Window_Heap_Bytes = 3u << 20;
constexpr size_t Dialogs_Heap_Bytes = 8u << 20;

// How long start-up waits for the window system to show the main window before it goes on.
constexpr int Expose_Wait_Ms = 2000;

bool Exposed(const QWidget& window) { return window.windowHandle() && window.windowHandle()->isExposed(); }

// Shows the window and lets the window system expose it; the expose paints it. Nothing the user does
// is handled meanwhile.
void Show_Painted(QWidget& window)
{
  window.show();
  QTimer give_up;
  give_up.setSingleShot(true);
  give_up.start(Expose_Wait_Ms);  // a window system that never exposes the window does not hold up the start
  while (!Exposed(window) && give_up.isActive())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

void Create_Main_Window(const std::string& exe_dir)
{
  Create_Dialog(FFabrivoneFirmWare);
  Start_Main_Window(*FFabrivoneFirmWare, exe_dir);
}

// Every dialog after the main window, in their order, and what joins them.
void Create_Other_Dialogs()
{
  Create_Dialog(Fsaveproj, FFabrivoneFirmWare);
  Create_Dialog(FAbout, FFabrivoneFirmWare);
  Create_Dialog(Fpargen, FFabrivoneFirmWare);
  Create_Dialog(FBootSer, FFabrivoneFirmWare);
  Create_Dialog(FBootTCP, FFabrivoneFirmWare);
  Create_Dialog(FPROFI_Network, FFabrivoneFirmWare);
  Create_Dialog(FProfi_Dev, FFabrivoneFirmWare);
  Create_Dialog(FPing, FFabrivoneFirmWare);
  Create_Dialog(FMasterOptions, FFabrivoneFirmWare);
  Create_Dialog(FAddModule, FFabrivoneFirmWare);
  Create_Dialog(FAddUsrPrm, FFabrivoneFirmWare);
  Create_Dialog(FMoveModule, FFabrivoneFirmWare);
  Create_Dialog(FDefOffset, FFabrivoneFirmWare);
  Create_Dialog(FProfinetFileName, FFabrivoneFirmWare);
  Create_Dialog(FOpenConf, FFabrivoneFirmWare);
  Create_Dialog(FPingExecute, FFabrivoneFirmWare);
  Create_Dialog(FSetting, FFabrivoneFirmWare);
  Create_Dialog(FBACnetSetAccess, FFabrivoneFirmWare);
  Create_Dialog(FBACnet_Eng_Unit, FFabrivoneFirmWare);
  Create_Dialog(FSet_PDO_Access, FFabrivoneFirmWare);
  Create_Dialog(FSet_SDO_Client_Access, FFabrivoneFirmWare);
  Create_Dialog(FSet_SDO_Server_Access, FFabrivoneFirmWare);
  Create_Dialog(FBACnetAccess, FFabrivoneFirmWare);
  Create_Dialog(FBootCAN, FFabrivoneFirmWare);
  Create_Dialog(FCAN_Rec_Frames, FFabrivoneFirmWare);
  Create_Dialog(FRec_Info, FFabrivoneFirmWare);
  Create_Dialog(FCAN_Send_Frame, FFabrivoneFirmWare);
  Create_Dialog(F_Sen_Info, FFabrivoneFirmWare);
  Create_Dialog(FBoot, FFabrivoneFirmWare);
  Connect_Main_Window(*FFabrivoneFirmWare);
  Connect_Network_Page(*FPROFI_Network);
}

}  // namespace

void Set_Up_Program_Memory()
{
  Keep_Freed_Memory();
  Fault_In_Heap(Main_Window_Heap_Bytes);
}

void Set_Application_Rules(QApplication& app)
{
  app.setQuitOnLastWindowClosed(false);
  QApplication::setFont(Dialog_Font());
}

void Create_All_Dialogs(const std::string& exe_dir)
{
  Create_Main_Window(exe_dir);
  Create_Other_Dialogs();
}

void Start_Windows(const std::string& exe_dir)
{
  Create_Main_Window(exe_dir);
  Show_Painted(*FFabrivoneFirmWare);
  Keep_One_Fill_Thread();  // the first page with a tall scroll bar starts no threads of its own
  Fault_In_Heap(Dialogs_Heap_Bytes);
  Create_Other_Dialogs();
  // Opening any modal dialog polishes every window's controls that are not polished yet: done here,
  // the first page the user opens does not wait for the controls of all the others.
  for (QDialog* dialog : FFabrivoneFirmWare->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) dialog->ensurePolished();
}

void Free_All_Dialogs()
{
  while (!Created_Dialogs().empty()) {
    Created_Dialogs().back()();
    Created_Dialogs().pop_back();
  }
}
