#pragma once
// The GSD file of a gateway of the family seen as a modular PROFIBUS DP slave: input and output
// modules of up to 64 bytes, sized from the byte counts of the project's "pargen.xml".
#include "devicefiles/Device_File.h"

#include <string>

inline constexpr int DP_Max_Data_Length = 244;
inline constexpr int Bytes_Per_Module = 64;

// The two byte counts and the modules that carry them.
struct Profi_Data_Len {
  int Input_Bytes = 0;
  int Output_Bytes = 0;
  int Input_Modules = 0;
  int Output_Modules = 0;
};
Profi_Data_Len Profi_Data_Len_Of(int input_bytes, int output_bytes);

// "Profi_NB_IN" and "Profi_NB_OUT" of "pargen.xml" in `project_folder`; a missing file or element
// counts 0. A malformed file, a text that is no whole number or a count outside 0 to 244 raise a
// Compile_Failure.
Profi_Data_Len Read_Profi_Data_Len(const std::string& project_folder);
// The file, one line a text, without line ends.
Text_Lines Write_Slave_GSD(const Profi_Data_Len& lengths);
// Writes the GSD file of the open project (Path_Project) to `path`. A reading or writing failure is
// shown in an error box and nothing is written. True when the file was written.
bool Create_GSD_File(const std::string& path);
