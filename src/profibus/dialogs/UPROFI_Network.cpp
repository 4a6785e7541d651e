/*
 * Runs the network page: a tree whose root holds one node per slave in Devices, each with detail
 * lines, plus a right-hand panel of slave buttons and model-specific groups. FormShow loads
 * Devices and the watchdog factors from the network files, rebuilds the tree and reports a file
 * that failed to load. Adding, modifying or deleting a slave changes Devices first and then the
 * tree, keeping slave i as the root's child i. OK checks the IDs and saves, and closes only when
 * the save succeeds. Actions supplies the callbacks for the slave editor and the model pages.
 */
#include "profibus/dialogs/UPROFI_Network.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/Message_Box.h"
#include "platform/qt/Dialog_Texts.h"
#include "platform/qt/Item_Text_Fit.h"
#include "profibus/Net_File_Failure.h"
#include "profibus/dialogs/UMasterOptions.h"

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

TFPROFI_Network* FPROFI_Network = nullptr;

namespace {

constexpr int Client_Width = 640;
constexpr int Client_Height = 500;
constexpr int Panel_Width = 200;
constexpr int Panel_Button_Left = 12;
constexpr int Panel_Button_Width = 176;
constexpr int Button_Height = 28;
// All three model groups share this spot in the panel, and only one is shown at a time.
constexpr int Group_Top = 222;

QFrame* Group_Shape(QWidget* parent, const char* name)
{
  // Each group frame is 200 - 16 = 184 pixels wide and 150 high.
  auto* shape = Place<QFrame>(parent, name, 8, Group_Top, Panel_Width - 16, 150);
  shape->setFrameShape(QFrame::Box);
  return shape;
}

QPushButton* Panel_Button(QWidget* parent, const char* name, int top)
{
  return Place<QPushButton>(parent, name, Panel_Button_Left, top, Panel_Button_Width, Button_Height);
}

// The caption at the top of a group's frame, inside the frame's line: it ends where the buttons end.
QLabel* Group_Label(QWidget* parent, const char* name)
{
  constexpr int Left = 16;
  // The width is 12 + 176 - 16 = 172, so the label ends at 188, where the buttons end.
  return Place<QLabel>(parent, name, Left, Group_Top + 1, Panel_Button_Left + Panel_Button_Width - Left, 16);
}

QFileDialog* Make_Open_GSD(QWidget* parent)
{
  auto* dialog = new QFileDialog(parent);
  dialog->setObjectName("OpenGSD");
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setDefaultSuffix("gsd");
  dialog->setNameFilters({"GSD file (*.gsd)", "Any file (*)"});
  // Clearing CaseSensitive lets the "*.gsd" filter also match names such as "X.GSD".
  dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
  return dialog;
}

}  // namespace

// Model 7 gives the BACnet group, 8 and 13 the CANopen group, 11 and 12 the CAN group, and any
// other model none. The positions repeat those the constructor uses.
std::vector<TFPROFI_Network::Placed_Control> TFPROFI_Network::Model_Group(int model) const
{
  if (model == 7) return {{Shape_BACnet, 8, 222}, {L_BACnet_Access, 16, 223}, {Btn_Set_BACnet_Access, 12, 241}};
  if (model == 8 || model == 13)
    return {{S_CANopen, 8, 222},      {L_CANopen, 16, 223}, {Btn_SDO_Server, 12, 241},
            {Btn_SDO_Client, 12, 273}, {Btn_PDO, 12, 305}};
  if (model == 11 || model == 12)
    return {{S_CAN, 8, 222},           {L_CAN, 16, 223},         {Btn_CAN_Receive, 12, 241},
            {Btn_CAN_Receive_Info, 12, 273}, {Btn_CAN_Send, 12, 305}, {Btn_CAN_Send_Info, 12, 337}};
  return {};
}

