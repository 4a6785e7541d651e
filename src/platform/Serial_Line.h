#pragma once
// A serial port on this host, opened by its device path (/dev/ttyACM0, or a pseudo-terminal) in raw
// mode, 115200 baud, 8 data bits, no parity, 1 stop bit, without flow control. Every failure of the
// device is reported to the caller; none ends the program.
#include <cstddef>
#include <string>
#include <string_view>

class Serial_Line {
 public:
  enum class Wait_Result { Data, Timeout, Failed };

  Serial_Line() = default;
  ~Serial_Line();
  Serial_Line(const Serial_Line&) = delete;
  Serial_Line& operator=(const Serial_Line&) = delete;

  // Opens and configures the port, then raises DTR (a port without modem lines, such as a
  // pseudo-terminal, is no error). False when the port cannot be opened or is not a terminal.
  bool Open(const std::string& device_path);
  void Close();
  bool Is_Open() const { return fd_ >= 0; }

  // Discards what is waiting in both directions.
  bool Purge();
  // Bytes waiting to be read; -1 when the port is closed or failed.
  int Queued();
  // Writes every byte; false on a closed or failed port.
  bool Write(std::string_view bytes);
  // Reads what is waiting, at most `max` bytes; -1 on a closed or failed port.
  int Read(char* buffer, size_t max);
  // Waits up to `ms` milliseconds for data to read; Failed once the device has gone and nothing is
  // left to read.
  Wait_Result Wait_Readable(int ms);

 private:
  int fd_ = -1;
};
