/*
 * Builds the SDO client page form from the page that SDO_Client_Access_Page() gives.
 */
#include "mapping/dialogs/USet_SDO_Client_Access.h"

#include "mapping/USet_SDO_Client_Access.h"

TFSet_SDO_Client_Access* FSet_SDO_Client_Access = nullptr;

TFSet_SDO_Client_Access::TFSet_SDO_Client_Access(QWidget* parent) : Table_Page_Form(SDO_Client_Access_Page(), parent) {}
