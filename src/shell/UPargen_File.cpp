/*
 * Reads, writes and checks a gateway's settings file as Pargen_Values. Pargen_Elements binds each
 * XML element name of a model to one field of a Pargen_Values, as text, list index or flag;
 * loading reads through these bindings into defaults and saving writes through them, so both sides
 * use the same element set for a model. Open_Pargen records in a Pargen_Session whether the file
 * could not be used, so that Confirm_Pargen asks before replacing it. Controllo_Dati runs the
 * model's checks in order and gives the message text of the first one that fails.
 */
#include "shell/UPargen_File.h"

#include "base/Model_Table.h"
#include "base/ULanguage.h"
#include "mapping/Mapping_Texts.h"
#include "mapping/Table_File.h"
#include "platform/Conversions.h"
#include "platform/Message_Box.h"
#include "platform/Xml_Document.h"
#include "shell/Shell_Texts.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr const char* Pargen_Root = "Par_Gen";

// These models also store the program port's address and mask, which Pargen_Elements appends after
// the model group and Controllo_Dati checks last.
bool Has_Program_Port(int model) { return model == 0 || model == 5 || model == 8 || model == 11; }

std::string Default_Port(int model)
{
  // Models 4 and 6 have fixed ports, and 7 and 9 share one; every other model gets 502, even one
  // with no port element.
  switch (model) {
    case 4: return "44818";
    case 6: return "34964";
    case 7:
    case 9: return "47808";
    default: return "502";
  }
}

// Builds the element list of one model; each Add binds a name to a field.
class Element_List {
 public:
  void Text(const char* name, std::string& field) { list_.push_back({name, Pargen_Form::Text, &field}); }
  // The flag pointer is the fifth member, so the text and index pointers before it stay null.
  void Flag(const char* name, bool& field) { list_.push_back({name, Pargen_Form::Flag, nullptr, nullptr, &field}); }
  template <size_t N>
  void Index(const char* name, int& field, const std::array<const char*, N>&)
  {
    // Only the list's size N is kept, as item_count, so that Read_Element can reject a stored
    // index of N or more.
    list_.push_back({name, Pargen_Form::Index, nullptr, &field, nullptr, static_cast<int>(N)});
  }
  void Parts(const std::array<const char*, 4>& names, Address_Parts& parts)
  {
    for (size_t i = 0; i < 4; ++i) Text(names[i], parts[i]);
  }
  // Moves the list out, leaving the builder empty.
  std::vector<Pargen_Element> Take() { return std::move(list_); }

 private:
  std::vector<Pargen_Element> list_;
};

void Add_Program_Port_Group(Element_List& list, Pargen_Values& v)
{
  list.Parts({"Eth_IP1", "Eth_IP2", "Eth_IP3", "Eth_IP4"}, v.Eth_IP);
  list.Parts({"Eth_SM1", "Eth_SM2", "Eth_SM3", "Eth_SM4"}, v.Eth_SM);
}

void Add_Ethernet_Group(Element_List& list, Pargen_Values& v)
{
  Add_Program_Port_Group(list, v);
  list.Flag("Eth_EN_GAT", v.Eth_EN_GAT);
  list.Parts({"Eth_GAT1", "Eth_GAT2", "Eth_GAT3", "Eth_GAT4"}, v.Eth_GAT);
  list.Text("Eth_PORT", v.Eth_PORT);
}

