/*
 * Builds and runs the PROFIBUS slave editor: a header row with the slave addresses, then five tab
 * pages for choosing modules, user parameters, module parameters, capabilities and options. The
 * constructor lays out every control at fixed pixel positions, then FormCreate adapts the layout
 * to Model_Type and Set_Lang fills in the texts. Edit is the entry point. Prepare decodes the GSD
 * file into GSDFile and copies the caller's lists, exec runs the dialog, and Result reads the
 * controls back. GSDFile is the working copy that every button changes and every grid redraws
 * from. OK closes only when Check_Ok_Entries allows it and any stored changes have been confirmed.
 */
#include "profibus/dialogs/UProfi_Dev.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/Message_Box.h"
#include "platform/qt/Clipped_Label.h"
#include "platform/qt/Column_Grid.h"
#include "platform/qt/Dialog_Texts.h"
#include "profibus/Slave_Texts.h"
#include "profibus/UAddModule.h"
#include "profibus/UAddUsrPrm.h"
#include "profibus/UMoveModule.h"
#include "profibus/dialogs/Editor_Grids.h"
#include "profibus/dialogs/Prm_Page.h"
#include "profibus/dialogs/UAddModule.h"
#include "profibus/dialogs/UAddUsrPrm.h"
#include "profibus/dialogs/UMoveModule.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

// The editor's single global instance; it stays null until something assigns it.
TFProfi_Dev* FProfi_Dev = nullptr;

namespace {

// Client area in pixels. Every other position in the file is fixed within this 1000 by 680 area.
constexpr int Client_Width = 1000;
constexpr int Client_Height = 680;
// The tabs start 34 px below the title. The header row starts 6 px below the title with 22 px
// edits, so it ends at 28 px and clears the tabs.
constexpr int Tab_Top = Dialog_Frame::Title_Height + 34;
// The side buttons fill the gap between the selected-modules grid (8 + 470 = 478) and the
// available grid at 582: 481 + 100 = 581.
constexpr int Side_Button_Left = 481;
constexpr int Side_Button_Width = 100;
constexpr int Ava_Left = 582;
constexpr int Square_Size = 16;

// The first Feature_Count names are feature squares and the remaining eleven are baud-rate
// squares. Build_Capabilities takes each label's name from these by dropping the two-letter
// prefix.
constexpr const char* Square_Names[16] = {
    "S_Freeze",     "S_Sync",       "S_Auto_Baud",   "S_Slave_Add",   "S_Fail",       "S_Baud_9K6",
    "S_Baud_19K2",  "S_Baud_31K25", "S_Baud_45K45",  "S_Baud_93K75",  "S_Baud_187K5", "S_Baud_500K",
    "S_Baud_1M5",   "S_Baud_3M",    "S_Baud_6M",     "S_Baud_12M"};
constexpr int Feature_Count = 5;

constexpr int Text_Caption = 203;
constexpr int Text_Select_Modules = 219;
constexpr int Text_Sel_Headers = 220;
constexpr int Text_Available = 227;
constexpr int Text_Ava_Headers = 228;
constexpr int Text_Features = 297;
constexpr int Text_Baudrates = 303;
// The feature labels use texts 298 to 302. The baud-rate labels use 304 to 314, because 303 is the
// baud-rate heading.
constexpr int Text_Square_Labels = 298;  // the five features; the baud rates from 304
constexpr int Text_Sel_Prm_Headers = 276;

// Eight text numbers per parameter page, handed to Prm_Page::Set_Lang for the user page and the
// module page.
const Prm_Page_Texts User_Page_Texts{255, 256, 261, 266, 267, 271, 272, 273};
const Prm_Page_Texts Module_Page_Texts{281, 282, 287, 288, 289, 293, 294, 295};

// Every side button shares the left edge and width, is 26 px high and differs only by top.
QToolButton* Side_Button(QWidget* page, const char* name, int top)
{
  return Place<QToolButton>(page, name, Side_Button_Left, top, Side_Button_Width, 26);
}

// A boxed square with no colour; Paint_Square gives it one.
QFrame* Square(QWidget* page, const char* name, int left, int top)
{
  auto* square = Place<QFrame>(page, name, left, top, Square_Size, Square_Size);
  square->setFrameShape(QFrame::Box);
  return square;
}

// Lime marks a supported feature and red an unsupported one. The same colours are used for the
// legend squares.
void Paint_Square(QFrame* square, bool supported)
{
  square->setStyleSheet(supported ? "background-color: lime;" : "background-color: red;");
}


}  // namespace

// Build_Header must come first because it creates the five tab pages the other builders place
// into. FormCreate comes last because it moves and hides controls from several pages and calls
// Set_Lang, which needs every control, OK and Cancel included.
TFProfi_Dev::TFProfi_Dev(QWidget* parent) : Dialog_Frame("FProfi_Dev", parent)
{
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(Q(SW_Code));
  Build_Header();
  Build_Module_Selection();
  Build_User_Parameters();
  Build_Module_Parameters();
  Build_Capabilities();
  Build_Options();
  // OK sits 240 px and Cancel 120 px from the right edge, at 760 and 880.
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 120);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 120);
  connect(Btn_OK, &QPushButton::clicked, this, &TFProfi_Dev::bitbtn1Click);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Tab changes redraw the page being shown. Show_Page blocks this signal when code switches the
  // tab.
  connect(AdvPageControl1, &QTabWidget::currentChanged, this, &TFProfi_Dev::AdvPageControl1Change);
  FormCreate();
}

TFProfi_Dev::~TFProfi_Dev() = default;

