#pragma once
// Acting on a modal dialog while it is open: the action is queued before the call that opens the
// dialog, waits on the event loop until the dialog is the active modal window, and then runs. A
// dialog that does not come up fails the test; one left open by a failing action is closed.
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>

inline void When_Modal(const std::string& name, std::function<void(QDialog&)> act)
{
  auto* poll = new QTimer;
  const QDeadlineTimer deadline(5000);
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

// Picks item `index` of a drop-down list as a user does with the keyboard.
inline void Pick(QComboBox* list, int index)
{
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
}
