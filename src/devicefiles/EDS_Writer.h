#pragma once
// The CANopen electronic data sheet (EDS 4.0) of the gateway's CANopen side: a fixed device with ten
// receive and ten transmit PDOs whose COB-IDs come from the project's "pdo.xml" when it exists.
#include "devicefiles/Device_File.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int Pdo_Count = 10;
inline constexpr uint32_t Default_Receive_Cob_Id = 0x200;
inline constexpr uint32_t Default_Transmit_Cob_Id = 0x180;

// The item counts of the lists "Profi_OUT_to_TPDO" (receive PDOs) and "Profi_IN_to_TPDO" (transmit
// PDOs) and the COB-IDs of their first ten items.
struct PDO_Cob_Ids {
  int Num_Cob_Id_OUT = 0;
  std::array<uint32_t, Pdo_Count> Cob_Id_OUT{};
  int Num_Cob_Id_IN = 0;
  std::array<uint32_t, Pdo_Count> Cob_Id_IN{};
};

// Reads "pdo.xml" of `project_folder`; no file gives both counts 0. A malformed file, an item without
// "Cob_Id" or one that is no number from 0 to 0xFFFFFFFF raise a Compile_Failure.
PDO_Cob_Ids Read_PDO_Cob_Ids(const std::string& project_folder);
// The sections of the file, one line a text, without line ends.
Text_Lines Write_EDS(const PDO_Cob_Ids& cob_ids);
// Writes the EDS file of the open project (Path_Project) to `path`. A reading or writing failure is
// shown in an error box and nothing is written. True when the file was written.
bool Create_EDS_File(const std::string& path);