void TFProfi_Dev::Build_Header()
{
  const int top = Title_Height + 6;
  Label1 = Place<QLabel>(this, "Label1", 12, top + 2, 140, 18);
  E_ID = Place<QLineEdit>(this, "E_ID", 156, top, 60, 22);
  E_ID->setText("1");
  Label56 = Place<QLabel>(this, "Label56", 240, top + 2, 140, 18);
  E_ID_Modbus = Place<QLineEdit>(this, "E_ID_Modbus", 384, top, 60, 22);
  E_ID_Modbus->setText("1");
  // The tab widget fills the width with 4 px margins and reaches down to 4 px above the button
  // panel.
  AdvPageControl1 = Place<QTabWidget>(this, "AdvPageControl1", 4, Tab_Top, Client_Width - 8,
                                      Client_Height - Tab_Top - Button_Panel_Height - 4);
  // The tab order is not the sheet numbering: tab 1 is AdvTabSheet4 (user parameters) and tab 2 is
  // AdvTabSheet2 (module parameters). Set_Lang names tabs by index, so text 207 labels
  // AdvTabSheet4. AdvPageControl1Change compares widgets, so it does not depend on this order.
  const char* page_names[] = {"AdvTabSheet1", "AdvTabSheet4", "AdvTabSheet2", "AdvTabSheet3", "AdvTabSheet5"};
  QWidget** pages[] = {&AdvTabSheet1, &AdvTabSheet4, &AdvTabSheet2, &AdvTabSheet3, &AdvTabSheet5};
  for (int i = 0; i < 5; ++i) {
    *pages[i] = new QWidget;
    (*pages[i])->setObjectName(page_names[i]);
    // The pages are created without a parent; addTab reparents each one to the tab widget.
    AdvPageControl1->addTab(*pages[i], QString());
  }
}

void TFProfi_Dev::Build_Module_Selection()
{
  QWidget* page = AdvTabSheet1;
  QLabel** header[] = {&L_Model_Name1, &L_Vendor_Name1, &L_Ident_Number1, &L_GSD_File_Name1, &L_Prm_Data_Len1};
  const char* header_names[] = {"L_Model_Name1", "L_Vendor_Name1", "L_Ident_Number1", "L_GSD_File_Name1", "L_Prm_Data_Len1"};
  // Five header labels stacked 16 px apart from y = 4 to 68, with the parameter-data label below
  // them at 84.
  for (int i = 0; i < 5; ++i) *header[i] = Place<QLabel>(page, header_names[i], 8, 4 + 16 * i, 480, 16);
  L_Prm_Data1 = Place<Clipped_Label>(page, "L_Prm_Data1", 8, 4 + 16 * 5, 960, 16);  // a byte list of any length
  CB_Read_Mod_Conf = Place<QCheckBox>(page, "CB_Read_Mod_Conf", 500, 36, 360, 20);
  CB_SendBroadcast = Place<QCheckBox>(page, "CB_SendBroadcast", 780, 4, 200, 20);
  L_Select_Modules = Place<QLabel>(page, "L_Select_Modules", 8, 106, 300, 16);
  ASG_Sel = Make_List_Grid(page, "ASG_Sel", 8, 124, 470, 230, 7);
  L_Available_Modules = Place<QLabel>(page, "L_Available_Modules", Ava_Left, 106, 300, 16);
  ASG_Ava = Make_List_Grid(page, "ASG_Ava", Ava_Left, 124, 398, 230, 4);
  L_Configuration_Data = Place<QLabel>(page, "L_Configuration_Data", Ava_Left, 362, 300, 16);
  ASG_Conf = Make_List_Grid(page, "ASG_Conf", Ava_Left, 380, 398, 52, 16);
  // Row 0 of the configuration grid numbers the sixteen columns in hex, 00 to 0F. Row 1 holds the
  // clicked module's bytes; ASG_AvaClick fills it and FormShow clears it.
  for (int col = 0; col < 16; ++col) {
    ASG_Conf->Set_Cells(col, 0, Hex_Digits(static_cast<uint32_t>(col), 2));
    ASG_Conf->Set_Col_Width(col, 24);
  }
  // The left arrow inserts the available module into the selection and the right arrow removes a
  // selected one. Both are disabled while the configuration is read from the module (see
  // CB_Read_Mod_ConfClick).
  SpeedButton3 = Side_Button(page, "SpeedButton3", 130);
  SpeedButton3->setArrowType(Qt::LeftArrow);
  SpeedButton1 = Side_Button(page, "SpeedButton1", 160);
  SpeedButton4 = Side_Button(page, "SpeedButton4", 200);
  SpeedButton4->setArrowType(Qt::RightArrow);
  SpeedButton2 = Side_Button(page, "SpeedButton2", 230);
  SpeedButton5 = Side_Button(page, "SpeedButton5", 270);
  SB_Move_Over = Side_Button(page, "SB_Move_Over", 306);
  SB_Move_Over->setArrowType(Qt::UpArrow);
  SB_Move_Below = Side_Button(page, "SB_Move_Below", 334);
  SB_Move_Below->setArrowType(Qt::DownArrow);
  SB_Move_Position = Side_Button(page, "SB_Move_Position", 362);
  SB_Move_Position->setText("#");
  // The context menu offers the same three moves as the buttons below the arrows; the loop further
  // down wires each pair to one handler.
  Popup_Module = new QMenu(this);
  Popup_Module->setObjectName("Popup_Module");
  MovesModuleOver1 = Popup_Module->addAction(QString());
  MovesModuleOver1->setObjectName("MovesModuleOver1");
  MovesModuleBelow1 = Popup_Module->addAction(QString());
  MovesModuleBelow1->setObjectName("MovesModuleBelow1");
  MovesModuleinPosition1 = Popup_Module->addAction(QString());
  MovesModuleinPosition1->setObjectName("MovesModuleinPosition1");
  ASG_Sel->setContextMenuPolicy(Qt::CustomContextMenu);
  // The requested position is mapped through the grid's viewport to screen coordinates, which is
  // where popup expects it.
  connect(ASG_Sel, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Popup_Module->popup(ASG_Sel->viewport()->mapToGlobal(at)); });

  L_Maximum_Value = Place<QLabel>(page, "L_Maximum_Value", 8, 362, 200, 16);
  const char* caption_names[] = {"L_Max_Input_Caption", "L_Max_Output_Caption", "L_Max_Data_Caption", "L_Max_Module_Caption"};
  QLabel** values[] = {&L_Max_Input, &L_Max_Output, &L_Max_Data, &L_Max_Module};
  const char* value_names[] = {"L_Max_Input", "L_Max_Output", "L_Max_Data", "L_Max_Module"};
  for (int i = 0; i < 4; ++i) {
    // The four maximum rows sit 18 px apart, from y = 380 to 434, with the caption at x = 16 and
    // the value at x = 120.
    L_Max_Captions[static_cast<size_t>(i)] = Place<QLabel>(page, caption_names[i], 16, 380 + 18 * i, 100, 16);
    *values[i] = Place<QLabel>(page, value_names[i], 120, 380 + 18 * i, 80, 16);
  }
  L_In_Use = Place<QLabel>(page, "L_In_Use", 250, 362, 200, 16);
  L_Input_Caption = Place<QLabel>(page, "L_Input_Caption", 258, 380, 90, 16);
  L_Input = Place<QLabel>(page, "L_Input", 350, 380, 80, 16);
  L_Output_Caption = Place<QLabel>(page, "L_Output_Caption", 258, 398, 90, 16);
  L_Output = Place<QLabel>(page, "L_Output", 350, 398, 80, 16);

  connect(ASG_Ava, &Column_Grid::Click, this, &TFProfi_Dev::ASG_AvaClick);
  // A double-click in the available list inserts the module, the same as the left arrow.
  connect(ASG_Ava, &Column_Grid::Dbl_Click, this, &TFProfi_Dev::SpeedButton3Click);
  connect(ASG_Sel, &Column_Grid::Dbl_Click_Cell, this, &TFProfi_Dev::ASG_SelDblClickCell);
  connect(SpeedButton3, &QToolButton::clicked, this, &TFProfi_Dev::SpeedButton3Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TFProfi_Dev::SpeedButton4Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TFProfi_Dev::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TFProfi_Dev::SpeedButton2Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &TFProfi_Dev::SpeedButton5Click);
  connect(CB_Read_Mod_Conf, &QCheckBox::clicked, this, &TFProfi_Dev::CB_Read_Mod_ConfClick);
  // Each move is reachable both from its side button and from the popup action, and both call the
  // same handler.
  for (auto [button, action, handler] :
       {std::tuple{SB_Move_Over, MovesModuleOver1, &TFProfi_Dev::MovesModuleOver1Click},
        std::tuple{SB_Move_Below, MovesModuleBelow1, &TFProfi_Dev::MovesModuleBelow1Click},
        std::tuple{SB_Move_Position, MovesModuleinPosition1, &TFProfi_Dev::MovesModuleinPosition1Click}}) {
    connect(button, &QToolButton::clicked, this, handler);
    connect(action, &QAction::triggered, this, handler);
  }
}

