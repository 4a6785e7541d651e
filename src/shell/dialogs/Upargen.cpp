/*
 * Builds the communication settings page and moves its values between the widgets and a
 * Pargen_Values struct. The constructor creates every group box once. FormCreate then hides them
 * all and stacks PROFIBUS Master plus the boxes the current model needs below it. Show_Values
 * writes defaults or loaded values into the fields, and Page_Values reads them back on top of
 * defaults; of the address and BACnet edit sets, only the one Model_Address or Model_BACnet picks
 * for the model takes part. User edits set Is_Change, which Cancel checks before discarding. Texts
 * are stored by index in texts_ and applied by Set_Lang.
 */
#include "shell/dialogs/Upargen.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/Message_Box.h"
#include "platform/qt/Dialog_Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFpargen* Fpargen = nullptr;

namespace {

// The client height is not fixed; Stack_Boxes derives it. For model 12 the PROFIBUS box ends at
// 70+92=162 and the CAN box runs 168..225, so the client height is 225+54=279, leaving room for
// the button bar.
constexpr int Client_Width = 312;
constexpr int Box_Left = 8;
constexpr int Box_Width = 296;
constexpr int First_Box_Top = 70;
constexpr int Box_Gap = 6;
constexpr int Client_Below_Boxes = 54;

// Design heights of the boxes; the BACnet boxes are cut when their lower fields are hidden.
constexpr int Height_PROFIBUS_Master = 92;
constexpr int Height_Modbus_Slave = 158;
constexpr int Height_Modbus_TCP_Slave = 257;
constexpr int Height_Ethernet = 333;
constexpr int Height_EtherNetIP = 292;
constexpr int Height_DeviceNet_Slave = 159;
constexpr int Height_PROFINET = 281;
constexpr int Height_BACnet = 315;
constexpr int Height_BACnet_Slave_Serial = 179;
constexpr int Height_CANopen = 193;
constexpr int Height_CAN = 57;
constexpr int Height_Ethernet_Prog = 134;
constexpr int Height_BACnet_Type = 57;
constexpr int Height_BACnet_M = 312;
constexpr int Height_BACnet_Serial = 245;
constexpr int Height_BACnet_Addresses_Only = 190;  // 15 below the last gateway edit
constexpr int Height_BACnet_Serial_PTP = 147;      // 15 below the device name edit

// Inside a box: a label on the left and its field on the right, or an address of four part edits.
constexpr int Label_Left = 12;
constexpr int Label_Width = 140;
constexpr int Field_Left = 156;
constexpr int Field_Width = 128;
constexpr int Field_Height = 21;
// The four part edits of an address row start at 12, 68, 124 and 180, and the last ends at 228.
constexpr int Part_Width = 48;
constexpr int Part_Pitch = 56;
// These are the tops of the row labels; each row of part edits sits Label_Above_Field lower, so IP
// parts are at 42, subnet parts at 98 and gateway parts at 154.
constexpr int Address_IP_Top = 24;
constexpr int Address_SM_Top = 80;
constexpr int Address_GAT_Top = 136;
constexpr int Label_Above_Field = 18;
// This is the port row's top in the address boxes. The BACnet boxes put the port 3 lower and step
// BACnet_Row_Pitch for device name and identifier, giving 193, 236 and 279.
constexpr int Address_Row_Below = 190;
constexpr int BACnet_Row_Pitch = 43;

// This is the maximum length given to the lower-cased BACnet device-name edits; the PROFINET
// station name gets no limit.
constexpr int Device_Name_Length = 15;

// A leading "E_" or "CB_" is swapped for "L_"; any other name just gets "L_" in front. So
// "CB_Pro_Baud" gives "L_Pro_Baud" and "Edit1" gives "L_Edit1".
std::string Label_Name(const std::string& field_name)
{
  for (const char* prefix : {"E_", "CB_"})
    if (field_name.starts_with(prefix)) return "L_" + field_name.substr(std::string(prefix).size());
  return "L_" + field_name;
}

// Items are appended in array order, so a combo index equals the array position, which
// setCurrentIndex and currentIndex in Show_Values and Page_Values rely on.
template <size_t N>
void Fill_Items(QComboBox* combo, const std::array<const char*, N>& items)
{
  for (const char* item : items) combo->addItem(QString::fromLatin1(item));
}

// Places the controls of one group box.
class Box_Builder {
 public:
  explicit Box_Builder(QGroupBox* box) : box_(box) {}

  QLabel* Label(const std::string& name, const char* text, int left, int top, int width = Label_Width)
  {
    // Ends where a field below it starts (Label_Above_Field).
    auto* label = Place<QLabel>(box_, name.c_str(), left, top + 2, width, Label_Above_Field - 2);
    label->setText(QString::fromLatin1(text));
    return label;
  }
  QLineEdit* Edit(const std::string& name, int left, int top, int width = Field_Width)
  {
    return Place<QLineEdit>(box_, name.c_str(), left, top, width, Field_Height);
  }
  template <size_t N>
  QComboBox* Combo(const std::string& name, const std::array<const char*, N>& items, int left, int top, int width = Field_Width)
  {
    auto* combo = Place<QComboBox>(box_, name.c_str(), left, top, width, Field_Height);
    Fill_Items(combo, items);
    return combo;
  }
  // Check boxes are Field_Height - 4 = 17 high.
  QCheckBox* Check(const std::string& name, const char* text, int left, int top, int width)
  {
    auto* check = Place<QCheckBox>(box_, name.c_str(), left, top, width, Field_Height - 4);
    check->setText(QString::fromLatin1(text));
    return check;
  }

