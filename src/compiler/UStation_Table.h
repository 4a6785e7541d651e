#pragma once
// The station area of "bank.bin": 128 station entries, then the Set_Prm, Chk_Cfg and output blocks of
// every configured slave, as the gateway's PROFIBUS master loads them at 0x68800.
#include "compiler/Bank_Bytes.h"
#include "profibus/UDevice.h"
#include "profibus/UGSD.h"

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

struct TStationEntry {
  static constexpr std::size_t Size = 20;
  static constexpr std::size_t Mode = 0;
  static constexpr std::size_t Flags = 1;
  static constexpr std::size_t Modbus_Reset_Time = 2;
  static constexpr std::size_t Min_Slave_Interval = 6;
  static constexpr std::size_t Set_Prm_Address = 8;
  static constexpr std::size_t Chk_Cfg_Address = 12;
  static constexpr std::size_t Output_Address = 16;
};

inline constexpr std::size_t Station_Count = 128;
inline constexpr std::size_t Station_Table_Size = Station_Count * TStationEntry::Size;
inline constexpr uint32_t First_Block_Address = 0x69200;  // 0x68000 + header + station table
inline constexpr std::size_t Max_Telegram_Length = 244;

namespace Station_Mode {
inline constexpr uint8_t None = 0;
inline constexpr uint8_t Master = 1;
inline constexpr uint8_t Slave = 4;
inline constexpr uint8_t Slave_Config_From_Device = 5;
}  // namespace Station_Mode

// The GSD copies decoded during one compile: each file is decoded once, however many slaves use it.
class Gsd_Cache {
 public:
  // The decoded copy of the slave's GSD file; a missing or unreadable copy stops the compile.
  const TGSD_File& Decoded(const std::string& project_folder, const Device& slave);

 private:
  std::map<std::string, TGSD_File> files_;
};

struct Watchdog_Factors {
  uint8_t fact1 = 30;
  uint8_t fact2 = 10;
};

// Reads the watchdog factors of "Profi_Opt.xml" ("WD_Time", "WD_Fact1" and "WD_Fact2"), each on its
// own: a missing file, a missing element or a text that is not a number gives that factor's default
// (30 and 10); a malformed file stops the compile.
Watchdog_Factors Read_Watchdog_Factors(const std::string& project_folder);

// What the compile takes from a "Device" element of "Net_Profi.xml" by rules of its own: the user
// parameter bytes, the items of "Prm_Data_Modify" up to the first that is not a number (the rest of
// the list stays 0), or all items of "Prm_Data" when the edited list gives none; and it requires
// "Mod_Conf_readed_from_Dev" and "Min_Slave_Intervall", which the network page's loader defaults.
using User_Parameters = std::vector<uint8_t>;
User_Parameters Read_User_Parameters(pugi::xml_node device_element, int32_t address);

// Builds the station area for the slaves of "Net_Profi.xml" (in file order; `user_parameters` by the
// same position) and the master's own address (255: none). Stops the compile at an address outside
// 0..127, an address used twice, a missing GSD copy or module, or a telegram longer than 244 bytes.
Byte_Image Build_Station_Table(int model, const std::string& project_folder, const std::vector<Device>& devices,
                               const std::vector<User_Parameters>& user_parameters, const Watchdog_Factors& watchdog,
                               uint8_t master_address, Gsd_Cache& gsd_files);
