#pragma once
// The network page's project files: "Net_Profi.xml" (the slave list), "Profi_Opt.xml" (the master's
// watchdog factors) and, for model 7, "BACnet_SetAccess.xml" (the slaves' BACnet object rules);
// and the project's "GSD_File" folder of copied GSD files.
//
// Loading builds into fresh data and hands it over only when the whole load succeeded, so a failed
// load leaves the caller's data as it was and reports what failed and where; the caller must then not
// save over the files. Saving replaces each file whole through a temporary file.
#include "profibus/UDevice.h"

#include <string>
#include <vector>

inline constexpr const char* Default_WD_Fact1 = "0x1E";
inline constexpr const char* Default_WD_Fact2 = "0x0A";
inline constexpr const char* BACnet_SetAccess_Version = "1.103";

// The three file paths (the page passes File_Net_Profi, File_Profi_Opt and File_BACnet_SetAccess).
struct Network_File_Paths {
  std::string Net_Profi;
  std::string Profi_Opt;
  std::string BACnet_SetAccess;
};

// What the files hold: the slave list and the watchdog factors as typed.
struct Network_Data {
  std::vector<Device> Devices;
  std::string WD_Fact1 = Default_WD_Fact1;
  std::string WD_Fact2 = Default_WD_Fact2;
};

enum class Net_File_Status {
  Ok,
  Malformed,          // not well-formed XML, or it could not be read
  Missing_Element,    // a mandatory element or attribute is missing
  Bad_Number,         // a mandatory number does not convert
  Unsafe_File_Name,   // "Name_GSD" is not a plain file name
  Write_Failed,       // a file could not be written; the old file is untouched
};

struct Net_File_Result {
  Net_File_Status Status = Net_File_Status::Ok;
  std::string File;     // the file that failed
  std::string Element;  // the element or attribute that failed (empty for a whole-file failure)
  int32_t Item = -1;    // 0-based position of the "Device" or "row" that failed; -1 when none
  std::string List;     // the list of the "row" that failed (its fields are attributes); empty for a "Device"
  bool Ok() const { return Status == Net_File_Status::Ok; }
};

// Carica_XML: loads the three files for this model. A missing file is no error (empty list, default
// factors, no rules). On failure `data` is untouched.
Net_File_Result Carica_XML(const Network_File_Paths& paths, int model, Network_Data& data);
// Salva_XML: writes "Net_Profi.xml", "Profi_Opt.xml" and, for model 7, "BACnet_SetAccess.xml".
// Stops at the first file that cannot be written.
Net_File_Result Salva_XML(const Network_File_Paths& paths, int model, const Network_Data& data);

// The single files. Each Load_ leaves its output untouched on failure.
Net_File_Result Load_Net_Profi(const std::string& path, int model, std::vector<Device>& devices);
Net_File_Result Save_Net_Profi(const std::string& path, int model, const std::vector<Device>& devices);
Net_File_Result Load_Profi_Opt(const std::string& path, std::string& wd_fact1, std::string& wd_fact2);
Net_File_Result Save_Profi_Opt(const std::string& path, const std::string& wd_fact1, const std::string& wd_fact2);
// Distributes the rows onto the slaves of `devices` (rows naming no slave are dropped).
Net_File_Result Load_BACnet_SetAccess(const std::string& path, std::vector<Device>& devices);
Net_File_Result Save_BACnet_SetAccess(const std::string& path, const std::vector<Device>& devices);

// The document texts as the files hold them (what the savers write).
std::string Net_Profi_Text(int model, const std::vector<Device>& devices);
std::string Profi_Opt_Text(const std::string& wd_fact1, const std::string& wd_fact2);
std::string BACnet_SetAccess_Text(const std::vector<Device>& devices);

// True for models whose records carry CAN frames (11 and 12) or BACnet rules (7).
bool Model_Has_CAN_Frames(int model);
bool Model_Has_BACnet_Rules(int model);

// ---- The project's "GSD_File" folder ----

// A plain file name: not empty, not "." or "..", no path separator ("/" or "\"), no NUL.
bool Is_Plain_File_Name(const std::string& name);
// The project's "GSD_File" folder.
std::string GSD_Folder(const std::string& project_folder);
// Creates the folder (and missing parents); true when it exists afterwards.
bool Ensure_GSD_Folder(const std::string& project_folder);
// The path of the copy named `file_name` in the folder; empty when the name is not a plain file name.
std::string GSD_Copy_Path(const std::string& project_folder, const std::string& file_name);

// What adding a slave from `source` would do.
struct GSD_Copy_Plan {
  std::string Copy_Path;       // where the copy goes (empty: the source has no plain file name)
  bool Is_The_Copy = false;    // the source is the copy itself (the same path, or the same file)
  bool Target_Exists = false;  // a file of that name already is in the folder (ask before overwriting)
};
GSD_Copy_Plan Plan_GSD_Copy(const std::string& source, const std::string& project_folder);
// Copies the file through a temporary file; false when reading or writing fails.
bool Copy_GSD_File(const std::string& source, const std::string& copy_path);