// Appends the model's own elements; a model without a case adds none, so its file holds only
// Profi_ID and Profi_Baud.
void Add_Model_Group(Element_List& list, int model, Pargen_Values& v)
{
  switch (model) {
    case 0:
      list.Index("Modbus_Baud", v.Modbus_Baud, Serial_Baud_Items);
      list.Index("Modbus_Parity", v.Modbus_Parity, Modbus_Parity_Items);
      list.Text("Modbus_Answer_Delay", v.Modbus_Answer_Delay);
      list.Flag("Modbus_Slave_READ_INPUT_REG", v.Modbus_Slave_Read_Input_Reg);
      break;
    case 1:
      Add_Ethernet_Group(list, v);
      list.Flag("Modbus_TCP_Slave_READ_INPUT_REG", v.Modbus_TCP_Slave_Read_Input_Reg);
      break;
    case 2:
    case 3:
      Add_Ethernet_Group(list, v);
      list.Parts({"Eth_IP1_Dest", "Eth_IP2_Dest", "Eth_IP3_Dest", "Eth_IP4_Dest"}, v.Eth_IP_Dest);
      list.Text("Eth_PORT_Dest", v.Eth_PORT_Dest);
      break;
    case 4:
      Add_Ethernet_Group(list, v);
      list.Text("Num_Byte_IN", v.Num_Byte_IN);
      list.Text("Num_Byte_OUT", v.Num_Byte_OUT);
      break;
    case 5:
    case 10:
      list.Text("DN_ID_Device", v.DN_ID_Device);
      list.Index("DN_Baud", v.DN_Baud, DN_Baud_Items);
      list.Text("DN_Num_Byte_IN", v.DN_Num_Byte_IN);
      list.Text("DN_Num_Byte_OUT", v.DN_Num_Byte_OUT);
      break;
    case 6:
      Add_Ethernet_Group(list, v);
      list.Text("Profinet_Name_Of_Station", v.Profinet_Name_Of_Station);
      break;
    case 7:
    case 9:
      // Model 9 keeps its BACnet master settings under model 7's names; its type has a name of its own,
      // which the BACnet master access table reads.
      list.Index(model == 9 ? "BACnet_Master_Type" : "BACnet_Type", v.BACnet_Type, BACnet_Type_Items);
      Add_Ethernet_Group(list, v);
      list.Text("BACnet_Device_Name", v.BACnet_Device_Name);
      list.Text("BACnet_Device_Identifier", v.BACnet_Device_Identifier);
      list.Index("BACnet_Ser_Baudrate", v.BACnet_Ser_Baudrate, Serial_Baud_Items);
      list.Index("BACnet_Ser_Parity", v.BACnet_Ser_Parity, BACnet_Parity_Items);
      list.Text("BACnet_Ser_ID", v.BACnet_Ser_ID);
      list.Text("BACnet_Ser_NAME_STA", v.BACnet_Ser_NAME_STA);
      // Only model 9 stores these two.
      if (model == 9) {
        list.Text("BACnet_Ser_MaxMaster", v.BACnet_Ser_MaxMaster);
        list.Text("BACnet_Ser_MaxInfoFrames", v.BACnet_Ser_MaxInfoFrames);
      }
      break;
    case 8:
    case 13:
      list.Text("CANopen_ID", v.CANopen_ID);
      list.Index("CANopen_Baud", v.CANopen_Baud, CAN_Baud_Items);
      list.Flag("CANopen_Set_Operational", v.CANopen_Set_Operational);
      list.Flag("CANopen_Net_Operational", v.CANopen_Net_Operational);
      list.Text("CANopen_Delay", v.CANopen_Delay);
      list.Text("CANopen_SDO_Timeout", v.CANopen_SDO_Timeout);
      break;
    case 11:
    case 12:
      list.Index("CAN_Baud", v.CAN_Baud, CAN_Baud_Items);
      break;
    default:
      break;
  }
}

// A text is written as it is, an index in decimal and a flag as "1" or "0".
std::string Element_Text(const Pargen_Element& element)
{
  switch (element.form) {
    case Pargen_Form::Text: return *element.text;
    case Pargen_Form::Index: return std::to_string(*element.index);
    case Pargen_Form::Flag: return *element.flag ? "1" : "0";
  }
  return {};
}

// Takes the stored text into the field; an index that is no number or outside its list keeps the default.
void Read_Element(const Pargen_Element& element, const std::string& stored)
{
  switch (element.form) {
    case Pargen_Form::Text: *element.text = stored; break;
    case Pargen_Form::Index: {
      int32_t value = 0;
      // With an item_count of 4, "3" is taken, while "4", "-1" or "x" leave the default in place.
      if (Try_Str_To_Int(stored, value) && value >= 0 && value < element.item_count) *element.index = value;
      break;
    }
    // Any text other than exactly "1", such as "true", reads as false.
    case Pargen_Form::Flag: *element.flag = stored == "1"; break;
  }
}

Pargen_Found Found_As(Xml_Load_Result loaded)
{
  switch (loaded) {
    case Xml_Load_Result::Loaded: return Pargen_Found::Read;
    case Xml_Load_Result::Missing: return Pargen_Found::Missing;
    case Xml_Load_Result::Malformed: break;
  }
  // A malformed file, like any result other than Loaded or Missing, counts as Unreadable.
  return Pargen_Found::Unreadable;
}

