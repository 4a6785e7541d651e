/*
 * Builds a GSDML device description of the gateway as XML text lines and saves it under a
 * generated name. Read_GSDML_Slaves loads the slaves from Net_Profi.xml and refuses out-of-range
 * values and shared slots. After sorting by ID, Write_GSDML writes the fixed profile, the access
 * point that refers to each slave's module, one module for each slave, the categories, and the
 * texts those identifiers refer to. Create_PROFINET_XML builds the whole text before asking for a
 * name and a folder, then saves it and reports the file.
 */
#include "devicefiles/GSDML_Writer.h"

#include "base/File_Texts.h"
#include "base/Project_File_Reader.h"
#include "base/ULanguage.h"
#include "devicefiles/Device_File_Texts.h"
#include "platform/Conversions.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace {

const char* const Net_Profi_Name = "Net_Profi.xml";
const char* const Profile_Namespace = "http://www.profibus.com/GSDML/2003/11/DeviceProfile";
const char* const Schema_File = "..\\xsd\\GSDML-DeviceProfile-v2.25.xsd";
// At most this many device elements are read from Net_Profi.xml; any later ones are ignored.
constexpr std::size_t Max_Slaves = 257;

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

// XML as lines of text: one tab per level; an element without children is written "<Name .../>".
class Xml_Lines {
 public:
  // The opening line is written before the name is pushed, so it sits at its parent's depth and
  // its children one tab deeper.
  void Open(const char* name, Attributes attributes = {})
  {
    Line("<" + Tag(name, attributes) + ">");
    open_.push_back(name);
  }
  // Pops before writing, so the closing tag lines up with its opening tag; every Close must match
  // an earlier Open.
  void Close()
  {
    const std::string name = open_.back();
    open_.pop_back();
    Line("</" + name + ">");
  }
  void Empty(const char* name, Attributes attributes = {}) { Line("<" + Tag(name, attributes) + "/>"); }
  void Text(const char* name, const std::string& text) { Line("<" + std::string(name) + ">" + text + "</" + name + ">"); }
  void Comment(const std::string& text) { Line("<!-- " + text + " -->"); }
  // An element with one empty child, whole on one line.
  void Wrapped_Empty(const char* name, const char* child, Attributes attributes)
  {
    Line("<" + std::string(name) + "><" + Tag(child, attributes) + "/></" + name + ">");
  }
  // The indentation is one tab for each element open at the moment of the call.
  void Line(const std::string& text) { lines_.push_back(std::string(open_.size(), '\t') + text); }

  Text_Lines Take() { return std::move(lines_); }

 private:
  // Each value goes between double quotes as given; no character is escaped.
  static std::string Tag(const char* name, Attributes attributes)
  {
    std::string tag = name;
    for (const auto& [key, value] : attributes) tag += " " + std::string(key) + "=\"" + value + "\"";
    return tag;
  }

  Text_Lines lines_;
  std::vector<std::string> open_;
};

std::string Hex8(uint32_t value)
{
  // Eight hex digits plus the terminating zero.
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08X", value);
  return digits;
}

void Write_Profile_Header(Xml_Lines& xml)
{
  xml.Open("ProfileHeader");
  xml.Text("ProfileIdentification", "PROFINET Device Profile");
  xml.Text("ProfileRevision", "1.00");
  xml.Text("ProfileName", "Device Profile for PROFINET Devices");
  xml.Text("ProfileSource", "PROFIBUS Nutzerorganisation e. V. (PNO)");
  xml.Text("ProfileClassID", "Device");
  xml.Open("ISO15745Reference");
  xml.Text("ISO15745Part", "4");
  xml.Text("ISO15745Edition", "1");
  xml.Text("ProfileTechnology", "GSDML");
  xml.Close();
  xml.Close();
}

// These ids match the per-slave texts that Write_Texts writes, such as IDT_NAME_M7 for slave ID 7.
void Write_Module_Names(Xml_Lines& xml, const std::string& n)
{
  xml.Empty("Name", {{"TextId", "IDT_NAME_M" + n}});
  xml.Empty("InfoText", {{"TextId", "IDT_INFO_M" + n}});
}

