/*
 * Builds the PDO page form from the page that PDO_Access_Page() gives.
 */
#include "mapping/dialogs/USet_PDO_Access.h"

#include "mapping/USet_PDO_Access.h"

TFSet_PDO_Access* FSet_PDO_Access = nullptr;

TFSet_PDO_Access::TFSet_PDO_Access(QWidget* parent) : Table_Page_Form(PDO_Access_Page(), parent) {}