TFPROFI_Network::TFPROFI_Network(QWidget* parent)
    : Dialog_Frame("FPROFI_Network", parent), OpenGSD([this] { return Make_Open_GSD(this); })
{
  const int body_top = Title_Height + 8;
  // The body fills the client height between the title and the button panel, with 16 pixels of
  // margin.
  const int body_height = Client_Height - Title_Height - Button_Panel_Height - 16;
  // The tree takes what the panel leaves: 640 - 200 - 24 = 416 pixels.
  const int tree_width = Client_Width - Panel_Width - 24;
  L_Tree = Place<QLabel>(this, "L_Tree", 8, body_top, tree_width, 16);
  TW = Place<QTreeWidget>(this, "TW", 8, body_top + 18, tree_width, body_height - 18);
  TW->setHeaderHidden(true);
  TW->setUniformRowHeights(true);  // every line is one line of text: the tree need not measure each
  Keep_Enter_In(TW);
  Panel_Right = Place<QFrame>(this, "Panel_Right", Client_Width - Panel_Width - 8, body_top, Panel_Width, body_height);
  L_Master_Options = Place<QLabel>(Panel_Right, "L_Master_Options", 16, 8, Panel_Button_Width, 16);
  LbButton5 = Panel_Button(Panel_Right, "LbButton5", 26);
  L_Slaves = Place<QLabel>(Panel_Right, "L_Slaves", 16, 74, Panel_Button_Width, 16);
  LbButton1 = Panel_Button(Panel_Right, "LbButton1", 92);
  LbButton2 = Panel_Button(Panel_Right, "LbButton2", 124);
  LbButton3 = Panel_Button(Panel_Right, "LbButton3", 156);
  Never_Default(LbButton3);
  Shape_BACnet = Group_Shape(Panel_Right, "Shape_BACnet");
  L_BACnet_Access = Group_Label(Panel_Right, "L_BACnet_Access");
  // This caption is fixed text; Set_Lang never changes it.
  L_BACnet_Access->setText("BACnet Access :");
  Btn_Set_BACnet_Access = Panel_Button(Panel_Right, "Btn_Set_BACnet_Access", 241);
  S_CANopen = Group_Shape(Panel_Right, "S_CANopen");
  L_CANopen = Group_Label(Panel_Right, "L_CANopen");
  Btn_SDO_Server = Panel_Button(Panel_Right, "Btn_SDO_Server", 241);
  Btn_SDO_Client = Panel_Button(Panel_Right, "Btn_SDO_Client", 273);
  Btn_PDO = Panel_Button(Panel_Right, "Btn_PDO", 305);
  S_CAN = Group_Shape(Panel_Right, "S_CAN");
  L_CAN = Group_Label(Panel_Right, "L_CAN");
  Btn_CAN_Receive = Panel_Button(Panel_Right, "Btn_CAN_Receive", 241);
  Btn_CAN_Receive_Info = Panel_Button(Panel_Right, "Btn_CAN_Receive_Info", 273);
  Btn_CAN_Send = Panel_Button(Panel_Right, "Btn_CAN_Send", 305);
  Btn_CAN_Send_Info = Panel_Button(Panel_Right, "Btn_CAN_Send_Info", 337);
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 112 - 16);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 112 - 8);
  connect(LbButton1, &QPushButton::clicked, this, &TFPROFI_Network::LbButton1Click);
  connect(LbButton2, &QPushButton::clicked, this, &TFPROFI_Network::LbButton2Click);
  // A double-click runs the same modify handler as the button, under the same selection rule.
  connect(TW, &QTreeWidget::itemDoubleClicked, this, &TFPROFI_Network::LbButton2Click);
  connect(LbButton3, &QPushButton::clicked, this, &TFPROFI_Network::LbButton3Click);
  connect(LbButton5, &QPushButton::clicked, this, &TFPROFI_Network::LbButton5Click);
  connect(Btn_Set_BACnet_Access, &QPushButton::clicked, this, &TFPROFI_Network::Btn_Set_BACnet_AccessClick);
  // The captured button tells CANopen_Click which page to open.
  for (QPushButton* button : {Btn_SDO_Server, Btn_SDO_Client, Btn_PDO})
    connect(button, &QPushButton::clicked, this, [this, button] { CANopen_Click(button); });
  // Member pointers link each CAN button to its callback in Actions.
  const std::pair<QPushButton*, Slave_Dialog Network_Page_Actions::*> can_buttons[] = {
      {Btn_CAN_Receive, &Network_Page_Actions::CAN_Receive},
      {Btn_CAN_Receive_Info, &Network_Page_Actions::CAN_Receive_Info},
      {Btn_CAN_Send, &Network_Page_Actions::CAN_Send},
      {Btn_CAN_Send_Info, &Network_Page_Actions::CAN_Send_Info},
  };
  for (const auto& [button, action] : can_buttons)
    connect(button, &QPushButton::clicked, this, [this, action] { Run_CAN_Dialog(Actions.*action); });
  connect(Btn_OK, &QPushButton::clicked, this, &TFPROFI_Network::bitbtn1Click);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  FormCreate();
}

void TFPROFI_Network::FormCreate()
{
  L_SW_Code->setText(Q(SW_Code));
  Set_Client_Size(Client_Width, Client_Height);
  // Models 7, 8 and 11 each give a different group, so all three groups are hidden first. Only the
  // group for Model_Type is then moved into place and shown.
  for (int model : {7, 8, 11})
    for (const Placed_Control& control : Model_Group(model)) control.widget->hide();
  for (const auto& [widget, left, top] : Model_Group(Model_Type)) {
    widget->move(left, top);
    widget->show();
  }
  Set_Lang();
}

