/*
 * Lays out the watchdog formula, Fact1 x Fact2 x 10 = time, as a row of captions above a row of
 * edits and labels. The time label is recomputed whenever either factor changes and whenever the
 * language is set. OK accepts unless that label shows language text 202, so the label's text is
 * the only check made.
 */
#include "profibus/dialogs/UMasterOptions.h"

#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/qt/Dialog_Texts.h"
#include "profibus/UMasterOptions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFMasterOptions* FMasterOptions = nullptr;

namespace {

constexpr int Client_Width = 470;
constexpr int Client_Height = 189;
// The captions row sits 24 pixels above the row of edits, with each caption over its edit's left
// edge.
constexpr int Caption_Row = 76;
constexpr int Edit_Row = 100;

// Every formula label is 20 pixels high; text defaults to empty for labels that Set_Lang fills
// later.
QLabel* Formula_Label(QWidget* parent, const char* name, int left, int top, int width, const char* text = "")
{
  QLabel* label = Place<QLabel>(parent, name, left, top, width, 20);
  label->setText(text);
  return label;
}

}  // namespace

TFMasterOptions::TFMasterOptions(QWidget* parent) : Dialog_Frame("FMasterOptions", parent)
{
  Label1 = Formula_Label(this, "Label1", 16, Edit_Row, 110);
  Label2 = Formula_Label(this, "Label2", 130, Caption_Row, 60);
  Label3 = Formula_Label(this, "Label3", 196, Caption_Row, 14);
  Label4 = Formula_Label(this, "Label4", 214, Caption_Row, 60);
  Label5 = Formula_Label(this, "Label5", 280, Caption_Row, 14);
  Label6 = Formula_Label(this, "Label6", 298, Caption_Row, 24, "10");
  Label7 = Formula_Label(this, "Label7", 326, Caption_Row, 130);
  E_Fact1 = Place<QLineEdit>(this, "E_Fact1", 130, Edit_Row, 60, 22);
  // The default factors are in hexadecimal form.
  E_Fact1->setText("0x1E");
  Label8 = Formula_Label(this, "Label8", 196, Edit_Row, 14);
  E_Fact2 = Place<QLineEdit>(this, "E_Fact2", 214, Edit_Row, 60, 22);
  E_Fact2->setText("0x0A");
  Label9 = Formula_Label(this, "Label9", 280, Edit_Row, 14);
  Label10 = Formula_Label(this, "Label10", 298, Edit_Row, 24, "10");
  Label11 = Formula_Label(this, "Label11", 326, Edit_Row, 14, "=");
  Label12 = Formula_Label(this, "Label12", 344, Edit_Row, 120);
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 112 - 16);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 112 - 8);
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(Q(SW_Code));
  connect(E_Fact1, &QLineEdit::textChanged, this, &TFMasterOptions::E_Fact1Change);
  // Both edits share one handler, because the time depends on both factors.
  connect(E_Fact2, &QLineEdit::textChanged, this, &TFMasterOptions::E_Fact1Change);
  connect(Btn_OK, &QPushButton::clicked, this, &TFMasterOptions::bitbtn1Click);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Set_Lang();
}

void TFMasterOptions::Set_Lang()
{
  setWindowTitle(Q(Lang(192)));
  L_SW_Desc->setText(Q(Lang(193)));
  Label1->setText(Q(Lang(194)));
  Label2->setText(Q(Lang(195)));
  Label4->setText(Q(Lang(196)));
  Label7->setText(Q(Lang(197)));
  // The four "x" signs all take text 198.
  for (QLabel* times : {Label3, Label5, Label8, Label9}) times->setText(Q(Lang(198)));
  Btn_OK->setText(Q(Lang(199)));
  Btn_Cancel->setText(Q(Lang(200)));
  // Recomputing here puts the time, or the invalid text, in the new language, which the check in
  // bitbtn1Click depends on.
  E_Fact1Change();
}

void TFMasterOptions::E_Fact1Change()
{
  Label12->setText(Q(Watchdog_Text(E_Fact1->text().toStdString(), E_Fact2->text().toStdString())));
}

void TFMasterOptions::bitbtn1Click()
{
  // Label12 and text 202 are both in the current language, so the comparison holds after a
  // language change.
  if (Label12->text() != Q(Lang(202))) accept();
}
