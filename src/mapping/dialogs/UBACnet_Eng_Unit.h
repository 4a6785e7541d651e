#pragma once
// Select the BACnet Engineering Unit: a category, then one of its units; the chosen number lands in
// `E_Selected_EU`, which the caller sets before showing and reads after OK.
#include "platform/qt/Dialog_Frame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFBACnet_Eng_Unit : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFBACnet_Eng_Unit(QWidget* parent = nullptr);
  void Set_Lang();

  QLabel* Label1;
  QLineEdit* E_Selected_EU;
  QLabel* Label5;
  QLabel* Label2;
  QLabel* Label3;
  QComboBox* CB_Select_Type;
  QLabel* Label4;
  QComboBox* CB_Select_Unit;
  QPushButton* Btn_Select_Eng_Unit;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

 protected:
  void Form_Opened() override { FormShow(); }

 private:
  void FormShow();
  void CB_Select_TypeSelect();
  void Btn_Select_Eng_UnitClick();
};

extern TFBACnet_Eng_Unit* FBACnet_Eng_Unit;
