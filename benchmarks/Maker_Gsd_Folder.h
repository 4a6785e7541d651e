/*
 * Maker_Gsd_Folder seeds one Sequence and, for each file, draws a target size and calls Maker_Gsd.
 * Maker_Gsd draws a File_Style and hands the same Sequence to a Gsd_Writer. Every draw in the
 * header, texts, parameters and modules advances that one shared state, so the order of the calls
 * fixes every byte of every file. Files are written in binary mode, so the chosen line ends reach
 * the disk unchanged.
 */
#pragma once
// A folder of many small GSD files (2 to 20 KB each) in the styles of different makers, written into a
// scratch folder: compact and modular slaves, CR LF, LF and CR line ends, comments, continuation
// lines, mixed case, tabs, and a share of files with Windows-1252 or UTF-8 (with a byte-order mark)
// texts. The same files on every run: a fixed pseudo-random sequence chooses the variations.
#include "support/Temp_Folder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace maker_gsd {

// A small linear congruential sequence, the same on every platform.
class Sequence {
public:
  // The seed is the first state. Equal seeds give equal sequences.
  explicit Sequence(uint32_t seed) : state_(seed) {}
  uint32_t Next(uint32_t below)
  {
    // Unsigned arithmetic wraps, so this is the step modulo 2^32 on every platform.
    state_ = state_ * 1664525u + 1013904223u;
    // The low 8 bits are dropped before the modulo. `below` must not be zero.
    return (state_ >> 8) % below;
  }
  // True for draws 0 to percent-1. For example, Chance(30) is true for 30 of the 100 values.
  bool Chance(uint32_t percent) { return Next(100) < percent; }

private:
  uint32_t state_;
};

// How Accented writes its letters.
enum class Text_Style { Ascii, Windows1252, Utf8_Bom };

// The defaults describe an ASCII file with CR LF line ends, lowercase keywords and no tabs.
struct File_Style {
  std::string line_end = "\r\n";
  Text_Style text = Text_Style::Ascii;
  bool upper_keywords = false;
  bool tabs = false;
};

class Gsd_Writer {
public:
  // The writer keeps a reference to `sequence`, which must outlive it. Its draws advance the
  // caller's state.
  Gsd_Writer(Sequence& sequence, File_Style style) : random_(sequence), style_(std::move(style)) {}

  // A line; "%d" fields take a, b, c.
  void Line(const char* format, int a = 0, int b = 0, int c = 0)
  {
    // Lines longer than 299 bytes are cut off by snprintf.
    char line[300];
    std::snprintf(line, sizeof line, format, a, b, c);
    out_ += line;
    out_ += style_.line_end;
  }
  // A keyword line "Keyword = value" in the file's case and spacing.
  void Keyword(const char* keyword, const std::string& value, const char* comment = nullptr)
  {
    std::string line = style_.upper_keywords ? Upper(keyword) : keyword;
    // With tabs no draw is made for the separator, so a tabbed file uses fewer values of the
    // sequence than one that is not.
    line += style_.tabs ? "\t=\t" : (random_.Chance(50) ? " = " : "=");
    line += value;
    // A comment costs one more draw, for its spacing.
    if (comment) line += std::string(random_.Chance(50) ? " ; " : ";") + comment;
    out_ += line + style_.line_end;
  }
  void Keyword(const char* keyword, int value, const char* comment = nullptr)
  {
    Keyword(keyword, std::to_string(value), comment);
  }
  // A word with the file's accented letters: "a umlaut", "u umlaut", "sharp s" or "degree".
  std::string Accented(const char* ascii_word) const
  {
    switch (style_.text) {
      // The same four letters: one byte each in Windows-1252, two bytes each in UTF-8.
      case Text_Style::Windows1252: return std::string(ascii_word) + " \xE4\xFC\xDF\xB0";
      case Text_Style::Utf8_Bom: return std::string(ascii_word) + " \xC3\xA4\xC3\xBC\xC3\x9F\xC2\xB0";
      case Text_Style::Ascii: break;
    }
    return ascii_word;
  }
  Sequence& Random() { return random_; }
  // Callable only on an rvalue (std::move(w).Text()), because it moves the text out of the writer.
  std::string Text() && { return std::move(out_); }

private:
  static std::string Upper(std::string text)
  {
    // Only ASCII letters change, so accented bytes are left untouched. Only keywords pass through
    // here, never values.
    for (char& c : text)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
  }

  Sequence& random_;
  File_Style style_;
  std::string out_;
};

