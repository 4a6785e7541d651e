#pragma once
// The Software Options dialog: a main page leading to the language page (flags of the language files,
// six to a page) and to the connection page (internet flags and the update check).
#include "platform/qt/Dialog_Frame.h"
#include "shell/dialogs/Version_Check.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QToolButton;
class QWidget;

class TFSetting : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFSetting(QWidget* parent = nullptr);

  void Set_Lang();

  // Called after the user changed the language: loads the new language's texts and refreshes the
  // dialogs (the main window's Change_Language). Language_Name is already set.
  std::function<void()> On_Language_Changed;
  // Called when OK stored the internet flags, so that the update timer follows them.
  std::function<void()> On_Flags_Changed;
  // Opens a web address; the desktop's browser unless replaced.
  std::function<bool(const std::string&)> Link_Opener;
  // Where "Check Available Update" asks.
  Version_Server Update_Server;

  // Dialog state: the language files and the language page shown (from 1).
  std::vector<std::string> SL_Languages;
  int Show_Page = 1;

  QWidget* P_Main;
  QWidget* P_Lang;
  QWidget* P_Con_Opz;
  QToolButton* Btn_Home;
  QPushButton* Btn_Language;
  QPushButton* Btn_Conn_Opz;
  QLabel* Label1;
  QLabel* Label7;
  QPushButton* Btn_Prev;
  QPushButton* Btn_Next;
  std::array<QToolButton*, 6> I_L{};  // flag pictures I_L1 to I_L6
  std::array<QToolButton*, 6> L_L{};  // language names L_L1 to L_L6
  QCheckBox* CB_En_Con;
  QCheckBox* CB_Update;
  QPushButton* Btn_Check_Update;
  QLabel* LL_Check_Update;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

  void FormShow();
  void Btn_LanguageClick();
  void Btn_Conn_OpzClick();
  void Btn_HomeClick();
  void Btn_NextClick(bool next);
  void I_L1Click(int slot);  // slot 1 to 6
  void Btn_Check_UpdateClick();
  void Btn_OKClick();
  void Create_Lang_List();
  void Update_Lang_Page(int page);

 protected:
  void Form_Opened() override { FormShow(); }

 private:
  void Build_Main_Page();
  void Build_Lang_Page();
  void Build_Con_Page();
  void Show_Page_Widget(QWidget* page, int title_index);
  void Apply_Enabling_Rule();
  void Show_Selected_Language();
};

extern TFSetting* FSetting;
