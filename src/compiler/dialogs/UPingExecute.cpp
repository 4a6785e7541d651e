/*
 * Sends one ping to the address in Edit1 and shows the outcome in the shared FPing box. Opening
 * the dialog replaces the edit's text with the ping address of Path_Project. Esegui_Ping sets Ping
 * to 1 for a reply with data and 2 for a reply without data, and leaves 0 otherwise.
 */
#include "compiler/dialogs/UPingExecute.h"

#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "compiler/Device_Ping.h"
#include "compiler/dialogs/UPing.h"
#include "compiler/dialogs/Update_Dialog_Parts.h"
#include "platform/qt/Dialog_Texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFPingExecute* FPingExecute = nullptr;

namespace {

constexpr int Client_Width = 350;
constexpr int Client_Height = 160;

// Which picture FPing shows, and the Lang indexes of its caption and message.
struct Result_Box {
  int kind;
  int title;
  int message;
};

}  // namespace

TFPingExecute::TFPingExecute(QWidget* parent) : Dialog_Frame("FPingExecute", parent)
{
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(Q(SW_Code));
  Label1 = Place<QLabel>(this, "Label1", 16, 76, Client_Width - 32, 18);
  Edit1 = Place<QLineEdit>(this, "Edit1", 16, 96, 150, 22);
  // Fifteen characters fit the longest dotted address, such as the initial 255.255.255.255.
  Edit1->setMaxLength(15);
  Edit1->setText("255.255.255.255");
  // With Client_Width 350, the Ping button's left edge is 350 - 224 - 16 = 110 and Cancel's is 350
  // - 112 - 8 = 230.
  Btn_Ping = Add_Panel_Button("Btn_Ping", Client_Width - 2 * 112 - 16);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 112 - 8);
  connect(Btn_Ping, &QPushButton::clicked, this, &TFPingExecute::Esegui_Ping);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Set_Lang();
}

void TFPingExecute::Set_Lang()
{
  setWindowTitle(Q(Lang(97)));
  L_SW_Desc->setText(Q(Lang(98)));
  Label1->setText(Q(Lang(99)));
  Btn_Ping->setText(Q(Lang(100)));
  Btn_Cancel->setText(Q(Lang(101)));
}

void TFPingExecute::FormShow() { Edit1->setText(Q(Project_Ping_Address(Path_Project))); }

void TFPingExecute::Esegui_Ping()
{
  // Window events keep running during the wait, so a click during a ping ends here.
  if (Echo_Wait::Waiting()) return;
  Ping = 0;
  const std::string address = Edit1->text().toStdString();
  Echo_Session session(Ping_Socket_Opener());
  Echo_Wait wait = Window_Echo_Wait();
  // This default serves both No_Reply and Reply_Without_Data.
  Result_Box box{TFPing::Not_Found, 104, 105};
  switch (Ping_Once(session, wait, address, address, Device_Ping_Limit_Ms)) {
    case Echo_Outcome::Reply_With_Data:
      Ping = 1;
      box = {TFPing::Found, 102, 103};
      break;
    case Echo_Outcome::Reply_Without_Data: Ping = 2; break;
    case Echo_Outcome::No_Reply: break;
    // Busy returns without showing any box.
    case Echo_Outcome::Busy: return;
    case Echo_Outcome::No_Socket: box = {TFPing::Error, 106, Text_No_Ping_Socket}; break;
    case Echo_Outcome::Refused_Address:
    case Echo_Outcome::Send_Failed: box = {TFPing::Error, 106, 107}; break;
  }
  FPing->Prepare(box.kind, Lang(box.title), Lang(box.message));
  FPing->exec();
}