void TFProfi_Dev::Build_User_Parameters()
{
  QWidget* page = AdvTabSheet4;
  // The target lambda runs each time the page needs its data, so it always reads the GSDFile
  // current at that moment, including the one Prepare installs later.
  User_Page = new Prm_Page(page,
                           {"ACG_User_Prm", "Label46", "ACG_User_RAW", "Label47", "L_User_Prm_Min_Val", "L_User_Prm_Max_Val",
                            "L_User_Prm_Def_Val", "E_New_User_Prm_Val", "LbButton4", "LbButton5", "ACG_User_Prm_Values"},
                           8, [this] { return std::optional<Prm_Target>(User_Prm_Target(GSDFile)); }, GSDFile);
  CB_Use_PRM_Man = Place<QCheckBox>(page, "CB_Use_PRM_Man", 600, 24, 370, 20);
  L_Len_PRM_Man1 = Place<QLabel>(page, "L_Len_PRM_Man1", 600, 50, 370, 16);
  L_PRM_Man1 = Place<QLabel>(page, "L_PRM_Man1", 600, 70, 370, 120);
  L_PRM_Man1->setWordWrap(true);
  L_PRM_Man1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LbButton6 = Place<QPushButton>(page, "LbButton6", 600, 196, 260, 28);
  connect(CB_Use_PRM_Man, &QCheckBox::clicked, this, &TFProfi_Dev::CB_Use_PRM_ManClick);
  connect(LbButton6, &QPushButton::clicked, this, &TFProfi_Dev::LbButton6Click);
}

void TFProfi_Dev::Build_Module_Parameters()
{
  QWidget* page = AdvTabSheet2;
  Label13 = Place<QLabel>(page, "Label13", 8, 6, 300, 16);
  ACG_Sel_Prm = Make_List_Grid(page, "ACG_Sel_Prm", 8, 24, 400, 430, 5);
  // The module page starts at x = 416, just right of the selected-parameters list (8 + 400 = 408).
  // Its target is the module on the list's current row minus one, because row 0 is the header.
  Module_Page = new Prm_Page(page,
                             {"ACG_Prm_Module", "Label17", "ACG_RAW", "Label12", "L_PRM_Min_Value", "L_PRM_Max_Value",
                              "L_PRM_Def_Value", "E_New_Prm_Value", "LbButton2", "LbButton3", "ACG_Prm_Values"},
                             416, [this] { return Module_Prm_Target(GSDFile, ACG_Sel_Prm->Row() - 1); }, GSDFile);
  connect(ACG_Sel_Prm, &Column_Grid::Click, this, &TFProfi_Dev::ACG_Sel_PrmClick);
}

