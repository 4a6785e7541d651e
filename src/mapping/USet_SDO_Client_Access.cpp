#include "mapping/USet_SDO_Client_Access.h"

#include "base/Program_State.h"
#include "mapping/CANopen_Page.h"
#include "mapping/Mapping_Texts.h"

namespace {

constexpr int Table_Rows = 256;
constexpr int32_t Max_Time = 100000000;

// N°, ID Device, Index, SubIndex, N Byte, Poll Time (texts from `first_text`).
std::vector<Column_Layout> Object_Columns(int first_text)
{
  return {Row_Number_Column(first_text),          Text_Column(first_text + 1, "Device_ID", 70),
          Text_Column(first_text + 2, "Index"),   Text_Column(first_text + 3, "SubIndex"),
          Text_Column(first_text + 4, "NByte"),   Text_Column(first_text + 5, "Poll_Time", 70)};
}

// PROFIBUS ID, Add Byte1 to Add Byte4 and Mnemonic (texts from `first_text`).
void Add_Slave_Columns(std::vector<Column_Layout>& columns, int first_text)
{
  columns.push_back(Text_Column(first_text, "PROFIBUS_ID", 80));
  columns.push_back(Text_Column(first_text + 1, "Address_B1", 70));
  columns.push_back(Text_Column(first_text + 2, "Address_B2", 70));
  columns.push_back(Text_Column(first_text + 3, "Address_B3", 70));
  columns.push_back(Text_Column(first_text + 4, "Address_B4", 70));
  columns.push_back(Text_Column(first_text + 5, "Mnemonic", 150));
}

// Device ID, Index, SubIndex, N Byte, Poll Time (1 to 100000000), slave in `slave_col` and the
// addresses after it, messages from `first_message`. A write poll time of 0 would make the gateway
// write without pause: its lowest is 1 too, as its message says.
std::vector<Row_Rule> Object_Rules(int first_message, int slave_col, Slave_Bytes bytes)
{
  return {Signed_Range(1, 1, 127, first_message),
          Signed_Range(2, 0x1000, 0xFFFF, first_message + 1),
          Signed_Range(3, 0, 255, first_message + 2),
          Value_Set(4, {1, 2, 4}, first_message + 3),
          Signed_Range(5, 1, Max_Time, first_message + 4),
          Network_Slave(slave_col, first_message + 5),
          Slave_Addresses(slave_col + 1, 4, bytes, first_message + 6)};
}

Table_Layout SDO_Read()
{
  Table_Layout table = Make_Table("SDO_Read", Table_Rows, "TS_SDO_Read", "sga", 777);
  table.columns = Object_Columns(779);
  Add_Slave_Columns(table.columns, 785);
  table.rules = Object_Rules(Text_SDO_Read_First_Check, 6, Slave_Bytes::Outputs);
  return table;
}

Table_Layout SDO_Write()
{
  Table_Layout table = Make_Table("SDO_Write", Table_Rows, "TS_SDO_Write", "sgb", 778);
  table.columns = Object_Columns(791);
  table.columns.push_back(Check_Column(797, "On_Change", 70));
  Add_Slave_Columns(table.columns, 798);
  table.rules = Object_Rules(Text_SDO_Write_First_Check, 7, Slave_Bytes::Inputs);
  return table;
}

Page_Layout Make_Page()
{
  Page_Layout page = CANopen_Page("FSet_SDO_Client_Access", &File_SDO_Client_Access, "PROFIBUS_Master_to_SDO_Client_CANopen",
                                SDO_Read(), SDO_Write(), 775, 804);
  page.client_width = 1000;
  return page;
}

}  // namespace

const Page_Layout& SDO_Client_Access_Page()
{
  static const Page_Layout page = Make_Page();
  return page;
}
