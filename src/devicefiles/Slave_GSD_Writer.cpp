/*
 * Builds the GSD file for the open project as a list of text lines and saves it.
 * Read_Profi_Data_Len takes the input and output byte counts from "pargen.xml", and
 * Profi_Data_Len_Of splits each count into modules of at most Bytes_Per_Module bytes.
 * Write_Slave_GSD then joins the fixed text blocks in a set order with the limit, module and slot
 * lines computed from those counts. Create_GSD_File does the reading under Read_Or_Show_Failure
 * and, only if that succeeds, saves the lines after passing them through Crlf_Text.
 */
#include "devicefiles/Slave_GSD_Writer.h"

#include "base/File_Texts.h"
#include "base/Program_State.h"
#include "base/Project_File_Reader.h"
#include "devicefiles/Device_File_Texts.h"

#include <cstdio>

namespace {

// Looked up in the project folder that Read_Profi_Data_Len receives.
const char* const Pargen_Name = "pargen.xml";

// Copied first into every file. The blank lines after "#Profibus_DP" separate it from the
// parameter texts.
const Text_Lines Header = {
    ";",
    ";*********************** Gateway PROFIBUS Slave to Ethernet *************************",
    ";* ================================================================================ *",
    ";*                                                                                  *",
    ";* Veltrano Gateways                                                                *",
    ";* Via dell'Industria 12                                                            *",
    ";* 20100 Milano                                                                     *",
    ";* Italy                                                                            *",
    ";* Phone:  +39 02 0000 0000                                                         *",
    ";* Fax:    +39 02 0000 0001                                                         *",
    ";* E-mail: info@veltrano.example                                                    *",
    ";*                                                                                  *",
    ";* ================================================================================ *",
    ";*                                                                                  *",
    ";* Function:       Gateway PROFIBUS Slave to Ethernet                               *",
    ";*                                                                                  *",
    ";*                                                                                  *",
    ";* Order Number : DA94108                                                           *",
    ";*                                                                                  *",
    ";*                                                                                  *",
    ";************************************************************************************",
    "",
    "",
    "#Profibus_DP",
    "",
    "",
};

// Text lists that the parameter definitions refer to by number through Prm_Text_Ref. List 3 starts
// at index 1, which matches the 1-5 range of the timebase definition that refers to it.
const Text_Lines Parameter_Texts = {
    ";====================================================================================",
    ";==== Prm-Text-Def-List =============================================================",
    ";====================================================================================",
    "",
    "PrmText=1",
    "Text(0)=\"disable\"",
    "Text(1)=\"enable\"",
    "EndPrmText",
    "",
    "PrmText  = 2",
    "Text(0)  = \"clock up\"",
    "Text(1)  = \"clock down\"",
    "EndPrmText",
    "",
    "PrmText  = 3",
    "Text(1)  = \"10\"",
    "Text(2)  = \"20\"",
    "Text(3)  = \"30\"",
    "Text(4)  = \"40\"",
    "Text(5)  = \"50\"",
    "EndPrmText",
    "",
    "",
};

// One ExtUserPrmData block: its header line, its data line, and an optional reference line written
// before EndExtUserPrmData.
struct Parameter_Definition {
  const char* First_Line;
  const char* Data_Line;
  const char* Text_Reference;  // nullptr: none
};

// Written in array order. An entry with a null Text_Reference gets no reference line.
const Parameter_Definition Parameter_Definitions[] = {
    {"ExtUserPrmData=1 \"[SlotNumber]\"", "Unsigned8 0 0-32", nullptr},
    {"ExtUserPrmData=2 \"Diagnostic Alarm\"", "Bit(0) 0 0-1", "Prm_Text_Ref=1"},
    {"ExtUserPrmData=3 \"Process Alarm\"", "Bit(1) 0 0-1", "Prm_Text_Ref=1"},
    {"ExtUserPrmData=4 \"Counter mode\"", "Unsigned8 0 0-1", "Prm_Text_Ref=2"},
    {"ExtUserPrmData=5 \"Counter timebase (ms)\"", "Unsigned8 1 1-5", "Prm_Text_Ref=3"},
    {"ExtUserPrmData=6 \"Counter high-limit\"", "Unsigned16 65535 0-65535", nullptr},
    {"ExtUserPrmData=7 \"Counter low-limit\"", "Unsigned16 0 0-65535", nullptr},
};

// Ends without blank lines because the Max_Module line from Append_Limits comes directly after
// Modular_Station.
const Text_Lines General_Keywords = {
    ";=====================================================================================",
    ";==== General DP Keywords ============================================================",
    ";=====================================================================================",
    "",
    "GSD_Revision = 5",
    "Vendor_Name = \"Veltrano\"",
    "Model_Name = \"DA94108\"",
    "Revision = \"1.00\"",
    "Ident_Number = 0x9D3B",
    "Protocol_Ident = 0",
    "Station_Type = 0",
    "FMS_supp = 0",
    "Hardware_Release = \"V1.00\"",
    "Software_Release = \"V1.00\"",
    "Redundancy = 0",
    "Repeater_Ctrl_Sig = 2",
    "24V_Pins = 0",
    "",
    "",
    ";==============================================================================",
    ";==== Supported baudrates =====================================================",
    ";==============================================================================",
    "",
    "9.6_supp = 1",
    "19.2_supp = 1",
    "45.45_supp = 1",
    "93.75_supp = 1",
    "187.5_supp = 1",
    "500_supp = 1",
    "1.5M_supp = 1",
    "3M_supp = 1",
    "6M_supp = 1",
    "12M_supp = 1",
    "",
    "MaxTsdr_9.6=15",
    "MaxTsdr_19.2=15",
    "MaxTsdr_45.45=15",
    "MaxTsdr_93.75=15",
    "MaxTsdr_187.5=15",
    "MaxTsdr_500=15",
    "MaxTsdr_1.5M=20",
    "MaxTsdr_3M=35",
    "MaxTsdr_6M=50",
    "MaxTsdr_12M=95",
    "",
    "",
    ";==============================================================================",
    ";==== Slave specific values ===================================================",
    ";==============================================================================",
    "",
    "OrderNumber=\"DA94108\"",
    "Slave_Family = 9@Veltrano@DA94108",
    "Implementation_Type = \"VPC3+\"",
    "Info_Text=\"Veltrano: Gateway PROFIBUS Slave to Ethernet\"",
    "Bitmap_Device = \"DPV0_1N\"",
    "Bitmap_SF=\"DPV0_1S\"",
    "",
    "Freeze_Mode_supp=1",
    "Sync_Mode_supp=1",
    "Fail_Safe=1",
    "Auto_Baud_supp=1",
    "Set_Slave_Add_supp=0",
    "",
    "Min_Slave_Intervall=6",
    "",
    "Modular_Station=1",
};

// Ends with the Module-Definition-List heading, so the Module lines from Append_Modules come right
// after it.
const Text_Lines User_Parameters_And_Status = {
    ";==============================================================================",
    ";==== User-Prm-Data ===========================================================",
    ";==============================================================================",
    "",
    "Max_User_Prm_Data_Len = 12",
    "Ext_User_Prm_Data_Const(0)= 0x00,0x00,0x00",
    "",
    ";==============================================================================",
    ";==== Modulstatus =============================================================",
    ";==============================================================================",
    "",
    "Unit_Diag_Area = 24 - 25",
    "Value(1)= \"Slot 1: Module error\"",
    "Value(2)= \"Slot 1: Wrong module\"",
    "Value(3)= \"Slot 1: No module\"",
    "Unit_Diag_Area_End",
    "Unit_Diag_Area = 26 - 27",
    "Value(1)= \"Slot 2: Module error\"",
    "Value(2)= \"Slot 2: Wrong module\"",
    "Value(3)= \"Slot 2: No module\"",
    "Unit_Diag_Area_End",
    "",
    "",
    ";==============================================================================",
    ";==== Module-Definition-List ==================================================",
    ";==============================================================================",
    "",
};

void Append(Text_Lines& lines, const Text_Lines& more) { lines.insert(lines.end(), more.begin(), more.end()); }
// The count is cast to size_t, so it must not be negative.
void Append_Empty(Text_Lines& lines, int count) { lines.insert(lines.end(), static_cast<std::size_t>(count), std::string()); }

void Append_Parameter_Definitions(Text_Lines& lines)
{
  Append(lines, {";=====================================================================================",
                 ";==== Ext-User-Prm-Data-Def-List =====================================================",
                 ";=====================================================================================",
                 ""});
  // Each block ends with EndExtUserPrmData and one blank line.
  for (const Parameter_Definition& definition : Parameter_Definitions) {
    lines.push_back(definition.First_Line);
    lines.push_back(definition.Data_Line);
    if (definition.Text_Reference) lines.push_back(definition.Text_Reference);
    Append(lines, {"EndExtUserPrmData", ""});
  }
  // Together with the last block's own blank line, this leaves two blank lines before
  // General_Keywords.
  Append_Empty(lines, 1);
}

void Append_Limits(Text_Lines& lines, const Profi_Data_Len& lengths)
{
  // Example: 130 input bytes and 20 output bytes give 3 + 1 modules, so Max_Module=4 and
  // Max_Data_Len=150.
  const std::string modules = std::to_string(lengths.Input_Modules + lengths.Output_Modules);
  Append(lines, {"Max_Module=" + modules,
                 "Modul_Offset=1",
                 "Max_Input_Len=" + std::to_string(lengths.Input_Bytes),
                 "Max_Output_Len=" + std::to_string(lengths.Output_Bytes),
                 "Max_Data_Len=" + std::to_string(lengths.Input_Bytes + lengths.Output_Bytes),
                 "Max_Diag_Data_Len=18",
                 "",
                 "WD_Base_1ms_supp = 1",
                 "Publisher_supp = 1",
                 ""});
}

std::string Hex2(int value)
{
  char text[3];
  // Masking to the low byte keeps the output at two digits, so it fits the three-character buffer
  // with its terminator.
  std::snprintf(text, sizeof text, "%02X", value & 0xFF);
  return text;
}

// The modules of one direction from slot `first_slot` on: full 64-byte modules, then the rest.
void Append_Modules(Text_Lines& lines, const char* kind, const char* identifier, int bytes, int modules, int first_slot)
{
  // Writes nothing when modules is 0. Slots are numbered on from first_slot, one per module.
  for (int i = 0; i < modules; ++i) {
    const int slot = first_slot + i;
    // Every module but the last carries Bytes_Per_Module bytes, and the last carries the rest.
    // Example: 130 bytes in 3 modules gives 64, 64 and 130 - 128 = 2.
    const int module_bytes = i + 1 < modules ? Bytes_Per_Module : bytes - Bytes_Per_Module * (modules - 1);
    const std::string d = std::to_string(slot);
    // The byte count is written minus one in hex. A 64-byte input module in slot 1 gives
    // Module="DI  (PORT1)    " 0x42,0x3F,0x00,0x01, followed by the line "1" and EndModule.
    lines.push_back(std::string("Module=\"") + kind + "  (PORT" + d + ")    \" " + identifier + ",0x" + Hex2(module_bytes - 1) +
                    ",0x00,0x0" + d);
    lines.push_back(d);
    lines.push_back("EndModule");
  }
}

void Append_Slots(Text_Lines& lines, int slots)
{
  lines.push_back("SlotDefinition");
  // One line per slot from 1 to slots. Slot 2 gives Slot(2) = "Slot 2" 2 2.
  for (int f = 1; f <= slots; ++f) {
    const std::string n = std::to_string(f);
    lines.push_back("Slot(" + n + ") = \"Slot " + n + "\" " + n + " " + n);
  }
  lines.push_back("EndSlotDefinition");
  Append_Empty(lines, 4);
}

// Gives 0 for a missing element. Otherwise it reads the element as a whole number, which must lie
// in 0 to DP_Max_Data_Length.
int Read_Count(const Xml_Item_Reader& root, const char* name)
{
  if (!root.Node().child(name)) return 0;
  const int64_t count = root.Required_Int(name);
  // The failure names the element and quotes its text as found in the file.
  if (count < 0 || count > DP_Max_Data_Length) root.Fail_Not_A_Number(Text_DP_Length_Out_Of_Range, name, root.Required_Text(name));
  return static_cast<int>(count);
}

// Rounds up: 0 bytes gives 0 modules, 64 gives 1, 65 gives 2, and 244 gives 4.
int Modules_For(int bytes) { return (bytes + Bytes_Per_Module - 1) / Bytes_Per_Module; }

}  // namespace

