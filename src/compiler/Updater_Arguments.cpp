/*
 * Turns a model and a connection kind into an updater program path and its argument list. Each
 * program lives in the exe folder, and its arguments run in a fixed order: connection arguments,
 * the four option words, a sim image from the MASTER folder, then the project's bin folder or its
 * bank.bin. Serial_Style builds that layout for the boot, CAN and serial updaters. Tcp_Updater
 * builds its own from Tcp_Rows, whose tail decides what follows the image. Nothing is shared
 * between calls; each call returns a fresh Updater_Start.
 */
#include "compiler/Updater_Arguments.h"

#include "platform/File_Io.h"

namespace {

// What follows the image argument for a TCP model: bank.bin inside bin, the bin folder alone, or
// the bin folder and then the BACnet type as decimal text.
enum class Tcp_Tail { Bank_File, Bin_Folder, Bin_Folder_And_BACnet_Type };

struct Tcp_Row {
  int model;
  const char* number;
  Tcp_Tail tail;
};

// One row per TCP model, and models without a row (10, 12, 13) get no TCP updater. The number
// names both the program and the image: model 7 gives TCP_94119_Update with sim94119.sim, then the
// bin folder and the BACnet type.
constexpr Tcp_Row Tcp_Rows[] = {
    {0, "94115", Tcp_Tail::Bank_File},  {1, "94114", Tcp_Tail::Bank_File},
    {2, "94111", Tcp_Tail::Bank_File},  {3, "94112", Tcp_Tail::Bank_File},
    {4, "94117", Tcp_Tail::Bin_Folder}, {5, "94109", Tcp_Tail::Bin_Folder},
    {6, "94118", Tcp_Tail::Bank_File},  {7, "94119", Tcp_Tail::Bin_Folder_And_BACnet_Type},
    {8, "94110", Tcp_Tail::Bin_Folder}, {9, "94120", Tcp_Tail::Bank_File},
    {11, "94113", Tcp_Tail::Bin_Folder},
};

// For example, "Ethernet_Update" becomes folders.exe joined with "Ethernet_Update" followed by
// Exe_Suffix.
std::string Program(const Update_Folders& folders, const std::string& name)
{
  return Join_Path(folders.exe, name + std::string(Exe_Suffix));
}

std::string Bin_Folder(const Update_Folders& folders) { return Join_Path(folders.project, "bin"); }
// Serial_Style passes this separator-ended form, while Tcp_Updater passes the bare folder.
std::string Bin_Folder_With_Separator(const Update_Folders& folders) { return Bin_Folder(folders) + Path_Separator; }

// [first..., the option words, the image in "MASTER", the project's "bin" folder with its separator].
Updater_Start Serial_Style(std::string program, std::vector<std::string> first, const Update_Choice& choice,
                           const std::string& image, const Update_Folders& folders)
{
  // The leading arguments (the port, or the port and rate item) come before the option words.
  Updater_Start start{std::move(program), std::move(first)};
  for (std::string& word : Option_Words(choice)) start.arguments.push_back(std::move(word));
  start.arguments.push_back(Join_Path(folders.master, image));
  start.arguments.push_back(Bin_Folder_With_Separator(folders));
  return start;
}

}  // namespace

// The four slots keep a fixed order: firmware write, firmware read, configuration write,
// configuration read. An unset flag puts "NO" in its slot, so the list always has four words and
// each position keeps its meaning.
std::vector<std::string> Option_Words(const Update_Choice& choice)
{
  return {choice.firmware ? "FW" : "NO", choice.read_firmware ? "FR" : "NO", choice.configuration ? "PW" : "NO",
          choice.read_configuration ? "PR" : "NO"};
}

// Any option other than Configuration writes firmware, and any option other than Firmware writes
// configuration, so 0 and any out-of-range value write both. Reading back only covers what is
// written. For example, option 1 with read_back gives {true, true, false, false}, which becomes FW
// FR NO NO.
Update_Choice Choice_Of_Update_Option(int update_option, bool read_back)
{
  const bool firmware = update_option != Update_Option_Configuration;
  const bool configuration = update_option != Update_Option_Firmware;
  return {firmware, firmware && read_back, configuration, configuration && read_back};
}

std::optional<Updater_Start> Boot_Updater(int model, int form_type, const std::string& port, const Update_Choice& choice,
                                          const Update_Folders& folders)
{
  // Form_Type 1 (Ethernet) never matches here; TFBoot sends that variant to Ethernet_Updater
  // before this call.
  if (form_type == 2 && model == 13)
    return Serial_Style(Program(folders, "USB_94104_Update"), {port}, choice, "sim94104.sim", folders);
  if (form_type == 0 && model == 5)
    return Serial_Style(Program(folders, "Ser_94102_Update"), {port}, choice, "sim94105.sim", folders);
  return std::nullopt;
}

Updater_Start Ethernet_Updater(const Update_Folders& folders) { return {Program(folders, "Ethernet_Update"), {}}; }

std::optional<Updater_Start> Tcp_Updater(int model, const std::string& address, const Update_Choice& choice, int bacnet_type,
                                         const Update_Folders& folders)
{
  // Linear search where the first matching row wins; with no match the result is nullopt.
  for (const Tcp_Row& row : Tcp_Rows) {
    if (row.model != model) continue;
    const std::string number = row.number;
    Updater_Start start{Program(folders, "TCP_" + number + "_Update"), {address, "2007"}};
    for (std::string& word : Option_Words(choice)) start.arguments.push_back(std::move(word));
    start.arguments.push_back(Join_Path(folders.master, "sim" + number + ".sim"));
    // Bank_File rows get the path of bank.bin, and the other rows get the bin folder without a
    // trailing separator.
    start.arguments.push_back(row.tail == Tcp_Tail::Bank_File ? Join_Path(Bin_Folder(folders), "bank.bin") : Bin_Folder(folders));
    if (row.tail == Tcp_Tail::Bin_Folder_And_BACnet_Type) start.arguments.push_back(std::to_string(bacnet_type));
    return start;
  }
  return std::nullopt;
}

std::optional<Updater_Start> Can_Updater(int model, const std::string& port, int rate_item, const Update_Choice& choice,
                                         const Update_Folders& folders)
{
  // Only models 10 and 12 have a CAN updater. The rate item follows the port as decimal text:
  // model 12, port "COM3", item 0 gives CAN_94103_Update COM3 0, then the option words.
  const char* number = model == 10 ? "94106" : model == 12 ? "94103" : nullptr;
  if (!number) return std::nullopt;
  return Serial_Style(Program(folders, std::string("CAN_") + number + "_Update"), {port, std::to_string(rate_item)}, choice,
                      std::string("Sim") + number + ".sim", folders);
}

Updater_Start Serial_Updater(const std::string& port, const Update_Choice& choice, const Update_Folders& folders)
{
  return Serial_Style(Program(folders, "Ser_94111_Update"), {port}, choice, "sim94111.sim", folders);
}

// The default branch covers model 0 and any unknown model, so every model gets a code, even one
// for which Tcp_Updater returns nothing.
std::string Tcp_Hardware_Code(int model)
{
  switch (model) {
    case 1: return "HD94114";
    case 2: return "HD94111";
    case 3: return "ZO94112";
    case 4: return "HD94117";
    case 5: return "HD94109";
    case 6: return "VE94118";
    case 7: return "HD94119";
    case 8: return "HD94110";
    case 9: return "HD94120";
    case 11: return "HD94113";
    default: return "HD94115";
  }
}
