#pragma once
// What a mapping page is made of, as data: its tables, their columns, their row checks and its file.
//
// Usage: a page describes itself once as a Page_Layout, for example
//   Table_Layout receive = Make_Table("Receive_PDO", 30, "TS_Receive_PDO", "sga", 715);
//   receive.columns = {Row_Number_Column(717), Text_Column(718, "COB-ID"), ..., Check_Column(744, "On_Change")};
//   receive.rules = {Signed_Range(1, 0, 2047, 751), Network_Slave(3, 753), ...};
//   Page_Layout page{...}; page.tables = {receive, transmit};
// and the machinery does the rest: Shape_Table gives a Grid_Cells its rows, columns and editors
// (Table_File.h loads and saves the file, Row_Checks.h runs the rules, mapping/dialogs/Table_Page.h
// shows the page). Columns are grid columns: columns[0] is the fixed column 0 (the row numbers).
// New rule kinds join Rule_Kind and Check_Rule (Row_Checks.cpp) with a factory function below.
#include "mapping/Mapping_Texts.h"
#include "platform/Grid_Cells.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// No language text.
inline constexpr int No_Text = -1;

struct Column_Layout {
  int header_text = No_Text;          // text index of the column header
  const char* attribute = nullptr;    // file attribute of the column; nullptr: not in the file
  Cell_Editor editor = Cell_Editor::Text;
  std::vector<std::string> items;     // drop-down items
  int width = 64;
};

// Drop-down items of numbers: `first_item` (when not empty), then `from`, from + 1, ... up to `to`.
std::vector<std::string> Number_Items(int from, int to, const std::string& first_item = "");

// Column 0: the row numbers.
Column_Layout Row_Number_Column(int header_text, int width = 30);
// A free text cell saved in `attribute`.
Column_Layout Text_Column(int header_text, const char* attribute, int width = 64);
// A check-box cell ("Y", "N", or nothing until first touched) saved in `attribute`.
Column_Layout Check_Column(int header_text, const char* attribute, int width = 64);
// A drop-down cell (Fixed_List or Editable_List) of `items`, saved in `attribute`.
Column_Layout List_Column(int header_text, const char* attribute, Cell_Editor editor, std::vector<std::string> items,
                        int width = 64);

enum class Rule_Kind { Signed_Range, Unsigned_Range, Not_Blank, Value_Set, Network_Slave, Slave_Addresses, Row_Function };

// What a row's checks know besides its cells (Row_Checks.h).
struct Row_Context;

// A page's own check of a whole row: the failure's message (shown after the prefix and the row), or nothing.
// Whatever the check needs beyond the row (the slave's byte counts, the BACnet type) comes in `context`.
using Row_Check = std::function<std::optional<std::string>(const Grid_Cells& grid, int row, const Row_Context& context)>;

// Which byte count of the row's slave bounds its addresses.
enum class Slave_Bytes { Inputs, Outputs };

// One check of a table row. Numbers are read with Str_To_Int_Def(text, -1).
struct Row_Rule {
  Rule_Kind kind = Rule_Kind::Signed_Range;
  int col = 0;                        // checked column; the first address column for Slave_Addresses
  int message = No_Text;              // text of the failure; the first of consecutive ones for addresses
  int32_t low = 0;
  int32_t high = 0;
  std::vector<int32_t> values;
  int count_col = 0;                  // Slave_Addresses: the column holding how many addresses are used
  Slave_Bytes bytes = Slave_Bytes::Inputs;
  // The rule runs only when the cell in `choice_col` (trimmed, ignoring letter case) equals
  // `choice` (`on_choice` true) or differs from it (false); 0: always.
  int choice_col = 0;
  std::string choice;
  bool on_choice = true;
  Row_Check check;                    // Row_Function
};

// The number in `col` from `low` to `high`.
Row_Rule Signed_Range(int col, int32_t low, int32_t high, int message);
// The number in `col` taken as unsigned 32 bits (so that -1 and a text that is no number are above
// every bound) from `low` to `high`.
Row_Rule Unsigned_Range(int col, int32_t low, int32_t high, int message);
// The cell in `col` not empty once blanks at both ends are removed.
Row_Rule Not_Blank(int col, int message);
// `rule` only for rows whose cell in `choice_col` is the list choice `choice` (`on_choice` true), or
// only for the rows where it is not (false); compared trimmed and without regard to letter case.
Row_Rule On_Choice(Row_Rule rule, int choice_col, std::string choice, bool on_choice = true);
// The number in `col` one of `values`.
Row_Rule Value_Set(int col, std::vector<int32_t> values, int message);
// The number in `col` the address of a slave of the network; that slave is the row's slave for the
// rules after it.
Row_Rule Network_Slave(int col, int message);
// The first N columns from `first_col` on, N the number in `count_col`, each from 0 to the row's
// slave's byte count - 1; the failure of the k-th shows text first_message + k - 1 and the bound.
Row_Rule Slave_Addresses(int first_col, int count_col, Slave_Bytes bytes, int first_message);
// The page's own check of the row.
Row_Rule Row_Function(Row_Check check);

struct Table_Layout {
  const char* list = "";              // list element in the file
  int rows = 0;                       // table rows 1 to rows
  int key_col = 1;
  Table_End end = Table_End::Blank_Key;
  std::vector<Column_Layout> columns;   // grid columns from 0
  std::vector<Row_Rule> rules;        // in the order they run on each row
  const char* tab_name = "";          // objectName of the tab sheet
  const char* grid_name = "";         // objectName of its grid
  int tab_text = No_Text;
  int row_prefix = No_Text;           // the table's own "Error ... row " text; No_Text: the page's
};

// A table of `rows` rows in the file's list `list`, shown on tab `tab_name` in grid `grid_name`.
Table_Layout Make_Table(const char* list, int rows, const char* tab_name, const char* grid_name, int tab_text);

struct Page_Layout {
  const char* form_name = "";         // objectName of the form, "FSet_PDO_Access"
  const std::string* file = nullptr;  // the project file path the page edits (a program-wide path)
  const char* root = "";              // root element of the file
  bool version_comment = false;       // the file carries the "SW_VERSION = " comment of the model
  std::vector<Table_Layout> tables;     // in file order; one tab each
  int caption_text = No_Text;
  int description_text = No_Text;
  int ok_text = No_Text;
  int cancel_text = No_Text;
  int delete_text = No_Text;
  int insert_text = No_Text;          // the row buttons that only some pages have; No_Text: no button
  int copy_text = No_Text;
  int paste_text = No_Text;
  int row_prefix = No_Text;           // "Error row "
  int delete_question = No_Text;      // "Are you sure to delete the Row number "
  bool lists_required = false;        // a file without one of the lists is reported as unreadable
  int replace_question = Text_Replace_Unreadable_File;            // asked before a file that could not be read is replaced
  int save_failed_text = Text_Save_Failed;            // + path, when the file could not be written
  int client_width = 900;
  int client_height = 480;
};

// Gives `grid` the table's rows and columns (with the header row and column 0) and column editors,
// numbered rows and empty cells.
void Shape_Table(const Table_Layout& table, Grid_Cells& grid);
// Writes the column headers of the current language into row 0.
void Set_Header_Texts(const Table_Layout& table, Grid_Cells& grid);
// The last row of the table as it is used: the row before the one that ends it (0 for none).
int Last_Used_Row(const Table_Layout& table, const Grid_Cells& grid);
