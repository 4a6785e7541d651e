/*
 * Turns each CAN slave's receive and send frame lists into fixed-size records of CAN_Frame_Table,
 * and builds the CAN header. Before a frame is stored, every byte it maps is checked against the
 * slave's PROFIBUS bytes. Add_Slave_Frames feeds Add_Frame, which counts every valid frame, even
 * past capacity. Require_Capacity then fails the compile when that count is too high.
 * Build_CAN_Header receives the final frame count from its caller.
 */
#include "compiler/UCAN_Bank.h"

#include "base/Project_File_Reader.h"
#include "base/ULanguage.h"
#include "compiler/Compiler_Texts.h"
#include "compiler/UBank_Header.h"
#include "compiler/UPargen_Reader.h"
#include "platform/Conversions.h"
#include "profibus/CAN_Side.h"

#include <array>
#include <optional>

namespace {

constexpr uint32_t Extended_Identifier = 0x80000000;
constexpr uint8_t Unused_Byte = 0xFF;

// Returns nothing only when the element is missing; an element that is present but empty gives an
// empty string.
std::optional<std::string> Child_Text(pugi::xml_node item, const char* name)
{
  pugi::xml_node child = item.child(name);
  if (!child) return std::nullopt;
  return std::string(child.text().get());
}

// Returns nothing both when the element is missing and when its text is not a number.
std::optional<int64_t> Child_Number(pugi::xml_node item, const char* name)
{
  const std::optional<std::string> text = Child_Text(item, name);
  int64_t value = 0;
  if (!text || !Try_Str_To_Int64(*text, value)) return std::nullopt;
  return value;
}

// The PROFIBUS byte numbers of "DefByte1" to "DefByte8", or nothing when one is missing.
std::optional<std::array<int64_t, 8>> Def_Bytes(pugi::xml_node item)
{
  std::array<int64_t, 8> numbers{};
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    const auto def_byte = Child_Text(item, ("DefByte" + std::to_string(k + 1)).c_str());
    if (!def_byte) return std::nullopt;
    // A DefByte that is present but not a number counts as 0, which means unused.
    numbers[k] = Str_To_Int64_Def(*def_byte, 0);
  }
  return numbers;
}

// A byte tied to a PROFIBUS byte the slave does not have would move another slave's data or none.
void Require_Slave_Bytes(const std::array<int64_t, 8>& numbers, const CAN_Frame_Owner& owner, bool send, int64_t frame)
{
  // Valid numbers are 0 (unused) through the slave's byte choice count on that side. Anything
  // negative or larger fails the compile, with the byte and frame given one-based in the message.
  const int64_t highest = Byte_Choice_Count(owner.slave, send ? CAN_Side::Send : CAN_Side::Receive);
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (numbers[k] >= 0 && numbers[k] <= highest) continue;
    Fail_Compile(Lang(Text_CAN_Data_Byte) + std::to_string(k + 1) + Lang(send ? Text_Of_Send_Frame : Text_Of_Receive_Frame) +
                 std::to_string(frame + 1) + Lang(Text_Mapped_To_Profibus_Byte) + std::to_string(numbers[k]) +
                 Lang(Text_Highest_Slave_Byte) + std::to_string(highest) + Slave_Context(owner.slave.ID));
  }
}

// One frame as the table stores it, or nothing when the item lacks an element or a number.
std::optional<Byte_Image> Frame_Record(pugi::xml_node item, const CAN_Frame_Owner& owner, bool send, int64_t frame)
{
  const auto cob_id = Child_Number(item, "Cob_ID");
  const auto type_cob = Child_Text(item, "Type_Cob");
  const auto dimension = Child_Number(item, "Dimension");
  const auto time = Child_Number(item, send ? "SendFrame" : "TimeOut");
  const auto def_bytes = Def_Bytes(item);
  if (!cob_id || !type_cob || !dimension || !time || !def_bytes) return std::nullopt;
  Require_Slave_Bytes(*def_bytes, owner, send, frame);
  Byte_Image record(TCANFrameEntry::Size, 0);
  for (std::size_t k = 0; k < def_bytes->size(); ++k) {
    const auto number = static_cast<uint8_t>((*def_bytes)[k]);
    // The stored map is zero-based, with 0xFF for unused: DefByte 5 is stored as 4, and DefByte 0
    // as 0xFF.
    Put_U8(record, TCANFrameEntry::Byte_Map + k, number == 0 ? Unused_Byte : number - 1);
  }
  // Only the exact text "2.0B (29 bits)", after trimming, sets the top bit: an extended Cob_ID
  // 0x181 is stored as 0x80000181.
  const bool extended = Trim(*type_cob) == "2.0B (29 bits)";
  Put_U32(record, TCANFrameEntry::Identifier, static_cast<uint32_t>(*cob_id) | (extended ? Extended_Identifier : 0));
  if (send) {
    const auto send_type = Child_Text(item, "SendType");
    // A missing SendType counts as periodic. "On data change" in any letter case stores a period
    // of 0 instead of SendFrame.
    const bool on_change = send_type && Upper_Ascii(Trim(*send_type)) == "ON DATA CHANGE";
    Put_U32(record, TCANFrameEntry::Send_Period, on_change ? 0 : static_cast<uint64_t>(*time));
  } else {
    Put_U32(record, TCANFrameEntry::Time_Out, static_cast<uint64_t>(*time));
  }
  Put_U8(record, TCANFrameEntry::Profibus_Address, owner.address);
  Put_U8(record, TCANFrameEntry::Direction, send ? 1 : 0);
  Put_U8(record, TCANFrameEntry::Length, static_cast<uint64_t>(*dimension));
  return record;
}

}  // namespace

