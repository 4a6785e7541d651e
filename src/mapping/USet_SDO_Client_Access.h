#pragma once
// The CANopen SDO client page of models 8 and 13: SDO Read and SDO Write tables of "SDO_Client_Access.xml".
#include "mapping/Table_Layout.h"

const Page_Layout& SDO_Client_Access_Page();
