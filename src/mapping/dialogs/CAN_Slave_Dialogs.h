#pragma once
// What the network page's four CAN buttons run for the selected slave: fill the dialog from the
// slave's record, set its caption, show it modally and, only when it closes with OK, write it back
// into the record. Each returns true when the record was written (OK).
#include "profibus/UDevice.h"

class CAN_Info_Form;

// "Info Receive CAN" and "Info Send CAN": the byte mapping of the receive or send frames.
bool Show_CAN_Receive_Info(Device& slave);
bool Show_CAN_Send_Info(Device& slave);
// The same on a given byte-mapping form.
bool Show_CAN_Info(CAN_Info_Form& form, Device& slave);
