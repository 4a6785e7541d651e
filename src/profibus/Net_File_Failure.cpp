/*
 * Turns a network file result into one message: the text for the failure, the element, the file
 * name without its folder, and the place in the file. An Ok result gives an empty text.
 */
#include "profibus/Net_File_Failure.h"

#include "base/File_Texts.h"
#include "base/Project_File_Reader.h"
#include "base/ULanguage.h"

#include <filesystem>

std::string Net_File_Failure(const Net_File_Result& result)
{
  const std::string file = std::filesystem::path(result.File).filename().string();
  const bool in_row = !result.List.empty();
  const auto position = static_cast<std::size_t>(result.Item);
  // An Item below 0 names no place. A result with a List names a row of that list; otherwise the
  // Item names a Device entry.
  const std::string context = result.Item < 0 ? "" : in_row ? Row_Context(position, result.List) : Device_Context(position);
  switch (result.Status) {
    case Net_File_Status::Ok:
      return "";
    case Net_File_Status::Missing_Element:
      return Lang(in_row ? Text_Missing_Attribute : Text_Missing_Element) + result.Element + Lang(Text_In_File) + file +
             context;
    case Net_File_Status::Bad_Number:
      return Lang(in_row ? Text_Attribute_Not_A_Number : Text_Element_Not_A_Number) + result.Element +
             Lang(Text_In_File) + file + context;
    case Net_File_Status::Unsafe_File_Name:
      return Lang(Text_Unsafe_File_Name) + result.Element + Lang(Text_In_File) + file + context;
    case Net_File_Status::Write_Failed:
      // A write failure names the full path, not the bare file name, and gives no place.
      return Lang(Text_File_Not_Written) + result.File;
    case Net_File_Status::Malformed:
      break;
  }
  // Malformed leaves the switch and gets this message.
  return Lang(Text_Malformed_Xml) + file;
}
