/*
 * Runs the offset page of DeviceNet (models 5 and 10) and EtherNet/IP slaves, which holds each
 * byte's array offset and mnemonic. Show takes the array sizes from the Pargen file, builds
 * List_Slaves_DN from the network file and lays the nodes of "DefOffset.xml" over it, matched to
 * slaves. List_Slaves_DN holds the data while the byte grids show the slave in
 * Slave_Before_Select, which each click stores back. Confirm stores the grids, rejects offsets out
 * of range or used twice per side, and writes the file. files_unreadable_ makes Confirm ask first.
 */
#include "mapping/UDefOffset.h"

#include "base/Model_Table.h"
#include "base/ULanguage.h"
#include "mapping/Table_File.h"
#include "platform/Conversions.h"
#include "platform/Message_Box.h"
#include "platform/Xml_Document.h"
#include "profibus/Net_File_Failure.h"
#include "profibus/UNet_Files.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr int Text_Duplicate_In_DeviceNet = 139;  // 140 EtherNet/IP; 141, 142 for the output bytes
constexpr int Text_First_ID = 143;
constexpr int Text_First_Byte = 144;
constexpr int Text_Second_ID = 145;
constexpr int Text_Second_Byte = 146;

bool Is_DeviceNet(int model) { return model == 5 || model == 10; }

// The input or the output side of a slave, with what differs between the two.
struct Byte_Side {
  // The member pointers let one set of helpers serve both sides; Input_Side and Output_Side differ
  // only in these fields.
  Table_Layout (*table)();
  uint16_t TSlave_DN::*count;
  std::vector<std::string> TSlave_DN::*offsets;
  std::vector<std::string> TSlave_DN::*mnemonics;
  int TDefOffset_Page::*max;
  int duplicate_text;  // on DeviceNet; the EtherNet/IP text follows it
  int outside_text;
};

constexpr Byte_Side Input_Side{ByteIN_Table, &TSlave_DN::ByteIN, &TSlave_DN::SL_ByteIN, &TSlave_DN::SL_ByteIN_M, &TDefOffset_Page::MAX_BYTE_IN,
                               Text_Duplicate_In_DeviceNet, Text_Def_Offset_Outside_In};
constexpr Byte_Side Output_Side{ByteOUT_Table, &TSlave_DN::ByteOUT, &TSlave_DN::SL_ByteOUT, &TSlave_DN::SL_ByteOUT_M, &TDefOffset_Page::MAX_BYTE_OUT,
                                Text_Duplicate_In_DeviceNet + 2, Text_Def_Offset_Outside_Out};
constexpr std::array<Byte_Side, 2> Both_Sides{Input_Side, Output_Side};

// Bounds the device's count to the uint16_t range; for example, -3 gives 0 and 70000 gives 65535.
uint16_t Byte_Count(int32_t count) { return static_cast<uint16_t>(std::clamp<int32_t>(count, 0, std::numeric_limits<uint16_t>::max())); }

// The number in element `name` of the root, bounded to the array the compiler can fill.
int Array_Size(pugi::xml_node root, const char* name, int model)
{
  const int limit = static_cast<int>(Offset_Limit(model));
  // A missing element gives the limit; a stored value above the limit is cut to it, and a negative
  // one to 0.
  return std::clamp(Child_Int_Or(root, name, limit), 0, limit);
}

// "ID" of each node of "DefOffset.xml"; none where the node has no address.
std::vector<std::optional<int64_t>> Stored_Addresses(const std::vector<pugi::xml_node>& nodes)
{
  std::vector<std::optional<int64_t>> addresses;
  for (pugi::xml_node node : nodes) {
    int64_t id = 0;
    const pugi::xml_attribute attribute = node.attribute("ID");
    // A missing ID attribute and one that does not parse both give no address.
    addresses.push_back(attribute && Try_Str_To_Int64(attribute.value(), id) ? std::optional<int64_t>(id) : std::nullopt);
  }
  return addresses;
}