  // A labelled field in one row; `label` receives the label when asked for.
  QLineEdit* Edit_Row(const std::string& name, const char* text, int top, QLabel** label = nullptr, int label_width = Label_Width)
  {
    // The edit begins 4 right of the label and always ends at Field_Left + Field_Width = 284, so a
    // wider label narrows it. With 140 it starts at 156 and is 128 wide; with 176 (SDO timeout) it
    // starts at 192 and is 92 wide.
    Keep(label, Label(Label_Name(name), text, Label_Left, top, label_width));
    return Edit(name, Label_Left + label_width + 4, top, Field_Left + Field_Width - Label_Left - label_width - 4);
  }
  template <size_t N>
  QComboBox* Combo_Row(const std::string& name, const std::array<const char*, N>& items, const char* text, int top, QLabel** label = nullptr)
  {
    Keep(label, Label(Label_Name(name), text, Label_Left, top));
    return Combo(name, items, Field_Left, top);
  }
  // Parts are named prefix plus 1 to 4 from left to right, e.g. "E_Eth_IP1".."E_Eth_IP4". Index i
  // is the part that Set_Parts and Get_Parts pair with parts[i].
  std::array<QLineEdit*, 4> Parts(const std::string& prefix, int top)
  {
    std::array<QLineEdit*, 4> parts{};
    for (int i = 0; i < 4; ++i) parts[static_cast<size_t>(i)] = Edit(prefix + std::to_string(i + 1), Label_Left + i * Part_Pitch, top, Part_Width);
    return parts;
  }

 private:
  // A null `out` means the caller does not want the label.
  static void Keep(QLabel** out, QLabel* label)
  {
    if (out) *out = label;
  }
  QGroupBox* box_;
};

// Every box starts at the first box position with the PROFIBUS height; Stack_Boxes sets the real
// place and height before showing it.
QGroupBox* Make_Box(QWidget* parent, const char* name, const char* caption)
{
  auto* box = Place<QGroupBox>(parent, name, Box_Left, First_Box_Top, Box_Width, Height_PROFIBUS_Master);
  box->setTitle(QString::fromLatin1(caption));
  return box;
}

// Only textEdited (user typing) is hooked, so text set by Show_Values keeps its case. The cursor
// is saved and restored because setText moves it to the end. A max_length of 0 leaves the length
// limit alone.
void Lower_Case_Field(QLineEdit* edit, int max_length = 0)
{
  if (max_length > 0) edit->setMaxLength(max_length);
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    const QString lower = text.toLower();
    // Already lower case: nothing to rewrite, so the cursor and any selection stay untouched.
    if (lower == text) return;
    const int cursor = edit->cursorPosition();
    edit->setText(lower);
    edit->setCursorPosition(cursor);
  });
}

// Null edits are skipped, so boxes without gateway edits, such as the program port box, ignore the
// gateway values.
void Set_Parts(const std::array<QLineEdit*, 4>& edits, const Address_Parts& parts)
{
  for (size_t i = 0; i < 4; ++i)
    if (edits[i]) edits[i]->setText(Q(parts[i]));
}

// Null edits are skipped, leaving the matching entries of `parts` as they were, i.e. the defaults
// Page_Values started from.
void Get_Parts(const std::array<QLineEdit*, 4>& edits, Address_Parts& parts)
{
  for (size_t i = 0; i < 4; ++i)
    if (edits[i]) parts[i] = edits[i]->text().toStdString();
}

std::string Text_Of(const QLineEdit* edit) { return edit->text().toStdString(); }

void Set_Visible(const std::vector<QWidget*>& widgets, bool visible)
{
  for (QWidget* widget : widgets) widget->setVisible(visible);
}

}  // namespace

// model_ is read from Model_Type once, so the layout is fixed per dialog instance.
// Connect_Change_Signals must run after all boxes exist because it finds the edits by searching
// the children, and FormCreate comes last because it fills and lays out those widgets.
TFpargen::TFpargen(QWidget* parent) : Dialog_Frame("Fpargen", parent), model_(Model_Type)
{
  Build_Boxes();
  Btn_OK = Add_Panel_Button("Btn_OK", 71);
  Btn_OK->setText("OK");
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", 192);
  Btn_Cancel->setText("Cancel");
  connect(Btn_OK, &QPushButton::clicked, this, &TFpargen::bitbtn1_Click);
  connect(Btn_Cancel, &QPushButton::clicked, this, &TFpargen::Btn_Cancel_Click);
  Connect_Change_Signals();
  FormCreate();
}

// The same text index may be recorded for several widgets, as the DeviceNet and CANopen labels
// are.
void TFpargen::Texted(QWidget* widget, int text_index) { texts_.emplace_back(widget, text_index); }

// Each edit maps to the next one, and the last maps to nullptr. Installing the filter makes
// eventFilter see its key presses. A one-edit chain makes the full stop do nothing there, and
// chaining an edit again replaces its earlier successor.
void TFpargen::Chain(const std::vector<QLineEdit*>& edits)
{
  for (size_t i = 0; i < edits.size(); ++i) {
    next_part_[edits[i]] = i + 1 < edits.size() ? edits[i + 1] : nullptr;
    edits[i]->installEventFilter(this);
  }
}

