/*
 * Implements the network page's logic: the tree's texts, the slave editor's input and the storing
 * of its result, adding and modifying slaves, and loading, checking and saving the files. Adding a
 * slave first places the GSD copy, possibly as a ".new" file waiting beside an existing copy. It
 * then runs the editor on that copy, stores the result into a fresh record, and commits the
 * waiting file before the record is appended. Loading resets the data and loads each file on its
 * own, keeping the first failure. Every function works only through its parameters; failures reach
 * the user through message boxes.
 */
#include "profibus/UPROFI_Network.h"

#include "base/Model_Table.h"
#include "base/ULanguage.h"
#include "platform/Conversions.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "profibus/Net_File_Failure.h"
#include "profibus/Slave_Texts.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Only models 0 and 1 show Modbus IDs in the tree and check them for duplicates.
bool Shows_Modbus_ID(int model) { return model == 0 || model == 1; }
// For models 2 and 3 the PROFIBUS reset is forced off both in the editor's checkbox and in the
// stored record.
bool Keeps_No_PROFIBUS_Reset(int model) { return model == 2 || model == 3; }

// Keeps only the low byte of each value through the cast: 300 becomes 44 and -1 becomes 255.
std::vector<uint8_t> As_Bytes(const std::vector<int32_t>& values)
{
  std::vector<uint8_t> bytes;
  for (int32_t value : values) bytes.push_back(static_cast<uint8_t>(value));
  return bytes;
}

std::vector<int32_t> As_Values(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// For example "dir/x.gsd" gives "x.gsd".
std::string File_Name_Part(const std::string& path) { return std::filesystem::path(path).filename().string(); }

void Show_Error(const std::string& text) { Show_Message(Box_Kind::Error, text); }

// The copy of a chosen GSD file in the project, placed for the slave editor.
struct Placed_Copy {
  std::string Copy_Path;
  std::string Decode_File;  // the copy, or the file waiting beside it to replace it
  // True while a ".new" file waits to replace the copy rather than being the copy itself.
  bool Pending() const { return Decode_File != Copy_Path; }
};

// For example "GSD_File/x.gsd" gives "GSD_File/x.gsd.new".
std::string Pending_Copy_Path(const std::string& copy_path) { return copy_path + ".new"; }

void Remove_Pending(const Placed_Copy& copy)
{
  std::error_code ignored;
  // A removal that fails is ignored and leaves the waiting file on disk.
  if (copy.Pending()) std::filesystem::remove(copy.Decode_File, ignored);
}

// Copies `source` for the editor; false (after the question's No or an error box) when it must stop.
bool Place_Copy(const std::string& source, const std::string& project_folder, Placed_Copy& copy)
{
  const GSD_Copy_Plan plan = Plan_GSD_Copy(source, project_folder);
  // A source with no plain file name and a folder that cannot be created end in the same error
  // box.
  if (plan.Copy_Path.empty() || !Ensure_GSD_Folder(project_folder)) {
    Show_Error(Lang(Text_Gsd_Not_Copied) + source);
    return false;
  }
  copy.Copy_Path = copy.Decode_File = plan.Copy_Path;
  // The source already is the copy, so nothing is copied and the editor decodes the copy in place.
  if (plan.Is_The_Copy) return true;
  if (plan.Target_Exists) {
    if (Show_Message(Box_Kind::Confirm_Yes_No, Lang(Text_Same_Gsd_File_Name_Question)) != Box_Answer::Yes) return false;
    // After Yes the new file goes beside the old copy, so the old copy survives if the editor is
    // cancelled.
    copy.Decode_File = Pending_Copy_Path(plan.Copy_Path);
  }
  if (Copy_GSD_File(source, copy.Decode_File)) return true;
  // Drops a partly written waiting file; when nothing is pending this does nothing.
  Remove_Pending(copy);
  Show_Error(Lang(Text_Gsd_Not_Copied) + source);
  return false;
}

// The editor confirmed: a waiting file replaces the copy. False (after an error box) when it cannot.
bool Commit_Copy(const Placed_Copy& copy)
{
  if (!copy.Pending()) return true;
  std::error_code error;
  // std::filesystem::rename replaces the existing copy with the waiting file.
  std::filesystem::rename(copy.Decode_File, copy.Copy_Path, error);
  if (!error) return true;
  Remove_Pending(copy);
  Show_Error(Lang(Text_Gsd_Not_Replaced) + copy.Copy_Path);
  return false;
}

// Overwrites every GSD-derived field. Mod_Sel and Prm_Data_Module are rebuilt together, one entry
// per selected module, so their indexes match.
void Fill_From_GSD(const TGSD_File& gsd, Device& record)
{
  record.Model_N = gsd.Model_Name;
  record.Vendor_N = gsd.Vendor_Name;
  record.Index_N = gsd.Ident_Number;
  record.Prm_Data_Len = gsd.Max_User_Prm_Data_Len;
  record.Prm_Data = As_Values(gsd.User_Prm_Const_In_Use());
  record.Prm_Data_Modify = As_Values(gsd.User_Prm_Modify_In_Use());
  record.Num_Inp = gsd.Byte_In_Used();
  record.Num_Out = gsd.Byte_Out_Used();
  record.Use_Usr_PRM_Manually = gsd.Use_Usr_PRM_Manually;
  record.Len_Usr_PRM_Manually = gsd.Len_Usr_PRM_Manually;
  record.Data_Usr_PRM_Manually = gsd.Data_Usr_PRM_Manually;
  record.Min_Slave_Intervall = gsd.Min_Slave_Intervall;
  record.Mod_Sel.clear();
  record.Prm_Data_Module.clear();
  for (const TModule& module : gsd.Selected_Modules) {
    record.Mod_Sel.push_back(Modulo_From_Module(module));
    record.Prm_Data_Module.push_back(Prm_Data_From_Module(module));
  }
}

// Empties the BACnet rule lists and the CAN frames, which a new slave must not inherit.
void Clear_Mappings(Device& record)
{
  record.BACnet_Object_Read_List.clear();
  record.BACnet_Object_Write_List.clear();
  record.Num_Rec_Frames_CAN = 0;
  record.Def_Rec_Frame_CAN = {};
  record.Num_Send_Frames_CAN = 0;
  record.Def_Send_Frame_CAN = {};
}

std::string Same_ID_Message(int first_text, int second_text, const Device& first, const Device& second)
{
  // Builds the first text, "first name" in quotes, the second text, then "second name" in quotes.
  return Lang(first_text) + "\"" + first.Model_N + "\"" + Lang(second_text) + "\"" + second.Model_N + "\"";
}

// The first pair of different slaves, in list order, whose `key` is equal; the message for it.
template <class Key>
std::string First_Same_Key(const std::vector<Device>& devices, Key key, int first_text, int second_text)
{
  // Checks every ordered pair, so the pair reported has the lowest first index: IDs [3,5,3] report
  // slaves 0 and 2. Empty and single-slave lists give "".
  for (size_t i = 0; i < devices.size(); ++i)
    for (size_t j = 0; j < devices.size(); ++j)
      if (i != j && key(devices[i]) == key(devices[j]))
        return Same_ID_Message(first_text, second_text, devices[i], devices[j]);
  return "";
}

}  // namespace

