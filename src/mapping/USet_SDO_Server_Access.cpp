/*
 * Builds the CANopen SDO server page's layout once. It has two 500-row tables with the same ten
 * columns and five checks. The tables differ only in list, tab and grid names, texts, messages and
 * the slave bytes they tie to. SDO_Server_Access_Page returns that single layout to every caller.
 */
#include "mapping/USet_SDO_Server_Access.h"

#include "base/Program_State.h"
#include "mapping/CANopen_Page.h"
#include "mapping/Mapping_Texts.h"

namespace {

constexpr int Table_Rows = 500;

// Both tables: N°, Index, SubIndex, N Byte, PROFIBUS ID, Add Byte1 to Add Byte4, Mnemonic.
std::vector<Column_Layout> Server_Columns(int first_text)
{
  // Ten header texts run on from first_text: Read uses 833 to 842 and Write 843 to 852. The page
  // text 853 comes right after them.
  return {Row_Number_Column(first_text),
          Text_Column(first_text + 1, "Index"),
          Text_Column(first_text + 2, "SubIndex"),
          Text_Column(first_text + 3, "NByte"),
          Text_Column(first_text + 4, "PROFIBUS_ID", 80),
          Text_Column(first_text + 5, "Address_B1", 70),
          Text_Column(first_text + 6, "Address_B2", 70),
          Text_Column(first_text + 7, "Address_B3", 70),
          Text_Column(first_text + 8, "Address_B4", 70),
          Text_Column(first_text + 9, "Mnemonic", 150)};
}

std::vector<Row_Rule> Server_Rules(int first_message, Slave_Bytes bytes)
{
  // N Byte accepts only 1, 2 or 4, so a row with 3 fails with message first_message + 2. The slave
  // check is on column 4 and the addresses start at column 5.
  return {Signed_Range(1, 0x2000, 0x5FFF, first_message), Signed_Range(2, 0, 255, first_message + 1),
          Value_Set(3, {1, 2, 4}, first_message + 2), Network_Slave(4, first_message + 3),
          Slave_Addresses(5, 3, bytes, first_message + 4)};
}

Table_Layout Server_Table(const char* list, const char* tab_name, const char* grid_name, int tab_text, int first_text,
                        int first_message, Slave_Bytes bytes)
{
  Table_Layout table = Make_Table(list, Table_Rows, tab_name, grid_name, tab_text);
  table.columns = Server_Columns(first_text);
  table.rules = Server_Rules(first_message, bytes);
  return table;
}

Page_Layout Make_Page()
{
  // A client reading an object gets the slave's input bytes; one writing it sets its output bytes.
  return CANopen_Page("FSet_SDO_Server_Access", &File_SDO_Server_Access, "PROFIBUS_Master_to_SDO_Server_CANopen",
                      Server_Table("SDO_Read", "TS_SDO_Read", "sga", 831, 833, Text_SDO_In_Read_First_Check, Slave_Bytes::Inputs),
                      Server_Table("SDO_Write", "TS_SDO_Write", "sgb", 832, 843, Text_SDO_In_Write_First_Check, Slave_Bytes::Outputs),
                      829, 853);
}

}  // namespace

const Page_Layout& SDO_Server_Access_Page()
{
  // Made on the first call. Both tables are built only then.
  static const Page_Layout page = Make_Page();
  return page;
}
