/*
 * Converts between the slave record's stored module entries and live modules, finds a slave by
 * address and summarizes a slave list. Only a module made by hand keeps its name and bytes through
 * the conversion.
 */
#include "profibus/UDevice.h"

#include <algorithm>

int32_t Find_PROFIBUS_Slave(const std::vector<Device>& devices, int32_t id)
{
  for (size_t i = 0; i < devices.size(); ++i)
    if (devices[i].ID == id) return static_cast<int32_t>(i);
  return -1;
}

TModulo Modulo_From_Module(const TModule& module)
{
  TModulo modulo;
  modulo.Riferimanto = module.Module_Reference;
  // A GSD module is left with only its reference; its name and bytes stay empty.
  if (!modulo.Is_Hand_Made()) return modulo;
  modulo.Desc_Mod = module.Mod_Name;
  std::span<const uint8_t> config = module.Config_In_Use();
  modulo.Len_Conf_Mod = static_cast<int32_t>(config.size());
  std::copy(config.begin(), config.end(), modulo.Data_Conf_Mod.begin());
  return modulo;
}

TModule Hand_Made_Module(const TModulo& modulo)
{
  TModule module;
  module.Module_Reference = modulo.Riferimanto;
  module.Mod_Name = modulo.Desc_Mod;
  // A stored length outside 0..Config_Size is bounded; for example, -3 becomes 0.
  module.Len_Config = std::clamp(modulo.Len_Conf_Mod, int32_t{0}, Config_Size);
  module.Config = modulo.Data_Conf_Mod;
  return module;
}

TModulo_Prm_Data Prm_Data_From_Module(const TModule& module)
{
  TModulo_Prm_Data prm;
  std::span<const uint8_t> bytes = module.Prm_Modify_In_Use();
  prm.Len_User_Prm_Data = static_cast<int32_t>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), prm.User_Prm_Data.begin());
  return prm;
}

Slave_List Slave_Summaries(const std::vector<Device>& devices)
{
  Slave_List slaves;
  for (const Device& device : devices) slaves.push_back({device.ID, device.Num_Inp, device.Num_Out});
  return slaves;
}
