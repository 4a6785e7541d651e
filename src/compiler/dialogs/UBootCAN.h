#pragma once
// "Update Device" over the CAN bus: the port of the USB-to-CAN converter and the bit rate, then what
// to write, then the model's CAN updater.
#include "compiler/dialogs/Two_Step_Update_Dialog.h"

class QComboBox;
class QLabel;
class QPushButton;

class TFBootCAN : public Two_Step_Update_Dialog {
  Q_OBJECT
 public:
  explicit TFBootCAN(QWidget* parent = nullptr);

  void Set_Lang();
  void update_ComPort();
  void Btn_NextClick();
  void Btn_UpdateClick();

  QLabel* L_COM_List;
  QComboBox* CB_Com;
  QPushButton* Btn_COM_List;
  QLabel* L_Baud;
  QComboBox* CB_CAN_Search;

 protected:
  void Form_Opened() override { FormShow(); }

 private:
  void FormShow();
  void Show_Port_Step(bool shown);
};

extern TFBootCAN* FBootCAN;
