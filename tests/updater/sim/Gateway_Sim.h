#pragma once
// A simulated gateway behind a pseudo-terminal, for the updater's tests and benchmark. It publishes a
// stable path (a symbolic link to the pseudo-terminal) and behaves first as the gateway's application,
// which understands only the go-to-boot text, then as its bootloader: on go-to-boot the terminal goes
// away and a new one appears behind the same link, as a USB device does. The bootloader keeps a memory
// image, checks every frame it receives (upper-case hex, data check, addresses inside the regions) and
// logs one line per frame. Switches inject the faults the tests need.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Sim_Options {
  std::string link;               // the stable path the updater opens
  bool start_in_boot = false;     // skip the application phase
  int reappear_ms = 100;          // gap between the old terminal going and the new one appearing
  bool never_return = false;      // after go-to-boot the port never comes back
  uint32_t identity = 0x00094104; // identity word at 0x78000, most significant byte first
  bool silent_identity = false;   // no answer to the identity read
  bool bad_identity_check = false;  // identity answer with a wrong check byte
  int refuse_write_once = -1;     // the n-th write frame (from 0) is refused once
  int bad_read_check_once = -1;   // the n-th block read (from 0, identity reads not counted) gets a wrong check once
  long corrupt_read_address = -1; // the byte at this program address always reads back altered (valid check)
  int vanish_after_writes = -1;   // the port goes for good at the write frame after this many acknowledged ones
  bool silent_writes = false;     // write frames get no answer
  bool vanish_after_crc = false;  // the port goes for good 200 ms after the checksum record's acknowledgement,
                                  // once the updater has read it
  int baud = 0;                   // pace the line at this rate (10 bits a byte); 0: unpaced
};

class Gateway_Sim {
 public:
  static constexpr uint32_t Program_Size = 0x80000;
  static constexpr uint32_t External_Size = 0x20000;

  explicit Gateway_Sim(Sim_Options options);
  ~Gateway_Sim();
  Gateway_Sim(const Gateway_Sim&) = delete;
  Gateway_Sim& operator=(const Gateway_Sim&) = delete;

  bool Start(std::string& error);
  void Stop();

  std::vector<std::string> Frame_Log() const;
  std::vector<uint8_t> Program_Memory() const;
  std::vector<uint8_t> External_Memory() const;
  // The memory image of a fresh gateway: all 0xFF but the identity word.
  static std::vector<uint8_t> Initial_Program_Memory(uint32_t identity);
  bool In_Boot() const { return in_boot_.load(); }
  int Terminals_Created() const { return terminals_.load(); }
  // Lines (frames, or texts to the application) handled so far, their answers written, and the bytes
  // of those answers.
  int Lines_Handled() const { return lines_handled_.load(); }
  size_t Bytes_Answered() const { return bytes_answered_.load(); }

 private:
  bool Open_Terminal(std::string& error);
  void Close_Terminal();
  void Run();
  void Handle_Line(const std::string& line);
  void Handle_Frame(const std::string& frame);
  void Answer(const std::string& text);
  void Vanish();
  // Bytes written to the updater that it has not read yet.
  int Unread_By_The_Updater() const;
  void Log(const std::string& line);
  bool Write_Allowed(int type, uint32_t address, int count) const;

  Sim_Options options_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> in_boot_{false};
  std::atomic<int> terminals_{0};
  std::atomic<int> lines_handled_{0};
  std::atomic<size_t> bytes_answered_{0};
  int master_ = -1;
  int slave_ = -1;
  bool gone_ = false;
  long long frame_started_us_ = 0;
  long long vanish_at_us_ = 0;  // 0: no vanishing planned
  size_t frame_length_ = 0;
  int writes_seen_ = 0;
  int writes_acknowledged_ = 0;
  int block_reads_seen_ = 0;
  mutable std::mutex mutex_;  // guards the memories and the log
  std::vector<uint8_t> program_;
  std::vector<uint8_t> external_;
  std::vector<std::string> log_;
};
