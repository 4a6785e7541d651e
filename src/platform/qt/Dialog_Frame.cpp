/*
 * Builds the dialog frame every form shares and keeps Enter from reaching the wrong button. The
 * constructor creates the white title panel, its two labels and the button panel without giving
 * them sizes; Set_Client_Size must follow to lay them out. Every Enter rule rests on one event
 * filter, Enter_Keeper, which is owned by the widget it watches, swallows Enter and Return, and
 * clicks its button if it has one. Each opening made by the program sets Btn_OK as the default
 * button, then runs Form_Opened.
 */
#include "platform/qt/Dialog_Frame.h"

#include <QAbstractItemView>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Both title labels sit 16 pixels in; they differ only in top, pixel size, weight and colour.
QLabel* Make_Title_Label(QWidget* parent, const char* name, int top, int pixel_size, bool bold, const char* colour)
{
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->move(16, top);
  QFont font = label->font();
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  label->setFont(font);
  Set_Text_Colour(label, QColor(colour));
  return label;
}

// Takes the Enter and Return presses of the object it watches: they press `button` where it has one,
// else nothing.
class Enter_Keeper : public QObject {
 public:
  // It is parented to the watched object, so it is deleted with it.
  explicit Enter_Keeper(QObject* watched, QPushButton* button = nullptr) : QObject(watched), button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (!Is_Enter(event)) return QObject::eventFilter(watched, event);
    if (button_) button_->click();
    // Returning true swallows the press, so the dialog never sees Enter and never presses its
    // default button.
    return true;
  }

 private:
  static bool Is_Enter(QEvent* event)
  {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
  }

  // A QPointer turns null if the button is deleted first, so the filter then clicks nothing.
  QPointer<QPushButton> button_;
};

}  // namespace

void Set_Text_Colour(QWidget* widget, const QColor& colour)
{
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

Dialog_Frame::Dialog_Frame(const char* form_name, QWidget* parent) : QDialog(parent)
{
  setObjectName(form_name);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  P_Title = new QFrame(this);
  P_Title->setObjectName("P_Title");
  QPalette title = P_Title->palette();
  title.setColor(QPalette::Window, Qt::white);
  P_Title->setPalette(title);
  // Without auto fill, the panel's Window colour is never painted.
  P_Title->setAutoFillBackground(true);
  L_SW_Code = Make_Title_Label(P_Title, "L_SW_Code", 8, 32, false, "gray");
  L_SW_Desc = Make_Title_Label(P_Title, "L_SW_Desc", 42, 13, true, "dimgray");
  P_Button = new QFrame(this);
  P_Button->setObjectName("P_Button");
  P_Button->setFrameShape(QFrame::StyledPanel);
}

void Dialog_Frame::Set_Client_Size(int width, int height)
{
  setFixedSize(width, height);
  P_Title->setGeometry(0, 0, width, Title_Height);
  // As high as its large font's line: the code's descent runs behind the description below it.
  L_SW_Code->resize(width - 32, QFontMetrics(L_SW_Code->font()).height());
  L_SW_Desc->resize(width - 32, 20);
  P_Button->setGeometry(0, height - Button_Panel_Height, width, Button_Panel_Height);
}

QPushButton* Dialog_Frame::Add_Panel_Button(const char* name, int left, int width, int height)
{
  // The button is centred vertically: a 28-pixel button in the 40-pixel panel gets a top of (40 -
  // 28) / 2 = 6.
  auto* button = Place<QPushButton>(P_Button, name, left, (Button_Panel_Height - height) / 2, width, height);
  return button;
}

void Dialog_Frame::Never_Default(QPushButton* button)
{
  // Both flags are cleared, because auto-default would otherwise make the button the default while
  // it holds the focus.
  button->setAutoDefault(false);
  button->setDefault(false);
  button->installEventFilter(new Enter_Keeper(button));  // nor does Enter on it go on to OK
}

void Dialog_Frame::Keep_Enter_In(QAbstractItemView* view) { view->installEventFilter(new Enter_Keeper(view)); }

void Dialog_Frame::Enter_Presses(QLineEdit* edit, QPushButton* button) { edit->installEventFilter(new Enter_Keeper(edit, button)); }

void Dialog_Frame::Make_OK_Default()
{
  for (QPushButton* button : findChildren<QPushButton*>("Btn_OK"))
    if (button->window() == this) {
      button->setDefault(true);
      return;
    }
}

void Dialog_Frame::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, such as a restore, and is not a new opening.
  if (event->spontaneous()) return;
  Make_OK_Default();
  Form_Opened();
}
