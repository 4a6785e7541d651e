/*
 * Builds the Change Module Position dialog: a caption, the combo box CB_Pos, and OK and Cancel.
 * Nothing here fills CB_Pos or reads the pick from it.
 */
#include "profibus/dialogs/UMoveModule.h"

#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/qt/Dialog_Texts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TFMoveModule* FMoveModule = nullptr;

namespace {
constexpr int Client_Width = 360;
constexpr int Client_Height = 190;
}  // namespace

TFMoveModule::TFMoveModule(QWidget* parent) : Dialog_Frame("FMoveModule", parent)
{
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(Q(SW_Code));
  Label1 = Place<QLabel>(this, "Label1", 12, Title_Height + 12, 330, 16);
  CB_Pos = Place<QComboBox>(this, "CB_Pos", 12, Title_Height + 32, 120, 24);
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 120);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 120);
  // OK accepts at once, without checking the pick.
  connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Set_Lang();
}

void TFMoveModule::Set_Lang()
{
  setWindowTitle(Q(Lang(347)));
  L_SW_Desc->setText(Q(Lang(348)));
  Label1->setText(Q(Lang(349)));
  Btn_OK->setText(Q(Lang(350)));
  Btn_Cancel->setText(Q(Lang(351)));
}