void Write_Access_Point(Xml_Lines& xml, const GSDML_Texts& texts, const std::vector<GSDML_Slave>& slaves)
{
  xml.Open("DeviceAccessPointList");
  xml.Open("DeviceAccessPointItem", {{"ID", "IDD_1"},
                                     {"PhysicalSlots", "0..126"},
                                     {"ModuleIdentNumber", "0x00000001"},
                                     {"MinDeviceInterval", "64"},
                                     {"DNS_CompatibleName", "RODUV"},
                                     {"FixedInSlots", "0"},
                                     {"ObjectUUID_LocalIndex", "0"},
                                     {"MultipleWriteSupported", "true"},
                                     {"RequiredSchemaVersion", "V2.1"},
                                     {"DeviceAccessSupported", "true"}});
  xml.Open("ModuleInfo");
  xml.Empty("Name", {{"TextId", "IDT_NAME_DAP1"}});
  xml.Empty("InfoText", {{"TextId", "IDT_INFO_DAP1"}});
  xml.Empty("VendorName", {{"Value", texts.Vendor_Name}});
  xml.Empty("OrderNumber", {{"Value", texts.Order_Number}});
  xml.Close();
  xml.Open("SubslotList");
  xml.Empty("SubslotItem", {{"SubslotNumber", "0"}, {"TextId", "IDT_SUBSLOT_0"}});
  xml.Empty("SubslotItem", {{"SubslotNumber", "32768"}, {"TextId", "IDT_SUBSLOT_Interface"}});
  xml.Empty("SubslotItem", {{"SubslotNumber", "32769"}, {"TextId", "IDT_SUBSLOT_Port1"}});
  xml.Empty("SubslotItem", {{"SubslotNumber", "32770"}, {"TextId", "IDT_SUBSLOT_Port2"}});
  xml.Close();
  xml.Empty("IOConfigData", {{"MaxInputLength", "1440"}, {"MaxOutputLength", "1440"}, {"MaxDataLength", "2880"}});
  // With no slaves, UseableModules is written as one empty element instead of an open and close
  // pair.
  if (slaves.empty()) {
    xml.Empty("UseableModules");
  } else {
    xml.Open("UseableModules");
    for (const GSDML_Slave& slave : slaves) {
      const std::string n = std::to_string(slave.ID);
      // Each slave is offered only in the slot equal to its ID; with prefix IDM_ and ID 5 the
      // reference targets IDM_5 in slot 5.
      xml.Empty("ModuleItemRef", {{"ModuleItemTarget", texts.Module_Prefix + n}, {"FixedInSlots", n}});
    }
    xml.Close();
  }
  xml.Open("VirtualSubmoduleList");
  xml.Open("VirtualSubmoduleItem", {{"ID", "IDS_V1"}, {"SubmoduleIdentNumber", "0x00000000"}});
  xml.Empty("IOData", {{"IOPS_Length", "1"}, {"IOCS_Length", "1"}});
  xml.Open("ModuleInfo");
  xml.Empty("Name", {{"TextId", "IDT_NAME_VS1"}});
  xml.Empty("InfoText", {{"TextId", "IDT_INFO_VS1"}});
  xml.Close();
  xml.Close();
  xml.Close();
  xml.Open("SystemDefinedSubmoduleList");
  xml.Open("InterfaceSubmoduleItem", {{"ID", "IDS_I"},
                                      {"SubmoduleIdentNumber", "0x00000001"},
                                      {"SubslotNumber", "32768"},
                                      {"TextId", "IDT_NAME_IS"},
                                      {"SupportedRT_Classes", "RT_CLASS_1"},
                                      {"SupportedProtocols", "SNMP;LLDP"},
                                      {"SupportedMibs", "MIB2"}});
  xml.Open("ApplicationRelations");
  xml.Empty("TimingProperties", {{"SendClock", "32"}, {"ReductionRatio", "1 2 4 8 16 32"}});
  xml.Close();
  xml.Close();
  // The two port submodules differ only in ID, subslot and text id.
  for (const auto& [id, subslot, text] : {std::tuple{"IDS_P1", "32769", "IDT_NAME_PS1"}, std::tuple{"IDS_P2", "32770", "IDT_NAME_PS2"}})
    xml.Empty("PortSubmoduleItem", {{"ID", id},
                                    {"SubmoduleIdentNumber", "0x00000002"},
                                    {"SubslotNumber", subslot},
                                    {"TextId", text},
                                    {"MaxPortRxDelay", "350"},
                                    {"MaxPortTxDelay", "160"}});
  // Closes SystemDefinedSubmoduleList. The next two lines are XML comments, so the
  // FieldbusIntegrationSlots element inside the second one is not part of the document.
  xml.Close();
  xml.Comment("This element tells the engineering tool that the DAP supports fieldbus integration (slot clusters).");
  xml.Comment("<FieldbusIntegrationSlots MaxSupported=\"127\" Range=\"100..9999\"/>");
  // These two lines close DeviceAccessPointItem and DeviceAccessPointList.
  xml.Close();
  xml.Close();
}

