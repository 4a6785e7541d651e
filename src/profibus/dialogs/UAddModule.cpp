/*
 * Builds the Add Module dialog: a description edit and a byte grid prepared for identifier bytes.
 * On OK it reads the grid into Conf_Module. When the reading carries a refusal text, the dialog
 * shows it as an error and stays open.
 */
#include "profibus/dialogs/UAddModule.h"

#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/Message_Box.h"
#include "platform/qt/Column_Grid.h"
#include "platform/qt/Dialog_Texts.h"
#include "profibus/Byte_Grid.h"
#include "profibus/dialogs/Editor_Grids.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The single instance pointer, null until something assigns it.
TFAddModule* FAddModule = nullptr;

namespace {
constexpr int Client_Width = 600;
constexpr int Client_Height = 290;
}  // namespace

TFAddModule::TFAddModule(QWidget* parent) : Dialog_Frame("FAddModule", parent)
{
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(Q(SW_Code));
  Label1 = Place<QLabel>(this, "Label1", 12, Title_Height + 8, 300, 16);
  E_Desc_Mod = Place<QLineEdit>(this, "E_Desc_Mod", 12, Title_Height + 26, 300, 22);
  E_Desc_Mod->setText(Design_Time_Description);
  Label2 = Place<QLabel>(this, "Label2", 12, Title_Height + 56, 400, 16);
  ASG_Add_Mod = Make_Byte_Grid(this, "ASG_Add_Mod", 12, Title_Height + 74, 3);
  // The grid is prepared only after Make_Byte_Grid has shaped it with one data row.
  Prepare_Conf_Grid(ASG_Add_Mod->Table());
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 120);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 120);
  connect(Btn_OK, &QPushButton::clicked, this, &TFAddModule::bitbtn1Click);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Set_Lang();
}

void TFAddModule::Set_Lang()
{
  setWindowTitle(Q(Lang(359)));
  L_SW_Desc->setText(Q(Lang(360)));
  Label1->setText(Q(Lang(361)));
  Label2->setText(Q(Lang(362)));
  Btn_OK->setText(Q(Lang(363)));
  Btn_Cancel->setText(Q(Lang(364)));
}

// Each opening reshapes the grid to two data rows.
void TFAddModule::Form_Opened() { Shape_Byte_Grid(ASG_Add_Mod->Table(), 2); }

void TFAddModule::bitbtn1Click()
{
  Conf_Module = Read_Conf_Module(ASG_Add_Mod->Table());
  // A non-zero Refusal is a language text number. Conf_Module still holds the refused reading
  // afterwards.
  if (Conf_Module.Refusal != 0) {
    Show_Message(Box_Kind::Error, Lang(Conf_Module.Refusal));
    return;
  }
  accept();
}
