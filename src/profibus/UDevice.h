#pragma once
// The PROFIBUS slave record kept in the network page's slave list, and its companion types.
#include "base/Slave_Summary.h"
#include "profibus/UGSD.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr int32_t Max_CAN_Frames = 50;
inline constexpr int32_t Max_BACnet_Rules = 2000;

// The 50 frame places of one kind of a slave (the CAN models). A place keeps its frame, in use or not,
// until it is written again. The places take memory only once one is written to: a slave record of
// any other model, or one without frames, stays small, so that a network of many slaves loads and
// copies its records quickly. Reading a place never written gives an empty frame.
template <class Frame>
class CAN_Frame_Places {
 public:
  using Places = std::array<Frame, Max_CAN_Frames>;
  using value_type = Frame;
  using iterator = typename Places::iterator;
  using const_iterator = typename Places::const_iterator;

  CAN_Frame_Places() = default;
  CAN_Frame_Places(const CAN_Frame_Places& other) : places_(other.places_ ? std::make_unique<Places>(*other.places_) : nullptr) {}
  CAN_Frame_Places(CAN_Frame_Places&&) noexcept = default;
  CAN_Frame_Places& operator=(const CAN_Frame_Places& other)
  {
    if (this != &other) places_ = other.places_ ? std::make_unique<Places>(*other.places_) : nullptr;
    return *this;
  }
  CAN_Frame_Places& operator=(CAN_Frame_Places&&) noexcept = default;

  static constexpr size_t size() { return Max_CAN_Frames; }
  const Frame& operator[](size_t n) const { return Read()[n]; }
  Frame& operator[](size_t n) { return Written()[n]; }
  const Frame& at(size_t n) const { return Read().at(n); }
  Frame& at(size_t n) { return Written().at(n); }
  const_iterator begin() const { return Read().begin(); }
  const_iterator end() const { return Read().end(); }
  iterator begin() { return Written().begin(); }
  iterator end() { return Written().end(); }
  void fill(const Frame& frame)
  {
    if (places_ || !(frame == Frame{})) Written().fill(frame);
  }
  bool operator==(const CAN_Frame_Places& other) const { return Read() == other.Read(); }

 private:
  static const Places& Empty()
  {
    static const Places empty{};
    return empty;
  }
  const Places& Read() const { return places_ ? *places_ : Empty(); }
  Places& Written()
  {
    if (!places_) places_ = std::make_unique<Places>();
    return *places_;
  }

  std::unique_ptr<Places> places_;
};

// One selected module. A GSD module is stored by reference alone; a module made by hand
// (Riferimanto at or above Hand_Made_Module_Reference) carries its name and identifier bytes.
struct TModulo {
  int32_t Riferimanto = 0;
  std::string Desc_Mod;
  int32_t Len_Conf_Mod = 0;  // 0 to 21
  std::array<uint8_t, Config_Size> Data_Conf_Mod{};

  bool Is_Hand_Made() const { return Riferimanto >= Hand_Made_Module_Reference; }
};

// The parameter bytes of one selected module.
struct TModulo_Prm_Data {
  int32_t Len_User_Prm_Data = 0;  // 0 to 245
  Prm_Area User_Prm_Data{};
};

// One CAN frame that the gateway receives; every field is the text as typed.
struct TCAN_Rec_Frame {
  std::string Cob_ID;
  std::string Type_Cob;
  std::string Dimension;
  std::string TimeOut;
  std::string Menmonic;
  std::array<std::string, 8> Def_Byte;  // PROFIBUS output byte (1..N) for frame byte k+1, "0" = unused

  bool operator==(const TCAN_Rec_Frame&) const = default;
};

// One CAN frame that the gateway sends.
struct TCAN_Send_Frame {
  std::string Cob_ID;
  std::string Type_Cob;
  std::string Dimension;
  std::string TypeSend;  // "On Data Change" or "On Timer"
  std::string SendFrame;
  std::string Menmonic;
  std::array<std::string, 8> Def_Byte;  // PROFIBUS input byte (1..N) for frame byte k+1

  bool operator==(const TCAN_Send_Frame&) const = default;
};

// One BACnet object mapped onto the slave's data; every field is the text of the rule grid.
struct TBACnet_Rule {
  std::string DataType;
  std::string EngUnit;
  std::string Position;
  std::string StartBit;
  std::string Length;
  std::string Swap = "N";
  std::string Mnemonic;

  bool operator==(const TBACnet_Rule&) const = default;
};

// One configured PROFIBUS slave. A new record is all zero, empty and false.
struct Device {
  int32_t ID = 0;
  int32_t ID_Modbus = 0;
  std::string Nome_GDS;  // file name of the GSD copy in the project's "GSD_File" folder
  std::string Model_N;
  std::string Vendor_N;
  int32_t Index_N = 0;
  int32_t Prm_Data_Len = 0;
  std::vector<int32_t> Prm_Data;
  std::vector<int32_t> Prm_Data_Modify;
  int32_t Num_Inp = 0;
  int32_t Num_Out = 0;
  std::vector<TModulo> Mod_Sel;
  std::vector<TModulo_Prm_Data> Prm_Data_Module;  // entry n belongs to Mod_Sel entry n
  int32_t Min_Slave_Intervall = 0;
  bool Mod_Conf_readed_from_Slave = false;
  int32_t Ena_Sync = 0;
  int32_t Ena_Freeze = 0;
  bool Use_Usr_PRM_Manually = false;
  int32_t Len_Usr_PRM_Manually = 0;  // 0 to 237
  Prm_Area Data_Usr_PRM_Manually{};
  uint8_t Reset_Data_PROFI = 0;
  uint8_t Reset_Data_Modbus = 0;
  int32_t TO_Modbus = 0;
  bool Send_in_Broadcast = false;
  std::vector<TBACnet_Rule> BACnet_Object_Read_List;   // model 7 only
  std::vector<TBACnet_Rule> BACnet_Object_Write_List;  // model 7 only
  int32_t Num_Rec_Frames_CAN = 0;  // 0 to 50 (models 11 and 12)
  CAN_Frame_Places<TCAN_Rec_Frame> Def_Rec_Frame_CAN;
  int32_t Num_Send_Frames_CAN = 0;
  CAN_Frame_Places<TCAN_Send_Frame> Def_Send_Frame_CAN;
};

// Index of the first record with this station address; -1 when there is none.
int32_t Find_PROFIBUS_Slave(const std::vector<Device>& devices, int32_t id);

// The selected module as the record stores it: a GSD module by reference alone, a module made by
// hand with its name and identifier bytes.
TModulo Modulo_From_Module(const TModule& module);
// The module made by hand that a stored TModulo describes: its reference, name and identifier bytes
// (Len_Conf_Mod bounded to 0..21), no parameters.
TModule Hand_Made_Module(const TModulo& modulo);
// The module's parameter bytes as the record stores them.
TModulo_Prm_Data Prm_Data_From_Module(const TModule& module);

// Address and byte counts of each slave of a network, in its order.
Slave_List Slave_Summaries(const std::vector<Device>& devices);
