#pragma once
// The XML conventions of the project and settings files.
//
// Writing: UTF-8, no declaration, no indentation; the root element and, where a file has one, the
// comment "SW_VERSION = <version>" as a second top-level node after it. Files are replaced through a
// temporary file, so a failed save leaves the old file as it was.
//
// Reading: the first top-level element is the root, whatever its name and whatever declaration,
// processing instruction or comment stands before it. Each optional value is read in a guarded step
// of its own with a default; a mandatory one is read with Read_Child_Text and its absence ends the load.
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

enum class Xml_Load_Result { Loaded, Missing, Malformed };

// Loads `path` into `doc`; on Loaded, `root` is the first top-level element. A file that does not
// exist gives Missing; one that is not well-formed XML, has no element or cannot be read gives Malformed.
Xml_Load_Result Load_Xml_File(const std::string& path, pugi::xml_document& doc, pugi::xml_node& root);
Xml_Load_Result Load_Xml_Text(std::string_view text, pugi::xml_document& doc, pugi::xml_node& root);

// Clears the document and adds the root element.
pugi::xml_node Begin_Xml_Document(pugi::xml_document& doc, const char* root_name);
// Adds the comment "SW_VERSION = " + version after the root.
void Add_Version_Comment(pugi::xml_document& doc, std::string_view version);

// The document as the files hold it: no declaration, no indentation.
std::string Xml_To_Text(const pugi::xml_document& doc);
bool Save_Xml_File(const pugi::xml_document& doc, const std::string& path);

// Adds <name>text</name> under parent.
pugi::xml_node Add_Text_Element(pugi::xml_node parent, const char* name, std::string_view text);
pugi::xml_node Add_Int_Element(pugi::xml_node parent, const char* name, int64_t value);

// Mandatory reads: false when the element or attribute is missing.
bool Read_Child_Text(pugi::xml_node parent, const char* name, std::string& text);
bool Read_Child_Int(pugi::xml_node parent, const char* name, int32_t& value);
bool Read_Attribute_Text(pugi::xml_node node, const char* name, std::string& text);

// The element children of `node`, in document order (text, comments and instructions left out).
std::vector<pugi::xml_node> Child_Elements(pugi::xml_node node);
// The first element child of `node`, and the element after `node` among its siblings: an empty node
// when there is none. They walk the elements without building a list.
pugi::xml_node First_Element(pugi::xml_node node);
pugi::xml_node Next_Element(pugi::xml_node node);

// Guarded reads: the default when the element is missing or its text does not convert.
std::string Child_Text_Or(pugi::xml_node parent, const char* name, std::string_view fallback);
int32_t Child_Int_Or(pugi::xml_node parent, const char* name, int32_t fallback);
std::string Attribute_Text_Or(pugi::xml_node node, const char* name, std::string_view fallback);
int32_t Attribute_Int_Or(pugi::xml_node node, const char* name, int32_t fallback);
