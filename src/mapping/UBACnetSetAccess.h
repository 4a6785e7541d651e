#pragma once
// The BACnet object rules of model 7, without the window: the two tables' columns and data types,
// the Length a picked write data type gives, and the checks of one table row.
//
// Columns of both tables: 0 row number, 1 Data Type, 2 Eng. Unit, 3 PROFIBUS Device (view mode only),
// 4 Position, 5 Start Bit, 6 Length, 7 Swap ("Y"/"N"), 8 Mnemonic. Rows 1 to 2000; a table ends at the
// first row whose Data Type is empty after trimming.
#include "mapping/Row_Checks.h"
#include "mapping/Table_Layout.h"
#include "platform/Grid_Cells.h"
#include "profibus/UDevice.h"

#include <optional>
#include <string>
#include <vector>

enum class BACnet_Rule_List { Read, Write };

namespace BACnet_Rule_Col {
inline constexpr int Data_Type = 1;
inline constexpr int Eng_Unit = 2;
inline constexpr int Profibus_Device = 3;
inline constexpr int Position = 4;
inline constexpr int Start_Bit = 5;
inline constexpr int Length = 6;
inline constexpr int Swap = 7;
inline constexpr int Mnemonic = 8;
inline constexpr int Count = 9;
}  // namespace BACnet_Rule_Col

inline constexpr int BACnet_Rule_Rows = 2000;

// The Data Type items of a table, in list order (13 read types, 10 write types).
const std::vector<std::string>& BACnet_Data_Types(BACnet_Rule_List list);

// The Length a write row takes when the user picks `data_type` (any case); empty for a type without one.
std::string Length_For_Data_Type(const std::string& data_type);

// The first failing check of `row` as its message (after "Error row " and the row), or nothing when
// the row passes. `byte_count` is the slave's input count for the read table, its output count for
// the write table.
std::optional<std::string> Check_BACnet_Rule_Row(BACnet_Rule_List list, const Grid_Cells& grid, int row, int byte_count);

// The rows of a table up to its end (first Data Type empty after trimming).
int BACnet_Rule_Table_End(const Grid_Cells& grid);

// The page as data: both tables and their checks. The page has no file of its own: in edit mode its
// caller fills and reads back the grids, in view mode Load_BACnet_Rules_View reads the rules file.
Page_Layout BACnet_Set_Access_Page();
// What the checks of the page need: the edited slave's input (read table) and output (write table)
// byte counts.
Check_Context BACnet_Rules_Context(int nbyte_in, int nbyte_out);

// Edit mode: every row numbered and emptied, then the slave's rules from row 1 on (column 3 empty).
void Fill_BACnet_Rule_Grids(const Device& slave, Grid_Cells& read, Grid_Cells& write);
// After OK: the slave's two lists become the rows of each table up to its end.
void Copy_Back_BACnet_Rules(const Grid_Cells& read, const Grid_Cells& write, Device& slave);

// View mode: every slave's rules from the rules file by position, at most 2000 a list, a missing
// "Swap" shown as "N". A missing file leaves the tables empty; a file that is not well-formed or
// lacks a list gives the error message naming it (and empty tables).
std::optional<std::string> Load_BACnet_Rules_View(const std::string& path, Grid_Cells& read, Grid_Cells& write);