Pargen_Values Read_Loaded(Xml_Load_Result loaded, pugi::xml_node root, int model, Pargen_Found* found)
{
  Pargen_Found state = Found_As(loaded);
  // Defaults come first, so an element the file lacks keeps its default; missing_file is true
  // unless the file loaded, and this changes a few defaults such as the read-input-register flags.
  Pargen_Values values = Default_Pargen(model, state != Pargen_Found::Read);
  if (state == Pargen_Found::Read) {
    bool any_element = false;
    for (const Pargen_Element& element : Pargen_Elements(model, values)) {
      std::string stored;
      if (!Read_Child_Text(root, element.name, stored)) continue;
      Read_Element(element, stored);
      any_element = true;
    }
    // A file that loaded but matched no element, and whose root is not "Par_Gen", counts as some
    // other XML file: it is marked Foreign and reset to the missing-file defaults. A "Par_Gen"
    // root with no known element stays Read.
    if (!any_element && std::string_view(root.name()) != Pargen_Root) {
      state = Pargen_Found::Foreign;
      values = Default_Pargen(model, true);
    }
  }
  // The EtherNet/IP and PROFINET ports are fixed (their fields cannot be edited), so a stored one is
  // never taken: a file of another model or one changed by hand could otherwise never be saved again.
  if (model == 4 || model == 6) values.Eth_PORT = Default_Port(model);
  if (found) *found = state;
  return values;
}

void Build_Pargen_Document(pugi::xml_document& doc, int model, const Pargen_Values& values)
{
  // Pargen_Elements needs fields it can point into, so the const values are copied and the copy is
  // bound.
  Pargen_Values bound = values;
  pugi::xml_node root = Begin_Xml_Document(doc, Pargen_Root);
  // Elements are written in Pargen_Elements' order: Profi_ID, Profi_Baud, the model group, then
  // the program port group.
  for (const Pargen_Element& element : Pargen_Elements(model, bound)) Add_Text_Element(root, element.name, Element_Text(element));
  Add_Version_Comment(doc, Model_Info(model).version);
}

// The first failing check wins; later checks are skipped.
class Check_Run {
 public:
  void Range(const std::string& text, int64_t low, int64_t high, int text_index)
  {
    int64_t value = 0;
    // A text that is no 64-bit integer fails too, e.g. "" or "12a".
    Fail_If(!(Try_Str_To_Int64(text, value) && value >= low && value <= high), text_index);
  }
  void Not_Equal(const std::string& text, int64_t forbidden, int text_index)
  {
    int64_t value = 0;
    // Fails only when the text parses and equals `forbidden`; a text that is no number passes here
    // and is left to a Range check.
    Fail_If(Try_Str_To_Int64(text, value) && value == forbidden, text_index);
  }
  void Not_Same(const std::string& text, const std::string& other, int text_index)
  {
    int64_t value = 0;
    int64_t other_value = 0;
    // Compares the parsed values, not the texts; if either text is no number, this check passes.
    Fail_If(Try_Str_To_Int64(text, value) && Try_Str_To_Int64(other, other_value) && value == other_value, text_index);
  }
  void Parts(const Address_Parts& parts, int first_text_index)
  {
    // Part i reports first_text_index + i, e.g. a bad third part of the mask gives 74 + 2 = 76.
    for (size_t i = 0; i < parts.size(); ++i) Range(parts[i], 0, 255, first_text_index + static_cast<int>(i));
  }
  void Fail_If(bool failed, int text_index)
  {
    // `!failure` asks whether the optional holds a value, so only the first failure is kept,
    // whatever its index.
    if (failed && !failure) failure = text_index;
  }
  std::optional<int> failure;
};

void Check_Address(Check_Run& run, const Pargen_Values& v)
{
  // IP, then mask, then gateway, so an IP error hides any error in the mask.
  run.Parts(v.Eth_IP, Text_IP_Address_Parts);
  run.Parts(v.Eth_SM, Text_Subnet_Mask_Parts);
  run.Parts(v.Eth_GAT, Text_Gateway_Parts);
}

void Check_Ethernet_Port(Check_Run& run, const Pargen_Values& v)
{
  run.Range(v.Eth_PORT, 0, 65535, Text_Port_Range);
  run.Not_Equal(v.Eth_PORT, 10000, Text_Port_Not_10000);
}