void TFProfi_Dev::Build_Capabilities()
{
  QWidget* page = AdvTabSheet3;
  L_Features = Place<QLabel>(page, "L_Features", 16, 8, 200, 16);
  L_Baudrates = Place<QLabel>(page, "L_Baudrates", 260, 8, 200, 16);
  // Features go in a column at x = 16 and baud rates at x = 260, each row 24 px apart from y = 32.
  // For example, i = 7 (S_Baud_19K2) is the third baud rate, at top 32 + 24 × 2 = 80.
  for (int i = 0; i < 16; ++i) {
    const bool feature = i < Feature_Count;
    const int left = feature ? 16 : 260;
    const int top = 32 + 24 * (feature ? i : i - Feature_Count);
    Squares[static_cast<size_t>(i)] = Square(page, Square_Names[i], left, top);
    // Skipping "S_" turns "S_Freeze" into the label name "L_Freeze".
    const std::string label_name = std::string("L_") + (Square_Names[i] + 2);
    Square_Labels[static_cast<size_t>(i)] = Place<QLabel>(page, label_name.c_str(), left + 24, top, 200, 16);
  }
  // The legend squares are painted once here; Show_Capabilities repaints only the sixteen
  // capability squares.
  S_Supported = Square(page, "S_Supported", 520, 32);
  Paint_Square(S_Supported, true);
  L_Supported = Place<QLabel>(page, "L_Supported", 544, 32, 200, 16);
  S_Not_Supported = Square(page, "S_Not_Supported", 520, 56);
  Paint_Square(S_Not_Supported, false);
  L_Not_Supported = Place<QLabel>(page, "L_Not_Supported", 544, 56, 200, 16);
}

void TFProfi_Dev::Build_Options()
{
  QWidget* page = AdvTabSheet5;
  CB_En_Sync = Place<QCheckBox>(page, "CB_En_Sync", 8, 8, 400, 20);
  CB_En_Freeze = Place<QCheckBox>(page, "CB_En_Freeze", 8, 32, 400, 20);
  CB_En_PROFI_TO = Place<QCheckBox>(page, "CB_En_PROFI_TO", 8, 56, 600, 20);
  // FormCreate moves this row vertically for each model, and Apply_Options_Layout later sets its
  // caption width and the edit's and unit's left edges.
  CB_En_Modbus_TO = Place<QCheckBox>(page, "CB_En_Modbus_TO", 8, 80, 329, 20);
  E_TO_Modbus = Place<QLineEdit>(page, "E_TO_Modbus", 344, 78, 80, 22);
  E_TO_Modbus->setText("500");
  Label54 = Place<QLabel>(page, "Label54", 432, 81, 120, 18);
}

void TFProfi_Dev::FormCreate()
{
  // The Modbus address, the broadcast and the read-configuration boxes are all hidden together on
  // models that call for it.
  const int model = Model_Type;
  for (QWidget* widget : std::initializer_list<QWidget*>{CB_SendBroadcast, CB_Read_Mod_Conf, Label56, E_ID_Modbus})
    widget->setVisible(!Model_Hides_Modbus_Controls(model));
  CB_En_PROFI_TO->setVisible(Model_Has_Profi_Timeout(model));
  // Label54 keeps 1 px below and the edit 2 px above the check box's top, the same offsets
  // Build_Options gave them (81 and 78 against 80).
  const int top = Timeout_Row_Top(model);
  CB_En_Modbus_TO->move(CB_En_Modbus_TO->x(), top);
  Label54->move(Label54->x(), top + 1);
  E_TO_Modbus->move(E_TO_Modbus->x(), top - 2);
  Set_Lang();
}