// Which node belongs to each slave: by position, unless a node names another slave than the one at
// its position. Then each slave takes the node naming it; a slave that no node names takes the node at
// its own position when that node names no slave of the network (the slave was re-addressed). -1: none.
std::vector<int> Nodes_Of_Slaves(const std::vector<TSlave_DN>& slaves, const std::vector<std::optional<int64_t>>& stored, bool& moved)
{
  // A node without an address names no slave, so it never shows a move and can still be taken by
  // position.
  const auto names = [&](std::size_t k, int64_t id) { return stored[k] && *stored[k] == id; };
  const auto names_a_slave = [&](std::size_t k) {
    return std::any_of(slaves.begin(), slaves.end(), [&](const TSlave_DN& slave) { return names(k, slave.ID); });
  };
  moved = false;
  // Only the positions both lists have are compared, and only a node with an address can show a
  // move. For example, slaves 3 and 5 against a node naming 3 and one without an ID stay matched
  // by position.
  for (std::size_t k = 0; k < slaves.size() && k < stored.size(); ++k) moved = moved || (stored[k] && !names(k, slaves[k].ID));
  std::vector<int> nodes(slaves.size(), -1);
  for (std::size_t i = 0; i < slaves.size(); ++i) {
    if (!moved) {
      if (i < stored.size()) nodes[i] = static_cast<int>(i);
      continue;
    }
    // Example: slaves 3 and 5 against nodes naming 5 and 3 give slave 3 node 1 and slave 5 node 0.
    for (std::size_t k = 0; k < stored.size() && nodes[i] < 0; ++k)
      if (names(k, slaves[i].ID)) nodes[i] = static_cast<int>(k);
    const bool named = nodes[i] >= 0;
    // Example: slaves 3 and 7 against nodes naming 3 and 5. No node names 7, and node 1 names 5,
    // which is no slave here, so slave 7 takes node 1.
    if (!named && i < stored.size() && !names_a_slave(i)) nodes[i] = static_cast<int>(i);
  }
  return nodes;
}

void Show_Bytes(const TSlave_DN& slave, const Byte_Side& side, Grid_Cells& grid)
{
  // The slave's vectors must hold at least count entries, as Of_Device sizes them. Row 0 stays the
  // header, and column 0 shows the byte number from 0.
  const int count = slave.*side.count;
  grid.Set_RowCount(count + 1);
  for (int i = 0; i < count; ++i) {
    grid.Set_Cells(0, i + 1, std::to_string(i));
    grid.Set_Cells(Byte_Col_Offset, i + 1, (slave.*side.offsets)[static_cast<std::size_t>(i)]);
    grid.Set_Cells(Byte_Col_Mnemonic, i + 1, (slave.*side.mnemonics)[static_cast<std::size_t>(i)]);
  }
}

void Store_Bytes(const Grid_Cells& grid, const Byte_Side& side, TSlave_DN& slave)
{
  // Stops at whichever ends first, the grid's rows or the slave's bytes, so a shorter grid leaves
  // the remaining bytes unchanged.
  for (int row = 1; row < grid.RowCount() && row <= slave.*side.count; ++row) {
    (slave.*side.offsets)[static_cast<std::size_t>(row - 1)] = grid.Cells(Byte_Col_Offset, row);
    (slave.*side.mnemonics)[static_cast<std::size_t>(row - 1)] = grid.Cells(Byte_Col_Mnemonic, row);
  }
}

// The rows of the node's list into the slave's bytes, by position, as the grid would show them: rows
// beyond the slave's bytes are ignored, a row without an attribute empties that cell, a missing list
// leaves the bytes as they were.
void Apply_Rows(pugi::xml_node node, const Byte_Side& side, TSlave_DN& slave)
{
  const Table_Layout table = side.table();
  Grid_Cells grid;
  // Going through a grid reads the file with the page's own column rules. Filling the grid first
  // with the slave's bytes is what keeps the cells that the file does not cover.
  Shape_Table(table, grid);
  Show_Bytes(slave, side, grid);
  Read_Row_List(node.child(table.list), table.columns, grid);
  Store_Bytes(grid, side, slave);
}

void Write_Rows(pugi::xml_node node, const Byte_Side& side, const TSlave_DN& slave)
{
  const Table_Layout table = side.table();
  Grid_Cells grid;
  Shape_Table(table, grid);
  Show_Bytes(slave, side, grid);
  // Exactly count rows are written, one per byte, which the next load reads back by position.
  Write_Row_List(node.append_child(table.list), table.columns, grid, slave.*side.count);
}

