#pragma once
// SET COMMUNICATION: the PROFIBUS master's address and bit rate and, by model, the settings of the
// gateway's second network and of its Ethernet program port, kept in the project's "pargen.xml".
#include "platform/qt/Dialog_Frame.h"
#include "shell/UPargen_File.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFpargen : public Dialog_Frame {
  Q_OBJECT
 public:
  // Lays the page out for the model that Model_Type names at this moment.
  explicit TFpargen(QWidget* parent = nullptr);
  void Set_Lang();

  // Loads "pargen.xml" (or its defaults) into the fields and lays the BACnet boxes out for the loaded
  // type. A file that exists but cannot be read is named in an error box, and OK asks before replacing it.
  void FormShow();
  // Runs the checks; shows the first failure in an error box.
  bool Controllo_Dati();
  // Lays the BACnet boxes of models 7 and 9 out for the selected type; nothing for other models.
  void Move_GroupBoxs();

  bool Is_Change = false;

  // One address box: IP address, subnet mask and, where the box has them, gateway and port.
  struct Address_Edits {
    std::array<QLineEdit*, 4> IP{};
    std::array<QLineEdit*, 4> SM{};
    QCheckBox* En_GAT = nullptr;
    std::array<QLineEdit*, 4> GAT{};
    QLineEdit* Port = nullptr;
    std::vector<QWidget*> Port_Row;  // the port's label and edit
  };
  // The fields that models 7 and 9 keep in their BACnet boxes.
  struct BACnet_Edits {
    QLineEdit* Device_Name = nullptr;
    QLineEdit* Device_Identifier = nullptr;
    QComboBox* Ser_Baud = nullptr;
    QComboBox* Ser_Parity = nullptr;
    QLineEdit* Ser_ID = nullptr;
    QLineEdit* Ser_Name = nullptr;
    QLineEdit* Max_Master = nullptr;
    QLineEdit* Max_Info_Frames = nullptr;
    std::vector<QWidget*> MSTP_Rows;  // MAC address, Max Master, Max Info Frames with their labels
  };

  QGroupBox* GB_PROFIBUS_MASTER;
  QGroupBox* GB_Modbus_Slave;
  QGroupBox* GB_Modbus_TCP_Slave;
  QGroupBox* GB_Ethernet;
  QGroupBox* GB_EtherNetIP;
  QGroupBox* GB_DeviceNet_Slave;
  QGroupBox* GB_PROFINET;
  QGroupBox* GB_BACnet;
  QGroupBox* GB_BACnet_Slave_Serial;
  QGroupBox* GB_CANopen;
  QGroupBox* GB_CAN;
  QGroupBox* GB_Ethernet_Prog;
  QGroupBox* GB_BACnet_Type;
  QGroupBox* GB_BACnet_M;
  QGroupBox* GB_BACnet_Serial;

  QLineEdit* E_Pro_ID;
  QComboBox* CB_Pro_Baud;
  QComboBox* CB_Mod_Baud;
  QComboBox* CB_Mod_Par;
  QLineEdit* E_Answer_Delay;
  QCheckBox* CB_Modbus_Slave_Read_IR;
  Address_Edits ModTCPSlave;
  QCheckBox* CB_Modbus_TCP_Slave_Read_IR;
  Address_Edits Eth;
  std::array<QLineEdit*, 4> E_Eth_Comp_IP{};
  QLineEdit* E_Eth_Comp_Port;
  Address_Edits EthNetIP;
  QLineEdit* E_EthNetIP_NByteIN;
  QLineEdit* E_EthNetIP_NByteOUT;
  QLineEdit* E_DN_ID;
  QComboBox* CB_DN_Baud;
  QLineEdit* E_DN_ByteIN;
  QLineEdit* E_DN_ByteOUT;
  Address_Edits PROFINET;
  QLineEdit* E_PROFINET_Name_Station;
  Address_Edits BACnet;
  BACnet_Edits BACnet_Slave;
  QLineEdit* E_ID_CANopen;
  QComboBox* CB_Baud_CANopen;
  QCheckBox* CB_Set_Ope_CANopen;
  QCheckBox* CB_Net_Ope_CANopen;
  QLineEdit* E_NO_Delay_CANopen;
  QLineEdit* E_SDO_TO_CANopen;
  QComboBox* CB_Baud_CAN;
  Address_Edits Prog;
  QComboBox* CB_BACnet_Type;
  Address_Edits BACnet_M_Address;
  BACnet_Edits BACnet_Master;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

 public slots:
  // Escape and the window's close go the way of Cancel.
  void reject() override;

 protected:
  void Form_Opened() override { FormShow(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build_Boxes();
  void Build_Address_Boxes();
  void Build_BACnet_Boxes();
  void Connect_Change_Signals();
  void FormCreate();
  // Shows `boxes` (with their heights) below PROFIBUS Master and fits the client area (and with it the
  // button bar along its bottom edge) to them.
  void Stack_Boxes(const std::vector<std::pair<QGroupBox*, int>>& boxes);
  std::vector<std::pair<QGroupBox*, int>> Model_Boxes() const;
  std::vector<std::pair<QGroupBox*, int>> BACnet_Boxes_119();
  std::vector<std::pair<QGroupBox*, int>> BACnet_Boxes_120();
  void RePosition_Objects_119();
  void RePosition_Objects_120();
  QString BACnet_Box_Caption() const;

  void Show_Values(const Pargen_Values& values);
  Pargen_Values Page_Values() const;
  Address_Edits* Model_Address();
  const Address_Edits* Model_Address() const;
  const BACnet_Edits* Model_BACnet() const;

  void On_Change();
  void On_BACnet_Type_Change();
  void bitbtn1_Click();
  void Btn_Cancel_Click();

  // A widget and the text index that Set_Lang puts on it.
  void Texted(QWidget* widget, int text_index);
  // The full stop in an address part: the next edit of its chain, or nullptr at the end.
  void Chain(const std::vector<QLineEdit*>& edits);

  int model_;
  Pargen_Session session_;
  std::vector<std::pair<QWidget*, int>> texts_;
  std::map<QObject*, QLineEdit*> next_part_;
};

extern TFpargen* Fpargen;
