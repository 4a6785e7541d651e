/*
 * Builds the Software Options dialog as three pages of the same size, of which Show_Page_Widget
 * keeps one visible. The language page lists the files of Dir_Language as flag and name buttons,
 * one page of slots at a time, with Show_Page as the page number. Choosing a language takes effect
 * as soon as it is confirmed, through On_Language_Changed, whether or not OK is pressed later. The
 * connection page edits the internet flags only in its check boxes. Only OK writes them back to
 * Enable_Internet and Enable_Update and then calls On_Flags_Changed.
 */
#include "shell/dialogs/USetting.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "base/USetting.h"
#include "platform/Message_Box.h"
#include "platform/qt/Desktop_Link.h"
#include "platform/qt/Dialog_Texts.h"
#include "platform/qt/Style_Icon.h"
#include "shell/Main_Steps.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

TFSetting* FSetting = nullptr;

namespace {

constexpr int Client_Width = 500;
constexpr int Client_Height = 354;
// Each page fills the space between the title bar and the button panel.
constexpr int Page_Height = Client_Height - Dialog_Frame::Title_Height - Dialog_Frame::Button_Panel_Height;

constexpr int Text_Caption = 367;
constexpr int Text_Title_Main = 368;
constexpr int Text_Language = 369;
constexpr int Text_Connection_Options = 370;
constexpr int Text_Selected_Language = 371;
constexpr int Text_Page = 372;
constexpr int Text_Prev = 374;
constexpr int Text_Prev_Hint = 375;
constexpr int Text_Next = 376;
constexpr int Text_Next_Hint = 377;
constexpr int Text_Enable_Internet = 378;
constexpr int Text_Check_At_Start = 379;
constexpr int Text_Check_Update = 380;
constexpr int Text_Home_Hint = 381;
constexpr int Text_OK = 382;
constexpr int Text_Cancel = 383;
constexpr int Text_New_Version = 388;
constexpr int Text_No_Update = 389;
constexpr int Text_Title_Language = 390;
constexpr int Text_Title_Connection = 391;

constexpr int Flag_Size = 48;
// Slot n goes to column (n - 1) % 2 and row (n - 1) / 2; for example, slot 4 lands at left 254,
// top 88.
constexpr std::array<int, 2> Slot_Lefts = {64, 254};
constexpr std::array<int, 3> Slot_Tops = {24, 88, 152};

QWidget* Make_Page(QWidget* parent, const char* name)
{
  auto* page = Place<QWidget>(parent, name, 0, Dialog_Frame::Title_Height, Client_Width, Page_Height);
  // Pages start hidden; Show_Page_Widget decides which one appears.
  page->hide();
  return page;
}

QToolButton* Make_Slot_Button(QWidget* page, const std::string& name, int left, int top, int width, int height)
{
  auto* button = Place<QToolButton>(page, name.c_str(), left, top, width, height);
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

// Link_Opener starts as Open_Link and Update_Server as Maker_Version_Server(); a caller may
// replace either after construction.
TFSetting::TFSetting(QWidget* parent) : Dialog_Frame("FSetting", parent), Link_Opener(Open_Link), Update_Server(Maker_Version_Server())
{
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(Q(SW_Code));
  Btn_Home = Place<QToolButton>(P_Title, "Btn_Home", Client_Width - 58, 10, 48, 48);
  Btn_Home->setIcon(Style_Icon(*this, QStyle::SP_ArrowBack, "left-16.png"));
  Btn_Home->setIconSize(QSize(32, 32));
  connect(Btn_Home, &QToolButton::clicked, this, &TFSetting::Btn_HomeClick);
  // Shortens both title labels so that they end 8 pixels before Btn_Home (x = 442) and their text
  // does not run under the button.
  for (QLabel* title : {L_SW_Code, L_SW_Desc}) title->resize(Btn_Home->x() - 8 - title->x(), title->height());
  Build_Main_Page();
  Build_Lang_Page();
  Build_Con_Page();
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 120);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 120);
  connect(Btn_OK, &QPushButton::clicked, this, &TFSetting::Btn_OKClick);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Show_Page_Widget(P_Main, Text_Title_Main);
  Set_Lang();
}

void TFSetting::Build_Main_Page()
{
  P_Main = Make_Page(this, "P_Main");
  Btn_Language = Place<QPushButton>(P_Main, "Btn_Language", 80, 90, 160, 60);
  Btn_Conn_Opz = Place<QPushButton>(P_Main, "Btn_Conn_Opz", 260, 90, 160, 60);
  connect(Btn_Language, &QPushButton::clicked, this, &TFSetting::Btn_LanguageClick);
  connect(Btn_Conn_Opz, &QPushButton::clicked, this, &TFSetting::Btn_Conn_OpzClick);
}

