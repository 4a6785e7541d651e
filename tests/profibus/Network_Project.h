#pragma once
// A model 13 project with two slaves, as the network page leaves it: the slaves at addresses 3 and 4
// with their GSD copies "io.gsd" and "io_b.gsd", "Net_Profi.xml" and "Profi_Opt.xml" in the writers'
// form, and a "pargen.xml" with the master at address 20. Also the slave blocks that "Update Device"
// compiles for it, worked out by hand.
#include "platform/File_Io.h"
#include "profibus/UNet_Files.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace network_project {

inline const char* const Io_Gsd =
    "#Profibus_DP\r\nGSD_Revision = 1\r\nVendor_Name = \"Veltrano Test\"\r\nModel_Name = \"IO 2-4\"\r\n"
    "Ident_Number = 0x1234\r\nMin_Slave_Intervall = 1\r\nMax_Module = 8\r\n"
    "Module = \"2 Byte Out\" 0x21\r\n1\r\nEndModule\r\n"
    "Module = \"4 Byte In, 2 parameters\" 0x13\r\n2\r\nExt_Module_Prm_Data_Len = 2\r\n"
    "Ext_User_Prm_Data_Const(0) = 0x05,0x06\r\nEndModule\r\n";
inline const char* const Io_B_Gsd =
    "#Profibus_DP\r\nGSD_Revision = 1\r\nVendor_Name = \"Veltrano Test\"\r\nModel_Name = \"IO B\"\r\n"
    "Ident_Number = 0x4321\r\nMin_Slave_Intervall = 2\r\nMax_Module = 8\r\n"
    "Module = \"2 Byte Out\" 0x21\r\n1\r\nEndModule\r\n"
    "Module = \"4 Byte In, 2 parameters\" 0x13\r\n2\r\nExt_Module_Prm_Data_Len = 2\r\n"
    "Ext_User_Prm_Data_Const(0) = 0x05,0x06\r\nEndModule\r\n";

// The records as the slave editor stores them: slave 3 with module 1 ("2 Byte Out"), slave 4 with
// module 2 and its parameter bytes 05 06.
inline std::vector<Device> Slaves()
{
  Device first;
  first.ID = first.ID_Modbus = 3;
  first.Nome_GDS = "io.gsd";
  first.Model_N = "\"IO 2-4\"";
  first.Vendor_N = "\"Veltrano Test\"";
  first.Index_N = 0x1234;
  first.Num_Out = 2;
  first.TO_Modbus = 1000;
  first.Min_Slave_Intervall = 1;
  first.Mod_Sel = {TModulo{1, "", 0, {}}};
  first.Prm_Data_Module = {TModulo_Prm_Data{}};
  Device second = first;
  second.ID = second.ID_Modbus = 4;
  second.Nome_GDS = "io_b.gsd";
  second.Model_N = "\"IO B\"";
  second.Index_N = 0x4321;
  second.Num_Inp = 4;
  second.Num_Out = 0;
  second.Min_Slave_Intervall = 2;
  second.Mod_Sel = {TModulo{2, "", 0, {}}};
  second.Prm_Data_Module = {TModulo_Prm_Data{2, {0x05, 0x06}}};
  return {first, second};
}

inline bool Write(const std::string& project_folder)
{
  std::filesystem::create_directories(std::filesystem::path(project_folder) / "bin");
  return Ensure_GSD_Folder(project_folder) &&
         Write_File_Atomic(GSD_Copy_Path(project_folder, "io.gsd"), Io_Gsd) &&
         Write_File_Atomic(GSD_Copy_Path(project_folder, "io_b.gsd"), Io_B_Gsd) &&
         Write_File_Atomic(Join_Path(project_folder, "pargen.xml"),
                           "<Par_Gen><Profi_ID>20</Profi_ID><Profi_Baud>10</Profi_Baud><CANopen_ID>5</CANopen_ID></Par_Gen>") &&
         Write_File_Atomic(Join_Path(project_folder, "Net_Profi.xml"), Net_Profi_Text(13, Slaves())) &&
         Write_File_Atomic(Join_Path(project_folder, "Profi_Opt.xml"), Profi_Opt_Text("0x1E", "0x0A"));
}

// Offset of the slave blocks in "bank.bin": after the 2048-byte header and the 2560-byte station table.
inline constexpr size_t Slave_Blocks_Offset = 2048 + 2560;

// The slave blocks of both slaves with the watchdog factors `fact1` and `fact2`: for each, the
// Set_Prm block (length, lock and watchdog status 0x88, the factors, minimum station delay 0x0B, ident
// number, group 0, module parameters), the Chk_Cfg block and the output block.
inline std::string Slave_Blocks(uint8_t fact1, uint8_t fact2)
{
  const std::vector<uint8_t> bytes = {
      0x07, 0x88, fact1, fact2, 0x0B, 0x12, 0x34, 0x00,              // slave 3: Set_Prm
      0x01, 0x21,                                                    // Chk_Cfg
      0x02, 0x00, 0x00,                                              // two output bytes
      0x09, 0x88, fact1, fact2, 0x0B, 0x43, 0x21, 0x00, 0x05, 0x06,  // slave 4: Set_Prm
      0x01, 0x13,                                                    // Chk_Cfg
      0x00,                                                          // no output bytes
  };
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace network_project
