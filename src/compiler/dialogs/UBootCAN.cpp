#include "compiler/dialogs/UBootCAN.h"

#include "platform/Message_Box.h"
#include "shell/Model_Table.h"
#include "shell/Program_State.h"
#include "shell/dialogs/Dialog_Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TFBootCAN* FBootCAN = nullptr;

namespace {

constexpr int kClientWidth = 350;
constexpr int kClientHeight = 233;
constexpr int kNoPortText = 969;
constexpr int kFirstRateText = 949;
constexpr int kRateItems = 12;

}  // namespace

TFBootCAN::TFBootCAN(QWidget* parent) : Dialog_Frame("FBootCAN", parent)
{
  Set_Client_Size(kClientWidth, kClientHeight);
  L_SW_Code->setText(Q(SW_Code));
  L_COM_List = Place<QLabel>(this, "L_COM_List", 16, 75, 320, 18);
  CB_Com = Place<QComboBox>(this, "CB_Com", 36, 97, 150, 24);
  Btn_COM_List = Place<QPushButton>(this, "Btn_COM_List", 191, 94, 28, 28);
  Btn_COM_List->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  L_Baud = Place<QLabel>(this, "L_Baud", 16, 136, 320, 18);
  CB_CAN_Search = Place<QComboBox>(this, "CB_CAN_Search", 36, 158, 150, 24);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", kClientWidth - 2 * 112 - 16);
  Btn_Next = Add_Panel_Button("Btn_Next", kClientWidth - 112 - 8);
  L_Options = Place<QLabel>(this, "L_Options", 16, 75, 320, 18);
  Options = Make_Option_Boxes(this, {"CB_Firmware", "CB_Read_Firm", "CB_Conf", "CB_Read_Conf"});
  Btn_Update = Add_Panel_Button("Btn_Update", 16, 200);
  connect(Btn_COM_List, &QPushButton::clicked, this, &TFBootCAN::update_ComPort);
  connect(Btn_Next, &QPushButton::clicked, this, &TFBootCAN::Btn_NextClick);
  connect(Btn_Update, &QPushButton::clicked, this, &TFBootCAN::Btn_UpdateClick);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Set_Lang();
}

void TFBootCAN::Set_Lang()
{
  setWindowTitle(Lang_Q(944));
  L_SW_Desc->setText(Lang_Q(945));
  Btn_COM_List->setToolTip(Lang_Q(946));
  L_COM_List->setText(Lang_Q(947));
  L_Baud->setText(Lang_Q(948));
  L_Options->setText(Lang_Q(961));
  for (int i = 0; i < 4; ++i) Options[i]->setText(Lang_Q(962 + i));
  Btn_Cancel->setText(Lang_Q(966));
  Btn_Next->setText(Lang_Q(967));
  Btn_Update->setText(Lang_Q(968));
  CB_CAN_Search->clear();
  for (int item = 0; item < kRateItems; ++item) CB_CAN_Search->addItem(Lang_Q(kFirstRateText + item));
  CB_CAN_Search->setCurrentIndex(0);
}

void TFBootCAN::update_ComPort() { Fill_Port_List(CB_Com); }

void TFBootCAN::Show_Port_Step(bool shown)
{
  Show_Step({L_COM_List, CB_Com, Btn_COM_List, L_Baud, CB_CAN_Search, Btn_Cancel, Btn_Next}, shown, L_Options, Options, Btn_Update);
}

void TFBootCAN::FormShow()
{
  update_ComPort();
  Show_Port_Step(true);
}

void TFBootCAN::Btn_NextClick()
{
  if (CB_Com->currentText().isEmpty()) {
    Show_Message(Box_Kind::Error, Lang(kNoPortText));
    return;
  }
  Show_Port_Step(false);
}

void TFBootCAN::Btn_UpdateClick()
{
  Run_Updater(Can_Updater(Model_Type, CB_Com->currentText().toStdString(), CB_CAN_Search->currentIndex(), Choice_Of(Options),
                          Current_Folders()));
}
