#pragma once
// The serial ports present on this computer.
#include <functional>
#include <string>
#include <vector>

// Device paths of the serial ports present ("/dev/ttyACM0", "/dev/ttyUSB0", ...), in the order of
// Sort_Port_Names. The ports are listed from the system's device information, never opened, so a
// port held open by another program is listed as well. No port present: an empty list.
std::vector<std::string> Get_Com_Ports();

// The lister every port list of the dialogs fills from: Get_Com_Ports unless replaced (tests offer
// pseudo-terminals through it).
using Com_Port_List_Function = std::function<std::vector<std::string>()>;
Com_Port_List_Function& Com_Port_Lister();
