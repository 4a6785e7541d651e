#pragma once
// "Ping Device": one ping to the address of the project (or one the user types), with the result box.
#include "platform/qt/Dialog_Frame.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFPingExecute : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFPingExecute(QWidget* parent = nullptr);

  int Ping = 0;

  void Set_Lang();
  void Esegui_Ping();

  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton* Btn_Ping;
  QPushButton* Btn_Cancel;

 protected:
  void Form_Opened() override { FormShow(); }

 private:
  void FormShow();
};

extern TFPingExecute* FPingExecute;