// ---- The tree ----

std::string Root_Text(int model)
{
  return Hardware_Code(model) + " " + Lang(model == 3 ? Text_Root_Slaves_Simulated : Text_Root_Master);
}

Slave_Tree_Texts Slave_Texts(int model, const Device& device)
{
  Slave_Tree_Texts texts;
  // The node text is the model name and station ID, plus the Modbus ID for models 0 and 1.
  texts.Node = device.Model_N + Lang(Text_Node_ID) + std::to_string(device.ID);
  if (Shows_Modbus_ID(model)) texts.Node += Lang(Text_Node_Modbus_ID) + std::to_string(device.ID_Modbus);
  // Nine lines, matching Slave_Detail_Lines. The length line shows Prm_Data's size, not the
  // Prm_Data_Len field.
  texts.Details = {
      Lang(Text_Detail_Model_Name) + device.Model_N,
      Lang(Text_Detail_Vendor_Name) + device.Vendor_N,
      Lang(Text_Detail_Ident_Number) + Ident_Number_Hex(device.Index_N),
      Lang(Text_Detail_Prm_Data_Len) + std::to_string(device.Prm_Data.size()),
      Lang(Text_Detail_Prm_Data) + Prm_Data_Hex(device.Prm_Data),
      Lang(Text_Detail_Number_Input) + std::to_string(device.Num_Inp),
      Lang(Text_Detail_Number_Output) + std::to_string(device.Num_Out),
      Lang(device.Mod_Conf_readed_from_Slave ? Text_Detail_Modules_Read_From_Device : Text_Detail_Modules_From_Gsd),
      Lang(Text_Detail_Gsd_File_Name) + device.Nome_GDS,
  };
  return texts;
}

