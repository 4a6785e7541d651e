#pragma once
// The programs the update dialogs start and their argument lists: the port or the device address,
// the four option words, the firmware image in the "MASTER" folder and the project's "bin" folder
// (or, for some TCP updaters, its "bank.bin"). Each argument is passed on as it is, never through a
// shell, so blanks and quotes in a folder's name arrive intact.
#include <optional>
#include <string>
#include <vector>

// What to write and read back.
struct Update_Choice {
  bool firmware = true;
  bool read_firmware = true;
  bool configuration = true;
  bool read_configuration = true;
};

// "FW"/"NO", "FR"/"NO", "PW"/"NO", "PR"/"NO".
std::vector<std::string> Option_Words(const Update_Choice& choice);

// The USB, serial and Ethernet dialog's list: 0 firmware and configuration, 1 firmware, 2 configuration;
// `read_back` reads back what is written.
inline constexpr int Update_Option_Both = 0;
inline constexpr int Update_Option_Firmware = 1;
inline constexpr int Update_Option_Configuration = 2;
Update_Choice Choice_Of_Update_Option(int update_option, bool read_back);

struct Update_Folders {
  std::string exe;      // the program folder
  std::string master;   // its "MASTER" folder
  std::string project;  // the open project's folder
};

struct Updater_Start {
  std::string program;
  std::vector<std::string> arguments;
  bool operator==(const Updater_Start&) const = default;
};

// The USB updater of model 13 (`form_type` 2) or the serial updater of model 5 (`form_type` 0);
// nothing for any other model or variant.
std::optional<Updater_Start> Boot_Updater(int model, int form_type, const std::string& port, const Update_Choice& choice,
                                          const Update_Folders& folders);
// The Ethernet updater, started without arguments after its job file was written.
Updater_Start Ethernet_Updater(const Update_Folders& folders);
// The TCP updater of models 0 to 9 and 11; `bacnet_type` is passed by model 7 only.
std::optional<Updater_Start> Tcp_Updater(int model, const std::string& address, const Update_Choice& choice, int bacnet_type,
                                         const Update_Folders& folders);
// The CAN updater of models 10 and 12; `rate_item` is the bit-rate list's item number (0 searches).
std::optional<Updater_Start> Can_Updater(int model, const std::string& port, int rate_item, const Update_Choice& choice,
                                         const Update_Folders& folders);
// The RS232 updater, whatever the model.
Updater_Start Serial_Updater(const std::string& port, const Update_Choice& choice, const Update_Folders& folders);

// The hardware code the TCP dialog names in its address label.
std::string Tcp_Hardware_Code(int model);
