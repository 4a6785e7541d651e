#pragma once
// The CANopen PDO page of models 8 and 13: Receive PDO and Transmit PDO tables of "PDO_Access.xml".
#include "mapping/Table_Spec.h"

const Page_Spec& PDO_Access_Page();
