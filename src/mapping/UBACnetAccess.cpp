/*
 * Defines the BACnet master access page: a read table and a write table, their drop-down lists,
 * the NByte hint and the check of each row. Fixed tables of object types, properties and data
 * types drive all of it. The lists are built from these tables once, and the checks look cells up
 * in them by trimmed, case-insensitive name; numeric proprietary values bypass the lookups.
 * BACnet_Access_Page installs Check_BACnet_Access_Row as each table's row rule, which takes the
 * BACnet type from its context. Set_BACnet_Access_Type is what sets each table's key column for
 * that type.
 */
#include "mapping/UBACnetAccess.h"

#include "base/Comon.h"
#include "base/File_Texts.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "mapping/Mapping_Texts.h"
#include "mapping/Row_Checks.h"
#include "platform/Conversions.h"
#include "platform/Xml_Document.h"

namespace {

// One known object type: whether the write table accepts it, the NByte hint for its Present Value,
// and the data type a write of Present Value must use (empty for read-only types).
struct Object_Type_Row {
  const char* name;
  bool write;
  const char* present_value_hint;
  const char* present_value_data_type;  // required for "Present Value (85)" in the write table
};

const Object_Type_Row Object_Type_Table[] = {
    {"Accumulator", false, "4", ""},
    {"Multi-State Input", false, "4", ""},
    {"Multi-State Output", true, "4", "Unsigned Int"},
    {"Analog Input", false, "4", ""},
    {"Analog Output", true, "4", "Real"},
    {"Binary Input", false, "1", ""},
    {"Binary Output", true, "1", "Enumerated"},
    {"Integer Value", true, "4", "Signed Int"},
    {"Large Analog Value", true, "8", "Double"},
    {"Positive Integer Value", true, "4", "Unsigned Int"},
};
// The write list's own order.
const char* const Write_Object_Types[] = {"Multi-State Output", "Analog Output", "Binary Output",
                                          "Integer Value", "Large Analog Value", "Positive Integer Value"};

// Which object types a property applies to; Accepted resolves each value against an object type's
// name.
enum class Accepted_For { Every, Every_But_Multi_State_And_Binary, Accumulator, Binary, Multi_State };

struct Property_Row {
  const char* name;
  Accepted_For accepted;
  const char* hint;  // empty: by object type
};

const char* const Present_Value = "Present Value (85)";

const Property_Row Property_Table[] = {
    {Present_Value, Accepted_For::Every, ""},
    {"Object Identifier (75)", Accepted_For::Every, "4"},
    {"Units (117)", Accepted_For::Every_But_Multi_State_And_Binary, "4"},
    {"Scale (187)", Accepted_For::Accumulator, "1"},
    {"PreScale (185)", Accepted_For::Accumulator, "5"},
    {"Polarity (84)", Accepted_For::Binary, "1"},
    {"Event State (36)", Accepted_For::Every, "4"},
    {"Status Flags (111)", Accepted_For::Every, "1"},
    {"Object Type (79)", Accepted_For::Every, "2"},
    {"Number of States (74)", Accepted_For::Multi_State, "4"},
};

struct Data_Type_Row {
  const char* name;
  int max_bytes;
};

// Largest NByte for each data type, looked up by Check_Num_Byte_Max; Null's 0 allows only NByte 0.
const Data_Type_Row Data_Type_Table[] = {
    {"Null", 0},         {"Boolean", 1},      {"Unsigned Int", 4},     {"Signed Int", 4}, {"Real", 4},
    {"Double", 8},       {"Octet String", 255}, {"Character String", 255}, {"Bit String", 255},
    {"Enumerated", 4},   {"Date", 4},         {"Time", 4},             {"Object ID", 4},
};

// Only the cell is trimmed, and both sides are upper-cased, so " analog input " matches "Analog
// Input".
bool Same_Text(const std::string& cell, const char* text) { return Upper_Ascii(Trim(cell)) == Upper_Ascii(text); }

bool In_Range(const std::string& text, int64_t low, int64_t high)
{
  // Text the conversion rejects falls back to -1, which is below every low bound used in this
  // file, so such text always fails.
  const int64_t value = Str_To_Int_Def(text, -1);
  return value >= low && value <= high;
}

// Numeric object types 128..1023 and properties 512..4194303 pass without a table lookup; for
// example, "130" is accepted as an object type.
bool Proprietary_Object_Type(const std::string& text) { return In_Range(Trim(text), 128, 1023); }
bool Proprietary_Property(const std::string& text) { return In_Range(Trim(text), 512, 4194303); }

const Object_Type_Row* Find_Object_Type(const std::string& text)
{
  for (const Object_Type_Row& type : Object_Type_Table)
    if (Same_Text(text, type.name)) return &type;
  return nullptr;
}

const Property_Row* Find_Property(const std::string& text)
{
  for (const Property_Row& property : Property_Table)
    if (Same_Text(text, property.name)) return &property;
  return nullptr;
}

bool Accepted(Accepted_For rule, const std::string& object_type)
{
  // Both flags come from the object type's name, so a proprietary numeric object type counts as
  // neither: it accepts Units but not Polarity or Number of States.
  const bool multi_state = Same_Text(object_type, "Multi-State Input") || Same_Text(object_type, "Multi-State Output");
  const bool binary = Same_Text(object_type, "Binary Input") || Same_Text(object_type, "Binary Output");
  switch (rule) {
    case Accepted_For::Every: return true;
    case Accepted_For::Every_But_Multi_State_And_Binary: return !multi_state && !binary;
    case Accepted_For::Accumulator: return Same_Text(object_type, "Accumulator");
    case Accepted_For::Binary: return binary;
    case Accepted_For::Multi_State: return multi_state;
  }
  return false;
}

std::optional<std::string> Check_Address(const std::string& cell, int bacnet_type, int ip_text, int id_text)
{
  // Type 0 checks an IP address and type 1 a slave ID of 0..254; any other type skips the address
  // check entirely.
  if (bacnet_type == 0 && !Check_IP_Address(Trim(cell))) return Lang(ip_text);
  if (bacnet_type == 1 && !In_Range(cell, 0, 254)) return Lang(id_text);
  return std::nullopt;
}

std::optional<std::string> Check_Read_Row(const Grid_Cells& grid, int row, int bacnet_type)
{
  namespace Col = BACnet_Read_Col;
  const auto cell = [&](int col) { return grid.Cells(col, row); };
  // Checks run in column order and stop at the first failure, so the user sees one message per
  // row.
  if (auto failure = Check_Address(cell(Col::Address), bacnet_type, Text_BACnet_Read_IP_Address, Text_BACnet_Read_Slave_ID))
    return failure;
  if (!Check_Object_Type(cell(Col::Object_Type), BACnet_Access_List::Read)) return Lang(Text_BACnet_Read_Object_Type);
  if (!In_Range(cell(Col::Instance), 0, 65535)) return Lang(Text_BACnet_Read_Instance);
  // The property is judged against the raw Object Type cell, so Units on a Binary Input fails
  // here.
  if (!Check_Property(cell(Col::Property), BACnet_Access_List::Read, cell(Col::Object_Type)))
    return Lang(Text_BACnet_Read_Property);
  if (!In_Range(cell(Col::NByte), 0, 255)) return Lang(Text_BACnet_Read_NByte);
  if (!In_Range(cell(Col::Poll_Time), 0, 100000000)) return Lang(Text_BACnet_Read_Poll_Time);
  if (!In_Range(cell(Col::Max_Err), 0, 65535)) return Lang(Text_BACnet_Read_Max_Err);
  return std::nullopt;
}

std::optional<std::string> Check_Write_Row(const Grid_Cells& grid, int row, int bacnet_type)
{
  namespace Col = BACnet_Write_Col;
  const auto cell = [&](int col) { return grid.Cells(col, row); };
  if (auto failure = Check_Address(cell(Col::Address), bacnet_type, Text_BACnet_Write_IP_Address, Text_BACnet_Write_Slave_ID))
    return failure;
  // Object type and property are kept because the data type, its required value and the message
  // all depend on them.
  const std::string object_type = cell(Col::Object_Type);
  if (!Check_Object_Type(object_type, BACnet_Access_List::Write)) return Lang(Text_BACnet_Write_Object_Type);
  if (!In_Range(cell(Col::Instance), 0, 65535)) return Lang(Text_BACnet_Write_Instance);
  const std::string property = cell(Col::Property);
  if (!Check_Property(property, BACnet_Access_List::Write, object_type)) return Lang(Text_BACnet_Write_Property);
  // Example: Analog Output with Present Value requires Real, so a cell of Double fails and the
  // message names Real. Proprietary numbers pass, and an empty required value gives the general
  // message.
  if (!Check_Data_Type(cell(Col::Data_Type), object_type, property)) {
    const std::string required = Aspected_Data_Type_Value(object_type, property);
    return required.empty() ? Lang(Text_BACnet_Write_Data_Type) : Lang(Text_BACnet_Write_Expected_Data_Type) + required;
  }
  if (!In_Range(cell(Col::Priority), 0, 3)) return Lang(Text_BACnet_Write_Priority);
  // The limit comes from the Data Type cell itself: Double allows NByte 0..8 and an unknown name
  // 255, and the message appends that limit.
  const int max_bytes = Check_Num_Byte_Max(cell(Col::Data_Type));
  if (!In_Range(cell(Col::NByte), 0, max_bytes)) return Lang(Text_BACnet_Write_NByte) + std::to_string(max_bytes);
  // Poll Time is checked only when Timer holds Y or y; that cell is not trimmed.
  if (Upper_Ascii(cell(Col::Timer)) == "Y" && !In_Range(cell(Col::Poll_Time), 0, 100000000))
    return Lang(Text_BACnet_Write_Poll_Time);
  if (!In_Range(cell(Col::Max_Err), 0, 65535)) return Lang(Text_BACnet_Write_Max_Err);
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& BACnet_Object_Types(BACnet_Access_List list)
{
  // Function-local statics are built on the first call and returned by reference, so every caller
  // shares one list of each kind for the whole run.
  static const std::vector<std::string> read = [] {
    std::vector<std::string> names;
    for (const Object_Type_Row& type : Object_Type_Table) names.push_back(type.name);
    return names;
  }();
  static const std::vector<std::string> write(std::begin(Write_Object_Types), std::end(Write_Object_Types));
  return list == BACnet_Access_List::Read ? read : write;
}

const std::vector<std::string>& BACnet_Properties(BACnet_Access_List list)
{
  static const std::vector<std::string> read = [] {
    std::vector<std::string> names;
    for (const Property_Row& property : Property_Table) names.push_back(property.name);
    return names;
  }();
  // The write table offers Present Value alone, matching Check_Property's write rule.
  static const std::vector<std::string> write = {Present_Value};
  return list == BACnet_Access_List::Read ? read : write;
}

const std::vector<std::string>& BACnet_Write_Data_Types()
{
  static const std::vector<std::string> names = [] {
    std::vector<std::string> result;
    for (const Data_Type_Row& type : Data_Type_Table) result.push_back(type.name);
    return result;
  }();
  return names;
}

// Types 0 and 1 have an address column to key on (column 1); every other type keys on Object Type
// (column 2).
int BACnet_Access_Leading_Col(int bacnet_type) { return bacnet_type == 0 || bacnet_type == 1 ? 1 : 2; }

bool Check_IP_Address(const std::string& text)
{
  std::string a, b, c, d;
  // Only whether the text splits into four parts counts; the parts themselves are discarded.
  return Split_IP_Address(text, a, b, c, d);
}

bool Check_Object_Type(const std::string& text, BACnet_Access_List list)
{
  if (Proprietary_Object_Type(text)) return true;
  const Object_Type_Row* type = Find_Object_Type(text);
  // The read list accepts any known type, while the write list accepts only rows flagged write,
  // e.g. Analog Output but not Analog Input.
  return type && (list == BACnet_Access_List::Read || type->write);
}

bool Check_Property(const std::string& text, BACnet_Access_List list, const std::string& object_type)
{
  if (Proprietary_Property(text)) return true;
  // In the write list, Present Value is the only known property, whatever the object type.
  if (list == BACnet_Access_List::Write) return Same_Text(text, Present_Value);
  const Property_Row* property = Find_Property(text);
  return property && Accepted(property->accepted, object_type);
}

std::string Aspected_Data_Type_Value(const std::string& object_type, const std::string& property)
{
  const Object_Type_Row* type = Find_Object_Type(object_type);
  // Empty for an unknown or proprietary object type or for any property other than Present Value;
  // read-only types also return their empty entry.
  if (!type || !Same_Text(property, Present_Value)) return "";
  return type->present_value_data_type;
}

bool Check_Data_Type(const std::string& text, const std::string& object_type, const std::string& property)
{
  if (Proprietary_Object_Type(object_type) || Proprietary_Property(property)) return true;
  const std::string required = Aspected_Data_Type_Value(object_type, property);
  // An empty required value fails, so outside the proprietary cases only Present Value on a write
  // type can pass, e.g. Binary Output with Enumerated.
  return !required.empty() && Same_Text(text, required.c_str());
}

int Check_Num_Byte_Max(const std::string& data_type)
{
  for (const Data_Type_Row& type : Data_Type_Table)
    if (Same_Text(data_type, type.name)) return type.max_bytes;
  // An unmatched or empty data type allows up to 255 bytes.
  return 255;
}

std::string Str_Hint_Read(const Grid_Cells& grid, int row, int col)
{
  namespace Col = BACnet_Read_Col;
  const std::string object_type = grid.Cells(Col::Object_Type, row);
  const std::string property_text = grid.Cells(Col::Property, row);
  // Only the NByte column of a data row with both cells filled gets a hint.
  if (col != Col::NByte || row < 1 || object_type.empty() || property_text.empty()) return "";
  const Property_Row* property = Find_Property(property_text);
  if (!property) return "";
  // A property's own hint wins. Present Value has none, so its hint comes from the object type:
  // Binary Input gives 1, while Units gives 4 for any type.
  if (*property->hint) return property->hint;
  const Object_Type_Row* type = Find_Object_Type(object_type);
  // Proprietary numbers match neither table and give no hint.
  return type ? type->present_value_hint : "";
}

std::optional<std::string> Check_BACnet_Access_Row(BACnet_Access_List list, const Grid_Cells& grid, int row,
                                                   int bacnet_type)
{
  return list == BACnet_Access_List::Read ? Check_Read_Row(grid, row, bacnet_type) : Check_Write_Row(grid, row, bacnet_type);
}

namespace {

// The Position drop-down offers 0..5999.
constexpr int Highest_Position = 5999;
// The column of the other device's address holds "255.255.255.255", and the object type column
// its widest item, "Positive Integer Value", each with the grid line.
constexpr int IP_Address_Width = 102;
constexpr int Object_Type_Width = 127;

Table_Layout Read_Table()
{
  Table_Layout table = Make_Table("BACnet_Read", BACnet_Access_Rows, "TS_BACnet_Read", "ACG1", 884);
  table.columns = {
      Row_Number_Column(886, 32),
      Text_Column(887, "IP_Address_Slave_ID", IP_Address_Width),
      List_Column(889, "Object_Type", Cell_Editor::Editable_List, BACnet_Object_Types(BACnet_Access_List::Read), Object_Type_Width),
      Text_Column(890, "Instance", 56),
      List_Column(891, "Property", Cell_Editor::Editable_List, BACnet_Properties(BACnet_Access_List::Read), 130),
      Text_Column(892, "NumByte", 45),
      Text_Column(893, "PollTime", 58),
      Text_Column(894, "MaxError", 50),
      List_Column(895, "Position", Cell_Editor::Fixed_List, Number_Items(0, Highest_Position), 56),
      List_Column(896, "StartBit", Cell_Editor::Fixed_List, Number_Items(0, 7), 56),
      Text_Column(897, "Mnemonic", 385),
  };
  // The BACnet type is taken from the check context on each call, not fixed when the table is
  // built.
  table.rules = {Row_Function([](const Grid_Cells& grid, int row, const Row_Context& context) {
    return Check_BACnet_Access_Row(BACnet_Access_List::Read, grid, row, context.page.bacnet_type);
  })};
  table.row_prefix = Text_BACnet_Read_Error_Row;
  return table;
}

Table_Layout Write_Table()
{
  Table_Layout table = Make_Table("BACnet_Write", BACnet_Access_Rows, "TS_BACnet_Write", "ACG2", 885);
  // Fourteen columns on a page of 1000 pixels: each as narrow as its header and its widest value
  // allow, so that the description keeps room for its header.
  table.columns = {
      Row_Number_Column(898, 32),
      Text_Column(899, "IP_Address_Slave_ID", IP_Address_Width),
      List_Column(901, "Object_Type", Cell_Editor::Editable_List, BACnet_Object_Types(BACnet_Access_List::Write), Object_Type_Width),
      List_Column(902, "Data_Type", Cell_Editor::Fixed_List, BACnet_Write_Data_Types(), 98),
      Text_Column(903, "Instance", 52),
      List_Column(904, "Property", Cell_Editor::Editable_List, BACnet_Properties(BACnet_Access_List::Write), 108),
      Text_Column(905, "Priority", 46),
      Text_Column(906, "NumByte", 40),
      Check_Column(907, "OnChange", 48),
      Check_Column(908, "OnTimer", 38),
      Text_Column(909, "PollTime", 56),
      Text_Column(910, "MaxError", 48),
      List_Column(911, "Position", Cell_Editor::Fixed_List, Number_Items(0, Highest_Position), 48),
      List_Column(912, "StartBit", Cell_Editor::Fixed_List, Number_Items(0, 7), 52),
      Text_Column(913, "Mnemonic", 144),
  };
  table.rules = {Row_Function([](const Grid_Cells& grid, int row, const Row_Context& context) {
    return Check_BACnet_Access_Row(BACnet_Access_List::Write, grid, row, context.page.bacnet_type);
  })};
  table.row_prefix = Text_BACnet_Write_Error_Row;
  return table;
}

}  // namespace

Page_Layout BACnet_Access_Page()
{
  Page_Layout page;
  page.form_name = "FBACnetAccess";
  // Loads and saves File_BACnet_Master_Access under the root element BACnet_Master_Access.
  page.file = &File_BACnet_Master_Access;
  page.root = "BACnet_Master_Access";
  page.version_comment = true;
  page.tables = {Read_Table(), Write_Table()};
  page.caption_text = 878;
  page.description_text = 879;
  page.ok_text = 880;
  page.cancel_text = 881;
  page.delete_text = 882;
  page.insert_text = 883;
  page.delete_question = Text_BACnet_Access_Delete_Question;
  page.lists_required = true;
  page.replace_question = Text_Overwrite_Existing_File;
  page.save_failed_text = Text_File_Not_Written;
  page.client_width = 1000;
  page.client_height = 480;
  return page;
}

void Set_BACnet_Access_Type(Page_Layout& page, int bacnet_type)
{
  // Both tables get the same key column from the type; for example, type 3 makes the Object Type
  // column (2) decide where each table ends.
  for (Table_Layout& table : page.tables) table.key_col = BACnet_Access_Leading_Col(bacnet_type);
}

std::optional<int> Read_BACnet_Master_Type(const std::string& pargen_path)
{
  pugi::xml_document doc;
  pugi::xml_node root;
  // A missing or malformed file gives nothing, as does a missing element; only text that is not a
  // number gives 0.
  if (Load_Xml_File(pargen_path, doc, root) != Xml_Load_Result::Loaded) return std::nullopt;
  const pugi::xml_node element = root.child("BACnet_Master_Type");
  if (!element) return std::nullopt;
  return Str_To_Int_Def(element.text().get(), 0);
}
