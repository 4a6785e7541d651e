#pragma once
// What a mapping page does when it opens, on OK and on Delete Row, without its window: the Qt page
// (mapping/dialogs/Table_Page_Form.h) calls these with its grids.
//
// Usage:
//   Table_Page_Session session = Open_Tables(page, path, grids);      // FormShow
//   if (Confirm_Tables(page, path, grids, context, session)) accept(); // Btn_OKClick
//   Delete_Table_Row(page, grid, row);                                // Btn_DelRowClick
//   Insert_Table_Row(grid, row);                                      // Btn_InsRowClick
#include "mapping/Row_Checks.h"
#include "mapping/Table_File.h"
#include "mapping/Table_Layout.h"

#include <string>

// What the page keeps from opening until OK.
struct Table_Page_Session {
  bool file_unreadable = false;  // the file could not be read: replacing it needs the user's Yes
};

// Load; an unreadable file is reported (text 1120 + path) and the grids stay empty.
Table_Page_Session Open_Tables(const Page_Layout& page, const std::string& path, const Table_Grids& grids);

// Check (first failure in an error box), then, for a file that could not be read, the question 1166,
// then the save (a failure in an error box, 1097 + path). True when the file was written; otherwise
// the file is as it was and the page stays open.
bool Confirm_Tables(const Page_Layout& page, const std::string& path, const Table_Grids& grids, const Check_Context& context,
                    const Table_Page_Session& session);

// Opens an empty row at `row` through Grid_Ins_Row; when the last row is in use (Grid_Row_In_Use),
// whose content would be lost, only after Yes to question 1176. True when inserted.
bool Insert_Table_Row(Grid_Cells& grid, int row);

// Asks the page's delete question + `row`; on Yes deletes the row through Grid_Del_Row. True when deleted.
bool Delete_Table_Row(const Page_Layout& page, Grid_Cells& grid, int row);