void TFProfi_Dev::Set_Lang()
{
  // The caption text serves both as the window title and as the description in the frame.
  setWindowTitle(Q(Lang(Text_Caption)));
  L_SW_Desc->setText(Q(Lang(Text_Caption)));
  Label1->setText(Q(Lang(204)));
  Label56->setText(Q(Lang(205)));
  // Texts 206 to 210 label the tabs by position, not by sheet name.
  for (int i = 0; i < 5; ++i) AdvPageControl1->setTabText(i, Q(Lang(206 + i)));
  Btn_OK->setText(Q(Lang(211)));
  Btn_Cancel->setText(Q(Lang(212)));
  L_Model_Name1->setText(Q(Lang(213)));
  L_Vendor_Name1->setText(Q(Lang(214)));
  L_Ident_Number1->setText(Q(Lang(215)));
  L_Prm_Data_Len1->setText(Q(Lang(216)));
  L_Prm_Data1->setText(Q(Lang(217)));
  L_GSD_File_Name1->setText(Q(Lang(978)));
  CB_Read_Mod_Conf->setText(Q(Lang(218)));
  CB_SendBroadcast->setText(Q(Lang(875)));
  L_Select_Modules->setText(Q(Lang(Text_Select_Modules)));
  Set_Grid_Headers(ASG_Sel, Text_Sel_Headers);
  Fit_Module_Columns(ASG_Sel, 1);
  L_Available_Modules->setText(Q(Lang(Text_Available)));
  Set_Grid_Headers(ASG_Ava, Text_Ava_Headers);
  Fit_Module_Columns(ASG_Ava, 0);
  L_Configuration_Data->setText(Q(Lang(243)));
  L_Maximum_Value->setText(Q(Lang(232)));
  // Texts 233 to 236 are the captions for input, output, data and module maximums.
  for (int i = 0; i < 4; ++i) L_Max_Captions[static_cast<size_t>(i)]->setText(Q(Lang(233 + i)));
  L_In_Use->setText(Q(Lang(237)));
  L_Input_Caption->setText(Q(Lang(238)));
  L_Output_Caption->setText(Q(Lang(239)));
  SpeedButton5->setText(Q(Lang(240)));
  SpeedButton1->setText(Q(Lang(241)));
  SpeedButton2->setText(Q(Lang(242)));
  SB_Move_Over->setToolTip(Q(Lang(244)));
  SB_Move_Below->setToolTip(Q(Lang(245)));
  SB_Move_Position->setToolTip(Q(Lang(246)));
  SpeedButton3->setToolTip(Q(Lang(247)));
  SpeedButton4->setToolTip(Q(Lang(248)));
  SpeedButton1->setToolTip(Q(Lang(249)));
  SpeedButton2->setToolTip(Q(Lang(250)));
  SpeedButton5->setToolTip(Q(Lang(251)));
  MovesModuleOver1->setText(Q(Lang(252)));
  MovesModuleBelow1->setText(Q(Lang(253)));
  MovesModuleinPosition1->setText(Q(Lang(254)));
  User_Page->Set_Lang(User_Page_Texts);
  CB_Use_PRM_Man->setText(Q(Lang(262)));
  LbButton6->setText(Q(Lang(265)));
  Label13->setText(Q(Lang(275)));
  Set_Grid_Headers(ACG_Sel_Prm, Text_Sel_Prm_Headers);
  Fit_Module_Columns(ACG_Sel_Prm, 1);
  Module_Page->Set_Lang(Module_Page_Texts);
  L_Features->setText(Q(Lang(Text_Features)));
  L_Baudrates->setText(Q(Lang(Text_Baudrates)));
  // For i = 2 the label gets text 300; for i = 5, the first baud rate, it gets 304 + 5 − 5 = 304.
  for (int i = 0; i < 16; ++i)
    Square_Labels[static_cast<size_t>(i)]->setText(Q(Lang(i < Feature_Count ? Text_Square_Labels + i : 304 + i - Feature_Count)));
  L_Supported->setText(Q(Lang(315)));
  L_Not_Supported->setText(Q(Lang(316)));
  CB_En_Sync->setText(Q(Lang(317)));
  CB_En_Freeze->setText(Q(Lang(318)));
  CB_En_PROFI_TO->setText(Q(Lang(319)));
  CB_En_Modbus_TO->setText(Q(Lang(320)));
  Label54->setText(Q(Lang(326)));
}

// ---- Opening and closing ----

std::optional<Slave_Editor_Result> TFProfi_Dev::Edit(const Slave_Editor_Input& in)
{
  // Returns nothing when decoding fails or the user cancels. Only an accepted dialog produces a
  // result, read from the controls after closing.
  if (!Prepare(in) || exec() != QDialog::Accepted) return std::nullopt;
  return Result();
}

bool TFProfi_Dev::Prepare(const Slave_Editor_Input& in)
{
  TGSD_File decoded;
  // A non-empty Decode_File is decoded in place of File_GSD; File_GSD is still passed along and
  // stored as the slave's file.
  const std::string& file = in.Decode_File.empty() ? in.File_GSD : in.Decode_File;
  // A returned string is the failure text. It is shown as an error and the dialog does not open.
  if (std::optional<std::string> failure = Decode_Slave_Gsd(decoded, file, in.File_GSD)) {
    Show_Message(Box_Kind::Error, *failure);
    return false;
  }
  // Fields are replaced only after a successful decode, so a failed Prepare leaves the previous
  // state untouched.
  GSDFile = std::move(decoded);
  File_GSD = in.File_GSD;
  New_Dev = in.New_Dev;
  List_Mod_Sel = in.List_Mod_Sel;
  Lista_Prm_Data_Mod = in.Lista_Prm_Data_Mod;
  Array_Prm_Data = in.Array_Prm_Data;
  Array_Prm_Data_Modify = in.Array_Prm_Data_Modify;
  App_Use_Usr_PRM_Manually = in.App_Use_Usr_PRM_Manually;
  App_Len_Usr_PRM_Manually = in.App_Len_Usr_PRM_Manually;
  App_Data_Usr_PRM_Manually = in.App_Data_Usr_PRM_Manually;
  // Cleared so that a previous session's list cannot trigger OK's confirmation; FormShow refills
  // it for an existing slave.
  Stored_Changes.clear();
  Set_Controls(in);
  return true;
}

void TFProfi_Dev::Set_Controls(const Slave_Editor_Input& in)
{
  const Slave_Editor_Controls& c = in.Controls;
  // With the matching Keep flag set, a field keeps whatever it held from the previous session.
  if (!in.Keep_E_ID) E_ID->setText(Q(c.E_ID));
  if (!in.Keep_E_ID_Modbus) E_ID_Modbus->setText(Q(c.E_ID_Modbus));
  if (!in.Keep_CB_Read_Mod_Conf) CB_Read_Mod_Conf->setChecked(c.CB_Read_Mod_Conf);
  // These states can still be overridden: FormShow unchecks and disables sync or freeze when the
  // GSD file does not support it.
  CB_En_Sync->setEnabled(c.CB_En_Sync_Enabled);
  CB_En_Sync->setChecked(c.CB_En_Sync);
  CB_En_Freeze->setEnabled(c.CB_En_Freeze_Enabled);
  CB_En_Freeze->setChecked(c.CB_En_Freeze);
  CB_En_PROFI_TO->setChecked(c.CB_En_PROFI_TO);
  CB_En_Modbus_TO->setChecked(c.CB_En_Modbus_TO);
  E_TO_Modbus->setText(Q(c.E_TO_Modbus));
  CB_SendBroadcast->setChecked(c.CB_SendBroadcast);
}

