/*
 * Simulates the gateway on a pseudo-terminal whose slave path is published under the configured
 * link. Start opens the terminal and runs Run on a thread, which gathers '\r'-ended lines. In
 * application mode only the go-to-boot line is acted on: it makes the link vanish and, unless
 * never_return is set, reappear as a new terminal in boot mode. In boot mode Handle_Frame parses
 * hex frames that write, read, erase or reset the program and external memories, answering through
 * Answer, which can pace replies like a serial line. The memories and log are shared with the test
 * thread under mutex_, and Sim_Options flags inject faults.
 */
#include "Gateway_Sim.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

long long Now_Us()
{
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int Hex_Digit(char c)
{
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lower case is not the protocol's
}

// Reads `digits` hex characters from offset, most significant first: "0A" gives 10. Running past
// the text or meeting any non-digit returns false.
bool Parse_Hex(const std::string& text, size_t offset, size_t digits, uint32_t& value)
{
  value = 0;
  for (size_t i = 0; i < digits; ++i) {
    int digit = offset + i < text.size() ? Hex_Digit(text[offset + i]) : -1;
    if (digit < 0) return false;
    value = value << 4 | static_cast<uint32_t>(digit);
  }
  return true;
}

// Zero-padded upper-case hex of the given width: Hex(0x78000, 6) gives "078000", which is the form
// the tests' log lines use.
std::string Hex(uint32_t value, int digits)
{
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

// A half-open range [start, limit) that a whole 128-byte block must lie in.
struct Region {
  uint32_t start;
  uint32_t limit;
};
// Where the updater may write program memory: firmware, "bank2.bin", "bank.bin".
constexpr Region Writable_Program[] = {{0x8000, 0x24000}, {0x56000, 0x68000}, {0x68000, 0x78000}};
// Identity reads at this address are logged as IDENTITY; CRC frames must target CRC_Address with
// exactly 12 bytes.
constexpr uint32_t Identity_Address = 0x78000;
constexpr uint32_t CRC_Address = 0x78100;

}  // namespace

// Both memories start erased to 0xFF, except the identity word in program memory.
Gateway_Sim::Gateway_Sim(Sim_Options options)
    : options_(std::move(options)), program_(Initial_Program_Memory(options_.identity)), external_(External_Size, 0xFF)
{
}

Gateway_Sim::~Gateway_Sim()
{
  Stop();
}

std::vector<uint8_t> Gateway_Sim::Initial_Program_Memory(uint32_t identity)
{
  std::vector<uint8_t> memory(Program_Size, 0xFF);
  // The identity is stored big-endian: 0x12345678 becomes 12 34 56 78 at 0x78000 to 0x78003.
  for (int i = 0; i < 4; ++i) memory[Identity_Address + static_cast<uint32_t>(i)] = static_cast<uint8_t>(identity >> (24 - 8 * i));
  return memory;
}

bool Gateway_Sim::Start(std::string& error)
{
  // in_boot_ is set before the thread exists; when the open fails no thread is made and error says
  // why.
  in_boot_ = options_.start_in_boot;
  if (!Open_Terminal(error)) return false;
  thread_ = std::thread([this] { Run(); });
  return true;
}

void Gateway_Sim::Stop()
{
  // Run and the reappear wait check stop_ between polls, sleeps and 5 ms steps; joining before
  // Close_Terminal keeps the thread off closed descriptors.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  Close_Terminal();
}

bool Gateway_Sim::Open_Terminal(std::string& error)
{
  int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    error = std::string("no pseudo-terminal: ") + std::strerror(errno);
    if (master >= 0) ::close(master);
    return false;
  }
  std::string slave_path = ptsname(master);
  // The simulator keeps the terminal's other end open, so that the terminal lives while the updater
  // has closed it; raw mode until the updater sets its own.
  int slave = ::open(slave_path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios settings{};
  if (slave < 0 || tcgetattr(slave, &settings) != 0) {
    error = "cannot open " + slave_path;
    ::close(master);
    if (slave >= 0) ::close(slave);
    return false;
  }
  cfmakeraw(&settings);
  tcsetattr(slave, TCSANOW, &settings);
  // The link is made under a temporary name and renamed over the real one, so the path is replaced
  // in one step even when an old link is still there.
  std::string temporary = options_.link + ".new";
  ::unlink(temporary.c_str());
  if (::symlink(slave_path.c_str(), temporary.c_str()) != 0 || ::rename(temporary.c_str(), options_.link.c_str()) != 0) {
    error = "cannot link " + options_.link + ": " + std::strerror(errno);
    ::close(master);
    ::close(slave);
    return false;
  }
  master_ = master;
  slave_ = slave;
  gone_ = false;
  // Counts every terminal opened, the first one included.
  ++terminals_;
  return true;
}

void Gateway_Sim::Close_Terminal()
{
  // Setting the descriptors to -1 lets a second call skip the closes, and removing the link is
  // what makes the port disappear for the updater.
  if (master_ >= 0) ::close(master_);
  if (slave_ >= 0) ::close(slave_);
  master_ = slave_ = -1;
  ::unlink(options_.link.c_str());
}

void Gateway_Sim::Vanish()
{
  Close_Terminal();
  // gone_ keeps Run idling in 10 ms sleeps until Open_Terminal clears it.
  gone_ = true;
}

int Gateway_Sim::Unread_By_The_Updater() const
{
  // The simulator holds the terminal's other end open too: its input queue is what the updater has
  // not read yet.
  int unread = 0;
  // A failed query counts as nothing unread.
  return ioctl(slave_, FIONREAD, &unread) == 0 ? unread : 0;
}

void Gateway_Sim::Log(const std::string& line)
{
  std::lock_guard lock(mutex_);
  log_.push_back(line);
}

void Gateway_Sim::Run()
{
  std::string pending;
  while (!stop_) {
    if (gone_) {
      usleep(10000);
      continue;
    }
    // A pending vanish waits until the updater has read all of the answer.
    if (vanish_at_us_ != 0 && Now_Us() >= vanish_at_us_ && Unread_By_The_Updater() == 0) {
      Log("VANISHED");
      Vanish();
      continue;
    }
    pollfd entry{master_, POLLIN, 0};
    // Polls every 1 ms while a vanish is due so it comes promptly, and every 20 ms otherwise.
    if (poll(&entry, 1, vanish_at_us_ != 0 ? 1 : 20) <= 0 || !(entry.revents & POLLIN)) continue;
    char chunk[1024];
    ssize_t count = ::read(master_, chunk, sizeof chunk);
    if (count <= 0) continue;
    // A frame's time starts at its first byte, and Answer's pacing counts from here.
    if (pending.empty()) frame_started_us_ = Now_Us();
    pending.append(chunk, static_cast<size_t>(count));
    size_t end;
    while (!gone_ && (end = pending.find('\r')) != std::string::npos) {
      std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      // The frame length includes the '\r'.
      frame_length_ = line.size() + 1;
      Handle_Line(line);
      ++lines_handled_;
      // Bytes left over belong to a next frame that has already arrived, so its time is taken now.
      if (!pending.empty()) frame_started_us_ = Now_Us();
    }
    // Input that reached a terminal that has vanished is dropped instead of being handled on the
    // next one.
    if (gone_) pending.clear();
  }
}

void Gateway_Sim::Handle_Line(const std::string& line)
{
  if (in_boot_) {
    Handle_Frame(line);
    return;
  }
  // Application mode acts only on this exact line; any other line is logged, cut to 20 characters.
  if (line != "GO_TO_BOOTO") {
    Log("APP IGNORED " + line.substr(0, 20));
    return;
  }
  Log("GO_TO_BOOT");
  Vanish();
  if (options_.never_return) return;
  // Waits reappear_ms in 5 ms steps and checks stop_ at each step, so 5 ms is a single step.
  for (int waited = 0; waited < options_.reappear_ms && !stop_; waited += 5) usleep(5000);
  std::string error;
  // The new terminal opens in boot mode; a failure is only logged, and the gateway stays gone.
  in_boot_ = true;
  if (!Open_Terminal(error)) Log("BAD " + error);
}

// Waits as long as the request and the answer would take on a paced line, then answers.
void Gateway_Sim::Answer(const std::string& text)
{
  if (options_.baud > 0) {
    // Ten bits per byte: a 128-byte write frame (14 + 256 + 2 + '\r' = 273 bytes) and "O.K.\r" (5
    // bytes) at 115200 baud give 278 * 10000000 / 115200 = 24131 us after the frame's first byte.
    long long line_us = static_cast<long long>(frame_length_ + text.size()) * 10'000'000 / options_.baud;
    long long due = frame_started_us_ + line_us;
    long long now = Now_Us();
    if (due > now) usleep(static_cast<useconds_t>(due - now));
  }
  size_t done = 0;
  while (done < text.size()) {
    ssize_t written = ::write(master_, text.data() + done, text.size() - done);
    // A failed write ends the answer without notice; bytes_answered_ counts only what went out.
    if (written <= 0) return;
    done += static_cast<size_t>(written);
    bytes_answered_ += static_cast<size_t>(written);
  }
}

bool Gateway_Sim::Write_Allowed(int type, uint32_t address, int count) const
{
  // Only whole, aligned 128-byte blocks are allowed: 0x23F80 fits the first area because 0x23F80 +
  // 128 = 0x24000, while 0x24000 is refused.
  if (count != 128 || address % 128 != 0) return false;
  if (type == 1) return address + 128 <= External_Size;
  if (type != 0) return false;
  for (const Region& region : Writable_Program)
    if (address >= region.start && address + 128 <= region.limit) return true;
  return false;
}

void Gateway_Sim::Handle_Frame(const std::string& frame)
{
  static const std::string Ack = "O.K.\r";
  static const std::string Refusal = "NO\r";
  uint32_t type = 0, address = 0, command = 0, count = 0;
  // The header is 2 hex digits of type, 6 of address, 2 of command and 4 of count, 14 characters
  // in all; a bad header is refused.
  if (!Parse_Hex(frame, 0, 2, type) || !Parse_Hex(frame, 2, 6, address) || !Parse_Hex(frame, 8, 2, command) ||
      !Parse_Hex(frame, 10, 4, count)) {
    Log("BAD header " + frame.substr(0, 14));
    Answer(Refusal);
    return;
  }
  std::string where = Hex(type, 2) + " " + Hex(address, 6);
  bool data_frame = command == 0x02 || command == 0x0B;
  // Other commands must be exactly the header, and a wrong length gets no answer at all.
  if (!data_frame && frame.size() != 14) {
    Log("BAD length " + where);
    return;
  }
  if (data_frame) {
    std::vector<uint8_t> data(count);
    uint8_t check = 0;
    // Data frames carry 2 hex digits per byte plus a 2-digit XOR check: a count of 128 needs 14 +
    // 256 + 2 = 272 characters.
    bool hex_ok = frame.size() == 14 + 2 * count + 2;
    for (uint32_t i = 0; hex_ok && i < count; ++i) {
      uint32_t value = 0;
      hex_ok = Parse_Hex(frame, 14 + 2 * i, 2, value);
      data[i] = static_cast<uint8_t>(value);
      check ^= data[i];
    }
    uint32_t sent_check = 0;
    if (!hex_ok || !Parse_Hex(frame, 14 + 2 * count, 2, sent_check) || sent_check != check) {
      Log("BAD data " + where);
      Answer(Refusal);
      return;
    }
    // Command 0x0B only stores 12 bytes at CRC_Address in program memory.
    if (command == 0x0B) {
      if (type != 0 || address != CRC_Address || count != 12) {
        Log("BAD crc " + where);
        Answer(Refusal);
        return;
      }
      Log("CRC " + where);
      {
        std::lock_guard lock(mutex_);
        std::copy(data.begin(), data.end(), program_.begin() + CRC_Address);
      }
      Answer(Ack);
      // The terminal hands the answer over on its own time: the port goes 200 ms later, and not before
      // the updater has read it.
      if (options_.vanish_after_crc) vanish_at_us_ = Now_Us() + 200000;
      return;
    }
    // writes_seen_ counts every write frame that passed its check, refused ones included, so
    // refuse_write_once indexes from 0 in arrival order.
    int index = writes_seen_++;
    if (!Write_Allowed(static_cast<int>(type), address, static_cast<int>(count))) {
      Log("BAD address " + where);
      Answer(Refusal);
      return;
    }
    // The fault options are tried in this order: vanish after that many acknowledged writes, stay
    // silent, then refuse one index.
    if (options_.vanish_after_writes >= 0 && writes_acknowledged_ >= options_.vanish_after_writes) {
      Log("WRITE " + where + " VANISHED");
      Vanish();
      return;
    }
    if (options_.silent_writes) {
      Log("WRITE " + where + " SILENT");
      return;
    }
    if (index == options_.refuse_write_once) {
      Log("WRITE " + where + " REFUSED");
      Answer(Refusal);
      return;
    }
    Log("WRITE " + where);
    {
      std::lock_guard lock(mutex_);
      std::vector<uint8_t>& memory = type == 0 ? program_ : external_;
      std::copy(data.begin(), data.end(), memory.begin() + address);
    }
    ++writes_acknowledged_;
    Answer(Ack);
    return;
  }
  switch (command) {
    case 0x03: {
      std::vector<uint8_t>& memory = type == 0 ? program_ : external_;
      // A read takes 1 to 128 bytes of program (type 0) or external (type 1) memory within its
      // bounds; a bad read gets no answer.
      if (type > 1 || count == 0 || count > 128 || address + count > memory.size()) {
        Log("BAD read " + where);
        return;
      }
      bool identity = type == 0 && address == Identity_Address;
      Log((identity ? "IDENTITY " : "READ ") + where);
      if (identity && options_.silent_identity) return;
      // Identity reads never count as block reads, so bad_read_check_once indexes only the other
      // reads.
      bool bad_check = identity ? options_.bad_identity_check : block_reads_seen_++ == options_.bad_read_check_once;
      std::string answer;
      uint8_t check = 0;
      {
        std::lock_guard lock(mutex_);
        for (uint32_t i = 0; i < count; ++i) {
          uint8_t value = memory[address + i];
          // corrupt_read_address flips the byte with 0x55 only in the answer, and the stored
          // memory stays unchanged.
          if (type == 0 && static_cast<long>(address + i) == options_.corrupt_read_address) value ^= 0x55;
          answer += Hex(value, 2);
          check ^= value;
        }
      }
      // Flipping the check's lowest bit makes the answer fail the updater's XOR check.
      if (bad_check) check ^= 0x01;
      Answer(answer + Hex(check, 2));
      return;
    }
    case 0x04:
      // Erase accepts only type 1, address 0 and count 0, and fills all of external memory with
      // 0xFF.
      if (type != 1 || address != 0 || count != 0) {
        Log("BAD erase " + where);
        Answer(Refusal);
        return;
      }
      Log("ERASE " + where);
      {
        std::lock_guard lock(mutex_);
        std::fill(external_.begin(), external_.end(), 0xFF);
      }
      Answer(Ack);
      return;
    case 0x41:
      // Reset sends no answer and leaves boot mode, so later lines must again be the go-to-boot
      // line.
      if (type != 0 || address != 0 || count != 0) {
        Log("BAD reset " + where);
        return;
      }
      Log("RESET " + where);
      in_boot_ = false;
      return;
    default:
      Log("BAD command " + Hex(command, 2) + " " + where);
      Answer(Refusal);
  }
}

std::vector<std::string> Gateway_Sim::Frame_Log() const
{
  // Returns a copy taken under the lock, so the test thread can read while Run is still logging.
  std::lock_guard lock(mutex_);
  return log_;
}

std::vector<uint8_t> Gateway_Sim::Program_Memory() const
{
  std::lock_guard lock(mutex_);
  return program_;
}

std::vector<uint8_t> Gateway_Sim::External_Memory() const
{
  std::lock_guard lock(mutex_);
  return external_;
}