// Checks no range itself. Read_Profi_Data_Len passes it counts already limited by Read_Count.
Profi_Data_Len Profi_Data_Len_Of(int input_bytes, int output_bytes)
{
  return Profi_Data_Len{input_bytes, output_bytes, Modules_For(input_bytes), Modules_For(output_bytes)};
}

Profi_Data_Len Read_Profi_Data_Len(const std::string& project_folder)
{
  Project_Xml_File file(project_folder, Pargen_Name);
  // When Load reports false, every byte and module count is 0, so the file gets no modules and no
  // slots.
  if (!file.Load()) return Profi_Data_Len{};
  const Xml_Item_Reader root = file.Root_Reader();
  // Reading the input count into its own variable first means "Profi_NB_IN" is always checked
  // before "Profi_NB_OUT". Argument evaluation order in the following call alone would not fix
  // that order.
  const int input_bytes = Read_Count(root, "Profi_NB_IN");
  return Profi_Data_Len_Of(input_bytes, Read_Count(root, "Profi_NB_OUT"));
}

// Section order here is the order in the file. Limits come before the module list, and the slot
// definition comes last.
Text_Lines Write_Slave_GSD(const Profi_Data_Len& lengths)
{
  Text_Lines lines = Header;
  Append(lines, Parameter_Texts);
  Append_Parameter_Definitions(lines);
  Append(lines, General_Keywords);
  Append_Limits(lines, lengths);
  Append(lines, User_Parameters_And_Status);
  Append_Modules(lines, "DI", "0x42", lengths.Input_Bytes, lengths.Input_Modules, 1);
  // Output modules take the slots after the input modules. With 3 input modules, the first output
  // module is in slot 4.
  Append_Modules(lines, "DO", "0x82", lengths.Output_Bytes, lengths.Output_Modules, 1 + lengths.Input_Modules);
  Append_Empty(lines, 3);
  // Declares one slot per module, the same number as Max_Module in the limits.
  Append_Slots(lines, lengths.Input_Modules + lengths.Output_Modules);
  return lines;
}

bool Create_GSD_File(const std::string& path)
{
  Profi_Data_Len lengths;
  // Reads from Path_Project, not from `path`. On a failure it returns before anything is saved, so
  // no partial file is written.
  if (!Read_Or_Show_Failure([&] { lengths = Read_Profi_Data_Len(Path_Project); })) return false;
  return Save_Device_File(path, Crlf_Text(Write_Slave_GSD(lengths)));
}
