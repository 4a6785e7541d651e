#pragma once
// Order of serial port names in the lists the user picks from.
#include <string>
#include <string_view>
#include <vector>

// True when `left` comes before `right`: runs of digits compare by their value, everything else
// byte by byte, so "/dev/ttyUSB2" comes before "/dev/ttyUSB10".
bool Port_Name_Less(std::string_view left, std::string_view right);

// Sorts by Port_Name_Less and drops repeated names.
void Sort_Port_Names(std::vector<std::string>& names);
