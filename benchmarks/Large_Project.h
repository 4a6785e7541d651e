#pragma once
// Projects of real size whose slaves use large modular GSD files (Large_Gsd.h), written into a scratch
// folder that is removed at exit: "pargen.xml", "Net_Profi.xml" and the GSD copies. The default is the
// 125-slave project: eight modules a slave, ten GSD files of 180 to 256 KB. Used by the compiler's, the
// network page's and the slave editor's benchmarks.
#include "Large_Gsd.h"
#include "Run_Self.h"
#include "platform/File_Io.h"
#include "profibus/UDevice.h"
#include "profibus/UGSD.h"
#include "profibus/UNet_Files.h"
#include "support/Temp_Folder.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace large_gsd {

inline constexpr int Slave_Count = 125;
inline constexpr int Gsd_File_Count = 10;
inline constexpr int Modules_Per_Slave = 8;
// The modules of the ten files, from the largest (256 KB) down to 180 KB.
inline constexpr int File_Module_Counts[Gsd_File_Count] = {332, 313, 294, 275, 256, 236, 217, 198, 178, 159};

inline std::string Gsd_Name(int file) { return "large_" + std::to_string(file) + ".gsd"; }

struct Project_Shape {
  int slaves = Slave_Count;
  int modules_per_slave = Modules_Per_Slave;
  int files = Gsd_File_Count;  // the first `files` of File_Module_Counts, slave n on file n % files
};

// A slave as the slave editor's OK stores it: its modules spread over its file `gsd`, with their
// parameter bytes and the file's user parameters.
inline Device Stored_Slave(int id, const TGSD_File& gsd, const Project_Shape& shape)
{
  Device slave;
  slave.ID = id;
  slave.ID_Modbus = id;
  slave.Nome_GDS = Gsd_Name(id % shape.files);
  slave.Model_N = gsd.Model_Name;
  slave.Vendor_N = gsd.Vendor_Name;
  slave.Index_N = gsd.Ident_Number;
  const std::span<const uint8_t> user = gsd.User_Prm_Modify_In_Use();
  slave.Prm_Data.assign(user.begin(), user.end());
  slave.Prm_Data_Modify = slave.Prm_Data;
  const int modules = static_cast<int>(gsd.Modules_List.size());
  for (int m = 0; m < shape.modules_per_slave; ++m) {
    const TModule& module = gsd.Modules_List[static_cast<size_t>((id * 7 + m * 31) % modules)];
    slave.Mod_Sel.push_back(Modulo_From_Module(module));
    slave.Prm_Data_Module.push_back(Prm_Data_From_Module(module));
    slave.Num_Inp += module.Byte_In();
    slave.Num_Out += module.Byte_Out();
  }
  return slave;
}

// Writes the project of `shape` into the folder: pargen.xml, Net_Profi.xml and the GSD copies, each
// slave stored as the slave editor's OK stores it.
inline void Write_Large_Project(const std::filesystem::path& folder, Project_Shape shape = {})
{
  std::filesystem::create_directories(folder / "bin");
  Ensure_GSD_Folder(folder.string());
  std::vector<TGSD_File> decoded(static_cast<size_t>(shape.files));
  for (int file = 0; file < shape.files; ++file) {
    const std::string copy = GSD_Copy_Path(folder.string(), Gsd_Name(file));
    Write_File_Atomic(copy, Large_Modular_Gsd(File_Module_Counts[file]) + "; copy " + std::to_string(file) + "\r\n");
    decoded[static_cast<size_t>(file)].NameFile_GSD = copy;
    decoded[static_cast<size_t>(file)].Decode_File();
  }
  Write_File_Atomic((folder / "pargen.xml").string(),
                    "<Par_Gen><Profi_ID>125</Profi_ID><Profi_Baud>7</Profi_Baud><CANopen_ID>5</CANopen_ID></Par_Gen>");
  std::vector<Device> devices;
  for (int id = 0; id < shape.slaves; ++id)
    devices.push_back(Stored_Slave(id, decoded[static_cast<size_t>(id % shape.files)], shape));
  Write_File_Atomic((folder / "Net_Profi.xml").string(), Net_Profi_Text(13, devices));
}

// The project's folder, written by Write_Large_Project; removed at exit.
class Large_Project {
 public:
  explicit Large_Project(Project_Shape shape = {}) { Write_Large_Project(folder_, shape); }
  std::string Folder() const { return folder_.string(); }
  // Bytes of the largest GSD file of the project.
  size_t Largest_File_Bytes() const { return std::filesystem::file_size(GSD_Copy_Path(Folder(), Gsd_Name(0))); }

 private:
  Temp_Folder temp_{"large_project"};
  std::filesystem::path folder_ = temp_.Path();
};

// A benchmark program run with this flag and a folder writes the default project there and ends: its
// main hands such a run to Write_Large_Project.
inline constexpr const char* Fill_Project_Flag = "--fill-project";

// The default project written by this program run once more (Fill_Project_Flag), into a folder removed
// at exit. Decoding its GSD files then leaves nothing in the heap of the process that opens it: a page
// opened there finds the heap as the program's own start-up leaves it. (Left in the heap, the decoded
// files' freed memory is what the page's first opening is handed; on an X server without a session
// bus address the start-up forks, to launch a bus, after that memory was written, and each of its
// pages is then faulted in again.)
class Large_Project_Apart {
 public:
  Large_Project_Apart()
  {
    std::string output;
    written_ = Run_Self({Fill_Project_Flag, temp_.Path()}, output);
  }
  bool Written() const { return written_; }
  const std::string& Folder() const { return temp_.Path(); }

 private:
  Temp_Folder temp_{"large_project"};
  bool written_ = false;
};

}  // namespace large_gsd
