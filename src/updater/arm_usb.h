#pragma once
// The bootloader engine: runs one memory operation at a time on its own thread, block by block over
// the serial line, while the window's thread requests operations and watches the progress fields.
//
// Handover: the window writes an operation's parameters and then publishes the new state in `stato`
// (release); the engine reads the parameters only after it has seen that state (acquire) and publishes
// idle only after it has finished with them. The state word, the progress fields and the results are
// atomic words that the window may read at any time.
#include "platform/Serial_Line.h"
#include "updater/Boot_Protocol.h"
#include "updater/Engine_Clock.h"
#include "updater/Port_List.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class Tarm_SER {
 public:
  // Values of `stato`.
  static constexpr int State_Idle = 0;
  static constexpr int State_Erase = 4;
  static constexpr int State_Read = 5;
  static constexpr int State_Write = 6;
  static constexpr int State_Reset = 7;
  static constexpr int State_Identity = 10;
  static constexpr int State_CRC_FW = 26;

  // Request results besides 1 (started).
  static constexpr int Busy = -1;
  static constexpr int File_Error = -2;
  static constexpr int Out_Of_Region = -3;

  // A block (or the checksum record) that fails this many times in a row ends its operation as failed.
  static constexpr int Max_Attempts = 10;

  // Time-outs and pauses, in the clock's milliseconds.
  static constexpr int Poll_Ms = 10;
  static constexpr int Acknowledge_Timeout_Ms = 1100 * Poll_Ms;
  static constexpr int Read_Timeout_Ms = 50 * Poll_Ms;
  static constexpr int Erase_Pause_Ms = 30;
  static constexpr int Boot_Wait_Steps = 10;
  static constexpr int Boot_Wait_Step_Ms = 50;
  static constexpr int Boot_Port_Polls = 41;
  static constexpr int Boot_Port_Poll_Ms = 50;

  explicit Tarm_SER(Engine_Clock& clock = Program_Clock());
  ~Tarm_SER();
  Tarm_SER(const Tarm_SER&) = delete;
  Tarm_SER& operator=(const Tarm_SER&) = delete;

  // Starts the engine thread, which opens `Com_Port` and then serves requests. Called once.
  void Start();
  // Waits (wall-clock milliseconds at most) until the engine thread has tried to open its port.
  bool Wait_Port_Init(int wall_ms);

  std::string Com_Port;   // set before Start, never changed afterwards
  std::string filename;   // file of the next read or write request

  std::atomic<int> res_connessione{0};  // 1 while the port is open
  std::atomic<int> stato{State_Idle};
  std::atomic<int> nciclo{0};           // blocks done in the current operation
  std::atomic<int32_t> Protection{-1};  // identity word of the last identity read; -1 when none
  std::atomic<int> degub{0};            // diagnostic counter
  std::atomic<uint32_t> indice_memoria{0};
  std::atomic<uint32_t> indice_memoria_start{0};
  std::atomic<uint32_t> indice_memoria_end{0};
  std::atomic<uint8_t> ErrorLastCommand{0};       // an exchange failed since the request
  std::atomic<bool> Last_Operation_Failed{false};  // the last operation ended without completing

  // The checksum record prepared by the last firmware write.
  uint32_t CRC_FW_Start = 0;
  uint32_t CRC_FW_Stop = 0;
  uint32_t CRC_FW_CRC = 0;

  // Requests; each returns at once and the engine does the work.
  int read_mem_prg(int section, uint32_t Dim);
  int write_mem_prg(int section, uint32_t& Dim);
  int read_mem_ext(int section, uint32_t Dim);
  int write_mem_ext(int section, uint32_t& Dim);
  int del_mem_ext();
  int read_protection();
  int write_CRC_FW();
  int reset_scheda();
  // Stops the current operation; the engine finishes the exchange in progress and closes its file.
  int blocca_operazioni();

  // Switches the running gateway into its bootloader and reopens the port after the fixed wait.
  // Runs on the caller's thread while the engine is idle; `process_messages` is called between the
  // waits so that the window stays alive.
  void Go_To_Boot(const std::function<void()>& process_messages);
  // The serial ports present, from the system's list; no port is opened.
  static std::vector<Serial_Port_Entry> SetupEnumAvailableComPorts();
  // One poll of Go_To_Boot: whether `Com_Name` (a device path) is in the list.
  static bool find_Com(const std::string& Com_Name);
  // Service test: asks external memory for 57 bytes at 0 and reads the answer on the caller's thread.
  bool read();

  // True when no operation is requested or still finishing.
  bool Is_Idle() const;
  // Waits up to `wall_ms` for the engine to become idle; true when it is.
  bool Wait_Idle_For(int wall_ms);
  // Stops the operation in progress and asks the thread to end, without waiting for it.
  void Request_Terminate();

 private:
  enum class Exchange { Ok, Refused, Port_Failed };

  int Request_Read(const Boot::Memory_Region& region, bool region_found, uint32_t Dim);
  int Request_Write(const Boot::Memory_Region& region, bool region_found, uint32_t& Dim, bool checksum);
  int Request_Simple(int state);
  // Clears the outcome of the last operation (and the diagnosis counters when asked).
  void Begin_Request(bool clear_diagnosis);
  void Set_Range(int type, uint32_t start, uint32_t end);
  void Publish(int state);

  void Execute();
  void Serve(int state);
  void Serve_Read_Block();
  void Serve_Write_Block();
  void Serve_CRC_FW();
  void Serve_Erase();
  void Serve_Identity();
  // A failed exchange of a repeated step: true when the operation goes on.
  bool Count_Failure(Exchange result);
  void Finish_Operation(bool failed);

  bool send_cmd(int type, uint32_t address, int count, int command);
  bool send_data(int type, uint32_t address, int count, int command);
  Exchange wait_OK();
  Exchange read_data();
  // Waits for data up to `ms` clock milliseconds, in slices that notice a termination request.
  Serial_Line::Wait_Result Wait_Data(long long ms);
  bool Read_Queued(std::string& answer);
  void Discard_Queued();

  Engine_Clock& clock_;
  Serial_Line line_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool port_init_done_ = false;  // guarded by mutex_
  std::atomic<bool> active_{false};
  std::atomic<bool> terminate_{false};

  // Operation data, written by the requester before publishing its state.
  int tipo_memoria = Boot::Type_Program;
  std::FILE* FileHandle = nullptr;
  bool CRC_FW_Enable = false;
  bool Prev_Write_Error = false;
  uint32_t write_data_end_ = 0;  // one past the file's last byte in device memory
  int failures_in_a_row_ = 0;
  uint8_t buf_rd[Boot::Block_Size + 1] = {};
  uint8_t buf_count = 0;
};
