/*
 * Builds a CANopen EDS as lines of text. Objects lists each object with its entries and takes the
 * receive and transmit COB-IDs from PDO_Cob_Ids, or the defaults where none were read. Eds_Lines
 * turns each object into sections of key=value lines, each section ended by a blank line.
 * Write_EDS puts fixed header sections and the object lists before the objects. Create_EDS_File
 * reads pdo.xml first, so a reading failure stops everything before a save.
 */
#include "devicefiles/EDS_Writer.h"

#include "base/File_Texts.h"
#include "base/Program_State.h"
#include "base/Project_File_Reader.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace {

const char* const Pdo_File_Name = "pdo.xml";

using Keys = std::vector<std::pair<std::string, std::string>>;

// The 16-byte buffer holds the widest format used here, "0x%08X", which gives ten characters.
std::string Hex(const char* format, uint32_t value)
{
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}
std::string Cob_Id_Text(uint32_t value) { return Hex("0x%08X", value); }

// One sub-entry (or a variable's single value); an empty default leaves "DefaultValue" out.
struct Eds_Entry {
  // Written as the ParameterName of a sub-entry; a variable object uses the object's name instead.
  std::string Name;
  const char* Data_Type;
  std::string Access;
  std::string Default_Value;
  // Written as given as PDOMapping, "0" or "1" in the tables below.
  const char* Pdo_Mapping;
};

struct Eds_Object {
  // Becomes the section name as four upper-case hex digits.
  uint32_t Index;
  std::string Name;
  const char* Object_Type;  // 0x07 variable, 0x08 array, 0x09 record
  std::vector<Eds_Entry> Entries;  // one for a variable, the sub-entries of an array or record
};

class Eds_Lines {
 public:
  // Every section ends with an empty line, the last one in the file too.
  void Section(const std::string& name, const Keys& keys)
  {
    lines_.push_back("[" + name + "]");
    for (const auto& [key, value] : keys) lines_.push_back(key + "=" + value);
    lines_.push_back("");
  }
  void Object(const Eds_Object& object)
  {
    const std::string index = Hex("%04X", object.Index);
    // Compares as text because Object_Type is a char pointer. A variable is written as one section
    // named by the index alone, holding the keys of its single entry, so it needs at least one
    // entry.
    if (object.Object_Type == std::string("0x07")) {
      Section(index, Entry_Keys(object.Name, object.Entries.front()));
      return;
    }
    // Arrays and records get a header section whose SubNumber counts every entry, sub-index 0
    // included. For index 0x1400 with five entries the sections are "1400" and then "1400sub0" to
    // "1400sub4".
    Section(index, {{"SubNumber", std::to_string(object.Entries.size())},
                    {"ParameterName", object.Name},
                    {"ObjectType", object.Object_Type}});
    for (std::size_t sub = 0; sub < object.Entries.size(); ++sub)
      Section(index + "sub" + std::to_string(sub), Entry_Keys(object.Entries[sub].Name, object.Entries[sub]));
  }
  // Moves the lines out of the builder, so call it once, at the end.
  Text_Lines Take() { return std::move(lines_); }

 private:
  static Keys Entry_Keys(const std::string& name, const Eds_Entry& entry)
  {
    Keys keys = {{"ParameterName", name}, {"ObjectType", "0x07"}, {"DataType", entry.Data_Type}, {"AccessType", entry.Access}};
    // An empty default, as in the identity object's four numbers, leaves DefaultValue out.
    if (!entry.Default_Value.empty()) keys.emplace_back("DefaultValue", entry.Default_Value);
    keys.emplace_back("PDOMapping", entry.Pdo_Mapping);
    return keys;
  }

  Text_Lines lines_;
};

const char* const U8 = "0x0005";
const char* const U16 = "0x0006";
const char* const U32 = "0x0007";
const char* const Visible_String = "0x0009";

std::string Numbered(const std::string& name, int number) { return name + std::to_string(number); }
// The first receive PDO object is unnumbered, the others count from 2.
std::string Receive_Name(const std::string& name, int n) { return n == 0 ? name : Numbered(name + " ", n + 1); }

