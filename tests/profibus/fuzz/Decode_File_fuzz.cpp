// Fuzz entry for the GSD decoder: decodes the bytes, then uses the result the way the slave editor
// and the compiler do (byte counts, module copies, parameter reads and writes, defaults).
#include "profibus/UGSD.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Every user parameter of the slave gets its default written and read back, and its text is looked
// up; every module parameter with a definition gets its maximum written and read back.
void Exercise_Parameters(TGSD_File& gsd)
{
  for (const TExt_User_Prm_Data_Ref& ref : gsd.List_TExt_User_Prm_Data_Ref) {
    const TExtUserPrmData* def = gsd.Get_ExtUserPrmData(ref.Ref_Prm_Data);
    if (!def) __builtin_trap();  // every remaining user parameter has its definition
    gsd.Set_Value_User_Prm_Modify(def->Default_Value, ref, *def);
    (void)gsd.Get_Value_User_Prm_Modify(ref, *def);
    (void)gsd.Get_PrmText(def->Prm_Text_Ref, static_cast<int32_t>(def->Default_Value));
  }
  for (TModule& module : gsd.Modules_List) {
    for (const TExt_User_Prm_Data_Ref& ref : module.List_TExt_User_Prm_Data_Ref) {
      // A module parameter without a definition is skipped instead of trapped.
      if (const TExtUserPrmData* def = gsd.Get_ExtUserPrmData(ref.Ref_Prm_Data)) {
        TGSD_File::Set_Value_Prm_Modify(def->Max_Value, module, ref, *def);
        (void)TGSD_File::Get_Value_Prm_Modify(module, ref, *def);
      }
    }
  }
}

}  // namespace

// Decodes the input once, traps on any count outside its bounds, then copies every module into the
// selection and moves the first to the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  TGSD_File gsd;
  gsd.Decode_Bytes(std::string_view(reinterpret_cast<const char*>(data), size));
  // The constant parameter length must lie in 0 to Prm_Area_Size.
  if (gsd.Len_Ext_Prm_Data_Const < 0 || gsd.Len_Ext_Prm_Data_Const > Prm_Area_Size) __builtin_trap();
  // It must not exceed the maximum length either, unless that maximum is 0.
  if (gsd.Max_User_Prm_Data_Len != 0 && gsd.Len_Ext_Prm_Data_Const > gsd.Max_User_Prm_Data_Len) __builtin_trap();
  Exercise_Parameters(gsd);
  for (size_t i = 0; i < gsd.Modules_List.size(); ++i) {
    const TModule& module = gsd.Modules_List[i];
    // Each module's configuration and parameter lengths must lie within their arrays.
    if (module.Len_Config < 0 || module.Len_Config > Config_Size) __builtin_trap();
    if (module.Ext_Module_Prm_Data_Len < 0 || module.Ext_Module_Prm_Data_Len > Prm_Area_Size) __builtin_trap();
    // Copy_Module may return nothing for the index, and then the module is not added.
    const int32_t index = gsd.Get_Index_from_RefNum(module.Module_Reference);
    if (std::optional<TModule> copy = gsd.Copy_Module(index)) gsd.Selected_Modules.push_back(std::move(*copy));
  }
  (void)gsd.Byte_In_Used();
  (void)gsd.Byte_Out_Used();
  // Needs at least two selected modules so that the first and last positions differ.
  if (gsd.Selected_Modules.size() > 1) gsd.Move_Module(0, static_cast<int32_t>(gsd.Selected_Modules.size()) - 1);
  return 0;
}