// `label` is reused for every row, so each Texted(label, ...) must come right after the row that
// set it.
void TFpargen::Build_Boxes()
{
  QLabel* label = nullptr;

  GB_PROFIBUS_MASTER = Make_Box(this, "GB_PROFIBUS_MASTER", " PROFIBUS Master ");
  Texted(GB_PROFIBUS_MASTER, 37);
  Box_Builder profibus(GB_PROFIBUS_MASTER);
  E_Pro_ID = profibus.Edit_Row("E_Pro_ID", "ID Dev.", 24, &label);
  Texted(label, 38);
  CB_Pro_Baud = profibus.Combo_Row("CB_Pro_Baud", Profi_Baud_Items, "Baudrate", 56, &label);
  Texted(label, 39);

  GB_Modbus_Slave = Make_Box(this, "GB_Modbus_Slave", " Modbus Slave ");
  Texted(GB_Modbus_Slave, 40);
  Box_Builder modbus(GB_Modbus_Slave);
  CB_Mod_Baud = modbus.Combo_Row("CB_Mod_Baud", Serial_Baud_Items, "Baudrate", 24, &label);
  Texted(label, 41);
  CB_Mod_Par = modbus.Combo_Row("CB_Mod_Par", Modbus_Parity_Items, "Parity", 56, &label);
  Texted(label, 42);
  E_Answer_Delay = modbus.Edit_Row("E_Answer_Delay", "Answer Delay", 88, &label);
  Texted(label, 46);
  CB_Modbus_Slave_Read_IR = modbus.Check("CB_Modbus_Slave_Read_IR", "Read with Input Register / Status Function", Label_Left, 124, 272);
  Texted(CB_Modbus_Slave_Read_IR, 1087);

  Build_Address_Boxes();

  GB_DeviceNet_Slave = Make_Box(this, "GB_DeviceNet_Slave", " DeviceNet Slave ");
  Texted(GB_DeviceNet_Slave, 61);
  Box_Builder devicenet(GB_DeviceNet_Slave);
  E_DN_ID = devicenet.Edit_Row("E_DN_ID", "ID Device", 24, &label);
  Texted(label, 62);
  CB_DN_Baud = devicenet.Combo_Row("CB_DN_Baud", DN_Baud_Items, "Baudrate", 56, &label);
  Texted(label, 63);
  E_DN_ByteIN = devicenet.Edit_Row("E_DN_ByteIN", "Number Byte IN", 88, &label);
  Texted(label, 59);
  E_DN_ByteOUT = devicenet.Edit_Row("E_DN_ByteOUT", "Number Byte OUT", 120, &label);
  Texted(label, 60);

  GB_CANopen = Make_Box(this, "GB_CANopen", " CANopen ");
  Texted(GB_CANopen, 399);
  Box_Builder canopen(GB_CANopen);
  E_ID_CANopen = canopen.Edit_Row("E_ID_CANopen", "ID Device", 24, &label);
  Texted(label, 62);
  CB_Baud_CANopen = canopen.Combo_Row("CB_Baud_CANopen", CAN_Baud_Items, "Baudrate", 56, &label);
  Texted(label, 63);
  CB_Set_Ope_CANopen = canopen.Check("CB_Set_Ope_CANopen", "Set Operational State at Start-Up", Label_Left, 90, 272);
  Texted(CB_Set_Ope_CANopen, 402);
  CB_Net_Ope_CANopen = canopen.Check("CB_Net_Ope_CANopen", "Network Start at Start-up. Delay (s)", Label_Left, 120, 222);
  Texted(CB_Net_Ope_CANopen, 403);
  // This edit has no label of its own: it sits right of the check box (12..234) at 236..284,
  // ending on the field edge.
  E_NO_Delay_CANopen = canopen.Edit("E_NO_Delay_CANopen", 236, 118, Part_Width);
  E_SDO_TO_CANopen = canopen.Edit_Row("E_SDO_TO_CANopen", "SDO Client TimeOut (1/10 ms)", 150, &label, 176);
  Texted(label, 404);

  GB_CAN = Make_Box(this, "GB_CAN", " CAN ");
  Texted(GB_CAN, 1084);
  // A temporary builder is enough because it only holds the box pointer.
  CB_Baud_CAN = Box_Builder(GB_CAN).Combo_Row("CB_Baud_CAN", CAN_Baud_Items, "Baudrate", 22, &label);
  Texted(label, 1085);

  Build_BACnet_Boxes();
}

