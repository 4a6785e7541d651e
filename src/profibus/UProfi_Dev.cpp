/*
 * Helpers behind the slave editor that need no widgets. A slave is reopened in three steps:
 * Decode_Slave_Gsd loads its GSD copy into a fresh TGSD_File, Aggiorna_Moduli_Selected rebuilds
 * the stored selection and reports losses, and Stored_Changes_Text turns those losses into a
 * question. On the Module Selection page, Insert_Refusal gates each addition against the file's
 * module and byte limits, and the text builders read gsd's selection. Check_Ok_Entries then
 * decides whether OK may close. The layout functions map a model number to fixed control
 * positions.
 */
#include "profibus/UProfi_Dev.h"

#include "base/ULanguage.h"
#include "platform/Conversions.h"
#include "profibus/Slave_Texts.h"

#include <algorithm>
#include <filesystem>

namespace {

// A non-number ID falls back to 1000, which is above Max_Slave_ID, so "abc" gets the Bad_Slave_ID
// error.
constexpr int32_t Default_ID = 1000;
constexpr int32_t Max_Slave_ID = 126;
// The fallback is above Max_Timeout, so a non-number time-out always fails the range check.
constexpr int32_t Default_Timeout = 9000000;
constexpr int32_t Min_Timeout = 100;
constexpr int32_t Max_Timeout = 8000000;

std::string File_Name_Part(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// True when `extra` more bytes stay within `limit` (a negative limit is none).
bool Within(int32_t limit, int32_t used, int32_t extra) { return limit < 0 || used + extra <= limit; }

// A missing entry (stored_prm shorter than the selection) counts as zero stored bytes.
const TModulo_Prm_Data* Stored_Prm_At(const std::vector<TModulo_Prm_Data>& stored_prm, size_t index)
{
  return index < stored_prm.size() ? &stored_prm[index] : nullptr;
}

}  // namespace

std::optional<std::string> Decode_Slave_Gsd(TGSD_File& gsd, const std::string& file, const std::string& shown_path)
{
  // The reset comes first so that nothing from an earlier file survives a failed or partial
  // decode.
  gsd = TGSD_File{};
  gsd.NameFile_GSD = file;
  const Gsd_Decode_Result result = gsd.Decode_File();
  const std::string name = File_Name_Part(shown_path);
  // The box names the file part of shown_path, not `file`, even when a replacement file was
  // decoded.
  if (result.Status == Gsd_Decode_Status::Missing) return Lang(Profi_Dev_Text::Gsd_Missing) + name;
  if (!result.Ok()) return Lang(Profi_Dev_Text::Gsd_Not_Decoded) + name;
  // The path is renamed only on success; after a failure NameFile_GSD still holds `file`.
  gsd.NameFile_GSD = shown_path;
  return std::nullopt;
}

std::vector<Stored_Module_Change> Aggiorna_Moduli_Selected(TGSD_File& gsd, const std::vector<TModulo>& stored,
                                                           const std::vector<TModulo_Prm_Data>& stored_prm,
                                                           const std::vector<uint8_t>& prm_data_modify)
{
  std::vector<Stored_Module_Change> changes;
  // Modules are appended to gsd.Selected_Modules without clearing it first, in stored order.
  for (size_t i = 0; i < stored.size(); ++i) {
    const TModulo& modulo = stored[i];
    // The slot is the 1-based stored position, so a dropped module is reported under its original
    // slot number.
    const auto slot = static_cast<int32_t>(i + 1);
    if (modulo.Is_Hand_Made()) {
      gsd.Selected_Modules.push_back(Hand_Made_Module(modulo));
      continue;
    }
    std::optional<TModule> copy = gsd.Copy_Module(gsd.Get_Index_from_RefNum(modulo.Riferimanto));
    if (!copy) {
      changes.push_back({slot, modulo.Riferimanto, Stored_Module_Loss::Dropped});
      continue;
    }
    const TModulo_Prm_Data* prm = Stored_Prm_At(stored_prm, i);
    const int32_t stored_len = prm ? prm->Len_User_Prm_Data : 0;
    // With no stored entry, stored_len is 0, so a module without parameters still matches and
    // keeps the file's bytes; any other mismatch falls back to defaults.
    if (stored_len == copy->Ext_Module_Prm_Data_Len) {
      const auto len = static_cast<size_t>(Clamp_Count(stored_len, Prm_Area_Size));
      if (prm) std::copy_n(prm->User_Prm_Data.begin(), len, copy->Ext_User_Prm_Data_Modify.begin());
    } else {
      changes.push_back({slot, modulo.Riferimanto, Stored_Module_Loss::Prm_Defaults});
    }
    gsd.Selected_Modules.push_back(std::move(*copy));
  }
  // Bytes beyond Prm_Area_Size are ignored, and area bytes past the stored length keep their
  // decoded values.
  const size_t user_len = std::min(prm_data_modify.size(), static_cast<size_t>(Prm_Area_Size));
  for (size_t i = 0; i < user_len; ++i) gsd.Arr_Ext_Prm_Data_Modify[i] = prm_data_modify[i];
  return changes;
}

std::string Stored_Changes_Text(const std::vector<Stored_Module_Change>& changes)
{
  std::string text = Lang(Profi_Dev_Text::Stored_Changes_Title);
  for (const Stored_Module_Change& change : changes) {
    // Example: {2, 17, Dropped} yields a line of the slot text, "2", the reference text, "17" and
    // the dropped text.
    const int what = change.Loss == Stored_Module_Loss::Dropped ? Profi_Dev_Text::Stored_Module_Dropped
                                                               : Profi_Dev_Text::Stored_Prm_Defaults;
    text += "\n" + Lang(Profi_Dev_Text::Stored_Slot) + std::to_string(change.Slot) + Lang(Profi_Dev_Text::Stored_Reference) +
            std::to_string(change.Reference) + Lang(what);
  }
  return text + "\n" + Lang(Profi_Dev_Text::Stored_Changes_Question);
}

Main_Object_Texts Main_Object_GSD_Texts(const TGSD_File& gsd)
{
  std::vector<uint8_t> module_bytes;
  // The Prm_Data label joins every selected module's in-use parameter bytes in selection order.
  for (const TModule& module : gsd.Selected_Modules) {
    const std::span<const uint8_t> bytes = module.Prm_Modify_In_Use();
    module_bytes.insert(module_bytes.end(), bytes.begin(), bytes.end());
  }
  Main_Object_Texts texts;
  texts.Model_Name = Lang(Profi_Dev_Text::Model_Name) + gsd.Model_Name;
  texts.Vendor_Name = Lang(Profi_Dev_Text::Vendor_Name) + gsd.Vendor_Name;
  texts.Ident_Number = Lang(Profi_Dev_Text::Ident_Number) + "0x" + Ident_Number_Hex(gsd.Ident_Number);
  texts.GSD_File_Name = Lang(Profi_Dev_Text::GSD_File_Name) + File_Name_Part(gsd.NameFile_GSD);
  texts.Prm_Data_Len = Lang(Profi_Dev_Text::Prm_Data_Len) + std::to_string(gsd.Max_User_Prm_Data_Len);
  texts.Prm_Data = Lang(Profi_Dev_Text::Prm_Data) + Hex_Byte_List(module_bytes);
  texts.Max_Input = std::to_string(gsd.Max_Input_Len);
  texts.Max_Output = std::to_string(gsd.Max_Output_Len);
  texts.Max_Data = std::to_string(gsd.Max_Data_Len);
  texts.Max_Module = std::to_string(gsd.Max_Module);
  texts.Input = std::to_string(gsd.Byte_In_Used());
  texts.Output = std::to_string(gsd.Byte_Out_Used());
  return texts;
}

std::vector<std::string> Module_Row(const TModule& module)
{
  // A module with 4 parameter bytes shows Yes text + "(4)"; one with 0 shows the No text.
  const std::string prm = module.Ext_Module_Prm_Data_Len > 0
                              ? Lang(Profi_Dev_Text::Yes) + "(" + std::to_string(module.Ext_Module_Prm_Data_Len) + ")"
                              : Lang(Profi_Dev_Text::No);
  return {module.Mod_Name, std::to_string(module.Byte_In()), std::to_string(module.Byte_Out()), prm};
}

std::vector<std::string> Module_Prm_Texts()
{
  TModule with_parameters;
  with_parameters.Ext_Module_Prm_Data_Len = Prm_Area_Size;
  // The first row uses Prm_Area_Size, the largest length, for the widest Yes text; the second uses
  // a default-constructed module.
  return {Module_Row(with_parameters)[3], Module_Row(TModule{})[3]};
}

std::vector<std::string> Selected_Module_Row(int32_t slot, const TModule& module)
{
  std::vector<std::string> row = Module_Row(module);
  row.insert(row.begin(), std::to_string(slot));
  return row;
}

std::array<std::string, 16> Conf_Cells(const TModule& module)
{
  std::array<std::string, 16> cells;
  const std::span<const uint8_t> config = module.Config_In_Use();
  // At most 16 identifier bytes are shown; cells past the module's configuration stay empty.
  for (size_t i = 0; i < cells.size() && i < config.size(); ++i) cells[i] = Hex_Digits(config[i], 2);
  return cells;
}

int Insert_Refusal(const TGSD_File& gsd, const TModule& module)
{
  // The checks run in this order, so a selection already at Max_Module reports the module count
  // even when the bytes would also overflow.
  if (static_cast<int32_t>(gsd.Selected_Modules.size()) >= gsd.Max_Module) return Profi_Dev_Text::Max_Module_Reached;
  const int32_t in = module.Byte_In();
  const int32_t out = module.Byte_Out();
  const int32_t used_in = gsd.Byte_In_Used();
  const int32_t used_out = gsd.Byte_Out_Used();
  if (!Within(gsd.Max_Input_Len, used_in, in)) return Profi_Dev_Text::Max_Input_Reached;
  if (!Within(gsd.Max_Output_Len, used_out, out)) return Profi_Dev_Text::Max_Output_Reached;
  // The total is checked against input plus output, so each limit can pass while their sum fails.
  if (!Within(gsd.Max_Data_Len, used_in + used_out, in + out)) return Profi_Dev_Text::Max_Data_Reached;
  return 0;
}

int Insert_Module(TGSD_File& gsd, int32_t index)
{
  std::optional<TModule> copy = gsd.Copy_Module(index);
  // A failed copy also returns 0, so the caller cannot tell it from a successful insertion.
  if (!copy) return 0;
  const int refusal = Insert_Refusal(gsd, *copy);
  if (refusal == 0) gsd.Selected_Modules.push_back(std::move(*copy));
  return refusal;
}

std::vector<int> Insert_All_Modules(TGSD_File& gsd)
{
  gsd.Selected_Modules.clear();
  std::vector<int> refusals;
  for (int32_t index = 0; index < static_cast<int32_t>(gsd.Modules_List.size()); ++index) {
    const int refusal = Insert_Module(gsd, index);
    if (refusal == 0) continue;
    refusals.push_back(refusal);
    // Once the count limit is reached, each remaining module adds another Max_Module_Reached
    // entry; any byte-limit refusal ends the walk.
    if (refusal != Profi_Dev_Text::Max_Module_Reached) break;
  }
  return refusals;
}

void Remove_Module(TGSD_File& gsd, int32_t index)
{
  // An out-of-range index, including negative, leaves the selection untouched.
  if (index >= 0 && index < static_cast<int32_t>(gsd.Selected_Modules.size()))
    gsd.Selected_Modules.erase(gsd.Selected_Modules.begin() + index);
}

Ok_Verdict Check_Ok_Entries(const Ok_Entries& entries, const TGSD_File& gsd)
{
  Ok_Verdict verdict;
  const int32_t id = Str_To_Int_Def(entries.ID, Default_ID);
  // Only this error stops the checks before anything else; no warnings are added.
  if (id < 0 || id > Max_Slave_ID) {
    verdict.Boxes.push_back({Box_Kind::Error, Profi_Dev_Text::Bad_Slave_ID});
    return verdict;
  }
  // An empty selection only warns and does not stop the remaining checks.
  if (gsd.Selected_Modules.empty()) verdict.Boxes.push_back({Box_Kind::Warning, Profi_Dev_Text::No_Module_Selected});
  if (entries.Modbus_TO_Checked) {
    // The time-out is checked only while its box is ticked; otherwise its text is never read.
    const int32_t timeout = Str_To_Int_Def(entries.TO_Modbus, Default_Timeout);
    if (timeout < Min_Timeout || timeout > Max_Timeout) {
      verdict.Boxes.push_back({Box_Kind::Warning, Profi_Dev_Text::Bad_Modbus_Timeout});
      return verdict;
    }
  }
  // Broadcasting is refused while the selection reads any input bytes.
  if (entries.Send_In_Broadcast && gsd.Byte_In_Used() != 0) {
    verdict.Boxes.push_back({Box_Kind::Warning, Profi_Dev_Text::Broadcast_With_Input});
    return verdict;
  }
  // Closes is set only when every check passed, though an empty-selection warning may still be in
  // Boxes.
  verdict.Closes = true;
  return verdict;
}

std::array<bool, 16> Capabilities(const TGSD_File& gsd)
{
  // The order must match the page's 16 check boxes: five features, then baud rates from 9600 up to
  // 12M.
  return {gsd.Freeze_Mode_supp, gsd.Sync_Mode_supp, gsd.Auto_Baud_supp, gsd.Set_Slave_Add_supp, gsd.Fail_Safe,
          gsd.supp__9600,       gsd.supp_19200,     gsd.supp_31K25,     gsd.supp_45K45,         gsd.supp_93K75,
          gsd.supp_187K5,       gsd.supp__500K,     gsd.supp___1M5,     gsd.supp____3M,         gsd.supp____6M,
          gsd.supp___12M};
}

Options_Layout Options_Layout_For(int model)
{
  switch (model) {
    case 0:
    case 1:
    case 9:
    // These four models are the only ones that show the Modbus ID.
    case 10: return {true, 320, true, 329, 344, 432};
    case 2: return {false, 321, true, 368, 385, 473};
    case 3: return {false, 322, true, 368, 385, 473};
    case 4: return {false, 323, true, 388, 405, 493};
    case 5: return {false, 324, true, 388, 405, 493};
    case 6: return {false, 325, true, 368, 385, 473};
    case 7: return {false, 943, true, 368, 385, 473};
    // Any other model keeps model 6's positions but hides the time-out row.
    default: return {false, 325, false, 368, 385, 473};
  }
}

bool Model_Hides_Modbus_Controls(int model) { return model == 7; }
bool Model_Has_Profi_Timeout(int model) { return model != 2 && model != 3; }
// Models without the PROFIBUS time-out box (2 and 3) get the higher position, 56.
int Timeout_Row_Top(int model) { return Model_Has_Profi_Timeout(model) ? 80 : 56; }