void TFSetting::Build_Lang_Page()
{
  P_Lang = Make_Page(this, "P_Lang");
  Label1 = Place<QLabel>(P_Lang, "Label1", 64, 4, 372, 17);
  Label7 = Place<QLabel>(P_Lang, "Label7", 64, 216, 372, 17);
  Btn_Prev = Place<QPushButton>(P_Lang, "Btn_Prev", 4, 4, 48, Page_Height - 8);
  Btn_Next = Place<QPushButton>(P_Lang, "Btn_Next", Client_Width - 52, 4, 48, Page_Height - 8);
  // Both arrows share Btn_NextClick, and the flag says which way to go.
  connect(Btn_Prev, &QPushButton::clicked, this, [this] { Btn_NextClick(false); });
  connect(Btn_Next, &QPushButton::clicked, this, [this] { Btn_NextClick(true); });
  for (int slot = 1; slot <= Languages_Per_Page; ++slot) {
    const int left = Slot_Lefts[static_cast<size_t>((slot - 1) % 2)];
    const int top = Slot_Tops[static_cast<size_t>((slot - 1) / 2)];
    const size_t at = static_cast<size_t>(slot - 1);
    I_L[at] = Make_Slot_Button(P_Lang, "I_L" + std::to_string(slot), left, top, Flag_Size, Flag_Size);
    I_L[at]->setIconSize(QSize(Flag_Size, Flag_Size));
    L_L[at] = Make_Slot_Button(P_Lang, "L_L" + std::to_string(slot), left + 56, top + 16, 130, 20);
    // The flag and the name of a slot both call I_L1Click with the 1-based slot number, which the
    // lambda captures by value.
    for (QToolButton* button : {I_L[at], L_L[at]}) connect(button, &QToolButton::clicked, this, [this, slot] { I_L1Click(slot); });
  }
}

void TFSetting::Build_Con_Page()
{
  P_Con_Opz = Make_Page(this, "P_Con_Opz");
  CB_En_Con = Place<QCheckBox>(P_Con_Opz, "CB_En_Con", 40, 24, 420, 20);
  CB_Update = Place<QCheckBox>(P_Con_Opz, "CB_Update", 40, 56, 420, 20);
  Btn_Check_Update = Place<QPushButton>(P_Con_Opz, "Btn_Check_Update", 40, 96, 180, 28);
  LL_Check_Update = Place<QLabel>(P_Con_Opz, "LL_Check_Update", 40, 140, 420, 20);
  LL_Check_Update->hide();
  // Connected to clicked, so only a user's click triggers the rule; code that calls setChecked
  // must call Apply_Enabling_Rule itself.
  connect(CB_En_Con, &QCheckBox::clicked, this, &TFSetting::Apply_Enabling_Rule);
  connect(CB_Update, &QCheckBox::clicked, this, &TFSetting::Apply_Enabling_Rule);
  connect(Btn_Check_Update, &QPushButton::clicked, this, &TFSetting::Btn_Check_UpdateClick);
  connect(LL_Check_Update, &QLabel::linkActivated, this, [this](const QString& link) { Link_Opener(link.toStdString()); });
}

void TFSetting::Set_Lang()
{
  setWindowTitle(Q(Lang(Text_Caption)));
  L_SW_Desc->setText(Q(Lang(Text_Title_Main)));
  Btn_Language->setText(Q(Lang(Text_Language)));
  Btn_Conn_Opz->setText(Q(Lang(Text_Connection_Options)));
  Label1->setText(Q(Lang(Text_Selected_Language)));
  Label7->setText(Q(Lang(Text_Page)));
  Btn_Prev->setText(Q(Lang(Text_Prev)));
  Btn_Prev->setToolTip(Q(Lang(Text_Prev_Hint)));
  Btn_Next->setText(Q(Lang(Text_Next)));
  Btn_Next->setToolTip(Q(Lang(Text_Next_Hint)));
  CB_En_Con->setText(Q(Lang(Text_Enable_Internet)));
  CB_Update->setText(Q(Lang(Text_Check_At_Start)));
  Btn_Check_Update->setText(Q(Lang(Text_Check_Update)));
  Btn_Home->setToolTip(Q(Lang(Text_Home_Hint)));
  Btn_OK->setText(Q(Lang(Text_OK)));
  Btn_Cancel->setText(Q(Lang(Text_Cancel)));
}

void TFSetting::FormShow()
{
  // Every opening returns to the main page and reloads the check boxes from the stored flags, so
  // edits from a cancelled visit are dropped.
  Show_Page_Widget(P_Main, Text_Title_Main);
  CB_En_Con->setChecked(Enable_Internet);
  CB_Update->setChecked(Enable_Update);
  Apply_Enabling_Rule();
}

void TFSetting::Show_Page_Widget(QWidget* page, int title_index)
{
  for (QWidget* each : {P_Main, P_Lang, P_Con_Opz}) each->setVisible(each == page);
  Btn_Home->setVisible(page != P_Main);
  L_SW_Desc->setText(Q(Lang(title_index)));
}

