#pragma once
// The main window: the numbered steps of a configuration, the tool buttons and the update link.
#include <QWidget>
#include <string>

class QLabel;

class TFFabrivoneFirmWare : public QWidget {
  Q_OBJECT
 public:
  explicit TFFabrivoneFirmWare(const std::string& exe_dir, QWidget* parent = nullptr);
  void Set_Lang();

  QLabel* L_SW_Code;
  QLabel* L_SW_Desc;
};

extern TFFabrivoneFirmWare* FFabrivoneFirmWare;

// Creates the main window and then every dialog, in start-up order.
void Create_All_Dialogs(const std::string& exe_dir);
void Free_All_Dialogs();
