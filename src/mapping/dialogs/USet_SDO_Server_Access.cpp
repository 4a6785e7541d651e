/*
 * Builds the SDO server page form from the page that SDO_Server_Access_Page() gives.
 */
#include "mapping/dialogs/USet_SDO_Server_Access.h"

#include "mapping/USet_SDO_Server_Access.h"

TFSet_SDO_Server_Access* FSet_SDO_Server_Access = nullptr;

TFSet_SDO_Server_Access::TFSet_SDO_Server_Access(QWidget* parent) : Table_Page_Form(SDO_Server_Access_Page(), parent) {}
