#pragma once
// The slave editor's logic without widgets: opening a slave on its GSD copy, the module selection
// within the file's limits, the texts of the Module Selection page, the OK checks and the model layout.
#include "platform/Message_Box.h"
#include "profibus/UDevice.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Profi_Dev_Text {
inline constexpr int Model_Name = 213;
inline constexpr int Vendor_Name = 214;
inline constexpr int Ident_Number = 215;
inline constexpr int Prm_Data_Len = 216;
inline constexpr int Prm_Data = 217;
inline constexpr int No = 334;
inline constexpr int Yes = 335;
inline constexpr int Max_Module_Reached = 327;
inline constexpr int Max_Input_Reached = 328;
inline constexpr int Max_Output_Reached = 329;
inline constexpr int Max_Data_Reached = 330;
inline constexpr int No_Module_Selected = 331;
inline constexpr int Bad_Modbus_Timeout = 332;
inline constexpr int Bad_Slave_ID = 333;
inline constexpr int Broadcast_With_Input = 876;
inline constexpr int GSD_File_Name = 978;
inline constexpr int Gsd_Missing = 1121;
inline constexpr int Gsd_Not_Decoded = 1122;
inline constexpr int Stored_Changes_Title = 1150;
inline constexpr int Stored_Slot = 1151;
inline constexpr int Stored_Reference = 1152;
inline constexpr int Stored_Module_Dropped = 1153;
inline constexpr int Stored_Prm_Defaults = 1154;
inline constexpr int Stored_Changes_Question = 1155;
}  // namespace Profi_Dev_Text

// ---- Opening ----

// Decodes `file` into a fresh `gsd` that then names `shown_path` (the copy the slave will use; the
// same path unless the page hands over a file waiting to replace the copy). On failure the error
// text for the box, naming the copy: the file is missing, or it cannot be read.
std::optional<std::string> Decode_Slave_Gsd(TGSD_File& gsd, const std::string& file, const std::string& shown_path);

// What reopening a stored slave could not keep.
enum class Stored_Module_Loss {
  Dropped,      // the file no longer holds the module's reference
  Prm_Defaults  // its stored parameter bytes no longer fit: the file's defaults are used
};
struct Stored_Module_Change {
  int32_t Slot = 0;  // 1-based place in the stored selection
  int32_t Reference = 0;
  Stored_Module_Loss Loss = Stored_Module_Loss::Dropped;
  bool operator==(const Stored_Module_Change&) const = default;
};

// Rebuilds a stored slave's selection in `gsd`: modules made by hand as stored, GSD modules copied
// from the file with their stored parameter bytes when the length still fits; then the stored user
// parameter bytes (at most one parameter area). Gives what could not be kept.
std::vector<Stored_Module_Change> Aggiorna_Moduli_Selected(TGSD_File& gsd, const std::vector<TModulo>& stored,
                                                           const std::vector<TModulo_Prm_Data>& stored_prm,
                                                           const std::vector<uint8_t>& prm_data_modify);
// The confirmation that lists the changes, one line each.
std::string Stored_Changes_Text(const std::vector<Stored_Module_Change>& changes);

// ---- Module Selection page ----

struct Main_Object_Texts {
  std::string Model_Name, Vendor_Name, Ident_Number, GSD_File_Name, Prm_Data_Len, Prm_Data;
  std::string Max_Input, Max_Output, Max_Data, Max_Module, Input, Output;
};
// The header labels, limits and bytes in use.
Main_Object_Texts Main_Object_GSD_Texts(const TGSD_File& gsd);

// "Name", "Input", "Output", "Module Prm" of a module.
std::vector<std::string> Module_Row(const TModule& module);
// "Slot" (from 1) and the module's row.
std::vector<std::string> Selected_Module_Row(int32_t slot, const TModule& module);
// The widest texts of the module grids' columns, for their widths: a count of bytes, of slots or a
// byte position ("245", a parameter area's size, is above every count a slave has), and every
// "Module Prm" text at its widest.
inline constexpr const char* Widest_Count_Text = "245";
std::vector<std::string> Module_Prm_Texts();
// The 16 "Configuration Data" cells: the identifier bytes in hexadecimal, blank after Len_Config.
std::array<std::string, 16> Conf_Cells(const TModule& module);

// The message that refuses adding `module` to the selection; 0 when it fits the file's limits.
int Insert_Refusal(const TGSD_File& gsd, const TModule& module);
// Adds a copy of Modules_List[index] when it fits; the refusal's text otherwise (0: inserted or no
// such module).
int Insert_Module(TGSD_File& gsd, int32_t index);
// Replaces the selection by the file's modules as far as the limits allow; the refusals in the order
// they are shown.
std::vector<int> Insert_All_Modules(TGSD_File& gsd);
// Removes the selected module at `index` (0-based); any other index changes nothing.
void Remove_Module(TGSD_File& gsd, int32_t index);

// ---- OK ----

struct Ok_Entries {
  std::string ID;
  bool Modbus_TO_Checked = false;
  std::string TO_Modbus;
  bool Send_In_Broadcast = false;
};
struct Ok_Box {
  Box_Kind Kind = Box_Kind::Error;
  int Text = 0;
  bool operator==(const Ok_Box&) const = default;
};
struct Ok_Verdict {
  std::vector<Ok_Box> Boxes;  // in the order they are shown
  bool Closes = false;
};
// The OK checks in their order: the ID, the warning for an empty selection, the Modbus time-out,
// broadcast without input bytes.
Ok_Verdict Check_Ok_Entries(const Ok_Entries& entries, const TGSD_File& gsd);

// ---- Capabilities and model layout ----

// The five features and the eleven baud rates, in the page's order: supported or not.
std::array<bool, 16> Capabilities(const TGSD_File& gsd);

struct Options_Layout {
  bool Modbus_ID_Shown = false;
  int Caption_Text = 0;
  bool Row_Shown = true;  // false: the time-out check box, edit and unit are hidden
  int Caption_Width = 0;
  int Edit_Left = 0;
  int Unit_Left = 0;
};
// The Options page and the Modbus ID of a model, set at each opening.
Options_Layout Options_Layout_For(int model);
// Created once: model 7 hides the broadcast, configuration and Modbus ID controls; models 2 and 3
// hide the PROFIBUS time-out box and put the time-out row higher.
bool Model_Hides_Modbus_Controls(int model);
bool Model_Has_Profi_Timeout(int model);
int Timeout_Row_Top(int model);
