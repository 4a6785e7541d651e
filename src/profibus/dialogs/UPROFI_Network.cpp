#include "profibus/dialogs/UPROFI_Network.h"

#include "shell/Model_Table.h"
#include "shell/Program_State.h"
#include "shell/dialogs/Dialog_Texts.h"

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

TFPROFI_Network* FPROFI_Network = nullptr;

namespace {

constexpr int Client_Width = 640;
constexpr int Client_Height = 500;
constexpr int Panel_Width = 200;
constexpr int Panel_Button_Width = 176;
constexpr int Button_Height = 28;
constexpr int Group_Top = 222;

QFrame* Group_Shape(QWidget* parent, const char* name)
{
  auto* shape = Place<QFrame>(parent, name, 8, Group_Top, Panel_Width - 16, 150);
  shape->setFrameShape(QFrame::Box);
  return shape;
}

QPushButton* Panel_Button(QWidget* parent, const char* name, int top)
{
  return Place<QPushButton>(parent, name, 12, top, Panel_Button_Width, Button_Height);
}

void Show_At(QWidget* widget, int left, int top)
{
  widget->move(left, top);
  widget->show();
}

}  // namespace

TFPROFI_Network::TFPROFI_Network(QWidget* parent) : Dialog_Frame("FPROFI_Network", parent)
{
  const int body_top = Title_Height + 8;
  const int body_height = Client_Height - Title_Height - Button_Panel_Height - 16;
  const int tree_width = Client_Width - Panel_Width - 24;
  L_Tree = Place<QLabel>(this, "L_Tree", 8, body_top, tree_width, 16);
  TW = Place<QTreeWidget>(this, "TW", 8, body_top + 18, tree_width, body_height - 18);
  TW->setHeaderHidden(true);
  Panel_Right = Place<QFrame>(this, "Panel_Right", Client_Width - Panel_Width - 8, body_top, Panel_Width, body_height);
  L_Master_Options = Place<QLabel>(Panel_Right, "L_Master_Options", 16, 8, Panel_Button_Width, 16);
  LbButton5 = Panel_Button(Panel_Right, "LbButton5", 26);
  L_Slaves = Place<QLabel>(Panel_Right, "L_Slaves", 16, 74, Panel_Button_Width, 16);
  LbButton1 = Panel_Button(Panel_Right, "LbButton1", 92);
  LbButton2 = Panel_Button(Panel_Right, "LbButton2", 124);
  LbButton3 = Panel_Button(Panel_Right, "LbButton3", 156);
  Shape_BACnet = Group_Shape(Panel_Right, "Shape_BACnet");
  L_BACnet_Access = Place<QLabel>(Panel_Right, "L_BACnet_Access", 16, 223, Panel_Button_Width, 16);
  L_BACnet_Access->setText("BACnet Access :");
  Btn_Set_BACnet_Access = Panel_Button(Panel_Right, "Btn_Set_BACnet_Access", 241);
  S_CANopen = Group_Shape(Panel_Right, "S_CANopen");
  L_CANopen = Place<QLabel>(Panel_Right, "L_CANopen", 16, 223, Panel_Button_Width, 16);
  Btn_SDO_Server = Panel_Button(Panel_Right, "Btn_SDO_Server", 241);
  Btn_SDO_Client = Panel_Button(Panel_Right, "Btn_SDO_Client", 273);
  Btn_PDO = Panel_Button(Panel_Right, "Btn_PDO", 305);
  S_CAN = Group_Shape(Panel_Right, "S_CAN");
  L_CAN = Place<QLabel>(Panel_Right, "L_CAN", 16, 223, Panel_Button_Width, 16);
  Btn_CAN_Receive = Panel_Button(Panel_Right, "Btn_CAN_Receive", 241);
  Btn_CAN_Receive_Info = Panel_Button(Panel_Right, "Btn_CAN_Receive_Info", 273);
  Btn_CAN_Send = Panel_Button(Panel_Right, "Btn_CAN_Send", 305);
  Btn_CAN_Send_Info = Panel_Button(Panel_Right, "Btn_CAN_Send_Info", 337);
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 112 - 16);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 112 - 8);
  OpenGSD = new QFileDialog(this);
  OpenGSD->setObjectName("OpenGSD");
  OpenGSD->setOption(QFileDialog::DontUseNativeDialog);
  OpenGSD->setFileMode(QFileDialog::ExistingFile);
  OpenGSD->setAcceptMode(QFileDialog::AcceptOpen);
  OpenGSD->setDefaultSuffix("gsd");
  OpenGSD->setNameFilters({"GSD file (*.gsd *.GSD *.Gsd)", "Any file (*)"});
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  FormCreate();
}