Table_Layout Byte_Table(const char* list, const char* tab_name, const char* grid_name, int tab_text, int first_header)
{
  Table_Layout table = Make_Table(list, 0, tab_name, grid_name, tab_text);
  // The Offset list starts with no items; Show fills them from the array sizes.
  table.columns = {Row_Number_Column(first_header, 60), List_Column(first_header + 1, "Offset", Cell_Editor::Fixed_List, {}, 100),
                   Text_Column(first_header + 2, "Mnemonic", 300)};
  return table;
}

// Example: if offset 4 is taken by byte 0 of slave 3 and then by byte 2 of slave 5, the message
// names ID 3, byte 0 first and ID 5, byte 2 second.
std::string Duplicate_Message(int model, const Byte_Side& side, const TDefOffset_Page::Offset_Owner& first, int id, int byte)
{
  const int text = side.duplicate_text + (Is_DeviceNet(model) ? 0 : 1);
  return Lang(text) + "\n\r(" + Lang(Text_First_ID) + std::to_string(first.ID) + Lang(Text_First_Byte) + std::to_string(first.Byte) +
         Lang(Text_Second_ID) + std::to_string(id) + Lang(Text_Second_Byte) + std::to_string(byte) + ")";
}

std::string Outside_Message(const Byte_Side& side, int id, int byte, int max)
{
  // The highest allowed offset is shown as max - 1; for example, 63 for an array of 64.
  return Lang(side.outside_text) + std::to_string(id) + Lang(Text_First_Byte) + std::to_string(byte) + Lang(Text_Def_Offset_Highest) +
         std::to_string(max - 1);
}

}  // namespace

Table_Layout DN_Slaves_Table()
{
  Table_Layout table = Make_Table("", 0, "", "ACG_DN_Slaves", No_Text);
  // Column headers are 121 to 124. Load_Slave_DN puts the ID into column 0 and the input count,
  // output count and model into the row data.
  table.columns = {Text_Column(121, nullptr, 60), Text_Column(122, nullptr, 100), Text_Column(123, nullptr, 100),
                   Text_Column(124, nullptr, 220)};
  return table;
}

Table_Layout ByteIN_Table() { return Byte_Table("ByteIN", "TabSheet1", "ACG_ByteIN", 125, 127); }
Table_Layout ByteOUT_Table() { return Byte_Table("ByteOUT", "TabSheet2", "ACG_ByteOUT", 126, 130); }

TSlave_DN TSlave_DN::Of_Device(const Device& device)
{
  TSlave_DN slave;
  slave.ID = static_cast<uint8_t>(device.ID);
  slave.ByteIN = Byte_Count(device.Num_Inp);
  slave.ByteOUT = Byte_Count(device.Num_Out);
  // Every byte starts with No_Offset and an empty mnemonic, so bytes that no stored row covers
  // have neither.
  slave.SL_ByteIN.assign(slave.ByteIN, No_Offset);
  slave.SL_ByteIN_M.assign(slave.ByteIN, "");
  slave.SL_ByteOUT.assign(slave.ByteOUT, No_Offset);
  slave.SL_ByteOUT_M.assign(slave.ByteOUT, "");
  return slave;
}

std::array<int, 2> Def_Offset_Explanation_Texts(int model)
{
  // The two texts are consecutive, and the network kind picks the first.
  const int first = Is_DeviceNet(model) ? Text_Def_Offset_Array_Of_DeviceNet : Text_Def_Offset_Array_Of_EtherNetIP;
  return {first, first + 1};
}

std::vector<std::string> Offset_Items(int max)
{
  // Offsets 0 to max - 1 together with the No_Offset choice.
  return Number_Items(0, max - 1, No_Offset);
}

void TDefOffset_Page::Show(int model, const Def_Offset_Files& files, Def_Offset_Grids grids)
{
  // The order matters. The sizes are read before the item lists are built from them.
  // Slave_Before_Select is cleared before the first selection, so no grid content is stored into a
  // slave. The offsets are laid over List_Slaves_DN only after it is built.
  files_unreadable_ = false;
  List_Slaves_DN.clear();
  Read_Array_Sizes(model, files.Pargen);
  grids.ByteIN.Set_Items(Byte_Col_Offset, Offset_Items(MAX_BYTE_IN));
  grids.ByteOUT.Set_Items(Byte_Col_Offset, Offset_Items(MAX_BYTE_OUT));
  Slave_Before_Select = -1;
  Load_Slave_DN(model, files.Net_Profi, grids.Slaves);
  Load_Offset_Slave_DN(files.DefOffset);
  Select_First(grids.ByteIN, grids.ByteOUT);
}

