#pragma once
// The frame every dialog shares: a title panel `P_Title` at the top with the large code label
// `L_SW_Code` and the description label `L_SW_Desc`, and a button panel `P_Button` at the bottom.
// Controls are placed at absolute pixel positions in the client area.
#include <QDialog>

class QFrame;
class QLabel;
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

  QFrame* P_Title;
  QLabel* L_SW_Code;
  QLabel* L_SW_Desc;
  QFrame* P_Button;

 protected:
  // Runs each time the dialog is opened (show, exec), before it appears. The window system showing
  // it again after a minimize is no new opening, so the user's entries are kept.
  virtual void Form_Opened() {}
  void showEvent(QShowEvent* event) override;
};

// Creates a child widget of type T named `name` at an absolute position.
template <class T>
T* Place(QWidget* parent, const char* name, int left, int top, int width, int height)
{
  T* widget = new T(parent);
  widget->setObjectName(name);
  widget->setGeometry(left, top, width, height);
  return widget;
}
