#pragma once
// Start-up of the configurator: the main window first, then every dialog, and what joins them.
#include <string>

class QApplication;

// The application's title, on its message boxes.
inline constexpr const char* Application_Title = "Firmware Fabrivo";

// How the program holds its memory (Keep_Freed_Memory), with the heap that the start-up writes until
// the main window is painted faulted in ahead (Fault_In_Heap). Called first thing in main, before the
// application object.
void Set_Up_Program_Memory();

// The rules the configurator's application follows: the program ends only when its main window closes
// (closing a dialog or a message box never ends it), every window's title is its form's caption as it
// is (no application name is set that the window system would append), and the forms use Dialog_Font.
void Set_Application_Rules(QApplication& app);
// Creates the main window and then every dialog, owned by the main window (so each stays above it),
// and joins them; the main window's close saves the settings and ends the event loop.
void Create_All_Dialogs(const std::string& exe_dir);
// The program's start-up: Create_All_Dialogs, with the main window shown and painted as soon as it is
// built (settings read, language loaded, last project restored), before the other dialogs are created
// in their order, and Keep_One_Fill_Thread in between. The user's input waits in the queue until every
// dialog exists.
void Start_Windows(const std::string& exe_dir);
void Free_All_Dialogs();
