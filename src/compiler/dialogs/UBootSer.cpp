/*
 * Runs a serial boot update with fixed English texts. Six instruction labels and a fixed port list
 * form the first page. Connect opens the chosen port and records in Com_select whether that
 * worked. Next accepts only after a successful Connect: it raises Panel1 with the option boxes
 * over the labels and closes the port. Execute starts the serial updater. Comm1 is also closed on
 * every way out of the dialog.
 */
#include "compiler/dialogs/UBootSer.h"

#include "base/Program_State.h"
#include "platform/Message_Box.h"
#include "platform/qt/Dialog_Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

TFBootSer* FBootSer = nullptr;

namespace {

constexpr int Client_Width = 420;
constexpr int Client_Height = 300;
// The list is fixed at /dev/ttyS0 to /dev/ttyS9; it is never scanned.
constexpr int Port_Count = 10;

const char* const Step_Label_Texts[6] = {
    "Follow this step to update the HD94153 from RS232:",
    "1 - Turn OFF the Device",
    "2 - Insert the Boot Jumper (see the manual)",
    "3 - Select the  COM port and press the connect button",
    "4 - Turn ON the Device",
    "5 - Check the BOOT led. It must blink quickly",
};

}  // namespace

TFBootSer::TFBootSer(QWidget* parent) : Dialog_Frame("FBootSer", parent)
{
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(Q(SW_Code));
  setWindowTitle("Update Device");
  const char* label_names[6] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
  for (int i = 0; i < 6; ++i) {
    // The rows are 22 apart from top 76, so the sixth ends near 204, just above the port combo at
    // 212.
    Step_Labels[i] = Place<QLabel>(this, label_names[i], 16, 76 + 22 * i, Client_Width - 32, 18);
    Step_Labels[i]->setText(Step_Label_Texts[i]);
  }
  CB_Com = Place<QComboBox>(this, "CB_Com", 36, 212, 150, 24);
  for (int port = 0; port < Port_Count; ++port) CB_Com->addItem(QString("/dev/ttyS%1").arg(port));
  LbButton1 = Place<QPushButton>(this, "LbButton1", 200, 210, 100, 28);
  LbButton1->setText("Connect");
  LbButton2 = Add_Panel_Button("LbButton2", Client_Width - 112 - 8);
  LbButton2->setText("Next");
  LbButton3 = Add_Panel_Button("LbButton3", Client_Width - 2 * 112 - 16);
  LbButton3->setText("Cancel");

  // Panel1 covers the whole client area above the button panel and fills its background, so the
  // labels beneath do not show through. It stays hidden until Next.
  Panel1 = Place<QFrame>(this, "Panel1", 0, 0, Client_Width, Client_Height - Button_Panel_Height);
  Panel1->setAutoFillBackground(true);
  Panel1_Label = Place<QLabel>(Panel1, "Label7", 16, 75, 320, 18);
  Panel1_Label->setText("Update Device Options");
  Options = Make_Option_Boxes(Panel1, {"CB_Firm", "CB_RFirm", "CB_Proj", "CB_RProj"});
  const char* option_texts[4] = {"Firmware", "Read Firmware when finish", "Project", "Read Project when finish"};
  for (int i = 0; i < 4; ++i) Options[i]->setText(option_texts[i]);
  LbButton4 = Place<QPushButton>(Panel1, "LbButton4", 16, 200, 200, 28);
  LbButton4->setText("Execute update firmware");

  connect(LbButton1, &QPushButton::clicked, this, &TFBootSer::LbButton1Click);
  connect(LbButton2, &QPushButton::clicked, this, &TFBootSer::LbButton2Click);
  connect(LbButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(LbButton4, &QPushButton::clicked, this, &TFBootSer::LbButton4Click);
}

void TFBootSer::FormShow()
{
  Panel1->hide();
  // Com_select is cleared so a port connected in an earlier showing must be connected again.
  Com_select = false;
  for (QLabel* label : Step_Labels) label->show();
}

void TFBootSer::LbButton1Click()
{
  // The flag is cleared before the attempt, so a failed open leaves Next refusing. Closing first
  // releases a port opened by an earlier click.
  Com_select = false;
  Comm1.Close();
  if (!Comm1.Open(CB_Com->currentText().toStdString())) {
    Show_Message(Box_Kind::Error, "Error!! Com Port cannot be open.");
    return;
  }
  Com_select = true;
}

void TFBootSer::LbButton2Click()
{
  if (!Com_select) {
    Show_Message(Box_Kind::Error, "Select one port.");
    return;
  }
  for (QLabel* label : Step_Labels) label->hide();
  Panel1->move(0, 0);
  Panel1->show();
  Panel1->raise();
  // The port is released once the options page is shown, so the dialog no longer holds it when the
  // updater is started.
  Comm1.Close();
}

void TFBootSer::LbButton4Click()
{
  Run_Updater(Serial_Updater(CB_Com->currentText().toStdString(), Choice_Of(Options), Current_Folders()));
}

// Every way the dialog closes, including Cancel through reject, passes through here and closes the
// port.
void TFBootSer::done(int result)
{
  Comm1.Close();
  Dialog_Frame::done(result);
}
