// Decoding a GSD file into TGSD_File: four passes over the lines (global keywords, modules, PrmText
// blocks, ExtUserPrmData blocks), then the parameter defaults.
//
// GSD files come from outside: every position, length, bit number and list size taken from a file is
// bounded to the tables that receive it, and what does not fit is dropped.
#include "profibus/UGSD.h"

#include "platform/Conversions.h"
#include "platform/File_Io.h"
#include "platform/Text_Decoding.h"

#include <algorithm>

namespace {

// ---- Text pieces ----

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

// Position of the first ";" outside double quotes, from `from` on, with the quote state `in_quotes`
// at `from`; npos when there is none.
size_t Find_Comment(std::string_view text, size_t from = 0, bool in_quotes = false)
{
  const size_t semicolon = text.find(';', from);
  if (semicolon == std::string_view::npos) return semicolon;
  if (!in_quotes && text.find('"', from) > semicolon) return semicolon;
  for (size_t i = from; i < text.size(); ++i) {
    if (text[i] == '"')
      in_quotes = !in_quotes;
    else if (text[i] == ';' && !in_quotes)
      return i;
  }
  return std::string_view::npos;
}

// How often `c` occurs in the text (found with the library's fast search, one jump per occurrence).
size_t Count_Of(std::string_view text, char c)
{
  size_t count = 0;
  for (size_t at = text.find(c); at != std::string_view::npos; at = text.find(c, at + 1)) ++count;
  return count;
}

bool Quotes_Open_After(std::string_view text) { return Count_Of(text, '"') % 2 == 1; }

std::string_view Cut_Comment(std::string_view text)
{
  return Trim_View(text.substr(0, Find_Comment(text)));
}

char Upper_Char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool Starts_With_Keyword(std::string_view line, std::string_view upper_keyword)
{
  if (line.size() < upper_keyword.size()) return false;
  for (size_t i = 0; i < upper_keyword.size(); ++i)
    if (Upper_Char(line[i]) != upper_keyword[i]) return false;
  return true;
}

// The text after the first `c`; empty when there is none.
std::string_view After(std::string_view text, char c)
{
  size_t pos = text.find(c);
  return pos == std::string_view::npos ? std::string_view{} : text.substr(pos + 1);
}

// The text between the first `open` and the next `close` after it; empty when either is missing.
std::string_view Between(std::string_view text, char open, char close)
{
  size_t start = text.find(open);
  if (start == std::string_view::npos) return {};
  size_t end = text.find(close, start + 1);
  if (end == std::string_view::npos) return {};
  return text.substr(start + 1, end - start - 1);
}

// The value of a keyword line: after the first "=", trimmed, cut before a ";", trimmed.
std::string_view Value_Of(std::string_view line) { return Cut_Comment(After(line, '=')); }

int32_t Number_Or(std::string_view text, int32_t fallback) { return Str_To_Int_Def(Trim_View(text), fallback); }
int64_t Number64_Or(std::string_view text, int64_t fallback) { return Str_To_Int64_Def(Trim_View(text), fallback); }

// A bit number as the one-byte field keeps it; a number that no byte holds becomes 255, which no
// bit field accepts.
uint8_t Bit_Number(std::string_view text)
{
  int32_t value = Number_Or(text, 0);
  return value >= 0 && value <= 255 ? static_cast<uint8_t>(value) : uint8_t{255};
}

// Writes `bytes` into `area` from `start`; bytes outside the area are dropped. Gives the end position
// of the list, start + count, clamped to the area.
int32_t Place_Bytes(Prm_Area& area, int32_t start, std::span<const uint8_t> bytes)
{
  for (size_t i = 0; i < bytes.size(); ++i) {
    int64_t pos = static_cast<int64_t>(start) + static_cast<int64_t>(i);
    if (pos >= 0 && pos < Prm_Area_Size) area[static_cast<size_t>(pos)] = bytes[i];
  }
  const int64_t end = static_cast<int64_t>(start) + static_cast<int64_t>(bytes.size());
  return static_cast<int32_t>(std::clamp<int64_t>(end, 0, Prm_Area_Size));
}

// ---- Logical lines ----

enum class Line_Kind {
  Global,  // pass 1: cut at a ";" after the first character
  Module,  // pass 2: cut at the first ";"
  Plain,   // passes 3 and 4: trimmed only
};

// Walks the lines and joins continuation lines (a line ending in "\") into one logical line.
class Logical_Lines {
public:
  Logical_Lines(const Gsd_Lines& lines, Line_Kind kind) : lines_(lines), kind_(kind) {}

