/*
 * Runs each table's row rules in order and turns the first failing rule into an error text.
 * Check_Tables goes through the tables, and Check_Table goes through the rows up to each table's
 * end. A fresh Row_Context per row starts from the page's own slave, and a Network_Slave rule may
 * replace it for the later rules of that row. Make_Failure builds the text as prefix, then the row
 * number, then the message and optionally the bound. Controllo_dati shows that text in a box.
 */
#include "mapping/Row_Checks.h"

#include "base/ULanguage.h"
#include "mapping/Mapping_Texts.h"
#include "platform/Conversions.h"
#include "platform/Message_Box.h"

#include <algorithm>
#include <utility>

namespace {

// What one rule found wrong: its message and, for the address rules, the bound shown after it.
struct Rule_Failure {
  int message = No_Text;
  std::optional<int64_t> bound;
  std::string text;  // a row function's own message, in place of `message`
};

// A message failure has no text of its own, and a text failure has no message index; Make_Failure
// picks whichever is set.
Rule_Failure Message_Failure(int message, std::optional<int64_t> bound = std::nullopt) { return {message, bound, {}}; }
Rule_Failure Text_Failure(std::string text) { return {No_Text, std::nullopt, std::move(text)}; }

// A cell that is not a number reads as -1, so range rules with a low bound of 0 reject it.
int32_t Cell_Number(const Grid_Cells& grid, int col, int row) { return Str_To_Int_Def(grid.Cells(col, row), -1); }

// Returns the first slave with that id, or nullptr when no slave matches.
const Slave_Summary* Find_Slave(const Slave_List& slaves, int64_t id)
{
  auto found = std::find_if(slaves.begin(), slaves.end(), [id](const Slave_Summary& slave) { return slave.id == id; });
  return found == slaves.end() ? nullptr : &*found;
}

// The address count comes from count_col and is clamped to the columns that exist, and a count
// cell that is not a number gives 0 addresses. For example, with 8 bytes and a count of 3, a value
// of 8 in the second address column (k = 1) fails with message + 1 and bound 7. Without a row
// slave, byte_count is 0, so any address fails.
std::optional<Rule_Failure> Check_Addresses(const Row_Rule& rule, const Grid_Cells& grid, int row, const Row_Context& context)
{
  const int64_t byte_count = Slave_Byte_Count(context, rule.bytes);
  const int available = std::max(grid.ColCount() - rule.col, 0);
  const int count = std::clamp(Cell_Number(grid, rule.count_col, row), 0, available);
  for (int k = 0; k < count; ++k) {
    const int32_t address = Cell_Number(grid, rule.col + k, row);
    if (address < 0 || address >= byte_count) return Message_Failure(rule.message + k, byte_count - 1);
  }
  return std::nullopt;
}

bool Rule_Applies(const Row_Rule& rule, const Grid_Cells& grid, int row)
{
  if (rule.choice_col == 0) return true;
  // Both sides are trimmed and lowercased, so the choice " Yes" matches a cell containing "yes".
  const bool chosen = Lower_Ascii(Trim(grid.Cells(rule.choice_col, row))) == Lower_Ascii(Trim(rule.choice));
  return chosen == rule.on_choice;
}

std::optional<Rule_Failure> Check_Rule(const Row_Rule& rule, const Grid_Cells& grid, int row, Row_Context& context)
{
  if (!Rule_Applies(rule, grid, row)) return std::nullopt;
  const int32_t value = Cell_Number(grid, rule.col, row);
  switch (rule.kind) {
    case Rule_Kind::Signed_Range:
      if (value < rule.low || value > rule.high) return Message_Failure(rule.message);
      return std::nullopt;
    case Rule_Kind::Unsigned_Range: {
      const auto unsigned_value = static_cast<uint32_t>(value);
      if (unsigned_value < static_cast<uint32_t>(rule.low) || unsigned_value > static_cast<uint32_t>(rule.high))
        return Message_Failure(rule.message);
      return std::nullopt;
    }
    case Rule_Kind::Not_Blank:
      if (Trim(grid.Cells(rule.col, row)).empty()) return Message_Failure(rule.message);
      return std::nullopt;
    case Rule_Kind::Value_Set:
      if (std::find(rule.values.begin(), rule.values.end(), value) == rule.values.end())
        return Message_Failure(rule.message);
      return std::nullopt;
    case Rule_Kind::Network_Slave:
      // A negative value skips the lookup, and the resulting slave, or nullptr, stays in the
      // context for the later rules of the row.
      context.slave = value < 0 ? nullptr : Find_Slave(context.page.slaves, value);
      if (context.slave == nullptr) return Message_Failure(rule.message);
      return std::nullopt;
    case Rule_Kind::Slave_Addresses:
      return Check_Addresses(rule, grid, row, context);
    case Rule_Kind::Row_Function:
      if (auto text = rule.check(grid, row, context)) return Text_Failure(std::move(*text));
      return std::nullopt;
  }
  // Reached only when the kind matches no case above, which is treated as a pass.
  return std::nullopt;
}

Check_Failure Make_Failure(const Page_Layout& page, int table, int row, const Rule_Failure& failure)
{
  const int prefix = page.tables[static_cast<std::size_t>(table)].row_prefix;
  // The table's own prefix wins over the page's prefix, and the row number is written in decimal
  // right after it.
  std::string text = Lang(prefix != No_Text ? prefix : page.row_prefix) + std::to_string(row) +
                     (failure.message != No_Text ? Lang(failure.message) : failure.text);
  if (failure.bound) text += std::to_string(*failure.bound);
  return {table, row, text};
}

// A row below the table's end that the end rule would not take as empty.
bool Rows_Below_End(const Table_Layout& table, const Grid_Cells& grid, int end_row)
{
  // Rows below the end can only be keys that would end the table; any other key means data that
  // saving would drop.
  for (int row = end_row + 1; row < grid.RowCount(); ++row)
    if (!Grid_Cells::Ends_Table(grid.Cells(table.key_col, row), table.end)) return true;
  return false;
}

std::optional<Check_Failure> Check_Table(const Page_Layout& page, int table_index, const Grid_Cells& grid,
                                         const Check_Context& context)
{
  const Table_Layout& table = page.tables[static_cast<std::size_t>(table_index)];
  // end_row is the first unused row, so rows 1 to end_row - 1 are checked, and the failure for
  // rows below the end is reported at end_row itself.
  const int end_row = Last_Used_Row(table, grid) + 1;
  for (int row = 1; row < end_row; ++row) {
    // The slave is reset to the page's own slave on every row, so a slave named by an earlier row
    // never carries over.
    Row_Context row_context{context, context.own_slave ? &*context.own_slave : nullptr};
    for (const Row_Rule& rule : table.rules)
      if (auto failure = Check_Rule(rule, grid, row, row_context)) return Make_Failure(page, table_index, row, *failure);
  }
  if (Rows_Below_End(table, grid, end_row))
    return Make_Failure(page, table_index, end_row, Message_Failure(Text_Rows_Below_Table_End));
  return std::nullopt;
}

}  // namespace

int64_t Slave_Byte_Count(const Row_Context& row, Slave_Bytes bytes)
{
  // Without a row slave the count is 0, which makes every address out of range.
  if (row.slave == nullptr) return 0;
  return bytes == Slave_Bytes::Outputs ? row.slave->num_out : row.slave->num_inp;
}

std::optional<Check_Failure> Check_Tables(const Page_Layout& page, const Table_Grids& grids, const Check_Context& context)
{
  // Only tables that have a grid are checked; extra tables or extra grids are ignored.
  for (std::size_t table = 0; table < page.tables.size() && table < grids.size(); ++table)
    if (auto failure = Check_Table(page, static_cast<int>(table), *grids[table], context)) return failure;
  return std::nullopt;
}

bool Controllo_dati(const Page_Layout& page, const Table_Grids& grids, const Check_Context& context)
{
  const std::optional<Check_Failure> failure = Check_Tables(page, grids, context);
  if (failure) Show_Message(Box_Kind::Error, failure->text);
  return !failure;
}
