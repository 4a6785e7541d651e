#pragma once
// The serial ports present on this computer.
#include <string>
#include <vector>

// Device paths of the serial ports present ("/dev/ttyACM0", "/dev/ttyUSB0", ...), in the order of
// Sort_Port_Names. The ports are listed from the system's device information, never opened, so a
// port held open by another program is listed as well. No port present: an empty list.
std::vector<std::string> Get_Com_Ports();
