/*
 * Defines a slave's BACnet rule page: a read table and a write table of data-type rules, each row
 * covering bytes of the slave's input or output area. Data_Type_Table drives the drop-down lists,
 * the length filled in on pick and the read table's length limits. Rules move between a Device's
 * lists and the grids through Fill_BACnet_Rule_Grids and Copy_Back_BACnet_Rules.
 * Check_BACnet_Rule_Row validates each row against the byte count that BACnet_Rules_Context places
 * in the check context. Load_BACnet_Rules_View fills the same grids from a file instead.
 */
#include "mapping/UBACnetSetAccess.h"

#include "base/File_Texts.h"
#include "base/ULanguage.h"
#include "mapping/Mapping_Texts.h"
#include "mapping/Table_File.h"
#include "platform/Conversions.h"
#include "platform/Xml_Document.h"

namespace {

namespace Col = BACnet_Rule_Col;

// The read and write flags pick the lists a type appears in; length_on_pick serves only write
// types.
struct Data_Type_Row {
  const char* name;
  bool read;
  bool write;
  const char* length_on_pick;  // write table
  int low;                     // Length range checked in the read table; low 0: none
  int high;
  int message;
};

// In list order; the read and write lists keep this order.
const Data_Type_Row Data_Type_Table[] = {
    {"Analog Input", true, false, "", 1, 4, Text_Length_Of_Analog_Input},
    {"Analog Out", false, true, "4", 0, 0, No_Text},
    {"Analog Value", true, true, "4", 1, 4, Text_Length_Of_Analog_Value},
    {"Binary Input", true, false, "", 0, 0, No_Text},
    {"Binary Out", false, true, "1", 0, 0, No_Text},
    {"Binary Value", true, true, "1", 0, 0, No_Text},
    {"Positive Integer Value", true, true, "4", 1, 4, Text_Length_Of_Positive_Integer_Value},
    {"Large Analog Value", true, true, "8", 1, 8, Text_Length_Of_Large_Analog_Value},
    {"Integer Value", true, true, "4", 0, 0, No_Text},
    {"Multi State Input", true, false, "", 1, 4, Text_Length_Of_Multi_State_Input},
    {"Multi State Output", false, true, "4", 0, 0, No_Text},
    {"Multi State Value", true, true, "4", 1, 4, Text_Length_Of_Multi_State_Value},
    {"Life Safety Point", true, false, "", 1, 2, Text_Length_Of_Life_Safety_Point},
    {"Life Safety Zone", true, false, "", 1, 2, Text_Length_Of_Life_Safety_Zone},
    {"Access Door", true, true, "1", 1, 1, Text_Length_Of_Access_Door},
    {"Accumulator", true, false, "", 1, 4, Text_Length_Of_Accumulator},
};

// Names are compared upper-cased but untrimmed, so a leading space finds no row.
const Data_Type_Row* Find_Data_Type(const std::string& text)
{
  const std::string upper = Upper_Ascii(text);
  for (const Data_Type_Row& type : Data_Type_Table)
    if (Upper_Ascii(type.name) == upper) return &type;
  return nullptr;
}

struct List_Texts {
  int eng_unit, position, bit, last_byte, negative_length;
  const char* binary_type;
};

// Each list has its own message texts and its own single-bit type: Binary Input for read, Binary
// Out for write.
List_Texts Texts_Of(BACnet_Rule_List list)
{
  if (list == BACnet_Rule_List::Read)
    return {Text_BACnet_In_Read_Eng_Unit, Text_BACnet_In_Read_Position, Text_BACnet_In_Read_Bit,
            Text_BACnet_In_Read_Last_Byte, Text_BACnet_In_Read_Negative_Length, "Binary Input"};
  return {Text_BACnet_In_Write_Eng_Unit, Text_BACnet_In_Write_Position, Text_BACnet_In_Write_Bit,
          Text_BACnet_In_Write_Last_Byte, Text_BACnet_In_Write_Negative_Length, "Binary Out"};
}

int64_t Number_Or(const Grid_Cells& grid, int col, int row, int32_t fallback)
{
  return Str_To_Int_Def(grid.Cells(col, row), fallback);
}

}  // namespace

const std::vector<std::string>& BACnet_Data_Types(BACnet_Rule_List list)
{
  static const auto make = [](bool read) {
    std::vector<std::string> names;
    for (const Data_Type_Row& type : Data_Type_Table)
      if (read ? type.read : type.write) names.push_back(type.name);
    return names;
  };
  static const std::vector<std::string> read = make(true);
  static const std::vector<std::string> write = make(false);
  return list == BACnet_Rule_List::Read ? read : write;
}