void TFpargen::Build_Address_Boxes()
{
  struct Address_Names {
    const char* prefix;
    const char* gateway;
    const char* port;
  };
  // The IP, subnet and gateway rows; the port row follows when `names.port` is set.
  auto build = [this](QGroupBox* box, const Address_Names& names, bool language_texts, int port_top) {
    Box_Builder builder(box);
    const std::string prefix = names.prefix;
    Address_Edits edits;
    QLabel* ip = builder.Label("L_" + prefix.substr(2) + "IP", "IP ADDRESS", Label_Left, Address_IP_Top, 200);
    edits.IP = builder.Parts(prefix + "IP", Address_IP_Top + Label_Above_Field);
    QLabel* sm = builder.Label("L_" + prefix.substr(2) + "SM", "SUBNET Mask", Label_Left, Address_SM_Top, 200);
    edits.SM = builder.Parts(prefix + "SM", Address_SM_Top + Label_Above_Field);
    // Chain order decides where a full stop moves, e.g. from the fourth IP part to the first
    // subnet part.
    std::vector<QLineEdit*> chain(edits.IP.begin(), edits.IP.end());
    chain.insert(chain.end(), edits.SM.begin(), edits.SM.end());
    if (language_texts) {
      Texted(ip, 51);
      Texted(sm, 52);
    }
    if (names.gateway) {
      edits.En_GAT = builder.Check(names.gateway, "GATEWAY", Label_Left, Address_GAT_Top, 200);
      edits.GAT = builder.Parts(prefix + "GAT", Address_GAT_Top + Label_Above_Field);
      chain.insert(chain.end(), edits.GAT.begin(), edits.GAT.end());
      if (language_texts) Texted(edits.En_GAT, 53);
    }
    if (names.port) {
      QLabel* label = nullptr;
      edits.Port = builder.Edit_Row(names.port, "Port", port_top, &label);
      edits.Port_Row = {label, edits.Port};
      if (language_texts) Texted(label, 54);
    }
    return std::pair{edits, chain};
  };

  GB_Modbus_TCP_Slave = Make_Box(this, "GB_Modbus_TCP_Slave", " Modbus TCP Slave ");
  Texted(GB_Modbus_TCP_Slave, 397);
  auto [tcp, tcp_chain] = build(GB_Modbus_TCP_Slave, {"E_ModTCPSlave_", "CB_ModTCPSlave_En_GAT", "E_ModTCPSlave_Port"}, true, Address_Row_Below);
  ModTCPSlave = tcp;
  Chain(tcp_chain);
  // The check sits at 224, below the port row that ends at 190+21=211.
  CB_Modbus_TCP_Slave_Read_IR =
      Box_Builder(GB_Modbus_TCP_Slave).Check("CB_Modbus_TCP_Slave_Read_IR", "Read with Input Register / Status Function", Label_Left, 224, 272);
  Texted(CB_Modbus_TCP_Slave_Read_IR, 1086);

  GB_Ethernet = Make_Box(this, "GB_Ethernet", " Ethernet ");
  Texted(GB_Ethernet, 48);
  auto [eth, eth_chain] = build(GB_Ethernet, {"E_Eth_", "CB_Eth_En_GAT", "E_Eth_Port"}, true, Address_Row_Below);
  Eth = eth;
  Box_Builder ethernet(GB_Ethernet);
  // The companion board IP parts are appended to the Ethernet chain, so a full stop in the last
  // gateway part jumps to the first companion part. The companion port stays out of the chain.
  Texted(ethernet.Label("L_Eth_Comp", "COMPANION BOARD", Label_Left, 218, 200), 56);
  Texted(ethernet.Label("L_Eth_Comp_IP", "IP ADDRESS", Label_Left, 236, 200), 57);
  E_Eth_Comp_IP = ethernet.Parts("E_Eth_Comp_IP", 254);
  QLabel* label = nullptr;
  E_Eth_Comp_Port = ethernet.Edit_Row("E_Eth_Comp_Port", "Port", 290, &label);
  Texted(label, 58);
  eth_chain.insert(eth_chain.end(), E_Eth_Comp_IP.begin(), E_Eth_Comp_IP.end());
  Chain(eth_chain);

  GB_EtherNetIP = Make_Box(this, "GB_EtherNetIP", " EtherNet/IP ");
  Texted(GB_EtherNetIP, 49);
  auto [enip, enip_chain] = build(GB_EtherNetIP, {"E_EthNetIP_", "CB_EthNetIP_En_GAT", "E_EthNetIP_Port"}, true, Address_Row_Below);
  EthNetIP = enip;
  Chain(enip_chain);
  // The port edit is disabled, but Show_Values still writes it and Page_Values still reads it for
  // this model.
  EthNetIP.Port->setEnabled(false);
  Box_Builder ethernet_ip(GB_EtherNetIP);
  E_EthNetIP_NByteIN = ethernet_ip.Edit_Row("E_EthNetIP_NByteIN", "Number Byte IN", 224, &label);
  Texted(label, 59);
  E_EthNetIP_NByteOUT = ethernet_ip.Edit_Row("E_EthNetIP_NByteOUT", "Number Byte OUT", 258, &label);
  Texted(label, 60);

  GB_PROFINET = Make_Box(this, "GB_PROFINET", " PROFINET ");
  Texted(GB_PROFINET, 50);
  auto [pn, pn_chain] = build(GB_PROFINET, {"E_PROFINET_", "CB_PROFINET_En_GAT", "E_PROFINET_Port"}, true, Address_Row_Below);
  PROFINET = pn;
  Chain(pn_chain);
  PROFINET.Port->setEnabled(false);
  Box_Builder profinet(GB_PROFINET);
  Texted(profinet.Label("L_PROFINET_Name_Station", "PROFINET Name of Station", Label_Left, 222, 272), 55);
  E_PROFINET_Name_Station = profinet.Edit("E_PROFINET_Name_Station", Label_Left, 240, 272);
  Lower_Case_Field(E_PROFINET_Name_Station);

  // No Texted caption here: Set_Lang and BACnet_Boxes_119 set this box's title themselves.
  GB_BACnet = Make_Box(this, "GB_BACnet", " BACnet ");
  auto [bacnet, bacnet_chain] = build(GB_BACnet, {"E_BACnet_", "CB_BACnet_En_GAT", "E_BACnet_Port"}, true, Address_Row_Below + 3);
  BACnet = bacnet;
  Chain(bacnet_chain);
  Box_Builder bacnet_ip(GB_BACnet);
  BACnet_Slave.Device_Name = bacnet_ip.Edit_Row("E_BACnet_Name_Station", "BACnet Device Name", Address_Row_Below + 3 + BACnet_Row_Pitch, &label);
  Texted(label, 400);
  // Port_Row grows to six widgets: port, device name and identifier, each with its label.
  // BACnet_Boxes_119 hides all six together for non-IP types.
  BACnet.Port_Row.insert(BACnet.Port_Row.end(), {label, BACnet_Slave.Device_Name});
  BACnet_Slave.Device_Identifier = bacnet_ip.Edit_Row("E_BACnet_Dev_Ident", "Device Identifier", Address_Row_Below + 3 + 2 * BACnet_Row_Pitch, &label);
  Texted(label, 401);
  BACnet.Port_Row.insert(BACnet.Port_Row.end(), {label, BACnet_Slave.Device_Identifier});

  GB_Ethernet_Prog = Make_Box(this, "GB_Ethernet_Prog", " Ethernet (Program Port) ");
  Texted(GB_Ethernet_Prog, 47);
  // No gateway or port names, so port_top is never used and the chain holds only the eight IP and
  // subnet parts.
  auto [prog, prog_chain] = build(GB_Ethernet_Prog, {"E_Prog_", nullptr, nullptr}, true, 0);
  Prog = prog;
  Chain(prog_chain);

  GB_BACnet_M = Make_Box(this, "GB_BACnet_M", " BACnet ");
  // With prefix "E_" the parts are "E_IP1".."E_IP4" and the labels "L_IP" and "L_SM";
  // language_texts is false, so these labels stay in English.
  auto [master, master_chain] = build(GB_BACnet_M, {"E_", "CB_EN_GAT", "E_PORT"}, false, Address_Row_Below + 3);
  BACnet_M_Address = master;
  // Each part is chained alone, so a full stop in this box is never typed and never moves the
  // focus.
  for (QLineEdit* part : master_chain) Chain({part});  // swallows the full stop without moving
  Box_Builder bacnet_master(GB_BACnet_M);
  // The object name "Edit1" stays as given; Label_Name turns it into "L_Edit1".
  BACnet_Master.Device_Name = bacnet_master.Edit_Row("Edit1", "BACnet Device Name", Address_Row_Below + 3 + BACnet_Row_Pitch, &label);
  Lower_Case_Field(BACnet_Master.Device_Name, Device_Name_Length);
  BACnet_M_Address.Port_Row.insert(BACnet_M_Address.Port_Row.end(), {label, BACnet_Master.Device_Name});
  BACnet_Master.Device_Identifier =
      bacnet_master.Edit_Row("E_BACnet_Dev_Ide", "Device Instance", Address_Row_Below + 3 + 2 * BACnet_Row_Pitch, &label);
  BACnet_M_Address.Port_Row.insert(BACnet_M_Address.Port_Row.end(), {label, BACnet_Master.Device_Identifier});
}

