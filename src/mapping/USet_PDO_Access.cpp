/*
 * Builds the CANopen PDO page's layout once. It has two 30-row tables that share twelve columns
 * and four checks. Each table then adds its own timing column, timing check and mnemonic column.
 * Receive PDOs are tied to slave output bytes and Transmit PDOs to slave input bytes.
 * PDO_Access_Page hands every caller the same layout.
 */
#include "mapping/USet_PDO_Access.h"

#include "base/Program_State.h"
#include "mapping/CANopen_Page.h"
#include "mapping/Mapping_Texts.h"

namespace {

constexpr int Table_Rows = 30;
constexpr int32_t Max_Time = 100000000;

// The columns both tables share: N°, COB-ID, Dimension, PROFIBUS ID, Add B1 to Add B8 (from `first_text`).
std::vector<Column_Layout> PDO_Columns(int first_text)
{
  // Header texts run on from first_text, one per column. For Receive, 717 gives N° to Add B8 texts
  // 717 to 728, so TimeOut takes 729.
  std::vector<Column_Layout> columns = {Row_Number_Column(first_text), Text_Column(first_text + 1, "COB-ID"),
                                      Text_Column(first_text + 2, "Dimension"), Text_Column(first_text + 3, "PROFIBUS_ID", 80)};
  static const char* const addresses[8] = {"Address_B1", "Address_B2", "Address_B3", "Address_B4",
                                           "Address_B5", "Address_B6", "Address_B7", "Address_B8"};
  for (int k = 0; k < 8; ++k) columns.push_back(Text_Column(first_text + 4 + k, addresses[k], 50));
  return columns;
}

// COB-ID, Dimension, slave and addresses, messages from `first_message`.
std::vector<Row_Rule> PDO_Rules(int first_message, Slave_Bytes bytes)
{
  // Columns 1 to 4 are COB-ID (0 to 2047, the 11-bit CAN identifier range), Dimension (1 to 8),
  // slave and addresses. Their messages run on from first_message.
  return {Signed_Range(1, 0, 2047, first_message), Signed_Range(2, 1, 8, first_message + 1),
          Network_Slave(3, first_message + 2), Slave_Addresses(4, 2, bytes, first_message + 3)};
}

Table_Layout Receive_PDO()
{
  Table_Layout table = Make_Table("Receive_PDO", Table_Rows, "TS_Receive_PDO", "sga", 715);
  table.columns = PDO_Columns(717);
  table.columns.push_back(Text_Column(729, "TimeOut", 70));
  table.columns.push_back(Text_Column(730, "Mnemonic", 150));
  table.rules = PDO_Rules(Text_Receive_PDO_First_Check, Slave_Bytes::Outputs);
  // Column 12 is the first column after the twelve shared ones. Here a timeout of 0 passes the
  // check.
  table.rules.push_back(Signed_Range(12, 0, Max_Time, Text_Receive_PDO_Timeout));
  return table;
}

Table_Layout Transmit_PDO()
{
  Table_Layout table = Make_Table("Transmit_PDO", Table_Rows, "TS_Transmit_PDO", "sgb", 716);
  table.columns = PDO_Columns(731);
  table.columns.push_back(Text_Column(743, "Send_Time", 70));
  table.columns.push_back(Check_Column(744, "On_Change", 70));
  // On_Change, column 13, has no rule. Mnemonic follows at 14 with text 745.
  table.columns.push_back(Text_Column(745, "Mnemonic", 150));
  table.rules = PDO_Rules(Text_Transmit_PDO_First_Check, Slave_Bytes::Inputs);
  // A send time of 0 would make the gateway send without pause: the lowest is 1, as the message says.
  table.rules.push_back(Signed_Range(12, 1, Max_Time, Text_Transmit_PDO_Send_Time));
  return table;
}

Page_Layout Make_Page()
{
  Page_Layout page = CANopen_Page("FSet_PDO_Access", &File_PDO_Access, "PROFIBUS_Master_to_PDO_CANopen", Receive_PDO(),
                                Transmit_PDO(), 713, 746);
  page.client_width = 1000;
  return page;
}

}  // namespace

const Page_Layout& PDO_Access_Page()
{
  // Built on the first call only. Later calls return the same object.
  static const Page_Layout page = Make_Page();
  return page;
}
