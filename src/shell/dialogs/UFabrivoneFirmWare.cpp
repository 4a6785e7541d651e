#include "shell/dialogs/UFabrivoneFirmWare.h"

#include "platform/qt/Dialog_Frame.h"
#include "shell/Model_Table.h"
#include "shell/Program_State.h"
#include "shell/ULanguage.h"

#include <QLabel>

TFFabrivoneFirmWare* FFabrivoneFirmWare = nullptr;

TFFabrivoneFirmWare::TFFabrivoneFirmWare(const std::string& exe_dir, QWidget* parent) : QWidget(parent)
{
  setObjectName("FFabrivoneFirmWare");
  Load_Default_Language();
  Set_Model_Texts();
  Set_Program_Folders(exe_dir);
  setWindowTitle(QString::fromStdString(SW_Title));
  L_SW_Code = Place<QLabel>(this, "L_SW_Code", 16, 8, 300, 34);
  L_SW_Code->setText(QString::fromStdString(SW_Code));
  L_SW_Desc = Place<QLabel>(this, "L_SW_Desc", 16, 42, 400, 20);
  L_SW_Desc->setText(QString::fromStdString(SW_Desc));
  setFixedSize(694, Model_Info(Model_Type).client_height);
}

void TFFabrivoneFirmWare::Set_Lang() {}

void Create_All_Dialogs(const std::string& exe_dir)
{
  FFabrivoneFirmWare = new TFFabrivoneFirmWare(exe_dir);
}

void Free_All_Dialogs()
{
  delete FFabrivoneFirmWare;
  FFabrivoneFirmWare = nullptr;
}
