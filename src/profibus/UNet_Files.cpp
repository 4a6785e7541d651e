/*
 * Reads and writes the project's three XML files: the slave devices, the watchdog options and the
 * BACnet rules. It also plans and makes copies of GSD files in the project's GSD folder. Every
 * loader goes through Read_Xml_File, which passes the root to a callback. The callback reads
 * through one Xml_Reader, which records the file, item, list, status and element of the failure
 * that stopped the read. Loaders fill a copy and hand it over only on success. Carica_XML commits
 * all three files at once, and Salva_XML stops at the first file it cannot write.
 */
#include "profibus/UNet_Files.h"

#include "platform/Conversions.h"
#include "platform/File_Io.h"
#include "platform/Xml_Document.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// Name of the subfolder of the project folder that GSD_Folder joins on; GSD copies are kept there.
constexpr const char* Gsd_Folder_Name = "GSD_File";
// Given to a send frame whose SendType child is missing.
constexpr const char* Default_Send_Type = "On Data Change";

// ---- Reading: the first failure is kept with what failed and where ----

class Xml_Reader {
public:
  // The file name is set once, so every failure recorded later names it.
  explicit Xml_Reader(std::string file) { failure_.File = std::move(file); }

  // Sets the item index and list name reported with a later failure. Devices use an empty list,
  // and Set_Item(-1) marks that a BACnet list is done.
  void Set_Item(int32_t item, std::string list = "")
  {
    failure_.Item = item;
    failure_.List = std::move(list);
  }
  const Net_File_Result& Failure() const { return failure_; }

  // Always returns false, so checks can be written as `cond || Fail(...)` and pass the false
  // straight up. Callers stop at the first false, so the failure kept is the one that ended the
  // read.
  bool Fail(Net_File_Status status, std::string element)
  {
    failure_.Status = status;
    failure_.Element = std::move(element);
    return false;
  }

  // A found child gives true; a missing one records Missing_Element under the child's name and
  // leaves `child` null.
  bool Element(pugi::xml_node parent, const char* name, pugi::xml_node& child)
  {
    child = parent.child(name);
    return child || Fail(Net_File_Status::Missing_Element, name);
  }
  bool Text(pugi::xml_node parent, const char* name, std::string& text)
  {
    return Read_Child_Text(parent, name, text) || Fail(Net_File_Status::Missing_Element, name);
  }
  // A missing child is Missing_Element and a present but non-numeric one is Bad_Number; for
  // example an "ID" holding "abc" is Bad_Number with element "ID".
  bool Number(pugi::xml_node parent, const char* name, int32_t& value)
  {
    std::string text;
    if (!Text(parent, name, text)) return false;
    return Try_Str_To_Int(text, value) || Fail(Net_File_Status::Bad_Number, name);
  }
  // A missing attribute is reported as Missing_Element, with the attribute's name as the element.
  bool Attribute(pugi::xml_node node, const char* name, std::string& text)
  {
    return Read_Attribute_Text(node, name, text) || Fail(Net_File_Status::Missing_Element, name);
  }

private:
  Net_File_Result failure_;
};

// A default result stands for success, with nothing recorded.
Net_File_Result Ok_Result() { return {}; }

// Loads the file and hands its root to `read` (Xml_Reader&, root) -> bool. A missing file is no error
// and reads nothing; a malformed one, or a false from `read`, gives the failure.
template <typename Read>
Net_File_Result Read_Xml_File(const std::string& path, Read read)
{
  Xml_Reader reader(path);
  pugi::xml_document doc;
  pugi::xml_node root;
  const Xml_Load_Result loaded = Load_Xml_File(path, doc, root);
  // An absent file reports success without calling `read`. Whether the caller's data then changes
  // depends on what each loader commits on success.
  if (loaded == Xml_Load_Result::Missing) return Ok_Result();
  // A malformed file records its failure with no element, and `read` is never called for it.
  if (loaded == Xml_Load_Result::Malformed) reader.Fail(Net_File_Status::Malformed, "");
  // `read` runs only on a loaded document; its false returns whatever failure it recorded.
  return loaded == Xml_Load_Result::Loaded && read(reader, root) ? Ok_Result() : reader.Failure();
}

Net_File_Result Save_Text(const std::string& path, const std::string& text)
{
  Net_File_Result result;
  // Only the status and the path are filled on a failed write; item and element keep their
  // defaults.
  if (!Write_File_Atomic(path, text)) {
    result.Status = Net_File_Status::Write_Failed;
    result.File = path;
  }
  return result;
}

