/*
 * Builds the configurator's main window: the model's software code and description at the top,
 * tool buttons for About, options and exit, a box naming the open project, and a column of
 * numbered step buttons whose rows Main_Steps chooses for each model. Every button hands off to a
 * callback in Actions; an empty callback is skipped, and most step buttons first require an open
 * project. Language texts arrive only through Set_Lang and Change_Language, so the constructor
 * leaves most labels empty. A timer checks for a newer version one minute after it starts and then
 * every two hours, showing a download link whenever one is found.
 */
#include "shell/dialogs/UFabrivoneFirmWare.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "devicefiles/EDS_Writer.h"
#include "devicefiles/Slave_GSD_Writer.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "platform/qt/Dialog_Frame.h"
#include "platform/qt/Dialog_Texts.h"
#include "platform/qt/Save_Dialog.h"
#include "platform/qt/Style_Icon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

// Set by Create_Dialog at start-up; the other start-up code dereferences it once it is set.
TFFabrivoneFirmWare* FFabrivoneFirmWare = nullptr;

namespace {

constexpr int Client_Width = 694;
constexpr int Step_Button_Width = 170;
constexpr int Step_Button_Height = 36;
// 60000 ms is one minute before the first check; 7200000 ms is two hours between later checks.
// Timer_UpdateTimer switches from the first interval to the second.
constexpr int First_Update_Check_Ms = 60000;
constexpr int Update_Check_Every_Ms = 7200000;
// Indices into the language texts, passed to Lang for the message boxes.
constexpr int Text_Project_Not_Valid = 21;
constexpr int Text_Option_Not_Available = 712;
constexpr int Text_File_Exists = 940;

constexpr int Tool_Icon_Size = 32;

QToolButton* Make_Tool_Button(QWidget* parent, const char* name, int left, QStyle::StandardPixmap glyph,
                              const char* image_32)
{
  // All tool buttons sit in one row at top 8, each 50 pixels square; the info button passes no
  // named image to Style_Icon.
  auto* button = Place<QToolButton>(parent, name, left, 8, 50, 50);
  button->setIcon(Style_Icon(*parent, glyph, image_32));
  button->setIconSize(QSize(Tool_Icon_Size, Tool_Icon_Size));
  return button;
}

QPushButton* Make_Step_Button(QWidget* parent, const char* name, int left, int step)
{
  // Step_Row_Top gives each step's row; two buttons of one step share that row at lefts 80 and
  // 258.
  return Place<QPushButton>(parent, name, left, Step_Row_Top(step), Step_Button_Width, Step_Button_Height);
}

// A label sized to its text once the text is set: every label's text comes later, from the language.
QLabel* Make_Label(QWidget* parent, const char* name, int left, int top, const QString& text = {})
{
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(left, top);
  return label;
}

}  // namespace

