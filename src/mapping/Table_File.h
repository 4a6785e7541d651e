#pragma once
// A mapping page's file: one list element per table under the root, one "row" element per table row,
// one attribute per column that names one, and the boxes shown when the file fails.
//
// Usage: Load_Tables(page, path, grids) before showing (each grid numbered and emptied first; a
// missing file leaves it so); Save_Tables(page, path, grids) after a passing check writes every table
// up to its end. Pages with another file shape reuse the row lists: Read_Row_List fills grid rows from
// a list element's children by position, Write_Row_List adds one "row" per grid row; and the boxes:
// Report_Unreadable_File (text 1120), Confirm_Replace_Unreadable (1166), Save_Or_Report (1097).
#include "mapping/Row_Checks.h"
#include "mapping/Table_Layout.h"

#include <pugixml.hpp>
#include <string>
#include <vector>

// List_Missing: the page requires every list and one is absent.
enum class Table_Load { Loaded, Missing, Unreadable, List_Missing };

// Child i of `list` (by position, whatever its name) into row i + 1, for the rows the grid has; each
// column that names an attribute takes its text, an absent attribute gives an empty cell.
void Read_Row_List(pugi::xml_node list, const std::vector<Column_Layout>& columns, Grid_Cells& grid);
// Adds one "row" element per grid row 1 to `last_row` under `list`, every attribute in column order
// holding the cell text as it is.
void Write_Row_List(pugi::xml_node list, const std::vector<Column_Layout>& columns, const Grid_Cells& grid, int last_row);

// Numbers and empties every table row, then reads the file: the root is the first top-level element,
// each table's list by name (an absent list leaves its grid empty). Unreadable: not well-formed XML,
// or not readable at all; the grids stay empty.
// With `lists_required`, an absent list gives List_Missing, its name in `missing_list`, grids empty.
Table_Load Load_Tables(const Page_Layout& page, const std::string& path, const Table_Grids& grids,
                       std::string* missing_list = nullptr);
// The root, each table's list up to the table's end (empty lists included) and, where the page has
// one, the version comment.
void Build_Tables_Document(const Page_Layout& page, const Table_Grids& grids, pugi::xml_document& doc);
// Writes that document through Save_Or_Report: false (after its box) when the file could not be written.
bool Save_Tables(const Page_Layout& page, const std::string& path, const Table_Grids& grids);

// Error box: text 1120 + path.
void Report_Unreadable_File(const std::string& path);
// Error box: the file lacks the list element `list` (text 1112, the list, 1113, path).
void Report_Missing_List(const std::string& path, const std::string& list);
// Yes/No box, text `question` (1166 unless the page asks another): true on Yes.
bool Confirm_Replace_Unreadable(int question = Text_Replace_Unreadable_File);
// Saves atomically; on failure an error box, text `failed_text` (1097 unless the page says another)
// + path, and false.
bool Save_Or_Report(const pugi::xml_document& doc, const std::string& path, int failed_text = Text_Save_Failed);
