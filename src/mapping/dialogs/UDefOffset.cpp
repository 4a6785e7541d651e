/*
 * The Define Offset dialog, built directly on Dialog_Frame. Make_Table_Grid makes its three grids:
 * a read-only slave list above, and the input and output byte grids on two tabs. The grids' tables
 * go to TDefOffset_Page, which fills them on each opening from the communication, network and
 * offset files, and which is handed the byte tables again when a slave row is clicked. OK accepts
 * only when Page.Confirm returns true; Cancel closes without it.
 */
#include "mapping/dialogs/UDefOffset.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "mapping/dialogs/Table_Page_Form.h"
#include "platform/qt/Column_Grid.h"
#include "platform/qt/Dialog_Texts.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

TFDefOffset* FDefOffset = nullptr;

namespace {

constexpr int Client_Width = 520;
constexpr int Client_Height = 590;
constexpr int Margin = 8;
constexpr int Inner_Width = Client_Width - 2 * Margin;
// Top to bottom: the slave label just above Slaves_Top, the slave grid, two labels at Labels_Top,
// then the tabs, which fill the space down to the button panel.
constexpr int Slaves_Top = 94;
constexpr int Slaves_Height = 150;
constexpr int Labels_Top = Slaves_Top + Slaves_Height + 8;
constexpr int Tabs_Top = Labels_Top + 44;
constexpr int Tabs_Height = Client_Height - Dialog_Frame::Button_Panel_Height - Margin - Tabs_Top;
// The grid in each tab is 34 pixels shorter than the tab widget and 8 pixels narrower than
// Inner_Width.
constexpr int Tab_Grid_Height = Tabs_Height - 34;

Column_Grid* Make_Byte_Grid(const Table_Layout& table, QWidget* tab) { return Make_Table_Grid(table, tab, 0, 0, Inner_Width - 8, Tab_Grid_Height); }

}  // namespace

TFDefOffset::TFDefOffset(QWidget* parent) : Dialog_Frame("FDefOffset", parent)
{
  Label1 = Place<QLabel>(this, "Label1", Margin, Slaves_Top - 18, Inner_Width, 16);
  ACG_DN_Slaves = Make_Table_Grid(DN_Slaves_Table(), this, Margin, Slaves_Top, Inner_Width, Slaves_Height);
  // With no fixed column, all columns read-only and whole-row selection, the list only serves to
  // pick a slave.
  ACG_DN_Slaves->Set_Fixed_Cols(0);
  for (int col = 0; col < ACG_DN_Slaves->ColCount(); ++col) ACG_DN_Slaves->Set_Column_Read_Only(col, true);
  ACG_DN_Slaves->Set_Row_Select(true);
  Label2 = Place<QLabel>(this, "Label2", Margin, Labels_Top, Inner_Width, 16);
  Label3 = Place<QLabel>(this, "Label3", Margin, Labels_Top + 20, Inner_Width, 16);
  PageControl1 = Place<QTabWidget>(this, "PageControl1", Margin, Tabs_Top, Inner_Width, Tabs_Height);
  TabSheet1 = new QWidget;
  // The tab pages take the object names that the byte tables give.
  TabSheet1->setObjectName(ByteIN_Table().tab_name);
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(ByteOUT_Table().tab_name);
  PageControl1->addTab(TabSheet1, QString());
  PageControl1->addTab(TabSheet2, QString());
  ACG_ByteIN = Make_Byte_Grid(ByteIN_Table(), TabSheet1);
  ACG_ByteOUT = Make_Byte_Grid(ByteOUT_Table(), TabSheet2);
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 112 - 16);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 112 - 8);
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(Q(SW_Code));
  connect(ACG_DN_Slaves, &Column_Grid::Click, this, &TFDefOffset::ACG_DN_SlavesClick);
  connect(Btn_OK, &QPushButton::clicked, this, &TFDefOffset::bitbtn1Click);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Set_Lang();
}

void TFDefOffset::Set_Lang()
{
  setWindowTitle(Q(Lang(118)));
  L_SW_Desc->setText(Q(Lang(119)));
  Label1->setText(Q(Lang(120)));
  Set_Header_Texts(DN_Slaves_Table(), ACG_DN_Slaves->Table());
  PageControl1->setTabText(0, Q(Lang(ByteIN_Table().tab_text)));
  PageControl1->setTabText(1, Q(Lang(ByteOUT_Table().tab_text)));
  Set_Header_Texts(ByteIN_Table(), ACG_ByteIN->Table());
  Set_Header_Texts(ByteOUT_Table(), ACG_ByteOUT->Table());
  Btn_OK->setText(Q(Lang(133)));
  Btn_Cancel->setText(Q(Lang(134)));
}

Def_Offset_Grids TFDefOffset::Grids() { return {ACG_DN_Slaves->Table(), ACG_ByteIN->Table(), ACG_ByteOUT->Table()}; }

void TFDefOffset::FormShow()
{
  // The two explanation lines depend on the model type.
  const std::array<int, 2> texts = Def_Offset_Explanation_Texts(Model_Type);
  Label2->setText(Q(Lang(texts[0])));
  Label3->setText(Q(Lang(texts[1])));
  // Page.Show gets the model and the three files and fills all three tables.
  Page.Show(Model_Type, {File_Pargen, File_Net_Profi, File_DefOffset}, Grids());
  // Row 1 is the first slave, since ACG_DN_SlavesClick hands Row() - 1 to the page.
  if (!Page.List_Slaves_DN.empty()) ACG_DN_Slaves->Set_Row(1);
  PageControl1->setCurrentIndex(0);
}

void TFDefOffset::ACG_DN_SlavesClick()
{
  // Grid row 1 becomes slave index 0; the page works on the byte tables for that slave.
  Page.ACG_DN_SlavesClick(ACG_DN_Slaves->Row() - 1, ACG_ByteIN->Table(), ACG_ByteOUT->Table());
}

void TFDefOffset::bitbtn1Click()
{
  // Confirm gets the model and the offset file. While it returns false, the dialog stays open.
  if (Page.Confirm(Model_Type, File_DefOffset, ACG_ByteIN->Table(), ACG_ByteOUT->Table())) accept();
}