// Each save dialog member is given a factory that makes it with this window as parent; the rest of
// the class reaches it through get().
TFFabrivoneFirmWare::TFFabrivoneFirmWare(QWidget* parent)
    : QWidget(parent),
      SD1([this] { return Make_Save_Dialog(this, "SD1"); }),
      SD_Profinet_XML([this] { return Make_Save_Dialog(this, "SD_Profinet_XML"); }),
      SaveEDS([this] { return Make_Save_Dialog(this, "SaveEDS", "eds"); }),
      SaveGDS([this] { return Make_Save_Dialog(this, "SaveGDS", "gsd"); })
{
  setObjectName("FFabrivoneFirmWare");
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  // 327 is only a starting height; Lay_Out_Steps sets the height from the model's layout.
  setFixedSize(Client_Width, 327);

  P_Bottom = new QFrame(this);
  P_Bottom->setObjectName("P_Bottom");
  Bevel_Line = new QFrame(this);
  Bevel_Line->setObjectName("Bevel_Line");
  Bevel_Line->setFrameShape(QFrame::HLine);

  L_SW_Code = Make_Label(this, "L_SW_Code", 16, 8);
  QFont code_font = L_SW_Code->font();
  code_font.setPixelSize(32);
  L_SW_Code->setFont(code_font);
  Set_Text_Colour(L_SW_Code, QColor("gray"));
  L_SW_Desc = Make_Label(this, "L_SW_Desc", 16, 42);
  QFont desc_font = L_SW_Desc->font();
  desc_font.setBold(true);
  L_SW_Desc->setFont(desc_font);

  Btn_Info = Make_Tool_Button(this, "Btn_Info", 516, QStyle::SP_MessageBoxInformation, nullptr);
  Btn_Opz = Make_Tool_Button(this, "Btn_Opz", 574, QStyle::SP_FileDialogDetailedView, "viewdetailed-32.png");
  btn_Exit = Make_Tool_Button(this, "btn_Exit", 632, QStyle::SP_DialogCloseButton, "standardbutton-close-32.png");

  // Stays hidden until Timer_UpdateTimer finds a newer version; rich text lets its anchor work as
  // a link.
  LL_Update = Make_Label(this, "LL_Update", 192, 19);
  LL_Update->setTextFormat(Qt::RichText);
  LL_Update->hide();
  Label1 = Make_Label(this, "Label1", 565, 255, Maker_Web_Label);
  Label1->setCursor(Qt::PointingHandCursor);

  Label7 = Make_Label(this, "Label7", 16, 84);
  Frame_Conf = Place<QFrame>(this, "Frame_Conf", 80, 70, 348, 36);
  Frame_Conf->setFrameShape(QFrame::Box);
  L_Name_Conf = Make_Label(this, "L_Name_Conf", 87, 75);
  L_Name_Conf_L2 = Make_Label(this, "L_Name_Conf_L2", 87, 88);

  // Six step labels: Set_Lang gives the first five language texts 3 to 7, while step 6 keeps the
  // fixed text set here.
  const char* label_names[6] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label_Step6"};
  for (int step = 1; step <= 6; ++step)
    Step_Labels[step - 1] = Make_Label(this, label_names[step - 1], 16, Step_Row_Top(step) + 16);
  Step_Labels[5]->setText("Step 6");

  New = Make_Step_Button(this, "New", 80, 1);
  open = Make_Step_Button(this, "open", 258, 1);
  btn_Prm_Gen = Make_Step_Button(this, "btn_Prm_Gen", 80, 2);
  Btn_Ping = Make_Step_Button(this, "Btn_Ping", 258, 2);
  btn_Network = Make_Step_Button(this, "btn_Network", 80, 3);
  // Several buttons start on the same row. Lay_Out_Steps hides the optional ones and moves those
  // that the model's layout lists to their rows.
  btn_Def_Offset = Make_Step_Button(this, "btn_Def_Offset", 80, 4);
  Btn_PROFINET_XML = Make_Step_Button(this, "Btn_PROFINET_XML", 80, 4);
  Btn_BACnet_Access = Make_Step_Button(this, "Btn_BACnet_Access", 80, 4);
  // The two BACnet captions are fixed English texts; Set_Lang never changes them.
  Btn_BACnet_Access->setText("BACnet Access");
  Btn_BACnet_Object_Map = Make_Step_Button(this, "Btn_BACnet_Object_Map", 80, 5);
  Btn_Set_BACnet_Access = Make_Step_Button(this, "Btn_Set_BACnet_Access", 80, 4);
  Btn_Set_BACnet_Access->setText("Set BACnet Access");
  LbButton2 = Make_Step_Button(this, "LbButton2", 80, 4);

  Timer_Update = new QTimer(this);
  Timer_Update->setObjectName("Timer_Update");
  Timer_Update->setInterval(First_Update_Check_Ms);

  Set_Model_Texts();
  setWindowTitle(Q(SW_Title));
  L_SW_Code->setText(Q(SW_Code));
  // A label made by Make_Label has no useful size until adjustSize runs after its text is set.
  L_SW_Code->adjustSize();
  L_SW_Desc->setText(Q(SW_Desc));
  L_SW_Desc->adjustSize();
  Lay_Out_Steps();

  connect(New, &QPushButton::clicked, this, [this] {
    // Refreshes the project box only when the action reports success; for open, that means the
    // dialog was accepted and the project loaded.
    if (Actions.New_Configuration && Actions.New_Configuration()) Show_Active_Configuration();
  });
  connect(open, &QPushButton::clicked, this, [this] {
    if (Actions.Open_Configuration && Actions.Open_Configuration()) Show_Active_Configuration();
  });
  // One shared handler checks for an open project and then dispatches by button pointer.
  for (QPushButton* step : {btn_Network, Btn_Ping, btn_Prm_Gen, btn_Def_Offset, Btn_Set_BACnet_Access,
                            Btn_BACnet_Object_Map, Btn_BACnet_Access, Btn_PROFINET_XML})
    connect(step, &QPushButton::clicked, this, [this, step] { btn_str_lng1aClick(step); });
  connect(LbButton2, &QPushButton::clicked, this, &TFFabrivoneFirmWare::CreateBinaClick);
  for (QToolButton* tool : {Btn_Info, Btn_Opz, btn_Exit})
    connect(tool, &QToolButton::clicked, this, [this, tool] { LbButton1Click(tool); });
  connect(Timer_Update, &QTimer::timeout, this, &TFFabrivoneFirmWare::Timer_UpdateTimer);
  connect(LL_Update, &QLabel::linkActivated, this, [this](const QString& link) {
    if (Actions.Open_Link) Actions.Open_Link(link.toStdString());
  });
  // Links to the home page for this model's software code; the click arrives as linkActivated and
  // goes to Actions.Open_Link, as the update link does.
  Label1->setText(QString("<a href=\"%1\">%2</a>").arg(Q(Home_Page_Link(SW_Code)), Maker_Web_Label));
  Label1->setTextFormat(Qt::RichText);
  Label1->adjustSize();
  connect(Label1, &QLabel::linkActivated, this, [this](const QString& link) {
    if (Actions.Open_Link) Actions.Open_Link(link.toStdString());
  });
}

