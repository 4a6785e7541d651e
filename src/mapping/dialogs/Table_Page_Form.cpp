/*
 * A dialog built wholly from a Page_Layout, with one tab per table and a grid shaped from the
 * table's columns. Row buttons sit at the bottom left and OK/Cancel at the bottom right. Show_For
 * stores the slave summaries that the checks use, then runs the dialog modally. FormShow loads the
 * layout's file, if it has one, into the grids and keeps the session. OK then confirms and saves
 * through Confirm_Tables with that session, or, with no file, only runs the checks, and the dialog
 * closes only when they pass.
 */
#include "mapping/dialogs/Table_Page_Form.h"

#include "base/Comon.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/qt/Dialog_Texts.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr int Button_Width = 112;
constexpr int Button_Gap = 8;
// File_Path returns a reference, so it needs a string that outlives the call when the layout has
// no file.
const std::string No_File;

}  // namespace

Column_Grid* Make_Table_Grid(const Table_Layout& table, QWidget* parent, int left, int top, int width, int height)
{
  auto* grid = Place<Column_Grid>(parent, table.grid_name, left, top, width, height);
  Shape_Table(table, grid->Table());
  for (std::size_t col = 0; col < table.columns.size(); ++col) grid->Set_Col_Width(static_cast<int>(col), table.columns[col].width);
  // The row numbers shown whole up to the last row; the last column, the row's description in every
  // table, takes the room the others leave.
  grid->Set_Col_Width(0, std::max(table.columns.front().width, grid->Width_To_Fit(0, {std::to_string(table.rows)})));
  grid->Set_Stretch_Col(static_cast<int>(table.columns.size()) - 1);
  return grid;
}

Table_Page_Form::Table_Page_Form(Page_Layout page, QWidget* parent)
    : Dialog_Frame(page.form_name, parent), layout_(std::move(page))
{
  const int width = layout_.client_width;
  const int height = layout_.client_height;
  // The tab control sits between the title and the button panel, with a 4-pixel margin on each
  // side, hence the 8 subtracted from both sizes.
  PageControl1 = Place<QTabWidget>(this, "PageControl1", 4, Title_Height + 4, width - 8,
                                   height - Title_Height - Button_Panel_Height - 8);
  PageControl1->setTabBarAutoHide(true);  // a page of one table shows no tab
  for (const Table_Layout& table : layout_.tables) Add_Table(table);
  int left = Button_Gap;
  // The Delete button is always made. Insert, copy and paste buttons are made only when their text
  // is set, so Set_Lang tests them before use. Each button moves left on by 120, giving x = 8,
  // 128, 248, 368.
  Btn_DelRow = Add_Row_Button("Btn_DelRow", left, &Table_Page_Form::Btn_DelRowClick);
  Never_Default(Btn_DelRow);
  if (layout_.insert_text != No_Text) Btn_InsRow = Add_Row_Button("Btn_InsRow", left, &Table_Page_Form::Btn_InsRowClick);
  if (layout_.copy_text != No_Text) Btn_CopyRow = Add_Row_Button("Btn_CopyRow", left, &Table_Page_Form::Btn_CopyRowClick);
  if (layout_.paste_text != No_Text) Btn_PasteRow = Add_Row_Button("Btn_PasteRow", left, &Table_Page_Form::Btn_PasteRowClick);
  // OK and Cancel are right-aligned: with width 1000, OK sits at 760 and Cancel at 880.
  Btn_OK = Add_Panel_Button("Btn_OK", width - 2 * (Button_Width + Button_Gap));
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", width - Button_Width - Button_Gap);
  // Cancel rejects at once without checks or saving. OK closes only through Btn_OKClick.
  connect(Btn_OK, &QPushButton::clicked, this, [this] { Btn_OKClick(); });
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Set_Client_Size(width, height);
  L_SW_Code->setText(Q(SW_Code));
  Set_Lang();
}

void Table_Page_Form::Add_Table(const Table_Layout& table)
{
  auto* sheet = new QWidget();
  sheet->setObjectName(table.tab_name);
  // The grid fills its tab page, leaving 30 pixels of height for the tab bar.
  Column_Grid* grid = Make_Table_Grid(table, sheet, 0, 0, PageControl1->width() - 8, PageControl1->height() - 30);
  PageControl1->addTab(sheet, QString());
  // Tab_Sheets and Tables keep the order of layout_.tables. Set_Lang and Active_Grid index them by
  // that position.
  Tab_Sheets.push_back(sheet);
  Tables.push_back(grid);
}

