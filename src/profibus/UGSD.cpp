/*
 * Implements the data side of a decoded GSD: counting a module's input and output bytes from its
 * DP identifier bytes, reading and writing parameter values in 245-byte parameter areas, lookups
 * in the module, definition and text lists, and reordering the selected modules. It also holds the
 * default steps that Decode_Owned_Bytes runs after the four passes, in this order. Step A fills
 * the user constant area from definition defaults and grows Len_Ext_Prm_Data_Const, and the cut
 * then limits that length. Steps C and E drop unplaceable references and write defaults into the
 * constant areas. Steps D and F copy the constant areas into the modify areas, which the
 * Get/Set_Value_*_Modify methods then edit.
 */
#include "profibus/UGSD.h"

#include <algorithm>

namespace {

// A byte with bit 4 or bit 5 set is a general identifier; with both clear it is a special
// identifier.
constexpr uint8_t General_Identifier_Bits = 0x30;
constexpr uint8_t Input_Bit = 0x10;
constexpr uint8_t Output_Bit = 0x20;
constexpr uint8_t Word_Bit = 0x40;

// Units of a special identifier's length byte: (L & 0x3F) + 1, words when bit 6 is set.
int32_t Length_Byte_Count(uint8_t length_byte)
{
  // Example: length byte 0x45 gives (0x05)+1 = 6 units, and bit 6 makes that 12 bytes.
  int32_t units = (length_byte & 0x3F) + 1;
  return (length_byte & Word_Bit) ? units * 2 : units;
}

bool Is_Signed(int32_t data_type)
{
  return data_type == Prm_Type::Signed8 || data_type == Prm_Type::Signed16 || data_type == Prm_Type::Signed32;
}

// A bit or bit area with bit numbers inside one byte; its mask before shifting.
bool Bit_Field_Mask(const TExtUserPrmData& def, uint8_t& mask)
{
  if (def.Data_Type_Value == Prm_Type::Bit) {
    // A single bit uses only StartBit; StopBit is not checked.
    if (def.StartBit > Highest_Prm_Bit) return false;
    mask = 1;
    return true;
  }
  if (def.StartBit > Highest_Prm_Bit || def.StopBit > Highest_Prm_Bit || def.StopBit < def.StartBit) return false;
  // Width is StopBit-StartBit+1, at most 8, so the mask fits a byte. Example: bits 2..4 give
  // (1<<3)-1 = 0b111.
  mask = static_cast<uint8_t>((1u << (def.StopBit - def.StartBit + 1)) - 1);
  return true;
}

// Relies on the four to six byte types being numbered consecutively, Signed8 (3) through
// Unsigned32 (8).
bool Is_Byte_Type(int32_t data_type) { return data_type >= Prm_Type::Signed8 && data_type <= Prm_Type::Unsigned32; }

// True when the parameter's bytes lie within the area.
bool Fits(std::span<const uint8_t> area, int32_t start, int32_t size)
{
  // The sum is taken in 64 bits so that a huge Byte_Start cannot overflow into a false fit.
  return start >= 0 && static_cast<int64_t>(start) + size <= static_cast<int64_t>(area.size());
}

// True when the parameter lies within a parameter area and, for a bit field, its bit numbers lie
// within one byte.
bool Is_Placeable(const TExt_User_Prm_Data_Ref& ref, const TExtUserPrmData& def)
{
  uint8_t mask = 0;
  const int32_t type = def.Data_Type_Value;
  if ((type == Prm_Type::Bit || type == Prm_Type::BitArea) && !Bit_Field_Mask(def, mask)) return false;
  // Checked against a full area, not the used length; any type other than the 16- and 32-bit ones,
  // including None, counts as one byte here.
  return ref.Byte_Start >= 0 && static_cast<int64_t>(ref.Byte_Start) + Prm_Value_Size(type) <= Prm_Area_Size;
}

// Finds definitions by number for the default steps (the first definition of a number wins, as in
// Get_ExtUserPrmData) without walking the whole list for every reference.
class Definition_Index {
public:
  // order_ holds indices into defs sorted by number; stable_sort keeps file order among equal
  // numbers, so the first hit of lower_bound is the first definition in the file.
  explicit Definition_Index(const std::vector<TExtUserPrmData>& defs) : defs_(defs)
  {
    order_.resize(defs.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::stable_sort(order_.begin(), order_.end(),
                     [&](size_t a, size_t b) { return defs[a].Reference_Number < defs[b].Reference_Number; });
  }

  const TExtUserPrmData* Find(int32_t number) const
  {
    auto it = std::lower_bound(order_.begin(), order_.end(), number,
                               [&](size_t i, int32_t n) { return defs_[i].Reference_Number < n; });
    // lower_bound gives the first entry with a number not below n, so only an exact match is
    // returned.
    return it != order_.end() && defs_[*it].Reference_Number == number ? &defs_[*it] : nullptr;
  }

private:
  // A reference: the list must outlive the index and must not change while the index is in use.
  const std::vector<TExtUserPrmData>& defs_;
  std::vector<size_t> order_;
};

}  // namespace

Identifier_Byte_Counts Count_Identifier_Bytes(std::span<const uint8_t> config)
{
  Identifier_Byte_Counts counts;
  const size_t len = config.size();
  size_t pos = 0;
  while (pos < len) {
    const uint8_t b = config[pos];
    // Bits 0-3 give length-1 and bit 6 counts words; with both bits 4 and 5 set the same count
    // goes to input and output. Example: 0x31 adds 2 bytes to each.
    if (b & General_Identifier_Bits) {
      int32_t units = (b & 0x0F) + 1;
      int32_t bytes = (b & Word_Bit) ? units * 2 : units;
      if (b & Input_Bit) counts.Input += bytes;
      if (b & Output_Bit) counts.Output += bytes;
      ++pos;
      continue;
    }
    // Special identifier. Example: 0xC2 is followed by an output length byte, then an input length
    // byte, then 2 manufacturer bytes, so pos moves 5 in all.
    const int length_kind = b >> 6;  // 0 none, 1 input, 2 output, 3 output then input
    ++pos;
    auto take_length = [&](int32_t& sum) {
      if (pos < len) sum += Length_Byte_Count(config[pos]);
      // pos advances even past the end, which simply ends the loop.
      ++pos;
    };
    if (length_kind == 1) take_length(counts.Input);
    if (length_kind == 2) take_length(counts.Output);
    if (length_kind == 3) {
      take_length(counts.Output);
      take_length(counts.Input);
    }
    pos += b & 0x0F;  // manufacturer-specific bytes
  }
  return counts;
}

std::span<const uint8_t> TModule::Config_In_Use() const
{
  // Clamping keeps first() within the 21-byte array whatever Len_Config holds.
  return std::span<const uint8_t>(Config).first(static_cast<size_t>(Clamp_Count(Len_Config, Config_Size)));
}

std::span<const uint8_t> TModule::Prm_Modify_In_Use() const
{
  return std::span<const uint8_t>(Ext_User_Prm_Data_Modify)
      .first(static_cast<size_t>(Clamp_Count(Ext_Module_Prm_Data_Len, Prm_Area_Size)));
}

// Each call decodes the identifier list again; nothing is cached.
int32_t TModule::Byte_In() const { return Count_Identifier_Bytes(Config_In_Use()).Input; }
int32_t TModule::Byte_Out() const { return Count_Identifier_Bytes(Config_In_Use()).Output; }

int32_t Prm_Value_Size(int32_t data_type)
{
  if (data_type == Prm_Type::Signed16 || data_type == Prm_Type::Unsigned16) return 2;
  if (data_type == Prm_Type::Signed32 || data_type == Prm_Type::Unsigned32) return 4;
  return 1;
}

int64_t Read_Prm_Value(std::span<const uint8_t> area, const TExt_User_Prm_Data_Ref& ref, const TExtUserPrmData& def)
{
  const int32_t type = def.Data_Type_Value;
  const int32_t size = Prm_Value_Size(type);
  if (!Fits(area, ref.Byte_Start, size)) return 0;
  const auto p = static_cast<size_t>(ref.Byte_Start);
  if (type == Prm_Type::Bit || type == Prm_Type::BitArea) {
    uint8_t mask = 0;
    if (!Bit_Field_Mask(def, mask)) return 0;
    // Example: bits 2..4 of byte 0x5C read as (0x5C>>2)&7 = 7.
    return (area[p] >> def.StartBit) & mask;
  }
  if (!Is_Byte_Type(type)) return 0;
  uint64_t value = 0;
  // Big-endian: the first byte ends up most significant.
  for (int32_t i = 0; i < size; ++i) value = (value << 8) | area[p + static_cast<size_t>(i)];
  if (Is_Signed(type)) {
    const int shift = 64 - 8 * size;
    // Shifting left then arithmetically right sign-extends. Example: Signed16 bytes FF FE give
    // 0xFFFE, which after a shift of 48 reads -2.
    return static_cast<int64_t>(value << shift) >> shift;
  }
  return static_cast<int64_t>(value);
}

void Write_Prm_Value(std::span<uint8_t> area, const TExt_User_Prm_Data_Ref& ref, const TExtUserPrmData& def,
                     int64_t value)
{
  const int32_t type = def.Data_Type_Value;
  const int32_t size = Prm_Value_Size(type);
  if (!Fits(area, ref.Byte_Start, size)) return;
  const auto p = static_cast<size_t>(ref.Byte_Start);
  if (type == Prm_Type::Bit || type == Prm_Type::BitArea) {
    uint8_t mask = 0;
    if (!Bit_Field_Mask(def, mask)) return;
    const auto field = static_cast<uint8_t>(mask << def.StartBit);
    const auto bits = static_cast<uint8_t>(static_cast<uint64_t>(value) << def.StartBit);
    // Only the field's bits change. Example: StartBit 2 and mask 7 give field 0x1C; value 9
    // becomes 0x24&0x1C = 0x04, so the field holds 9&7 = 1.
    area[p] = static_cast<uint8_t>((area[p] & ~field) | (bits & field));
    return;
  }
  if (!Is_Byte_Type(type)) return;
  auto bits = static_cast<uint64_t>(value);
  // Fills from the last byte backwards. Bytes of the value beyond size are dropped, and negatives
  // are stored as two's complement.
  for (int32_t i = size - 1; i >= 0; --i) {
    area[p + static_cast<size_t>(i)] = static_cast<uint8_t>(bits & 0xFF);
    bits >>= 8;
  }
}

int32_t TGSD_File::Get_Index_from_RefNum(int32_t RefNum) const
{
  // Linear search; the first module with the reference wins.
  for (size_t i = 0; i < Modules_List.size(); ++i)
    if (Modules_List[i].Module_Reference == RefNum) return static_cast<int32_t>(i);
  return -1;
}

std::optional<TModule> TGSD_File::Copy_Module(int32_t index) const
{
  if (index < 0 || static_cast<size_t>(index) >= Modules_List.size()) return std::nullopt;
  return Modules_List[static_cast<size_t>(index)];
}

int32_t TGSD_File::Byte_In_Used() const
{
  int32_t sum = 0;
  // Sums over the selected modules, not Modules_List; each module decodes its identifiers again.
  for (const TModule& module : Selected_Modules) sum += module.Byte_In();
  return sum;
}

int32_t TGSD_File::Byte_Out_Used() const
{
  int32_t sum = 0;
  for (const TModule& module : Selected_Modules) sum += module.Byte_Out();
  return sum;
}

const TExtUserPrmData* TGSD_File::Get_ExtUserPrmData(int32_t Ref_Num) const
{
  for (const TExtUserPrmData& def : ExtUserPrmData_List)
    if (def.Reference_Number == Ref_Num) return &def;
  return nullptr;
}

std::string TGSD_File::Get_PrmText(int32_t Ref_Num, int32_t Value) const
{
  std::string text;
  // Every block with the number is searched and each match overwrites text, so the last match in
  // file order wins.
  for (const TPrmText& block : PrmList_List) {
    if (block.Reference_Number != Ref_Num) continue;
    for (const TPrmText_Value& entry : block.ListPrmTextValue)
      if (entry.Prm_Data_Value == Value) text = entry.Prm_Data_Text;
  }
  return text;
}

int64_t TGSD_File::Get_Value_Prm_Modify(const TModule& Module, const TExt_User_Prm_Data_Ref& EUPDR,
                                        const TExtUserPrmData& EUPD)
{
  // Reads the whole 245-byte area, not only the Ext_Module_Prm_Data_Len bytes in use.
  return Read_Prm_Value(Module.Ext_User_Prm_Data_Modify, EUPDR, EUPD);
}

void TGSD_File::Set_Value_Prm_Modify(int64_t New_Val, TModule& Module, const TExt_User_Prm_Data_Ref& EUPDR,
                                     const TExtUserPrmData& EUPD)
{
  Write_Prm_Value(Module.Ext_User_Prm_Data_Modify, EUPDR, EUPD, New_Val);
}

int64_t TGSD_File::Get_Value_User_Prm_Modify(const TExt_User_Prm_Data_Ref& EUPDR, const TExtUserPrmData& EUPD) const
{
  return Read_Prm_Value(Arr_Ext_Prm_Data_Modify, EUPDR, EUPD);
}

void TGSD_File::Set_Value_User_Prm_Modify(int64_t New_Val, const TExt_User_Prm_Data_Ref& EUPDR,
                                          const TExtUserPrmData& EUPD)
{
  Write_Prm_Value(Arr_Ext_Prm_Data_Modify, EUPDR, EUPD, New_Val);
}

void TGSD_File::Move_Module(int32_t Position, int32_t NewPosition)
{
  const auto count = static_cast<int32_t>(Selected_Modules.size());
  // Equal positions and any out-of-range position leave the list unchanged.
  if (Position < 0 || Position >= count || NewPosition < 0 || NewPosition >= count || Position == NewPosition) return;
  auto from = Selected_Modules.begin() + Position;
  auto to = Selected_Modules.begin() + NewPosition;
  // A one-step rotate moves the element and shifts those between by one. Example: [A,B,C,D] with 0
  // to 2 rotates [A,B,C] into [B,C,A], giving [B,C,A,D].
  if (NewPosition < Position)
    std::rotate(to, from, from + 1);
  else
    std::rotate(from, from + 1, to + 1);
}

std::span<const uint8_t> TGSD_File::User_Prm_Const_In_Use() const
{
  return std::span<const uint8_t>(Arr_Ext_Prm_Data_Const)
      .first(static_cast<size_t>(Clamp_Count(Len_Ext_Prm_Data_Const, Prm_Area_Size)));
}

std::span<const uint8_t> TGSD_File::User_Prm_Modify_In_Use() const
{
  // Uses the constant area's length, because step F copies exactly that many bytes into the modify
  // area.
  return std::span<const uint8_t>(Arr_Ext_Prm_Data_Modify)
      .first(static_cast<size_t>(Clamp_Count(Len_Ext_Prm_Data_Const, Prm_Area_Size)));
}

// ---- Defaults: the steps after the four passes ----

void TGSD_File::Get_Default_User_Prm_From_ExtUserPrmData()
{
  const Definition_Index index(ExtUserPrmData_List);
  for (const TExt_User_Prm_Data_Ref& ref : List_TExt_User_Prm_Data_Ref) {
    const TExtUserPrmData* def = index.Find(ref.Ref_Prm_Data);
    // Step A only skips unknown or unplaceable references; step E later removes them from the
    // list.
    if (!def || !Is_Placeable(ref, *def)) continue;
    const int32_t type = def->Data_Type_Value;
    const int64_t value = def->Default_Value;
    // Is_Placeable has already bounded Byte_Start so that the parameter lies inside the 245-byte
    // area.
    uint8_t& byte = Arr_Ext_Prm_Data_Const[static_cast<size_t>(ref.Byte_Start)];
    uint8_t mask = 0;
    if (type == Prm_Type::Bit || type == Prm_Type::BitArea) {
      // Bits are only set here (step E writes them whole); a default wider than its area must not
      // reach the neighbours' bits.
      Bit_Field_Mask(*def, mask);
      // A single bit is set only by a default of exactly 1, a bit area by any nonzero default; a
      // zero default leaves the bytes from the Const lines as they are.
      const bool set = type == Prm_Type::Bit ? value == 1 : value != 0;
      if (set) byte |= static_cast<uint8_t>(((static_cast<uint64_t>(value) & mask) << def->StartBit));
    } else {
      Write_Prm_Value(Arr_Ext_Prm_Data_Const, ref, *def, value);
    }
    // Grows the used length to cover the parameter. Example: an Unsigned16 at byte 10 makes it at
    // least 12.
    Len_Ext_Prm_Data_Const = std::max(Len_Ext_Prm_Data_Const, ref.Byte_Start + Prm_Value_Size(type));
  }
}

void TGSD_File::Cut_To_Max_User_Prm_Data_Len()
{
  // Zero means the GSD gave no limit. Bytes beyond the new length are not cleared.
  if (Max_User_Prm_Data_Len != 0 && Max_User_Prm_Data_Len < Len_Ext_Prm_Data_Const)
    Len_Ext_Prm_Data_Const = Max_User_Prm_Data_Len;
}

void TGSD_File::Apply_Module_Prm_Defaults()
{
  const Definition_Index index(ExtUserPrmData_List);
  for (TModule& module : Modules_List) {
    // A reference to a definition that does not exist stays; one that cannot be placed is dropped.
    std::erase_if(module.List_TExt_User_Prm_Data_Ref, [&index](const TExt_User_Prm_Data_Ref& ref) {
      const TExtUserPrmData* def = index.Find(ref.Ref_Prm_Data);
      return def && !Is_Placeable(ref, *def);
    });
    // The write replaces whole fields in the module's constant area; Ext_Module_Prm_Data_Len is
    // not changed.
    for (const TExt_User_Prm_Data_Ref& ref : module.List_TExt_User_Prm_Data_Ref)
      if (const TExtUserPrmData* def = index.Find(ref.Ref_Prm_Data))
        Write_Prm_Value(module.Ext_User_Prm_Data_Const, ref, *def, def->Default_Value);
  }
}

void TGSD_File::Init_Module_Prm_Modify()
{
  for (TModule& module : Modules_List) {
    // Only the used length is copied; modify bytes beyond it keep their earlier values.
    const auto len = static_cast<size_t>(Clamp_Count(module.Ext_Module_Prm_Data_Len, Prm_Area_Size));
    std::copy_n(module.Ext_User_Prm_Data_Const.begin(), len, module.Ext_User_Prm_Data_Modify.begin());
  }
}

void TGSD_File::Apply_User_Prm_Defaults()
{
  const Definition_Index index(ExtUserPrmData_List);
  // Unlike step C, references without a definition are dropped too, which lets the loop below use
  // def without a null check.
  std::erase_if(List_TExt_User_Prm_Data_Ref, [&index](const TExt_User_Prm_Data_Ref& ref) {
    const TExtUserPrmData* def = index.Find(ref.Ref_Prm_Data);
    return def == nullptr || !Is_Placeable(ref, *def);
  });
  for (const TExt_User_Prm_Data_Ref& ref : List_TExt_User_Prm_Data_Ref) {
    const TExtUserPrmData* def = index.Find(ref.Ref_Prm_Data);
    // Runs after step A and the cut, so whole fields here replace the bits that step A only ORed
    // in.
    Write_Prm_Value(Arr_Ext_Prm_Data_Const, ref, *def, def->Default_Value);
  }
}

void TGSD_File::Init_User_Prm_Modify()
{
  const auto len = static_cast<size_t>(Clamp_Count(Len_Ext_Prm_Data_Const, Prm_Area_Size));
  // Copies only the used length, after the cut has applied Max_User_Prm_Data_Len.
  std::copy_n(Arr_Ext_Prm_Data_Const.begin(), len, Arr_Ext_Prm_Data_Modify.begin());
}
