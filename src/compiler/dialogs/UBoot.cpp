/*
 * Runs the boot-update dialog, whose variant Form_Type chooses. The constructor builds four hidden
 * panels of fixed width. FormShow resets the choices, sets the texts and lets Lay_Out_Panels stack
 * either the address and options panels or the serial and options panels. On Update, the Ethernet
 * variant pings the typed address, writes the job file and then starts the Ethernet updater. The
 * other variants hand the port and choice to Boot_Updater.
 */
#include "compiler/dialogs/UBoot.h"

#include "base/File_Texts.h"
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "base/USetting.h"
#include "compiler/Device_Ping.h"
#include "compiler/Ethernet_Job.h"
#include "platform/Message_Box.h"
#include "platform/qt/Column_Grid.h"
#include "platform/qt/Dialog_Texts.h"
#include "platform/qt/Style_Icon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

TFBoot* FBoot = nullptr;

namespace {

constexpr int Client_Width = 449;
constexpr int Text_Device_Not_Found = 1236;
constexpr int Text_Check_Address = 1237;

// Panels start hidden, so only those that Lay_Out_Panels picks appear; their height is what
// stacking adds.
QFrame* Make_Panel(QWidget* parent, const char* name, int height)
{
  auto* panel = Place<QFrame>(parent, name, 0, 0, Client_Width, height);
  panel->hide();
  return panel;
}

QLabel* Make_Label(QWidget* parent, const char* name, int left, int top, int width = 400)
{
  return Place<QLabel>(parent, name, left, top, width, 18);
}

}  // namespace

TFBoot::TFBoot(QWidget* parent) : Dialog_Frame("FBoot", parent)
{
  P_IP_Address = Make_Panel(this, "P_IP_Address", 49);
  L_IP_Address = Make_Label(P_IP_Address, "L_IP_Address", 16, 4);
  E_IP = Make_Address_Edits(P_IP_Address, {35, 91, 147, 203}, 22, 40);
  // The dots fall in the gaps between the 40-wide octet edits at lefts 35, 91, 147 and 203.
  for (int left : {83, 139, 195}) Place<QLabel>(P_IP_Address, "", left, 26, 8, 18)->setText(".");
  Handle_Full_Stops(E_IP, false);

  P_Options = Make_Panel(this, "P_Options", 72);
  L_Update_Option = Make_Label(P_Options, "L_Update_Option", 16, 4);
  CB_Update_Options = Place<QComboBox>(P_Options, "CB_Update_Options", 35, 24, 220, 24);
  CB_Update_Option_Read_Back = Place<QCheckBox>(P_Options, "CB_Update_Option_Read_Back", 270, 26, 160, 20);

  P_Serial = Make_Panel(this, "P_Serial", 51);
  L_COM_Port = Make_Label(P_Serial, "L_COM_Port", 16, 4);
  CB_COM_Port = Place<QComboBox>(P_Serial, "CB_COM_Port", 35, 24, 220, 24);
  Btn_COM_List = Place<QPushButton>(P_Serial, "Btn_COM_List", 262, 22, 28, 28);
  Btn_COM_List->setIcon(Style_Icon(*this, QStyle::SP_BrowserReload, "refresh-24.png"));

  P_Eth_Search = Make_Panel(this, "P_Eth_Search", 160);
  L_List_Device = Make_Label(P_Eth_Search, "L_List_Device", 16, 4);
  Btn_Search = Place<QPushButton>(P_Eth_Search, "Btn_Search", 330, 22, 100, 28);
  ACG_List_Devices = Place<Column_Grid>(P_Eth_Search, "ACG_List_Devices", 16, 56, 300, 96);
  // Two columns with no fixed column; row 0 holds the headings that Set_Lang fills in.
  ACG_List_Devices->Set_Fixed_Cols(0);
  ACG_List_Devices->Set_ColCount(2);
  CB_Find_All_VTRN = Place<QCheckBox>(P_Eth_Search, "CB_Find_All_VTRN", 16, 24, 300, 20);

  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 2 * 160 - 16, 150);
  Btn_Update = Add_Panel_Button("Btn_Update", Client_Width - 160 - 8, 150);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(Btn_Update, &QPushButton::clicked, this, &TFBoot::Btn_UpdateClick);
  connect(Btn_COM_List, &QPushButton::clicked, this, &TFBoot::update_ComPort);
  // The first size covers only the title and the buttons; Lay_Out_Panels grows it when the dialog
  // is shown.
  Set_Client_Size(Client_Width, Title_Height + Button_Panel_Height);
}

