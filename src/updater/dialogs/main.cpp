// The USB updater: writes firmware and bank files into the gateway through its serial bootloader.
//   USB_94104_Update PORT FW|NO FR|NO PW|NO PR|NO FIRMWARE_IMAGE BIN_FOLDER/
// Without arguments it shows its service panel. Every change of the three status lines is also printed
// on standard output, followed by "SEQUENCE END : OK" or "SEQUENCE END : FAILED"; the window then stays
// open until it is closed. SIGTERM or SIGINT closes the window as a user would. The exit code is 0 when
// every requested step succeeded, 1 otherwise.
#include "platform/Message_Box.h"
#include "platform/qt/Close_Signals.h"
#include "platform/qt/Qt_Message_Box.h"
#include "updater/dialogs/Unit1.h"
#include "updater/dialogs/progress.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
  Catch_Close_Signals();
  QApplication app(argc, argv);
  Close_Windows_On_Signals(app);
  Qt_Message_Presenter presenter;
  Set_Message_Presenter(&presenter);
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (Choose_Face(Parse_Update_Arguments(arguments)) == Start_Face::Nothing_To_Do) {
    std::printf("%s\n", Nothing_To_Do_Message);
    std::fflush(stdout);
    Show_Message(Box_Kind::Error, Nothing_To_Do_Message);
    return 1;
  }
  TFprogress Fprogress(Program_Clock());
  TFUpdate FUpdate(arguments, &Fprogress);
  FUpdate.show();
  app.exec();
  Set_Message_Presenter(nullptr);
  return FUpdate.Exit_Code();
}
