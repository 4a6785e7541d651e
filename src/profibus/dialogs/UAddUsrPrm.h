#pragma once
// Add/Modify User Parameters Manually: up to 237 user parameter bytes typed in hexadecimal, 16 a row.
// The slave editor fills it before each opening and takes the bytes read on OK.
#include "platform/qt/Dialog_Frame.h"
#include "profibus/UAddUsrPrm.h"

class Column_Grid;
class QLabel;
class QLineEdit;
class QPushButton;

class TFAddUsrPrm : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFAddUsrPrm(QWidget* parent = nullptr);
  void Set_Lang();

  // The bytes read by the last OK.
  Usr_Prm_Reading User_PRM;

  QLabel* Label1;
  QLineEdit* E_Num_Usr_Prm;
  QLabel* Label2;
  Column_Grid* ASG_Add_Usr_Prm;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

  void E_Num_Usr_PrmChange();
  void bitbtn1Click();

 protected:
  void Form_Opened() override { E_Num_Usr_PrmChange(); }
};

extern TFAddUsrPrm* FAddUsrPrm;
