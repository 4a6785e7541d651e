/*
 * Wraps one nonblocking descriptor for a terminal device. Open configures it raw at 115200 and
 * raises DTR. The read, write and wait calls turn EINTR and EAGAIN into retries, zero counts or
 * timeouts, so callers see only data, a timeout or a failure. Close may be called repeatedly, and
 * Open first closes any port already held.
 */
#include "platform/Serial_Line.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

bool Set_Raw_115200(int fd)
{
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) return false;
  cfmakeraw(&settings);
  // Clears the size, parity, two-stop-bit and RTS/CTS bits, then sets 8 data bits; CLOCAL ignores
  // the modem status lines and CREAD enables the receiver.
  settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  settings.c_cflag |= CS8 | CLOCAL | CREAD;
  settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  // VMIN and VTIME of zero make read return at once with whatever is waiting, even nothing.
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 0;
  cfsetispeed(&settings, B115200);
  cfsetospeed(&settings, B115200);
  return tcsetattr(fd, TCSANOW, &settings) == 0;
}

void Raise_Dtr(int fd)
{
  int lines = TIOCM_DTR;
  (void)ioctl(fd, TIOCMBIS, &lines);  // pseudo-terminals have no modem lines: not an error
}

}  // namespace

Serial_Line::~Serial_Line()
{
  Close();
}

bool Serial_Line::Open(const std::string& device_path)
{
  Close();
  // O_NONBLOCK keeps open from hanging while waiting for carrier and makes later reads and writes
  // return EAGAIN instead of blocking; O_NOCTTY keeps the port from becoming the controlling
  // terminal.
  int fd = ::open(device_path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  if (!Set_Raw_115200(fd)) {
    ::close(fd);
    return false;
  }
  Raise_Dtr(fd);
  fd_ = fd;
  return true;
}

void Serial_Line::Close()
{
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool Serial_Line::Purge()
{
  return fd_ >= 0 && tcflush(fd_, TCIOFLUSH) == 0;
}

int Serial_Line::Queued()
{
  int count = 0;
  if (fd_ < 0 || ioctl(fd_, FIONREAD, &count) != 0) return -1;
  return count;
}

bool Serial_Line::Write(std::string_view bytes)
{
  if (fd_ < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (written > 0) {
      done += static_cast<size_t>(written);
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    // With the output buffer full, waits up to one second for room; a timeout or an error or
    // hang-up on the port fails the write, possibly after some bytes went out.
    if (written < 0 && errno == EAGAIN) {
      pollfd entry{fd_, POLLOUT, 0};
      if (poll(&entry, 1, 1000) > 0 && !(entry.revents & (POLLERR | POLLHUP | POLLNVAL))) continue;
    }
    return false;
  }
  return true;
}

int Serial_Line::Read(char* buffer, size_t max)
{
  if (fd_ < 0) return -1;
  for (;;) {
    ssize_t count = ::read(fd_, buffer, max);
    if (count >= 0) return static_cast<int>(count);
    if (errno == EINTR) continue;
    // On this nonblocking descriptor EAGAIN means nothing is waiting, reported as zero bytes.
    if (errno == EAGAIN) return 0;
    return -1;
  }
}

Serial_Line::Wait_Result Serial_Line::Wait_Readable(int ms)
{
  if (fd_ < 0) return Wait_Result::Failed;
  pollfd entry{fd_, POLLIN, 0};
  // A negative wait becomes a poll that does not wait; an interrupted poll below counts as a
  // timeout, not a failure.
  int result = poll(&entry, 1, ms < 0 ? 0 : ms);
  if (result < 0) return errno == EINTR ? Wait_Result::Timeout : Wait_Result::Failed;
  if (result == 0) return Wait_Result::Timeout;
  // A device that went away reports a hang-up (often with POLLIN): data still queued is read first.
  bool ended = entry.revents & (POLLERR | POLLHUP | POLLNVAL);
  if (ended && Queued() <= 0) return Wait_Result::Failed;
  return Wait_Result::Data;
}
