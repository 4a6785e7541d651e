#pragma once
// Finds a dialog's control by its name and type, failing the test with a clear message when it is not there.
#include <QObject>
#include <QString>
#include <gtest/gtest.h>

template <class T>
T* Find_Widget(QObject* root, const char* name)
{
  T* found = root->findChild<T*>(QString::fromLatin1(name));
  if (!found) ADD_FAILURE() << "no control named " << name << " of the expected type under " << root->objectName().toStdString();
  return found;
}
