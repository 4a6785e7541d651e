/*
 * Builds the first step of the TCP update dialog on top of Two_Step_Update_Dialog: four address
 * edits, a ping button and a label for its result. Opening the dialog fills the edits from
 * IP_Address and clears Esegui_Ping. Ping sets Esegui_Ping only when the reply carries data. Next
 * will not leave the step until then, and it stores the joined address. Update passes the edits'
 * address, the option choice and BACnetType to Tcp_Updater.
 */
#include "compiler/dialogs/UBootTCP.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "base/USetting.h"
#include "compiler/Device_Ping.h"
#include "platform/Message_Box.h"
#include "platform/qt/Dialog_Texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFBootTCP* FBootTCP = nullptr;

namespace {

constexpr int Text_Address_Label = 148;
constexpr int Text_Found = 159;
constexpr int Text_Not_Found = 160;
constexpr int Text_Check_Address = 161;
constexpr int Text_Not_Found_In_Network = 162;

}  // namespace

TFBootTCP::TFBootTCP(QWidget* parent) : Two_Step_Update_Dialog("FBootTCP", parent)
{
  L_IP_Address = Place<QLabel>(this, "L_IP_Address", 16, 75, 320, 18);
  E_IP = Make_Address_Edits(this, {35, 91, 147, 203}, 97, 40);
  const char* stop_names[3] = {"Label2", "Label3", "Label4"};
  const int stop_lefts[3] = {83, 139, 195};
  for (int i = 0; i < 3; ++i) {
    Full_Stops[i] = Place<QLabel>(this, stop_names[i], stop_lefts[i], 105, 8, 14);
    Full_Stops[i]->setText(".");
  }
  // True lets a full stop typed in the fourth edit through as input; in the first three edits it
  // only moves the focus on.
  Handle_Full_Stops(E_IP, true);
  L_Ping = Place<QLabel>(this, "L_Ping", 16, 136, 320, 18);
  Btn_Ping = Place<QPushButton>(this, "Btn_Ping", 35, 155, 100, 26);
  LPing = Place<QLabel>(this, "LPing", 151, 163, 190, 18);
  connect(Btn_Ping, &QPushButton::clicked, this, &TFBootTCP::LbButton1Click);
  connect(Btn_Next, &QPushButton::clicked, this, &TFBootTCP::LbButton2Click);
  connect(Btn_Update, &QPushButton::clicked, this, &TFBootTCP::LbButton4Click);
  Set_Lang();
}

void TFBootTCP::Set_Lang()
{
  setWindowTitle(Q(Lang(147)));
  L_SW_Desc->setText(Q(Lang(147)));
  L_Ping->setText(Q(Lang(149)));
  Btn_Ping->setText(Q(Lang(150)));
  Set_Step_Texts({151, 152, 153, 154, 158});
}

void TFBootTCP::Show_Address_Step(bool shown)
{
  Show_First_Step({L_IP_Address, E_IP[0], E_IP[1], E_IP[2], E_IP[3], Full_Stops[0], Full_Stops[1], Full_Stops[2], L_Ping,
                   Btn_Ping, LPing},
                  shown);
}

void TFBootTCP::FormShow()
{
  Show_Address_Step(true);
  LPing->clear();
  // The edits keep their text when IP_Address is empty or does not split into four parts.
  Show_Address(E_IP, IP_Address);
  L_IP_Address->setText(Q(Lang(Text_Address_Label) + Tcp_Hardware_Code(Model_Type)));
  // Every opening needs a fresh ping before Next is accepted, even when the address has not
  // changed.
  Esegui_Ping = false;
}

void TFBootTCP::Show_Ping_Result(bool found, int text)
{
  LPing->setStyleSheet(found ? "color: green" : "color: red");
  LPing->setText(Q(Lang(text)));
}

void TFBootTCP::LbButton1Click()
{
  // Window_Echo_Wait keeps handling window events while it waits, so a second click can arrive
  // here during a ping; that click is ignored.
  if (Echo_Wait::Waiting()) return;
  // ping_ records the last result: 0 for none or a failure, 1 for a reply with data, 2 for a reply
  // without data.
  Esegui_Ping = false;
  ping_ = 0;
  const std::string address = Joined_Address(E_IP);
  Echo_Session session(Ping_Socket_Opener());
  Echo_Wait wait = Window_Echo_Wait();
  switch (Ping_Once(session, wait, address, address, Device_Ping_Limit_Ms)) {
    case Echo_Outcome::Reply_With_Data:
      ping_ = 1;
      Esegui_Ping = true;
      Show_Ping_Result(true, Text_Found);
      break;
    // A reply without data is shown as not found, but ping_ keeps it apart from no reply by
    // holding 2.
    case Echo_Outcome::Reply_Without_Data: ping_ = 2; [[fallthrough]];
    case Echo_Outcome::No_Reply: Show_Ping_Result(false, Text_Not_Found); break;
    case Echo_Outcome::No_Socket: Show_Ping_Result(false, Text_No_Ping_Socket); break;
    // A Busy outcome leaves the result label as it was.
    case Echo_Outcome::Busy: break;
    case Echo_Outcome::Refused_Address:
    case Echo_Outcome::Send_Failed: Show_Ping_Result(false, Text_Check_Address); break;
  }
}

void TFBootTCP::LbButton2Click()
{
  if (!Esegui_Ping) {
    Show_Message(Box_Kind::Error, Lang(Text_Not_Found_In_Network));
    return;
  }
  Show_Address_Step(false);
  // IP_Address takes the edits' text when the step is left, so the next opening shows that address
  // again.
  IP_Address = Joined_Address(E_IP);
}

void TFBootTCP::LbButton4Click()
{
  // Reads the edits again rather than IP_Address; Run_Updater starts nothing when Tcp_Updater
  // gives no start for Model_Type.
  Run_Updater(Tcp_Updater(Model_Type, Joined_Address(E_IP), Choice_Of(Options), BACnetType, Current_Folders()));
}
