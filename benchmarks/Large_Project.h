#pragma once
// A 125-slave project whose slaves share ten large modular GSD files (Large_Gsd.h): "pargen.xml",
// "Net_Profi.xml" and the ten GSD copies in a scratch folder, removed at exit. Used by the compiler's
// and the network page's benchmarks.
#include "Large_Gsd.h"
#include "platform/File_Io.h"
#include "profibus/UNet_Files.h"
#include "support/Temp_Folder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace large_gsd {

inline constexpr int Slave_Count = 125;
inline constexpr int Gsd_File_Count = 10;
inline constexpr int Modules_Per_Slave = 8;

inline std::string Gsd_Name(int file) { return "large_" + std::to_string(file) + ".gsd"; }

// A project folder with pargen.xml, Net_Profi.xml and the ten GSD copies; removed at exit.
class Large_Project {
 public:
  Large_Project()
  {
    std::filesystem::create_directories(folder_ / "bin");
    Ensure_GSD_Folder(folder_.string());
    const std::string gsd = Large_Modular_Gsd();
    for (int file = 0; file < Gsd_File_Count; ++file)
      Write_File_Atomic(GSD_Copy_Path(folder_.string(), Gsd_Name(file)), gsd + "; copy " + std::to_string(file) + "\r\n");
    Write_File_Atomic((folder_ / "pargen.xml").string(),
                      "<Par_Gen><Profi_ID>125</Profi_ID><Profi_Baud>7</Profi_Baud><CANopen_ID>5</CANopen_ID></Par_Gen>");
    std::vector<Device> devices;
    for (int id = 0; id < Slave_Count; ++id) {
      Device slave;
      slave.ID = id;
      slave.ID_Modbus = id;
      slave.Nome_GDS = Gsd_Name(id % Gsd_File_Count);
      slave.Model_N = "\"Remote IO Station 300\"";
      slave.Vendor_N = "\"Veltrano Benchmark Devices\"";
      slave.Index_N = 0x0ABC;
      slave.Prm_Data.assign(12, 0);
      slave.Num_Inp = 16;
      slave.Num_Out = 16;
      for (int m = 0; m < Modules_Per_Slave; ++m)
        slave.Mod_Sel.push_back(TModulo{1 + (id * 7 + m * 31) % Module_Count, "", 0, {}});
      slave.Prm_Data_Module.resize(slave.Mod_Sel.size());
      devices.push_back(slave);
    }
    Write_File_Atomic((folder_ / "Net_Profi.xml").string(), Net_Profi_Text(13, devices));
  }
  std::string Folder() const { return folder_.string(); }

 private:
  Temp_Folder temp_{"compiler_bench"};
  std::filesystem::path folder_ = temp_.Path();
};

}  // namespace large_gsd
