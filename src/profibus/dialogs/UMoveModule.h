#pragma once
// Change Module Position: the new slot of a selected module, picked from a list.
#include "platform/qt/Dialog_Frame.h"

class QComboBox;
class QLabel;
class QPushButton;

class TFMoveModule : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFMoveModule(QWidget* parent = nullptr);
  void Set_Lang();

  QLabel* Label1;
  QComboBox* CB_Pos;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;
};

extern TFMoveModule* FMoveModule;
