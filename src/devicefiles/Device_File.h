#pragma once
// What the three device-description writers share: the text of a file as lines ended by CR LF, the
// failure of a reading step shown in an error box, and the one atomic save that leaves the old file
// in place when it fails.
#include <functional>
#include <string>
#include <vector>

using Text_Lines = std::vector<std::string>;

// Every line followed by CR LF, the last one too.
std::string Crlf_Text(const Text_Lines& lines);

// Runs `read`; a Compile_Failure it raises is shown in an error box. True when `read` finished.
bool Read_Or_Show_Failure(const std::function<void()>& read);

// Replaces the file at `path` with `text` in one piece. When that fails an error box names the path
// (text 1131), the old file stays as it was, and the result is false.
bool Save_Device_File(const std::string& path, const std::string& text);
