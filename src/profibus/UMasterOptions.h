#pragma once
// The master's watchdog: factor 1 x factor 2 x 10 milliseconds, each factor 1 to 255, the time at
// least 20 milliseconds. The factors are texts as typed (decimal, or hexadecimal after "$" or "0x").
#include <string>

// The watchdog time in milliseconds; 0 when the factors are not valid.
int Watchdog_Time(const std::string& fact1, const std::string& fact2);
// What the dialog shows for the factors: the time followed by " msec", or "Invalid".
std::string Watchdog_Text(const std::string& fact1, const std::string& fact2);
