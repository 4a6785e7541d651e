#pragma once
#include <string>

// Opens a web address or file through the desktop's default handler.
bool Open_Link(const std::string& target);
