/*
 * Builds the station area of bank.bin: a fixed entry for every station address, followed by the
 * Set_Prm, Chk_Cfg and output blocks of each configured slave. Build_Station_Table checks each
 * device's address and has Configure_Slave assemble its telegrams from the GSD file, the user
 * parameters and the selected modules. Assign_Block_Addresses then gives each block its address,
 * and Serialise writes entries and blocks. Both steps walk stations in the same order and count
 * one length byte per block, so the addresses match where the blocks land.
 */
#include "compiler/UStation_Table.h"

#include "base/Project_File_Reader.h"
#include "base/ULanguage.h"
#include "compiler/Compiler_Texts.h"
#include "platform/Conversions.h"
#include "platform/File_Io.h"
#include "profibus/UNet_Files.h"

#include <algorithm>
#include <array>

namespace {

// The Set_Prm status byte starts at 0x88; sync adds 0x20 and freeze 0x10, so both together give
// 0xB8.
constexpr uint8_t Status_Lock_And_Watchdog = 0x88;
constexpr uint8_t Status_Sync = 0x20;
constexpr uint8_t Status_Freeze = 0x10;
constexpr uint8_t Min_Station_Delay = 11;
constexpr uint8_t Flag_Broadcast = 0x02;
// Set_Prm begins with 7 bytes: status, the two watchdog factors, minimum station delay, the high
// and low bytes of Index_N, and a zero.
constexpr std::size_t Telegram_Header_Length = 7;

// The working record of one station address while the table is built.
struct Station {
  uint8_t mode = Station_Mode::None;
  uint8_t flags = 0;
  uint16_t modbus_reset_time = 0;
  uint16_t min_slave_interval = 0;
  std::vector<uint8_t> set_prm;
  std::vector<uint8_t> chk_cfg;
  uint8_t output_count = 0;
  uint32_t set_prm_address = 0;
  uint32_t chk_cfg_address = 0;
  uint32_t output_address = 0;

