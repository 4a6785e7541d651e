/*
 * Loads and saves a page's tables as XML row lists and shows the boxes for failed files.
 * Load_Tables empties every grid before reading, then checks for required lists, and only then
 * fills any grid. Build_Tables_Document writes each table up to its last used row. Save_Tables
 * builds that document and passes it to Save_Or_Report.
 */
#include "mapping/Table_File.h"

#include "base/File_Texts.h"
#include "base/Model_Table.h"
#include "base/ULanguage.h"
#include "mapping/Mapping_Texts.h"
#include "platform/Message_Box.h"
#include "platform/Xml_Document.h"

void Read_Row_List(pugi::xml_node list, const std::vector<Column_Layout>& columns, Grid_Cells& grid)
{
  const std::vector<pugi::xml_node> rows = Child_Elements(list);
  // Row 0 is the header, so child i goes into row i + 1, and children beyond the grid's last row
  // are ignored.
  for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) + 1 < grid.RowCount(); ++i)
    for (std::size_t col = 0; col < columns.size(); ++col)
      if (columns[col].attribute != nullptr)
        grid.Set_Cells(static_cast<int>(col), static_cast<int>(i) + 1, rows[i].attribute(columns[col].attribute).value());
}

void Write_Row_List(pugi::xml_node list, const std::vector<Column_Layout>& columns, const Grid_Cells& grid, int last_row)
{
  // A last_row of 0 writes no rows and leaves an empty list element.
  for (int row = 1; row <= last_row; ++row) {
    pugi::xml_node element = list.append_child("row");
    for (std::size_t col = 0; col < columns.size(); ++col)
      if (columns[col].attribute != nullptr)
        element.append_attribute(columns[col].attribute).set_value(grid.Cells(static_cast<int>(col), row).c_str());
  }
}

Table_Load Load_Tables(const Page_Layout& page, const std::string& path, const Table_Grids& grids, std::string* missing_list)
{
  // Clearing comes first, so the grids end up empty whenever the load returns early.
  for (Grid_Cells* grid : grids) grid->Clear_Numbered_Rows();
  pugi::xml_document doc;
  pugi::xml_node root;
  switch (Load_Xml_File(path, doc, root)) {
    case Xml_Load_Result::Missing: return Table_Load::Missing;
    case Xml_Load_Result::Malformed: return Table_Load::Unreadable;
    case Xml_Load_Result::Loaded: break;
  }
  // All lists are checked before any is read, so List_Missing leaves every grid empty and names
  // the first missing list.
  if (page.lists_required) {
    for (const Table_Layout& table : page.tables) {
      if (root.child(table.list)) continue;
      if (missing_list) *missing_list = table.list;
      return Table_Load::List_Missing;
    }
  }
  for (std::size_t table = 0; table < page.tables.size() && table < grids.size(); ++table)
    Read_Row_List(root.child(page.tables[table].list), page.tables[table].columns, *grids[table]);
  return Table_Load::Loaded;
}

void Build_Tables_Document(const Page_Layout& page, const Table_Grids& grids, pugi::xml_document& doc)
{
  pugi::xml_node root = Begin_Xml_Document(doc, page.root);
  // Only tables that have a grid are written, in the page's table order.
  for (std::size_t table = 0; table < page.tables.size() && table < grids.size(); ++table) {
    const Table_Layout& shape = page.tables[table];
    Write_Row_List(root.append_child(shape.list), shape.columns, *grids[table], Last_Used_Row(shape, *grids[table]));
  }
  // The comment carries the version of the current Model_Type.
  if (page.version_comment) Add_Version_Comment(doc, Model_Info(Model_Type).version);
}

bool Save_Tables(const Page_Layout& page, const std::string& path, const Table_Grids& grids)
{
  pugi::xml_document doc;
  Build_Tables_Document(page, grids, doc);
  return Save_Or_Report(doc, path, page.save_failed_text);
}

void Report_Unreadable_File(const std::string& path) { Show_Message(Box_Kind::Error, Lang(Text_File_Not_Well_Formed) + path); }

void Report_Missing_List(const std::string& path, const std::string& list)
{
  Show_Message(Box_Kind::Error, Lang(Text_Missing_Element) + list + Lang(Text_In_File) + path);
}

bool Confirm_Replace_Unreadable(int question)
{
  return Show_Message(Box_Kind::Confirm_Yes_No, Lang(question)) == Box_Answer::Yes;
}

bool Save_Or_Report(const pugi::xml_document& doc, const std::string& path, int failed_text)
{
  if (Save_Xml_File(doc, path)) return true;
  // The failure text is followed directly by the path.
  Show_Message(Box_Kind::Error, Lang(failed_text) + path);
  return false;
}