// Only the exact text "1" counts as true; "0", "true" or a missing child all give false.
bool Is_True_Text(pugi::xml_node parent, const char* name) { return Child_Text_Or(parent, name, "") == "1"; }
// Writes the only text that Is_True_Text reads back as true.
const char* Flag_Text(bool flag) { return flag ? "1" : "0"; }

// Up to `max` items of a list into bytes, each number or 0, low byte kept.
template <size_t N>
void Read_Byte_Items(pugi::xml_node list, std::array<uint8_t, N>& bytes, size_t max)
{
  size_t i = 0;
  // Stops at the smallest of the item count, `max` and N. Places with no item keep their earlier
  // value, and items past the limit are ignored.
  for (pugi::xml_node item = First_Element(list); item && i < std::min(max, N); item = Next_Element(item))
    bytes[i++] = static_cast<uint8_t>(Str_To_Int_Def(item.text().get(), 0));
}

// "Prm_Data" and "Prm_Data_Modify": one element per item; any item that is no number empties the array.
std::vector<int32_t> Read_Prm_Items(pugi::xml_node list)
{
  std::vector<int32_t> values;
  for (pugi::xml_node item = First_Element(list); item; item = Next_Element(item)) {
    int32_t value = 0;
    // One bad item discards the whole list rather than keeping the items before it; items 1, x, 3
    // give an empty vector.
    if (!Try_Str_To_Int(item.text().get(), value)) return {};
    values.push_back(value);
  }
  return values;
}

void Add_Byte_Items(pugi::xml_node parent, const char* list_name, const char* item_name,
                    std::span<const uint8_t> bytes)
{
  pugi::xml_node list = parent.append_child(list_name);
  // One child element per byte, in array order; an empty span leaves the list element empty.
  for (uint8_t byte : bytes) Add_Int_Element(list, item_name, byte);
}

// ---- "Mod_Sel" and "Mod_Sel_Prm" ----

TModulo Read_Modulo(pugi::xml_node item)
{
  TModulo modulo;
  int32_t own = 0;
  // The item's own text is used when it is a number; otherwise the "Refer" child is used, and 0
  // when that is missing too.
  modulo.Riferimanto = Try_Str_To_Int(item.text().get(), own) ? own : Child_Int_Or(item, "Refer", 0);
  // Modules that are not hand made keep only their reference; description and configuration bytes
  // stay at their defaults.
  if (!modulo.Is_Hand_Made()) return modulo;
  modulo.Desc_Mod = Child_Text_Or(item, "Desc_Mod", "");
  // The length is clamped to Config_Size so it never claims more bytes than Data_Conf_Mod holds.
  modulo.Len_Conf_Mod = Clamp_Count(Child_Int_Or(item, "Len_Conf_Mod", 0), Config_Size);
  Read_Byte_Items(item.child("Data_Conf_Mod"), modulo.Data_Conf_Mod, Config_Size);
  return modulo;
}

void Write_Modulo(pugi::xml_node list, const TModulo& modulo)
{
  pugi::xml_node item = list.append_child("Module");
  Add_Int_Element(item, "Refer", modulo.Riferimanto);
  // Every module gets all four children; those that are not hand made get an empty description, a
  // length of 0 and no bytes.
  const bool hand_made = modulo.Is_Hand_Made();
  // The clamp keeps the span inside Data_Conf_Mod whatever length is stored.
  const int32_t len = hand_made ? Clamp_Count(modulo.Len_Conf_Mod, Config_Size) : 0;
  Add_Text_Element(item, "Desc_Mod", hand_made ? modulo.Desc_Mod : "");
  Add_Int_Element(item, "Len_Conf_Mod", hand_made ? modulo.Len_Conf_Mod : 0);
  Add_Byte_Items(item, "Data_Conf_Mod", "Byte_Conf",
                 std::span<const uint8_t>(modulo.Data_Conf_Mod).first(static_cast<size_t>(len)));
}