  bool Configured() const { return mode == Station_Mode::Slave || mode == Station_Mode::Slave_Config_From_Device; }
};

bool Ignores_Modbus_Reset(int model) { return model == 8 || model == 13; }
bool Has_Broadcast_Flag(int model) { return model != 7 && model != 11 && model != 12; }

// Keeps a count within 0 to `high`, so a negative length copies nothing.
std::size_t Clamped(int64_t value, std::size_t high) { return static_cast<std::size_t>(std::clamp<int64_t>(value, 0, static_cast<int64_t>(high))); }

void Apply_Manual_Parameters(const Device& slave, std::vector<uint8_t>& telegram)
{
  const std::size_t length = Clamped(slave.Len_Usr_PRM_Manually, Max_Usr_PRM_Manually);
  // The resize keeps the 7 header bytes and pads with zeros, and the hand-entered bytes are then
  // copied in after the header.
  telegram.resize(Telegram_Header_Length + length, 0);
  std::copy_n(slave.Data_Usr_PRM_Manually.begin(), length, telegram.begin() + Telegram_Header_Length);
}

void Write_Telegram_Header(const Device& slave, const TGSD_File& gsd, const Watchdog_Factors& watchdog,
                           std::vector<uint8_t>& telegram)
{
  uint8_t status = Status_Lock_And_Watchdog;
  // Sync or freeze is set only when the GSD supports it and the slave enables it.
  if (gsd.Sync_Mode_supp && static_cast<uint8_t>(slave.Ena_Sync) == 1) status += Status_Sync;
  if (gsd.Freeze_Mode_supp && static_cast<uint8_t>(slave.Ena_Freeze) == 1) status += Status_Freeze;
  const std::array<uint8_t, Telegram_Header_Length> header = {
      status, watchdog.fact1, watchdog.fact2, Min_Station_Delay,
      static_cast<uint8_t>(slave.Index_N >> 8), static_cast<uint8_t>(slave.Index_N), 0};
  std::copy(header.begin(), header.end(), telegram.begin());
}

// Appends the identifier bytes of every selected module to Chk_Cfg and, unless the user parameters
// are entered by hand, the parameter bytes of every GSD module that has some to the telegram.
void Append_Modules(const Device& slave, const TGSD_File& gsd, Station& station)
{
  for (std::size_t i = 0; i < slave.Mod_Sel.size(); ++i) {
    const TModulo& selected = slave.Mod_Sel[i];
    // Hand-made modules add only identifier bytes, never parameter bytes.
    if (selected.Is_Hand_Made()) {
      const TModule hand_made = Hand_Made_Module(selected);
      const std::span<const uint8_t> config = hand_made.Config_In_Use();
      station.chk_cfg.insert(station.chk_cfg.end(), config.begin(), config.end());
      continue;
    }
    // A reference number that the GSD lacks stops the compile.
    const int32_t index = gsd.Get_Index_from_RefNum(selected.Riferimanto);
    if (index < 0)
      Fail_Compile(Lang(Text_Module_Not_Found) + std::to_string(selected.Riferimanto) + Lang(Text_In_File) + slave.Nome_GDS +
                   Slave_Context(slave.ID));
    const TModule& module = gsd.Modules_List[static_cast<std::size_t>(index)];
    const std::span<const uint8_t> config = module.Config_In_Use();
    station.chk_cfg.insert(station.chk_cfg.end(), config.begin(), config.end());
    if (slave.Use_Usr_PRM_Manually || module.Ext_Module_Prm_Data_Len <= 0) continue;
    // Parameter bytes start from the GSD's defaults and are overwritten by the slave's stored
    // bytes for the module at the same position in Mod_Sel. They are then cut to the length that
    // the GSD gives.
    Prm_Area parameters = module.Ext_User_Prm_Data_Modify;
    if (i < slave.Prm_Data_Module.size()) {
      const TModulo_Prm_Data& stored = slave.Prm_Data_Module[i];
      std::copy_n(stored.User_Prm_Data.begin(), Clamped(stored.Len_User_Prm_Data, Prm_Area_Size), parameters.begin());
    }
    const std::size_t length = Clamped(module.Ext_Module_Prm_Data_Len, Prm_Area_Size);
    station.set_prm.insert(station.set_prm.end(), parameters.begin(), parameters.begin() + static_cast<std::ptrdiff_t>(length));
  }
}

void Check_Telegram_Lengths(const Device& slave, const Station& station)
{
  // The Set_Prm limit counts its 7 header bytes.
  if (station.set_prm.size() > Max_Telegram_Length)
    Fail_Compile(Lang(Text_Set_Prm_Too_Long) + std::to_string(station.set_prm.size()) + Slave_Context(slave.ID));
  if (station.chk_cfg.size() > Max_Telegram_Length)
    Fail_Compile(Lang(Text_Chk_Cfg_Too_Long) + std::to_string(station.chk_cfg.size()) + Slave_Context(slave.ID));
}

Station Configure_Slave(int model, const std::string& project_folder, const Device& slave, const User_Parameters& user_parameters,
                        const Watchdog_Factors& watchdog, Gsd_Cache& gsd_files)
{
  Station station;
  station.mode = slave.Mod_Conf_readed_from_Slave ? Station_Mode::Slave_Config_From_Device : Station_Mode::Slave;
  station.flags = slave.Reset_Data_PROFI;
  if (Has_Broadcast_Flag(model) && slave.Send_in_Broadcast) station.flags |= Flag_Broadcast;
  if (!Ignores_Modbus_Reset(model) && slave.Reset_Data_Modbus == 1)
    station.modbus_reset_time = static_cast<uint16_t>((int64_t{slave.TO_Modbus} + 127) / 128);
  station.min_slave_interval = static_cast<uint16_t>(slave.Min_Slave_Intervall);
  station.output_count = static_cast<uint8_t>(slave.Num_Out);

  const TGSD_File& gsd = gsd_files.Decoded(project_folder, slave);
  // The 7 zero bytes reserve the header, which Write_Telegram_Header fills after the user
  // parameters are placed behind it.
  station.set_prm.assign(Telegram_Header_Length, 0);
  if (slave.Use_Usr_PRM_Manually) Apply_Manual_Parameters(slave, station.set_prm);
  else station.set_prm.insert(station.set_prm.end(), user_parameters.begin(), user_parameters.end());
  Write_Telegram_Header(slave, gsd, watchdog, station.set_prm);
  Append_Modules(slave, gsd, station);
  Check_Telegram_Lengths(slave, station);
  return station;
}

void Assign_Block_Addresses(std::array<Station, Station_Count>& stations)
{
  // Each block is a length byte plus its bytes. With Set_Prm 10, Chk_Cfg 3 and 4 outputs starting
  // at A, Chk_Cfg starts at A + 11, the outputs at A + 15, and the next station at A + 20.
  uint32_t address = First_Block_Address;
  for (Station& station : stations) {
    if (!station.Configured()) continue;
    station.set_prm_address = address;
    address += static_cast<uint32_t>(station.set_prm.size()) + 1;
    station.chk_cfg_address = address;
    address += static_cast<uint32_t>(station.chk_cfg.size()) + 1;
    station.output_address = address;
    address += station.output_count + 1u;
  }
}

Byte_Image Serialise(const std::array<Station, Station_Count>& stations)
{
  // Entries of unused addresses keep their default fields.
  Byte_Image area(Station_Table_Size, 0);
  for (std::size_t id = 0; id < Station_Count; ++id) {
    const Station& station = stations[id];
    const std::size_t entry = id * TStationEntry::Size;
    Put_U8(area, entry + TStationEntry::Mode, station.mode);
    Put_U8(area, entry + TStationEntry::Flags, station.flags);
    Put_U16(area, entry + TStationEntry::Modbus_Reset_Time, station.modbus_reset_time);
    Put_U16(area, entry + TStationEntry::Min_Slave_Interval, station.min_slave_interval);
    Put_U32(area, entry + TStationEntry::Set_Prm_Address, station.set_prm_address);
    Put_U32(area, entry + TStationEntry::Chk_Cfg_Address, station.chk_cfg_address);
    Put_U32(area, entry + TStationEntry::Output_Address, station.output_address);
  }
  for (const Station& station : stations) {
    if (!station.Configured()) continue;
    area.push_back(static_cast<uint8_t>(station.set_prm.size()));
    area.insert(area.end(), station.set_prm.begin(), station.set_prm.end());
    area.push_back(static_cast<uint8_t>(station.chk_cfg.size()));
    area.insert(area.end(), station.chk_cfg.begin(), station.chk_cfg.end());
    area.push_back(station.output_count);
    // Output blocks are reserved as zeros, one per output byte.
    area.insert(area.end(), station.output_count, 0);
  }
  return area;
}

}  // namespace