std::string Length_For_Data_Type(const std::string& data_type)
{
  const Data_Type_Row* type = Find_Data_Type(data_type);
  return type && type->write ? type->length_on_pick : "";
}

std::optional<std::string> Check_BACnet_Rule_Row(BACnet_Rule_List list, const Grid_Cells& grid, int row, int byte_count)
{
  const List_Texts texts = Texts_Of(list);
  // A non-numeric cell falls back to -1 here so it fails the range, but Length below falls back to
  // 0.
  const int64_t eng_unit = Number_Or(grid, Col::Eng_Unit, row, -1);
  if (eng_unit < 0 || eng_unit > 65535) return Lang(texts.eng_unit);
  const int64_t position = Number_Or(grid, Col::Position, row, -1);
  // 64-bit arithmetic keeps byte_count - 1 exact. With 10 bytes, positions 0..9 pass and the
  // message appends 9; with 0 bytes every position fails.
  if (position < 0 || position > int64_t{byte_count} - 1)
    return Lang(texts.position) + std::to_string(int64_t{byte_count} - 1);

  const std::string data_type = grid.Cells(Col::Data_Type, row);
  int64_t last_byte = position;
  // Only the list's single-bit type needs a Start Bit and occupies just its position byte; every
  // other type, Binary Value included, takes the length path.
  if (Upper_Ascii(data_type) == Upper_Ascii(texts.binary_type)) {
    if (Trim(grid.Cells(Col::Start_Bit, row)).empty()) return Lang(texts.bit);
  } else {
    const int64_t length = Number_Or(grid, Col::Length, row, 0);
    // Length limits apply only to read rows whose type has low > 0: Life Safety Point accepts
    // 1..2, and a length of 3 shows that type's own message.
    const Data_Type_Row* type = list == BACnet_Rule_List::Read ? Find_Data_Type(data_type) : nullptr;
    if (type && type->low > 0 && (length < type->low || length > type->high)) return Lang(type->message);
    if (length < 0) return Lang(texts.negative_length);
    // Example: position 8 and length 4 end at byte 11, which fails against 10 bytes; a length of 0
    // ends before the position and always passes this check.
    last_byte = position + length - 1;
  }
  if (last_byte >= byte_count) return Lang(texts.last_byte);
  return std::nullopt;
}

int BACnet_Rule_Table_End(const Grid_Cells& grid)
{
  // The table ends at the first row whose Data Type is blank.
  return grid.First_Unused_Row(Col::Data_Type, Table_End::Blank_Key);
}

namespace {

Table_Layout Rule_Table(BACnet_Rule_List list)
{
  const bool read = list == BACnet_Rule_List::Read;
  Table_Layout table = read ? Make_Table("BACnet_in_Read", BACnet_Rule_Rows, "TS_BACnet_in_Read", "ACG_BACnet_in_Read", 412)
                          : Make_Table("BACnet_in_Write", BACnet_Rule_Rows, "TS_BACnet_in_Write", "ACG_BACnet_in_Write", 413);
  const int first = read ? 414 : 421;
  table.columns = {
      Row_Number_Column(first),
      List_Column(first + 1, "Data_Type", Cell_Editor::Fixed_List, BACnet_Data_Types(list), 150),
      Text_Column(first + 2, "Eng_Unit", 100),
      Text_Column(read ? 941 : 942, "ID_PROFIBUS", 144),
      List_Column(first + 3, "Position", Cell_Editor::Fixed_List, {}, 64),
      List_Column(first + 4, "Bit", Cell_Editor::Fixed_List, Number_Items(0, 7), 64),
      Text_Column(first + 5, "Length", 64),
      Check_Column(read ? 1082 : 1083, "Swap", 40),
      Text_Column(first + 6, "Mnemonic", 300),
  };
  // Read rules are checked against the slave's input byte count and write rules against its output
  // byte count.
  const Slave_Bytes bytes = read ? Slave_Bytes::Inputs : Slave_Bytes::Outputs;
  table.rules = {Row_Function([list, bytes](const Grid_Cells& grid, int row, const Row_Context& context) {
    return Check_BACnet_Rule_Row(list, grid, row, static_cast<int>(Slave_Byte_Count(context, bytes)));
  })};
  return table;
}

void Fill_Rules(const std::vector<TBACnet_Rule>& rules, Grid_Cells& grid)
{
  // Earlier rows are cleared first, so a shorter list leaves no stale rows; rules beyond the
  // grid's last row are dropped.
  grid.Clear_Numbered_Rows();
  for (std::size_t i = 0; i < rules.size() && static_cast<int>(i) + 1 < grid.RowCount(); ++i) {
    const TBACnet_Rule& rule = rules[i];
    // The third value is always written empty, and Rules_Of reads no such column back.
    grid.Set_Row_Data(static_cast<int>(i) + 1,
                      {rule.DataType, rule.EngUnit, "", rule.Position, rule.StartBit, rule.Length, rule.Swap, rule.Mnemonic});
  }
}

std::vector<TBACnet_Rule> Rules_Of(const Grid_Cells& grid)
{
  std::vector<TBACnet_Rule> rules;
  // Only rows before the first blank Data Type are saved, so every row after a blank Data Type is
  // cut off.
  const int end = BACnet_Rule_Table_End(grid);
  for (int row = 1; row < end; ++row) {
    TBACnet_Rule rule;
    rule.DataType = grid.Cells(Col::Data_Type, row);
    rule.EngUnit = grid.Cells(Col::Eng_Unit, row);
    rule.Position = grid.Cells(Col::Position, row);
    rule.StartBit = grid.Cells(Col::Start_Bit, row);
    rule.Length = grid.Cells(Col::Length, row);
    rule.Swap = grid.Cells(Col::Swap, row);
    rule.Mnemonic = grid.Cells(Col::Mnemonic, row);
    rules.push_back(rule);
  }
  return rules;
}

// A rule without "Swap" shows "N", as the writer always stores one.
void Read_View_List(pugi::xml_node list, const Table_Layout& table, Grid_Cells& grid)
{
  // The loop below pairs child element i with grid row i+1 and stops at the grid's capacity.
  Read_Row_List(list, table.columns, grid);
  const std::vector<pugi::xml_node> rows = Child_Elements(list);
  for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) + 1 < grid.RowCount(); ++i)
    if (!rows[i].attribute("Swap")) grid.Set_Cells(Col::Swap, static_cast<int>(i) + 1, "N");
}

}  // namespace

