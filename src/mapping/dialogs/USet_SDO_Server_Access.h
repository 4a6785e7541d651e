#pragma once
// The CANopen SDO server page (SDO in Read, SDO in Write).
#include "mapping/dialogs/Table_Page_Form.h"

class TFSet_SDO_Server_Access : public Table_Page_Form {
  Q_OBJECT
 public:
  explicit TFSet_SDO_Server_Access(QWidget* parent = nullptr);
};

extern TFSet_SDO_Server_Access* FSet_SDO_Server_Access;
