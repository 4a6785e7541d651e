#pragma once
// PROFIBUS Network: the project's slave list as a tree, with adding, modifying and removing slaves
// through the slave editor, the master's watchdog factors and, by model, the BACnet rules, the CANopen
// tables or the CAN frames of the slaves. The files are loaded when the page opens and written only
// on OK. What it opens is reached through `Actions` (see profibus/UPROFI_Network_Actions.h).
#include "platform/qt/Dialog_Frame.h"
#include "profibus/UNet_Files.h"
#include "profibus/UPROFI_Network_Actions.h"

#include <string>
#include <vector>

class QFileDialog;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFPROFI_Network : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFPROFI_Network(QWidget* parent = nullptr);
  void Set_Lang();

  Network_Page_Actions Actions;

  // The slave list and the watchdog factors as typed, as loaded when the page was shown.
  std::vector<Device> Devices;
  std::string WD_Fact1 = Default_WD_Fact1;
  std::string WD_Fact2 = Default_WD_Fact2;

  QLabel* L_Tree;
  QTreeWidget* TW;
  QFrame* Panel_Right;
  QLabel* L_Master_Options;
  QPushButton* LbButton5;
  QLabel* L_Slaves;
  QPushButton* LbButton1;
  QPushButton* LbButton2;
  QPushButton* LbButton3;
  QFrame* Shape_BACnet;
  QLabel* L_BACnet_Access;
  QPushButton* Btn_Set_BACnet_Access;
  QFrame* S_CANopen;
  QLabel* L_CANopen;
  QPushButton* Btn_SDO_Server;
  QPushButton* Btn_SDO_Client;
  QPushButton* Btn_PDO;
  QFrame* S_CAN;
  QLabel* L_CAN;
  QPushButton* Btn_CAN_Receive;
  QPushButton* Btn_CAN_Receive_Info;
  QPushButton* Btn_CAN_Send;
  QPushButton* Btn_CAN_Send_Info;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;
  QFileDialog* OpenGSD;

 protected:
  void Form_Opened() override;

 private:
  void FormCreate();
};

extern TFPROFI_Network* FPROFI_Network;
