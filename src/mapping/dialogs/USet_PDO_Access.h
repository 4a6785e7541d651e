#pragma once
// The CANopen PDO page (Receive PDO, Transmit PDO).
#include "mapping/dialogs/Table_Page_Form.h"

class TFSet_PDO_Access : public Table_Page_Form {
  Q_OBJECT
 public:
  explicit TFSet_PDO_Access(QWidget* parent = nullptr);
};

extern TFSet_PDO_Access* FSet_PDO_Access;
