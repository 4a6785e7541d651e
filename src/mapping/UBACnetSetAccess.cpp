#include "mapping/UBACnetSetAccess.h"

#include "platform/Conversions.h"
#include "shell/ULanguage.h"

namespace {

namespace Col = BACnet_Rule_Col;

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
    {"Analog Input", true, false, "", 1, 4, 937},
    {"Analog Out", false, true, "4", 0, 0, 0},
    {"Analog Value", true, true, "4", 1, 4, 1183},
    {"Binary Input", true, false, "", 0, 0, 0},
    {"Binary Out", false, true, "1", 0, 0, 0},
    {"Binary Value", true, true, "1", 0, 0, 0},
    {"Positive Integer Value", true, true, "4", 1, 4, 938},
    {"Large Analog Value", true, true, "8", 1, 8, 939},
    {"Integer Value", true, true, "4", 0, 0, 0},
    {"Multi State Input", true, false, "", 1, 4, 1184},
    {"Multi State Output", false, true, "4", 0, 0, 0},
    {"Multi State Value", true, true, "4", 1, 4, 1185},
    {"Life Safety Point", true, false, "", 1, 2, 1186},
    {"Life Safety Zone", true, false, "", 1, 2, 1187},
    {"Access Door", true, true, "1", 1, 1, 1188},
    {"Accumulator", true, false, "", 1, 4, 1189},
};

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

List_Texts Texts_Of(BACnet_Rule_List list)
{
  if (list == BACnet_Rule_List::Read) return {433, 434, 435, 436, 1190, "Binary Input"};
  return {437, 438, 439, 440, 1191, "Binary Out"};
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
  const int64_t eng_unit = Number_Or(grid, Col::Eng_Unit, row, -1);
  if (eng_unit < 0 || eng_unit > 65535) return Lang(texts.eng_unit);
  const int64_t position = Number_Or(grid, Col::Position, row, -1);
  if (position < 0 || position > int64_t{byte_count} - 1)
    return Lang(texts.position) + std::to_string(int64_t{byte_count} - 1);

  const std::string data_type = grid.Cells(Col::Data_Type, row);
  int64_t last_byte = position;
  if (Upper_Ascii(data_type) == Upper_Ascii(texts.binary_type)) {
    if (Trim(grid.Cells(Col::Start_Bit, row)).empty()) return Lang(texts.bit);
  } else {
    const int64_t length = Number_Or(grid, Col::Length, row, 0);
    const Data_Type_Row* type = list == BACnet_Rule_List::Read ? Find_Data_Type(data_type) : nullptr;
    if (type && type->low > 0 && (length < type->low || length > type->high)) return Lang(type->message);
    if (length < 0) return Lang(texts.negative_length);
    last_byte = position + length - 1;
  }
  if (last_byte >= byte_count) return Lang(texts.last_byte);
  return std::nullopt;
}

int BACnet_Rule_Table_End(const Grid_Cells& grid)
{
  return grid.First_Unused_Row(Col::Data_Type, Table_End::Blank_Key);
}