void TFPROFI_Network::FormCreate()
{
  L_SW_Code->setText(Q(SW_Code));
  Set_Client_Size(Client_Width, Client_Height);
  const std::vector<QWidget*> groups[] = {
      {Shape_BACnet, L_BACnet_Access, Btn_Set_BACnet_Access},
      {S_CANopen, L_CANopen, Btn_SDO_Server, Btn_SDO_Client, Btn_PDO},
      {S_CAN, L_CAN, Btn_CAN_Receive, Btn_CAN_Receive_Info, Btn_CAN_Send, Btn_CAN_Send_Info},
  };
  for (const auto& group : groups)
    for (QWidget* widget : group) widget->hide();
  const int model = Model_Type;
  if (model == 7) {
    Show_At(Shape_BACnet, 8, 222);
    Show_At(L_BACnet_Access, 16, 223);
    Show_At(Btn_Set_BACnet_Access, 12, 241);
  } else if (model == 8 || model == 13) {
    Show_At(S_CANopen, 8, 222);
    Show_At(L_CANopen, 16, 223);
    Show_At(Btn_SDO_Server, 12, 241);
    Show_At(Btn_SDO_Client, 12, 273);
    Show_At(Btn_PDO, 12, 305);
  } else if (model == 11 || model == 12) {
    Show_At(S_CAN, 8, 222);
    Show_At(L_CAN, 16, 223);
    Show_At(Btn_CAN_Receive, 12, 241);
    Show_At(Btn_CAN_Receive_Info, 12, 273);
    Show_At(Btn_CAN_Send, 12, 305);
    Show_At(Btn_CAN_Send_Info, 12, 337);
  }
  Set_Lang();
}

void TFPROFI_Network::Set_Lang()
{
  setWindowTitle(Lang_Q(163));
  L_SW_Desc->setText(Lang_Q(164));
  L_Tree->setText(Lang_Q(165));
  L_Master_Options->setText(Lang_Q(166));
  LbButton5->setText(Lang_Q(167));
  L_Slaves->setText(Lang_Q(168));
  LbButton1->setText(Lang_Q(169));
  LbButton2->setText(Lang_Q(170));
  LbButton3->setText(Lang_Q(171));
  Btn_OK->setText(Lang_Q(172));
  Btn_Cancel->setText(Lang_Q(173));
  Btn_Set_BACnet_Access->setText(Lang_Q(392));
  Btn_SDO_Server->setText(Lang_Q(393));
  Btn_SDO_Client->setText(Lang_Q(394));
  Btn_PDO->setText(Lang_Q(395));
  L_CANopen->setText(Lang_Q(981));
  Btn_SDO_Server->setText(Lang_Q(982));
  Btn_SDO_Client->setText(Lang_Q(983));
  Btn_PDO->setText(Lang_Q(984));
  L_CAN->setText(Lang_Q(985));
  Btn_CAN_Receive->setText(Lang_Q(986));
  Btn_CAN_Receive_Info->setText(Lang_Q(987));
  Btn_CAN_Send->setText(Lang_Q(988));
  Btn_CAN_Send_Info->setText(Lang_Q(989));
}

void TFPROFI_Network::Form_Opened() {}
