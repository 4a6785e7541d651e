#pragma once
// The threads of this process, by id, as the system lists them.
#include <filesystem>
#include <set>
#include <string>

inline std::set<std::string> Process_Threads()
{
  std::set<std::string> ids;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
    ids.insert(entry.path().filename().string());
  return ids;
}