// Sub-index 0 gives 3 as the count of the entries after it; the COB-ID is written as eight hex
// digits, for example 0x00000200 for Default_Receive_Cob_Id.
Eds_Object Communication_Parameter(uint32_t index, std::string name, uint32_t cob_id)
{
  return {index, std::move(name), "0x09",
          {{"Number of Entries", U8, "ro", "0x03", "0"},
           {"COB-ID", U32, "rw", Cob_Id_Text(cob_id), "0"},
           {"Transmission Type", U8, "rw", "0xFE", "0"},
           {"Inhibit Time", U16, "rw", "0x0", "0"}}};
}

// Eight mapping entries. Each value puts the mapped object in the upper 16 bits, k in bits 8 to 15
// and 8 in the low byte, so object 0x6000 with k = 1 gives 0x60000108.
Eds_Object Mapping_Parameter(uint32_t index, std::string name, uint32_t mapped_object)
{
  Eds_Object object{index, std::move(name), "0x09", {{"Number of Entries", U8, "ro", "0x08", "0"}}};
  for (uint32_t k = 1; k <= 8; ++k)
    object.Entries.push_back({Numbered("Mapping Entry ", static_cast<int>(k)), U32, "ro", Hex("0x%08X", (mapped_object << 16) | (k << 8) | 8), "0"});
  return object;
}

// Sub-index 0 holds the count 0x8, followed by eight byte entries named by `letter` and a number,
// such as a1 to a8.
Eds_Object Byte_Array(uint32_t index, std::string name, const std::string& sub0_name, const char* sub0_access,
                      const std::string& letter)
{
  Eds_Object object{index, std::move(name), "0x08", {{sub0_name, U8, sub0_access, "0x8", "1"}}};
  for (int k = 1; k <= 8; ++k) object.Entries.push_back({Numbered(letter, k), U8, "rw", "0x0", "1"});
  return object;
}

// With count 3, n = 0 to 2 take their values and n = 3 to 9 take `fallback`. A count above
// Pdo_Count makes every n read from `values`.
uint32_t Cob_Id(int n, int count, const std::array<uint32_t, Pdo_Count>& values, uint32_t fallback)
{
  return n < count ? values[static_cast<std::size_t>(n)] : fallback;
}

