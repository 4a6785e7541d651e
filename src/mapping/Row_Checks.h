#pragma once
// The row checks of a mapping page: every table's rules over its rows, the first failure stops.
//
// Usage: Check_Tables(page, {&sga, &sgb}, {.slaves = slaves}) runs, table by table in order, each row
// from 1 to the table's end its rules in order; the first failing rule gives the failure with the error
// box text: row prefix + row in decimal + message [+ bound for the address rules]. After a table's rows,
// a row below its end whose key would not end it fails too (the row at the end, text 1165): those
// rows would be lost on saving. Show_Check_Failure shows the text in an error box.
#include "base/Slave_Summary.h"
#include "mapping/Table_Layout.h"

#include <optional>
#include <string>
#include <vector>

using Table_Grids = std::vector<Grid_Cells*>;

// What a page's checks know besides its cells, given when they run.
struct Check_Context {
  Slave_List slaves = {};                       // the network's slaves, for the Network_Slave rules
  std::optional<Slave_Summary> own_slave = {};  // the one slave a page edits (its byte counts), if it edits one
  int bacnet_type = 0;                          // "BACnet_Master_Type" of the communication parameters
};

// What the rules of one row know: the page's context and the row's slave, which is the page's own
// slave until a Network_Slave rule names the slave of the row.
struct Row_Context {
  const Check_Context& page;
  const Slave_Summary* slave = nullptr;  // nullptr: the row has no slave (no byte to address)
};

// The input (Num_Inp) or output (Num_Out) byte count of the row's slave; 0 without one.
int64_t Slave_Byte_Count(const Row_Context& row, Slave_Bytes bytes);

struct Check_Failure {
  int table = 0;  // position in the page's tables
  int row = 0;
  std::string text;
  bool operator==(const Check_Failure&) const = default;
};

// No failure when every row of every table passes. `grids` holds one grid per table of the page.
std::optional<Check_Failure> Check_Tables(const Page_Layout& page, const Table_Grids& grids, const Check_Context& context);

// Checks and shows the first failure in an error box; true when all passed.
bool Controllo_dati(const Page_Layout& page, const Table_Grids& grids, const Check_Context& context);
