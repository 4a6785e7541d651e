#pragma once
// What the network page's four CAN buttons run for the selected slave: fill the dialog from the
// slave's record, set its caption (the dialog's text followed by the slave's address), show it
// modally and, only when it closes with OK, write it back into the record. Each returns true when
// the record was written (OK).
#include "profibus/UDevice.h"

struct Network_Page_Actions;

// "Receive CAN Frames", "Info Receive CAN", "Send CAN Frames", "Info Send CAN".
bool Show_CAN_Receive_Frames(Device& slave);
bool Show_CAN_Receive_Info(Device& slave);
bool Show_CAN_Send_Frames(Device& slave);
bool Show_CAN_Send_Info(Device& slave);

// Gives the network page's four CAN buttons the functions above.
void Connect_CAN_Dialogs(Network_Page_Actions& actions);
