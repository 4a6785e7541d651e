#pragma once
// Start-up of the configurator: the main window first, then every dialog, and what joins them.
#include <cstddef>
#include <string>

class QApplication;

// The application's title, on its message boxes.
inline constexpr const char* Application_Title = "Firmware Fabrivo";

// The heap that the start-up writes until the main window is painted (Qt's own start, the fonts, the
// main window and its image), faulted in by main before the application object (Fault_In_Heap); and
// the heap that the other dialogs with their controls and the first page opened write, faulted in by
// Start_Windows once the main window is painted.
inline constexpr size_t Main_Window_Heap_Bytes = 3u << 20;
inline constexpr size_t Dialogs_Heap_Bytes = 8u << 20;

// The rules the configurator's application follows: the program ends only when its main window closes
// (closing a dialog or a message box never ends it), every window's title is its form's caption as it
// is (no application name is set that the window system would append), and the forms use Dialog_Font.
void Set_Application_Rules(QApplication& app);
// Creates the main window and then every dialog, owned by the main window (so each stays above it),
// and joins them; the main window's close saves the settings and ends the event loop.
void Create_All_Dialogs(const std::string& exe_dir);
// The program's start-up: Create_All_Dialogs, with the main window shown and painted as soon as it is
// built (settings read, language loaded, last project restored), before the other dialogs are created
// in their order. The user's input waits in the queue until every dialog exists.
void Start_Windows(const std::string& exe_dir);
void Free_All_Dialogs();
