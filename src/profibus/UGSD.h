#pragma once
// The decoded GSD file of one PROFIBUS slave and the state of that slave while it is configured:
// header keywords, modules, parameter texts and definitions, user parameter bytes, the modules the
// user selected and the parameter bytes as the user edited them.
//
// Everything is held by value: copying a TModule or a TGSD_File copies all it owns.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Sizes of the fixed tables.
inline constexpr int32_t Config_Size = 21;       // identifier bytes of one module
inline constexpr int32_t Prm_Area_Size = 245;    // bytes of one parameter area
inline constexpr int32_t Max_Allowed_Values = 16;
inline constexpr int32_t Max_Byte_List = 256;    // bytes of one decoded byte list
inline constexpr int32_t Max_Usr_PRM_Manually = 237;

// A count read from a file or a GSD, kept within its table: 0..size.
inline int32_t Clamp_Count(int32_t count, int32_t size) { return std::clamp(count, int32_t{0}, size); }

// Reference of a module made by hand (and every reference above it).
inline constexpr int32_t Hand_Made_Module_Reference = 0x0FFFFFFF;

// Data_Type_Value of a parameter definition.
namespace Prm_Type {
inline constexpr int32_t None = 0;
inline constexpr int32_t Bit = 1;
inline constexpr int32_t BitArea = 2;
inline constexpr int32_t Signed8 = 3;
inline constexpr int32_t Unsigned8 = 4;
inline constexpr int32_t Signed16 = 5;
inline constexpr int32_t Unsigned16 = 6;
inline constexpr int32_t Signed32 = 7;
inline constexpr int32_t Unsigned32 = 8;
}  // namespace Prm_Type

using Prm_Area = std::array<uint8_t, Prm_Area_Size>;

// One "Ext_User_Prm_Data_Ref" line: a parameter placed in a parameter area.
struct TExt_User_Prm_Data_Ref {
  int32_t Byte_Start = 0;    // first byte of the parameter within its area
  int32_t Ref_Prm_Data = 0;  // Reference_Number of its TExtUserPrmData
};

// Input and output byte counts of a list of PROFIBUS DP identifier bytes.
struct Identifier_Byte_Counts {
  int32_t Input = 0;
  int32_t Output = 0;
};
// The one implementation of the DP identifier format (general and special identifiers, length bytes,
// manufacturer-specific bytes). A length byte beyond the end of the list is not read.
Identifier_Byte_Counts Count_Identifier_Bytes(std::span<const uint8_t> config);

// One module of the GSD file, or one module made by hand.
struct TModule {
  std::string Mod_Name;
  int32_t Module_Reference = -1;  // 1-based "Module" block number; Hand_Made_Module_Reference by hand
  int32_t Len_Config = 0;         // identifier bytes in use, 0 to 21
  std::array<uint8_t, Config_Size> Config{};
  int32_t Ext_Module_Prm_Data_Len = 0;  // module parameter bytes, 0 to 245
  Prm_Area Ext_User_Prm_Data_Const{};
  Prm_Area Ext_User_Prm_Data_Modify{};
  std::vector<TExt_User_Prm_Data_Ref> List_TExt_User_Prm_Data_Ref;

  // Input and output bytes that the first Len_Config identifier bytes describe.
  int32_t Byte_In() const;
  int32_t Byte_Out() const;
  // The identifier bytes in use (Len_Config clamped to 0..21).
  std::span<const uint8_t> Config_In_Use() const;
  // The module parameter bytes in use (Ext_Module_Prm_Data_Len clamped to 0..245).
  std::span<const uint8_t> Prm_Modify_In_Use() const;
};

// One "Text" line of a PrmText block.
struct TPrmText_Value {
  int32_t Prm_Data_Value = 0;
  std::string Prm_Data_Text;
};

// One "PrmText" block.
struct TPrmText {
  int32_t Reference_Number = 0;
  std::vector<TPrmText_Value> ListPrmTextValue;
};

// One "ExtUserPrmData" block: the definition of a parameter.
struct TExtUserPrmData {
  int32_t Reference_Number = 0;
  std::string Ext_User_Prm_Data_Name;
  int32_t Data_Type_Value = Prm_Type::None;
  int64_t Default_Value = 0;
  int64_t Min_Value = 0;  // -1 with a list of allowed values
  int64_t Max_Value = 0;  // -1 with a list of allowed values
  uint8_t Len_Allowed_Values = 0;  // 0: the range applies
  std::array<int64_t, Max_Allowed_Values> Allowed_Values{};
  int32_t Prm_Text_Ref = 0;  // 0: no texts
  bool Changeable = false;
  bool Visible = false;
  uint8_t StartBit = 0;  // bit 0 is the least significant bit of the byte
  uint8_t StopBit = 0;
};