void TFpargen::Build_BACnet_Boxes()
{
  QLabel* label = nullptr;
  GB_BACnet_Type = Make_Box(this, "GB_BACnet_Type", " BACnet Type ");
  // No label pointer is kept, so neither the "Type" label nor this box gets a language text.
  CB_BACnet_Type = Box_Builder(GB_BACnet_Type).Combo_Row("CB_BACnet_Type", BACnet_Type_Items, "Type", 22);

  GB_BACnet_Slave_Serial = Make_Box(this, "GB_BACnet_Slave_Serial", " BACnet ");
  Texted(GB_BACnet_Slave_Serial, 972);
  Box_Builder slave(GB_BACnet_Slave_Serial);
  BACnet_Slave.Ser_Baud = slave.Combo_Row("CB_BACnet_Slave_Ser_Baud", Serial_Baud_Items, "Baudrate", 24, &label);
  Texted(label, 973);
  BACnet_Slave.Ser_Parity = slave.Combo_Row("CB_BACnet_Slave_Ser_Parity", BACnet_Parity_Items, "Parity", 58, &label);
  Texted(label, 974);
  BACnet_Slave.Ser_ID = slave.Edit_Row("E_BACnet_Slave_Ser_ID", "MAC Address", 92, &label);
  Texted(label, 975);
  BACnet_Slave.Ser_Name = slave.Edit_Row("E_BACnet_Slave_Ser_Name_Station", "BACnet Device Name", 126, &label);
  Texted(label, 976);
  Lower_Case_Field(BACnet_Slave.Ser_Name, Device_Name_Length);

  GB_BACnet_Serial = Make_Box(this, "GB_BACnet_Serial", " BACnet ");
  Box_Builder serial(GB_BACnet_Serial);
  // These rows step by BACnet_Row_Pitch (25, 68, 111), while the MS/TP rows below use fixed tops
  // 148, 180 and 212.
  BACnet_Master.Ser_Baud = serial.Combo_Row("CB_BACnet_Ser_Baud", Serial_Baud_Items, "Baudrate", 25);
  BACnet_Master.Ser_Parity = serial.Combo_Row("CB_BACnet_Ser_Parity", BACnet_Parity_Items, "Parity", 25 + BACnet_Row_Pitch);
  BACnet_Master.Ser_Name = serial.Edit_Row("E_BACnet_Ser_Name_Station", "BACnet Device Name", 25 + 2 * BACnet_Row_Pitch);
  Lower_Case_Field(BACnet_Master.Ser_Name, Device_Name_Length);
  BACnet_Master.Ser_ID = serial.Edit_Row("E_BACnet_Ser_ID", "MAC Address", 148, &label);
  // The six widgets collected in MSTP_Rows are what BACnet_Boxes_120 hides for the PTP type.
  BACnet_Master.MSTP_Rows = {label, BACnet_Master.Ser_ID};
  BACnet_Master.Max_Master = serial.Edit_Row("E_BACnet_Ser_MaxMaster", "Max Master", 180, &label);
  BACnet_Master.MSTP_Rows.insert(BACnet_Master.MSTP_Rows.end(), {label, BACnet_Master.Max_Master});
  BACnet_Master.Max_Info_Frames = serial.Edit_Row("E_BACnet_Ser_MaxInfoFrames", "Max Info Frames", 212, &label);
  BACnet_Master.MSTP_Rows.insert(BACnet_Master.MSTP_Rows.end(), {label, BACnet_Master.Max_Info_Frames});
}

// findChildren searches all descendants, so the edits inside every group box are covered.
// textEdited, activated and clicked fire only on user action, not on setText, setCurrentIndex or
// setChecked, so loading values never sets Is_Change.
void TFpargen::Connect_Change_Signals()
{
  for (QLineEdit* edit : findChildren<QLineEdit*>()) connect(edit, &QLineEdit::textEdited, this, &TFpargen::On_Change);
  for (QComboBox* combo : findChildren<QComboBox*>())
    if (combo != CB_BACnet_Type) connect(combo, &QComboBox::activated, this, &TFpargen::On_Change);
  for (QCheckBox* check : findChildren<QCheckBox*>()) connect(check, &QCheckBox::clicked, this, &TFpargen::On_Change);
  connect(CB_BACnet_Type, &QComboBox::activated, this, &TFpargen::On_BACnet_Type_Change);
}

void TFpargen::FormCreate()
{
  L_SW_Code->setText(Q(SW_Code));
  // Every box is hidden first; only the boxes that Stack_Boxes shows (PROFIBUS Master plus the
  // model's list) end up visible.
  for (QGroupBox* box : findChildren<QGroupBox*>()) box->hide();
  // Values are filled before the layout because Move_GroupBoxs reads the BACnet type from
  // CB_BACnet_Type.
  Show_Values(Default_Pargen(model_, true));
  if (model_ == 7 || model_ == 9)
    Move_GroupBoxs();
  else
    Stack_Boxes(Model_Boxes());
  Set_Lang();
}

