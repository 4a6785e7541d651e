/*
 * The BACnet Access page on the Table_Page_Form machinery. Its width comes from the primary
 * screen, its two grids are the page's first and second tables, and the read grid gives a hint for
 * each cell. Each opening clears the numbered rows, reads the BACnet type from the communication
 * parameters file, lets that type adjust the page layout and the address columns, and only then
 * runs the base FormShow. The base FormShow loads the file. The same type also reaches the checks
 * through Checks_Context.
 */
#include "mapping/dialogs/UBACnetAccess.h"

#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "mapping/UBACnetAccess.h"
#include "platform/Message_Box.h"
#include "platform/qt/Dialog_Texts.h"

#include <QGuiApplication>
#include <QScreen>

TFBACnetAccess* FBACnetAccess = nullptr;

namespace {

constexpr int Text_Select_BACnet_Type = 935;

// The page is 1000 pixels wide on a screen up to 1150 pixels wide, else 1100.
Page_Layout Page_For_Screen()
{
  Page_Layout page = BACnet_Access_Page();
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the page keeps the 1000-pixel width.
  page.client_width = screen && screen->geometry().width() > 1150 ? 1100 : 1000;
  return page;
}

}  // namespace

TFBACnetAccess::TFBACnetAccess(QWidget* parent)
    : Table_Page_Form(Page_For_Screen(), parent), ACG1(Tables[0]), ACG2(Tables[1])
{
  connect(ACG1, &Column_Grid::Grid_Hint, this,
          [this](int col, int row, QString& hint) { hint = Q(Str_Hint_Read(ACG1->Table(), row, col)); });
}

void TFBACnetAccess::Read_BACnet_Type()
{
  const std::optional<int> type = Read_BACnet_Master_Type(File_Pargen);
  // A missing type is reported, then treated as type 0, so the page still opens.
  if (!type) Show_Message(Box_Kind::Error, Lang(Text_Select_BACnet_Type));
  App_BACnet_Type = type.value_or(0);
  Set_BACnet_Access_Type(Layout_To_Change(), App_BACnet_Type);
}

Check_Context TFBACnetAccess::Checks_Context() const
{
  Check_Context context = Table_Page_Form::Checks_Context();
  context.bacnet_type = App_BACnet_Type;
  return context;
}

void TFBACnetAccess::Show_Address_Column()
{
  // Only types 0 and 1 show the address columns, and their row 0 takes a text that depends on
  // which of the two it is.
  const bool shown = App_BACnet_Type == 0 || App_BACnet_Type == 1;
  ACG1->Set_Column_Hidden(BACnet_Read_Col::Address, !shown);
  ACG2->Set_Column_Hidden(BACnet_Write_Col::Address, !shown);
  if (!shown) return;
  ACG1->Set_Cells(BACnet_Read_Col::Address, 0, Lang(App_BACnet_Type == 0 ? 887 : 888));
  ACG2->Set_Cells(BACnet_Write_Col::Address, 0, Lang(App_BACnet_Type == 0 ? 899 : 900));
}

void TFBACnetAccess::FormShow()
{
  for (Column_Grid* grid : Tables) grid->Table().Clear_Numbered_Rows();
  PageControl1->setCurrentIndex(0);
  // The type is read before Show_Address_Column and the base FormShow, because both the column
  // choice and the layout the base works with depend on App_BACnet_Type.
  Read_BACnet_Type();
  Show_Address_Column();
  Table_Page_Form::FormShow();
}