// A bit or bit area lies inside one byte: its bit numbers are 0 to 7.
inline constexpr uint8_t Highest_Prm_Bit = 7;

// Reading and writing one parameter value in a parameter area (big-endian, bit 0 the least
// significant bit). Signed types read back sign-extended. A parameter that does not fit the area,
// a bit field with impossible bit numbers or an unknown type reads 0 and is not written.
int64_t Read_Prm_Value(std::span<const uint8_t> area, const TExt_User_Prm_Data_Ref& ref, const TExtUserPrmData& def);
void Write_Prm_Value(std::span<uint8_t> area, const TExt_User_Prm_Data_Ref& ref, const TExtUserPrmData& def,
                     int64_t value);
// Bytes a parameter of this type occupies: 2, 4, or 1 for every other type.
int32_t Prm_Value_Size(int32_t data_type);

// What Decode_File reports.
enum class Gsd_Decode_Status {
  Decoded,     // the file was read and decoded
  Missing,     // no such file: the object keeps its defaults
  Unreadable,  // something exists there but is no file that could be read: the object keeps its defaults
};
struct Gsd_Decode_Result {
  Gsd_Decode_Status Status = Gsd_Decode_Status::Decoded;
  std::string File;  // the path that was decoded
  bool Ok() const { return Status == Gsd_Decode_Status::Decoded; }
};

// The lines of a file: one text and the place of each line in it (line ends CR, LF or CR LF; a final
// line end starts no empty line). Each line is kept as its trimmed part and the place of its comment,
// found once for all the passes that read the lines; the line as written reaches from the line end
// before that part to the line end after it. Copies stand on their own.
class Gsd_Lines {
public:
  Gsd_Lines() = default;
  explicit Gsd_Lines(std::string text);
  size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  // The line as written.
  std::string_view operator[](size_t index) const;
  // The line without blanks and control characters at both ends.
  std::string_view Trimmed(size_t index) const { return View(lines_[index].start, lines_[index].length); }
  // Position in Trimmed(index) of its first ";" outside double quotes; npos when it has none.
  size_t Comment(size_t index) const { return lines_[index].comment; }

private:
  struct Line {
    size_t start;  // of the trimmed part
    size_t length;
    size_t comment;
  };
  std::string_view View(size_t start, size_t length) const { return std::string_view(text_).substr(start, length); }
  void Add_Line(size_t start, size_t length);

  std::string text_;
  std::vector<Line> lines_;
};

// One decoded GSD file and the slave being configured. Decode once per object.
class TGSD_File {
public:
  Gsd_Lines File_GSD;  // the lines of the file, as loaded by the last decode
  std::array<uint8_t, Max_Byte_List> app_Decode_Bytes{};  // the byte list decoded last
  std::vector<TModule> Modules_List;      // complete "Module" ... "EndModule" blocks, in file order
  std::vector<TModule> Selected_Modules;  // the modules selected for the slave, in slot order
  std::vector<TPrmText> PrmList_List;
  std::vector<TExtUserPrmData> ExtUserPrmData_List;
  std::string NameFile_GSD;  // full path of the file to decode

  uint8_t GSD_Revision = 0;
  std::string Vendor_Name;  // as written, quotes included
  std::string Model_Name;
  std::string Revision;
  uint16_t Ident_Number = 0;
  uint8_t Protocol_Ident = 0;
  uint8_t Station_Type = 0;
  std::string Hardware_Release;
  std::string Software_Release;
  uint16_t Min_Slave_Intervall = 0;
  uint8_t Max_Module = 1;
  int32_t Max_Input_Len = -1;   // -1: no limit
  int32_t Max_Output_Len = -1;  // -1: no limit
  uint8_t Max_User_Prm_Data_Len = 0;  // 0: not given
  uint8_t Revision_Number = 0;
  int32_t Max_Data_Len = -1;  // -1: no limit
  uint8_t FMS_supp = 0;

  bool supp__9600 = false, supp_19200 = false, supp_31K25 = false, supp_45K45 = false, supp_93K75 = false,
       supp_187K5 = false, supp__500K = false, supp___1M5 = false, supp____3M = false, supp____6M = false,
       supp___12M = false;
  uint16_t MaxTsdr__9600 = 0, MaxTsdr_19200 = 0, MaxTsdr_31K25 = 0, MaxTsdr_45K45 = 0, MaxTsdr_93K75 = 0,
           MaxTsdr_187K5 = 0, MaxTsdr__500K = 0, MaxTsdr___1M5 = 0, MaxTsdr____3M = 0, MaxTsdr____6M = 0,
           MaxTsdr___12M = 0;
  bool Freeze_Mode_supp = false, Sync_Mode_supp = false, Auto_Baud_supp = false, Set_Slave_Add_supp = false,
       Fail_Safe = false;

