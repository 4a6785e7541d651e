/*
 * A fixed-size result box with three pictures placed on the same spot, a message label and an OK
 * button that accepts the dialog. Prepare sets all three pictures before exec, so any kind other
 * than Found, Not_Found or Error leaves every picture hidden.
 */
#include "compiler/dialogs/UPing.h"

#include "platform/qt/Dialog_Frame.h"
#include "platform/qt/Style_Icon.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

TFPing* FPing = nullptr;

namespace {

// Every picture goes to 16,16 at 41 by 41 pixels, so only the one that Prepare makes visible is
// seen; `image` is passed to Style_Icon together with the standard icon.
QLabel* Make_Picture(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const char* image = nullptr)
{
  auto* picture = Place<QLabel>(parent, name, 16, 16, 41, 41);
  picture->setPixmap(Style_Icon(*parent, icon, image).pixmap(41, 41));
  return picture;
}

}  // namespace

TFPing::TFPing(QWidget* parent) : QDialog(parent)
{
  setObjectName("FPing");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(250, 98);
  setWindowTitle("Ping!");
  I_P_F = Make_Picture(this, "I_P_F", QStyle::SP_DialogApplyButton, "standardbutton-apply-128.png");
  I_P_NF = Make_Picture(this, "I_P_NF", QStyle::SP_MessageBoxWarning);
  I_P_E = Make_Picture(this, "I_P_E", QStyle::SP_MessageBoxCritical);
  Label1 = Place<QLabel>(this, "Label1", 68, 24, 170, 24);
  LbButton1 = Place<QPushButton>(this, "LbButton1", 85, 62, 80, 28);
  LbButton1->setText("OK");
  connect(LbButton1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFPing::Prepare(int kind, const std::string& title, const std::string& message)
{
  I_P_F->setVisible(kind == Found);
  I_P_NF->setVisible(kind == Not_Found);
  I_P_E->setVisible(kind == Error);
  Label1->setText(QString::fromStdString(message));
  setWindowTitle(QString::fromStdString(title));
}