void Check_Model_Group(Check_Run& run, int model, const Pargen_Values& v)
{
  switch (model) {
    // The delay may be anything from 0 to 4294967295 (2^32 - 1).
    case 0: run.Range(v.Modbus_Answer_Delay, 0, 4294967295LL, Text_Modbus_Answer_Delay_Range); break;
    case 1:
      Check_Address(run, v);
      Check_Ethernet_Port(run, v);
      break;
    case 2:
    case 3:
      Check_Address(run, v);
      Check_Ethernet_Port(run, v);
      run.Parts(v.Eth_IP_Dest, Text_Companion_IP_Parts);
      run.Range(v.Eth_PORT_Dest, 0, 65535, Text_Companion_Port_Range);
      // E.g. Eth_PORT "502" and Eth_PORT_Dest "502" pass their range checks and then fail here
      // with text 89.
      run.Not_Same(v.Eth_PORT_Dest, v.Eth_PORT, Text_Companion_Port_Not_Port);
      run.Not_Equal(v.Eth_PORT_Dest, 10000, Text_Companion_Port_Not_10000);
      break;
    case 4:
      // No port check here, since Read_Loaded always puts model 4's fixed port 44818 in place.
      Check_Address(run, v);
      run.Range(v.Num_Byte_IN, 0, 500, Text_Num_Byte_In_Range);
      run.Range(v.Num_Byte_OUT, 0, 500, Text_Num_Byte_Out_Range);
      break;
    case 5:
    case 10:
      run.Range(v.DN_ID_Device, 0, 63, Text_DeviceNet_ID_Range);
      run.Range(v.DN_Num_Byte_IN, 0, 455, Text_DeviceNet_Num_Byte_In_Range);
      run.Range(v.DN_Num_Byte_OUT, 0, 455, Text_DeviceNet_Num_Byte_Out_Range);
      break;
    case 6:
      Check_Address(run, v);
      // Only 34964 passes, the value Default_Port gives model 6 and Read_Loaded enforces.
      run.Range(v.Eth_PORT, 34964, 34964, Text_Profinet_Port);
      break;
    case 7:
    case 9:
      Check_Address(run, v);
      run.Range(v.Eth_PORT, 0, 65535, Text_BACnet_Port);
      // Both BACnet port checks report the same text, 405.
      run.Not_Equal(v.Eth_PORT, 10000, Text_BACnet_Port);
      run.Range(v.BACnet_Device_Identifier, 0, 65536, Text_BACnet_Device_Identifier_Range);
      break;
    case 8:
    case 13:
      run.Range(v.CANopen_ID, 1, 127, Text_CANopen_ID_Range);
      // The delay is checked only while CANopen_Net_Operational is set, so a bad delay passes when
      // that flag is clear.
      if (v.CANopen_Net_Operational) run.Range(v.CANopen_Delay, 0, 255, Text_CANopen_Delay_Range);
      run.Range(v.CANopen_SDO_Timeout, 0, 100000, Text_CANopen_SDO_Timeout_Range);
      break;
    default:
      break;
  }
}

}  // namespace

Pargen_Values Default_Pargen(int model, bool missing_file)
{
  // Every model's fields get defaults, not only this model's, so one Pargen_Values serves any
  // element list.
  Pargen_Values v;
  v.Profi_ID = "20";
  v.Profi_Baud = 10;
  v.Modbus_Baud = 7;
  v.Modbus_Parity = 0;
  v.Modbus_Answer_Delay = "0";
  v.Modbus_Slave_Read_Input_Reg = missing_file;
  v.Eth_IP = {"192", "168", "0", "5"};
  v.Eth_SM = {"255", "255", "255", "0"};
  v.Eth_EN_GAT = false;
  v.Eth_GAT = {"192", "168", "0", "1"};
  v.Eth_PORT = Default_Port(model);
  v.Modbus_TCP_Slave_Read_Input_Reg = missing_file;
  v.Eth_IP_Dest = {"192", "168", "0", "6"};
  v.Eth_PORT_Dest = "10001";
  v.Num_Byte_IN = "500";
  v.Num_Byte_OUT = "500";
  v.DN_ID_Device = "3";
  v.DN_Baud = 2;
  v.DN_Num_Byte_IN = "30";
  v.DN_Num_Byte_OUT = "25";
  // Only the case differs: "devicename1" for a file that is missing or could not be used,
  // "DeviceName1" for a loaded file that lacks the element.
  v.Profinet_Name_Of_Station = missing_file ? "devicename1" : "DeviceName1";
  v.BACnet_Type = BACnet_Type_IP;
  // Model 9 gets its own defaults for the device name, the identifier and the serial baud rate.
  const bool master = model == 9;
  v.BACnet_Device_Name = master ? "devicename1" : "bacnet_name1";
  v.BACnet_Device_Identifier = master ? "47808" : "12345";
  v.BACnet_Ser_Baudrate = master ? 7 : 3;
  v.BACnet_Ser_Parity = 0;
  v.BACnet_Ser_ID = "0";
  v.BACnet_Ser_NAME_STA = "devicename1";
  v.BACnet_Ser_MaxMaster = "1";
  v.BACnet_Ser_MaxInfoFrames = "1";
  v.CANopen_ID = "5";
  v.CANopen_Baud = 8;
  v.CANopen_Set_Operational = false;
  v.CANopen_Net_Operational = false;
  v.CANopen_Delay = "10";
  v.CANopen_SDO_Timeout = "10000";
  v.CAN_Baud = 8;
  return v;
}

