#pragma once
// Set BACnet Access (model 9): the objects the gateway reads from and writes to other BACnet devices,
// kept in "BACnet_Master_Access.xml". The BACnet type of the communication parameters decides the
// address column.
#include "mapping/dialogs/Table_Page_Form.h"

class TFBACnetAccess : public Table_Page_Form {
  Q_OBJECT
 public:
  explicit TFBACnetAccess(QWidget* parent = nullptr);

  int App_BACnet_Type = 0;

  Column_Grid* ACG1;
  Column_Grid* ACG2;

  void FormShow() override;

 protected:
  Check_Context Checks_Context() const override;

 private:
  void Read_BACnet_Type();
  void Show_Address_Column();
};

extern TFBACnetAccess* FBACnetAccess;