QPushButton* Table_Page_Form::Add_Row_Button(const char* name, int& left, void (Table_Page_Form::*handler)())
{
  QPushButton* button = Add_Panel_Button(name, left);
  left += Button_Width + Button_Gap;
  // The member pointer lets this one helper wire every row button to its own handler.
  connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  return button;
}

void Table_Page_Form::Set_Lang()
{
  setWindowTitle(Q(Lang(layout_.caption_text)));
  L_SW_Desc->setText(Q(Lang(layout_.description_text)));
  for (std::size_t table = 0; table < layout_.tables.size(); ++table) {
    PageControl1->setTabText(static_cast<int>(table), Q(Lang(layout_.tables[table].tab_text)));
    Set_Header_Texts(layout_.tables[table], Tables[table]->Table());
  }
  Btn_OK->setText(Q(Lang(layout_.ok_text)));
  Btn_Cancel->setText(Q(Lang(layout_.cancel_text)));
  Btn_DelRow->setText(Q(Lang(layout_.delete_text)));
  if (Btn_InsRow) Btn_InsRow->setText(Q(Lang(layout_.insert_text)));
  if (Btn_CopyRow) Btn_CopyRow->setText(Q(Lang(layout_.copy_text)));
  if (Btn_PasteRow) Btn_PasteRow->setText(Q(Lang(layout_.paste_text)));
}

const std::string& Table_Page_Form::File_Path() const { return layout_.file ? *layout_.file : No_File; }

Table_Grids Table_Page_Form::Grids()
{
  Table_Grids grids;
  for (Column_Grid* grid : Tables) grids.push_back(&grid->Table());
  return grids;
}

Column_Grid& Table_Page_Form::Active_Grid()
{
  const int index = PageControl1->currentIndex();
  // currentIndex is -1 when no tab is current, so this falls back to the first grid.
  return *Tables[static_cast<std::size_t>(index < 0 ? 0 : index)];
}

bool Table_Page_Form::Show_For(const std::vector<Device>& devices)
{
  Slaves = Slave_Summaries(devices);
  return exec() == QDialog::Accepted;
}

void Table_Page_Form::FormShow()
{
  // Clearing Do_Copy means a paste before any copy in this showing gets false.
  Do_Copy = false;
  PageControl1->setCurrentIndex(0);
  // With no file, session_ keeps whatever it held and the grids are not loaded.
  if (layout_.file) session_ = Open_Tables(layout_, File_Path(), Grids());
}

Check_Context Table_Page_Form::Checks_Context() const
{
  Check_Context context;
  context.slaves = Slaves;
  return context;
}

bool Table_Page_Form::Controllo_dati() { return ::Controllo_dati(layout_, Grids(), Checks_Context()); }

void Table_Page_Form::Btn_OKClick()
{
  const bool confirmed =
      layout_.file ? Confirm_Tables(layout_, File_Path(), Grids(), Checks_Context(), session_) : Controllo_dati();
  if (confirmed) accept();
}

void Table_Page_Form::Btn_DelRowClick()
{
  Column_Grid& grid = Active_Grid();
  Delete_Table_Row(layout_, grid.Table(), grid.Row());
}

void Table_Page_Form::Delete_Row(int row, Column_Grid& grid) { Grid_Del_Row(row, grid.Table()); }

void Table_Page_Form::Btn_InsRowClick()
{
  Column_Grid& grid = Active_Grid();
  Insert_Table_Row(grid.Table(), grid.Row());
}

void Table_Page_Form::Btn_CopyRowClick()
{
  Column_Grid& grid = Active_Grid();
  // Do_Copy turns true only when the copy succeeds. It then stays true until the next showing.
  if (Grid_Copy_Row(grid.Table(), grid.Row())) Do_Copy = true;
}

void Table_Page_Form::Btn_PasteRowClick()
{
  Column_Grid& grid = Active_Grid();
  Grid_Paste_Row(grid.Table(), grid.Row(), Do_Copy);
}