void TFPROFI_Network::Set_Lang()
{
  setWindowTitle(Q(Lang(163)));
  L_SW_Desc->setText(Q(Lang(164)));
  L_Tree->setText(Q(Lang(165)));
  L_Master_Options->setText(Q(Lang(166)));
  LbButton5->setText(Q(Lang(167)));
  L_Slaves->setText(Q(Lang(168)));
  LbButton1->setText(Q(Lang(169)));
  LbButton2->setText(Q(Lang(170)));
  LbButton3->setText(Q(Lang(171)));
  Btn_OK->setText(Q(Lang(172)));
  Btn_Cancel->setText(Q(Lang(173)));
  Btn_Set_BACnet_Access->setText(Q(Lang(392)));
  Btn_SDO_Server->setText(Q(Lang(393)));
  Btn_SDO_Client->setText(Q(Lang(394)));
  Btn_PDO->setText(Q(Lang(395)));
  L_CANopen->setText(Q(Lang(981)));
  Btn_SDO_Server->setText(Q(Lang(982)));
  Btn_SDO_Client->setText(Q(Lang(983)));
  Btn_PDO->setText(Q(Lang(984)));
  L_CAN->setText(Q(Lang(985)));
  Btn_CAN_Receive->setText(Q(Lang(986)));
  Btn_CAN_Receive_Info->setText(Q(Lang(987)));
  Btn_CAN_Send->setText(Q(Lang(988)));
  Btn_CAN_Send_Info->setText(Q(Lang(989)));
}

Network_File_Paths TFPROFI_Network::Paths() const { return {File_Net_Profi, File_Profi_Opt, File_BACnet_SetAccess}; }

// topLevelItem returns null while the tree is empty, so this needs the root that FormShow adds.
QTreeWidgetItem* TFPROFI_Network::Root() const { return TW->topLevelItem(0); }

void TFPROFI_Network::FormShow()
{
  TW->clear();
  // The root is added before loading, so it exists even when loading fails.
  TW->addTopLevelItem(new QTreeWidgetItem(QStringList{Q(Root_Text(Model_Type))}));
  Network_Data data;
  const Net_File_Result loaded = Load_Network(Paths(), Model_Type, data);
  Devices = std::move(data.Devices);
  WD_Fact1 = std::move(data.WD_Fact1);
  WD_Fact2 = std::move(data.WD_Fact2);
  // The file that failed to load is kept for Save_Network and is empty after a full load.
  Unloaded_File = loaded.Ok() ? "" : loaded.File;
  Print_Tree();
  // The error is shown after the tree, so the tree already shows whatever did load.
  if (!loaded.Ok()) Show_Message(Box_Kind::Error, Net_File_Failure(loaded));
}

void TFPROFI_Network::Print_Tree()
{
  QList<QTreeWidgetItem*> nodes;
  nodes.reserve(static_cast<qsizetype>(Devices.size()));
  for (const Device& device : Devices) nodes.append(Slave_Node(device));
  Root()->addChildren(nodes);  // the tree takes the whole list at once
  Show_Tree();
}

void TFPROFI_Network::Show_Tree()
{
  TW->expandAll();
  Fit_Tree_Lines(*TW);
}

void TFPROFI_Network::Add_Slave_Node(const Device& device) { Root()->addChild(Slave_Node(device)); }

QTreeWidgetItem* TFPROFI_Network::Slave_Node(const Device& device) const
{
  // Built apart from the tree, so that no line tells the tree of its text on its own.
  const Slave_Tree_Texts texts = Slave_Texts(Model_Type, device);
  auto* node = new QTreeWidgetItem(QStringList{Q(texts.Node)});
  QList<QTreeWidgetItem*> lines;
  for (const std::string& detail : texts.Details) lines.append(new QTreeWidgetItem(QStringList{Q(detail)}));
  node->addChildren(lines);
  return node;
}

void TFPROFI_Network::Write_Slave_Node(QTreeWidgetItem* node, const Device& device)
{
  const Slave_Tree_Texts texts = Slave_Texts(Model_Type, device);
  node->setText(0, Q(texts.Node));
  // The node must already have Slave_Detail_Lines children, and texts.Details must have at least
  // that many entries.
  for (int line = 0; line < Slave_Detail_Lines; ++line) node->child(line)->setText(0, Q(texts.Details[line]));
}