std::vector<Pargen_Element> Pargen_Elements(int model, Pargen_Values& values)
{
  // `values` must outlive the returned list, since each element points into one of its fields.
  Element_List list;
  list.Text("Profi_ID", values.Profi_ID);
  list.Index("Profi_Baud", values.Profi_Baud, Profi_Baud_Items);
  Add_Model_Group(list, model, values);
  // This group comes after the model group, so for model 5 the address parts follow the DeviceNet
  // elements.
  if (Has_Program_Port(model)) Add_Program_Port_Group(list, values);
  return list.Take();
}

std::string Write_Pargen(int model, const Pargen_Values& values)
{
  pugi::xml_document doc;
  // Builds the same document as Save_Pargen but returns it as text instead of writing a file.
  Build_Pargen_Document(doc, model, values);
  return Xml_To_Text(doc);
}

bool Save_Pargen(const std::string& path, int model, const Pargen_Values& values)
{
  pugi::xml_document doc;
  Build_Pargen_Document(doc, model, values);
  return Save_Xml_File(doc, path);
}

Pargen_Values Load_Pargen(const std::string& path, int model, Pargen_Found* found)
{
  pugi::xml_document doc;
  pugi::xml_node root;
  const Xml_Load_Result loaded = Load_Xml_File(path, doc, root);
  // Read_Loaded reads root only when the load result is Loaded.
  return Read_Loaded(loaded, root, model, found);
}

Pargen_Values Read_Pargen_Text(const std::string& text, int model, Pargen_Found* found)
{
  pugi::xml_document doc;
  pugi::xml_node root;
  // Same as Load_Pargen, but parses text already in memory.
  const Xml_Load_Result loaded = Load_Xml_Text(text, doc, root);
  return Read_Loaded(loaded, root, model, found);
}

Pargen_Values Open_Pargen(const std::string& path, int model, Pargen_Session& session)
{
  Pargen_Found found = Pargen_Found::Read;
  Pargen_Values values = Load_Pargen(path, model, &found);
  if (found == Pargen_Found::Unreadable) Report_Unreadable_File(path);
  // A Foreign file is reported through Report_Missing_List with the root name "Par_Gen".
  if (found == Pargen_Found::Foreign) Report_Missing_List(path, Pargen_Root);
  // Both cases mark the session, so Confirm_Pargen asks before overwriting the file; a missing
  // file does not mark it.
  session.file_unreadable = found == Pargen_Found::Unreadable || found == Pargen_Found::Foreign;
  return values;
}

bool Confirm_Pargen(const std::string& path, int model, const Pargen_Values& values, const Pargen_Session& session)
{
  // The question comes before the save; declining leaves the file untouched and returns false.
  if (session.file_unreadable && !Confirm_Replace_Unreadable(Text_Replace_Unreadable_Pargen)) return false;
  if (Save_Pargen(path, model, values)) return true;
  // The failed path is appended to the message text.
  Show_Message(Box_Kind::Error, Lang(Text_Save_Failed) + path);
  return false;
}

std::optional<int> Controllo_Dati(int model, const Pargen_Values& values)
{
  Check_Run run;
  // Profi_ID is checked first for every model, so its error outranks all the others.
  run.Range(values.Profi_ID, 1, 125, Text_Profibus_ID_Range);
  Check_Model_Group(run, model, values);
  // Address and mask are checked after the model group, so for model 5 an address error is
  // reported only when the DeviceNet checks pass.
  if (Has_Program_Port(model)) {
    run.Parts(values.Eth_IP, Text_IP_Address_Parts);
    run.Parts(values.Eth_SM, Text_Subnet_Mask_Parts);
  }
  // Empty when every check passed.
  return run.failure;
}