// One entry per selected module; when the list or a part of an item is missing every entry is empty.
std::vector<TModulo_Prm_Data> Read_Module_Prm(pugi::xml_node list, size_t module_count)
{
  std::vector<TModulo_Prm_Data> entries;
  // A missing Mod_Sel_Prm list counts as incomplete from the start.
  bool complete = bool(list);
  for (pugi::xml_node item = First_Element(list); item; item = Next_Element(item)) {
    pugi::xml_node len = item.child("Len_Data_Prm");
    pugi::xml_node data = item.child("Data_Prm");
    if (!len || !data) complete = false;
    // The first item lacking Len_Data_Prm or Data_Prm ends the loop, and the entries read before
    // it are thrown away too.
    if (!complete) break;
    TModulo_Prm_Data entry;
    entry.Len_User_Prm_Data = Clamp_Count(Str_To_Int_Def(len.text().get(), 0), Prm_Area_Size);
    Read_Byte_Items(data, entry.User_Prm_Data, Prm_Area_Size);
    entries.push_back(entry);
  }
  if (!complete) entries.clear();
  // The rest of the program relies on one entry per selected module.
  entries.resize(module_count);
  return entries;
}

void Write_Module_Prm(pugi::xml_node list, const TModulo_Prm_Data& entry)
{
  pugi::xml_node item = list.append_child("Module");
  // Clamped only to bound the written bytes; the length element carries the stored value.
  const int32_t len = Clamp_Count(entry.Len_User_Prm_Data, Prm_Area_Size);
  Add_Int_Element(item, "Len_Data_Prm", entry.Len_User_Prm_Data);
  Add_Byte_Items(item, "Data_Prm", "Data", std::span<const uint8_t>(entry.User_Prm_Data).first(static_cast<size_t>(len)));
}

// ---- CAN frames ----

// The children that both kinds of frame have; a missing child leaves its field empty.
template <typename Frame>
void Read_Frame_Texts(pugi::xml_node item, Frame& frame)
{
  frame.Cob_ID = Child_Text_Or(item, "Cob_ID", "");
  frame.Type_Cob = Child_Text_Or(item, "Type_Cob", "");
  frame.Dimension = Child_Text_Or(item, "Dimension", "");
  frame.Menmonic = Child_Text_Or(item, "Menmonic", "");
  // The children are named DefByte1, DefByte2 and so on, one per Def_Byte place; k + 1 gives the
  // 1-based suffix.
  for (size_t k = 0; k < frame.Def_Byte.size(); ++k)
    frame.Def_Byte[k] = Child_Text_Or(item, ("DefByte" + std::to_string(k + 1)).c_str(), "");
}

TCAN_Rec_Frame Read_Rec_Frame(pugi::xml_node item)
{
  TCAN_Rec_Frame frame;
  // A null item, from a count larger than the list, gives an all-empty frame.
  if (!item) return frame;
  Read_Frame_Texts(item, frame);
  frame.TimeOut = Child_Text_Or(item, "TimeOut", "");
  return frame;
}

TCAN_Send_Frame Read_Send_Frame(pugi::xml_node item)
{
  TCAN_Send_Frame frame;
  if (!item) return frame;
  Read_Frame_Texts(item, frame);
  // A missing SendType gets Default_Send_Type, unlike the other texts, which default to empty.
  frame.TypeSend = Child_Text_Or(item, "SendType", Default_Send_Type);
  frame.SendFrame = Child_Text_Or(item, "SendFrame", "");
  return frame;
}

// Reads the count and the frames of one kind; frames beyond the count are emptied.
template <typename Frame, typename Read>
void Read_Frames(pugi::xml_node device, const char* count_name, const char* list_name, int32_t& count,
                 CAN_Frame_Places<Frame>& frames, Read read)
{
  // The count is clamped to Max_CAN_Frames so that frames[n] below it stays inside the array.
  count = Clamp_Count(Child_Int_Or(device, count_name, 0), Max_CAN_Frames);
  // Every place is emptied first, so frames past the count, or all frames when the list is
  // missing, are empty.
  frames.fill(Frame{});
  pugi::xml_node list = device.child(list_name);
  if (!list) return;
  std::vector<pugi::xml_node> items = Child_Elements(list);
  // With a count of 3 and only 2 items, the third frame is read from a null node and stays empty;
  // items past the count are ignored.
  for (size_t n = 0; n < static_cast<size_t>(count); ++n) frames[n] = read(n < items.size() ? items[n] : pugi::xml_node{});
}

