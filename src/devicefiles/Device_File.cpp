/*
 * Shared steps of the device-description writers: joining lines with CR LF, turning a
 * Compile_Failure from a reading step into an error box, and saving with an error box that names
 * the path.
 */
#include "devicefiles/Device_File.h"

#include "base/File_Texts.h"
#include "base/Project_File_Reader.h"
#include "base/ULanguage.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"

std::string Crlf_Text(const Text_Lines& lines)
{
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

bool Read_Or_Show_Failure(const std::function<void()>& read)
{
  try {
    read();
    return true;
  } catch (const Compile_Failure& failure) {
    Show_Message(Box_Kind::Error, failure.what());
    return false;
  }
}

bool Save_Device_File(const std::string& path, const std::string& text)
{
  // A path that is an existing folder is refused before anything is written.
  if (!Directory_Exists(path) && Write_File_Atomic(path, text)) return true;
  Show_Message(Box_Kind::Error, Lang(Text_File_Not_Written) + path);
  return false;
}
