#pragma once
// The message for a network file that could not be loaded or written, naming the file, the element
// and the "Device" where it failed; shared by the network page and the compiler.
#include "profibus/UNet_Files.h"

#include <string>

std::string Net_File_Failure(const Net_File_Result& result);
