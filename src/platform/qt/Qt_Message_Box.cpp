/*
 * Maps each Box_Kind onto a modal QMessageBox and each answer onto a Box_Answer. The box appears
 * over whatever window is in front at the moment it is asked for.
 */
#include "platform/qt/Qt_Message_Box.h"

#include <QApplication>
#include <QMessageBox>

Box_Answer Qt_Message_Presenter::Show(Box_Kind kind, const std::string& text)
{
  // The parent is looked up at each call, so a box opened from a dialog stays above that dialog.
  QWidget* parent = QApplication::activeModalWidget();
  if (!parent) parent = QApplication::activeWindow();
  if (!parent) parent = parent_;
  const QString message = QString::fromStdString(text);
  const QString title = title_.isEmpty() ? QApplication::applicationDisplayName() : title_;
  switch (kind) {
    case Box_Kind::Error:
      QMessageBox::critical(parent, title, message);
      return Box_Answer::Ok;
    case Box_Kind::Warning:
      QMessageBox::warning(parent, title, message);
      return Box_Answer::Ok;
    case Box_Kind::Information:
      QMessageBox::information(parent, title, message);
      return Box_Answer::Ok;
    case Box_Kind::Confirm_Yes_No:
      return QMessageBox::question(parent, title, message, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
                 ? Box_Answer::Yes
                 : Box_Answer::No;
    case Box_Kind::Confirm_Yes_No_Cancel: {
      auto button = QMessageBox::question(parent, title, message, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      if (button == QMessageBox::Yes) return Box_Answer::Yes;
      // Anything but Yes or No, such as closing the box, counts as Cancel.
      return button == QMessageBox::No ? Box_Answer::No : Box_Answer::Cancel;
    }
    case Box_Kind::Plain:
      // Plain needs a box of its own, because each static helper brings an icon.
      QMessageBox box(QMessageBox::NoIcon, title, message, QMessageBox::Ok, parent);
      box.exec();
      return Box_Answer::Ok;
  }
  return Box_Answer::Ok;
}