// `position` is the module's 1-based place in the sorted list and becomes its ModuleIdentNumber,
// so the third module gets 0x00000003.
void Write_Module(Xml_Lines& xml, const GSDML_Texts& texts, const GSDML_Slave& slave, uint32_t position)
{
  const std::string n = std::to_string(slave.ID);
  const std::string id = texts.Module_Prefix + n;
  xml.Open("ModuleItem", {{"ID", id}, {"ModuleIdentNumber", "0x" + Hex8(position)}});
  xml.Open("ModuleInfo");
  Write_Module_Names(xml, n);
  xml.Empty("OrderNumber", {{"Value", "12345-0040-M"}});
  xml.Close();
  xml.Open("VirtualSubmoduleList");
  // The submodule reuses the module's ID.
  xml.Open("VirtualSubmoduleItem", {{"ID", id}, {"SubmoduleIdentNumber", "0x00000001"}});
  // A slave with no input and no output bytes still gets IOData, as an empty element; otherwise
  // Input and Output appear only for a non-zero byte count.
  if (slave.Num_Inp == 0 && slave.Num_Out == 0) {
    xml.Empty("IOData", {{"IOPS_Length", "1"}, {"IOCS_Length", "1"}});
  } else {
    xml.Open("IOData", {{"IOPS_Length", "1"}, {"IOCS_Length", "1"}});
    if (slave.Num_Inp > 0)
      xml.Wrapped_Empty("Input", "DataItem",
                        {{"DataType", "OctetString"}, {"Length", std::to_string(slave.Num_Inp)}, {"TextId", "IDT_Input_" + n}});
    if (slave.Num_Out > 0)
      xml.Wrapped_Empty("Output", "DataItem",
                        {{"DataType", "OctetString"}, {"Length", std::to_string(slave.Num_Out)}, {"TextId", "IDT_Output_" + n}});
    xml.Close();
  }
  xml.Empty("RecordDataList");
  xml.Open("ModuleInfo");
  Write_Module_Names(xml, n);
  // These four lines close ModuleInfo, VirtualSubmoduleItem, VirtualSubmoduleList and ModuleItem,
  // in that order.
  xml.Close();
  xml.Close();
  xml.Close();
  xml.Close();
}

void Write_Modules(Xml_Lines& xml, const GSDML_Texts& texts, const std::vector<GSDML_Slave>& slaves)
{
  xml.Open("ModuleList");
  xml.Comment("The \"normal\" module carrying the FAP.");
  // Positions start at 1 and follow the sorted order, so the sort decides each module's ident
  // number.
  for (std::size_t k = 0; k < slaves.size(); ++k) Write_Module(xml, texts, slaves[k], static_cast<uint32_t>(k + 1));
  xml.Close();
}

void Write_Categories(Xml_Lines& xml)
{
  xml.Open("CategoryList");
  for (const char* kind : {"DI", "DO"}) {
    xml.Open("CategoryItem", {{"ID", std::string("IDC_") + kind}, {"TextId", std::string("IDT_CATEGORY_") + kind}});
    xml.Empty("InfoText", {{"TextId", std::string("IDT_INFO_") + kind}});
    xml.Close();
  }
  xml.Close();
}