// Writes the count and one item per frame in use; `write_middle` adds the kind's own children.
template <typename Frame, typename Write_Middle>
void Write_Frames(pugi::xml_node device, const char* count_name, const char* list_name, const char* item_name,
                  int32_t count, const CAN_Frame_Places<Frame>& frames, Write_Middle write_middle)
{
  Add_Int_Element(device, count_name, count);
  pugi::xml_node list = device.append_child(list_name);
  for (size_t n = 0; n < static_cast<size_t>(Clamp_Count(count, Max_CAN_Frames)); ++n) {
    const Frame& frame = frames[n];
    pugi::xml_node item = list.append_child(item_name);
    Add_Text_Element(item, "Cob_ID", frame.Cob_ID);
    Add_Text_Element(item, "Type_Cob", frame.Type_Cob);
    Add_Text_Element(item, "Dimension", frame.Dimension);
    // The kind's own children go between Dimension and Menmonic; reading looks children up by
    // name, so this order only shapes the file.
    write_middle(item, frame);
    Add_Text_Element(item, "Menmonic", frame.Menmonic);
    for (size_t k = 0; k < frame.Def_Byte.size(); ++k)
      Add_Text_Element(item, ("DefByte" + std::to_string(k + 1)).c_str(), frame.Def_Byte[k]);
  }
}

void Write_CAN_Frames(pugi::xml_node node, const Device& device)
{
  // Receive frames add TimeOut, and send frames add SendType and SendFrame.
  Write_Frames(node, "Num_Rec_Frames_CAN", "Def_Rec_Frames_CAN", "Def_Rec_Frame_CAN", device.Num_Rec_Frames_CAN,
               device.Def_Rec_Frame_CAN,
               [](pugi::xml_node item, const TCAN_Rec_Frame& frame) { Add_Text_Element(item, "TimeOut", frame.TimeOut); });
  Write_Frames(node, "Num_Send_Frames_CAN", "Def_Send_Frames_CAN", "Def_Send_Frame_CAN", device.Num_Send_Frames_CAN,
               device.Def_Send_Frame_CAN, [](pugi::xml_node item, const TCAN_Send_Frame& frame) {
                 Add_Text_Element(item, "SendType", frame.TypeSend);
                 Add_Text_Element(item, "SendFrame", frame.SendFrame);
               });
}

// ---- One "Device" ----

bool Read_Device(Xml_Reader& reader, pugi::xml_node node, int model, Device& device)
{
  // ID is required; ID_Modbus falls back to this ID when its child is missing.
  if (!reader.Number(node, "ID", device.ID)) return false;
  device.ID_Modbus = Child_Int_Or(node, "ID_Modbus", device.ID);
  device.Ena_Sync = Child_Int_Or(node, "Enable_Sync", 0);
  device.Ena_Freeze = Child_Int_Or(node, "Enable_Freeze", 0);
  device.Reset_Data_PROFI = static_cast<uint8_t>(Child_Int_Or(node, "Reset_Data_PROFI", 0));
  device.Reset_Data_Modbus = static_cast<uint8_t>(Child_Int_Or(node, "Reset_Data_Modbus", 0));
  // TO_Modbus defaults to 1000 when absent.
  device.TO_Modbus = Child_Int_Or(node, "TO_Modbus", 1000);
  device.Use_Usr_PRM_Manually = Is_True_Text(node, "Use_Usr_PRM_Manually");
  device.Len_Usr_PRM_Manually = Clamp_Count(Child_Int_Or(node, "Len_Usr_PRM_Manually", 0), Max_Usr_PRM_Manually);
  // Zeroed first so places beyond the listed bytes read as 0.
  device.Data_Usr_PRM_Manually.fill(0);
  Read_Byte_Items(node.child("Data_Usr_PRM_Manually"), device.Data_Usr_PRM_Manually, Max_Usr_PRM_Manually);
  if (!reader.Text(node, "Name_GSD", device.Nome_GDS)) return false;
  // Name_GSD must be a bare file name, with no path separator, NUL, "." or ".."; otherwise the
  // load fails as Unsafe_File_Name.
  if (!Is_Plain_File_Name(device.Nome_GDS)) return reader.Fail(Net_File_Status::Unsafe_File_Name, "Name_GSD");
  // Model_N, Vendor_N and Index_N are required; the || chain stops at the first one that fails.
  if (!reader.Text(node, "Model_N", device.Model_N) || !reader.Text(node, "Vendor_N", device.Vendor_N) ||
      !reader.Number(node, "Index_N", device.Index_N))
    return false;
  device.Prm_Data_Len = Child_Int_Or(node, "Prm_Data_Len", 0);
  // Both parameter lists are optional; a missing list or one bad item gives an empty vector.
  device.Prm_Data = Read_Prm_Items(node.child("Prm_Data"));
  device.Prm_Data_Modify = Read_Prm_Items(node.child("Prm_Data_Modify"));
  if (!reader.Number(node, "Num_Inp", device.Num_Inp) || !reader.Number(node, "Num_Out", device.Num_Out))
    return false;
  pugi::xml_node mod_sel;
  // Mod_Sel must exist but may be empty. Its items become the selected modules, and the module
  // parameters are sized to match them.
  if (!reader.Element(node, "Mod_Sel", mod_sel)) return false;
  for (pugi::xml_node item = First_Element(mod_sel); item; item = Next_Element(item)) device.Mod_Sel.push_back(Read_Modulo(item));
  device.Prm_Data_Module = Read_Module_Prm(node.child("Mod_Sel_Prm"), device.Mod_Sel.size());
  device.Min_Slave_Intervall = Child_Int_Or(node, "Min_Slave_Intervall", 0);
  // The element is named Mod_Conf_readed_from_Dev; Write_Device uses the same name, so the two
  // round-trip.
  device.Mod_Conf_readed_from_Slave = Is_True_Text(node, "Mod_Conf_readed_from_Dev");
  device.Send_in_Broadcast = Is_True_Text(node, "Send_in_Broadcast");
  // Only models that carry CAN frames read them; for other models the frame fields keep their
  // defaults.
  if (Model_Has_CAN_Frames(model)) {
    Read_Frames(node, "Num_Rec_Frames_CAN", "Def_Rec_Frames_CAN", device.Num_Rec_Frames_CAN, device.Def_Rec_Frame_CAN,
                Read_Rec_Frame);
    Read_Frames(node, "Num_Send_Frames_CAN", "Def_Send_Frames_CAN", device.Num_Send_Frames_CAN,
                device.Def_Send_Frame_CAN, Read_Send_Frame);
  }
  return true;
}

