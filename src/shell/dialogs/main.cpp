// The configurator: one window per step of the engineer's work, shown modally from the main window.
#include "platform/File_Io.h"
#include "platform/qt/Qt_Message_Box.h"
#include "shell/Model_Table.h"
#include "shell/dialogs/Startup.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"

#include <QApplication>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName("Firmware Fabrivo");
  Model_Type = FABRIVO_MODEL_TYPE;
  Qt_Message_Presenter presenter;
  Set_Message_Presenter(&presenter);
  Create_All_Dialogs(Program_Directory());
  FFabrivoneFirmWare->show();
  const int result = QApplication::exec();
  Free_All_Dialogs();
  Set_Message_Presenter(nullptr);
  return result;
}
