#pragma once
// The PROFINET XML file name: shows the fixed parts of the name and asks for the user part between them.
#include "platform/qt/Dialog_Frame.h"

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TFProfinetFileName : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFProfinetFileName(QWidget* parent = nullptr);
  void Set_Lang();

  // Shows the dialog with the two fixed parts and an empty user part; the user part after OK,
  // nothing after Cancel.
  std::optional<std::string> Ask_User_Part(const std::string& fix1, const std::string& fix2);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* L_XML_Fix1;
  QLineEdit* E_XML_User;
  QLabel* L_XML_Fix2;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

 private:
  // Refuses a user part that could not stand in the file name, and keeps the dialog open.
  void bitbtn1Click();
};

extern TFProfinetFileName* FProfinetFileName;