void Write_Prm_Items(pugi::xml_node parent, const char* name, const std::vector<int32_t>& values)
{
  pugi::xml_node list = parent.append_child(name);
  // Each value becomes one "Prm" child; an empty vector writes an empty list element.
  for (int32_t value : values) Add_Int_Element(list, "Prm", value);
}

void Write_Device(pugi::xml_node root, int model, const Device& device)
{
  pugi::xml_node node = root.append_child("Device");
  Add_Int_Element(node, "ID", device.ID);
  Add_Int_Element(node, "ID_Modbus", device.ID_Modbus);
  Add_Int_Element(node, "Enable_Sync", device.Ena_Sync);
  Add_Int_Element(node, "Enable_Freeze", device.Ena_Freeze);
  Add_Int_Element(node, "Reset_Data_PROFI", device.Reset_Data_PROFI);
  Add_Int_Element(node, "Reset_Data_Modbus", device.Reset_Data_Modbus);
  Add_Int_Element(node, "TO_Modbus", device.TO_Modbus);
  Add_Text_Element(node, "Use_Usr_PRM_Manually", Flag_Text(device.Use_Usr_PRM_Manually));
  Add_Int_Element(node, "Len_Usr_PRM_Manually", device.Len_Usr_PRM_Manually);
  // Writes the stored length, then only the first bytes of the array as given by the clamped
  // length.
  Add_Byte_Items(node, "Data_Usr_PRM_Manually", "Byte_PRM",
                 std::span<const uint8_t>(device.Data_Usr_PRM_Manually)
                     .first(static_cast<size_t>(Clamp_Count(device.Len_Usr_PRM_Manually, Prm_Area_Size))));
  Add_Text_Element(node, "Name_GSD", device.Nome_GDS);
  Add_Text_Element(node, "Model_N", device.Model_N);
  Add_Text_Element(node, "Vendor_N", device.Vendor_N);
  Add_Int_Element(node, "Index_N", device.Index_N);
  Add_Int_Element(node, "Prm_Data_Len", device.Prm_Data_Len);
  Write_Prm_Items(node, "Prm_Data", device.Prm_Data);
  Write_Prm_Items(node, "Prm_Data_Modify", device.Prm_Data_Modify);
  Add_Int_Element(node, "Num_Inp", device.Num_Inp);
  Add_Int_Element(node, "Num_Out", device.Num_Out);
  // Mod_Sel is always written, even when empty, because Read_Device requires it.
  pugi::xml_node mod_sel = node.append_child("Mod_Sel");
  for (const TModulo& modulo : device.Mod_Sel) Write_Modulo(mod_sel, modulo);
  pugi::xml_node mod_sel_prm = node.append_child("Mod_Sel_Prm");
  // One Mod_Sel_Prm item per entry, in the same order as the modules it belongs to.
  for (const TModulo_Prm_Data& entry : device.Prm_Data_Module) Write_Module_Prm(mod_sel_prm, entry);
  Add_Int_Element(node, "Min_Slave_Intervall", device.Min_Slave_Intervall);
  Add_Text_Element(node, "Mod_Conf_readed_from_Dev", Flag_Text(device.Mod_Conf_readed_from_Slave));
  Add_Text_Element(node, "Send_in_Broadcast", Flag_Text(device.Send_in_Broadcast));
  // Matches Read_Device, so CAN frames are written only for the models that read them.
  if (Model_Has_CAN_Frames(model)) Write_CAN_Frames(node, device);
}