QPushButton* TFFabrivoneFirmWare::Step_Button_Widget(Step_Button button) const
{
  // Update_Device and None both give LbButton2; the return after the switch covers a value outside
  // the enum.
  switch (button) {
    case Step_Button::Define_Offset: return btn_Def_Offset;
    case Step_Button::PROFINET_XML: return Btn_PROFINET_XML;
    case Step_Button::BACnet_Access: return Btn_BACnet_Access;
    case Step_Button::BACnet_Object_Map: return Btn_BACnet_Object_Map;
    case Step_Button::Set_BACnet_Access: return Btn_Set_BACnet_Access;
    case Step_Button::Update_Device:
    case Step_Button::None: return LbButton2;
  }
  return LbButton2;
}

void TFFabrivoneFirmWare::Lay_Out_Steps()
{
  const Step_Layout layout = Main_Steps(Model_Type);
  // Hiding the optional buttons first means a model change leaves none of the previous layout
  // visible. LbButton2, New, open, btn_Prm_Gen, Btn_Ping and btn_Network are not hidden here;
  // Btn_Ping follows ping_shown below.
  for (QPushButton* optional : {btn_Def_Offset, Btn_PROFINET_XML, Btn_BACnet_Access, Btn_BACnet_Object_Map, Btn_Set_BACnet_Access})
    optional->hide();
  for (const Step_Place& place : layout.steps) {
    QPushButton* button = Step_Button_Widget(place.button);
    button->move(80, Step_Row_Top(place.step));
    button->show();
  }
  Btn_Ping->setVisible(layout.ping_shown);
  // Step_count 5 shows label 5 and hides label 6; step_count 4 hides both.
  Step_Labels[4]->setVisible(layout.step_count >= 5);
  Step_Labels[5]->setVisible(layout.step_count >= 6);
  Label1->move(565, layout.web_label_top);
  setFixedSize(Client_Width, layout.client_height);
  // The bottom panel is the window's last 100 pixels and the bevel line the pixel just above it; a
  // height of 327 puts the panel at 227 and the line at 226.
  P_Bottom->setGeometry(0, layout.client_height - 100, Client_Width, 100);
  Bevel_Line->setGeometry(0, layout.client_height - 101, Client_Width, 1);
}

