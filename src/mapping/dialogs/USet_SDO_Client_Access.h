#pragma once
// The CANopen SDO client page (SDO Read, SDO Write).
#include "mapping/dialogs/Table_Page_Form.h"

class TFSet_SDO_Client_Access : public Table_Page_Form {
  Q_OBJECT
 public:
  explicit TFSet_SDO_Client_Access(QWidget* parent = nullptr);
};

extern TFSet_SDO_Client_Access* FSet_SDO_Client_Access;
