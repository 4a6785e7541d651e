#pragma once
// The frame every dialog shares: a title panel `P_Title` at the top with the large code label
// `L_SW_Code` and the description label `L_SW_Desc`, and a button panel `P_Button` at the bottom.
// Controls are placed at absolute pixel positions in the client area.
//
// Enter presses the default button: the form's `Btn_OK` where it has one, set at every opening. A
// button that deletes or removes is marked Never_Default, so that Enter never presses it, not even
// while it has the focus. An edit whose entry has a button of its own (an "Apply" beside it) sends
// Enter to that button instead (Enter_Presses).
#include <QDialog>

class QAbstractItemView;
class QColor;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class Dialog_Frame : public QDialog {
  Q_OBJECT
 public:
  static constexpr int Title_Height = 69;
  static constexpr int Button_Panel_Height = 40;

  // `form_name` becomes the objectName (for example "FAbout").
  Dialog_Frame(const char* form_name, QWidget* parent = nullptr);

  // Fixes the client area and lays the two panels along the top and bottom edges.
  void Set_Client_Size(int width, int height);
  void Set_Client_Height(int height) { Set_Client_Size(width(), height); }

  // A push button in the button panel at `left` (relative to the panel), named `name`.
  QPushButton* Add_Panel_Button(const char* name, int left, int width = 112, int height = 28);

  // A button that deletes or removes (Delete Row, Remove Slave): never the default button; Enter on
  // it, focused, presses nothing (the space bar and the mouse press it).
  static void Never_Default(QPushButton* button);
  // Enter and Return in `view` (a tree or list) stay there: they never press the default button.
  static void Keep_Enter_In(QAbstractItemView* view);
  // Enter and Return in `edit` press `button` (as a click does), never the default button.
  static void Enter_Presses(QLineEdit* edit, QPushButton* button);

  QFrame* P_Title;
  QLabel* L_SW_Code;
  QLabel* L_SW_Desc;
  QFrame* P_Button;

 protected:
  // Runs each time the dialog is opened (show, exec), before it appears. The window system showing
  // it again after a minimize is no new opening, so the user's entries are kept.
  virtual void Form_Opened() {}
  void showEvent(QShowEvent* event) override;

 private:
  void Make_OK_Default();
};

// Text in this colour (a palette, not a style sheet: a style sheet makes polishing and painting the
// widget and its children much slower).
void Set_Text_Colour(QWidget* widget, const QColor& colour);

// Creates a child widget of type T named `name` at an absolute position.
template <class T>
T* Place(QWidget* parent, const char* name, int left, int top, int width, int height)
{
  T* widget = new T(parent);
  widget->setObjectName(name);
  widget->setGeometry(left, top, width, height);
  return widget;
}