void TFFabrivoneFirmWare::Set_Lang()
{
  // Label7 takes text 2, and step labels 1 to 5 take texts 3 to 7.
  Label7->setText(Q(Lang(2)));
  for (int step = 1; step <= 5; ++step) Step_Labels[step - 1]->setText(Q(Lang(2 + step)));
  const std::pair<QPushButton*, int> captions[] = {{New, 11},         {open, 12},        {btn_Prm_Gen, 13},
                                                   {Btn_Ping, 14},    {btn_Network, 15}, {Btn_PROFINET_XML, 16},
                                                   {LbButton2, 17},   {Btn_BACnet_Object_Map, 711},
                                                   {btn_Def_Offset, 874}};
  for (const auto& [button, text] : captions) button->setText(Q(Lang(text)));
  Btn_Info->setToolTip(Q(Lang(18)));
  Btn_Opz->setToolTip(Q(Lang(19)));
  btn_Exit->setToolTip(Q(Lang(20)));
  for (QLabel* label : Step_Labels) label->adjustSize();
  Label7->adjustSize();
  // The project box's texts come from the language too, so they are refreshed here.
  Show_Active_Configuration();
}

void TFFabrivoneFirmWare::Show_Active_Configuration()
{
  // An empty Name_Project means no project is open, shown with texts 8 and 9; otherwise text 10
  // appears above the project's name.
  const bool open_project = !Name_Project.empty();
  L_Name_Conf->setText(Q(open_project ? Lang(10) : Lang(8)));
  L_Name_Conf_L2->setText(Q(open_project ? Name_Project : Lang(9)));
  L_Name_Conf->adjustSize();
  L_Name_Conf_L2->adjustSize();
}

void TFFabrivoneFirmWare::Change_Language()
{
  Set_Lang();
  // Each dialog's Set_Lang runs in the list's order; Run skips an empty entry.
  for (const auto& set_lang : Actions.Dialogs_Set_Lang) Run(set_lang);
}

void TFFabrivoneFirmWare::Set_Update_Timer(bool enable_internet, bool enable_update)
{
  // A running countdown goes on: starting the timer again would put the next check off.
  if (enable_internet && enable_update) {
    if (!Timer_Update->isActive()) Timer_Update->start();
  } else
    Timer_Update->stop();
}

void TFFabrivoneFirmWare::Run(const std::function<void()>& action)
{
  // Calling an empty std::function would throw std::bad_function_call, so an unset action does
  // nothing instead.
  if (action) action();
}

void TFFabrivoneFirmWare::btn_str_lng1aClick(QPushButton* button)
{
  // Every step action requires an open project; without one, the box with text 21 appears and
  // nothing else runs.
  if (!Project_Is_Open(Name_Project, Path_Project, Dir_Projects)) {
    Show_Message(Box_Kind::Plain, Lang(Text_Project_Not_Valid));
    return;
  }
  if (button == btn_Prm_Gen) Run(Actions.Set_Communication);
  else if (button == Btn_Ping) Run(Actions.Ping_Device);
  else if (button == btn_Network) Run(Actions.PROFIBUS_Network);
  else if (button == btn_Def_Offset) Run(Actions.Define_Offset);
  else if (button == Btn_PROFINET_XML) Run(Actions.PROFINET_XML);
  else if (button == Btn_BACnet_Access) Run(Actions.BACnet_Access);
  else if (button == Btn_Set_BACnet_Access) Run(Actions.Set_BACnet_Access);
  else if (button == Btn_BACnet_Object_Map) BACnet_Objects_Map();
}

