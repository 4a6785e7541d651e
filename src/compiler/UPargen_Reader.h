#pragma once
// Reading "pargen.xml" for the bank headers.
#include "base/Project_File_Reader.h"

#include <array>
#include <cstdint>

using Octets = std::array<uint8_t, 4>;

// Loads "pargen.xml" of the project. A project without it has no communication parameters, and
// the compile stops with that message instead of building an all-zero header.
Xml_Item_Reader Require_Pargen(Project_Xml_File& file);

// The four required elements prefix + "1" to prefix + "4" (an IP address or mask), low 8 bits each.
Octets Read_Octets(const Xml_Item_Reader& pargen, const char* prefix);
