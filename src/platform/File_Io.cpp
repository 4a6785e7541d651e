#include "platform/File_Io.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

std::string Join_Path(std::string_view folder, std::string_view name)
{
  std::string path(folder);
  while (!name.empty() && name.front() == Path_Separator) name.remove_prefix(1);
  if (!path.empty() && path.back() != Path_Separator) path += Path_Separator;
  path += name;
  return path;
}

bool Path_Exists(const std::string& path)
{
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

bool File_Exists(const std::string& path)
{
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Directory_Exists(const std::string& path)
{
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Create_Directory(const std::string& path)
{
  if (Directory_Exists(path)) return true;
  return mkdir(path.c_str(), 0777) == 0 || Directory_Exists(path);
}

std::vector<std::string> List_Folder(const std::string& folder, Entry_Kind kind)
{
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code kind_error;
    const bool wanted = kind == Entry_Kind::Folder ? entry->is_directory(kind_error) : entry->is_regular_file(kind_error);
    if (wanted) names.push_back(entry->path().filename().string());
  }
  return names;
}

namespace {

// Reads from `fd` to its end into `bytes`, which starts with room for `expected` bytes and grows when
// the file turns out longer. False on a read error.
bool Read_To_End(int fd, std::string& bytes, size_t expected)
{
  std::string content;
  content.resize(expected + 1);  // one byte more: a file of the expected length needs no growing
  size_t total = 0;
  for (;;) {
    if (total == content.size()) content.resize(content.size() * 2);
    const ssize_t got = read(fd, content.data() + total, content.size() - total);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) break;
    total += static_cast<size_t>(got);
  }
  content.resize(total);
  bytes = std::move(content);
  return true;
}

size_t Expected_Size(const struct stat& info) { return info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0; }

}  // namespace

bool Read_File_Bytes(const std::string& path, std::string& bytes)
{
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const bool ok = fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode) && Read_To_End(fd, bytes, Expected_Size(info));
  close(fd);
  return ok;
}

File_Read_Status Read_Regular_File(const std::string& path, std::string& bytes)
{
  // Without O_NONBLOCK, opening a pipe would wait for a writer before its kind could be seen.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Path_Exists(path) ? File_Read_Status::Failed : File_Read_Status::Missing;
  struct stat info {};
  File_Read_Status status = File_Read_Status::Failed;
  if (fstat(fd, &info) == 0) {
    if (!S_ISREG(info.st_mode))
      status = File_Read_Status::Not_A_File;
    else if (Read_To_End(fd, bytes, Expected_Size(info)))
      status = File_Read_Status::Read;
  }
  close(fd);
  return status;
}

namespace {

// The process's umask, read once while the program starts (before any thread exists): reading it
// means setting it, which is not safe while other threads create files.
const mode_t Process_Umask = [] {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}();

// Makes the rename itself durable.
void Sync_Folder_Of(const std::string& path)
{
  const size_t slash = path.find_last_of(Path_Separator);
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool Write_All(int fd, std::string_view bytes)
{
  while (!bytes.empty()) {
    ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

bool Write_File_Atomic(const std::string& path, std::string_view bytes)
{
  std::string temp_path = path + ".tmp-XXXXXX";
  int fd = mkstemp(temp_path.data());
  if (fd < 0) return false;
  bool ok = Write_All(fd, bytes) && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  if (ok) ok = chmod(temp_path.c_str(), 0666 & ~Process_Umask) == 0;
  if (ok) ok = std::rename(temp_path.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::remove(temp_path.c_str());
    return false;
  }
  Sync_Folder_Of(path);
  return true;
}

std::string Program_Directory()
{
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path().string();
  return exe.parent_path().string();
}
