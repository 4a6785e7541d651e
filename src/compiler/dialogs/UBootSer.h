#pragma once
// Update over RS232: guides the user into the boot mode, tests the chosen port, then starts the serial
// updater. No model opens it; its texts are English only.
#include "compiler/dialogs/Update_Dialog_Parts.h"
#include "platform/Serial_Line.h"
#include "platform/qt/Dialog_Frame.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class TFBootSer : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFBootSer(QWidget* parent = nullptr);

  bool Com_select = false;

  void LbButton1Click();  // Connect
  void LbButton2Click();  // Next
  void LbButton4Click();  // Execute
  void done(int result) override;

  QLabel* Step_Labels[6];
  QComboBox* CB_Com;
  QPushButton* LbButton1;
  QPushButton* LbButton2;
  QPushButton* LbButton3;
  QFrame* Panel1;
  QLabel* Panel1_Label;
  Option_Boxes Options;
  QPushButton* LbButton4;
  Serial_Line Comm1;

 protected:
  void Form_Opened() override { FormShow(); }

 private:
  void FormShow();
};

extern TFBootSer* FBootSer;
