#pragma once
// PROFIBUS Master Options: the two watchdog factors of the gateway's PROFIBUS master, with the
// watchdog time they give. The network page sets the factor texts before it opens the dialog and
// takes them back, as typed, only when it closes with OK; OK closes only while the time is valid.
#include "platform/qt/Dialog_Frame.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFMasterOptions : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFMasterOptions(QWidget* parent = nullptr);
  void Set_Lang();

  QLabel* Label1;  // "WatchDog Factor:"
  QLabel* Label2;  // "Fact1"
  QLabel* Label3;  // "x"
  QLabel* Label4;  // "Fact2"
  QLabel* Label5;  // "x"
  QLabel* Label6;  // "10"
  QLabel* Label7;  // "=  WatchDog Time"
  QLineEdit* E_Fact1;
  QLabel* Label8;  // "x"
  QLineEdit* E_Fact2;
  QLabel* Label9;   // "x"
  QLabel* Label10;  // "10"
  QLabel* Label11;  // "="
  QLabel* Label12;  // the watchdog time, or "Invalid"
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

  void E_Fact1Change();
  void bitbtn1Click();
};

extern TFMasterOptions* FMasterOptions;
