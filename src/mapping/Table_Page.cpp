/*
 * Runs a table page's open, OK, delete-row and insert-row steps without touching its window.
 * Open_Tables loads the file into the grids and records in the session whether the file was
 * unreadable. Confirm_Tables later reads that flag, so overwriting such a file needs the user's
 * Yes.
 */
#include "mapping/Table_Page.h"

#include "base/Comon.h"
#include "base/ULanguage.h"
#include "mapping/Mapping_Texts.h"
#include "platform/Message_Box.h"

Table_Page_Session Open_Tables(const Page_Layout& page, const std::string& path, const Table_Grids& grids)
{
  Table_Page_Session session;
  std::string missing_list;
  switch (Load_Tables(page, path, grids, &missing_list)) {
    case Table_Load::Unreadable: Report_Unreadable_File(path); break;
    case Table_Load::List_Missing: Report_Missing_List(path, missing_list); break;
    case Table_Load::Loaded:
    // Loaded and Missing files both leave file_unreadable false; only the two reported outcomes
    // fall through to set the flag below.
    case Table_Load::Missing: return session;
  }
  session.file_unreadable = true;
  return session;
}

bool Confirm_Tables(const Page_Layout& page, const std::string& path, const Table_Grids& grids, const Check_Context& context,
                    const Table_Page_Session& session)
{
  if (!Controllo_dati(page, grids, context)) return false;
  if (session.file_unreadable && !Confirm_Replace_Unreadable(page.replace_question)) return false;
  return Save_Tables(page, path, grids);
}

bool Delete_Table_Row(const Page_Layout& page, Grid_Cells& grid, int row)
{
  const std::string question = Lang(page.delete_question) + std::to_string(row);
  if (Show_Message(Box_Kind::Confirm_Yes_No, question) != Box_Answer::Yes) return false;
  Grid_Del_Row(row, grid);
  return true;
}

bool Insert_Table_Row(Grid_Cells& grid, int row)
{
  // Rows outside 1..RowCount-1 are refused without asking anything.
  if (row < 1 || row >= grid.RowCount()) return false;
  if (Grid_Row_In_Use(grid, grid.RowCount() - 1) &&
      Show_Message(Box_Kind::Confirm_Yes_No, Lang(Text_Insert_Loses_Last_Row)) != Box_Answer::Yes)
    return false;
  Grid_Ins_Row(row, grid);
  return true;
}
