#pragma once
// Prints a Pargen_Values as the elements of every model, so that a failed comparison shows the fields.
#include "shell/UPargen_File.h"

#include <ostream>
#include <set>
#include <string>

inline void PrintTo(const Pargen_Values& values, std::ostream* os)
{
  Pargen_Values copy = values;
  std::set<std::string> printed;
  for (int model = 0; model < 14; ++model)
    for (const Pargen_Element& element : Pargen_Elements(model, copy)) {
      if (!printed.insert(element.name).second) continue;
      *os << element.name << "=";
      if (element.text) *os << '"' << *element.text << '"';
      if (element.index) *os << *element.index;
      if (element.flag) *os << (*element.flag ? "ticked" : "unticked");
      *os << ' ';
    }
}