// ---- BACnet rules ----

const char* const BACnet_Lists[2] = {"BACnet_in_Read", "BACnet_in_Write"};

// List 0 is the read list and any other index is the write list, matching the order of
// BACnet_Lists.
std::vector<TBACnet_Rule>& Rule_List(Device& device, int list) { return list == 0 ? device.BACnet_Object_Read_List : device.BACnet_Object_Write_List; }
const std::vector<TBACnet_Rule>& Rule_List(const Device& device, int list) { return list == 0 ? device.BACnet_Object_Read_List : device.BACnet_Object_Write_List; }

bool Read_Rule(Xml_Reader& reader, pugi::xml_node row, TBACnet_Rule& rule)
{
  // Five attributes are required; the || chain stops at the first missing one, leaving the earlier
  // ones set in `rule`.
  if (!reader.Attribute(row, "Data_Type", rule.DataType) || !reader.Attribute(row, "Eng_Unit", rule.EngUnit) ||
      !reader.Attribute(row, "Position", rule.Position) || !reader.Attribute(row, "Bit", rule.StartBit) ||
      !reader.Attribute(row, "Length", rule.Length))
    return false;
  // Swap is optional and defaults to "N"; Mnemonic, read next, is required.
  rule.Swap = Attribute_Text_Or(row, "Swap", "N");
  return reader.Attribute(row, "Mnemonic", rule.Mnemonic);
}

void Write_Rule(pugi::xml_node list, int32_t id, const TBACnet_Rule& rule)
{
  pugi::xml_node row = list.append_child("row");
  row.append_attribute("Data_Type").set_value(rule.DataType.c_str());
  row.append_attribute("Eng_Unit").set_value(rule.EngUnit.c_str());
  // ID_PROFIBUS stores the owning device's ID, which Load_BACnet_SetAccess uses to find the slave
  // again.
  row.append_attribute("ID_PROFIBUS").set_value(std::to_string(id).c_str());
  row.append_attribute("Position").set_value(rule.Position.c_str());
  row.append_attribute("Bit").set_value(rule.StartBit.c_str());
  row.append_attribute("Length").set_value(rule.Length.c_str());
  row.append_attribute("Swap").set_value(rule.Swap.c_str());
  row.append_attribute("Mnemonic").set_value(rule.Mnemonic.c_str());
}

}  // namespace

// Reading and writing both ask these, so a file saved under one model and loaded under another
// drops these parts or leaves them at their defaults.
bool Model_Has_CAN_Frames(int model) { return model == 11 || model == 12; }
bool Model_Has_BACnet_Rules(int model) { return model == 7; }

// ---- "Net_Profi.xml" ----

Net_File_Result Load_Net_Profi(const std::string& path, int model, std::vector<Device>& devices)
{
  std::vector<Device> loaded;
  // The devices are read into `loaded`. Because a missing file also counts as success, it replaces
  // the caller's devices with an empty list.
  Net_File_Result result = Read_Xml_File(path, [&](Xml_Reader& reader, pugi::xml_node root) {
    const std::vector<pugi::xml_node> nodes = Child_Elements(root);
    // A record holds its 100 CAN frames: each is read where it stays, never moved.
    loaded.reserve(nodes.size());
    for (pugi::xml_node node : nodes) {
      // The item index is the 0-based position among the root's children, so a failure names the
      // device that stopped the read.
      reader.Set_Item(static_cast<int32_t>(loaded.size()));
      // Every child element of the root is read as a device, whatever its name.
      if (!Read_Device(reader, node, model, loaded.emplace_back())) return false;
    }
    return true;
  });
  if (result.Ok()) devices = std::move(loaded);
  return result;
}

