// The USB updater: writes firmware and bank files into the gateway through its serial bootloader.
//   USB_94104_Update PORT FW|NO FR|NO PW|NO PR|NO FIRMWARE_IMAGE BIN_FOLDER/
// Without arguments it shows its service panel. Every change of the three status lines is also printed
// on standard output, followed by "SEQUENCE END : OK" or "SEQUENCE END : FAILED"; the window then stays
// open until it is closed. SIGTERM or SIGINT closes the window as a user would. The exit code is 0 when
// every requested step succeeded, 1 otherwise.
#include "platform/Message_Box.h"
#include "platform/qt/Qt_Message_Box.h"
#include "updater/dialogs/Unit1.h"
#include "updater/dialogs/progress.h"

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signal_pipe[2] = {-1, -1};

void On_Signal(int)
{
  char byte = 1;
  (void)!write(signal_pipe[1], &byte, 1);
}

// SIGTERM and SIGINT are noted in a pipe from the program's first moment...
void Catch_Signals()
{
  if (pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = On_Signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

// ...and close every window on the window's thread, as a user would.
void Close_On_Signals(QApplication& app)
{
  if (signal_pipe[0] < 0) return;
  auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
    char byte;
    while (read(signal_pipe[0], &byte, 1) > 0) {
    }
    QApplication::closeAllWindows();
  });
}

}  // namespace

int main(int argc, char** argv)
{
  Catch_Signals();
  QApplication app(argc, argv);
  Close_On_Signals(app);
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
