/*
 * Turns SIGTERM and SIGINT into work on the Qt event loop through a self-pipe. The handler only
 * writes one byte into a non-blocking pipe; a socket notifier on the read end drains the pipe and
 * closes all windows. Catch_Close_Signals must run first, because Close_Windows_On_Signals does
 * nothing without the pipe.
 */
#include "platform/qt/Close_Signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signal_pipe[2] = {-1, -1};

void On_Signal(int)
{
  char byte = 1;
  (void)!write(signal_pipe[1], &byte, 1);
}

}  // namespace

void Catch_Close_Signals()
{
  if (signal_pipe[0] >= 0 || pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = On_Signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

void Close_Windows_On_Signals(QApplication& app)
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