int TFPROFI_Network::Selected(Selection_Rule rule) const
{
  const QTreeWidgetItem* item = TW->currentItem();
  Tree_Place place;
  // A selected root, slave node or detail line maps to a place; a detail line gives its parent
  // slave's index. With nothing selected, the default place is passed to Selected_Slave.
  if (item && !item->parent()) place.Kind = Node_Kind::Root;
  else if (item && item->parent() == Root()) place = {Node_Kind::Slave, Root()->indexOfChild(const_cast<QTreeWidgetItem*>(item))};
  else if (item) place = {Node_Kind::Detail, Root()->indexOfChild(item->parent())};
  return Selected_Slave(rule, place, Devices.size());
}

void TFPROFI_Network::LbButton1Click()
{
  // The folder is made before the file dialog is pointed at it.
  Ensure_GSD_Folder(Path_Project);
  OpenGSD->setDirectory(Q(GSD_Folder(Path_Project)));
  // Cancel, or an accept without a file, changes nothing.
  if (OpenGSD->exec() != QDialog::Accepted || OpenGSD->selectedFiles().isEmpty()) return;
  const std::string source = OpenGSD->selectedFiles().first().toStdString();
  if (!Add_Slave(Model_Type, Path_Project, source, Actions.Edit_Slave, Devices)) return;
  // On success Add_Slave has appended the new device, so its node goes last, matching its index.
  Add_Slave_Node(Devices.back());
  Show_Tree();
}

void TFPROFI_Network::LbButton2Click()
{
  const int slave = Selected(Selection_Rule::Slave_Node_Only);
  if (slave < 0) return;
  // The record is edited in place, and its node is rewritten only when Modify_Slave succeeds.
  Device& record = Devices[static_cast<size_t>(slave)];
  if (!Modify_Slave(Model_Type, Path_Project, Actions.Edit_Slave, record)) return;
  Write_Slave_Node(Root()->child(slave), record);
  Show_Tree();
}

void TFPROFI_Network::LbButton3Click()
{
  const int slave = Selected(Selection_Rule::Slave_Node_Only);
  if (slave < 0) return;
  Devices.erase(Devices.begin() + slave);
  // Every later index shifts after the erase, so all slave nodes are freed and rebuilt from
  // Devices.
  qDeleteAll(Root()->takeChildren());
  Print_Tree();
}

void TFPROFI_Network::LbButton5Click()
{
  // The factors go in as text and come back only when the dialog closes with OK.
  FMasterOptions->E_Fact1->setText(Q(WD_Fact1));
  FMasterOptions->E_Fact2->setText(Q(WD_Fact2));
  if (FMasterOptions->exec() != QDialog::Accepted) return;
  WD_Fact1 = FMasterOptions->E_Fact1->text().toStdString();
  WD_Fact2 = FMasterOptions->E_Fact2->text().toStdString();
}

void TFPROFI_Network::Btn_Set_BACnet_AccessClick()
{
  const int slave = Selected(Selection_Rule::Slave_Node_Only);
  if (slave >= 0 && Actions.Set_BACnet_Access) Actions.Set_BACnet_Access(Devices[static_cast<size_t>(slave)]);
}

void TFPROFI_Network::CANopen_Click(QPushButton* button)
{
  // The CANopen pages need at least one slave; otherwise text 396 is shown as an error.
  if (Devices.empty()) {
    Show_Message(Box_Kind::Error, Lang(396));
    return;
  }
  // Any button other than the two SDO buttons, which means Btn_PDO, gets the PDO page.
  const Slave_List_Page& page = button == Btn_SDO_Server   ? Actions.Set_SDO_Server
                                : button == Btn_SDO_Client ? Actions.Set_SDO_Client
                                                           : Actions.Set_PDO_Access;
  if (page) page(Devices);
}

void TFPROFI_Network::Run_CAN_Dialog(const Slave_Dialog& dialog)
{
  // Unlike the other slave buttons, the CAN dialogs also accept a selected detail line.
  const int slave = Selected(Selection_Rule::Slave_Or_Detail);
  if (slave >= 0 && dialog) dialog(Devices[static_cast<size_t>(slave)]);
}

void TFPROFI_Network::bitbtn1Click()
{
  // A non-empty result is the error text, and the page stays open.
  const std::string failure = check_IDs(Model_Type, Devices);
  if (!failure.empty()) {
    Show_Message(Box_Kind::Error, failure);
    return;
  }
  // Unloaded_File is passed on so the save can take into account the file that did not load.
  if (Save_Network(Paths(), Model_Type, Network_Data{Devices, WD_Fact1, WD_Fact2}, Unloaded_File)) accept();
}
