/*
 * Lists serial devices by reading two system directories. The stable links in /dev/serial/by-id
 * are resolved to their device paths first, then the tty class entries that have a driver are
 * added. A set of paths shared by both passes keeps only the first listing of each device, so a
 * port found through by-id keeps its stable name rather than its driver's.
 */
#include "updater/Port_List.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

void Add_By_Id(std::vector<Serial_Port_Entry>& ports, std::set<std::string>& seen)
{
  std::error_code error;
  std::vector<Serial_Port_Entry> found;
  // A missing directory sets the error and gives an empty iteration, so a host without by-id links
  // adds nothing here.
  for (const fs::directory_entry& link : fs::directory_iterator("/dev/serial/by-id", error)) {
    // Resolving the link gives the real /dev path, the same form the tty pass produces, so the set
    // catches the duplicate.
    fs::path target = fs::canonical(link.path(), error);
    if (error) continue;
    found.push_back({target.string(), link.path().filename().string()});
  }
  // Sorting happens within each pass only, so every by-id port still comes before every tty port.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
  for (const Serial_Port_Entry& entry : found)
    if (seen.insert(entry.path).second) ports.push_back(entry);
}

void Add_Class_Tty(std::vector<Serial_Port_Entry>& ports, std::set<std::string>& seen)
{
  std::error_code error;
  std::vector<Serial_Port_Entry> found;
  for (const fs::directory_entry& tty : fs::directory_iterator("/sys/class/tty", error)) {
    std::error_code link_error;
    fs::path driver = fs::read_symlink(tty.path() / "device" / "driver", link_error);
    if (link_error) continue;  // virtual terminals and consoles belong to no device
    std::string name = tty.path().filename().string();
    found.push_back({"/dev/" + name, driver.filename().string()});
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
  for (const Serial_Port_Entry& entry : found)
    if (seen.insert(entry.path).second) ports.push_back(entry);
}

}  // namespace

std::vector<Serial_Port_Entry> List_Serial_Ports()
{
  std::vector<Serial_Port_Entry> ports;
  std::set<std::string> seen;
  Add_By_Id(ports, seen);
  Add_Class_Tty(ports, seen);
  return ports;
}

std::string Port_Entry_Text(const Serial_Port_Entry& entry)
{
  return entry.path + ": = " + entry.name;
}