int32_t Selected_Slave(Selection_Rule rule, Tree_Place place, size_t count)
{
  // A detail node names its slave only under Slave_Or_Detail. The bounds check rejects negatives
  // and out-of-range positions: Slave 3 with count 3 gives -1.
  const bool names_slave =
      place.Kind == Node_Kind::Slave || (rule == Selection_Rule::Slave_Or_Detail && place.Kind == Node_Kind::Detail);
  if (!names_slave || place.Slave < 0 || static_cast<size_t>(place.Slave) >= count) return -1;
  return place.Slave;
}

// ---- The slave editor ----

Slave_Editor_Input New_Slave_Input(const std::string& copy_path, const std::string& decode_file)
{
  Slave_Editor_Input input;
  input.File_GSD = copy_path;
  input.Decode_File = decode_file;
  input.New_Dev = 1;
  // The editor's controls stay at their defaults; the three Keep_ flags are set instead.
  input.Keep_E_ID = input.Keep_E_ID_Modbus = input.Keep_CB_Read_Mod_Conf = true;
  return input;
}

Slave_Editor_Input Existing_Slave_Input(int model, const Device& record, const std::string& project_folder)
{
  Slave_Editor_Input input;
  // Both paths point at the copy in the project folder; they are empty when Nome_GDS is not a
  // plain file name.
  input.File_GSD = input.Decode_File = GSD_Copy_Path(project_folder, record.Nome_GDS);
  input.New_Dev = 0;
  Slave_Editor_Controls& controls = input.Controls;
  controls.E_ID = std::to_string(record.ID);
  controls.E_ID_Modbus = std::to_string(record.ID_Modbus);
  controls.CB_Read_Mod_Conf = record.Mod_Conf_readed_from_Slave;
  controls.CB_SendBroadcast = record.Send_in_Broadcast;
  controls.CB_En_Sync = record.Ena_Sync == 1;
  controls.CB_En_Freeze = record.Ena_Freeze == 1;
  // The checkbox shows off for models 2 and 3 even when the record holds 1.
  controls.CB_En_PROFI_TO = record.Reset_Data_PROFI == 1 && !Keeps_No_PROFIBUS_Reset(model);
  controls.CB_En_Modbus_TO = record.Reset_Data_Modbus == 1;
  controls.E_TO_Modbus = std::to_string(record.TO_Modbus);
  input.List_Mod_Sel = record.Mod_Sel;
  // Gives one parameter entry per selected module, filling missing ones with a default
  // TModulo_Prm_Data, so both lists have the same length.
  for (size_t i = 0; i < record.Mod_Sel.size(); ++i)
    input.Lista_Prm_Data_Mod.push_back(i < record.Prm_Data_Module.size() ? record.Prm_Data_Module[i] : TModulo_Prm_Data{});
  input.Array_Prm_Data = As_Bytes(record.Prm_Data);
  input.Array_Prm_Data_Modify = As_Bytes(record.Prm_Data_Modify);
  input.App_Use_Usr_PRM_Manually = record.Use_Usr_PRM_Manually;
  input.App_Len_Usr_PRM_Manually = record.Len_Usr_PRM_Manually;
  input.App_Data_Usr_PRM_Manually = record.Data_Usr_PRM_Manually;
  return input;
}

bool Store_Editor_Result(int model, const Slave_Editor_Result& result, const std::string& nome_gds, Store_Mode mode,
                         Device& record)
{
  const Slave_Editor_Controls& controls = result.Controls;
  // Works on a copy, so a failed conversion leaves `record` unchanged.
  Device stored = record;
  if (!Try_Str_To_Int(controls.E_ID, stored.ID)) return false;
  // A Modbus address that is no number falls back to the station ID: "5" and "" give 5 and 5.
  stored.ID_Modbus = Str_To_Int_Def(controls.E_ID_Modbus, stored.ID);
  stored.Ena_Sync = controls.CB_En_Sync ? 1 : 0;
  stored.Ena_Freeze = controls.CB_En_Freeze ? 1 : 0;
  stored.Reset_Data_PROFI = controls.CB_En_PROFI_TO && !Keeps_No_PROFIBUS_Reset(model) ? 1 : 0;
  stored.Reset_Data_Modbus = controls.CB_En_Modbus_TO ? 1 : 0;
  // A timeout that is no number stores 1000.
  stored.TO_Modbus = Str_To_Int_Def(controls.E_TO_Modbus, 1000);
  stored.Nome_GDS = nome_gds;
  // The GSD fields are written after the controls; the two flags after it come from the controls
  // again.
  Fill_From_GSD(result.GSDFile, stored);
  stored.Mod_Conf_readed_from_Slave = controls.CB_Read_Mod_Conf;
  stored.Send_in_Broadcast = controls.CB_SendBroadcast;
  // A new slave starts with empty rule lists and no CAN frames; an existing one keeps its own.
  if (mode == Store_Mode::New_Slave) Clear_Mappings(stored);
  record = std::move(stored);
  return true;
}

