/*
 * Factories and helpers that describe tables, columns and row rules as plain data, plus the
 * routines that shape a grid from a Table_Layout. Each rule factory starts from Rule, or from
 * another factory, and sets only the fields its kind uses. The fields it leaves untouched keep
 * their defaults, which Check_Rule ignores for that kind.
 */
#include "mapping/Table_Layout.h"

#include "base/ULanguage.h"

#include <utility>

std::vector<std::string> Number_Items(int from, int to, const std::string& first_item)
{
  std::vector<std::string> items;
  // Number_Items(1, 3, "-") gives "-", "1", "2", "3"; when from is greater than to, only the first
  // item (if given) is returned.
  if (!first_item.empty()) items.push_back(first_item);
  for (int n = from; n <= to; ++n) items.push_back(std::to_string(n));
  return items;
}

// With no attribute, the row number column is never saved to or read from the file.
Column_Layout Row_Number_Column(int header_text, int width) { return Text_Column(header_text, nullptr, width); }

Column_Layout Text_Column(int header_text, const char* attribute, int width)
{
  Column_Layout column;
  column.header_text = header_text;
  column.attribute = attribute;
  column.width = width;
  return column;
}

Column_Layout Check_Column(int header_text, const char* attribute, int width)
{
  // Column variants start from Text_Column and change only the editor and the items.
  Column_Layout column = Text_Column(header_text, attribute, width);
  column.editor = Cell_Editor::Check_Box;
  return column;
}

Column_Layout List_Column(int header_text, const char* attribute, Cell_Editor editor, std::vector<std::string> items, int width)
{
  Column_Layout column = Text_Column(header_text, attribute, width);
  column.editor = editor;
  column.items = std::move(items);
  return column;
}

Table_Layout Make_Table(const char* list, int rows, const char* tab_name, const char* grid_name, int tab_text)
{
  Table_Layout table;
  table.list = list;
  table.rows = rows;
  table.tab_name = tab_name;
  table.grid_name = grid_name;
  table.tab_text = tab_text;
  return table;
}

namespace {

// Every factory here except Not_Blank and Row_Function sets the kind, column and message through
// this helper.
Row_Rule Rule(Rule_Kind kind, int col, int message)
{
  Row_Rule rule;
  rule.kind = kind;
  rule.col = col;
  rule.message = message;
  return rule;
}

}  // namespace

Row_Rule Signed_Range(int col, int32_t low, int32_t high, int message)
{
  Row_Rule rule = Rule(Rule_Kind::Signed_Range, col, message);
  rule.low = low;
  rule.high = high;
  return rule;
}

Row_Rule Unsigned_Range(int col, int32_t low, int32_t high, int message)
{
  // Reuses the signed factory for the bounds and then switches the kind, so the check reinterprets
  // the same bounds as unsigned.
  Row_Rule rule = Signed_Range(col, low, high, message);
  rule.kind = Rule_Kind::Unsigned_Range;
  return rule;
}

Row_Rule Not_Blank(int col, int message)
{
  Row_Rule rule;
  rule.kind = Rule_Kind::Not_Blank;
  rule.col = col;
  rule.message = message;
  return rule;
}

// Takes the rule by value and returns the changed copy, so it can wrap any factory call.
Row_Rule On_Choice(Row_Rule rule, int choice_col, std::string choice, bool on_choice)
{
  rule.choice_col = choice_col;
  rule.choice = std::move(choice);
  rule.on_choice = on_choice;
  return rule;
}

Row_Rule Value_Set(int col, std::vector<int32_t> values, int message)
{
  Row_Rule rule = Rule(Rule_Kind::Value_Set, col, message);
  rule.values = std::move(values);
  return rule;
}

Row_Rule Network_Slave(int col, int message) { return Rule(Rule_Kind::Network_Slave, col, message); }

// The message is the text for the first address, and later addresses use following indexes.
Row_Rule Slave_Addresses(int first_col, int count_col, Slave_Bytes bytes, int first_message)
{
  Row_Rule rule = Rule(Rule_Kind::Slave_Addresses, first_col, first_message);
  rule.count_col = count_col;
  rule.bytes = bytes;
  return rule;
}

void Shape_Table(const Table_Layout& table, Grid_Cells& grid)
{
  grid.Set_ColCount(static_cast<int>(table.columns.size()));
  // One extra row is reserved for the header row 0, so table rows are numbered 1 to rows.
  grid.Set_RowCount(table.rows + 1);
  for (std::size_t col = 0; col < table.columns.size(); ++col) {
    grid.Set_Editor(static_cast<int>(col), table.columns[col].editor);
    grid.Set_Items(static_cast<int>(col), table.columns[col].items);
  }
  // Numbering and emptying happen after the sizing so that every row the new shape has is covered.
  grid.Clear_Numbered_Rows();
}

void Set_Header_Texts(const Table_Layout& table, Grid_Cells& grid)
{
  for (std::size_t col = 0; col < table.columns.size(); ++col)
    grid.Set_Cells(static_cast<int>(col), 0, Lang(table.columns[col].header_text));
}

int Last_Used_Row(const Table_Layout& table, const Grid_Cells& grid)
{
  // For example, with rows 1 to 4 used and the key at row 5 ending the table, First_Unused_Row
  // gives 5 and this returns 4.
  return grid.First_Unused_Row(table.key_col, table.end) - 1;
}

Row_Rule Row_Function(Row_Check check)
{
  Row_Rule rule;
  // The column stays 0 and the message stays No_Text, so a failure always shows the function's own
  // text.
  rule.kind = Rule_Kind::Row_Function;
  rule.check = std::move(check);
  return rule;
}