User_Parameters Read_User_Parameters(pugi::xml_node device_element, int32_t address)
{
  const Xml_Item_Reader device(device_element, "Net_Profi.xml", Slave_Context(address));
  // These two lookups only check that the elements are there; their values are not used.
  device.Required_Child("Mod_Conf_readed_from_Dev");
  device.Required_Int("Min_Slave_Intervall");
  const std::vector<pugi::xml_node> edited = Child_Elements(device_element.child("Prm_Data_Modify"));
  int64_t value = 0;
  // Edited bytes in Prm_Data_Modify win when its first child is a number. The result has one byte
  // per child, and reading stops at the first child that is not a number, leaving the rest zero.
  // Otherwise every Prm_Data item is required.
  if (!edited.empty() && Try_Str_To_Int64(edited.front().text().get(), value)) {
    User_Parameters bytes(edited.size(), 0);
    for (std::size_t i = 0; i < edited.size() && Try_Str_To_Int64(edited[i].text().get(), value); ++i) bytes[i] = static_cast<uint8_t>(value);
    return bytes;
  }
  User_Parameters bytes;
  for (pugi::xml_node item : Child_Elements(device.Required_Child("Prm_Data")))
    bytes.push_back(static_cast<uint8_t>(device.Required_Item_Int(item)));
  return bytes;
}

const TGSD_File& Gsd_Cache::Decoded(const std::string& project_folder, const Device& slave)
{
  const std::string path = GSD_Copy_Path(project_folder, slave.Nome_GDS);
  // The copied GSD file must exist even when it is already cached.
  if (path.empty() || !File_Exists(path))
    Fail_Compile(Lang(Text_Gsd_Missing) + slave.Nome_GDS + Slave_Context(slave.ID));
  auto found = files_.find(path);
  if (found != files_.end()) return found->second;
  TGSD_File gsd;
  gsd.NameFile_GSD = path;
  if (!gsd.Decode_File().Ok()) Fail_Compile(Lang(Text_Gsd_Not_Decoded) + slave.Nome_GDS + Slave_Context(slave.ID));
  // Decoded files are kept by path, so slaves that share one GSD decode it once per cache.
  return files_.emplace(path, std::move(gsd)).first->second;
}

Watchdog_Factors Read_Watchdog_Factors(const std::string& project_folder)
{
  Watchdog_Factors factors;
  Project_Xml_File file(project_folder, "Profi_Opt.xml");
  if (!file.Load()) return factors;
  // Each factor is read on its own: a missing or unreadable one keeps its default, not the other's.
  const Xml_Item_Reader wd_time(file.Root().child("WD_Time"), file.File_Name());
  factors.fact1 = static_cast<uint8_t>(wd_time.Int_Or("WD_Fact1", factors.fact1));
  factors.fact2 = static_cast<uint8_t>(wd_time.Int_Or("WD_Fact2", factors.fact2));
  return factors;
}

Byte_Image Build_Station_Table(int model, const std::string& project_folder, const std::vector<Device>& devices,
                               const std::vector<User_Parameters>& user_parameters, const Watchdog_Factors& watchdog,
                               uint8_t master_address, Gsd_Cache& gsd_files)
{
  std::array<Station, Station_Count> stations{};
  // The master address comes from the header; an address out of range marks no station.
  if (master_address < Station_Count) stations[master_address].mode = Station_Mode::Master;
  std::array<bool, Station_Count> taken{};
  for (std::size_t position = 0; position < devices.size(); ++position) {
    const Device& slave = devices[position];
    if (slave.ID < 0 || slave.ID >= static_cast<int32_t>(Station_Count))
      Fail_Compile(Lang(Text_Address_Out_Of_Range) + std::to_string(slave.ID));
    const auto id = static_cast<std::size_t>(slave.ID);
    // Addresses outside the station range and addresses used twice stop the compile, naming the
    // address.
    if (taken[id]) Fail_Compile(Lang(Text_Duplicate_Address) + std::to_string(slave.ID));
    taken[id] = true;
    // User parameters are taken by the device's position in Net_Profi.xml.
    stations[id] = Configure_Slave(model, project_folder, slave, user_parameters.at(position), watchdog, gsd_files);
  }
  Assign_Block_Addresses(stations);
  return Serialise(stations);
}