inline void Write_Header(Gsd_Writer& w, int file_number, int modules, int parameters)
{
  w.Line(";============================================================");
  w.Line("; Device description %d, generated for the decoder benchmark", file_number);
  w.Line(";============================================================");
  w.Line("#Profibus_DP");
  // GSD_Revision cycles 1..5 with the file number.
  w.Keyword("GSD_Revision", 1 + file_number % 5);
  w.Keyword("Vendor_Name", "\"" + w.Accented("Maker") + " " + std::to_string(file_number % 37) + "\"");
  w.Keyword("Model_Name", "\"" + w.Accented("Station") + " " + std::to_string(file_number) + "\"", "model");
  w.Keyword("Revision", "\"V1." + std::to_string(file_number % 10) + "\"");
  w.Keyword("Revision_Number", file_number % 8);
  // Decimal digits behind "0x": file 5 gives "0x1005".
  w.Keyword("Ident_Number", "0x" + std::to_string(1000 + file_number));
  w.Keyword("Protocol_Ident", 0);
  w.Keyword("Station_Type", 0);
  w.Keyword("FMS_supp", 0);
  w.Keyword("Hardware_Release", "\"HW " + std::to_string(file_number % 4) + "\"");
  w.Keyword("Software_Release", "\"SW " + std::to_string(file_number % 6) + "\"");
  const char* rates[] = {"9.6", "19.2", "45.45", "93.75", "187.5", "500", "1.5M", "3M", "6M", "12M"};
  for (const char* rate : rates) w.Keyword((std::string(rate) + "_supp").c_str(), 1);
  for (const char* rate : rates)
    w.Keyword((std::string("MaxTsdr_") + rate).c_str(), 60 + static_cast<int>(w.Random().Next(800)));
  w.Keyword("Redundancy", 0);
  w.Keyword("Repeater_Ctrl_Sig", 2);
  w.Keyword("24V_Pins", 0);
  w.Keyword("Freeze_Mode_supp", 1);
  w.Keyword("Sync_Mode_supp", 1);
  w.Keyword("Auto_Baud_supp", static_cast<int>(w.Random().Next(2)));
  w.Keyword("Set_Slave_Add_supp", 0);
  w.Keyword("Min_Slave_Intervall", 1 + static_cast<int>(w.Random().Next(6)));
  // A single module makes a compact slave.
  w.Keyword("Modular_Station", modules > 1 ? 1 : 0);
  w.Keyword("Max_Module", modules);
  w.Keyword("Max_Input_Len", 244);
  w.Keyword("Max_Output_Len", 244);
  w.Keyword("Max_Data_Len", 488);
  w.Keyword("Max_Diag_Data_Len", 32);
  w.Keyword("Fail_Safe", static_cast<int>(w.Random().Next(2)));
  w.Keyword("Max_User_Prm_Data_Len", 4 + parameters);
  w.Line("Ext_User_Prm_Data_Const(0) = 0x00,0x00,0x00,\\");
  w.Line("                             0x00,0x00,0x00");
  // At most eight references. Reference p points at parameter p+1, which always exists because p <
  // parameters.
  for (int p = 0; p < parameters && p < 8; ++p) w.Line("Ext_User_Prm_Data_Ref(%d) = %d", p, p + 1);
}

inline void Write_Texts(Gsd_Writer& w, int blocks)
{
  for (int block = 1; block <= blocks; ++block) {
    w.Line("PrmText = %d", block);
    // 2 to 9 texts per block.
    const int texts = 2 + static_cast<int>(w.Random().Next(8));
    for (int value = 0; value < texts; ++value) {
      const std::string text = w.Accented("Setting") + " " + std::to_string(value);
      // The text becomes part of the format string, and its value fills the %d.
      w.Line(("Text(%d) = \"" + text + "\"").c_str(), value);
    }
    w.Line("EndPrmText");
  }
}

inline void Write_Parameters(Gsd_Writer& w, int parameters, int text_blocks)
{
  for (int n = 1; n <= parameters; ++n) {
    w.Line(("ExtUserPrmData = %d \"" + w.Accented("Parameter") + " %d\"").c_str(), n, n);
    // The parameter type is drawn from the sequence, not rotated, so it varies from file to file.
    switch (w.Random().Next(6)) {
      case 0: w.Line("Bit(%d) 0 0-1", n % 8); break;
      case 1: w.Line("BitArea(%d-%d) 1 0-7", n % 6, n % 6 + 2); break;
      case 2: w.Line("Unsigned8 %d 0-255", n % 200); break;
      case 3: w.Line("Unsigned16 %d 0,100,250,500,1000,2000", (n % 4) * 250); break;
      case 4: w.Line("Signed16 -%d -1000-1000", n % 100); break;
      default: w.Line("Unsigned32 %d 0-100000", n * 10); break;
    }
    // Written only when blocks exist. n % text_blocks + 1 is always in 1..text_blocks.
    if (text_blocks > 0) w.Line("Prm_Text_Ref = %d", n % text_blocks + 1);
    w.Line("Changeable = 1");
    w.Line("Visible = 1");
    w.Line("EndExtUserPrmData");
  }
}

