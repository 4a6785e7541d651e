#pragma once
// How a compile stops: the first failure ends it with a message that names what failed (element,
// attribute, file, slave), ready for the error box. Nothing is written once a failure is raised.
#include "platform/Xml_Document.h"

#include <cstdint>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

class Compile_Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail_Compile(const std::string& message);

// Context suffixes for the messages: ", slave with address 3", ", Device number 2", ", row 4 of the list SDO_Read".
std::string Slave_Context(int64_t address);
std::string Device_Context(std::size_t position);
std::string Row_Context(std::size_t position, const std::string& list);

// Reads one element's children or one row's attributes of a project file. A failed mandatory read
// raises a Compile_Failure naming the item, the file and the context.
class Xml_Item_Reader {
 public:
  Xml_Item_Reader(pugi::xml_node node, std::string file_name, std::string context = "");

  pugi::xml_node Node() const { return node_; }
  const std::string& File_Name() const { return file_name_; }
  const std::string& Context() const { return context_; }

  // Child elements.
  pugi::xml_node Required_Child(const char* name) const;
  std::string Required_Text(const char* name) const;
  int64_t Required_Int(const char* name) const;
  bool Try_Int(const char* name, int64_t& value) const;
  int64_t Int_Or(const char* name, int64_t fallback) const;
  std::string Text_Or(const char* name, const std::string& fallback) const;
  // True when the element exists and its text is exactly `text`.
  bool Text_Is(const char* name, const char* text) const;
  // The number in the text of a list item (a child element of this node).
  int64_t Required_Item_Int(pugi::xml_node item) const;

  // Attributes.
  std::string Required_Attribute(const char* name) const;
  int64_t Required_Attribute_Int(const char* name) const;
  int64_t Attribute_Int_Or(const char* name, int64_t fallback) const;

  // Raises the failure of a value that was read: text `first_text`, `name = "text"`, the file and the
  // context. Also for a number that converts but lies outside what the reader accepts.
  [[noreturn]] void Fail_Not_A_Number(int first_text, const char* name, const std::string& text) const;

 private:
  [[noreturn]] void Fail_Missing(int first_text, const char* name) const;

  pugi::xml_node node_;
  std::string file_name_;
  std::string context_;
};

// A project file opened for one compile step. Load() is false when the file does not exist and
// raises a Compile_Failure when it is not well-formed XML.
class Project_Xml_File {
 public:
  Project_Xml_File(const std::string& project_folder, std::string file_name);
  bool Load();
  Xml_Item_Reader Root_Reader() const { return Xml_Item_Reader(root_, file_name_); }
  pugi::xml_node Root() const { return root_; }
  const std::string& File_Name() const { return file_name_; }

 private:
  std::string file_name_;
  std::string path_;
  pugi::xml_document doc_;
  pugi::xml_node root_;
};