void TDefOffset_Page::Read_Array_Sizes(int model, const std::string& pargen_path)
{
  const int limit = static_cast<int>(Offset_Limit(model));
  MAX_BYTE_IN = limit;
  MAX_BYTE_OUT = limit;
  pugi::xml_document doc;
  pugi::xml_node root;
  switch (Load_Xml_File(pargen_path, doc, root)) {
    // A missing file keeps both sizes at the model's limit; a malformed one is reported and also
    // keeps them.
    case Xml_Load_Result::Missing: return;
    case Xml_Load_Result::Malformed: Report_Unreadable_File(pargen_path); return;
    case Xml_Load_Result::Loaded: break;
  }
  MAX_BYTE_IN = Array_Size(root, Is_DeviceNet(model) ? "DN_Num_Byte_IN" : "Num_Byte_IN", model);
  MAX_BYTE_OUT = Array_Size(root, Is_DeviceNet(model) ? "DN_Num_Byte_OUT" : "Num_Byte_OUT", model);
}

void TDefOffset_Page::Load_Slave_DN(int model, const std::string& net_profi_path, Grid_Cells& slave_grid)
{
  // On failure only the header row stays and List_Slaves_DN remains empty, so the page shows no
  // slaves.
  slave_grid.Set_RowCount(1);
  std::vector<Device> devices;
  const Net_File_Result result = Load_Net_Profi(net_profi_path, model, devices);
  if (!result.Ok()) {
    files_unreadable_ = true;
    Show_Message(Box_Kind::Error, Net_File_Failure(result));
    return;
  }
  slave_grid.Set_RowCount(static_cast<int>(devices.size()) + 1);
  for (std::size_t i = 0; i < devices.size(); ++i) {
    const Device& device = devices[i];
    slave_grid.Set_Row_Data(static_cast<int>(i) + 1, {std::to_string(device.Num_Inp), std::to_string(device.Num_Out), device.Model_N});
    // Index i of List_Slaves_DN is grid row i + 1, which is how a click's index selects a slave's
    // data.
    slave_grid.Set_Cells(0, static_cast<int>(i) + 1, std::to_string(device.ID));
    List_Slaves_DN.push_back(TSlave_DN::Of_Device(device));
  }
}

void TDefOffset_Page::Load_Offset_Slave_DN(const std::string& def_offset_path)
{
  pugi::xml_document doc;
  pugi::xml_node root;
  switch (Load_Xml_File(def_offset_path, doc, root)) {
    case Xml_Load_Result::Missing: return;
    case Xml_Load_Result::Malformed:
      files_unreadable_ = true;
      Report_Unreadable_File(def_offset_path);
      return;
    case Xml_Load_Result::Loaded: break;
  }
  const std::vector<pugi::xml_node> nodes = Child_Elements(root);
  bool moved = false;
  const std::vector<int> node_of = Nodes_Of_Slaves(List_Slaves_DN, Stored_Addresses(nodes), moved);
  // A slave without a matching node keeps the empty bytes that Of_Device gave it.
  for (std::size_t i = 0; i < List_Slaves_DN.size(); ++i)
    if (node_of[i] >= 0)
      for (const Byte_Side& side : Both_Sides) Apply_Rows(nodes[static_cast<std::size_t>(node_of[i])], side, List_Slaves_DN[i]);
  // Warns once, after all slaves are matched, when the nodes did not line up by position.
  if (moved) Show_Message(Box_Kind::Warning, Lang(Text_Def_Offset_Network_Changed));
}

void TDefOffset_Page::Select_First(Grid_Cells& byte_in, Grid_Cells& byte_out)
{
  // With no slaves, Slave_Before_Select is still -1, so both byte grids are cut to their header
  // row.
  if (List_Slaves_DN.empty())
    Update_Slave_DN(byte_in, byte_out);
  else
    ACG_DN_SlavesClick(0, byte_in, byte_out);
}

void TDefOffset_Page::ACG_DN_SlavesClick(int index, Grid_Cells& byte_in, Grid_Cells& byte_out)
{
  if (index < 0 || index >= static_cast<int>(List_Slaves_DN.size())) return;
  // The grids still show the previous slave, so they are stored into it before Slave_Before_Select
  // moves; -1 means no slave is shown yet.
  if (Slave_Before_Select != -1) Save_Data_ByteIN_ByteOUT(byte_in, byte_out);
  Slave_Before_Select = index;
  Update_Slave_DN(byte_in, byte_out);
}