void TFFabrivoneFirmWare::CreateBinaClick()
{
  if (!Project_Is_Open(Name_Project, Path_Project, Dir_Projects)) {
    Show_Message(Box_Kind::Plain, Lang(Text_Project_Not_Valid));
    return;
  }
  // The update dialog is offered only after a compile that reports success.
  if (!Actions.Compile_And_Save || !Actions.Compile_And_Save()) return;
  // Only model 7 passes a BACnet type, which Get_Type_BACnet reads from File_Pargen; every other
  // model passes 0.
  const int bacnet_type = Model_Type == 7 ? Get_Type_BACnet(File_Pargen) : 0;
  if (Actions.Show_Update_Dialog) Actions.Show_Update_Dialog(bacnet_type);
}

void TFFabrivoneFirmWare::LbButton1Click(QToolButton* button)
{
  if (button == Btn_Info) {
    Run(Actions.Show_About);
  } else if (button == Btn_Opz) {
    // Model 4 gets an information box instead of the options, and the settings are not saved.
    if (Model_Type == 4) {
      Show_Message(Box_Kind::Information, Lang(Text_Option_Not_Available));
      return;
    }
    // The settings are saved after the options dialog closes, whatever its result.
    Run(Actions.Show_Options);
    Run(Actions.Save_Setting);
  } else if (button == btn_Exit) {
    // Goes through closeEvent, which saves the settings and ends the program.
    close();
  }
}

void TFFabrivoneFirmWare::closeEvent(QCloseEvent* event)
{
  // The start-up sets the application not to quit on its last window, so End_Program is what ends
  // the event loop, after the settings are saved.
  Run(Actions.Save_Setting);
  event->accept();
  Run(Actions.End_Program);
}

void TFFabrivoneFirmWare::Set_Update_Link_Caption()
{
  // The caption is HTML-escaped because the label is rich text; the address depends on Model_Type.
  LL_Update->setText(QString("<a href=\"%1\">%2</a>").arg(Q(Download_Page_Link(Model_Type)), Q(Lang(388)).toHtmlEscaped()));
  LL_Update->adjustSize();
}

void TFFabrivoneFirmWare::Timer_UpdateTimer()
{
  // Stopping here and restarting at the end makes the next check count from the end of this one,
  // whatever its result.
  Timer_Update->stop();
  const bool newer = Actions.Check_Version && Actions.Check_Version();
  if (newer) Set_Update_Link_Caption();
  // Hides a link left over from an earlier check when no newer version is found.
  LL_Update->setVisible(newer);
  Timer_Update->setInterval(Update_Check_Every_Ms);
  Timer_Update->start();
}

void TFFabrivoneFirmWare::BACnet_Objects_Map()
{
  if (!Actions.Choose_Object_Map_File) return;
  const std::string chosen = Actions.Choose_Object_Map_File(Path_Project);
  // An empty name means the save dialog was cancelled.
  if (chosen.empty()) return;
  // The existence check is made on the name derived here, which is the name the export writes.
  const std::string file_name = Object_Map_File_Name(chosen);
  // Only Yes overwrites an existing file; No or Cancel stops the export.
  if (File_Exists(file_name) && Show_Message(Box_Kind::Confirm_Yes_No_Cancel, Lang(Text_File_Exists)) != Box_Answer::Yes)
    return;
  if (Actions.Export_Object_Map) Actions.Export_Object_Map(file_name);
}

void TFFabrivoneFirmWare::Crea_EDS()
{
  // A cancelled dialog gives no path, and nothing is written.
  const std::optional<std::string> path = Run_Save_Dialog(SaveEDS.get(), "Electronic Data Sheet (*.eds)", "", Path_Project);
  if (path) Create_EDS_File(*path);
}

void TFFabrivoneFirmWare::Crea_Gds()
{
  // As with the EDS file, a cancelled dialog writes nothing.
  const std::optional<std::string> path = Run_Save_Dialog(SaveGDS.get(), "Generic Station Description (*.gsd)", "", Path_Project);
  if (path) Create_GSD_File(*path);
}