  // The next non-empty logical line; false at the end of the file.
  bool Next(std::string_view& line)
  {
    while (next_ < lines_.size()) {
      line = Prepare(next_++);
      // A comment line that ends in "\" takes no next line with it, in any pass.
      if (!line.empty() && line.back() == '\\' && line.front() != ';') line = Join_Continuations(line);
      if (!line.empty()) return true;
    }
    return false;
  }

private:
  std::string_view Prepare(size_t index) const
  {
    const std::string_view line = lines_.Trimmed(index);
    if (kind_ == Line_Kind::Plain) return line;
    const size_t comment = lines_.Comment(index);
    if (comment == std::string_view::npos || (kind_ == Line_Kind::Global && comment == 0)) return line;
    return Trim_View(line.substr(0, comment));
  }

  // Appends prepared lines while the logical line ends in "\". Each part is looked at once.
  std::string_view Join_Continuations(std::string_view first)
  {
    joined_.assign(first);
    // Passes 1 and 2 cut the joined line at a ";", but not inside double quotes, also when a quoted
    // text goes on over the join.
    const bool cut_joined = kind_ != Line_Kind::Plain;
    bool in_quotes = Quotes_Open_After(joined_);
    while (!joined_.empty() && joined_.back() == '\\') {
      joined_.pop_back();
      if (next_ >= lines_.size()) break;
      const size_t join_at = joined_.size();
      joined_.append(lines_.Trimmed(next_));
      ++next_;
      if (cut_joined) {
        size_t comment = Find_Comment(joined_, join_at, in_quotes);
        if (comment != std::string::npos) joined_.resize(comment);
        while (!joined_.empty() && Is_Trim_Char(joined_.back())) joined_.pop_back();
      }
      in_quotes = in_quotes != Quotes_Open_After(std::string_view(joined_).substr(std::min(join_at, joined_.size())));
    }
    return Trim_View(joined_);
  }

  const Gsd_Lines& lines_;
  Line_Kind kind_;
  size_t next_ = 0;
  std::string joined_;
};

// ---- Pass 1: global keywords ----

struct Global_Pass {
  TGSD_File& gsd;
  bool in_module = false;
  // Lines that may begin a block of passes 2 to 4: room to reserve for their lists.
  size_t module_lines = 0;
  size_t prmtext_lines = 0;
  size_t definition_lines = 0;
};

struct Global_Keyword;
using Global_Handler = void (*)(Global_Pass&, const Global_Keyword&, std::string_view line);

// One keyword of pass 1; the Boolean and MaxTsdr keywords name the field that their rule sets.
struct Global_Keyword {
  std::string_view keyword;
  Global_Handler handle;
  bool TGSD_File::*flag = nullptr;
  uint16_t TGSD_File::*max_tsdr = nullptr;
};

template <typename Field>
void Store_Low_Bits(Field& field, std::string_view line)
{
  field = static_cast<Field>(Number_Or(Value_Of(line), 0));
}

std::string Value_Text(std::string_view line) { return std::string(Value_Of(line)); }

void Set_Flag(Global_Pass& pass, const Global_Keyword& keyword, std::string_view line)
{
  pass.gsd.*keyword.flag = Number_Or(Value_Of(line), -1) == 1;
}

void Set_Max_Tsdr(Global_Pass& pass, const Global_Keyword& keyword, std::string_view line)
{
  const int32_t value = Number_Or(Value_Of(line), -1);
  if (value >= 0 && value <= 65535) pass.gsd.*keyword.max_tsdr = static_cast<uint16_t>(value);
}

// The entries of a keyword table by the first letter of their keyword, in table order within each
// letter: a line is compared only with the keywords that begin with its own first letter, and the
// first of them that matches is the first match of the whole table.
class First_Letter_Index {
public:
  explicit First_Letter_Index(std::span<const Global_Keyword> table) : table_(table)
  {
    for (size_t letter = 0; letter < Letters; ++letter) {
      begin_[letter] = order_.size();
      for (size_t i = 0; i < table.size(); ++i)
        if (static_cast<unsigned char>(table[i].keyword.front()) == letter) order_.push_back(i);
    }
    begin_[Letters] = order_.size();
  }

