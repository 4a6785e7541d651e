/*
 * Builds the two 512-entry offset maps of bank2.bin from DefOffset.xml. Each node of the file is
 * paired with the slave at the same position and checked against that slave's address. Its ByteIN
 * and ByteOUT rows then place the slave's address and byte numbers at the offsets they name.
 */
#include "compiler/UOffset_Maps.h"

#include "base/Model_Table.h"
#include "base/Project_File_Reader.h"
#include "base/ULanguage.h"
#include "compiler/Compiler_Texts.h"
#include "platform/Conversions.h"

namespace {

void Place_Bytes(const Xml_Item_Reader& node, const char* list, int64_t byte_count, uint8_t address, std::size_t limit,
                 std::size_t map, Byte_Image& image)
{
  const std::vector<pugi::xml_node> rows = Child_Elements(node.Required_Child(list));
  // Only the first byte_count rows count, and a row's position j is the slave byte number it
  // stands for.
  for (std::size_t j = 0; j < rows.size() && static_cast<int64_t>(j) < byte_count; ++j) {
    const Xml_Item_Reader row(rows[j], node.File_Name(), node.Context() + Row_Context(j, list));
    // An Offset that is not a number reads as -1 and, like one at or past the model's limit,
    // leaves that byte unmapped. Offset 3 in the output map writes bytes 1024 + 3 × 2 = 1030 and
    // 1031.
    const int64_t offset = Str_To_Int64_Def(row.Required_Attribute("Offset"), -1);
    if (offset < 0 || offset >= static_cast<int64_t>(limit)) continue;
    const std::size_t entry = map + static_cast<std::size_t>(offset) * TOffsetMapEntry::Size;
    Put_U8(image, entry + TOffsetMapEntry::Profibus_Address, address);
    Put_U8(image, entry + TOffsetMapEntry::Byte_Number, j);
  }
}

// The page writes each node with its slave's address: a node naming another slave than the one at its
// position belongs to a network that has changed since, and its bytes would land on the wrong slave.
void Require_Same_Slave(const Xml_Item_Reader& node, int64_t address)
{
  const pugi::xml_attribute id = node.Node().attribute("ID");
  int64_t stored = 0;
  // A node without an ID attribute passes the check.
  if (id && !(Try_Str_To_Int64(id.value(), stored) && stored == address))
    Fail_Compile(Lang(Text_Offsets_Not_Matching_Network) + node.Context());
}

}  // namespace

Byte_Image Build_Offset_Maps(int model, const std::string& project_folder, const Slave_List& slaves)
{
  // 0xFF marks a position that no slave byte fills; when two rows name the same offset, the later
  // one wins.
  Byte_Image image(Offset_Maps_Size, 0xFF);
  Project_Xml_File file(project_folder, "DefOffset.xml");
  if (!file.Load()) return image;
  const std::vector<pugi::xml_node> nodes = Child_Elements(file.Root());
  // Pairing stops at the shorter of the node list and the slave list.
  for (std::size_t k = 0; k < nodes.size() && k < slaves.size(); ++k) {
    const Slave_Summary& slave = slaves[k];
    const Xml_Item_Reader node(nodes[k], file.File_Name(), Slave_Context(static_cast<uint8_t>(slave.id)));
    Require_Same_Slave(node, slave.id);
    const auto address = static_cast<uint8_t>(slave.id);
    Place_Bytes(node, "ByteIN", slave.num_inp, address, Offset_Limit(model), Input_Map, image);
    Place_Bytes(node, "ByteOUT", slave.num_out, address, Offset_Limit(model), Output_Map, image);
  }
  return image;
}
