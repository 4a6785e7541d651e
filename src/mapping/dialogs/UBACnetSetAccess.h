#pragma once
// BACnet Set Access (model 7): the read and write rules of one slave (edit mode, opened by the network
// page) or of every slave, read only, from the rules file (view mode, the main window's "BACnet
// Access"). A double click on an Eng. Unit cell in edit mode opens the unit picker.
#include "mapping/dialogs/Table_Page_Form.h"

struct Device;

class TFBACnetSetAccess : public Table_Page_Form {
  Q_OBJECT
 public:
  explicit TFBACnetSetAccess(QWidget* parent = nullptr);

  // Set by the caller before each showing.
  int NByte_IN = 0;
  int NByte_OUT = 0;
  bool Only_View = false;

  Column_Grid* ACG_BACnet_in_Read;
  Column_Grid* ACG_BACnet_in_Write;

  void FormShow() override;
  void Btn_OKClick() override;

 protected:
  Check_Context Checks_Context() const override;

 private:
  void Set_Columns_For_Mode();
  void Pick_Eng_Unit(Column_Grid& grid, int col, int row);
  void ACG_BACnet_in_WriteComboChange(int col, int row, const QString& value);
};

extern TFBACnetSetAccess* FBACnetSetAccess;

// The network page's "Set BACnet Access": the slave's rules in the page; on OK the rows kept are the
// rows checked. True when the page closed with OK.
bool Edit_BACnet_Rules(Device& slave);
// The main window's "BACnet Access": every slave's rules, nothing kept.
void Show_BACnet_Rules();
