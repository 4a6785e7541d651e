/*
 * Builds the New Project dialog, which asks for a project name. OK passes the name to
 * Create_Project. A nonzero result is a Lang text index: it is shown as an error and the dialog
 * stays open for another try. Zero accepts the dialog.
 */
#include "shell/dialogs/Unewp.h"

#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/Message_Box.h"
#include "platform/qt/Dialog_Texts.h"
#include "shell/Projects.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFsaveproj* Fsaveproj = nullptr;

namespace {

constexpr int Client_Width = 400;
constexpr int Client_Height = 160;

}  // namespace

TFsaveproj::TFsaveproj(QWidget* parent) : Dialog_Frame("Fsaveproj", parent)
{
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(QString::fromStdString(SW_Code));
  Label1 = Place<QLabel>(this, "Label1", 16, 74, Client_Width - 32, 16);
  E_New_Proj = Place<QLineEdit>(this, "E_New_Proj", 16, 92, Client_Width - 32, 24);
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 112 - 16);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 112 - 8);
  connect(Btn_OK, &QPushButton::clicked, this, &TFsaveproj::BitBtn1Click);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Set_Lang();
}

void TFsaveproj::Set_Lang()
{
  setWindowTitle(Q(Lang(22)));
  L_SW_Desc->setText(Q(Lang(23)));
  Label1->setText(Q(Lang(24)));
  Btn_OK->setText(Q(Lang(25)));
  Btn_Cancel->setText(Q(Lang(26)));
}

void TFsaveproj::FormShow()
{
  // Clears the name left from the previous opening and puts the cursor in the field.
  E_New_Proj->clear();
  Label1->show();
  E_New_Proj->setFocus();
}

void TFsaveproj::BitBtn1Click()
{
  const int failure = Create_Project(E_New_Proj->text().toStdString());
  if (failure != 0) {
    // The failure code is used directly as the index of the error text.
    Show_Message(Box_Kind::Error, Lang(failure));
    return;
  }
  accept();
}