  int32_t Start_Ext_Prm_Data_Const = 0;  // start of the last "Ext_User_Prm_Data_Const" line
  int32_t Len_Ext_Prm_Data_Const = 0;    // user parameter bytes in use, 0 to 245
  Prm_Area Arr_Ext_Prm_Data_Const{};
  Prm_Area Arr_Ext_Prm_Data_Modify{};
  std::vector<TExt_User_Prm_Data_Ref> List_TExt_User_Prm_Data_Ref;  // user parameters, in file order

  bool Use_Usr_PRM_Manually = false;
  int32_t Len_Usr_PRM_Manually = 0;  // 0 to 237
  Prm_Area Data_Usr_PRM_Manually{};

  // Decodes the file NameFile_GSD (a byte-order mark selects UTF-8 or UTF-16; otherwise UTF-8 when
  // valid, else Windows-1252).
  Gsd_Decode_Result Decode_File();
  // Decodes GSD text held in memory, exactly as Decode_File decodes a file's bytes.
  void Decode_Bytes(std::string_view bytes);

  // The line without blanks at both ends, cut before its first ";" outside double quotes, trimmed again.
  static std::string Get_String_GSD(std::string_view line);

  // Index in Modules_List of the first module with this reference; -1 when there is none.
  int32_t Get_Index_from_RefNum(int32_t RefNum) const;
  // An independent copy of Modules_List[index]; nothing when index is out of range.
  std::optional<TModule> Copy_Module(int32_t index) const;

  int32_t Byte_In_Used() const;
  int32_t Byte_Out_Used() const;

  // The first definition with this number; nullptr when there is none.
  const TExtUserPrmData* Get_ExtUserPrmData(int32_t Ref_Num) const;
  // The text for Value in the PrmText blocks numbered Ref_Num (the last match wins); empty when none.
  std::string Get_PrmText(int32_t Ref_Num, int32_t Value) const;

  static int64_t Get_Value_Prm_Modify(const TModule& Module, const TExt_User_Prm_Data_Ref& EUPDR,
                                      const TExtUserPrmData& EUPD);
  static void Set_Value_Prm_Modify(int64_t New_Val, TModule& Module, const TExt_User_Prm_Data_Ref& EUPDR,
                                   const TExtUserPrmData& EUPD);
  int64_t Get_Value_User_Prm_Modify(const TExt_User_Prm_Data_Ref& EUPDR, const TExtUserPrmData& EUPD) const;
  void Set_Value_User_Prm_Modify(int64_t New_Val, const TExt_User_Prm_Data_Ref& EUPDR, const TExtUserPrmData& EUPD);

  // Moves the selected module at Position to NewPosition (0-based); out-of-range positions change nothing.
  void Move_Module(int32_t Position, int32_t NewPosition);

  // The user parameter bytes in use (Len_Ext_Prm_Data_Const clamped to 0..245).
  std::span<const uint8_t> User_Prm_Const_In_Use() const;
  std::span<const uint8_t> User_Prm_Modify_In_Use() const;

  // The steps of the decode after the four passes, in the order Decode_Bytes runs them.
  void Get_Default_User_Prm_From_ExtUserPrmData();  // A
  void Cut_To_Max_User_Prm_Data_Len();
  void Apply_Module_Prm_Defaults();  // C
  void Init_Module_Prm_Modify();     // D
  void Apply_User_Prm_Defaults();    // E
  void Init_User_Prm_Modify();       // F

private:
  // Decodes GSD bytes whose buffer the object takes over: ASCII and UTF-8 text becomes File_GSD
  // without a copy.
  void Decode_Owned_Bytes(std::string bytes);
  void Decode_Global_Keywords();
  void Decode_Modules();
  void Decode_PrmText();
  void Decode_ExtUserPrmData();
  // Decodes a comma-separated byte list into app_Decode_Bytes; gives the count.
  int32_t Decode_Byte_List(std::string_view text);
  // The first `count` bytes of app_Decode_Bytes.
  std::span<const uint8_t> Decoded_Bytes(int32_t count) const;
  // Writes a user parameter byte list from `start` on and grows Len_Ext_Prm_Data_Const.
  void Place_User_Prm_Bytes(int32_t start, std::string_view byte_list);
};
