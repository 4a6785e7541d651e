/*
 * Large_Modular_Gsd fills one string by calling the four Append_ functions in order (header,
 * PrmText blocks, ExtUserPrmData blocks, modules), and every line passes through Append_Line or
 * the header loop, so each one ends in CR LF. The constants below fix the size of each section.
 * Cross-references are built with modulo arithmetic: each Prm_Text_Ref, and each module's
 * Ext_User_Prm_Data_Ref, lands on a block number that the earlier sections wrote. Only the module
 * count can be changed by the caller.
 */
#pragma once
// A large modular GSD file built in code (about 250 KB): 300 modules (or as many as asked for), 450
// ExtUserPrmData blocks and 140 PrmText blocks, in the style of a maker's file (comments, continuation
// lines, mixed case).
// Used by the decoder's and the compiler's benchmarks and by tests that need a big slave.
#include <cstdio>
#include <string>

namespace large_gsd {

// The default of Large_Modular_Gsd. The other counts are fixed for every file.
inline constexpr int Module_Count = 300;
inline constexpr int ExtUserPrmData_Count = 450;
inline constexpr int PrmText_Count = 140;
// Text values 0 to 7 in every PrmText block.
inline constexpr int Texts_Per_PrmText = 8;
inline constexpr int Module_Prm_Len = 8;
// References go at byte offsets 0, 2, 4 and 6, all inside the Module_Prm_Len of 8 bytes.
inline constexpr int Refs_Per_Module = 4;

// Formats into a 256-byte buffer, and snprintf cuts off anything longer. A format with fewer than
// three %d fields ignores the extra arguments.
inline void Append_Line(std::string& out, const char* format, int a = 0, int b = 0, int c = 0)
{
  char line[256];
  std::snprintf(line, sizeof line, format, a, b, c);
  out += line;
  out += "\r\n";
}

inline void Append_Header(std::string& out)
{
  // A trailing backslash (written "\\") continues the constant on the next line. The header
  // references point at parameters 1, 4, 5 and 6, which Append_ExtUserPrmData writes.
  const char* lines[] = {
      ";=====================================================================",
      "; Large modular slave: generated device description",
      ";=====================================================================",
      "#Profibus_DP",
      "GSD_Revision        = 3",
      "Vendor_Name         = \"Veltrano Benchmark Devices\"",
      "Model_Name          = \"Remote IO Station 300\"  ; modular head station",
      "Revision            = \"V2.10\"",
      "Revision_Number     = 2",
      "Ident_Number        = 0x0ABC",
      "Protocol_Ident      = 0",
      "Station_Type        = 0",
      "FMS_supp            = 0",
      "Hardware_Release    = \"HW 3\"",
      "Software_Release    = \"SW 2.10\"",
      "9.6_supp = 1", "19.2_supp = 1", "45.45_supp = 1", "93.75_supp = 1", "187.5_supp = 1", "500_supp = 1",
      "1.5M_supp = 1", "3M_supp = 1", "6M_supp = 1", "12M_supp = 1",
      "MaxTsdr_9.6 = 60", "MaxTsdr_19.2 = 60", "MaxTsdr_45.45 = 250", "MaxTsdr_93.75 = 60",
      "MaxTsdr_187.5 = 60", "MaxTsdr_500 = 100", "MaxTsdr_1.5M = 150", "MaxTsdr_3M = 250",
      "MaxTsdr_6M = 450", "MaxTsdr_12M = 800",
      "Redundancy = 0", "Repeater_Ctrl_Sig = 2", "24V_Pins = 0",
      "Freeze_Mode_supp = 1", "Sync_Mode_supp = 1", "Auto_Baud_supp = 1", "Set_Slave_Add_supp = 0",
      "Min_Slave_Intervall = 1", "Modular_Station = 1", "Max_Module = 64",
      "Max_Input_Len = 244", "Max_Output_Len = 244", "Max_Data_Len = 488",
      "Max_Diag_Data_Len = 64", "Fail_Safe = 1",
      "Max_User_Prm_Data_Len = 32",
      "Ext_User_Prm_Data_Const(0) = 0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,\\",
      "                             0x00,0x00,0x00,0x00",
      "Ext_User_Prm_Data_Ref(0) = 1",
      "Ext_User_Prm_Data_Ref(1) = 4",
      "Ext_User_Prm_Data_Ref(2) = 5",
      "Ext_User_Prm_Data_Ref(4) = 6",
  };
  for (const char* line : lines) {
    out += line;
    out += "\r\n";
  }
}

inline void Append_PrmTexts(std::string& out)
{
  // Blocks are numbered 1 to PrmText_Count, the range that Prm_Text_Ref in Append_ExtUserPrmData
  // yields.
  for (int block = 1; block <= PrmText_Count; ++block) {
    Append_Line(out, "PrmText = %d ; texts of parameter group %d", block, block);
    for (int value = 0; value < Texts_Per_PrmText; ++value)
      Append_Line(out, "Text(%d) = \"Setting %d of group %d\"", value, value, block);
    Append_Line(out, "EndPrmText");
  }
}

inline void Append_ExtUserPrmData(std::string& out)
{
  for (int n = 1; n <= ExtUserPrmData_Count; ++n) {
    Append_Line(out, "ExtUserPrmData = %d \"Parameter %d of the station\"", n, n);
    // The type rotates with n % 6. For example, n = 7 gives case 1, "BitArea(1-3) 1 0-7".
    switch (n % 6) {
      case 0: Append_Line(out, "Bit(%d) 0 0-1", n % 8); break;
      case 1: Append_Line(out, "BitArea(%d-%d) 1 0-7", n % 6, n % 6 + 2); break;
      case 2: Append_Line(out, "Unsigned8 %d 0-255", n % 200); break;
      case 3: Append_Line(out, "Unsigned16 %d 0,100,250,500,1000,2000", (n % 4) * 250); break;
      case 4: Append_Line(out, "Signed16 -%d -1000-1000", n % 100); break;
      default: Append_Line(out, "Unsigned32 %d 0-100000", n * 10); break;
    }
    // The result is always in 1..PrmText_Count: n = 139 gives 140, and n = 140 gives 1.
    Append_Line(out, "Prm_Text_Ref = %d", n % PrmText_Count + 1);
    Append_Line(out, "Changeable = 1");
    Append_Line(out, "Visible = 1");
    Append_Line(out, "EndExtUserPrmData");
  }
}

inline void Append_Modules(std::string& out, int module_count)
{
  for (int m = 1; m <= module_count; ++m) {
    Append_Line(out, ";--- module %d ---------------------------------------------", m);
    // For m = 17 this is "Module 17: 1 channels" with 0x41. The second identifier line below gives
    // 0x41 and 0x11.
    Append_Line(out, "Module = \"Module %d: %d channels, diagnosis and filter\" 0xC1,0x%02X,\\", m, m % 16,
                (m % 16) | 0x40);
    Append_Line(out, "         0x%02X,0x%02X ; special identifier", (m % 8) | 0x40, m % 64);
    // The module's number, on a line of its own.
    Append_Line(out, "%d", m);
    Append_Line(out, "Ext_Module_Prm_Data_Len = %d", Module_Prm_Len);
    Append_Line(out, "Ext_User_Prm_Data_Const(0) = 0x00,0x00,0x00,0x00,\\");
    Append_Line(out, "                             0x00,0x00,0x00,0x00");
    for (int r = 0; r < Refs_Per_Module; ++r)
      Append_Line(out, "Ext_User_Prm_Data_Ref(%d) = %d", r * 2, (m * Refs_Per_Module + r) % ExtUserPrmData_Count + 1);
    Append_Line(out, "EndModule");
  }
}

// The whole file, lines ending in CR LF; each module adds about 350 bytes to the 143 KB of the rest.
inline std::string Large_Modular_Gsd(int module_count = Module_Count)
{
  std::string out;
  // 300 KB covers the default of about 250 KB and the largest module count used (332), so the
  // appends do not reallocate there. A larger count simply grows the string.
  out.reserve(300 * 1024);
  // Text blocks and parameters are written before the modules and parameters that refer to them.
  Append_Header(out);
  Append_PrmTexts(out);
  Append_ExtUserPrmData(out);
  Append_Modules(out, module_count);
  return out;
}

}  // namespace large_gsd