std::vector<Eds_Object> Objects(const PDO_Cob_Ids& ids)
{
  // The five communication-profile objects come first, and the order of this vector is the order
  // of the sections in the file.
  std::vector<Eds_Object> objects = {
      {0x1000, "Device Type", "0x07", {{"", U32, "const", "0x00020191", "0"}}},
      {0x1001, "Error Register", "0x07", {{"", U8, "ro", "0x00", "0"}}},
      {0x1008, "Manufacturer Device Name", "0x07", {{"", Visible_String, "const", "s1", "0"}}},
      {0x1017, "Producer Heartbeat Time", "0x07", {{"", U16, "rw", "0x000003E8", "0"}}},
      {0x1018, "Identity Object", "0x09",
       {{"number of entries", U8, "ro", "0x4", "0"},
        {"Vendor Id", U32, "ro", "", "0"},
        {"Product Code", U32, "ro", "", "0"},
        {"Revision number", U32, "ro", "", "0"},
        {"Serial number", U32, "ro", "", "0"}}},
  };
  // Receive PDO n (0 to 9) uses index 0x1400 + n and a COB-ID from the OUT list; transmit PDO n
  // uses 0x1800 + n and the IN list.
  for (int n = 0; n < Pdo_Count; ++n)
    objects.push_back(Communication_Parameter(0x1400 + n, Receive_Name("Receive PDO Communication Parameter", n),
                                              Cob_Id(n, ids.Num_Cob_Id_OUT, ids.Cob_Id_OUT, Default_Receive_Cob_Id)));
  // Receive mapping n points at object 0x6000 + n and transmit mapping n at 0x6050 + n, matching
  // the byte arrays added below.
  for (int n = 0; n < Pdo_Count; ++n)
    objects.push_back(Mapping_Parameter(0x1600 + n, Receive_Name("Receive PDO Mapping Parameter", n), 0x6000 + n));
  for (int n = 0; n < Pdo_Count; ++n)
    objects.push_back(Communication_Parameter(0x1800 + n, Numbered("Transmit PDO Communication Parameter ", n + 1),
                                              Cob_Id(n, ids.Num_Cob_Id_IN, ids.Cob_Id_IN, Default_Transmit_Cob_Id)));
  for (int n = 0; n < Pdo_Count; ++n)
    objects.push_back(Mapping_Parameter(0x1A00 + n, Numbered("Transmit PDO Mapping Parameter ", n + 1), 0x6050 + n));
  objects.push_back(Byte_Array(0x2000, "c_var", "c_var", "ro", "a"));
  // RPDO n takes its sub-entry letter from this string by position, so RPDO1 has b1 to b8; only
  // RPDO1 and RPDO2 keep a read-only entry count.
  const char receive_letters[] = "bcdefghjki";
  for (int n = 0; n < Pdo_Count; ++n)
    objects.push_back(Byte_Array(0x6000 + n, Numbered("RPDO", n + 1), "Number of Entries", n < 2 ? "ro" : "rw",
                                 std::string(1, receive_letters[n])));
  for (int n = 0; n < Pdo_Count; ++n)
    objects.push_back(Byte_Array(0x6050 + n, Numbered("TPDO", n + 1), "Number of Entries", "rw", std::string(1, static_cast<char>('l' + n))));
  objects.push_back({0x6200, "Write State 8 Output Lines", "0x08",
                     {{"Number of Elements", U8, "ro", "0x2", "0"},
                      {"digital Outputs 1-8", U8, "rww", "0x00", "1"},
                      {"digital Outputs 9-16", U8, "rww", "0x00", "1"}}});
  objects.push_back({0x6202, "Polarity 8 Output Lines", "0x08",
                     {{"Number of Elements", U8, "ro", "0x2", "0"},
                      {"Polarity for digital Outputs 1-8", U8, "rw", "0x00", "0"},
                      {"Polarity for digital Outputs 9-16", U8, "rw", "0x00", "0"}}});
  return objects;
}

void Write_Object_Lists(Eds_Lines& eds)
{
  // The optional list ends with 2 + 6 × 10 + 2 = 64 indexes. Each section gives its count as
  // SupportedObjects and numbers the indexes from 1, each written as 0x and four hex digits.
  std::vector<uint32_t> optional = {0x1008, 0x1017};
  for (uint32_t first : {0x1400u, 0x1600u, 0x1800u, 0x1A00u, 0x6000u, 0x6050u})
    for (uint32_t n = 0; n < Pdo_Count; ++n) optional.push_back(first + n);
  optional.push_back(0x6200);
  optional.push_back(0x6202);
  for (const auto& [section, indexes] : {std::pair<const char*, std::vector<uint32_t>>{"MandatoryObjects", {0x1000, 0x1001, 0x1018}},
                                         {"OptionalObjects", optional},
                                         {"ManufacturerObjects", {0x2000}}}) {
    Keys keys = {{"SupportedObjects", std::to_string(indexes.size())}};
    for (std::size_t i = 0; i < indexes.size(); ++i) keys.emplace_back(std::to_string(i + 1), Hex("0x%04X", indexes[i]));
    eds.Section(section, keys);
  }
}

void Read_List(const Xml_Item_Reader& root, const char* list, int& count, std::array<uint32_t, Pdo_Count>& cob_ids)
{
  // A missing list yields no items and so a count of 0.
  const std::vector<pugi::xml_node> items = Child_Elements(root.Node().child(list));
  // The count covers every item in the list, but only the first Pdo_Count COB-IDs are read; a
  // count of 10 or more makes every PDO use read values.
  count = static_cast<int>(items.size());
  for (std::size_t i = 0; i < items.size() && i < Pdo_Count; ++i) {
    const Xml_Item_Reader item(items[i], root.File_Name(), Row_Context(i, list));
    const int64_t value = item.Required_Attribute_Int("Cob_Id");
    // Negative values, or values wider than 32 bits, are reported through Fail_Not_A_Number with
    // the attribute's text.
    if (value < 0 || value > 0xFFFFFFFF) item.Fail_Not_A_Number(Text_Attribute_Not_A_Number, "Cob_Id", item.Required_Attribute("Cob_Id"));
    cob_ids[i] = static_cast<uint32_t>(value);
  }
}

}  // namespace

