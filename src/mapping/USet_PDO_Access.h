#pragma once
// The CANopen PDO page of models 8 and 13: Receive PDO and Transmit PDO tables of "PDO_Access.xml".
#include "mapping/Table_Layout.h"

const Page_Layout& PDO_Access_Page();
