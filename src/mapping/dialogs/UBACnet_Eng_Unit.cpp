/*
 * The engineering unit picker. The caller writes a unit number into E_Selected_EU and Label5
 * before exec and reads E_Selected_EU after OK. The category combo lists Eng_Unit_Categories in
 * order, so its index picks the category, and the unit combo's index picks one of that category's
 * units. Choosing a category refills the unit list. Only the select button writes a unit into the
 * entry. OK and Cancel just close.
 */
#include "mapping/dialogs/UBACnet_Eng_Unit.h"

#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "mapping/UBACnet_Eng_Unit.h"
#include "platform/qt/Dialog_Texts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFBACnet_Eng_Unit* FBACnet_Eng_Unit = nullptr;

namespace {

constexpr int Client_Width = 450;
constexpr int Client_Height = 306;

}  // namespace

TFBACnet_Eng_Unit::TFBACnet_Eng_Unit(QWidget* parent) : Dialog_Frame("FBACnet_Eng_Unit", parent)
{
  Label1 = Place<QLabel>(this, "Label1", 16, 84, 200, 16);
  E_Selected_EU = Place<QLineEdit>(this, "E_Selected_EU", 16, 102, 80, 22);
  Label5 = Place<QLabel>(this, "Label5", 104, 105, 330, 16);
  Label2 = Place<QLabel>(this, "Label2", 16, 138, 418, 16);
  Label3 = Place<QLabel>(this, "Label3", 16, 162, 120, 16);
  CB_Select_Type = Place<QComboBox>(this, "CB_Select_Type", 140, 158, 294, 22);
  Label4 = Place<QLabel>(this, "Label4", 16, 192, 120, 16);
  CB_Select_Unit = Place<QComboBox>(this, "CB_Select_Unit", 140, 188, 294, 22);
  Btn_Select_Eng_Unit = Place<QPushButton>(this, "Btn_Select_Eng_Unit", 140, 220, 294, 26);
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 112 - 16);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 112 - 8);
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(Q(SW_Code));
  connect(CB_Select_Type, &QComboBox::activated, this, &TFBACnet_Eng_Unit::CB_Select_TypeSelect);
  connect(Btn_Select_Eng_Unit, &QPushButton::clicked, this, &TFBACnet_Eng_Unit::Btn_Select_Eng_UnitClick);
  connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Set_Lang();
}

void TFBACnet_Eng_Unit::Set_Lang()
{
  setWindowTitle(Q(Lang(441)));
  L_SW_Desc->setText(Q(Lang(442)));
  Label1->setText(Q(Lang(443)));
  Label2->setText(Q(Lang(444)));
  Label3->setText(Q(Lang(445)));
  Label4->setText(Q(Lang(446)));
  Btn_Select_Eng_Unit->setText(Q(Lang(447)));
  Btn_OK->setText(Q(Lang(448)));
  Btn_Cancel->setText(Q(Lang(449)));
  // Signals are blocked so that clearing and refilling the categories does not run
  // CB_Select_TypeSelect part way through. Index -1 then leaves no category chosen.
  const QSignalBlocker quiet(CB_Select_Type);
  CB_Select_Type->clear();
  for (const Eng_Unit_Category& category : Eng_Unit_Categories()) CB_Select_Type->addItem(Q(Lang(category.text_index)));
  CB_Select_Type->setCurrentIndex(-1);
}

// Each opening rebuilds the unit list from whatever category is still chosen from the last
// showing, or empties the list when none is.
void TFBACnet_Eng_Unit::FormShow() { CB_Select_TypeSelect(); }

void TFBACnet_Eng_Unit::CB_Select_TypeSelect()
{
  CB_Select_Unit->clear();
  const int category = CB_Select_Type->currentIndex();
  if (category < 0) return;
  // The category index is valid here because the combo holds exactly Eng_Unit_Categories in order.
  for (int unit : Eng_Unit_Categories()[static_cast<std::size_t>(category)].units)
    CB_Select_Unit->addItem(Q(Lang(Eng_Unit_Name_Text(unit))));
  // The first unit is preselected, so the select button works without a further pick.
  CB_Select_Unit->setCurrentIndex(0);
}

// With no category chosen there is no unit to give, and the entry stays as it is.
void TFBACnet_Eng_Unit::Btn_Select_Eng_UnitClick()
{
  const int category = CB_Select_Type->currentIndex();
  const int position = CB_Select_Unit->currentIndex();
  if (category < 0 || position < 0) return;
  // Both indexes map into Eng_Unit_Categories the same way the two combos were filled, e.g.
  // category 2, position 0 is the first unit of the third category.
  const int unit = Eng_Unit_Categories()[static_cast<std::size_t>(category)].units[static_cast<std::size_t>(position)];
  E_Selected_EU->setText(QString::number(unit));
  Label5->setText("-> " + Q(Desc_Unit(unit)));
}