PDO_Cob_Ids Read_PDO_Cob_Ids(const std::string& project_folder)
{
  PDO_Cob_Ids ids;
  Project_Xml_File file(project_folder, Pdo_File_Name);
  // Without pdo.xml both counts stay 0, so every PDO gets its default COB-ID.
  if (!file.Load()) return ids;
  const Xml_Item_Reader root = file.Root_Reader();
  // "Profi_OUT_to_TPDO" feeds the receive PDOs and "Profi_IN_to_TPDO" the transmit PDOs.
  Read_List(root, "Profi_OUT_to_TPDO", ids.Num_Cob_Id_OUT, ids.Cob_Id_OUT);
  Read_List(root, "Profi_IN_to_TPDO", ids.Num_Cob_Id_IN, ids.Cob_Id_IN);
  return ids;
}

Text_Lines Write_EDS(const PDO_Cob_Ids& cob_ids)
{
  Eds_Lines eds;
  // The header sections hold fixed values that do not depend on the project.
  eds.Section("FileInfo", {{"FileName", "ED94107.eds"},
                           {"FileVersion", "1"},
                           {"FileRevision", "0"},
                           {"EDSVersion", "4.0"},
                           {"Description", "EDS for VU94107"},
                           {"CreationTime", "12:09PM"},
                           {"CreationDate", "08-15-2005"},
                           {"CreatedBy", "Veltrano"},
                           {"ModificationTime", "11:59AM"},
                           {"ModificationDate", "09-01-2008"},
                           {"ModifiedBy", "Veltrano"}});
  eds.Section("DeviceInfo", {{"VendorName", "Veltrano"},
                             {"VendorNumber", "0x5E"},
                             {"ProductName", "EDS for VU94107"},
                             {"ProductNumber", "0x70042"},
                             {"RevisionNumber", "0x0"},
                             {"OrderCode", "0913/2"},
                             {"BaudRate_10", "1"},
                             {"BaudRate_20", "1"},
                             {"BaudRate_50", "1"},
                             {"BaudRate_125", "1"},
                             {"BaudRate_250", "1"},
                             {"BaudRate_500", "1"},
                             {"BaudRate_800", "0"},
                             {"BaudRate_1000", "1"},
                             {"DynamicChannelsSupported", "0"},
                             {"GroupMessaging", "0"},
                             {"LSS_Supported", "0"},
                             {"Granularity", "0"},
                             {"SimpleBootUpSlave", "1"},
                             {"SimpleBootUpMaster", "0"},
                             {"NrOfRXPDO", "10"},
                             {"NrOfTXPDO", "10"}});
  eds.Section("Comments", {{"Lines", "0"}});
  eds.Section("DummyUsage", {{"Dummy0001", "0"}, {"Dummy0002", "0"}, {"Dummy0003", "0"}, {"Dummy0004", "0"},
                             {"Dummy0005", "0"}, {"Dummy0006", "0"}, {"Dummy0007", "0"}});
  // The three object lists come before the object sections.
  Write_Object_Lists(eds);
  for (const Eds_Object& object : Objects(cob_ids)) eds.Object(object);
  return eds.Take();
}

bool Create_EDS_File(const std::string& path)
{
  PDO_Cob_Ids cob_ids;
  // Reads the open project's COB-IDs; a Compile_Failure is shown and the function returns false
  // before any writing.
  if (!Read_Or_Show_Failure([&] { cob_ids = Read_PDO_Cob_Ids(Path_Project); })) return false;
  return Save_Device_File(path, Crlf_Text(Write_EDS(cob_ids)));
}