inline void Write_Modules(Gsd_Writer& w, int modules, int parameters)
{
  for (int m = 1; m <= modules; ++m) {
    if (w.Random().Chance(50)) w.Line(";--- module %d ------------------------------", m);
    // Kind 0 writes one identifier, kind 1 writes two, and kind 2 writes a special identifier
    // continued on a second line.
    const int kind = static_cast<int>(w.Random().Next(3));
    if (kind == 0) {
      w.Line("Module = \"%d Byte In\" 0x%02X", m, 0x10 | (m % 16));
    } else if (kind == 1) {
      w.Line("Module = \"Module %d In/Out\" 0x%02X,0x%02X ; general identifiers", m, 0x10 | (m % 16), 0x20 | (m % 8));
    } else {
      w.Line("Module = \"Module %d special\" 0xC1,0x%02X,\\", m, (m % 16) | 0x40);
      w.Line("         0x%02X,0x%02X", (m % 8) | 0x40, m % 64);
    }
    w.Line("%d", m);
    // && skips the Chance draw when there are no parameters, and it keeps Next from receiving zero
    // below.
    if (parameters > 0 && w.Random().Chance(60)) {
      w.Line("Ext_Module_Prm_Data_Len = 4");
      w.Line("Ext_User_Prm_Data_Const(0) = 0x00,0x00,0x00,0x00");
      // Refers to a parameter from 1 to `parameters`.
      w.Line("Ext_User_Prm_Data_Ref(1) = %d", 1 + static_cast<int>(w.Random().Next(static_cast<uint32_t>(parameters))));
    }
    w.Line("EndModule");
  }
}

inline File_Style Choose_Style(Sequence& random)
{
  File_Style style;
  const uint32_t ends = random.Next(10);
  // Draws 0 to 5 give CR LF (60%), draws 6 to 8 give LF (30%), and draw 9 gives CR (10%).
  style.line_end = ends < 6 ? "\r\n" : ends < 9 ? "\n" : "\r";
  const uint32_t text = random.Next(20);
  // 3 in 20 files are Windows-1252, 1 in 20 are UTF-8 with a byte-order mark, and the rest are
  // ASCII.
  style.text = text < 3 ? Text_Style::Windows1252 : text < 4 ? Text_Style::Utf8_Bom : Text_Style::Ascii;
  style.upper_keywords = random.Chance(30);
  style.tabs = random.Chance(15);
  return style;
}

// One GSD text of about `target_bytes`.
inline std::string Maker_Gsd(int file_number, size_t target_bytes, Sequence& random)
{
  const File_Style style = Choose_Style(random);
  Gsd_Writer w(random, style);
  // Roughly: header 1.1 KB, a module 110 bytes, a parameter 150 bytes, a text block 250 bytes.
  const size_t body = target_bytes > 1300 ? target_bytes - 1100 : 200;
  const int parameters = static_cast<int>(body / 4 / 150);
  const int text_blocks = static_cast<int>(body / 4 / 250);
  const int modules = std::max(1, static_cast<int>(body / 2 / 110));
  Write_Header(w, file_number, modules, parameters);
  Write_Texts(w, text_blocks);
  Write_Parameters(w, parameters, text_blocks);
  Write_Modules(w, modules, parameters);
  std::string text = std::move(w).Text();
  // The byte-order mark is added outside the writer, ahead of the first line.
  return style.text == Text_Style::Utf8_Bom ? "\xEF\xBB\xBF" + text : text;
}

// `count` files of 2 to 20 KB in a scratch folder, removed with it.
class Maker_Gsd_Folder {
public:
  explicit Maker_Gsd_Folder(int count) : folder_("fabrivo_gsd_bench")
  {
    // A constant seed, so every run writes the same files.
    Sequence random(20240611u);
    for (int n = 0; n < count; ++n) {
      // Targets range from 2304 to 18687 bytes.
      const size_t target = 2304 + random.Next(16 * 1024);
      const std::string text = Maker_Gsd(n, target, random);
      char name[32];
      // DEV0000.GSD, DEV0001.GSD and so on. The names are zero-padded to four digits.
      std::snprintf(name, sizeof name, "DEV%04d.GSD", n);
      const std::string path = folder_ / name;
      std::ofstream(path, std::ios::binary) << text;
      files_.push_back(path);
      // The total includes any byte-order marks. It is the byte count the decode benchmark
      // reports.
      bytes_ += text.size();
    }
  }
  const std::vector<std::string>& Files() const { return files_; }
  size_t Bytes() const { return bytes_; }

private:
  // Constructed in the initializer list before the loop writes into its path.
  Temp_Folder folder_;
  std::vector<std::string> files_;
  size_t bytes_ = 0;
};

}  // namespace maker_gsd
