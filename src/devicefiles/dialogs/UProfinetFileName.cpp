/*
 * Asks for the user part of a PROFINET XML file name between two fixed parts shown as labels. The
 * constructor lays out the widgets, wires the buttons and loads the texts. Ask_User_Part fills in
 * the fixed parts, empties the field and runs the dialog modally. OK first passes the typed text
 * to Check_GSDML_User_Part, and the dialog closes only when that check returns 0.
 */
#include "devicefiles/dialogs/UProfinetFileName.h"

#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "devicefiles/GSDML_Writer.h"
#include "platform/Message_Box.h"
#include "platform/qt/Dialog_Texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Program-wide instance pointer, null until something assigns it.
TFProfinetFileName* FProfinetFileName = nullptr;

namespace {

// Pixel layout: the three name parts sit side by side in one row, each column header sits above
// its field, and the columns are 6 pixels apart (16 + 210 + 6 = 232, 232 + 200 + 6 = 438).
constexpr int Client_Width = 560;
constexpr int Client_Height = 193;
constexpr int Column_Top = 98;
constexpr int Field_Top = 116;
constexpr int Fix1_Left = 16;
constexpr int Fix1_Width = 210;
constexpr int User_Left = 232;
constexpr int User_Width = 200;
constexpr int Fix2_Left = 438;
constexpr int Fix2_Width = 106;

}  // namespace

TFProfinetFileName::TFProfinetFileName(QWidget* parent) : Dialog_Frame("FProfinetFileName", parent)
{
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(Q(SW_Code));
  Label1 = Place<QLabel>(this, "Label1", 16, 74, Client_Width - 32, 16);
  Label2 = Place<QLabel>(this, "Label2", Fix1_Left, Column_Top, Fix1_Width, 16);
  Label3 = Place<QLabel>(this, "Label3", User_Left, Column_Top, User_Width, 16);
  Label4 = Place<QLabel>(this, "Label4", Fix2_Left, Column_Top, Fix2_Width, 16);
  L_XML_Fix1 = Place<QLabel>(this, "L_XML_Fix1", Fix1_Left, Field_Top, Fix1_Width, 24);
  E_XML_User = Place<QLineEdit>(this, "E_XML_User", User_Left, Field_Top, User_Width, 24);
  L_XML_Fix2 = Place<QLabel>(this, "L_XML_Fix2", Fix2_Left, Field_Top, Fix2_Width, 24);
  // With a client width of 560, OK is placed at x = 320 and Cancel at x = 440.
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 112 - 16);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 112 - 8);
  // OK goes through the check in bitbtn1Click, while Cancel rejects straight away, so
  // Ask_User_Part returns nothing.
  connect(Btn_OK, &QPushButton::clicked, this, &TFProfinetFileName::bitbtn1Click);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Texts are loaded last because Set_Lang writes into widgets created above, such as Label1 to
  // Label4 and the buttons.
  Set_Lang();
}

void TFProfinetFileName::Set_Lang()
{
  setWindowTitle(Q(Lang(108)));
  L_SW_Desc->setText(Q(Lang(109)));
  Label1->setText(Q(Lang(110)));
  Label2->setText(Q(Lang(111)));
  Label3->setText(Q(Lang(112)));
  Label4->setText(Q(Lang(113)));
  Btn_OK->setText(Q(Lang(114)));
  Btn_Cancel->setText(Q(Lang(115)));
}

std::optional<std::string> TFProfinetFileName::Ask_User_Part(const std::string& fix1, const std::string& fix2)
{
  L_XML_Fix1->setText(Q(fix1));
  L_XML_Fix2->setText(Q(fix2));
  // The field is emptied on every call, so a part typed for an earlier file name is never offered
  // again.
  E_XML_User->clear();
  E_XML_User->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return E_XML_User->text().toStdString();
}

void TFProfinetFileName::bitbtn1Click()
{
  // A nonzero result is taken as the index of the language text explaining the refusal.
  const int refusal = Check_GSDML_User_Part(E_XML_User->text().toStdString());
  if (refusal != 0) {
    Show_Message(Box_Kind::Error, Lang(refusal));
    // The dialog stays open after the error box so the user can correct the part.
    return;
  }
  accept();
}
