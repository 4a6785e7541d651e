/*
 * Builds the CSV object map of model 7 from the project's "BACnet_SetAccess.xml".
 * Load_BACnet_Objects reads the read list, then the write list, and turns each rule into one
 * object through Object_Of_Rule. Object_Of_Rule numbers instances per object type with counters
 * that both lists share. BACnet_Objects_CSV formats the objects, Save_BACnet_Objects_Map writes
 * them, and Export_BACnet_Objects_Map shows any failure in a box.
 */
#include "mapping/UBACnet_Objects_Map.h"

#include "base/File_Texts.h"
#include "base/Project_File_Reader.h"
#include "base/ULanguage.h"
#include "mapping/UBACnet_Eng_Unit.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "platform/Text_Decoding.h"
#include "profibus/BACnet_Object_Types.h"

#include <array>

namespace {

constexpr std::size_t Mnemonic_Units = 16;
constexpr const char* Header_Line = "Var Description; Istance; BACnet Data Type; BACnet Eng. Unit; Read/Write";

std::string Unit_Name(int64_t unit)
{
  const bool is_unit = unit >= 0 && unit <= Highest_Eng_Unit;
  if (is_unit) return Desc_Unit(static_cast<int>(unit));
  // A number outside 0 .. Highest_Eng_Unit keeps its value in the text; for example, 300 gives the
  // unknown text followed by " (300)".
  return Lang(Unknown_Unit_Text) + " (" + std::to_string(unit) + ")";
}

TBACnet_Obj_119 Object_Of_Rule(const Xml_Item_Reader& rule, const char* direction,
                               std::array<int, BACnet_Type_Count>& counters)
{
  TBACnet_Obj_119 object;
  object.Type_Var = Attribute_Text_Or(rule.Node(), "Data_Type", "");
  const int type = BACnet_Object_Type(object.Type_Var);
  // Instances count up per object type across both lists because the counters live in the caller.
  // For example, two read rules and one write rule of the same type get 0, 1 and 2. A type that is
  // no object type draws no number and leaves Instance empty.
  if (type >= 0) object.Instance = std::to_string(counters[static_cast<std::size_t>(type)]++);
  object.Unit_Var = Unit_Name(rule.Required_Attribute_Int("Eng_Unit"));
  object.Read_Write = direction;
  object.Name_Var_BACnet = Utf8_Prefix(Attribute_Text_Or(rule.Node(), "Mnemonic", ""), Mnemonic_Units);
  return object;
}

// A field as the CSV holds it: quoted, with inner quotes doubled, when it holds a separator, a quote
// or a line break; as it is otherwise.
std::string Csv_Field(const std::string& text)
{
  // Example: a"b;c becomes "a""b;c" inside added outer quotes. Text without these characters comes
  // back unchanged.
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::vector<TBACnet_Obj_119> Load_BACnet_Objects(const std::string& project_folder, std::string& failure)
{
  std::vector<TBACnet_Obj_119> objects;
  std::array<int, BACnet_Type_Count> counters{};
  try {
    Project_Xml_File file(project_folder, "BACnet_SetAccess.xml");
    // A file that does not load gives the empty list and leaves failure untouched.
    if (!file.Load()) return objects;
    const Xml_Item_Reader root = file.Root_Reader();
    for (const char* list : {"BACnet_in_Read", "BACnet_in_Write"}) {
      const char* direction = list == std::string_view("BACnet_in_Read") ? "Read" : "Write";
      const std::vector<pugi::xml_node> rules = Child_Elements(root.Required_Child(list));
      for (std::size_t position = 0; position < rules.size(); ++position) {
        const Xml_Item_Reader rule(rules[position], file.File_Name(), Row_Context(position, list));
        objects.push_back(Object_Of_Rule(rule, direction, counters));
      }
    }
  } catch (const Compile_Failure& error) {
    failure = error.what();
    objects.clear();
  }
  return objects;
}

std::string BACnet_Objects_CSV(const std::vector<TBACnet_Obj_119>& objects)
{
  std::string text = std::string(Header_Line) + "\r\n";
  for (const TBACnet_Obj_119& object : objects) {
    text += Csv_Field(object.Name_Var_BACnet) + "; " + Csv_Field(object.Instance) + "; " +
            Csv_Field(object.Type_Var) + "; " + Csv_Field(object.Unit_Var) + ";" + object.Read_Write + ";\r\n";
  }
  return Utf8_To_Windows1252(text);
}

bool Save_BACnet_Objects_Map(const std::string& project_folder, const std::string& file_name, std::string& failure)
{
  const std::vector<TBACnet_Obj_119> objects = Load_BACnet_Objects(project_folder, failure);
  // Only the catch in Load_BACnet_Objects sets failure, so the caller must pass it empty; a
  // message already in it would stop the save.
  if (!failure.empty()) return false;
  if (Write_File_Atomic(file_name, BACnet_Objects_CSV(objects))) return true;
  failure = Lang(Text_File_Not_Written) + file_name;
  return false;
}

void Export_BACnet_Objects_Map(int model, const std::string& project_folder, const std::string& file_name)
{
  if (model != 7) return;
  std::string failure;
  if (!Save_BACnet_Objects_Map(project_folder, file_name, failure)) Show_Message(Box_Kind::Error, failure);
}