// Lists the boxes shown below PROFIBUS Master, with their heights, for each model; model 5, for
// example, gets DeviceNet then the program port. Models 7 and 9 and any unlisted number get an
// empty list, so for 7 and 9 the caller must lay out through Move_GroupBoxs instead.
std::vector<std::pair<QGroupBox*, int>> TFpargen::Model_Boxes() const
{
  const std::pair prog{GB_Ethernet_Prog, Height_Ethernet_Prog};
  const std::pair devicenet{GB_DeviceNet_Slave, Height_DeviceNet_Slave};
  const std::pair canopen{GB_CANopen, Height_CANopen};
  const std::pair can{GB_CAN, Height_CAN};
  switch (model_) {
    case 0: return {{GB_Modbus_Slave, Height_Modbus_Slave}, prog};
    case 1: return {{GB_Modbus_TCP_Slave, Height_Modbus_TCP_Slave}};
    case 2:
    case 3: return {{GB_Ethernet, Height_Ethernet}};
    case 4: return {{GB_EtherNetIP, Height_EtherNetIP}};
    case 5: return {devicenet, prog};
    case 6: return {{GB_PROFINET, Height_PROFINET}};
    case 8: return {canopen, prog};
    case 10: return {devicenet};
    case 11: return {can, prog};
    case 12: return {can};
    case 13: return {canopen};
    default: return {};
  }
}

// Example for model 0: PROFIBUS runs 70..162, Modbus Slave 168..326 and the program port 332..466,
// so the client height is 466+54=520. Boxes missing from `boxes` keep whatever visibility they
// already had.
void TFpargen::Stack_Boxes(const std::vector<std::pair<QGroupBox*, int>>& boxes)
{
  GB_PROFIBUS_MASTER->setGeometry(Box_Left, First_Box_Top, Box_Width, Height_PROFIBUS_Master);
  GB_PROFIBUS_MASTER->show();
  int bottom = First_Box_Top + Height_PROFIBUS_Master;
  for (const auto& [box, height] : boxes) {
    box->setGeometry(Box_Left, bottom + Box_Gap, Box_Width, height);
    box->show();
    bottom += Box_Gap + height;
  }
  Set_Client_Size(Client_Width, bottom + Client_Below_Boxes);
}

void TFpargen::Move_GroupBoxs()
{
  if (model_ == 9) RePosition_Objects_120();
  if (model_ == 7) RePosition_Objects_119();
}

// The text index depends on the selected type: 398 when it is BACnet_Type_IP, 48 otherwise.
QString TFpargen::BACnet_Box_Caption() const
{
  return Q(Lang(CB_BACnet_Type->currentIndex() == BACnet_Type_IP ? 398 : 48));
}

// For IP the full BACnet box is shown. For any other type the serial box is shown, and GB_BACnet
// is cut to 190, 15 below the gateway parts (154+21), with its port, name and identifier rows
// hidden.
std::vector<std::pair<QGroupBox*, int>> TFpargen::BACnet_Boxes_119()
{
  const bool ip = CB_BACnet_Type->currentIndex() == BACnet_Type_IP;
  GB_BACnet->setTitle(BACnet_Box_Caption());
  Set_Visible(BACnet.Port_Row, ip);
  GB_BACnet_Slave_Serial->setVisible(!ip);
  if (ip) return {{GB_BACnet_Type, Height_BACnet_Type}, {GB_BACnet, Height_BACnet}};
  return {{GB_BACnet_Type, Height_BACnet_Type}, {GB_BACnet_Slave_Serial, Height_BACnet_Slave_Serial}, {GB_BACnet, Height_BACnet_Addresses_Only}};
}

void TFpargen::RePosition_Objects_119() { Stack_Boxes(BACnet_Boxes_119()); }

// For IP only the full master box is shown. For serial types the master box keeps just its address
// rows, and with PTP the MS/TP rows are hidden and the serial box is cut to 147, 15 below the name
// edit (111+21). The non-IP title is a fixed English string, not a language text.
std::vector<std::pair<QGroupBox*, int>> TFpargen::BACnet_Boxes_120()
{
  const int type = CB_BACnet_Type->currentIndex();
  const bool ip = type == BACnet_Type_IP;
  GB_BACnet_M->setTitle(ip ? " BACnet " : " Ethernet Update ");
  Set_Visible(BACnet_M_Address.Port_Row, ip);
  GB_BACnet_Serial->setVisible(!ip);
  Set_Visible(BACnet_Master.MSTP_Rows, type != BACnet_Type_PTP);
  if (ip) return {{GB_BACnet_Type, Height_BACnet_Type}, {GB_BACnet_M, Height_BACnet_M}};
  const int serial_height = type == BACnet_Type_PTP ? Height_BACnet_Serial_PTP : Height_BACnet_Serial;
  return {{GB_BACnet_Type, Height_BACnet_Type}, {GB_BACnet_Serial, serial_height}, {GB_BACnet_M, Height_BACnet_Addresses_Only}};
}

void TFpargen::RePosition_Objects_120() { Stack_Boxes(BACnet_Boxes_120()); }

