/*
 * Loads, builds, writes and reads XML with pugixml, following the file conventions of the project
 * and settings files. Both loaders clear `root`, parse with comments, the declaration and
 * processing instructions kept as nodes, and pass the result to Finish_Load, which takes the first
 * top-level element as the root. Writing starts from Begin_Xml_Document, adds elements under the
 * root, and turns the tree into raw text with no declaration before the text goes to the file. The
 * guarded readers are built on the mandatory ones and use their false result to choose the
 * fallback.
 */
#include "platform/Xml_Document.h"

#include "platform/Conversions.h"
#include "platform/File_Io.h"

#include <sstream>

namespace {

// Besides the defaults, comments, the declaration and processing instructions become nodes of
// their own, so First_Element has to step over them to find the root.
constexpr unsigned Parse_Options = pugi::parse_default | pugi::parse_comments | pugi::parse_declaration | pugi::parse_pi;

Xml_Load_Result Finish_Load(pugi::xml_parse_result parsed, pugi::xml_document& doc, pugi::xml_node& root)
{
  // A document that parses but holds no element at the top, for example only a comment, gives
  // Malformed at the next step, with `root` left empty.
  if (!parsed) return Xml_Load_Result::Malformed;
  root = First_Element(doc);
  return root ? Xml_Load_Result::Loaded : Xml_Load_Result::Malformed;
}

}  // namespace

Xml_Load_Result Load_Xml_File(const std::string& path, pugi::xml_document& doc, pugi::xml_node& root)
{
  // Cleared first, so on Missing or Malformed the caller never keeps a root from an earlier load.
  root = {};
  if (!Path_Exists(path)) return Xml_Load_Result::Missing;
  // A folder, pipe or device in the file's place is a file that cannot be read, not a missing one.
  if (!File_Exists(path)) return Xml_Load_Result::Malformed;
  // Read by the parser into the one buffer that it parses in place (a network file runs to megabytes).
  return Finish_Load(doc.load_file(path.c_str(), Parse_Options), doc, root);
}

Xml_Load_Result Load_Xml_Text(std::string_view text, pugi::xml_document& doc, pugi::xml_node& root)
{
  root = {};
  return Finish_Load(doc.load_buffer(text.data(), text.size(), Parse_Options), doc, root);
}

pugi::xml_node Begin_Xml_Document(pugi::xml_document& doc, const char* root_name)
{
  doc.reset();
  return doc.append_child(root_name);
}

void Add_Version_Comment(pugi::xml_document& doc, std::string_view version)
{
  doc.append_child(pugi::node_comment).set_value(("SW_VERSION = " + std::string(version)).c_str());
}

std::string Xml_To_Text(const pugi::xml_document& doc)
{
  std::ostringstream out;
  // The empty indent together with format_raw adds no whitespace between nodes, so the text holds
  // only what the tree holds.
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

bool Save_Xml_File(const pugi::xml_document& doc, const std::string& path)
{
  return Write_File_Atomic(path, Xml_To_Text(doc));
}

pugi::xml_node Add_Text_Element(pugi::xml_node parent, const char* name, std::string_view text)
{
  pugi::xml_node element = parent.append_child(name);
  element.text().set(std::string(text).c_str());
  return element;
}

pugi::xml_node Add_Int_Element(pugi::xml_node parent, const char* name, int64_t value)
{
  return Add_Text_Element(parent, name, std::to_string(value));
}

bool Read_Child_Text(pugi::xml_node parent, const char* name, std::string& text)
{
  pugi::xml_node child = parent.child(name);
  if (!child) return false;
  text = child.text().get();
  return true;
}

bool Read_Child_Int(pugi::xml_node parent, const char* name, int32_t& value)
{
  std::string text;
  // False both when the element is missing and when its text is not a number, so a caller cannot
  // tell these two cases apart.
  return Read_Child_Text(parent, name, text) && Try_Str_To_Int(text, value);
}

bool Read_Attribute_Text(pugi::xml_node node, const char* name, std::string& text)
{
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return false;
  text = attribute.value();
  return true;
}

std::string Child_Text_Or(pugi::xml_node parent, const char* name, std::string_view fallback)
{
  std::string text;
  return Read_Child_Text(parent, name, text) ? text : std::string(fallback);
}

int32_t Child_Int_Or(pugi::xml_node parent, const char* name, int32_t fallback)
{
  // Read_Child_Int fails on a missing element and on text that does not convert, and both give the
  // fallback.
  int32_t value = 0;
  return Read_Child_Int(parent, name, value) ? value : fallback;
}

std::string Attribute_Text_Or(pugi::xml_node node, const char* name, std::string_view fallback)
{
  std::string text;
  return Read_Attribute_Text(node, name, text) ? text : std::string(fallback);
}

int32_t Attribute_Int_Or(pugi::xml_node node, const char* name, int32_t fallback)
{
  std::string text;
  return Read_Attribute_Text(node, name, text) ? Str_To_Int_Def(text, fallback) : fallback;
}

namespace {

// Starts at `node` itself and moves right over text, comment and instruction siblings; running off
// the end yields the empty node, which ends the loop.
pugi::xml_node Element_From(pugi::xml_node node)
{
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return node;
}

}  // namespace

pugi::xml_node First_Element(pugi::xml_node node) { return Element_From(node.first_child()); }

// Starts from the next sibling, so `node` itself is never returned even when it is an element.
pugi::xml_node Next_Element(pugi::xml_node node) { return Element_From(node.next_sibling()); }

std::vector<pugi::xml_node> Child_Elements(pugi::xml_node node)
{
  std::vector<pugi::xml_node> elements;
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element) elements.push_back(child);
  return elements;
}
