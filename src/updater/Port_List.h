#pragma once
// The serial ports present on this host, read from the system's lists; no port is opened.
#include <string>
#include <vector>

struct Serial_Port_Entry {
  std::string path;  // device path, such as /dev/ttyACM0
  std::string name;  // the device's stable name or driver, "" when unknown
};

// Ports named in /dev/serial/by-id, then every terminal in /sys/class/tty that belongs to a device,
// each device once, in name order.
std::vector<Serial_Port_Entry> List_Serial_Ports();
// One entry as the service panel lists it: path + ": = " + name.
std::string Port_Entry_Text(const Serial_Port_Entry& entry);
