#pragma once
// The tests' one condition wait (support/Wait_Until.h) on the window thread of a dialog test, and the
// same wait for a modal dialog that a later call opens.
#include "support/Wait_Until.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// Waits until `condition` holds, the events running between the checks, as Qt's QTRY_ waits do.
template <class Condition>
bool Process_Events_Until(Condition&& condition, std::chrono::milliseconds limit = Wait_Limit)
{
  return Wait_Until(condition, limit, [] {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
}

// Acts on a modal dialog while it is open: the action is queued before the call that opens the
// dialog, waits on the event loop until the dialog `name` is the active modal window, and then runs.
// A dialog that does not come up within the wait limit fails the test; one left open by a failing
// action is closed.
inline void When_Modal(const std::string& name, std::function<void(QDialog&)> act)
{
  auto* poll = new QTimer;
  const QDeadlineTimer deadline(Wait_Limit);
  QObject::connect(poll, &QTimer::timeout, [poll, deadline, name, act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const bool up = dialog && dialog->objectName().toStdString() == name;
    if (!up && !deadline.hasExpired()) return;
    poll->stop();
    poll->deleteLater();
    if (!up) {
      ADD_FAILURE() << "the dialog " << name << " did not come up";
      if (dialog) dialog->reject();
      return;
    }
    act(*dialog);
    if (dialog->isVisible() && QApplication::activeModalWidget() == dialog && ::testing::Test::HasFailure()) dialog->reject();
  });
  poll->start(10);
}