// The enabled states are returned too, so a later Set_Controls can restore them. GSDFile goes back
// whole, with its selected modules and parameter data.
Slave_Editor_Result TFProfi_Dev::Result() const
{
  Slave_Editor_Result result;
  Slave_Editor_Controls& c = result.Controls;
  c.E_ID = E_ID->text().toStdString();
  c.E_ID_Modbus = E_ID_Modbus->text().toStdString();
  c.CB_En_Sync_Enabled = CB_En_Sync->isEnabled();
  c.CB_En_Sync = CB_En_Sync->isChecked();
  c.CB_En_Freeze_Enabled = CB_En_Freeze->isEnabled();
  c.CB_En_Freeze = CB_En_Freeze->isChecked();
  c.CB_En_PROFI_TO = CB_En_PROFI_TO->isChecked();
  c.CB_En_Modbus_TO = CB_En_Modbus_TO->isChecked();
  c.E_TO_Modbus = E_TO_Modbus->text().toStdString();
  c.CB_Read_Mod_Conf = CB_Read_Mod_Conf->isChecked();
  c.CB_SendBroadcast = CB_SendBroadcast->isChecked();
  result.GSDFile = GSDFile;
  return result;
}

void TFProfi_Dev::FormShow()
{
  // Resets every display to its empty state. The value labels go to "0" and the header labels go
  // back to bare captions before the GSD data is shown.
  Num_Input = 0;
  Num_Output = 0;
  for (int col = 0; col < ASG_Conf->ColCount(); ++col) ASG_Conf->Set_Cells(col, 1, "");
  Fill_Grid_Rows(ASG_Sel, {});
  Fill_Grid_Rows(ASG_Ava, {});
  L_Model_Name1->setText(Q(Lang(213)));
  L_Vendor_Name1->setText(Q(Lang(214)));
  L_Ident_Number1->setText(Q(Lang(215)));
  L_GSD_File_Name1->setText(Q(Lang(978)));
  L_Prm_Data_Len1->setText(Q(Lang(216)) + "0");
  L_Prm_Data1->setText(Q(Lang(217)));
  for (QLabel* label : {L_Max_Input, L_Max_Output, L_Max_Data, L_Max_Module, L_Input, L_Output}) label->setText("0");
  // The selection starts empty. For an existing slave, Aggiorna_Moduli_Selected rebuilds it below
  // from List_Mod_Sel.
  GSDFile.Selected_Modules.clear();
  // A new slave drops the incoming module list, gets address 1 and starts without manual user
  // parameters.
  if (New_Dev == 1) {
    List_Mod_Sel.clear();
    E_ID->setText("1");
    CB_Use_PRM_Man->setChecked(false);
    Show_Manual_Prm_Labels();
  }
  // The tab switch happens with signals blocked, so AdvPageControl1Change does not run during the
  // reset.
  Show_Page(AdvTabSheet1);
  Full_Refresh();
  // Checked after Set_Controls, so an unsupported mode ends up off and locked whatever the caller
  // passed in.
  if (!GSDFile.Sync_Mode_supp) {
    CB_En_Sync->setChecked(false);
    CB_En_Sync->setEnabled(false);
  }
  if (!GSDFile.Freeze_Mode_supp) {
    CB_En_Freeze->setChecked(false);
    CB_En_Freeze->setEnabled(false);
  }
  if (New_Dev == 0) {
    // The returned list of changes is kept for bitbtn1Click, which asks for confirmation while it
    // is non-empty.
    Stored_Changes = Aggiorna_Moduli_Selected(GSDFile, List_Mod_Sel, Lista_Prm_Data_Mod, Array_Prm_Data_Modify);
    GSDFile.Use_Usr_PRM_Manually = App_Use_Usr_PRM_Manually;
    // The stored length is capped at Max_Usr_PRM_Manually before the manual bytes are used.
    GSDFile.Len_Usr_PRM_Manually = Clamp_Count(App_Len_Usr_PRM_Manually, Max_Usr_PRM_Manually);
    GSDFile.Data_Usr_PRM_Manually = App_Data_Usr_PRM_Manually;
    CB_Use_PRM_Man->setChecked(GSDFile.Use_Usr_PRM_Manually);
    Show_Manual_Prm_Labels();
    Show_Selection();  // the full refresh again: the file's modules stand as shown
  }
  // Brings the arrow buttons in line with the read-configuration box as Set_Controls left it.
  CB_Read_Mod_ConfClick();
  // Runs after FormCreate on every show, so its Modbus-address visibility overrides the one
  // FormCreate set.
  Apply_Options_Layout();
}

void TFProfi_Dev::Full_Refresh()
{
  // Only a full refresh rebuilds the available list. Selection changes go through
  // After_Selection_Change, which leaves both that list and the parameter pages alone.
  Show_GSD_Modules();
  Show_Selection();
}

void TFProfi_Dev::Show_Selection()
{
  Show_Main_Object_GSD();
  Show_Selected_Modules();
  Module_Page->Show_All();
  User_Page->Show_All();
}

void TFProfi_Dev::Apply_Options_Layout()
{
  const Options_Layout layout = Options_Layout_For(Model_Type);
  Label56->setVisible(layout.Modbus_ID_Shown);
  E_ID_Modbus->setVisible(layout.Modbus_ID_Shown);
  CB_En_Modbus_TO->setText(Q(Lang(layout.Caption_Text)));
  // The caption, the edit and the unit label are shown or hidden together as one row.
  for (QWidget* widget : std::initializer_list<QWidget*>{CB_En_Modbus_TO, E_TO_Modbus, Label54}) widget->setVisible(layout.Row_Shown);
  CB_En_Modbus_TO->resize(layout.Caption_Width, CB_En_Modbus_TO->height());
  E_TO_Modbus->move(layout.Edit_Left, E_TO_Modbus->y());
  Label54->move(layout.Unit_Left, Label54->y());
}

