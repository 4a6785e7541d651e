#pragma once
// The CAN models 11 and 12: the CAN header that opens their "bank.bin" and the CAN frame table
// ("bank_can.bin").
#include "compiler/Bank_Bytes.h"
#include "compiler/UBank_Header.h"
#include "profibus/UDevice.h"

#include <pugixml.hpp>
#include <string>

// The CAN header keeps the positions of the bank header for the fields they share (addresses, port,
// master, type code, PROFIBUS rate, checksum) and has fields of its own.
struct TCANHeader : TBankHeader {
  static constexpr std::size_t CAN_Rate = 0;
  static constexpr std::size_t CAN_Rate_Copy = 4;
  static constexpr std::size_t Frame_Count = 36;
};

struct TCANFrameEntry {
  static constexpr std::size_t Size = 32;
  static constexpr std::size_t Identifier = 0;
  static constexpr std::size_t Send_Period = 4;
  static constexpr std::size_t Time_Out = 8;
  static constexpr std::size_t Profibus_Address = 12;
  static constexpr std::size_t Direction = 13;
  static constexpr std::size_t Length = 14;
  static constexpr std::size_t Byte_Map = 16;
};

inline constexpr std::size_t CAN_Frame_Capacity = 1024;
inline constexpr std::size_t CAN_Frame_Image_Size = CAN_Frame_Capacity * TCANFrameEntry::Size;

// Table K: CAN bit rate by "CAN_Baud"; table Q: PROFIBUS bit rate of the CAN header by "Profi_Baud".
uint32_t CAN_Rate(int64_t index);
uint32_t CAN_Profibus_Rate(int64_t index);

// The slave whose frames are added: its record (byte counts) and its PROFIBUS address (low 8 bits).
struct CAN_Frame_Owner {
  const Device& slave;
  uint8_t address;
};

// The CAN frame table being filled, slave after slave.
class CAN_Frame_Table {
 public:
  CAN_Frame_Table();
  // Adds the receive frames, then the send frames of one "Device" element of "Net_Profi.xml". A frame
  // that lacks an element or whose number does not convert is skipped. A frame byte tied to a
  // PROFIBUS byte beyond the slave's bytes (Byte_Choice_Count) stops the compile.
  void Add_Slave_Frames(pugi::xml_node device, const CAN_Frame_Owner& owner);
  // The frames added; more than the table holds stop the compile.
  void Require_Capacity() const;
  std::size_t Count() const { return count_; }
  const Byte_Image& Image() const { return image_; }

 private:
  void Add_Frame(pugi::xml_node item, const CAN_Frame_Owner& owner, bool send, int64_t frame);

  Byte_Image image_;
  std::size_t count_ = 0;
};

class Xml_Item_Reader;

// Builds the CAN header from the root of "pargen.xml"; `master_address` receives "Profi_ID" (low 8 bits).
Byte_Image Build_CAN_Header(int model, const Xml_Item_Reader& pargen, std::size_t frame_count, uint8_t& master_address);
