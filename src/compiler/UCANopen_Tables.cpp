/*
 * Fills the six CANopen object tables of one image from three project files, each table a fixed
 * run of 32-byte rows at its own offset. Build_CANopen_Tables first sets every row's byte
 * addresses to No_Byte. Then, file by file, Load_Table walks a table's list element and has
 * Fill_Row write each row whose PROFIBUS_ID names a known slave. Rows are packed from the table's
 * start, so the returned count is the number of rows in use, with no gaps for skipped rows.
 */
#include "compiler/UCANopen_Tables.h"

#include "base/Project_File_Reader.h"

namespace {

enum class Table_Kind { Server_Read, Server_Write, Client_Read, Client_Write, Receive_PDO, Transmit_PDO };

// `rows` is the table's capacity in 32-byte entries, `offset` its first byte in the image, and
// `list` the element whose children are its rows.
struct Table_Layout {
  Table_Kind kind;
  const char* list;
  std::size_t rows;
  std::size_t offset;
  bool to_slave;  // byte addresses name the slave's output data (else its input data)
};

struct File_Layout {
  const char* file_name;
  Table_Layout tables[2];
};

// Each table starts where the one before ends: 512 rows of 32 bytes fill 0 to 16384, the next 512
// reach 32768, then 256 each reach 40960 and 49152, and 128 each reach 53248 and 57344, which is
// CANopen_Image_Size. Changing a row count means moving every later offset.
const File_Layout CANopen_Files[3] = {
    {"SDO_Server_Access.xml",
     {{Table_Kind::Server_Read, "SDO_Read", 512, 0, false}, {Table_Kind::Server_Write, "SDO_Write", 512, 16384, true}}},
    {"SDO_Client_Access.xml",
     {{Table_Kind::Client_Read, "SDO_Read", 256, 32768, true}, {Table_Kind::Client_Write, "SDO_Write", 256, 40960, false}}},
    {"PDO_Access.xml",
     {{Table_Kind::Receive_PDO, "Receive_PDO", 128, 49152, true}, {Table_Kind::Transmit_PDO, "Transmit_PDO", 128, 53248, false}}},
};

bool Is_PDO(Table_Kind kind) { return kind == Table_Kind::Receive_PDO || kind == Table_Kind::Transmit_PDO; }
bool Is_Client(Table_Kind kind) { return kind == Table_Kind::Client_Read || kind == Table_Kind::Client_Write; }

// Only the eight byte addresses get a non-zero empty value; the rest of the row keeps the image's
// zeros.
void Write_Empty_Row(Byte_Image& image, std::size_t row)
{
  for (std::size_t k = 0; k < 4; ++k) {
    Put_U16(image, row + TCANopenObjectEntry::Byte_Addresses_1_To_4 + 2 * k, No_Byte);
    Put_U16(image, row + TCANopenObjectEntry::Byte_Addresses_5_To_8 + 2 * k, No_Byte);
  }
}

uint8_t Access_Code(Table_Kind kind, const Xml_Item_Reader& row)
{
  switch (kind) {
    case Table_Kind::Server_Write: return 1;
    case Table_Kind::Client_Write:
    // Client writes and transmit PDOs use 3 when On_Change is exactly "Y", otherwise 1; server
    // writes are always 1, and every read or receive table gets 0.
    case Table_Kind::Transmit_PDO: return row.Node().attribute("On_Change").value() == std::string_view("Y") ? 3 : 1;
    default: return 0;
  }
}

// Byte address `number` (1 to 8) of the row when its length reaches it, bounded by the slave's byte count.
uint16_t Byte_Address(const Xml_Item_Reader& row, int number, bool used, int64_t byte_count)
{
  if (!used) return No_Byte;
  const auto address = static_cast<uint16_t>(row.Required_Attribute_Int(("Address_B" + std::to_string(number)).c_str()));
  // The attribute is read only when the address is in use; an address at or past the slave's byte
  // count becomes No_Byte rather than failing. With 8 bytes, 7 is kept and 8 is not.
  return address < byte_count ? address : No_Byte;
}

void Fill_Row(const Table_Layout& layout, const Xml_Item_Reader& row, const Slave_Summary& slave, uint8_t profibus_id,
              Byte_Image& image, std::size_t entry)
{
  // Tables that carry data to the slave check addresses against its output bytes, the others
  // against its input bytes.
  const int64_t byte_count = layout.to_slave ? slave.num_out : slave.num_inp;
  if (Is_PDO(layout.kind)) {
    Put_U32(image, entry + TCANopenObjectEntry::COB_ID, static_cast<uint64_t>(row.Required_Attribute_Int("COB-ID")));
    const char* time = layout.kind == Table_Kind::Receive_PDO ? "TimeOut" : "Send_Time";
    Put_U32(image, entry + TCANopenObjectEntry::Time, static_cast<uint64_t>(row.Required_Attribute_Int(time)));
    const auto dimension = static_cast<uint8_t>(row.Required_Attribute_Int("Dimension"));
    Put_U8(image, entry + TCANopenObjectEntry::Length, dimension);
    for (int k = 1; k <= 8; ++k) {
      // Address k lands at 12 + 2(k-1) for k up to 4 and at 20 + 2(k-5) after that, so k = 6 gives
      // 22. The first address is always read, later ones only while Dimension reaches them.
      const std::size_t field = (k <= 4 ? TCANopenObjectEntry::Byte_Addresses_1_To_4 : TCANopenObjectEntry::Byte_Addresses_5_To_8) + 2 * ((k - 1) % 4);
      Put_U16(image, entry + field, Byte_Address(row, k, k == 1 || dimension >= k, byte_count));
    }
  } else {
    Put_U16(image, entry + TCANopenObjectEntry::Index, static_cast<uint64_t>(row.Required_Attribute_Int("Index")));
    Put_U8(image, entry + TCANopenObjectEntry::SubIndex, static_cast<uint64_t>(row.Required_Attribute_Int("SubIndex")));
    if (Is_Client(layout.kind)) {
      Put_U8(image, entry + TCANopenObjectEntry::Device_ID, static_cast<uint64_t>(row.Required_Attribute_Int("Device_ID")));
      Put_U32(image, entry + TCANopenObjectEntry::Time, static_cast<uint64_t>(row.Required_Attribute_Int("Poll_Time")));
    }
    const auto nbyte = static_cast<uint8_t>(row.Required_Attribute_Int("NByte"));
    Put_U8(image, entry + TCANopenObjectEntry::Length, nbyte);
    // SDO rows keep their up to four addresses in the 5-to-8 field and leave 1-to-4 at No_Byte.
    // NByte 1 uses address 1, NByte 2 or 3 uses 1 and 2, and NByte 4 or more uses all four.
    const bool used[4] = {true, nbyte >= 2, nbyte >= 4, nbyte >= 4};
    for (int k = 1; k <= 4; ++k)
      Put_U16(image, entry + TCANopenObjectEntry::Byte_Addresses_5_To_8 + 2 * (k - 1), Byte_Address(row, k, used[k - 1], byte_count));
  }
  Put_U8(image, entry + TCANopenObjectEntry::Access, Access_Code(layout.kind, row));
  Put_U8(image, entry + TCANopenObjectEntry::Profibus_Address, profibus_id);
}

uint32_t Load_Table(const Table_Layout& layout, const Project_Xml_File& file, const Slave_List& slaves, Byte_Image& image)
{
  const pugi::xml_node list = file.Root_Reader().Required_Child(layout.list);
  const std::vector<pugi::xml_node> rows = Child_Elements(list);
  uint32_t count = 0;
  // Rows past the table's capacity are ignored without error.
  for (std::size_t position = 0; position < rows.size() && count < layout.rows; ++position) {
    const Xml_Item_Reader row(rows[position], file.File_Name(), Row_Context(position, layout.list));
    const int64_t profibus_id = row.Required_Attribute_Int("PROFIBUS_ID");
    const int slave = Find_CANopen_Slave(slaves, profibus_id);
    // A row for a slave not in the list takes no entry, so the next row fills the same slot.
    if (slave < 0) continue;
    Fill_Row(layout, row, slaves[static_cast<std::size_t>(slave)], static_cast<uint8_t>(profibus_id), image,
             layout.offset + count * TCANopenObjectEntry::Size);
    ++count;
  }
  return count;
}

}  // namespace

int Find_CANopen_Slave(const Slave_List& slaves, int64_t id)
{
  for (std::size_t i = 0; i < slaves.size(); ++i)
    if (slaves[i].id == id) return static_cast<int>(i);
  return -1;
}

CANopen_Tables Build_CANopen_Tables(const std::string& project_folder, const Slave_List& slaves)
{
  CANopen_Tables tables;
  tables.image.assign(CANopen_Image_Size, 0);
  // Every row of all six tables, used or not, starts with its addresses at No_Byte.
  for (std::size_t row = 0; row < CANopen_Image_Size; row += TCANopenObjectEntry::Size) Write_Empty_Row(tables.image, row);
  std::size_t table = 0;
  for (const File_Layout& file_layout : CANopen_Files) {
    Project_Xml_File file(project_folder, file_layout.file_name);
    const bool exists = file.Load();
    for (const Table_Layout& layout : file_layout.tables) {
      // A file that does not load leaves both of its counts at zero, but `table` still advances so
      // that later counts stay in their slots.
      if (exists) tables.counts[table] = Load_Table(layout, file, slaves, tables.image);
      ++table;
    }
  }
  return tables;
}