void TFProfi_Dev::Show_Page(QWidget* page)
{
  // The blocker keeps currentChanged from reaching AdvPageControl1Change until the function
  // returns.
  const QSignalBlocker by_code(AdvPageControl1);
  AdvPageControl1->setCurrentWidget(page);
}

void TFProfi_Dev::bitbtn1Click()
{
  // The verdict lists the message boxes to show, in order, and says whether the dialog may close.
  // Its boxes are shown even when it closes.
  const Ok_Verdict verdict = Check_Ok_Entries(
      {E_ID->text().toStdString(), CB_En_Modbus_TO->isChecked(), E_TO_Modbus->text().toStdString(), CB_SendBroadcast->isChecked()},
      GSDFile);
  for (const Ok_Box& box : verdict.Boxes) Show_Message(box.Kind, Lang(box.Text));
  if (!verdict.Closes) return;
  // With stored changes pending, only a Yes accepts; any other answer keeps the dialog open.
  if (!Stored_Changes.empty() && Show_Message(Box_Kind::Confirm_Yes_No, Stored_Changes_Text(Stored_Changes)) != Box_Answer::Yes)
    return;
  accept();
}

// ---- Module Selection ----

void TFProfi_Dev::Show_Main_Object_GSD()
{
  const Main_Object_Texts texts = Main_Object_GSD_Texts(GSDFile);
  L_Model_Name1->setText(Q(texts.Model_Name));
  L_Vendor_Name1->setText(Q(texts.Vendor_Name));
  L_Ident_Number1->setText(Q(texts.Ident_Number));
  L_GSD_File_Name1->setText(Q(texts.GSD_File_Name));
  L_Prm_Data_Len1->setText(Q(texts.Prm_Data_Len));
  L_Prm_Data1->setText(Q(texts.Prm_Data));
  L_Max_Input->setText(Q(texts.Max_Input));
  L_Max_Output->setText(Q(texts.Max_Output));
  L_Max_Data->setText(Q(texts.Max_Data));
  L_Max_Module->setText(Q(texts.Max_Module));
  L_Input->setText(Q(texts.Input));
  L_Output->setText(Q(texts.Output));
}

void TFProfi_Dev::Show_GSD_Modules()
{
  std::vector<std::vector<std::string>> rows;
  // One row per module the GSD file offers, in file order.
  for (const TModule& module : GSDFile.Modules_List) rows.push_back(Module_Row(module));
  Fill_Grid_Rows(ASG_Ava, rows);
}

void TFProfi_Dev::Show_Selected_Modules()
{
  std::vector<std::vector<std::string>> rows;
  // Both grids get the same rows numbered from 1, so a row in the parameter list names the same
  // module as that row in the selection.
  for (size_t i = 0; i < GSDFile.Selected_Modules.size(); ++i)
    rows.push_back(Selected_Module_Row(static_cast<int32_t>(i + 1), GSDFile.Selected_Modules[i]));
  Fill_Grid_Rows(ACG_Sel_Prm, rows);
  Fill_Grid_Rows(ASG_Sel, rows);
}

void TFProfi_Dev::ASG_AvaClick()
{
  // Row 0 is the header, so the index is the row minus one. A click that names no module changes
  // nothing.
  const std::optional<TModule> module = GSDFile.Copy_Module(ASG_Ava->Row() - 1);
  if (!module) return;
  const std::array<std::string, 16> cells = Conf_Cells(*module);
  for (int col = 0; col < 16; ++col) ASG_Conf->Set_Cells(col, 1, cells[static_cast<size_t>(col)]);
}

void TFProfi_Dev::After_Selection_Change()
{
  Show_Main_Object_GSD();
  Show_Selected_Modules();
}

void TFProfi_Dev::SpeedButton3Click()
{
  // This check makes a click on the header or on an empty list do nothing. Insert_Module returns 0
  // on success or the number of a refusal text.
  if (!GSDFile.Copy_Module(ASG_Ava->Row() - 1)) return;
  if (const int refusal = Insert_Module(GSDFile, ASG_Ava->Row() - 1)) {
    Show_Message(Box_Kind::Error, Lang(refusal));
    return;
  }
  After_Selection_Change();
}

void TFProfi_Dev::SpeedButton4Click()
{
  const int index = ASG_Sel->Row() - 1;
  // Ignores the header row and any row past the selection.
  if (index < 0 || index >= static_cast<int>(GSDFile.Selected_Modules.size())) return;
  Remove_Module(GSDFile, index);
  After_Selection_Change();
}

void TFProfi_Dev::SpeedButton1Click()
{
  // Every refusal is shown in turn, and the grids are redrawn whatever was inserted.
  for (int refusal : Insert_All_Modules(GSDFile)) Show_Message(Box_Kind::Error, Lang(refusal));
  After_Selection_Change();
}

void TFProfi_Dev::SpeedButton2Click()
{
  GSDFile.Selected_Modules.clear();
  After_Selection_Change();
}

void TFProfi_Dev::CB_Read_Mod_ConfClick()
{
  // Only the insert and remove arrows depend on the box; "all", "clear" and the hand-made module
  // button stay enabled.
  const bool by_hand = !CB_Read_Mod_Conf->isChecked();
  SpeedButton3->setEnabled(by_hand);
  SpeedButton4->setEnabled(by_hand);
}

// ---- Modules made by hand, moves ----

void TFProfi_Dev::SpeedButton5Click()
{
  // FAddModule is shared between adding and modifying. The description is replaced only while it
  // still holds the design-time text, so a description typed in an earlier run is kept.
  FAddModule->setWindowTitle(Q(Lang(Add_Module_Text::Caption_Add)));
  if (FAddModule->E_Desc_Mod->text() == Design_Time_Description) FAddModule->E_Desc_Mod->setText(Q(Lang(Add_Module_Text::First_Description)));
  Prepare_Conf_Grid(FAddModule->ASG_Add_Mod->Table());
  if (FAddModule->exec() != QDialog::Accepted) return;
  Add_Hand_Made_Module(GSDFile, FAddModule->E_Desc_Mod->text().toStdString(), FAddModule->Conf_Module);
  After_Selection_Change();
}

