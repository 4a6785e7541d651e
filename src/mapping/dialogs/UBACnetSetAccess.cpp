/*
 * The BACnet Set Access page, in two modes chosen by Only_View before each showing. In edit mode,
 * Edit_BACnet_Rules sets the byte counts, fills both grids from one slave, shows the page and
 * copies the rows back on OK. In that mode the position columns list 0 to the byte count minus
 * one, a double click on an Eng. Unit cell opens the shared unit picker, and choosing a write data
 * type fills its length. In view mode, Show_BACnet_Rules shows every slave's rules, loaded from
 * the rules file, with the device column shown, read-only cells, and no Cancel or Delete Row.
 */
#include "mapping/dialogs/UBACnetSetAccess.h"

#include "base/Program_State.h"
#include "mapping/UBACnetSetAccess.h"
#include "mapping/UBACnet_Eng_Unit.h"
#include "mapping/dialogs/UBACnet_Eng_Unit.h"
#include "platform/Conversions.h"
#include "platform/Message_Box.h"
#include "platform/qt/Dialog_Texts.h"

#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

TFBACnetSetAccess* FBACnetSetAccess = nullptr;

namespace {

namespace Col = BACnet_Rule_Col;

// Edit mode hides the device column and also gives it width 0. It widens the last column from 170
// to 300.
struct Mode_Columns {
  bool show_device;
  int widths[8];  // columns 1 to 8
};

constexpr Mode_Columns View_Columns{true, {150, 100, 144, 64, 64, 64, 40, 170}};
constexpr Mode_Columns Edit_Columns{false, {150, 100, 0, 64, 64, 64, 40, 300}};

}  // namespace

TFBACnetSetAccess::TFBACnetSetAccess(QWidget* parent)
    : Table_Page_Form(BACnet_Set_Access_Page(), parent),
      ACG_BACnet_in_Read(Tables[0]),
      ACG_BACnet_in_Write(Tables[1])
{
  for (Column_Grid* grid : Tables)
    connect(grid, &Column_Grid::Dbl_Click_Cell, this, [this, grid](int col, int row) { Pick_Eng_Unit(*grid, col, row); });
  connect(ACG_BACnet_in_Write, &Column_Grid::Combo_Change, this, &TFBACnetSetAccess::ACG_BACnet_in_WriteComboChange);
}

void TFBACnetSetAccess::Set_Columns_For_Mode()
{
  const Mode_Columns& mode = Only_View ? View_Columns : Edit_Columns;
  for (Column_Grid* grid : Tables) {
    grid->Set_Column_Hidden(Col::Profibus_Device, !mode.show_device);
    for (int col = 1; col < Col::Count; ++col) grid->Set_Col_Width(col, mode.widths[col - 1]);
    // Only the columns before Mnemonic follow the mode's read-only state; Mnemonic and later
    // columns keep what the grid set.
    for (int col = 0; col < Col::Mnemonic; ++col) grid->Set_Column_Read_Only(col, Only_View);
  }
  Btn_Cancel->setVisible(!Only_View);
  Btn_DelRow->setVisible(!Only_View);
}

void TFBACnetSetAccess::FormShow()
{
  Set_Columns_For_Mode();
  PageControl1->setCurrentIndex(0);
  if (!Only_View) {
    ACG_BACnet_in_Read->Set_Editor(Col::Position, Cell_Editor::Fixed_List, Number_Items(0, NByte_IN - 1));
    ACG_BACnet_in_Write->Set_Editor(Col::Position, Cell_Editor::Fixed_List, Number_Items(0, NByte_OUT - 1));
    return;
  }
  // View mode reloads the file on each showing. A failure message is shown, and the page still
  // opens.
  if (auto failure = Load_BACnet_Rules_View(File_BACnet_SetAccess, ACG_BACnet_in_Read->Table(), ACG_BACnet_in_Write->Table()))
    Show_Message(Box_Kind::Error, *failure);
}

void TFBACnetSetAccess::Btn_OKClick()
{
  // In view mode OK only closes. In edit mode it closes only when the rows pass the checks, and
  // Edit_BACnet_Rules then copies them back.
  if (Only_View || Controllo_dati()) accept();
}

// These checks use the slave's byte counts instead of the base context's network slaves.
Check_Context TFBACnetSetAccess::Checks_Context() const { return BACnet_Rules_Context(NByte_IN, NByte_OUT); }

void TFBACnetSetAccess::Pick_Eng_Unit(Column_Grid& grid, int col, int row)
{
  // Rows below 1 never open the picker.
  if (Only_View || col != Col::Eng_Unit || row < 1) return;
  const std::string text = grid.Cells(col, row);
  FBACnet_Eng_Unit->E_Selected_EU->setText(Q(text));
  // A cell that is not a number hands -1 to Desc_Unit.
  FBACnet_Eng_Unit->Label5->setText("-> " + Q(Desc_Unit(Str_To_Int_Def(text, -1))));
  if (FBACnet_Eng_Unit->exec() == QDialog::Accepted)
    grid.Set_Cells(col, row, FBACnet_Eng_Unit->E_Selected_EU->text().toStdString());
}

void TFBACnetSetAccess::ACG_BACnet_in_WriteComboChange(int col, int row, const QString& value)
{
  if (col != Col::Data_Type) return;
  const std::string length = Length_For_Data_Type(value.toStdString());
  // A data type that gives an empty length leaves the Length cell as it was.
  if (!length.empty()) ACG_BACnet_in_Write->Set_Cells(Col::Length, row, length);
}

bool Edit_BACnet_Rules(Device& slave)
{
  TFBACnetSetAccess& page = *FBACnetSetAccess;
  page.NByte_IN = slave.Num_Inp;
  page.NByte_OUT = slave.Num_Out;
  page.Only_View = false;
  Fill_BACnet_Rule_Grids(slave, page.ACG_BACnet_in_Read->Table(), page.ACG_BACnet_in_Write->Table());
  // On Cancel the slave stays untouched.
  if (page.exec() != QDialog::Accepted) return false;
  Copy_Back_BACnet_Rules(page.ACG_BACnet_in_Read->Table(), page.ACG_BACnet_in_Write->Table(), slave);
  return true;
}

void Show_BACnet_Rules()
{
  FBACnetSetAccess->Only_View = true;
  FBACnetSetAccess->exec();
}
