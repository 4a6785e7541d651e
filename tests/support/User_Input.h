#pragma once
// User input sent to a widget as the window system sends it, for the dialog tests.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include <limits>

inline void Send_Mouse(QWidget* target, QEvent::Type type, QPoint pos)
{
  QMouseEvent event(type, pos, target->mapToGlobal(pos), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

inline void Press_Key(QWidget* target, int key, const QString& text = {})
{
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
  QApplication::processEvents();  // an editor commits on Return through a queued call
}

// While it lives, the characters typed into a list stay one keyboard search however slowly they
// arrive: a list starts a new search once the keyboard input interval has passed between two keys,
// and a busy machine must not turn "12" into "2".
class Unhurried_Keyboard_Search {
 public:
  Unhurried_Keyboard_Search() : saved_(QApplication::keyboardInputInterval())
  {
    QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
  }
  ~Unhurried_Keyboard_Search() { QApplication::setKeyboardInputInterval(saved_); }
  Unhurried_Keyboard_Search(const Unhurried_Keyboard_Search&) = delete;
  Unhurried_Keyboard_Search& operator=(const Unhurried_Keyboard_Search&) = delete;

 private:
  int saved_;
};
