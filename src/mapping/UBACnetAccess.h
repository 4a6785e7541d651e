#pragma once
// The BACnet master access tables of model 9, without the window: columns, lists, hints and the
// checks of one row.
//
// Read table columns: 0 row number, 1 address, 2 Object Type, 3 Instance, 4 Property, 5 NByte,
// 6 Poll Time, 7 Max Err, 8 Position, 9 Start Bit, 10 Mnemonic.
// Write table columns: 0 row number, 1 address, 2 Object Type, 3 Data Type, 4 Instance, 5 Property,
// 6 Priority, 7 NByte, 8 Change, 9 Timer, 10 Poll Time, 11 Max Err, 12 Position, 13 Start Bit, 14 Mnemonic.
// The address column is the IP address (BACnet type 0) or the slave ID (type 1); with any other type
// it is hidden and the table ends at the first empty Object Type instead.
#include "mapping/Table_Layout.h"
#include "platform/Grid_Cells.h"

#include <optional>
#include <string>
#include <vector>

enum class BACnet_Access_List { Read, Write };

namespace BACnet_Read_Col {
inline constexpr int Address = 1, Object_Type = 2, Instance = 3, Property = 4, NByte = 5, Poll_Time = 6,
                     Max_Err = 7, Position = 8, Start_Bit = 9, Mnemonic = 10, Count = 11;
}
namespace BACnet_Write_Col {
inline constexpr int Address = 1, Object_Type = 2, Data_Type = 3, Instance = 4, Property = 5, Priority = 6,
                     NByte = 7, Change = 8, Timer = 9, Poll_Time = 10, Max_Err = 11, Position = 12,
                     Start_Bit = 13, Mnemonic = 14, Count = 15;
}

inline constexpr int BACnet_Access_Rows = 512;

// The object types, properties and data types each drop-down offers, in list order.
const std::vector<std::string>& BACnet_Object_Types(BACnet_Access_List list);
const std::vector<std::string>& BACnet_Properties(BACnet_Access_List list);
const std::vector<std::string>& BACnet_Write_Data_Types();

// The column a table's end is read from: the address for types 0 and 1, else the Object Type.
int BACnet_Access_Leading_Col(int bacnet_type);

bool Check_IP_Address(const std::string& text);
bool Check_Object_Type(const std::string& text, BACnet_Access_List list);
bool Check_Property(const std::string& text, BACnet_Access_List list, const std::string& object_type);
// For "Present Value (85)" on a known object type, the data type it requires; else empty.
std::string Aspected_Data_Type_Value(const std::string& object_type, const std::string& property);
bool Check_Data_Type(const std::string& text, const std::string& object_type, const std::string& property);
int Check_Num_Byte_Max(const std::string& data_type);
// The NByte hint of a read row: by property and object type; empty when either cell is empty or
// the pair gives none.
std::string Str_Hint_Read(const Grid_Cells& grid, int row, int col);

// The first failing check of `row` as its message (after the table's prefix and the row), or nothing.
std::optional<std::string> Check_BACnet_Access_Row(BACnet_Access_List list, const Grid_Cells& grid, int row,
                                                   int bacnet_type);

// The page as data: both tables of "BACnet_Master_Access.xml" and their checks, which take the BACnet
// type from their Check_Context. The key column of each table is the address column;
// Set_BACnet_Access_Type moves it for the type read at showing.
Page_Layout BACnet_Access_Page();
void Set_BACnet_Access_Type(Page_Layout& page, int bacnet_type);

// "BACnet_Master_Type" of "pargen.xml"; nothing when the file or the element is missing (0 when its
// text is no number).
std::optional<int> Read_BACnet_Master_Type(const std::string& pargen_path);
