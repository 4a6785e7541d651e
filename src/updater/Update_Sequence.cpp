/*
 * Parses the updater's command line, maps status codes to the texts and colours the window shows,
 * and runs the automatic update through a Tarm_SER engine. Run starts the engine, switches the
 * gateway into boot and checks its identity. It then writes the firmware and the project banks and
 * finally sends a reset. After each engine call that starts a transfer, Wait_For_Engine handles
 * the view's events until the engine is idle. After each change, Show pushes init_, firmware_ and
 * project_ to the view. Read-back copies are compared with their sources and then deleted.
 */
#include "updater/Update_Sequence.h"

#include "platform/Conversions.h"
#include "platform/File_Io.h"

#include <cstdio>
#include <ctime>
#include <fstream>

namespace {

constexpr uint32_t Black = 0x000000;
constexpr uint32_t Lime = 0x00FF00;
constexpr uint32_t Green = 0x008000;
constexpr uint32_t Grey = 0x808080;
constexpr uint32_t Red = 0xFF0000;
constexpr uint32_t Blue = 0x0000FF;
constexpr uint32_t Yellow = 0xFFFF00;

const Status_Look Error_Grey{"Error", Grey};

Status_Look Init_Look(int code)
{
  switch (code) {
    case 0: return {"Waiting...", Black};
    case 1: return {"OK", Lime};
    case 2: return {"Device Not Found", Red};
    case 3: return {"PROTECTION", Red};
    default: return Error_Grey;
  }
}

// The firmware and project lines differ only in codes 7 and 8.
Status_Look Step_Look(Status_Line line, int code)
{
  bool firmware = line == Status_Line::Firmware;
  switch (code) {
    case 0: return {"Not Used", Grey};
    case 1: return {"Waiting...", Black};
    case 2: return {"OK", Lime};
    case 3: return {"Write in Progress...", Green};
    case 4: return {"Read in Progress...", Blue};
    case 5: return {"Error", Red};
    case 6: return {"Error After Read", Red};
    case 7: return {firmware ? "File Firmware not found" : "File Project not found", Red};
    // Code 8 is Protection_Firmware on the firmware line but the erase look on the project line;
    // code 9, Protection_Project, shows PROTECTION only on the project line.
    case 8: return firmware ? Status_Look{"PROTECTION", Red} : Status_Look{"Erase Memory", Yellow};
    case 9: return firmware ? Error_Grey : Status_Look{"PROTECTION", Red};
    default: return Error_Grey;
  }
}

bool Is_Done(int state)
{
  // A step that was not requested counts as done, so the sequence goes on past it.
  return state == Status::Not_Used || state == Status::Ok;
}

std::string Folder_Of(const std::string& path)
{
  // The separator is kept in the result; a path without one gives empty text, so the copy's name
  // stays relative.
  size_t separator = path.find_last_of(Path_Separator);
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

}  // namespace

Update_Options Parse_Update_Arguments(const std::vector<std::string>& arguments)
{
  // A missing position reads as empty, so a short command line turns the later options off instead
  // of failing.
  auto argument = [&](size_t index) { return index < arguments.size() ? arguments[index] : std::string(); };
  Update_Options options;
  // PCount is the number of arguments given, and zero selects the service panel in Choose_Face.
  options.PCount = static_cast<int>(arguments.size());
  options.Com_Port = argument(0);
  options.PFirm = Upper_Ascii(argument(1)) == "FW";
  // A read-back flag counts only when its write flag is set: with "FW FR NO PR", PRProj stays
  // false although PR is given.
  options.PRFirm = options.PFirm && Upper_Ascii(argument(2)) == "FR";
  options.PProj = Upper_Ascii(argument(3)) == "PW";
  options.PRProj = options.PProj && Upper_Ascii(argument(4)) == "PR";
  options.Par_Gen = true;
  options.Firm_File = argument(5);
  options.Proj_File = argument(6);
  return options;
}

Start_Face Choose_Face(const Update_Options& options)
{
  if (options.PCount == 0) return Start_Face::Service_Panel;
  if (options.PFirm || options.PProj) return Start_Face::Automatic;
  return Start_Face::Nothing_To_Do;
}

Status_Look Look_Of(Status_Line line, int code)
{
  return line == Status_Line::Init ? Init_Look(code) : Step_Look(line, code);
}

int Progress_Percent(uint32_t next, uint32_t start, uint32_t end)
{
  // Guards an empty range and a position not past start, which also keeps the unsigned
  // subtractions from wrapping.
  if (end <= start || next <= start) return 0;
  // Example: start 0x8000, end 0x24000 and next 0x16000 give 0xE000 * 100 / 0x1C000 = 50; the
  // 64-bit product keeps large ranges from overflowing.
  uint64_t percent = uint64_t{next - start} * 100 / (end - start);
  return percent > 100 ? 100 : static_cast<int>(percent);
}

std::string Read_Back_Stamp(std::chrono::system_clock::time_point when)
{
  std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  long long millisecond =
      std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
  return std::to_string(local.tm_year + 1900) + std::to_string(local.tm_mon + 1) + std::to_string(local.tm_mday) +
         std::to_string(local.tm_hour) + std::to_string(local.tm_min) + std::to_string(local.tm_sec) +
         std::to_string(millisecond);
}

std::string Firmware_Read_Back_Name(const std::string& firm_file, const std::string& stamp)
{
  return Folder_Of(firm_file) + "USB" + stamp + ".b79";
}

std::string Bank_Read_Back_Name(const std::string& bank_file, const std::string& stamp)
{
  // The suffix is appended to the whole bank path, so "bin/bank.bin" gives "bin/bank.binParGen_" +
  // stamp + ".b79".
  return bank_file + "ParGen_" + stamp + ".b79";
}

bool Compare_Files(const std::string& source, const std::string& copy)
{
  bool equal = false;
  {
    std::ifstream original(source, std::ios::binary);
    std::ifstream read_back(copy, std::ios::binary);
    if (original && read_back) {
      equal = true;
      char a[200];
      char b[200];
      // The source is read in 200-byte chunks and exactly as many bytes are asked of the copy; a
      // shorter copy fails the count test, and bytes left over in the copy are never read.
      while (equal && original) {
        original.read(a, sizeof a);
        std::streamsize got = original.gcount();
        if (got == 0) break;
        read_back.read(b, got);
        equal = read_back.gcount() == got && std::equal(a, a + got, b);
      }
    }
  }
  // The streams are closed by the end of the scope above before the removal, which runs whether or
  // not the files opened or matched.
  std::remove(copy.c_str());
  return equal;
}

void Create_Start_Thread(Tarm_SER& engine, const std::string& port, Engine_Clock& clock)
{
  engine.Com_Port = port;
  engine.Start();
  long long started = clock.Now_Ms();
  // Waits for the port in wall-clock time, at least the least wait, then sleeps out whatever is
  // left of the start-up time in clock milliseconds; a negative remainder makes Sleep_Ms return at
  // once.
  engine.Wait_Port_Init(clock.Wall_Timeout_Ms(Auto_Update_Sequence::Start_Up_Ms));
  clock.Sleep_Ms(static_cast<int>(Auto_Update_Sequence::Start_Up_Ms - (clock.Now_Ms() - started)));
}

Auto_Update_Sequence::Auto_Update_Sequence(Tarm_SER& engine, Update_View& view, Engine_Clock& clock)
    : engine_(engine), view_(view), clock_(clock)
{
}

void Auto_Update_Sequence::Show()
{
  view_.Show_State(init_, firmware_, project_);
}

void Auto_Update_Sequence::Pause(int ms)
{
  clock_.Sleep_Ms(ms);
}

bool Auto_Update_Sequence::Wait_For_Engine()
{
  for (;;) {
    // Events are handled before each slice, so a close is noticed within about one
    // Message_Step_Ms.
    view_.Process_Messages();
    if (view_.Closing()) {
      // On close, blocca_operazioni is called on the engine before the wait reports false.
      engine_.blocca_operazioni();
      return false;
    }
    // Returns only when the engine is idle and the view has stopped following progress, so the
    // last progress is painted before the next status change.
    if (engine_.Wait_Idle_For(clock_.Wall_Ms(Message_Step_Ms)) && !view_.Following_Progress()) return true;
  }
}

bool Auto_Update_Sequence::Read_Protection()
{
  // Only a return of 1 is followed by a wait; after any other return, the Protection value already
  // held is compared.
  if (engine_.read_protection() == 1 && !Wait_For_Engine()) return false;
  return static_cast<uint32_t>(engine_.Protection.load()) == Boot::Device_Family_Identity;
}

bool Auto_Update_Sequence::Run(const Update_Options& options)
{
  firmware_ = options.PFirm ? Status::Waiting : Status::Not_Used;
  project_ = options.PProj ? Status::Waiting : Status::Not_Used;
  init_ = 0;
  Show();
  if (view_.Closing()) return false;  // closed before the gateway was touched
  Create_Start_Thread(engine_, options.Com_Port, clock_);
  engine_.Go_To_Boot([this] { view_.Process_Messages(); });
  if (view_.Closing()) return false;
  if (engine_.res_connessione.load() == 0) {
    init_ = 2;  // "Device Not Found"
    Show();
    return false;
  }
  // A failed identity check puts both lines on their protection codes, unless the window closed
  // during the wait.
  if (!Read_Protection()) {
    if (view_.Closing()) return false;
    init_ = 3;
    firmware_ = Status::Protection_Firmware;
    project_ = Status::Protection_Project;
    Show();
    return false;
  }
  init_ = 1;  // "OK"
  Show();
  Pause(Step_Pause_Ms);
  if (options.PFirm) {
    firmware_ = Update_Firmware(options);
    Show();
  }
  // This pause runs even when no firmware was requested.
  Pause(Step_Pause_Ms);
  // An unfinished firmware step stops the sequence before any project bank is touched.
  if (!Is_Done(firmware_) || view_.Closing()) return false;
  if (options.PProj) {
    project_ = Update_Project(options);
    Show();
  }
  if (!Is_Done(project_) || view_.Closing()) return false;
  Pause(Step_Pause_Ms);
  // The reset counts only when reset_scheda returns 0, the engine then goes idle and it reports no
  // failure; the transfer calls above use 1 as their success value instead.
  reset_sent_ = engine_.reset_scheda() == 0 && Wait_For_Engine() && !engine_.Last_Operation_Failed.load();
  return reset_sent_;
}

int Auto_Update_Sequence::Update_Firmware(const Update_Options& options)
{
  if (!File_Exists(options.Firm_File)) return Status::File_Not_Found;
  engine_.filename = options.Firm_File;
  // size is passed by reference to write_mem_prg, and its value after the write is the length used
  // for the read-back.
  uint32_t size = 0;
  if (engine_.write_mem_prg(0, size) != 1) return Status::Error;
  firmware_ = Status::Writing;
  Show();
  view_.Follow_Progress();
  if (!Wait_For_Engine() || engine_.Last_Operation_Failed.load()) return Status::Error;
  // The checksum record is written only after the image transfer is idle, between two fixed
  // pauses.
  Pause(CRC_Before_Ms);
  if (engine_.write_CRC_FW() != 1) return Status::Error;
  Pause(CRC_After_Ms);
  if (!Wait_For_Engine() || engine_.Last_Operation_Failed.load()) return Status::Error;
  if (!options.PRFirm) return Status::Ok;
  view_.Clear_Progress();
  // The copy's name carries the current time stamp and sits in the firmware image's folder.
  std::string copy = Firmware_Read_Back_Name(options.Firm_File, Read_Back_Stamp(std::chrono::system_clock::now()));
  return Read_Back(0, size, options.Firm_File, copy, firmware_);
}

int Auto_Update_Sequence::Update_Project(const Update_Options& options)
{
  view_.Clear_Progress();
  view_.Follow_Progress();
  // Proj_File is used as a folder prefix, so it must end with a separator for these names to fall
  // inside that folder.
  std::string bank = options.Proj_File + "bank.bin";
  std::string bank2 = options.Proj_File + "bank2.bin";
  // Both banks are checked before either is written, so a missing bank2.bin leaves the device
  // untouched.
  if (!File_Exists(bank) || !File_Exists(bank2)) return Status::File_Not_Found;
  int state = Write_Section(1, bank, options.PRProj, project_);
  // bank2.bin is written only after bank.bin has fully succeeded, including its read-back when one
  // was asked for.
  if (state != Status::Ok) return state;
  return Write_Section(2, bank2, options.PRProj, project_);
}

int Auto_Update_Sequence::Write_Section(int section, const std::string& file, bool read_back, int& state)
{
  engine_.filename = file;
  uint32_t size = 0;
  if (engine_.write_mem_prg(section, size) != 1) return Status::Error;
  // state refers to the caller's status field, so Show paints Writing on the project or firmware
  // line as passed.
  state = Status::Writing;
  Show();
  view_.Follow_Progress();
  if (!Wait_For_Engine() || engine_.Last_Operation_Failed.load()) return Status::Error;
  Pause(Step_Pause_Ms);
  if (!read_back) return Status::Ok;
  view_.Clear_Progress();
  std::string copy = Bank_Read_Back_Name(file, Read_Back_Stamp(std::chrono::system_clock::now()));
  return Read_Back(section, size, file, copy, state);
}

int Auto_Update_Sequence::Read_Back(int section, uint32_t size, const std::string& source, const std::string& copy,
                                    int& state)
{
  // The engine is pointed at the copy's path for the read; when the read does not start, any
  // partial copy is removed.
  engine_.filename = copy;
  if (engine_.read_mem_prg(section, size) != 1) {
    std::remove(copy.c_str());
    return Status::Error;
  }
  state = Status::Reading;
  Show();
  view_.Follow_Progress();
  if (!Wait_For_Engine() || engine_.Last_Operation_Failed.load()) {
    // After a failed or interrupted read, the engine gets up to the acknowledgement time-out to
    // become idle before the copy is deleted.
    engine_.Wait_Idle_For(clock_.Wall_Timeout_Ms(Tarm_SER::Acknowledge_Timeout_Ms));
    std::remove(copy.c_str());
    return Status::Error;
  }
  // Compare_Files deletes the copy in both outcomes; a mismatch reports Error_After_Read, not
  // Error.
  return Compare_Files(source, copy) ? Status::Ok : Status::Error_After_Read;
}
