/*
 * Loads pargen.xml or stops the compile, and reads four-part address values from it, each part
 * required.
 */
#include "compiler/UPargen_Reader.h"

#include "base/ULanguage.h"
#include "compiler/Compiler_Texts.h"

Xml_Item_Reader Require_Pargen(Project_Xml_File& file)
{
  if (!file.Load()) Fail_Compile(Lang(Text_No_Communication_Parameters));
  return file.Root_Reader();
}

Octets Read_Octets(const Xml_Item_Reader& pargen, const char* prefix)
{
  Octets octets{};
  for (std::size_t i = 0; i < octets.size(); ++i)
    octets[i] = static_cast<uint8_t>(pargen.Required_Int((prefix + std::to_string(i + 1)).c_str()));
  return octets;
}