void TFpargen::Set_Lang()
{
  setWindowTitle(Q(Lang(35)));
  L_SW_Desc->setText(Q(Lang(36)));
  // QGroupBox is tried first, then QLabel, then QCheckBox; a recorded widget of any other type
  // gets no text.
  for (const auto& [widget, index] : texts_) {
    const QString text = Q(Lang(index));
    if (auto* box = qobject_cast<QGroupBox*>(widget))
      box->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
      label->setText(text);
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
      check->setText(text);
  }
  // This runs after the loop, so it overrides any recorded caption for GB_BACnet; only model 7
  // follows the selected type.
  GB_BACnet->setTitle(model_ == 7 ? BACnet_Box_Caption() : Q(Lang(398)));
  // clear() drops the selection, so the index is saved and restored. The rebuilt combo always
  // holds exactly these three texts, and an index of -1 stays -1.
  const int parity = CB_Mod_Par->currentIndex();
  CB_Mod_Par->clear();
  for (int index : {43, 44, 45}) CB_Mod_Par->addItem(Q(Lang(index)));
  CB_Mod_Par->setCurrentIndex(parity);
}

// Reuses the const overload so the model-to-box table exists only once.
TFpargen::Address_Edits* TFpargen::Model_Address()
{
  return const_cast<Address_Edits*>(static_cast<const TFpargen*>(this)->Model_Address());
}

// Picks the address box whose edits carry the Eth_* values. Models 0, 5, 8 and 11 use the program
// port box, matching the Prog box that Model_Boxes shows for them. Models 10, 12 and 13 get
// nullptr, so their Eth_* values are neither shown nor read.
const TFpargen::Address_Edits* TFpargen::Model_Address() const
{
  switch (model_) {
    case 0:
    case 5:
    case 8:
    case 11: return &Prog;
    case 1: return &ModTCPSlave;
    case 2:
    case 3: return &Eth;
    case 4: return &EthNetIP;
    case 6: return &PROFINET;
    case 7: return &BACnet;
    case 9: return &BACnet_M_Address;
    default: return nullptr;
  }
}

// Only models 7 and 9 have BACnet edits. For model 7 (BACnet_Slave), Max_Master and
// Max_Info_Frames stay null, which is why callers check them.
const TFpargen::BACnet_Edits* TFpargen::Model_BACnet() const
{
  if (model_ == 7) return &BACnet_Slave;
  if (model_ == 9) return &BACnet_Master;
  return nullptr;
}

// Fields of every box are written, hidden or not, but address and BACnet values go only to the
// edit set chosen for the model.
void TFpargen::Show_Values(const Pargen_Values& v)
{
  E_Pro_ID->setText(Q(v.Profi_ID));
  CB_Pro_Baud->setCurrentIndex(v.Profi_Baud);
  CB_Mod_Baud->setCurrentIndex(v.Modbus_Baud);
  CB_Mod_Par->setCurrentIndex(v.Modbus_Parity);
  E_Answer_Delay->setText(Q(v.Modbus_Answer_Delay));
  CB_Modbus_Slave_Read_IR->setChecked(v.Modbus_Slave_Read_Input_Reg);
  if (Address_Edits* address = Model_Address()) {
    Set_Parts(address->IP, v.Eth_IP);
    Set_Parts(address->SM, v.Eth_SM);
    Set_Parts(address->GAT, v.Eth_GAT);
    if (address->En_GAT) address->En_GAT->setChecked(v.Eth_EN_GAT);
    if (address->Port) address->Port->setText(Q(v.Eth_PORT));
  }
  CB_Modbus_TCP_Slave_Read_IR->setChecked(v.Modbus_TCP_Slave_Read_Input_Reg);
  Set_Parts(E_Eth_Comp_IP, v.Eth_IP_Dest);
  E_Eth_Comp_Port->setText(Q(v.Eth_PORT_Dest));
  E_EthNetIP_NByteIN->setText(Q(v.Num_Byte_IN));
  E_EthNetIP_NByteOUT->setText(Q(v.Num_Byte_OUT));
  E_DN_ID->setText(Q(v.DN_ID_Device));
  CB_DN_Baud->setCurrentIndex(v.DN_Baud);
  E_DN_ByteIN->setText(Q(v.DN_Num_Byte_IN));
  E_DN_ByteOUT->setText(Q(v.DN_Num_Byte_OUT));
  E_PROFINET_Name_Station->setText(Q(v.Profinet_Name_Of_Station));
  // This must be set before Move_GroupBoxs, since the layout of models 7 and 9 reads it.
  CB_BACnet_Type->setCurrentIndex(v.BACnet_Type);
  if (const BACnet_Edits* bacnet = Model_BACnet()) {
    bacnet->Device_Name->setText(Q(v.BACnet_Device_Name));
    bacnet->Device_Identifier->setText(Q(v.BACnet_Device_Identifier));
    bacnet->Ser_Baud->setCurrentIndex(v.BACnet_Ser_Baudrate);
    bacnet->Ser_Parity->setCurrentIndex(v.BACnet_Ser_Parity);
    bacnet->Ser_ID->setText(Q(v.BACnet_Ser_ID));
    bacnet->Ser_Name->setText(Q(v.BACnet_Ser_NAME_STA));
    if (bacnet->Max_Master) bacnet->Max_Master->setText(Q(v.BACnet_Ser_MaxMaster));
    if (bacnet->Max_Info_Frames) bacnet->Max_Info_Frames->setText(Q(v.BACnet_Ser_MaxInfoFrames));
  }
  E_ID_CANopen->setText(Q(v.CANopen_ID));
  CB_Baud_CANopen->setCurrentIndex(v.CANopen_Baud);
  CB_Set_Ope_CANopen->setChecked(v.CANopen_Set_Operational);
  CB_Net_Ope_CANopen->setChecked(v.CANopen_Net_Operational);
  E_NO_Delay_CANopen->setText(Q(v.CANopen_Delay));
  E_SDO_TO_CANopen->setText(Q(v.CANopen_SDO_Timeout));
  CB_Baud_CAN->setCurrentIndex(v.CAN_Baud);
}

