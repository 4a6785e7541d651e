#pragma once
// Add Module Manually: the description and the identifier bytes of a module made by hand, typed in
// hexadecimal into two rows of 16 cells. The slave editor fills it before each opening and takes the
// bytes read on OK.
#include "platform/qt/Dialog_Frame.h"
#include "profibus/UAddModule.h"

class Column_Grid;
class QLabel;
class QLineEdit;
class QPushButton;

class TFAddModule : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFAddModule(QWidget* parent = nullptr);
  void Set_Lang();

  // The identifier bytes read by the last OK.
  Conf_Module_Reading Conf_Module;

  QLabel* Label1;
  QLineEdit* E_Desc_Mod;
  QLabel* Label2;
  Column_Grid* ASG_Add_Mod;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

  void bitbtn1Click();

 protected:
  void Form_Opened() override;
};

extern TFAddModule* FAddModule;