std::string Net_Profi_Text(int model, const std::vector<Device>& devices)
{
  pugi::xml_document doc;
  pugi::xml_node root = Begin_Xml_Document(doc, "NETWORK_PROFIBUS");
  // One Device element per entry, in vector order, which is also the order Load_Net_Profi reads
  // them back.
  for (const Device& device : devices) Write_Device(root, model, device);
  return Xml_To_Text(doc);
}

Net_File_Result Save_Net_Profi(const std::string& path, int model, const std::vector<Device>& devices)
{
  return Save_Text(path, Net_Profi_Text(model, devices));
}

// ---- "Profi_Opt.xml" ----

Net_File_Result Load_Profi_Opt(const std::string& path, std::string& wd_fact1, std::string& wd_fact2)
{
  // Starting from the caller's values means a missing file keeps them, and a failed read does not
  // touch them.
  std::string fact1 = wd_fact1;
  std::string fact2 = wd_fact2;
  Net_File_Result result = Read_Xml_File(path, [&](Xml_Reader& reader, pugi::xml_node root) {
    pugi::xml_node wd_time;
    // WD_Time and both factors are required; the texts are kept as typed, and only Watchdog_Time
    // judges them.
    return reader.Element(root, "WD_Time", wd_time) && reader.Text(wd_time, "WD_Fact1", fact1) &&
           reader.Text(wd_time, "WD_Fact2", fact2);
  });
  if (result.Ok()) {
    wd_fact1 = std::move(fact1);
    wd_fact2 = std::move(fact2);
  }
  return result;
}

std::string Profi_Opt_Text(const std::string& wd_fact1, const std::string& wd_fact2)
{
  pugi::xml_document doc;
  pugi::xml_node wd_time = Begin_Xml_Document(doc, "PROFIBUS_OPTIONS").append_child("WD_Time");
  Add_Text_Element(wd_time, "WD_Fact1", wd_fact1);
  Add_Text_Element(wd_time, "WD_Fact2", wd_fact2);
  return Xml_To_Text(doc);
}

Net_File_Result Save_Profi_Opt(const std::string& path, const std::string& wd_fact1, const std::string& wd_fact2)
{
  return Save_Text(path, Profi_Opt_Text(wd_fact1, wd_fact2));
}

// ---- "BACnet_SetAccess.xml" ----

Net_File_Result Load_BACnet_SetAccess(const std::string& path, std::vector<Device>& devices)
{
  return Read_Xml_File(path, [&](Xml_Reader& reader, pugi::xml_node root) {
    // Rules go into copies of the slaves' lists, handed over only when the whole file was read.
    std::vector<Device> updated = devices;
    // Both lists must exist, even when empty; a missing one fails the whole file.
    for (int list = 0; list < 2; ++list) {
      pugi::xml_node rows;
      if (!reader.Element(root, BACnet_Lists[list], rows)) return false;
      int32_t position = 0;
      for (pugi::xml_node row : Child_Elements(rows)) {
        // The position counts every row, including skipped ones, so a reported item is the row's
        // place in its list.
        reader.Set_Item(position++, BACnet_Lists[list]);
        const int32_t id = Attribute_Int_Or(row, "ID_PROFIBUS", -1);
        const int32_t slave = id < 0 ? -1 : Find_PROFIBUS_Slave(updated, id);
        // A row with no ID_PROFIBUS, a negative one, or one that matches no slave is skipped
        // without checking its other attributes.
        if (slave < 0) continue;
        TBACnet_Rule rule;
        if (!Read_Rule(reader, row, rule)) return false;
        std::vector<TBACnet_Rule>& rules = Rule_List(updated[static_cast<size_t>(slave)], list);
        // Rules go after any already in the slave's list; once the list holds Max_BACnet_Rules,
        // further rules are dropped without a failure.
        if (rules.size() < static_cast<size_t>(Max_BACnet_Rules)) rules.push_back(std::move(rule));
      }
      // Clears the item so a failure on the next list element is not reported against the last
      // row.
      reader.Set_Item(-1);
    }
    devices = std::move(updated);
    return true;
  });
}