using Fixed_Texts = std::initializer_list<std::pair<const char*, const char*>>;

const Fixed_Texts Device_Texts = {
    {"IDT_INFO_Device", "Veltrano Gateways"},
    {"IDT_NAME_DAP1", "Proxy"},
    {"IDT_INFO_DAP1", "Profinet Profibus Adapter"},
    {"IDT_SUBSLOT_0", "Subslot 0"},
    {"IDT_SUBSLOT_1", "Subslot 1"},
    {"IDT_SUBSLOT_Interface", "Interface"},
    {"IDT_SUBSLOT_Port1", "Port 1"},
    {"IDT_SUBSLOT_Port2", "Port 2"},
    {"IDT_RECORD_NAME_Head", "Parameters of head module"},
    {"IDT_REF_Power", "Percent power"},
    {"IDT_NAME_VS1", "Submodule V1"},
    {"IDT_INFO_VS1", "Description of submodule V1"},
    {"IDT_NAME_IS", "I"},
    {"IDT_NAME_PS1", "P1"},
    {"IDT_NAME_PS2", "P2"},
};
const Fixed_Texts Fap_Texts = {
    {"IDT_NAME_FAP", "FAP for PROFIBUS"},
    {"IDT_INFO_FAP", "Description of FAP for PROFIBUS"},
    {"IDT_RECORD_NAME_SlotCluster", "Parameters of the FAP"},
    {"IDT_REF_SlotClusterBegin", "Beginning of slot cluster"},
    {"IDT_NAME_M_PB1", "PROFIBUS slave"},
    {"IDT_INFO_M_PB1", "Description of PROFIBUS slave"},
    {"IDT_NAME_S_PB1", "Module of a PROFIBUS slave"},
    {"IDT_INFO_S_PB1", "Description of module of a PROFIBUS slave"},
    {"IDT_PB_Input", "Digital input PROFIBUS slave"},
    {"IDT_PB_InputBit0", "Digital input bit PROFIBUS slave"},
};
const Fixed_Texts Category_Texts = {
    {"IDT_CATEGORY_DI", "Digital Input"},
    {"IDT_INFO_DI", "Description of digital input"},
    {"IDT_CATEGORY_DO", "Digital output"},
    {"IDT_INFO_DO", "Description of digital output"},
};

void Write_Texts(Xml_Lines& xml, const std::vector<GSDML_Slave>& slaves)
{
  auto fixed = [&xml](const Fixed_Texts& texts) {
    for (const auto& [id, value] : texts) xml.Empty("Text", {{"TextId", id}, {"Value", value}});
  };
  // Writes one Text per slave, with `id` followed by the slave's ID. With ID 7, ("IDT_NAME_M",
  // "Module ", true) gives IDT_NAME_M7 and "Module 7"; with numbered_value false the value stays
  // as given.
  auto per_slave = [&xml, &slaves](const char* id, const char* value, bool numbered_value) {
    for (const GSDML_Slave& slave : slaves) {
      const std::string n = std::to_string(slave.ID);
      xml.Empty("Text", {{"TextId", id + n}, {"Value", numbered_value ? value + n : std::string(value)}});
    }
  };
  xml.Open("ExternalTextList");
  xml.Open("PrimaryLanguage");
  // The order of these calls sets only the order of the Text lines.
  per_slave("block ", "DEVICE ", true);
  fixed(Device_Texts);
  per_slave("IDT_NAME_M", "Module ", true);
  per_slave("IDT_INFO_M", "PROFIBUS slave device address ", true);
  fixed(Fap_Texts);
  per_slave("IDT_Input_", "Input byte", false);
  per_slave("IDT_Output_", "Output byte", false);
  fixed(Category_Texts);
  xml.Close();
  xml.Close();
}

int Read_In_Range(const Xml_Item_Reader& reader, const char* name, int low, int high, int out_of_range_text)
{
  // A value outside low..high is reported through Fail_Not_A_Number with `out_of_range_text` and
  // the element's text; the cast below depends on that check.
  const int64_t value = reader.Required_Int(name);
  if (value < low || value > high) reader.Fail_Not_A_Number(out_of_range_text, name, reader.Required_Text(name));
  return static_cast<int>(value);
}