Page_Layout BACnet_Set_Access_Page()
{
  Page_Layout page;
  page.form_name = "FBACnetSetAccess";
  // No file or root is set: the page supplies only tables, texts and size, and
  // Load_BACnet_Rules_View reads the list names from it.
  page.tables = {Rule_Table(BACnet_Rule_List::Read), Rule_Table(BACnet_Rule_List::Write)};
  page.caption_text = 410;
  page.description_text = 411;
  page.ok_text = 428;
  page.cancel_text = 429;
  page.delete_text = 430;
  page.row_prefix = Text_BACnet_Error_Row;
  page.delete_question = Text_BACnet_Delete_Question;
  page.client_width = 874;
  page.client_height = 337;
  return page;
}

Check_Context BACnet_Rules_Context(int nbyte_in, int nbyte_out)
{
  Check_Context context;
  // The page's own slave carries the input and output byte counts that the row rules read through
  // Slave_Byte_Count.
  context.own_slave = Slave_Summary{0, nbyte_in, nbyte_out};
  return context;
}

void Fill_BACnet_Rule_Grids(const Device& slave, Grid_Cells& read, Grid_Cells& write)
{
  Fill_Rules(slave.BACnet_Object_Read_List, read);
  Fill_Rules(slave.BACnet_Object_Write_List, write);
}

void Copy_Back_BACnet_Rules(const Grid_Cells& read, const Grid_Cells& write, Device& slave)
{
  // The grids replace both lists whole, so any row past a blank Data Type is lost.
  slave.BACnet_Object_Read_List = Rules_Of(read);
  slave.BACnet_Object_Write_List = Rules_Of(write);
}

std::optional<std::string> Load_BACnet_Rules_View(const std::string& path, Grid_Cells& read, Grid_Cells& write)
{
  // Built once on the first call and then reused for its tables' list names.
  static const Page_Layout page = BACnet_Set_Access_Page();
  // The grids are cleared before loading, so a missing file leaves them empty and returns no
  // message.
  read.Clear_Numbered_Rows();
  write.Clear_Numbered_Rows();
  pugi::xml_document doc;
  pugi::xml_node root;
  switch (Load_Xml_File(path, doc, root)) {
    case Xml_Load_Result::Missing: return std::nullopt;
    case Xml_Load_Result::Malformed: return Lang(Text_Malformed_Xml) + path;
    case Xml_Load_Result::Loaded: break;
  }
  for (const Table_Layout& table : page.tables)
    if (!root.child(table.list)) return Lang(Text_Missing_Element) + table.list + Lang(Text_In_File) + path;
  Read_View_List(root.child(page.tables[0].list), page.tables[0], read);
  Read_View_List(root.child(page.tables[1].list), page.tables[1], write);
  return std::nullopt;
}
