#pragma once
// "Update Device" by USB, serial port or Ethernet: what to write, how the gateway is reached, then the
// updater. `Form_Type` chooses the variant: 0 serial, 1 Ethernet, 2 USB.
#include "compiler/dialogs/Update_Dialog_Parts.h"
#include "platform/qt/Dialog_Frame.h"

class Column_Grid;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class TFBoot : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFBoot(QWidget* parent = nullptr);

  int Form_Type = 2;
  int ping_res = 0;
  int Update_Option = 0;
  bool UpOpt_ReadBack = true;

  void Set_Lang();
  void update_ComPort();
  // Whether the gateway at the typed address answers.
  Echo_Outcome Send_Ping();
  void Btn_UpdateClick();

  QFrame* P_IP_Address;
  QLabel* L_IP_Address;
  Address_Edits E_IP;
  QFrame* P_Options;
  QLabel* L_Update_Option;
  QComboBox* CB_Update_Options;
  QCheckBox* CB_Update_Option_Read_Back;
  QFrame* P_Serial;
  QLabel* L_COM_Port;
  QComboBox* CB_COM_Port;
  QPushButton* Btn_COM_List;
  QFrame* P_Eth_Search;
  QLabel* L_List_Device;
  QPushButton* Btn_Search;
  Column_Grid* ACG_List_Devices;
  QCheckBox* CB_Find_All_VTRN;
  QPushButton* Btn_Cancel;
  QPushButton* Btn_Update;

 protected:
  void Form_Opened() override { FormShow(); }

 private:
  void FormShow();
  // Stacks the variant's panels under the title panel and sizes the dialog to them.
  void Lay_Out_Panels(std::initializer_list<QFrame*> shown);
  void Update_By_Ethernet();
};

extern TFBoot* FBoot;