void Refuse_Shared_Slots(const std::vector<GSDML_Slave>& slaves)
{
  // Indexing by ID stays inside the vector because Read_In_Range has kept every ID at or below
  // GSDML_Last_Slot. The second slave with a given ID raises the failure, naming that ID and
  // Net_Profi.xml.
  std::vector<bool> taken(GSDML_Last_Slot + 1, false);
  for (const GSDML_Slave& slave : slaves) {
    if (taken[static_cast<std::size_t>(slave.ID)])
      Fail_Compile(Lang(Text_Duplicate_Address) + std::to_string(slave.ID) + Lang(Text_In_File) + Net_Profi_Name);
    taken[static_cast<std::size_t>(slave.ID)] = true;
  }
}

void Tell_File_Created(const std::string& file_name, const std::string& folder)
{
  // "\n\r" puts the folder on a line of its own.
  Show_Message(Box_Kind::Information, "The file \"" + file_name + "\" is created in folder\n\r" + folder);
}

std::string Folder_Of(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace

GSDML_Texts Init_GSDML_Texts(int model)
{
  // Model 6 picks the first text of each pair below; any other model gets the second, including
  // the empty one.
  const bool profinet = model == 6;
  return GSDML_Texts{"0x7D2E",
                     "0x00B7",
                     "Gateway",
                     profinet ? "VE94118" : "Veltrano Converters",
                     "Veltrano",
                     profinet ? "VE94118-A1" : "HD94116-A1",
                     profinet ? "VE94118" : "",
                     "IDM_"};
}

std::vector<GSDML_Slave> Read_GSDML_Slaves(const std::string& project_folder)
{
  std::vector<GSDML_Slave> slaves;
  Project_Xml_File file(project_folder, Net_Profi_Name);
  // Without Net_Profi.xml the list is empty, and the file describes a gateway with no modules.
  if (!file.Load()) return slaves;
  const std::vector<pugi::xml_node> devices = Child_Elements(file.Root());
  // Every child element of the root counts as a device and is read in document order.
  for (std::size_t i = 0; i < devices.size() && i < Max_Slaves; ++i) {
    const Xml_Item_Reader device(devices[i], Net_Profi_Name, Device_Context(i));
    GSDML_Slave slave;
    slave.ID = Read_In_Range(device, "ID", GSDML_First_Slot, GSDML_Last_Slot, Text_Slot_Out_Of_Range);
    slave.Num_Inp = Read_In_Range(device, "Num_Inp", 0, GSDML_Max_Bytes, Text_Byte_Count_Out_Of_Range);
    slave.Num_Out = Read_In_Range(device, "Num_Out", 0, GSDML_Max_Bytes, Text_Byte_Count_Out_Of_Range);
    slaves.push_back(slave);
  }
  // Duplicates are checked only after every device has been read, so the failure names the first
  // ID met twice.
  Refuse_Shared_Slots(slaves);
  return slaves;
}

void Sort_GSDML_Slaves(std::vector<GSDML_Slave>& slaves)
{
  // Sorting by ID makes module positions and texts follow slot order; stable_sort keeps the file
  // order of equal IDs.
  std::stable_sort(slaves.begin(), slaves.end(), [](const GSDML_Slave& a, const GSDML_Slave& b) { return a.ID < b.ID; });
}

Text_Lines Write_GSDML(const GSDML_Texts& texts, const std::vector<GSDML_Slave>& slaves)
{
  Xml_Lines xml;
  // The declaration is written before anything is opened, so it carries no indentation.
  xml.Line("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>");
  xml.Comment("A fieldbus integration example.");
  xml.Open("ISO15745Profile", {{"xmlns", Profile_Namespace},
                               {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                               {"xsi:schemaLocation", std::string(Profile_Namespace) + " " + Schema_File}});
  Write_Profile_Header(xml);
  xml.Open("ProfileBody");
  xml.Open("DeviceIdentity", {{"VendorID", texts.Vendor_ID}, {"DeviceID", texts.Device_ID}});
  xml.Empty("InfoText", {{"TextId", "IDT_INFO_Device"}});
  xml.Empty("VendorName", {{"Value", texts.Vendor_Name}});
  xml.Close();
  xml.Open("DeviceFunction");
  xml.Empty("Family", {{"MainFamily", texts.Main_Family}, {"ProductFamily", texts.Product_Family}});
  xml.Close();
  xml.Open("ApplicationProcess");
  Write_Access_Point(xml, texts, slaves);
  Write_Modules(xml, texts, slaves);
  Write_Categories(xml);
  Write_Texts(xml, slaves);
  // Closes ApplicationProcess, ProfileBody and ISO15745Profile.
  xml.Close();
  xml.Close();
  xml.Close();
  return xml.Take();
}

Calendar_Date Local_Today()
{
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections below.
  localtime_r(&now, &local);
  return Calendar_Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Replaceable so that the date part of the file name can be set.
std::function<Calendar_Date()> GSDML_Today = Local_Today;

std::string GSDML_Fixed_First_Part(const GSDML_Texts& texts) { return "GSDML-V2.25-Veltrano-" + texts.File_Product_Part; }

std::string GSDML_Date_Part(const Calendar_Date& date)
{
  char text[32];
  // A minus sign, a four-digit year, then a two-digit month and day, then ".xml".
  std::snprintf(text, sizeof text, "-%04d%02d%02d.xml", date.Year, date.Month, date.Day);
  return text;
}

// Returns the Lang index of the first rule broken, checked in the order blank, minus, then
// separator or control character, and returns 0 when the part is accepted. Minus signs already
// separate the fields of the fixed parts.
int Check_GSDML_User_Part(const std::string& user_part)
{
  if (user_part.find(' ') != std::string::npos) return Text_Blank_Not_Admitted;
  if (user_part.find('-') != std::string::npos) return Text_Minus_Not_Admitted;
  const bool separator_or_control = std::any_of(user_part.begin(), user_part.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  return separator_or_control ? Text_Separator_Not_Admitted : 0;
}

std::string GSDML_File_Name(const std::string& fix1, const std::string& user_part, const std::string& fix2)
{
  // A blank or empty user part gives just the fixed first part and the date part. Only this check
  // trims; a non-blank part is used untrimmed.
  if (Trim(user_part).empty()) return fix1 + fix2;
  if (user_part.front() == '_') return fix1 + user_part + fix2;
  // Otherwise an underscore joins the parts: "A" gives the first part + "_A" + the date part, and
  // "_A" gives the same name.
  return fix1 + "_" + user_part + fix2;
}

bool Create_PROFINET_XML(int model, const std::string& project_folder, const GSDML_Questions& ask)
{
  const GSDML_Texts texts = Init_GSDML_Texts(model);
  std::vector<GSDML_Slave> slaves;
  // A reading failure shows its error box and stops before the user is asked anything.
  if (!Read_Or_Show_Failure([&] { slaves = Read_GSDML_Slaves(project_folder); })) return false;
  Sort_GSDML_Slaves(slaves);
  // The text is complete before the user picks a name, so the questions cannot change its content.
  const std::string text = Crlf_Text(Write_GSDML(texts, slaves));

  const std::string fix1 = GSDML_Fixed_First_Part(texts);
  const std::string fix2 = GSDML_Date_Part(GSDML_Today());
  // An empty optional means the user cancelled, and nothing is written.
  const std::optional<std::string> user_part = ask.User_Part(fix1, fix2);
  if (!user_part) return false;
  const std::string file_name = GSDML_File_Name(fix1, *user_part, fix2);
  const std::optional<std::string> chosen = ask.Save_Path("PROFINET XML (" + file_name + ")", file_name, project_folder);
  if (!chosen) return false;
  // Only the folder of the chosen path is kept; the file is always saved under file_name, whatever
  // name was typed in the dialog.
  const std::string folder = Folder_Of(*chosen);
  if (!Save_Device_File(Join_Path(folder, file_name), text)) return false;
  // The information box appears only after a successful save.
  Tell_File_Created(file_name, folder);
  return true;
}