void TDefOffset_Page::Update_Slave_DN(Grid_Cells& byte_in, Grid_Cells& byte_out) const
{
  if (Slave_Before_Select < 0 || Slave_Before_Select >= static_cast<int>(List_Slaves_DN.size())) {
    byte_in.Set_RowCount(1);
    byte_out.Set_RowCount(1);
    return;
  }
  const TSlave_DN& slave = List_Slaves_DN[static_cast<std::size_t>(Slave_Before_Select)];
  Show_Bytes(slave, Input_Side, byte_in);
  Show_Bytes(slave, Output_Side, byte_out);
}

bool TDefOffset_Page::Save_Data_ByteIN_ByteOUT(const Grid_Cells& byte_in, const Grid_Cells& byte_out)
{
  // With no slave shown there is nothing to store. The result is true in every case.
  if (Slave_Before_Select < 0 || Slave_Before_Select >= static_cast<int>(List_Slaves_DN.size())) return true;
  TSlave_DN& slave = List_Slaves_DN[static_cast<std::size_t>(Slave_Before_Select)];
  Store_Bytes(byte_in, Input_Side, slave);
  Store_Bytes(byte_out, Output_Side, slave);
  return true;
}

void TDefOffset_Page::Reset_Array_Check() { Check_Byte_Offset.fill(Offset_Owner{}); }

bool TDefOffset_Page::Check_Data(int model)
{
  for (const Byte_Side& side : Both_Sides) {
    // The owner table is cleared per side because input and output offsets lie in separate arrays
    // and may repeat across them.
    Reset_Array_Check();
    // The bound is the smaller of the page's size and the owner table, so an offset never indexes
    // past Check_Byte_Offset.
    const int max = std::min<int>(this->*side.max, static_cast<int>(Check_Byte_Offset_Size));
    for (const TSlave_DN& slave : List_Slaves_DN)
      for (int byte = 0; byte < slave.*side.count; ++byte) {
        // An offset that does not parse gives -1 and, like any negative value, counts as no offset
        // and is skipped.
        const int32_t offset = Str_To_Int_Def((slave.*side.offsets)[static_cast<std::size_t>(byte)], -1);
        if (offset < 0) continue;
        if (offset >= max) {
          // The message names the page's own size rather than the bound, and the check stops at
          // the first failing byte.
          Show_Message(Box_Kind::Error, Outside_Message(side, slave.ID, byte, this->*side.max));
          return false;
        }
        Offset_Owner& owner = Check_Byte_Offset[static_cast<std::size_t>(offset)];
        if (owner.ID != -1) {
          Show_Message(Box_Kind::Error, Duplicate_Message(model, side, owner, slave.ID, byte));
          return false;
        }
        // The first byte to claim an offset keeps it, so the duplicate message names that byte
        // first.
        owner = {slave.ID, byte};
      }
  }
  return true;
}

void TDefOffset_Page::Offset_Document(pugi::xml_document& doc) const
{
  pugi::xml_node root = Begin_Xml_Document(doc, "Define_Offset");
  for (const TSlave_DN& slave : List_Slaves_DN) {
    // One node per slave, in List_Slaves_DN order, with its ID; Nodes_Of_Slaves matches on the ID
    // and falls back to the position.
    pugi::xml_node node = root.append_child("Nodo_DNET");
    node.append_attribute("ID").set_value(static_cast<unsigned>(slave.ID));
    for (const Byte_Side& side : Both_Sides) Write_Rows(node, side, slave);
  }
}

bool TDefOffset_Page::Save_Offset_Slave_DN(const std::string& def_offset_path) const
{
  pugi::xml_document doc;
  Offset_Document(doc);
  return Save_Or_Report(doc, def_offset_path);
}

bool TDefOffset_Page::Confirm(int model, const std::string& def_offset_path, const Grid_Cells& byte_in, const Grid_Cells& byte_out)
{
  // The shown slave's grids are stored first, so the check and the file see its edits. A failed
  // check or a declined replace returns false without writing.
  Save_Data_ByteIN_ByteOUT(byte_in, byte_out);
  if (!Check_Data(model)) return false;
  if (files_unreadable_ && !Confirm_Replace_Unreadable()) return false;
  return Save_Offset_Slave_DN(def_offset_path);
}
