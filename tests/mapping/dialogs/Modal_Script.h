#pragma once
// Acting on a modal dialog while it is open (When_Modal, support/Qt_Wait.h), and picking in its lists.
#include "support/Qt_Wait.h"

#include <QComboBox>
#include <QTest>

// Picks item `index` of a drop-down list as a user does with the keyboard.
inline void Pick(QComboBox* list, int index)
{
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
}
