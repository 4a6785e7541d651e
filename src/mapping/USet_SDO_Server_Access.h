#pragma once
// The CANopen SDO server page of models 8 and 13: SDO in Read and SDO in Write tables of
// "SDO_Server_Access.xml", objects 0x2000 to 0x5FFF of the gateway's own dictionary.
#include "mapping/Table_Layout.h"

const Page_Layout& SDO_Server_Access_Page();