void TFSetting::Btn_HomeClick() { Show_Page_Widget(P_Main, Text_Title_Main); }

void TFSetting::Btn_LanguageClick()
{
  Show_Page_Widget(P_Lang, Text_Title_Language);
  // Rereads the language files each time the page opens; Create_Lang_List also sets Show_Page back
  // to 1.
  Create_Lang_List();
  Update_Lang_Page(Show_Page);
}

void TFSetting::Btn_Conn_OpzClick()
{
  Show_Page_Widget(P_Con_Opz, Text_Title_Connection);
  LL_Check_Update->hide();
  CB_En_Con->setChecked(Enable_Internet);
  CB_Update->setChecked(Enable_Update);
  Apply_Enabling_Rule();
}

void TFSetting::Apply_Enabling_Rule()
{
  CB_Update->setEnabled(CB_En_Con->isChecked());
  // The check button is usable only when internet access is checked and the start-up check is
  // checked. CB_Update keeps its checked state while it is disabled, and OK stores that state as
  // it is.
  Btn_Check_Update->setEnabled(CB_Update->isEnabled() && CB_Update->isChecked());
}

void TFSetting::Create_Lang_List()
{
  SL_Languages = List_Language_Files(Dir_Language);
  Show_Page = 1;
}

void TFSetting::Show_Selected_Language() { Label1->setText(Q(Lang(Text_Selected_Language) + Language_Name)); }

void TFSetting::Update_Lang_Page(int page)
{
  // Layout_Lang_Page gives the first file index, the number of filled slots, the page count and
  // the arrow visibility for this page; slots past slots_used are hidden.
  const Lang_Page_Layout layout = Layout_Lang_Page(SL_Languages.size(), page);
  Show_Selected_Language();
  Label7->setText(Q(Lang_Page_Caption(page, layout.page_count)));
  Btn_Prev->setVisible(layout.prev_visible);
  Btn_Next->setVisible(layout.next_visible);
  for (int slot = 0; slot < Languages_Per_Page; ++slot) {
    const size_t at = static_cast<size_t>(slot);
    const bool used = slot < layout.slots_used;
    I_L[at]->setVisible(used);
    L_L[at]->setVisible(used);
    if (!used) continue;
    const std::string language = Language_Of_File(SL_Languages[layout.first_index + at]);
    L_L[at]->setText(Q(language));
    const std::string picture = Flag_Picture_Path(Dir_Language, language);
    // An empty flag path gives the slot an empty icon instead of a picture.
    I_L[at]->setIcon(picture.empty() ? QIcon() : QIcon(QPixmap(Q(picture))));
  }
}

void TFSetting::Btn_NextClick(bool next)
{
  const int target = Show_Page + (next ? 1 : -1);
  // A target outside 1 to the page count leaves Show_Page as it is, but the page is still redrawn.
  if (target >= 1 && target <= Lang_Page_Count(SL_Languages.size())) Show_Page = target;
  Update_Lang_Page(Show_Page);
}

void TFSetting::I_L1Click(int slot)
{
  // With six slots a page, slot 3 on page 2 gives 6 * 1 + 2 = 8, the ninth file.
  const size_t index = static_cast<size_t>(Languages_Per_Page) * static_cast<size_t>(Show_Page - 1) + static_cast<size_t>(slot - 1);
  // Rejects slots below 1 and empty slots on a partly filled last page.
  if (slot < 1 || index >= SL_Languages.size()) return;
  const std::string language = Language_Of_File(SL_Languages[index]);
  // Anything but Yes leaves the language unchanged.
  if (Show_Message(Box_Kind::Confirm_Yes_No, Language_Change_Question(Language_Name, language)) != Box_Answer::Yes) return;
  Language_Name = language;
  // Language_Name is set before the callback, which reads it to load the new texts.
  if (On_Language_Changed) On_Language_Changed();
  Show_Selected_Language();
}

void TFSetting::Btn_Check_UpdateClick()
{
  if (Check_Version(Update_Server)) {
    const QString link = Q(Download_Page_Link(Model_Type));
    LL_Check_Update->setTextFormat(Qt::RichText);
    // Both parts are HTML-escaped because the label shows rich text; the link goes to the download
    // page for Model_Type.
    LL_Check_Update->setText(QString("<a href=\"%1\">%2</a>").arg(link.toHtmlEscaped(), Q(Lang(Text_New_Version)).toHtmlEscaped()));
  } else {
    // Plain text, so that a translated message is not read as markup.
    LL_Check_Update->setTextFormat(Qt::PlainText);
    LL_Check_Update->setText(Q(Lang(Text_No_Update)));
  }
  LL_Check_Update->show();
}

void TFSetting::Btn_OKClick()
{
  // Only here are the check boxes copied to the program flags; Cancel leaves them untouched.
  Enable_Internet = CB_En_Con->isChecked();
  Enable_Update = CB_Update->isChecked();
  if (On_Flags_Changed) On_Flags_Changed();
  accept();
}
