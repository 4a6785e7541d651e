#pragma once
// "pargen.xml": the communication parameters of a project, and the checks they pass before saving.
//
// Every field keeps what the communication parameters page shows: texts exactly as typed, drop-down
// lists as item numbers, check boxes as flags. One address block serves every model, since a model
// has at most one Ethernet-side box (the second network's or the program port's); the file stores it
// under the same element names ("Eth_IP1" ...) in both cases.
#include <array>
#include <optional>
#include <string>
#include <vector>

// Items of the drop-down lists, in list order; the file stores the item number.
inline constexpr std::array<const char*, 11> Profi_Baud_Items = {"9600", "19200", "31.25K", "45.45K", "93.75K", "187.5K",
                                                                 "500K", "1.5M",  "3.0M",   "6.0M",   "115.2K"};
inline constexpr std::array<const char*, 8> Serial_Baud_Items = {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
inline constexpr std::array<const char*, 3> Modbus_Parity_Items = {"None", "Even", "Odd"};
inline constexpr std::array<const char*, 3> BACnet_Parity_Items = {"NONE", "ODD", "EVEN"};
inline constexpr std::array<const char*, 3> DN_Baud_Items = {"125K", "250K", "500K"};
inline constexpr std::array<const char*, 3> BACnet_Type_Items = {"BACnet/IP", "BACnet MS/TP", "BACnet PTP"};
inline constexpr std::array<const char*, 9> CAN_Baud_Items = {"10K", "20K", "50K", "100K", "125K", "250K", "500K", "800K", "1000K"};

inline constexpr int BACnet_Type_IP = 0;
inline constexpr int BACnet_Type_MSTP = 1;
inline constexpr int BACnet_Type_PTP = 2;

using Address_Parts = std::array<std::string, 4>;

struct Pargen_Values {
  std::string Profi_ID;
  int Profi_Baud = 0;

  int Modbus_Baud = 0;
  int Modbus_Parity = 0;
  std::string Modbus_Answer_Delay;
  bool Modbus_Slave_Read_Input_Reg = false;

  // The Ethernet-side box of the model (Modbus TCP, Ethernet, EtherNet/IP, PROFINET, BACnet, program port).
  Address_Parts Eth_IP;
  Address_Parts Eth_SM;
  bool Eth_EN_GAT = false;
  Address_Parts Eth_GAT;
  std::string Eth_PORT;

  bool Modbus_TCP_Slave_Read_Input_Reg = false;

  Address_Parts Eth_IP_Dest;  // the companion board
  std::string Eth_PORT_Dest;

  std::string Num_Byte_IN;
  std::string Num_Byte_OUT;

  std::string DN_ID_Device;
  int DN_Baud = 0;
  std::string DN_Num_Byte_IN;
  std::string DN_Num_Byte_OUT;

  std::string Profinet_Name_Of_Station;

  int BACnet_Type = 0;  // stored as "BACnet_Master_Type" by model 9
  std::string BACnet_Device_Name;
  std::string BACnet_Device_Identifier;
  int BACnet_Ser_Baudrate = 0;
  int BACnet_Ser_Parity = 0;
  std::string BACnet_Ser_ID;
  std::string BACnet_Ser_NAME_STA;
  std::string BACnet_Ser_MaxMaster;       // model 9
  std::string BACnet_Ser_MaxInfoFrames;   // model 9

  std::string CANopen_ID;
  int CANopen_Baud = 0;
  bool CANopen_Set_Operational = false;
  bool CANopen_Net_Operational = false;
  std::string CANopen_Delay;
  std::string CANopen_SDO_Timeout;

  int CAN_Baud = 0;

  bool operator==(const Pargen_Values&) const = default;
};

// What the page shows when the file exists but an element is missing or unreadable (`missing_file`
// false), or when the project has no "pargen.xml" at all (`missing_file` true).
Pargen_Values Default_Pargen(int model, bool missing_file);

enum class Pargen_Form { Text, Index, Flag };

// One element of the model's file, bound to its field in a Pargen_Values.
struct Pargen_Element {
  const char* name;
  Pargen_Form form;
  std::string* text = nullptr;
  int* index = nullptr;
  bool* flag = nullptr;
  int item_count = 0;  // of an index element's list
};

// The model's elements in writing order, bound to the fields of `values`.
std::vector<Pargen_Element> Pargen_Elements(int model, Pargen_Values& values);

// The whole file as the page writes it: root "Par_Gen" with the model's elements, then the comment
// "SW_VERSION = " with the model's version.
std::string Write_Pargen(int model, const Pargen_Values& values);
bool Save_Pargen(const std::string& path, int model, const Pargen_Values& values);

// What the file turned out to be. Foreign: well-formed, but its root is not "Par_Gen" and holds none
// of the model's elements (another project file saved under this name).
enum class Pargen_Found { Read, Missing, Unreadable, Foreign };

// Reads the file for `model`. A file that does not exist, cannot be read, is not well-formed XML or is
// foreign gives the missing-file defaults; otherwise each element is read on its own, a missing or
// unreadable one (an index that is no number or lies outside its list) giving its missing-element
// default. The root is the first element whatever its name, so a file that another build wrote under
// another root still gives what it holds. `found`, when given, tells which case it was.
Pargen_Values Load_Pargen(const std::string& path, int model, Pargen_Found* found = nullptr);
Pargen_Values Read_Pargen_Text(const std::string& text, int model, Pargen_Found* found = nullptr);

inline constexpr int Text_Replace_Unreadable_Pargen = 1276;

// What the communication parameters page keeps from opening until OK.
struct Pargen_Session {
  bool file_unreadable = false;  // the file could not be read: replacing it needs the user's Yes
};

// The page's load. A file that exists but cannot be read or is not well-formed XML is named in an
// error box (text 1120 + path), a foreign one as lacking its root (1112, "Par_Gen", 1113, path); the
// page then shows the missing-file defaults. A missing file is no error (a new project).
Pargen_Values Open_Pargen(const std::string& path, int model, Pargen_Session& session);

// The page's OK once its checks passed: for a file that could not be read, question 1276 first (No:
// nothing is written); then the save, a failure in an error box (1097 + path). True when written.
bool Confirm_Pargen(const std::string& path, int model, const Pargen_Values& values, const Pargen_Session& session);

// The checks of the page's OK in their order: the text index of the first that fails, or nothing
// when every check passes.
std::optional<int> Controllo_Dati(int model, const Pargen_Values& values);
