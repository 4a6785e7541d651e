#pragma once
// SIGTERM and SIGINT close a program's windows as a user would, on the window thread.
class QApplication;

// Notes the two signals from the program's first moment (before the QApplication exists).
void Catch_Close_Signals();
// From now on a noted signal (also one that came before) closes every visible window through
// QApplication::closeAllWindows, each with its own close handling.
void Close_Windows_On_Signals(QApplication& app);
