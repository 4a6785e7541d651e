/*
 * Turns a project file into values for the compiler, or stops the compile. Project_Xml_File loads
 * the document. Its Root_Reader, or a reader built on any child node with a context suffix, pulls
 * out children and attributes. Any mandatory read that finds nothing, or finds no number, ends in
 * Fail_Compile. Messages are built from language texts, the item's name, the file name and the
 * context string, so the first bad item ends the whole compile.
 */
#include "base/Project_File_Reader.h"

#include "base/File_Texts.h"
#include "base/ULanguage.h"
#include "platform/Conversions.h"
#include "platform/File_Io.h"
#include "platform/Xml_Document.h"

void Fail_Compile(const std::string& message) { throw Compile_Failure(message); }

// The context helpers turn 0-based positions into the 1-based numbers users see: Device_Context(1)
// ends in "2", and Row_Context(3, list) ends in "4" followed by the list name. Slave_Context shows
// the address unchanged.
std::string Slave_Context(int64_t address) { return Lang(Text_Slave_Context) + std::to_string(address); }
std::string Device_Context(std::size_t position) { return Lang(Text_Device_Context) + std::to_string(position + 1); }
std::string Row_Context(std::size_t position, const std::string& list)
{
  return Lang(Text_Row_Context) + std::to_string(position + 1) + Lang(Text_Of_List) + list;
}

Xml_Item_Reader::Xml_Item_Reader(pugi::xml_node node, std::string file_name, std::string context)
    : node_(node), file_name_(std::move(file_name)), context_(std::move(context))
{
}

void Xml_Item_Reader::Fail_Missing(int first_text, const char* name) const
{
  Fail_Compile(Lang(first_text) + name + Lang(Text_In_File) + file_name_ + context_);
}

void Xml_Item_Reader::Fail_Not_A_Number(int first_text, const char* name, const std::string& text) const
{
  Fail_Compile(Lang(first_text) + name + " = \"" + text + "\"" + Lang(Text_In_File) + file_name_ + context_);
}

pugi::xml_node Xml_Item_Reader::Required_Child(const char* name) const
{
  pugi::xml_node child = node_.child(name);
  // Fail_Missing never returns, so the return below only ever hands back a node that exists.
  if (!child) Fail_Missing(Text_Missing_Element, name);
  return child;
}

std::string Xml_Item_Reader::Required_Text(const char* name) const { return Required_Child(name).text().get(); }

int64_t Xml_Item_Reader::Required_Int(const char* name) const
{
  const std::string text = Required_Text(name);
  int64_t value = 0;
  if (!Try_Str_To_Int64(text, value)) Fail_Not_A_Number(Text_Element_Not_A_Number, name, text);
  return value;
}

bool Xml_Item_Reader::Try_Int(const char* name, int64_t& value) const
{
  pugi::xml_node child = node_.child(name);
  return child && Try_Str_To_Int64(child.text().get(), value);
}

int64_t Xml_Item_Reader::Int_Or(const char* name, int64_t fallback) const
{
  int64_t value = 0;
  return Try_Int(name, value) ? value : fallback;
}

std::string Xml_Item_Reader::Text_Or(const char* name, const std::string& fallback) const
{
  pugi::xml_node child = node_.child(name);
  // An element that exists but is empty gives an empty string, not the fallback.
  return child ? std::string(child.text().get()) : fallback;
}

bool Xml_Item_Reader::Text_Is(const char* name, const char* text) const
{
  pugi::xml_node child = node_.child(name);
  return child && std::string_view(child.text().get()) == text;
}

int64_t Xml_Item_Reader::Required_Item_Int(pugi::xml_node item) const
{
  const std::string text = item.text().get();
  int64_t value = 0;
  // The message uses the item's own element name, because a list item is passed in as a node
  // rather than looked up by name.
  if (!Try_Str_To_Int64(text, value)) Fail_Not_A_Number(Text_Element_Not_A_Number, item.name(), text);
  return value;
}

std::string Xml_Item_Reader::Required_Attribute(const char* name) const
{
  pugi::xml_attribute attribute = node_.attribute(name);
  if (!attribute) Fail_Missing(Text_Missing_Attribute, name);
  return attribute.value();
}

int64_t Xml_Item_Reader::Required_Attribute_Int(const char* name) const
{
  const std::string text = Required_Attribute(name);
  int64_t value = 0;
  if (!Try_Str_To_Int64(text, value)) Fail_Not_A_Number(Text_Attribute_Not_A_Number, name, text);
  return value;
}

int64_t Xml_Item_Reader::Attribute_Int_Or(const char* name, int64_t fallback) const
{
  pugi::xml_attribute attribute = node_.attribute(name);
  int64_t value = 0;
  return attribute && Try_Str_To_Int64(attribute.value(), value) ? value : fallback;
}

Project_Xml_File::Project_Xml_File(const std::string& project_folder, std::string file_name)
    : file_name_(std::move(file_name)), path_(Join_Path(project_folder, file_name_))
{
}

bool Project_Xml_File::Load()
{
  switch (Load_Xml_File(path_, doc_, root_)) {
    case Xml_Load_Result::Loaded: return true;
    case Xml_Load_Result::Missing: return false;
    case Xml_Load_Result::Malformed: break;
  }
  // Reached only for Malformed; the message carries the file name, not the full path.
  Fail_Compile(Lang(Text_Malformed_Xml) + file_name_);
}