void TFProfi_Dev::ASG_SelDblClickCell(int, int row)
{
  const int index = row - 1;
  if (index < 0 || index >= static_cast<int>(GSDFile.Selected_Modules.size())) return;
  // Only modules with a reference at or above Hand_Made_Module_Reference can be edited here; a
  // double-click on a module from the GSD file does nothing.
  if (GSDFile.Selected_Modules[static_cast<size_t>(index)].Module_Reference < Hand_Made_Module_Reference) return;
  FAddModule->setWindowTitle(Q(Lang(Add_Module_Text::Caption_Modify)));
  FAddModule->E_Desc_Mod->setText(Q(GSDFile.Selected_Modules[static_cast<size_t>(index)].Mod_Name));
  Prepare_Conf_Grid(FAddModule->ASG_Add_Mod->Table());
  Show_Conf_Module(FAddModule->ASG_Add_Mod->Table(), GSDFile.Selected_Modules[static_cast<size_t>(index)]);
  if (FAddModule->exec() != QDialog::Accepted) return;
  Change_Hand_Made_Module(GSDFile.Selected_Modules[static_cast<size_t>(index)], FAddModule->E_Desc_Mod->text().toStdString(),
                          FAddModule->Conf_Module);
  After_Selection_Change();
}

// The move functions return the module's new row, or nothing when no move happened. After
// redrawing, that row is selected again so the moved module stays highlighted.
void TFProfi_Dev::After_Move(std::optional<int> row)
{
  if (!row) return;
  After_Selection_Change();
  ASG_Sel->Set_Row(*row);
}

// The moves take the grid row itself (1-based) rather than a list index.
void TFProfi_Dev::MovesModuleOver1Click() { After_Move(Move_Module_Over(GSDFile, ASG_Sel->Row())); }

void TFProfi_Dev::MovesModuleBelow1Click() { After_Move(Move_Module_Below(GSDFile, ASG_Sel->Row())); }

void TFProfi_Dev::MovesModuleinPosition1Click()
{
  const int row = ASG_Sel->Row();
  // Row 0 is the header, so nothing is selected to move.
  if (row < 1) return;
  FMoveModule->CB_Pos->clear();
  // One position for each selected module, excluding the header. The combo box starts on the
  // module's own position, row − 1.
  for (const std::string& position : Move_Positions(ASG_Sel->RowCount() - 1)) FMoveModule->CB_Pos->addItem(Q(position));
  FMoveModule->CB_Pos->setCurrentIndex(row - 1);
  if (FMoveModule->exec() != QDialog::Accepted) return;
  // The chosen combo index is the 0-based target position.
  After_Move(Move_Module_To(GSDFile, row, FMoveModule->CB_Pos->currentIndex()));
}

// ---- Parameter pages, capabilities ----

void TFProfi_Dev::AdvPageControl1Change(int page)
{
  QWidget* shown = AdvPageControl1->widget(page);
  if (shown == AdvTabSheet2) {
    // Selecting row 1, the first module, before redrawing makes the page open on that module's
    // parameters.
    ACG_Sel_Prm->Set_Row(1);
    Module_Page->Show_All();
  } else if (shown == AdvTabSheet4) {
    User_Page->List->Set_Row(1);
    User_Page->Show_All();
  } else if (shown == AdvTabSheet3) {
    Show_Capabilities();
  }
}

void TFProfi_Dev::Show_Capabilities()
{
  // Sixteen flags in Square_Names order, recomputed from GSDFile each time the tab is shown.
  const std::array<bool, 16> supported = Capabilities(GSDFile);
  for (size_t i = 0; i < Squares.size(); ++i) Paint_Square(Squares[i], supported[i]);
}

void TFProfi_Dev::ACG_Sel_PrmClick() { Module_Page->Show_All(); }

void TFProfi_Dev::CB_Use_PRM_ManClick()
{
  // Only the flag changes; the raw view is redrawn to reflect it.
  GSDFile.Use_Usr_PRM_Manually = CB_Use_PRM_Man->isChecked();
  User_Page->Show_Raw();
}

void TFProfi_Dev::Show_Manual_Prm_Labels()
{
  const Usr_Prm_Labels labels = Manual_Prm_Labels(GSDFile);
  L_Len_PRM_Man1->setText(Q(labels.Length));
  L_PRM_Man1->setText(Q(labels.Bytes));
}

void TFProfi_Dev::LbButton6Click()
{
  {
    // The count is written with the edit's signals blocked, so nothing hooked to that edit reacts;
    // Show_Usr_Prm_Manually then fills the table. The braces end the block before exec, so the
    // user's own edits signal normally.
    const QSignalBlocker sized_below(FAddUsrPrm->E_Num_Usr_Prm);
    FAddUsrPrm->E_Num_Usr_Prm->setText(QString::number(Clamp_Count(GSDFile.Len_Usr_PRM_Manually, Max_Usr_PRM_Manually)));
  }
  Show_Usr_Prm_Manually(FAddUsrPrm->ASG_Add_Usr_Prm->Table(), GSDFile);
  if (FAddUsrPrm->exec() != QDialog::Accepted) return;
  // The bytes are stored only on accept, and the labels are refreshed from GSDFile afterwards.
  Store_Usr_Prm_Manually(GSDFile, FAddUsrPrm->User_PRM);
  Show_Manual_Prm_Labels();
  // The raw view changes only while manual user parameters are in use.
  if (CB_Use_PRM_Man->isChecked()) User_Page->Show_Raw();
}