std::string BACnet_SetAccess_Text(const std::vector<Device>& devices)
{
  pugi::xml_document doc;
  pugi::xml_node root = Begin_Xml_Document(doc, "BACnet_to_Modbus");
  // Adds a comment to the document carrying BACnet_SetAccess_Version.
  Add_Version_Comment(doc, BACnet_SetAccess_Version);
  for (int list = 0; list < 2; ++list) {
    // All read rules come first, then all write rules; within each list, rules follow device order
    // and then their own order.
    pugi::xml_node rows = root.append_child(BACnet_Lists[list]);
    for (const Device& device : devices)
      for (const TBACnet_Rule& rule : Rule_List(device, list)) Write_Rule(rows, device.ID, rule);
  }
  return Xml_To_Text(doc);
}

Net_File_Result Save_BACnet_SetAccess(const std::string& path, const std::vector<Device>& devices)
{
  return Save_Text(path, BACnet_SetAccess_Text(devices));
}

// ---- All three ----

Net_File_Result Carica_XML(const Network_File_Paths& paths, int model, Network_Data& data)
{
  // Loads into a fresh Network_Data, so a failure at any step leaves `data` as it was.
  Network_Data loaded;
  Net_File_Result result = Load_Net_Profi(paths.Net_Profi, model, loaded.Devices);
  if (result.Ok()) result = Load_Profi_Opt(paths.Profi_Opt, loaded.WD_Fact1, loaded.WD_Fact2);
  // The BACnet file is read only for models with rules, after the devices it attaches rules to.
  if (result.Ok() && Model_Has_BACnet_Rules(model)) result = Load_BACnet_SetAccess(paths.BACnet_SetAccess, loaded.Devices);
  if (result.Ok()) data = std::move(loaded);
  return result;
}

Net_File_Result Salva_XML(const Network_File_Paths& paths, int model, const Network_Data& data)
{
  // Files are written in this order and saving stops at the first failure; files already written
  // stay written.
  Net_File_Result result = Save_Net_Profi(paths.Net_Profi, model, data.Devices);
  if (result.Ok()) result = Save_Profi_Opt(paths.Profi_Opt, data.WD_Fact1, data.WD_Fact2);
  if (result.Ok() && Model_Has_BACnet_Rules(model)) result = Save_BACnet_SetAccess(paths.BACnet_SetAccess, data.Devices);
  return result;
}

// ---- The "GSD_File" folder ----

bool Is_Plain_File_Name(const std::string& name)
{
  // The string_view has length 3 so the NUL is part of the searched set; a plain literal would end
  // at the NUL. For example "a/b", "..\\x" and "" are all rejected.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::string GSD_Folder(const std::string& project_folder) { return Join_Path(project_folder, Gsd_Folder_Name); }

bool Ensure_GSD_Folder(const std::string& project_folder)
{
  std::error_code error;
  // The error is ignored; success is judged by whether the folder exists afterwards, so a folder
  // that was already there counts.
  std::filesystem::create_directories(GSD_Folder(project_folder), error);
  return Directory_Exists(GSD_Folder(project_folder));
}

std::string GSD_Copy_Path(const std::string& project_folder, const std::string& file_name)
{
  // An empty path means the name was not a plain file name.
  return Is_Plain_File_Name(file_name) ? Join_Path(GSD_Folder(project_folder), file_name) : std::string{};
}

GSD_Copy_Plan Plan_GSD_Copy(const std::string& source, const std::string& project_folder)
{
  GSD_Copy_Plan plan;
  // The copy keeps the source's last path component, so a source named x.gsd maps to the GSD
  // folder joined with x.gsd. A source ending in a separator has no name and returns the default
  // plan.
  plan.Copy_Path = GSD_Copy_Path(project_folder, std::filesystem::path(source).filename().string());
  if (plan.Copy_Path.empty()) return plan;
  plan.Target_Exists = File_Exists(plan.Copy_Path);
  // Whether two spellings name one file is the file system's answer: paths that differ only in case
  // are two files where names keep their case.
  std::error_code error;
  // The copy counts as the source when the paths are textually equal, or when the target exists
  // and the file system calls both the same file. An error from equivalent counts as different.
  plan.Is_The_Copy = source == plan.Copy_Path ||
                     (plan.Target_Exists && std::filesystem::equivalent(source, plan.Copy_Path, error));
  return plan;
}

bool Copy_GSD_File(const std::string& source, const std::string& copy_path)
{
  std::string bytes;
  // The whole source is read into memory first; a failed read means no write is attempted.
  return Read_File_Bytes(source, bytes) && Write_File_Atomic(copy_path, bytes);
}