bool Add_Slave(int model, const std::string& project_folder, const std::string& source, const Slave_Editor& editor,
               std::vector<Device>& devices)
{
  Placed_Copy copy;
  if (!Place_Copy(source, project_folder, copy)) return false;
  // A missing editor counts as a cancel.
  const std::optional<Slave_Editor_Result> result =
      editor ? editor(New_Slave_Input(copy.Copy_Path, copy.Decode_File)) : std::nullopt;
  Device record;
  // The record is named after the copy, never after the ".new" file. On cancel or a bad station
  // address the waiting file is removed and the old copy is kept.
  if (!result || !Store_Editor_Result(model, *result, File_Name_Part(copy.Copy_Path), Store_Mode::New_Slave, record)) {
    Remove_Pending(copy);
    return false;
  }
  // Commits before appending, so a failed rename appends nothing; Commit_Copy has already removed
  // the waiting file and shown the error.
  if (!Commit_Copy(copy)) return false;
  devices.push_back(std::move(record));
  return true;
}

bool Modify_Slave(int model, const std::string& project_folder, const Slave_Editor& editor, Device& record)
{
  if (!editor) return false;
  const Slave_Editor_Input input = Existing_Slave_Input(model, record, project_folder);
  const std::optional<Slave_Editor_Result> result = editor(input);
  // The name comes from the editor input's path, so it stays the record's own name, or becomes
  // empty when that name was not plain.
  return result && Store_Editor_Result(model, *result, File_Name_Part(input.File_GSD), Store_Mode::Existing_Slave, record);
}

// ---- Files and OK ----

Net_File_Result Load_Network(const Network_File_Paths& paths, int model, Network_Data& data)
{
  // Resetting first means a file that fails leaves its part at the defaults.
  data = Network_Data{};
  Net_File_Result first = Load_Net_Profi(paths.Net_Profi, model, data.Devices);
  const Net_File_Result options = Load_Profi_Opt(paths.Profi_Opt, data.WD_Fact1, data.WD_Fact2);
  // Every file is loaded even after a failure; the failure reported is the first in the order
  // Net_Profi, Profi_Opt, BACnet_SetAccess.
  if (first.Ok()) first = options;
  if (Model_Has_BACnet_Rules(model)) {
    // The rules load after the slave list because they are distributed onto those slaves.
    const Net_File_Result rules = Load_BACnet_SetAccess(paths.BACnet_SetAccess, data.Devices);
    if (first.Ok()) first = rules;
  }
  return first;
}

std::string check_IDs(int model, const std::vector<Device>& devices)
{
  // Checks in order: duplicate PROFIBUS IDs, then duplicate Modbus IDs for models 0 and 1, then
  // more than one broadcast slave.
  std::string message =
      First_Same_Key(devices, [](const Device& d) { return d.ID; }, Text_Same_Profibus_ID_Device, Text_Same_Profibus_ID_As);
  if (message.empty() && Shows_Modbus_ID(model))
    message = First_Same_Key(devices, [](const Device& d) { return d.ID_Modbus; }, Text_Same_Modbus_ID_Device,
                             Text_Same_Modbus_ID_As);
  if (message.empty() && std::count_if(devices.begin(), devices.end(), [](const Device& d) { return d.Send_in_Broadcast; }) > 1)
    message = Lang(Text_One_Broadcast_Only);
  return message;
}

bool Save_Network(const Network_File_Paths& paths, int model, const Network_Data& data, const std::string& unloaded_file)
{
  // An empty `unloaded_file` skips the question; No cancels without writing anything.
  if (!unloaded_file.empty() &&
      Show_Message(Box_Kind::Confirm_Yes_No,
                   Lang(Text_Overwrite_Unloaded) + unloaded_file + Lang(Text_Overwrite_Unloaded_Question)) != Box_Answer::Yes)
    return false;
  const Net_File_Result result = Salva_XML(paths, model, data);
  // The box shows the file, element and position that Salva_XML reported.
  if (!result.Ok()) Show_Error(Net_File_Failure(result));
  return result.Ok();
}
