// The configurator: one window per step of the engineer's work, shown modally from the main window.
// It ends when its main window closes (the exit button, the window's close, or SIGTERM/SIGINT, which
// close the windows as a user would), with exit code 0.
#include "base/Model_Table.h"
#include "platform/File_Io.h"
#include "platform/qt/Close_Signals.h"
#include "platform/qt/Qt_Message_Box.h"
#include "shell/dialogs/Startup.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"

#include <QApplication>

int main(int argc, char** argv)
{
  Set_Up_Program_Memory();
  Catch_Close_Signals();
  QApplication app(argc, argv);
  Set_Application_Rules(app);
  Model_Type = FABRIVO_MODEL_TYPE;
  Qt_Message_Presenter presenter(QString::fromLatin1(Application_Title));
  Set_Message_Presenter(&presenter);
  Start_Windows(Program_Directory());
  presenter.Set_Parent(FFabrivoneFirmWare);
  Close_Windows_On_Signals(app);  // a signal caught during the start waits until every window exists
  const int result = QApplication::exec();
  Free_All_Dialogs();
  Set_Message_Presenter(nullptr);
  return result;
}
