#pragma once
// Files and paths on this host.
#include <string>
#include <string_view>
#include <vector>

// The host's path separator and executable suffix (a program named "X.exe" is started as "X" + suffix).
inline constexpr char Path_Separator = '/';
inline constexpr std::string_view Exe_Suffix = "";

// Joins two path parts with exactly one separator between them.
std::string Join_Path(std::string_view folder, std::string_view name);

// Anything at `path`, whatever its kind.
bool Path_Exists(const std::string& path);
// A regular file at `path`.
bool File_Exists(const std::string& path);
bool Directory_Exists(const std::string& path);
// Creates the folder (not its parents); true when it exists afterwards.
bool Create_Directory(const std::string& path);

enum class Entry_Kind { Folder, File };
// The names of the folders or the regular files in `folder` (links followed), in the order the
// system gives them; what cannot be read is left out, a folder that cannot be read gives none.
std::vector<std::string> List_Folder(const std::string& folder, Entry_Kind kind);

// Reads the whole file into `bytes`; false when it is a folder or cannot be opened or read.
bool Read_File_Bytes(const std::string& path, std::string& bytes);

enum class File_Read_Status {
  Read,        // `bytes` holds the whole file
  Missing,     // nothing at `path`
  Not_A_File,  // something that is no regular file (a folder, a pipe, a device): not opened for reading
  Failed,      // a regular file that could not be opened or read
};
// Reads a regular file whole into `bytes`, sized once from the file's length: one open, one status
// and normally two reads. What is no regular file is never read, so a pipe cannot block the caller.
File_Read_Status Read_Regular_File(const std::string& path, std::string& bytes);

// Writes the whole file through a temporary file beside it, flushed to disk and then renamed over the
// old file, so that a failed save never leaves half a file. False when any step fails; the old file
// is then untouched and the temporary file is removed.
bool Write_File_Atomic(const std::string& path, std::string_view bytes);

// The folder of the running program, without a trailing separator.
std::string Program_Directory();
