#pragma once
// Open Configuration: lists the project folders and lets the user choose one to open.
#include "platform/qt/Dialog_Frame.h"

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class TFOpenConf : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFOpenConf(QWidget* parent = nullptr);
  void Set_Lang();

  // The project folders found when the dialog was shown, and the name of the selected one (read by
  // the main window after OK; empty when there is none).
  std::vector<std::string> SL;
  std::string Name_Conf;

  QLabel* Label1;
  QListWidget* ListBox1;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

 protected:
  void Form_Opened() override { FormShow(); }
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Lists the project folders and selects the open project, else the first entry.
  void FormShow();
  // The list fills the client area between its label and the button panel.
  void Fit_List_To_Client();
  void ListBox1Click(int row);
  // OK with nothing to open (no project folder) closes as Cancel, so the caller opens nothing.
  void Btn_OKClick();
};

extern TFOpenConf* FOpenConf;
