/*
 * Builds the user parameter dialog: a count edit that resizes the byte grid whenever it changes,
 * and an OK that reads the grid for that count into User_PRM. If cells are unreadable, OK reports
 * them and the dialog stays open. Form_Opened reruns the count handler, so each opening sizes the
 * grid to the count already in the edit.
 */
#include "profibus/dialogs/UAddUsrPrm.h"

#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/Message_Box.h"
#include "platform/qt/Column_Grid.h"
#include "platform/qt/Dialog_Texts.h"
#include "profibus/dialogs/Editor_Grids.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

TFAddUsrPrm* FAddUsrPrm = nullptr;

namespace {
constexpr int Client_Width = 600;
constexpr int Client_Height = 470;
}  // namespace

TFAddUsrPrm::TFAddUsrPrm(QWidget* parent) : Dialog_Frame("FAddUsrPrm", parent)
{
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(Q(SW_Code));
  Label1 = Place<QLabel>(this, "Label1", 12, Title_Height + 8, 400, 16);
  E_Num_Usr_Prm = Place<QLineEdit>(this, "E_Num_Usr_Prm", 12, Title_Height + 26, 80, 22);
  E_Num_Usr_Prm->setText("0");
  Label2 = Place<QLabel>(this, "Label2", 12, Title_Height + 56, 400, 16);
  // Ten data rows are visible, and a larger count needs scrolling.
  ASG_Add_Usr_Prm = Make_Byte_Grid(this, "ASG_Add_Usr_Prm", 12, Title_Height + 74, 10);
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 120);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 120);
  connect(E_Num_Usr_Prm, &QLineEdit::textChanged, this, &TFAddUsrPrm::E_Num_Usr_PrmChange);
  connect(Btn_OK, &QPushButton::clicked, this, &TFAddUsrPrm::bitbtn1Click);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Set_Lang();
}

void TFAddUsrPrm::Set_Lang()
{
  setWindowTitle(Q(Lang(352)));
  L_SW_Desc->setText(Q(Lang(353)));
  Label1->setText(Q(Lang(354)));
  Label2->setText(Q(Lang(355)));
  Btn_OK->setText(Q(Lang(356)));
  Btn_Cancel->setText(Q(Lang(357)));
}

void TFAddUsrPrm::E_Num_Usr_PrmChange()
{
  const Usr_Prm_Count count = Clamp_Usr_Prm_Count(E_Num_Usr_Prm->text().toStdString());
  // Rewrite is set when the typed text is replaced by the clamped count. The blocker stops setText
  // from firing textChanged and running this handler again.
  if (count.Rewrite) {
    const QSignalBlocker no_reentry(E_Num_Usr_Prm);
    E_Num_Usr_Prm->setText(QString::number(count.Count));
  }
  // The grid always follows the clamped count, never the raw text.
  Size_Usr_Prm_Grid(ASG_Add_Usr_Prm->Table(), count.Count);
}

void TFAddUsrPrm::bitbtn1Click()
{
  // The count is read again from the edit, which holds the clamped text by this point.
  std::optional<Usr_Prm_Reading> reading = Read_User_Prm(ASG_Add_Usr_Prm->Table(), E_Num_Usr_Prm->text().toStdString());
  // A failed reading leaves User_PRM as the previous OK left it.
  if (!reading) {
    Show_Message(Box_Kind::Error, Lang(Add_Usr_Prm_Text::Bad_Cells));
    return;
  }
  User_PRM = *reading;
  accept();
}
