#pragma once
// New Configuration: asks for the name of a new project, creates its folder and opens it.
#include "platform/qt/Dialog_Frame.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFsaveproj : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFsaveproj(QWidget* parent = nullptr);
  void Set_Lang();

  QLabel* Label1;
  QLineEdit* E_New_Proj;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

 protected:
  void Form_Opened() override { FormShow(); }

 private:
  // Empties the name field and puts the focus there.
  void FormShow();
  // OK: creates the project named as typed; on a failure shows why and stays open.
  void BitBtn1Click();
};

extern TFsaveproj* Fsaveproj;