Pargen_Values TFpargen::Page_Values() const
{
  // Starting from defaults keeps sensible values in the fields this model has no edits for.
  Pargen_Values v = Default_Pargen(model_, false);
  v.Profi_ID = Text_Of(E_Pro_ID);
  v.Profi_Baud = CB_Pro_Baud->currentIndex();
  v.Modbus_Baud = CB_Mod_Baud->currentIndex();
  v.Modbus_Parity = CB_Mod_Par->currentIndex();
  v.Modbus_Answer_Delay = Text_Of(E_Answer_Delay);
  v.Modbus_Slave_Read_Input_Reg = CB_Modbus_Slave_Read_IR->isChecked();
  if (const Address_Edits* address = Model_Address()) {
    Get_Parts(address->IP, v.Eth_IP);
    Get_Parts(address->SM, v.Eth_SM);
    Get_Parts(address->GAT, v.Eth_GAT);
    if (address->En_GAT) v.Eth_EN_GAT = address->En_GAT->isChecked();
    if (address->Port) v.Eth_PORT = Text_Of(address->Port);
  }
  v.Modbus_TCP_Slave_Read_Input_Reg = CB_Modbus_TCP_Slave_Read_IR->isChecked();
  Get_Parts(E_Eth_Comp_IP, v.Eth_IP_Dest);
  v.Eth_PORT_Dest = Text_Of(E_Eth_Comp_Port);
  v.Num_Byte_IN = Text_Of(E_EthNetIP_NByteIN);
  v.Num_Byte_OUT = Text_Of(E_EthNetIP_NByteOUT);
  v.DN_ID_Device = Text_Of(E_DN_ID);
  v.DN_Baud = CB_DN_Baud->currentIndex();
  v.DN_Num_Byte_IN = Text_Of(E_DN_ByteIN);
  v.DN_Num_Byte_OUT = Text_Of(E_DN_ByteOUT);
  v.Profinet_Name_Of_Station = Text_Of(E_PROFINET_Name_Station);
  v.BACnet_Type = CB_BACnet_Type->currentIndex();
  if (const BACnet_Edits* bacnet = Model_BACnet()) {
    v.BACnet_Device_Name = Text_Of(bacnet->Device_Name);
    v.BACnet_Device_Identifier = Text_Of(bacnet->Device_Identifier);
    v.BACnet_Ser_Baudrate = bacnet->Ser_Baud->currentIndex();
    v.BACnet_Ser_Parity = bacnet->Ser_Parity->currentIndex();
    v.BACnet_Ser_ID = Text_Of(bacnet->Ser_ID);
    v.BACnet_Ser_NAME_STA = Text_Of(bacnet->Ser_Name);
    if (bacnet->Max_Master) v.BACnet_Ser_MaxMaster = Text_Of(bacnet->Max_Master);
    if (bacnet->Max_Info_Frames) v.BACnet_Ser_MaxInfoFrames = Text_Of(bacnet->Max_Info_Frames);
  }
  v.CANopen_ID = Text_Of(E_ID_CANopen);
  v.CANopen_Baud = CB_Baud_CANopen->currentIndex();
  v.CANopen_Set_Operational = CB_Set_Ope_CANopen->isChecked();
  v.CANopen_Net_Operational = CB_Net_Ope_CANopen->isChecked();
  v.CANopen_Delay = Text_Of(E_NO_Delay_CANopen);
  v.CANopen_SDO_Timeout = Text_Of(E_SDO_TO_CANopen);
  v.CAN_Baud = CB_Baud_CAN->currentIndex();
  return v;
}

void TFpargen::FormShow()
{
  // Loading comes before the layout because the loaded BACnet type decides which BACnet boxes
  // appear.
  Show_Values(Open_Pargen(File_Pargen, model_, session_));
  Move_GroupBoxs();
  // Is_Change is cleared so that edits from an earlier showing do not make Cancel ask now.
  Is_Change = false;
}

void TFpargen::On_Change() { Is_Change = true; }

void TFpargen::On_BACnet_Type_Change()
{
  Is_Change = true;
  // Model 7 does not accept PTP: an error is shown and the type falls back to IP before the
  // relayout. Is_Change stays set even then.
  if (model_ == 7 && CB_BACnet_Type->currentIndex() == BACnet_Type_PTP) {
    Show_Message(Box_Kind::Error, Lang(970));
    CB_BACnet_Type->setCurrentIndex(BACnet_Type_IP);
  }
  Move_GroupBoxs();
}

bool TFpargen::eventFilter(QObject* watched, QEvent* event)
{
  // The full stop is consumed (returns true) in every chained edit, even when there is no next
  // edit or it is disabled or hidden, so it is never typed into a part. Other events go to
  // Dialog_Frame.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == ".") {
    auto next = next_part_.find(watched);
    if (next != next_part_.end() && next->second && next->second->isEnabled() && next->second->isVisible()) {
      next->second->setFocus(Qt::TabFocusReason);
      next->second->selectAll();
    }
    return true;
  }
  return Dialog_Frame::eventFilter(watched, event);
}

bool TFpargen::Controllo_Dati()
{
  // The free function returns the text index of the first failed check, or nothing when all checks
  // pass.
  const std::optional<int> failure = ::Controllo_Dati(model_, Page_Values());
  if (failure) Show_Message(Box_Kind::Error, Lang(*failure));
  return !failure;
}

void TFpargen::bitbtn1_Click()
{
  // Checks run first, and Confirm_Pargen runs only when they pass. The dialog closes only when
  // both succeed; otherwise it stays open with the entered values.
  if (Controllo_Dati() && Confirm_Pargen(File_Pargen, model_, Page_Values(), session_)) accept();
}

void TFpargen::Btn_Cancel_Click()
{
  // Only when something changed is confirmation asked, and any answer but Yes keeps the dialog
  // open.
  if (Is_Change && Show_Message(Box_Kind::Confirm_Yes_No, Lang(971)) != Box_Answer::Yes) return;
  // QDialog::reject is called directly because this class's reject() leads back here and would
  // recurse.
  QDialog::reject();
}

void TFpargen::reject() { Btn_Cancel_Click(); }