uint32_t CAN_Rate(int64_t index)
{
  // The same index gives a different rate than CANopen_Rate, because this list starts at 20000 and
  // that one at 10000.
  return Table_Value(index, {20000, 50000, 62500, 100000, 125000, 250000, 500000, 800000, 1000000}, 250000);
}

uint32_t CAN_Profibus_Rate(int64_t index)
{
  // Differs from Profibus_Rate only at index 10, which gives 12000000 instead of 115200.
  return Table_Value(index, {9600, 19200, 31250, 45450, 93750, 187500, 500000, 1500000, 3000000, 6000000, 12000000}, 1500000);
}

CAN_Frame_Table::CAN_Frame_Table() : image_(CAN_Frame_Image_Size, 0) {}

void CAN_Frame_Table::Add_Slave_Frames(pugi::xml_node device, const CAN_Frame_Owner& owner)
{
  struct Frame_List {
    const char* count;
    const char* list;
    bool send;
  };
  for (const Frame_List& frames : {Frame_List{"Num_Rec_Frames_CAN", "Def_Rec_Frames_CAN", false},
                                   Frame_List{"Num_Send_Frames_CAN", "Def_Send_Frames_CAN", true}}) {
    // The count element limits how many items of the list are used. A missing or non-numeric count
    // gives no frames, and extra items are ignored. Receive frames are added before send frames,
    // and j is the frame's zero-based position within its list.
    const int64_t count = Child_Number(device, frames.count).value_or(0);
    pugi::xml_node list = device.child(frames.list);
    if (!list) continue;
    const std::vector<pugi::xml_node> items = Child_Elements(list);
    for (int64_t j = 0; j < count && j < static_cast<int64_t>(items.size()); ++j)
      Add_Frame(items[static_cast<std::size_t>(j)], owner, frames.send, j);
  }
}

void CAN_Frame_Table::Add_Frame(pugi::xml_node item, const CAN_Frame_Owner& owner, bool send, int64_t frame)
{
  const std::optional<Byte_Image> record = Frame_Record(item, owner, send, frame);
  if (!record) return;
  // Records past capacity are not copied but are still counted, so Require_Capacity can report the
  // total.
  if (count_ < CAN_Frame_Capacity)
    std::copy(record->begin(), record->end(), image_.begin() + static_cast<std::ptrdiff_t>(count_ * TCANFrameEntry::Size));
  ++count_;
}

void CAN_Frame_Table::Require_Capacity() const
{
  // Meant to run after every Add_ call and before the table or its count is used.
  if (count_ > CAN_Frame_Capacity) Fail_Compile(Lang(Text_Too_Many_CAN_Frames) + std::to_string(count_));
}

Byte_Image Build_CAN_Header(int model, const Xml_Item_Reader& pargen, std::size_t frame_count, uint8_t& master_address)
{
  Byte_Image header(TCANHeader::Size, 0);
  master_address = static_cast<uint8_t>(pargen.Required_Int("Profi_ID"));
  const uint32_t profibus_rate = CAN_Profibus_Rate(static_cast<uint8_t>(pargen.Required_Int("Profi_Baud")));
  const uint32_t can_rate = CAN_Rate(static_cast<uint8_t>(pargen.Required_Int("CAN_Baud")));
  const bool ethernet = model == 11;
  Put_U32(header, TCANHeader::CAN_Rate, can_rate);
  Put_U32(header, TCANHeader::CAN_Rate_Copy, can_rate);
  // frame_count comes from the caller and is stored as a 32-bit word.
  Put_U32(header, TCANHeader::Frame_Count, frame_count);
  Put_Octets(header, TCANHeader::IP_Address, ethernet ? Read_Octets(pargen, "Eth_IP") : Octets{192, 168, 2, 205});
  Put_Octets(header, TCANHeader::Subnet_Mask, ethernet ? Read_Octets(pargen, "Eth_SM") : Octets{255, 255, 255, 0});
  Put_Octets(header, TCANHeader::Gateway, Octets{255, 255, 255, 255});
  Put_U16(header, TCANHeader::Fixed_10000, 10000);
  Put_U16(header, TCANHeader::Port, 2007);
  Put_U16(header, TCANHeader::Port_Copy, 2007);
  Put_U8(header, TCANHeader::Master_Address, master_address);
  Put_U8(header, TCANHeader::Type_Code, Gateway_Type_Code(model));
  Put_U32(header, TCANHeader::Profibus_Rate, profibus_rate);
  Put_U32(header, TCANHeader::Fixed_2, 2);
  // Sealed after every field is written, so the checksum covers the final values.
  Seal_Header(header);
  return header;
}
