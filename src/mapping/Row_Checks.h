#pragma once
// The row checks of a mapping page: every table's rules over its rows, the first failure stops.
//
// Usage: Check_Tables(page, {&sga, &sgb}, slaves) runs, table by table in order, each row from 1 to
// the table's end its rules in order; the first failing rule gives the failure with the error box
// text: row prefix + row in decimal + message [+ bound for the address rules]. After a table's rows,
// a row below its end whose key would not end it fails too (the row at the end, text 1165): those
// rows would be lost on saving. Show_Check_Failure shows the text in an error box.
#include "base/Slave_Summary.h"
#include "mapping/Table_Layout.h"

#include <optional>
#include <string>
#include <vector>

using Table_Grids = std::vector<Grid_Cells*>;

struct Check_Failure {
  int table = 0;  // position in the page's tables
  int row = 0;
  std::string text;
  bool operator==(const Check_Failure&) const = default;
};

// No failure when every row of every table passes. `grids` holds one grid per table of the page.
std::optional<Check_Failure> Check_Tables(const Page_Layout& page, const Table_Grids& grids, const Slave_List& slaves);

// Checks and shows the first failure in an error box; true when all passed.
bool Controllo_dati(const Page_Layout& page, const Table_Grids& grids, const Slave_List& slaves);