void TFBoot::Set_Lang()
{
  // Form_Type 0 gives 1200, 1 gives 1202 and any other value gives 1204. The description is the
  // next number, so Ethernet uses 1203.
  const int caption = Form_Type == 0 ? 1200 : Form_Type == 1 ? 1202 : 1204;
  setWindowTitle(Q(Lang(caption)));
  L_SW_Desc->setText(Q(Lang(caption + 1)));
  L_IP_Address->setText(Q(Lang(1206)));
  L_COM_Port->setText(Q(Lang(1226)));
  L_List_Device->setText(Q(Lang(1209)));
  Btn_Search->setText(Q(Lang(1210)));
  ACG_List_Devices->Set_Cells(0, 0, Lang(1211));
  ACG_List_Devices->Set_Cells(1, 0, Lang(1212));
  CB_Find_All_VTRN->setText(Q(Lang(1213)));
  L_Update_Option->setText(Q(Lang(1214)));
  CB_Update_Options->clear();
  // The items follow the Update_Option constants (0 both, 1 firmware, 2 configuration), so
  // currentIndex can go straight to Choice_Of_Update_Option.
  CB_Update_Options->addItems({Q(Lang(1215)), Q(Lang(1216)), Q(Lang(1217))});
  CB_Update_Options->setCurrentIndex(0);
  CB_Update_Option_Read_Back->setText(Q(Lang(1218)));
  Btn_Cancel->setText(Q(Lang(1219)));
  Btn_Update->setText(Q(Lang(1220)));
  // The four octet edits get tooltips 1221 to 1224 in order.
  for (size_t i = 0; i < E_IP.size(); ++i) E_IP[i]->setToolTip(Q(Lang(1221 + static_cast<int>(i))));
  Btn_COM_List->setToolTip(Q(Lang(1228)));
  Btn_Search->setToolTip(Q(Lang(1229)));
  ACG_List_Devices->setToolTip(Q(Lang(1230)));
  CB_Find_All_VTRN->setToolTip(Q(Lang(1231)));
  CB_Update_Options->setToolTip(Q(Lang(1232)));
  CB_Update_Option_Read_Back->setToolTip(Q(Lang(1233)));
  Btn_Cancel->setToolTip(Q(Lang(1234)));
  Btn_Update->setToolTip(Q(Lang(1235)));
}

void TFBoot::update_ComPort() { Fill_Port_List(CB_COM_Port); }

void TFBoot::Lay_Out_Panels(std::initializer_list<QFrame*> shown)
{
  // Everything is hidden first, so a panel from an earlier variant does not stay visible.
  for (QFrame* panel : {P_IP_Address, P_Options, P_Serial, P_Eth_Search}) panel->hide();
  int top = Title_Height;
  // For Ethernet, the address panel sits at Title_Height and the options panel at Title_Height+49.
  // The client height is then Title_Height+121+Button_Panel_Height.
  for (QFrame* panel : shown) {
    panel->move(0, top);
    panel->show();
    top += panel->height();
  }
  Set_Client_Size(Client_Width, top + Button_Panel_Height);
}

void TFBoot::FormShow()
{
  // The members are reset on each showing so an earlier run's choice does not carry over; Set_Lang
  // also resets the combo box.
  Update_Option = 0;
  UpOpt_ReadBack = true;
  Set_Lang();
  L_SW_Code->setText(Q(SW_Code));
  if (Form_Type == 1) {
    Lay_Out_Panels({P_IP_Address, P_Options});
    // The tab chain joins to the options from the last control of the variant's first panel.
    setTabOrder(E_IP[3], CB_Update_Options);
    Show_Address(E_IP, IP_Address);
  } else {
    Lay_Out_Panels({P_Serial, P_Options});
    setTabOrder(Btn_COM_List, CB_Update_Options);
    // The port list is filled again on every showing.
    update_ComPort();
  }
  setTabOrder(CB_Update_Options, CB_Update_Option_Read_Back);
  setTabOrder(CB_Update_Option_Read_Back, Btn_Cancel);
  setTabOrder(Btn_Cancel, Btn_Update);
  CB_Update_Options->setCurrentIndex(0);
  CB_Update_Option_Read_Back->setChecked(true);
  (Form_Type == 1 ? static_cast<QWidget*>(E_IP[0]) : CB_COM_Port)->setFocus();
}

Echo_Outcome TFBoot::Send_Ping()
{
  // The socket session and the wait exist only for this one ping; ping_res is handed on to the
  // free Send_Ping.
  Echo_Session session(Ping_Socket_Opener());
  Echo_Wait wait = Window_Echo_Wait();
  return ::Send_Ping(session, wait, Joined_Address(E_IP), ping_res);
}

void TFBoot::Btn_UpdateClick()
{
  // The choice is stored in the members because Update_By_Ethernet builds its job from them.
  Update_Option = CB_Update_Options->currentIndex();
  UpOpt_ReadBack = CB_Update_Option_Read_Back->isChecked();
  if (Form_Type == 1) {
    Update_By_Ethernet();
    return;
  }
  const Update_Choice choice = Choice_Of_Update_Option(Update_Option, UpOpt_ReadBack);
  Run_Updater(Boot_Updater(Model_Type, Form_Type, CB_COM_Port->currentText().toStdString(), choice, Current_Folders()));
}

void TFBoot::Update_By_Ethernet()
{
  // Only a reply with data goes on. Busy returns silently, and any outcome not listed gets the
  // check-address message.
  switch (Send_Ping()) {
    case Echo_Outcome::Reply_With_Data: break;
    case Echo_Outcome::Busy: return;
    case Echo_Outcome::Reply_Without_Data: Show_Message(Box_Kind::Warning, Lang(Text_Device_Not_Found)); return;
    case Echo_Outcome::No_Socket: Show_Message(Box_Kind::Error, Lang(Text_No_Ping_Socket)); return;
    default: Show_Message(Box_Kind::Error, Lang(Text_Check_Address)); return;
  }
  const Ethernet_Job job{Model_Type, Joined_Address(E_IP), Update_Option, UpOpt_ReadBack, Dir_Master, Path_Project};
  // The job must be written first, because the Ethernet updater starts without arguments. If
  // writing fails, nothing is started.
  if (!Compile_XML_Parameter(job, Dir_Exe)) {
    Show_Message(Box_Kind::Error, Lang(Text_File_Not_Written) + Ethernet_Job_File(Dir_Exe));
    return;
  }
  Run_Updater(Ethernet_Updater(Current_Folders()));
}
