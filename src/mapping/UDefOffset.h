#pragma once
// Define Offset (models 4, 5 and 10): where each input and output byte of each PROFIBUS slave sits in
// the one input array and the one output array of the gateway's DeviceNet or EtherNet/IP side.
//
// The slaves come from "Net_Profi.xml", the array sizes from "pargen.xml", the offsets live in
// "DefOffset.xml": one "Nodo_DNET" per slave in network order, carrying the slave's address as "ID",
// with "ByteIN" and "ByteOUT" lists of one "row" ("Offset", "Mnemonic") per byte. Files written before
// the address was kept are applied by position.
//
// The page's state and steps, without widgets: the grids are their cell stores.
#include "mapping/Table_Layout.h"

#include <array>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <vector>

struct Device;

// One PROFIBUS slave of the page: per input and output byte its offset text ("None" or a decimal
// position) and its mnemonic.
struct TSlave_DN {
  uint8_t ID = 0;
  uint16_t ByteIN = 0;
  uint16_t ByteOUT = 0;
  std::vector<std::string> SL_ByteIN;
  std::vector<std::string> SL_ByteIN_M;
  std::vector<std::string> SL_ByteOUT;
  std::vector<std::string> SL_ByteOUT_M;

  // The slave of a network record, every byte "None" with an empty mnemonic.
  static TSlave_DN Of_Device(const Device& device);
};

inline constexpr const char* No_Offset = "None";
inline constexpr std::size_t Check_Byte_Offset_Size = 500;

// Indexes of the page's texts in Lang_Strings.
inline constexpr int Text_Def_Offset_Array_Of_DeviceNet = 135;  // 135, 136; EtherNet/IP 137, 138
inline constexpr int Text_Def_Offset_Array_Of_EtherNetIP = 137;
inline constexpr int Text_Def_Offset_Network_Changed = 1239;
inline constexpr int Text_Def_Offset_Outside_In = 1241;
inline constexpr int Text_Def_Offset_Outside_Out = 1242;
inline constexpr int Text_Def_Offset_Highest = 1243;

// The two explanation texts of the page for the model (Label2, Label3).
std::array<int, 2> Def_Offset_Explanation_Texts(int model);
// The offsets a byte can take: "None", then "0" to max - 1.
std::vector<std::string> Offset_Items(int max);

// The grids the page fills, as tables: the slave list ("ID", "Num Byte IN", "Num Byte OUT", "Mnemonic",
// no fixed column, filled from the network) and the bytes of the shown slave ("Byte", then "Offset"
// and "Mnemonic", the attributes of the file's rows). Their rows follow the slaves and their bytes.
Table_Layout DN_Slaves_Table();
Table_Layout ByteIN_Table();
Table_Layout ByteOUT_Table();
inline constexpr int Byte_Col_Offset = 1;
inline constexpr int Byte_Col_Mnemonic = 2;

struct Def_Offset_Grids {
  Grid_Cells& Slaves;
  Grid_Cells& ByteIN;
  Grid_Cells& ByteOUT;
};

struct Def_Offset_Files {
  std::string Pargen;
  std::string Net_Profi;
  std::string DefOffset;
};

class TDefOffset_Page {
 public:
  // Who holds one array position during the check; -1, -1 when free.
  struct Offset_Owner {
    int32_t ID = -1;
    int32_t Byte = -1;
  };

  std::vector<TSlave_DN> List_Slaves_DN;
  int Slave_Before_Select = -1;  // index of the slave shown in the byte grids
  int MAX_BYTE_IN = 0;
  int MAX_BYTE_OUT = 0;
  std::array<Offset_Owner, Check_Byte_Offset_Size> Check_Byte_Offset{};

  // Every opening: array sizes, offset lists, slaves and their offsets, the first slave shown. A file
  // that cannot be read is reported in an error box.
  void Show(int model, const Def_Offset_Files& files, Def_Offset_Grids grids);

  // Steps of the opening.
  void Read_Array_Sizes(int model, const std::string& pargen_path);
  void Load_Slave_DN(int model, const std::string& net_profi_path, Grid_Cells& slave_grid);
  void Load_Offset_Slave_DN(const std::string& def_offset_path);
  void Select_First(Grid_Cells& byte_in, Grid_Cells& byte_out);

  // A click on the slave at `index`: the shown grids go back into their slave, then `index` is shown.
  void ACG_DN_SlavesClick(int index, Grid_Cells& byte_in, Grid_Cells& byte_out);
  void Update_Slave_DN(Grid_Cells& byte_in, Grid_Cells& byte_out) const;
  bool Save_Data_ByteIN_ByteOUT(const Grid_Cells& byte_in, const Grid_Cells& byte_out);

  // No array position taken twice, none outside the array; the first failure in an error box.
  bool Check_Data(int model);
  void Reset_Array_Check();

  // "DefOffset.xml" as the page writes it. The save replaces the old file whole; a failure is shown
  // in an error box (text 1097 + path) and leaves the old file.
  void Offset_Document(pugi::xml_document& doc) const;
  bool Save_Offset_Slave_DN(const std::string& def_offset_path) const;

  // OK: stores the shown slave, checks, asks before replacing a file that could not be read, saves.
  // False (the page stays open) when a check fails, the user keeps the file or it cannot be written.
  bool Confirm(int model, const std::string& def_offset_path, const Grid_Cells& byte_in, const Grid_Cells& byte_out);

  // True when "Net_Profi.xml" or "DefOffset.xml" could not be read at the last opening.
  bool Files_Unreadable() const { return files_unreadable_; }

 private:
  bool files_unreadable_ = false;
};