  // The first entry whose keyword begins the line (compared in upper case); nullptr when none does.
  const Global_Keyword* Match(std::string_view line) const
  {
    const auto letter = static_cast<unsigned char>(Upper_Char(line.front()));
    for (size_t k = begin_[letter]; k < begin_[letter + 1]; ++k)
      if (Starts_With_Keyword(line, table_[order_[k]].keyword)) return &table_[order_[k]];
    return nullptr;
  }

private:
  static constexpr size_t Letters = 256;
  std::span<const Global_Keyword> table_;
  std::array<size_t, Letters + 1> begin_{};
  std::vector<size_t> order_;
};

TExt_User_Prm_Data_Ref Parse_Reference(std::string_view line)
{
  TExt_User_Prm_Data_Ref ref;
  ref.Byte_Start = Number_Or(Between(line, '(', ')'), 0);
  ref.Ref_Prm_Data = Number_Or(Value_Of(line), 0);
  return ref;
}

// "Ext_User_Prm_Data_Const(n) = bytes": the position and the byte-list text after the "=" that
// follows the "(".
struct Const_Line {
  int32_t start = 0;
  std::string_view bytes;
};

Const_Line Parse_Const_Line(std::string_view line)
{
  Const_Line parsed;
  parsed.start = Number_Or(Between(line, '(', ')'), 0);
  size_t open = line.find('(');
  size_t equals = line.find('=', open == std::string_view::npos ? 0 : open);
  if (equals != std::string_view::npos) parsed.bytes = Cut_Comment(line.substr(equals + 1));
  return parsed;
}

// ---- Pass 4: the value part of a type line ----

// Finds the "-" between the minimum and the maximum of a range: the first "-" after the optional sign
// of the minimum. npos when the text is no range.
size_t Range_Separator(std::string_view text)
{
  if (text.find(',') != std::string_view::npos) return std::string_view::npos;
  size_t i = 0;
  while (i < text.size() && Is_Trim_Char(text[i])) ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  return text.find('-', i);
}

void Parse_Allowed_Values(TExtUserPrmData& def, std::string_view list)
{
  def.Min_Value = -1;
  def.Max_Value = -1;
  def.Len_Allowed_Values = 0;
  while (!list.empty() && def.Len_Allowed_Values < Max_Allowed_Values) {
    size_t comma = list.find(',');
    std::string_view piece = Trim_View(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    int64_t value = 0;
    if (Try_Str_To_Int64(piece, value)) def.Allowed_Values[def.Len_Allowed_Values++] = value;
  }
}

// R: "default rest", the rest a list of allowed values or a range "min-max".
void Parse_Type_Values(TExtUserPrmData& def, std::string_view rest)
{
  rest = Trim_View(rest);
  auto blank = std::find_if(rest.begin(), rest.end(), Is_Blank);
  if (blank != rest.end()) {
    const auto at = static_cast<size_t>(blank - rest.begin());
    def.Default_Value = Number64_Or(rest.substr(0, at), 0);
    rest = Trim_View(rest.substr(at + 1));
  } else {
    def.Default_Value = 0;
  }
  rest = Cut_Comment(rest);
  size_t separator = Range_Separator(rest);
  if (separator == std::string_view::npos) {
    Parse_Allowed_Values(def, rest);
    return;
  }
  def.Min_Value = Number64_Or(rest.substr(0, separator), 0);
  def.Max_Value = Number64_Or(rest.substr(separator + 1), 0);
}

// The text after the ")" of a "Bit(...)" or "BitArea(...)" line.
std::string_view After_Bit_Numbers(std::string_view line)
{
  size_t open = line.find('(');
  if (open == std::string_view::npos) return {};
  size_t close = line.find(')', open + 1);
  return close == std::string_view::npos ? std::string_view{} : line.substr(close + 1);
}

struct Byte_Type_Keyword {
  std::string_view keyword;
  int32_t type;
};

constexpr Byte_Type_Keyword Byte_Type_Keywords[] = {
    {"SIGNED8", Prm_Type::Signed8},   {"UNSIGNED8", Prm_Type::Unsigned8},   {"SIGNED16", Prm_Type::Signed16},
    {"UNSIGNED16", Prm_Type::Unsigned16}, {"SIGNED32", Prm_Type::Signed32}, {"UNSIGNED32", Prm_Type::Unsigned32},
};

// Applies one line inside an ExtUserPrmData block; true when the line ends the block.
bool Decode_Definition_Line(TExtUserPrmData& def, std::string_view line)
{
  if (Starts_With_Keyword(line, "BITAREA")) {
    def.Data_Type_Value = Prm_Type::BitArea;
    std::string_view bits = Between(line, '(', ')');
    size_t dash = bits.find('-');
    def.StartBit = Bit_Number(bits.substr(0, dash));
    def.StopBit = dash == std::string_view::npos ? uint8_t{0} : Bit_Number(bits.substr(dash + 1));
    Parse_Type_Values(def, After_Bit_Numbers(line));
    return false;
  }
  if (Starts_With_Keyword(line, "BIT")) {
    def.Data_Type_Value = Prm_Type::Bit;
    def.StartBit = Bit_Number(Between(line, '(', ')'));
    def.StopBit = def.StartBit;
    Parse_Type_Values(def, After_Bit_Numbers(line));
    return false;
  }
  for (const Byte_Type_Keyword& byte_type : Byte_Type_Keywords) {
    if (!Starts_With_Keyword(line, byte_type.keyword)) continue;
    def.Data_Type_Value = byte_type.type;
    auto blank = std::find_if(line.begin(), line.end(), Is_Blank);
    Parse_Type_Values(def, blank == line.end() ? std::string_view{}
                                               : line.substr(static_cast<size_t>(blank - line.begin()) + 1));
    return false;
  }
  if (Starts_With_Keyword(line, "PRM_TEXT_REF")) {
    def.Prm_Text_Ref = Number_Or(Value_Of(line), 0);
  } else if (Starts_With_Keyword(line, "CHANGEABLE")) {
    def.Changeable = Value_Of(line) != "0";
  } else if (Starts_With_Keyword(line, "VISIBLE")) {
    def.Visible = Value_Of(line) != "0";
  } else if (Starts_With_Keyword(line, "ENDEXTUSERPRMDATA")) {
    return true;
  }
  return false;
}

}  // namespace

Gsd_Lines::Gsd_Lines(std::string text) : text_(std::move(text))
{
  // The next CR and the next LF are each searched for once and kept until the walk passes them.
  const std::string_view all(text_);
  size_t next_cr = all.find('\r');
  size_t next_lf = all.find('\n');
  // The table of lines is sized once from the count of the file's usual line end.
  const size_t line_feeds = Count_Of(all, '\n');
  lines_.reserve((line_feeds > 0 ? line_feeds : Count_Of(all, '\r')) + 1);
  size_t start = 0;
  while (start < all.size()) {
    if (next_cr < start) next_cr = all.find('\r', start);
    if (next_lf < start) next_lf = all.find('\n', start);
    const size_t end = std::min(next_cr, next_lf);
    if (end == std::string_view::npos) {
      Add_Line(start, all.size() - start);
      break;
    }
    Add_Line(start, end - start);
    start = end + 1;
    if (all[end] == '\r' && start < all.size() && all[start] == '\n') ++start;
  }
}

void Gsd_Lines::Add_Line(size_t start, size_t length)
{
  const std::string_view line = View(start, length);
  const std::string_view trimmed = Trim_View(line);
  lines_.push_back({start + static_cast<size_t>(trimmed.data() - line.data()), trimmed.size(), Find_Comment(trimmed)});
}

std::string_view Gsd_Lines::operator[](size_t index) const
{
  auto is_line_end = [](char c) { return c == '\r' || c == '\n'; };
  size_t start = lines_[index].start;
  while (start > 0 && !is_line_end(text_[start - 1])) --start;
  size_t end = lines_[index].start + lines_[index].length;
  while (end < text_.size() && !is_line_end(text_[end])) ++end;
  return View(start, end - start);
}

std::string TGSD_File::Get_String_GSD(std::string_view line) { return std::string(Cut_Comment(Trim_View(line))); }

std::span<const uint8_t> TGSD_File::Decoded_Bytes(int32_t count) const
{
  return std::span<const uint8_t>(app_Decode_Bytes).first(static_cast<size_t>(count));
}

int32_t TGSD_File::Decode_Byte_List(std::string_view text)
{
  int32_t count = 0;
  while (!text.empty()) {
    size_t comma = text.find(',');
    int32_t value = Number_Or(text.substr(0, comma), 1000);
    if (value >= 0 && value <= 255 && count < Max_Byte_List) app_Decode_Bytes[static_cast<size_t>(count++)] = static_cast<uint8_t>(value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return count;
}

Gsd_Decode_Result TGSD_File::Decode_File()
{
  Max_User_Prm_Data_Len = 0;
  Gsd_Decode_Result result;
  result.File = NameFile_GSD;
  std::string bytes;
  switch (Read_Regular_File(NameFile_GSD, bytes)) {
    case File_Read_Status::Read: Decode_Owned_Bytes(std::move(bytes)); break;
    case File_Read_Status::Missing: result.Status = Gsd_Decode_Status::Missing; break;
    // Something that is no plain file (a folder, a pipe, a device) is not read but reported.
    case File_Read_Status::Not_A_File:
    case File_Read_Status::Failed: result.Status = Gsd_Decode_Status::Unreadable; break;
  }
  return result;
}

void TGSD_File::Decode_Bytes(std::string_view bytes) { Decode_Owned_Bytes(std::string(bytes)); }

void TGSD_File::Decode_Owned_Bytes(std::string bytes)
{
  Max_User_Prm_Data_Len = 0;
  Decode_Text_In_Place(bytes);
  File_GSD = Gsd_Lines(std::move(bytes));
  Decode_Global_Keywords();
  Decode_Modules();
  Decode_PrmText();
  Decode_ExtUserPrmData();
  Get_Default_User_Prm_From_ExtUserPrmData();
  Cut_To_Max_User_Prm_Data_Len();
  Apply_Module_Prm_Defaults();
  Init_Module_Prm_Modify();
  Apply_User_Prm_Defaults();
  Init_User_Prm_Modify();
}

void TGSD_File::Place_User_Prm_Bytes(int32_t start, std::string_view byte_list)
{
  const int32_t count = Decode_Byte_List(byte_list);
  Start_Ext_Prm_Data_Const = start;
  const int32_t end = Place_Bytes(Arr_Ext_Prm_Data_Const, start, Decoded_Bytes(count));
  Len_Ext_Prm_Data_Const = std::max(Len_Ext_Prm_Data_Const, end);
}

void TGSD_File::Decode_Global_Keywords()
{
  using P = Global_Pass&;
  using K = const Global_Keyword&;
  using L = std::string_view;
  static constexpr Global_Keyword Global_Keywords[] = {
      {"GSD_REVISION", [](P p, K, L l) { Store_Low_Bits(p.gsd.GSD_Revision, l); }},
      {"VENDOR_NAME", [](P p, K, L l) { p.gsd.Vendor_Name = Value_Text(l); }},
      {"MODEL_NAME", [](P p, K, L l) { p.gsd.Model_Name = Value_Text(l); }},
      {"REVISION_NUMBER", [](P p, K, L l) { Store_Low_Bits(p.gsd.Revision_Number, l); }},
      {"REVISION", [](P p, K, L l) { p.gsd.Revision = Value_Text(l); }},
      {"IDENT_NUMBER", [](P p, K, L l) { Store_Low_Bits(p.gsd.Ident_Number, l); }},
      {"PROTOCOL_IDENT", [](P p, K, L l) { Store_Low_Bits(p.gsd.Protocol_Ident, l); }},
      {"STATION_TYPE", [](P p, K, L l) { Store_Low_Bits(p.gsd.Station_Type, l); }},
      {"HARDWARE_RELEASE", [](P p, K, L l) { p.gsd.Hardware_Release = Value_Text(l); }},
      {"SOFTWARE_RELEASE", [](P p, K, L l) { p.gsd.Software_Release = Value_Text(l); }},
      {"MIN_SLAVE_INTERVALL", [](P p, K, L l) { Store_Low_Bits(p.gsd.Min_Slave_Intervall, l); }},
      {"MAX_MODULE", [](P p, K, L l) { Store_Low_Bits(p.gsd.Max_Module, l); }},
      {"MAX_INPUT_LEN", [](P p, K, L l) { Store_Low_Bits(p.gsd.Max_Input_Len, l); }},
      {"MAX_OUTPUT_LEN", [](P p, K, L l) { Store_Low_Bits(p.gsd.Max_Output_Len, l); }},
      {"MAX_USER_PRM_DATA_LEN", [](P p, K, L l) { Store_Low_Bits(p.gsd.Max_User_Prm_Data_Len, l); }},
      {"MAX_DATA_LEN", [](P p, K, L l) { Store_Low_Bits(p.gsd.Max_Data_Len, l); }},
      {"FMS_SUPP", [](P p, K, L l) { Store_Low_Bits(p.gsd.FMS_supp, l); }},
      {"EXT_USER_PRM_DATA_CONST",
       [](P p, K, L l) {
         if (p.in_module) return;
         Const_Line parsed = Parse_Const_Line(l);
         p.gsd.Place_User_Prm_Bytes(parsed.start, parsed.bytes);
       }},
      {"USER_PRM_DATA",
       [](P p, K, L l) {
         if (p.in_module || Starts_With_Keyword(l, "USER_PRM_DATA_LEN")) return;
         p.gsd.Place_User_Prm_Bytes(0, Value_Of(l));
       }},
      {"MODULE",
       [](P p, K, L) {
         p.in_module = true;
         ++p.module_lines;
       }},
      {"ENDMODULE", [](P p, K, L) { p.in_module = false; }},
      {"9.6_SUPP", Set_Flag, &TGSD_File::supp__9600},
      {"19.2_SUPP", Set_Flag, &TGSD_File::supp_19200},
      {"31.25_SUPP", Set_Flag, &TGSD_File::supp_31K25},
      {"45.45_SUPP", Set_Flag, &TGSD_File::supp_45K45},
      {"93.75_SUPP", Set_Flag, &TGSD_File::supp_93K75},
      {"187.5_SUPP", Set_Flag, &TGSD_File::supp_187K5},
      {"500_SUPP", Set_Flag, &TGSD_File::supp__500K},
      {"1.5M_SUPP", Set_Flag, &TGSD_File::supp___1M5},
      {"3M_SUPP", Set_Flag, &TGSD_File::supp____3M},
      {"6M_SUPP", Set_Flag, &TGSD_File::supp____6M},
      {"12M_SUPP", Set_Flag, &TGSD_File::supp___12M},
      {"MAXTSDR_9.6", Set_Max_Tsdr, nullptr, &TGSD_File::MaxTsdr__9600},
      {"MAXTSDR_19.2", Set_Max_Tsdr, nullptr, &TGSD_File::MaxTsdr_19200},
      {"MAXTSDR_31.25", Set_Max_Tsdr, nullptr, &TGSD_File::MaxTsdr_31K25},
      {"MAXTSDR_45.45", Set_Max_Tsdr, nullptr, &TGSD_File::MaxTsdr_45K45},
      {"MAXTSDR_93.75", Set_Max_Tsdr, nullptr, &TGSD_File::MaxTsdr_93K75},
      {"MAXTSDR_187.5", Set_Max_Tsdr, nullptr, &TGSD_File::MaxTsdr_187K5},
      {"MAXTSDR_500", Set_Max_Tsdr, nullptr, &TGSD_File::MaxTsdr__500K},
      {"MAXTSDR_1.5M", Set_Max_Tsdr, nullptr, &TGSD_File::MaxTsdr___1M5},
      {"MAXTSDR_3M", Set_Max_Tsdr, nullptr, &TGSD_File::MaxTsdr____3M},
      {"MAXTSDR_6M", Set_Max_Tsdr, nullptr, &TGSD_File::MaxTsdr____6M},
      {"MAXTSDR_12M", Set_Max_Tsdr, nullptr, &TGSD_File::MaxTsdr___12M},
      {"FREEZE_MODE_SUPP", Set_Flag, &TGSD_File::Freeze_Mode_supp},
      {"SYNC_MODE_SUPP", Set_Flag, &TGSD_File::Sync_Mode_supp},
      {"AUTO_BAUD_SUPP", Set_Flag, &TGSD_File::Auto_Baud_supp},
      {"SET_SLAVE_ADD_SUPP", Set_Flag, &TGSD_File::Set_Slave_Add_supp},
      {"FAIL_SAFE", Set_Flag, &TGSD_File::Fail_Safe},
      {"EXT_USER_PRM_DATA_REF",
       [](P p, K, L l) {
         if (!p.in_module) p.gsd.List_TExt_User_Prm_Data_Ref.push_back(Parse_Reference(l));
       }},
      // Not keywords of this pass: their lines are only counted, for the lists of passes 3 and 4.
      {"PRMTEXT", [](P p, K, L) { ++p.prmtext_lines; }},
      {"EXTUSERPRMDATA", [](P p, K, L) { ++p.definition_lines; }},
  };
  static const First_Letter_Index Global_Keyword_Index(Global_Keywords);

  Arr_Ext_Prm_Data_Const.fill(0);
  Global_Pass pass{*this};
  Logical_Lines lines(File_GSD, Line_Kind::Global);
  std::string_view line;
  while (lines.Next(line))
    if (const Global_Keyword* keyword = Global_Keyword_Index.Match(line)) keyword->handle(pass, *keyword, line);
  Modules_List.reserve(Modules_List.size() + pass.module_lines);
  PrmList_List.reserve(PrmList_List.size() + pass.prmtext_lines);
  ExtUserPrmData_List.reserve(ExtUserPrmData_List.size() + pass.definition_lines);
}

void TGSD_File::Decode_Modules()
{
  int32_t number = 1;
  std::optional<TModule> module;
  Logical_Lines lines(File_GSD, Line_Kind::Module);
  std::string_view line;
  while (lines.Next(line)) {
    if (!module) {
      if (!Starts_With_Keyword(line, "MODULE") || line.find('=') == std::string_view::npos) continue;
      module.emplace();
      size_t first_quote = line.find('"');
      size_t second_quote = first_quote == std::string_view::npos ? first_quote : line.find('"', first_quote + 1);
      std::string_view identifiers;
      if (second_quote != std::string_view::npos) {
        module->Mod_Name = std::string(line.substr(first_quote + 1, second_quote - first_quote - 1));
        identifiers = line.substr(second_quote + 1);
      } else {
        identifiers = After(line, '=');
      }
      std::span<const uint8_t> config = Decoded_Bytes(std::min(Decode_Byte_List(identifiers), Config_Size));
      std::copy(config.begin(), config.end(), module->Config.begin());
      module->Len_Config = static_cast<int32_t>(config.size());
      module->Module_Reference = number++;
      continue;
    }
    if (Starts_With_Keyword(line, "EXT_MODULE_PRM_DATA_LEN")) {
      module->Ext_Module_Prm_Data_Len = std::clamp(Number_Or(Value_Of(line), 0), int32_t{0}, Prm_Area_Size);
    } else if (Starts_With_Keyword(line, "EXT_USER_PRM_DATA_CONST")) {
      Const_Line parsed = Parse_Const_Line(line);
      Place_Bytes(module->Ext_User_Prm_Data_Const, parsed.start, Decoded_Bytes(Decode_Byte_List(parsed.bytes)));
    } else if (Starts_With_Keyword(line, "EXT_USER_PRM_DATA_REF")) {
      module->List_TExt_User_Prm_Data_Ref.push_back(Parse_Reference(line));
    } else if (Starts_With_Keyword(line, "ENDMODULE")) {
      Modules_List.push_back(std::move(*module));
      module.reset();
    }
  }
}

void TGSD_File::Decode_PrmText()
{
  std::optional<TPrmText> block;
  Logical_Lines lines(File_GSD, Line_Kind::Plain);
  std::string_view line;
  while (lines.Next(line)) {
    if (!block) {
      if (!Starts_With_Keyword(line, "PRMTEXT")) continue;
      block.emplace();
      block->Reference_Number = Number_Or(Value_Of(line), 0);
      continue;
    }
    if (Starts_With_Keyword(line, "TEXT")) {
      TPrmText_Value value;
      value.Prm_Data_Value = Number_Or(Between(line, '(', ')'), 0);
      size_t open = line.find('(');
      value.Prm_Data_Text = std::string(Trim_View(Between(line.substr(open == std::string_view::npos ? 0 : open), '"', '"')));
      block->ListPrmTextValue.push_back(std::move(value));
    } else if (Starts_With_Keyword(line, "ENDPRMTEXT")) {
      PrmList_List.push_back(std::move(*block));
      block.reset();
    }
  }
}

void TGSD_File::Decode_ExtUserPrmData()
{
  std::optional<TExtUserPrmData> def;
  Logical_Lines lines(File_GSD, Line_Kind::Plain);
  std::string_view line;
  while (lines.Next(line)) {
    if (!def) {
      if (!Starts_With_Keyword(line, "EXTUSERPRMDATA")) continue;
      def.emplace();
      std::string_view value = Value_Of(line);
      def->Reference_Number = Number_Or(value.substr(0, value.find('"')), 0);
      def->Ext_User_Prm_Data_Name = std::string(Trim_View(Between(value, '"', '"')));
      continue;
    }
    if (Decode_Definition_Line(*def, line)) {
      ExtUserPrmData_List.push_back(std::move(*def));
      def.reset();
    }
  }
}
