#pragma once
// PROFIBUS Network: the project's slave list as a tree, with adding, modifying and removing slaves
// through the slave editor, the master's watchdog factors and, by model, the BACnet rules, the CANopen
// tables or the CAN frames of the slaves. The files are loaded when the page opens and written only
// on OK. What it opens is reached through `Actions` (see profibus/UPROFI_Network_Actions.h).
#include "platform/qt/Dialog_Frame.h"
#include "platform/qt/On_Demand.h"
#include "profibus/UNet_Files.h"
#include "profibus/UPROFI_Network.h"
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
  // The open dialog of Add Slave, built when first shown.
  On_Demand<QFileDialog> OpenGSD;

  // The page's operations, as its buttons and the tree run them.
  void FormShow();
  void Print_Tree();
  void LbButton1Click();
  void LbButton2Click();
  void LbButton3Click();
  void LbButton5Click();
  void Btn_Set_BACnet_AccessClick();
  void CANopen_Click(QPushButton* button);
  void Run_CAN_Dialog(const Slave_Dialog& dialog);
  void bitbtn1Click();

 protected:
  void Form_Opened() override { FormShow(); }

 private:
  void FormCreate();
  // The controls of the model's group on the right panel, at their places.
  struct Placed_Control {
    QWidget* widget;
    int left;
    int top;
  };
  std::vector<Placed_Control> Model_Group(int model) const;
  Network_File_Paths Paths() const;
  QTreeWidgetItem* Root() const;
  void Add_Slave_Node(const Device& device);
  // The slave's node with its nine detail lines, not yet in the tree.
  QTreeWidgetItem* Slave_Node(const Device& device) const;
  void Write_Slave_Node(QTreeWidgetItem* node, const Device& device);
  // Expanded, every line readable whole (scrolled to, or as its tool tip).
  void Show_Tree();
  // The slave that the tree's selection names under the rule; -1 when none.
  int Selected(Selection_Rule rule) const;

  // A file that failed to load when the page was shown; OK asks before writing over it.
  std::string Unloaded_File;
};

extern TFPROFI_Network* FPROFI_Network;
