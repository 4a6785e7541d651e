#pragma once
// The updater's start-up choice and its automatic update sequence, without any window: the window
// implements Update_View and drives the sequence from its start timer.
#include "updater/Engine_Clock.h"
#include "updater/arm_usb.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// What the command line asks for. Arguments: port, the option words FW FR PW PR (each may be "NO"),
// the firmware image and the "bin" folder (ending with a path separator).
struct Update_Options {
  int PCount = 0;
  std::string Com_Port;
  bool PFirm = false;
  bool PRFirm = false;
  bool PProj = false;
  bool PRProj = false;
  bool Par_Gen = true;
  std::string Firm_File;
  std::string Proj_File;
};

// `arguments` without the program's own name; a missing argument reads as empty text.
Update_Options Parse_Update_Arguments(const std::vector<std::string>& arguments);

enum class Start_Face { Service_Panel, Automatic, Nothing_To_Do };
Start_Face Choose_Face(const Update_Options& options);

inline constexpr const char* Nothing_To_Do_Message = "Error!!! No update must do into device.";

// Texts and colours of the three status lines for a status code.
enum class Status_Line { Init, Firmware, Project };
struct Status_Look {
  std::string text;
  uint32_t rgb;  // 0xRRGGBB
};
Status_Look Look_Of(Status_Line line, int code);

// Status codes the sequence uses.
namespace Status {
inline constexpr int Not_Used = 0;  // also "Waiting..." on INIT
inline constexpr int Waiting = 1;   // "OK" on INIT
inline constexpr int Ok = 2;        // "Device Not Found" on INIT
inline constexpr int Writing = 3;   // "PROTECTION" on INIT
inline constexpr int Reading = 4;
inline constexpr int Error = 5;
inline constexpr int Error_After_Read = 6;
inline constexpr int File_Not_Found = 7;
inline constexpr int Protection_Firmware = 8;
inline constexpr int Protection_Project = 9;
}  // namespace Status

// Share of the engine's range already done, in whole percent (0 while the range is empty or nothing
// is done yet, at most 100).
int Progress_Percent(uint32_t next, uint32_t start, uint32_t end);

// Time stamp of the read-back names: year, month, day, hour, minute, second and millisecond in
// decimal without leading zeros (local time).
std::string Read_Back_Stamp(std::chrono::system_clock::time_point when);
// Read-back copy of the firmware: in the image's folder, "USB" + stamp + ".b79".
std::string Firmware_Read_Back_Name(const std::string& firm_file, const std::string& stamp);
// Read-back copy of a bank file: the bank's own path + "ParGen_" + stamp + ".b79".
std::string Bank_Read_Back_Name(const std::string& bank_file, const std::string& stamp);

// True when `copy` holds `source`'s bytes at the same positions (extra bytes at its end are not
// compared). The copy is deleted in every case.
bool Compare_Files(const std::string& source, const std::string& copy);

// What the window shows and does for the sequence.
class Update_View {
 public:
  virtual ~Update_View() = default;
  // Sets the three status lines (codes as in Look_Of) and lets the window paint.
  virtual void Show_State(int init, int firmware, int project) = 0;
  // Handles the window's pending events (timers, painting, closing).
  virtual void Process_Messages() = 0;
  virtual void Clear_Progress() = 0;
  // Starts following the engine's progress until the engine is idle.
  virtual void Follow_Progress() = 0;
  // True until the progress display has seen the engine idle (and shown the last progress).
  virtual bool Following_Progress() const = 0;
  // The user closed the window: every wait ends and the sequence stops.
  virtual bool Closing() const = 0;
};

// Starts `engine` on `port` and waits the engine's start-up time.
void Create_Start_Thread(Tarm_SER& engine, const std::string& port, Engine_Clock& clock);

class Auto_Update_Sequence {
 public:
  static constexpr int Start_Up_Ms = 1200;
  static constexpr int Step_Pause_Ms = 500;
  static constexpr int CRC_Before_Ms = 200;
  static constexpr int CRC_After_Ms = 300;
  static constexpr int Message_Step_Ms = 10;

  Auto_Update_Sequence(Tarm_SER& engine, Update_View& view, Engine_Clock& clock);

  // Runs the whole sequence once; true when every requested step succeeded.
  bool Run(const Update_Options& options);
  // Identity test: reads the gateway's identity word and compares it with this build's family.
  bool Read_Protection();

  int Init_State() const { return init_; }
  int Firmware_State() const { return firmware_; }
  int Project_State() const { return project_; }
  bool Reset_Sent() const { return reset_sent_; }

 private:
  void Show();
  // Waits, handling the window's events, until the engine is idle and the progress display has shown
  // it; false when the window closed.
  bool Wait_For_Engine();
  void Pause(int ms);
  int Update_Firmware(const Update_Options& options);
  int Update_Project(const Update_Options& options);
  // Writes one file into a program section (and reads it back when asked); the final status code.
  int Write_Section(int section, const std::string& file, bool read_back, int& state);
  // Reads `size` bytes of a section into `copy` and compares them with `source`.
  int Read_Back(int section, uint32_t size, const std::string& source, const std::string& copy, int& state);

  Tarm_SER& engine_;
  Update_View& view_;
  Engine_Clock& clock_;
  int init_ = Status::Not_Used;
  int firmware_ = Status::Not_Used;
  int project_ = Status::Not_Used;
  bool reset_sent_ = false;
};
