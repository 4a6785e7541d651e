/*
 * Builds the BACnet object image from the project's "BACnet_SetAccess.xml". Rows of the read and
 * write lists whose data type names an object type become fixed-size records, grouped by type, and
 * counts holds the number of records of each type. Typed_Rows gathers the rows, Build_BACnet_Table
 * orders them and checks their number, and Fill_Record writes each one into the image.
 */
#include "compiler/UBACnet_Table.h"

#include "base/Project_File_Reader.h"
#include "base/ULanguage.h"
#include "compiler/Compiler_Texts.h"
#include "platform/Conversions.h"

namespace {

constexpr uint8_t Flag_Write = 0x01;
constexpr uint8_t Flag_Swap = 0x02;

struct Object_Row {
  int type;
  bool write;
  Xml_Item_Reader row;
};

// Writes one record starting at byte offset entry. Bit and Length fall back to 0 when their text
// is not a number. Swap is set only for the exact attribute value "Y", and the write flag comes
// from the list the row was in.
void Fill_Record(const Object_Row& object, Byte_Image& image, std::size_t entry)
{
  const Xml_Item_Reader& row = object.row;
  const auto eng_unit = row.Required_Attribute_Int("Eng_Unit");
  const auto id_profibus = row.Required_Attribute_Int("ID_PROFIBUS");
  const auto position = row.Required_Attribute_Int("Position");
  const int64_t bit = Str_To_Int64_Def(row.Required_Attribute("Bit"), 0);
  const int64_t length = Str_To_Int64_Def(row.Required_Attribute("Length"), 0);
  const std::string mnemonic = row.Required_Attribute("Mnemonic");
  const bool swap = row.Node().attribute("Swap").value() == std::string_view("Y");
  Put_U32(image, entry + TBACnetObjectEntry::Position, static_cast<uint64_t>(position));
  Put_U16(image, entry + TBACnetObjectEntry::Eng_Unit, static_cast<uint64_t>(eng_unit));
  Put_U8(image, entry + TBACnetObjectEntry::Length, static_cast<uint64_t>(length));
  Put_U8(image, entry + TBACnetObjectEntry::Flags, (object.write ? Flag_Write : 0) | (swap ? Flag_Swap : 0));
  Put_Name(image, entry + TBACnetObjectEntry::Name, TBACnetObjectEntry::Name_Size, mnemonic);
  Put_U8(image, entry + TBACnetObjectEntry::Start_Bit, static_cast<uint64_t>(bit));
  Put_U8(image, entry + TBACnetObjectEntry::Profibus_Address, static_cast<uint64_t>(id_profibus));
}

// The rows of both lists that name an object type: read rows first, then write rows, each in file order.
std::vector<Object_Row> Typed_Rows(const Xml_Item_Reader& root)
{
  std::vector<Object_Row> objects;
  for (const char* list : {"BACnet_in_Read", "BACnet_in_Write"}) {
    const std::vector<pugi::xml_node> rows = Child_Elements(root.Required_Child(list));
    for (std::size_t position = 0; position < rows.size(); ++position) {
      Xml_Item_Reader row(rows[position], root.File_Name(), Row_Context(position, list));
      const int type = BACnet_Object_Type(row.Required_Attribute("Data_Type"));
      // A negative type means the data type is not an object type, and the row gets no record. The
      // list name is compared by content through string_view.
      if (type >= 0) objects.push_back({type, list == std::string_view("BACnet_in_Write"), std::move(row)});
    }
  }
  return objects;
}

}  // namespace

BACnet_Table Build_BACnet_Table(const std::string& project_folder)
{
  BACnet_Table table;
  // The image has its full size, all zeros, even when the file is missing, so unused records
  // always read as zero.
  table.image.assign(BACnet_Image_Size, 0);
  Project_Xml_File file(project_folder, "BACnet_SetAccess.xml");
  if (!file.Load()) return table;
  const std::vector<Object_Row> objects = Typed_Rows(file.Root_Reader());
  // More than 2048 typed rows fail the compile, with the row count appended to the message.
  if (objects.size() > BACnet_Object_Capacity)
    Fail_Compile(Lang(Text_Too_Many_BACnet_Objects) + std::to_string(objects.size()));
  std::size_t record = 0;
  // Looping over types on the outside sorts records by type while keeping Typed_Rows order within
  // a type. For example, rows of types 3, 0, 3 give record 0 for type 0, then records 1 and 2 for
  // the two type-3 rows, with counts[0] = 1 and counts[3] = 2.
  for (int type = 0; type < BACnet_Type_Count; ++type) {
    for (const Object_Row& object : objects) {
      if (object.type != type) continue;
      Fill_Record(object, table.image, record * TBACnetObjectEntry::Size);
      ++record;
      ++table.counts[static_cast<std::size_t>(type)];
    }
  }
  return table;
}
