#pragma once
// "Update Device" over TCP: the gateway's address, proved by one ping, then what to write, then the
// model's TCP updater.
#include "compiler/dialogs/Two_Step_Update_Dialog.h"

class QLabel;
class QPushButton;

class TFBootTCP : public Two_Step_Update_Dialog {
  Q_OBJECT
 public:
  explicit TFBootTCP(QWidget* parent = nullptr);

  int ping_ = 0;
  bool Esegui_Ping = false;
  int BACnetType = 0;

  void Set_Lang();
  void LbButton1Click();  // Ping
  void LbButton2Click();  // Next
  void LbButton4Click();  // Update

  QLabel* L_IP_Address;
  Address_Edits E_IP;
  QLabel* Full_Stops[3];
  QLabel* L_Ping;
  QPushButton* Btn_Ping;
  QLabel* LPing;

 protected:
  void Form_Opened() override { FormShow(); }

 private:
  void FormShow();
  void Show_Ping_Result(bool found, int text);
  void Show_Address_Step(bool shown);
};

extern TFBootTCP* FBootTCP;
