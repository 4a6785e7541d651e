/*
 * Runs the CAN update dialog in two steps. The first step picks the converter's port and a
 * bit-rate item. Next only moves to the options step when a port is selected, and Update passes
 * the port, rate index and checked options to Can_Updater. Set_Lang runs in the constructor, so
 * texts are set once. FormShow refreshes the ports and returns to the first step each time the
 * dialog opens.
 */
#include "compiler/dialogs/UBootCAN.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/Message_Box.h"
#include "platform/qt/Dialog_Texts.h"
#include "platform/qt/Style_Icon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TFBootCAN* FBootCAN = nullptr;

namespace {

constexpr int Text_No_Port = 969;
constexpr int Text_First_Rate = 949;
// The rate texts are the twelve numbers 949 to 960. The selected index goes to the updater
// unchanged as its rate item, where 0 means search.
constexpr int Rate_Items = 12;

}  // namespace

TFBootCAN::TFBootCAN(QWidget* parent) : Two_Step_Update_Dialog("FBootCAN", parent)
{
  L_COM_List = Place<QLabel>(this, "L_COM_List", 16, 75, 320, 18);
  CB_Com = Place<QComboBox>(this, "CB_Com", 36, 97, 150, 24);
  Btn_COM_List = Place<QPushButton>(this, "Btn_COM_List", 191, 94, 28, 28);
  Btn_COM_List->setIcon(Style_Icon(*this, QStyle::SP_BrowserReload, "refresh-24.png"));
  L_Baud = Place<QLabel>(this, "L_Baud", 16, 136, 320, 18);
  CB_CAN_Search = Place<QComboBox>(this, "CB_CAN_Search", 36, 158, 150, 24);
  connect(Btn_COM_List, &QPushButton::clicked, this, &TFBootCAN::update_ComPort);
  connect(Btn_Next, &QPushButton::clicked, this, &TFBootCAN::Btn_NextClick);
  connect(Btn_Update, &QPushButton::clicked, this, &TFBootCAN::Btn_UpdateClick);
  Set_Lang();
}

void TFBootCAN::Set_Lang()
{
  setWindowTitle(Q(Lang(944)));
  L_SW_Desc->setText(Q(Lang(945)));
  Btn_COM_List->setToolTip(Q(Lang(946)));
  L_COM_List->setText(Q(Lang(947)));
  L_Baud->setText(Q(Lang(948)));
  // The order is cancel, next, options, first box, update, so the option boxes get 962 to 965.
  Set_Step_Texts({966, 967, 961, 962, 968});
  CB_CAN_Search->clear();
  for (int item = 0; item < Rate_Items; ++item) CB_CAN_Search->addItem(Q(Lang(Text_First_Rate + item)));
  CB_CAN_Search->setCurrentIndex(0);
}

void TFBootCAN::update_ComPort() { Fill_Port_List(CB_Com); }

void TFBootCAN::Show_Port_Step(bool shown)
{
  // The port and rate controls are visible only in the first step.
  Show_First_Step({L_COM_List, CB_Com, Btn_COM_List, L_Baud, CB_CAN_Search}, shown);
}

void TFBootCAN::FormShow()
{
  update_ComPort();
  // Reopening the dialog always returns to the port step, whatever step it was closed in.
  Show_Port_Step(true);
}

void TFBootCAN::Btn_NextClick()
{
  // An empty port text means the list has no port to choose, so the dialog stays on the first
  // step.
  if (CB_Com->currentText().isEmpty()) {
    Show_Message(Box_Kind::Error, Lang(Text_No_Port));
    return;
  }
  Show_Port_Step(false);
}

void TFBootCAN::Btn_UpdateClick()
{
  // Can_Updater gives nothing for models other than 10 and 12.
  Run_Updater(Can_Updater(Model_Type, CB_Com->currentText().toStdString(), CB_CAN_Search->currentIndex(), Choice_Of(Options),
                          Current_Folders()));
}
