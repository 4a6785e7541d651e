/*
 * Builds the shared two-step layout. Cancel and Next sit on the button panel; the options label,
 * four check boxes and Update sit at fixed client positions. Subclasses add their first-step
 * controls, call Set_Step_Texts with their text numbers, and toggle steps with Show_First_Step.
 * Only Cancel is wired here; subclasses connect Next and Update themselves.
 */
#include "compiler/dialogs/Two_Step_Update_Dialog.h"

#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/qt/Dialog_Texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int Client_Width = 350;
constexpr int Client_Height = 233;

}  // namespace

Two_Step_Update_Dialog::Two_Step_Update_Dialog(const char* form_name, QWidget* parent) : Dialog_Frame(form_name, parent)
{
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(Q(SW_Code));
  // Buttons are placed right to left from the client width: Next at 350-112-8 = 230 and Cancel at
  // 350-224-16 = 110.
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 2 * 112 - 16);
  Btn_Next = Add_Panel_Button("Btn_Next", Client_Width - 112 - 8);
  L_Options = Place<QLabel>(this, "L_Options", 16, 75, 320, 18);
  Options = Make_Option_Boxes(this, {"CB_Firmware", "CB_Read_Firm", "CB_Conf", "CB_Read_Conf"});
  Btn_Update = Add_Panel_Button("Btn_Update", 16, 200);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Two_Step_Update_Dialog::Set_Step_Texts(const Step_Texts& texts)
{
  Btn_Cancel->setText(Q(Lang(texts.cancel)));
  Btn_Next->setText(Q(Lang(texts.next)));
  L_Options->setText(Q(Lang(texts.options)));
  // The box texts are consecutive language numbers from first_box; the CAN dialog passes 962, so
  // its boxes get 962 to 965.
  for (int i = 0; i < 4; ++i) Options[i]->setText(Q(Lang(texts.first_box + i)));
  Btn_Update->setText(Q(Lang(texts.update)));
}

// The options label sits at top 75, the same place as the CAN dialog's first-step controls, so
// only one step's widgets may be visible at a time. The boxes are hidden directly in the first
// step and shown through Show_Option_Boxes in the options step.
void Two_Step_Update_Dialog::Show_First_Step(std::initializer_list<QWidget*> controls, bool first)
{
  for (QWidget* control : controls) control->setVisible(first);
  Btn_Cancel->setVisible(first);
  Btn_Next->setVisible(first);
  L_Options->setVisible(!first);
  Btn_Update->setVisible(!first);
  if (first)
    for (QCheckBox* box : Options) box->hide();
  else
    Show_Option_Boxes(Options);
}
