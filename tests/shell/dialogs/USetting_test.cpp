/*
 * Tests the settings dialog: its frame and texts, its main, language and connection pages, the
 * paging of the language list, the question asked before the language changes, the internet and
 * update flags, and the check for a newer version. The version check runs against
 * Local_Version_Server, a QTcpServer on the loopback address that records each request line and
 * answers with one fixed HTTP reply or not at all. The fixture points the program folders at a
 * temporary folder, makes its language folder and resets the settings before and after each test,
 * so flags set in one test do not reach the next.
 */
#include "shell/dialogs/USetting.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "base/USetting.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "shell/dialogs/Version_Check.h"
#include "support/Temp_Folder.h"
#include "support/Widget_Finder.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A web server on 127.0.0.1 that answers every request with one fixed response, or never answers.
class Local_Version_Server {
 public:
  // Port 0 lets the system choose a free port, which Address reads back through serverPort.
  explicit Local_Version_Server(std::string response) : response_(std::move(response))
  {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    // Accept runs from the event loop when the server reports a pending connection, so requests
    // are served only while events are being processed.
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { Accept(); });
  }

  // Builds a complete HTTP/1.0 reply whose Content-Length matches the body; for example the body
  // "VER. 1.503" has 10 bytes and gives Content-Length: 10.
  static std::string Answer(const std::string& status, const std::string& body)
  {
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }

  // Gives the base URL of this server together with the time the query may wait, 5000 ms unless a
  // test passes a shorter value.
  Version_Server Address(int timeout_ms = 5000) const { return {"http://127.0.0.1:" + std::to_string(server_.serverPort()), timeout_ms}; }

  // Holds the first line of each complete request in arrival order; tests use it to count requests
  // and to check the requested path.
  std::vector<std::string> request_lines;

 private:
  void Accept()
  {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      // The buffer is shared by the lambda's copies so that data from several readyRead signals
      // builds up one request.
      auto received = std::make_shared<std::string>();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        *received += socket->readAll().toStdString();
        // A reply is sent only once the blank line that ends the headers has arrived, so a request
        // split over several reads is answered once.
        if (received->find("\r\n\r\n") == std::string::npos || received->empty()) return;
        request_lines.push_back(received->substr(0, received->find("\r\n")));
        // Clearing the buffer lets a further request on the same connection be recorded on its
        // own.
        received->clear();
        if (response_.empty()) return;  // a silent server
        socket->write(response_.data(), static_cast<qint64>(response_.size()));
        // The connection closes after writing, so each connection carries exactly one reply.
        socket->disconnectFromHost();
      });
    }
  }

  QTcpServer server_;
  std::string response_;
};

// An empty response makes Local_Version_Server record requests without ever writing a reply.
const std::string Silent;

class Settings_Dialog : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // Model_Type is a global; it is saved here and restored in TearDown.
    saved_model_ = Model_Type;
    Model_Type = 0;  // current version 1.500
    // The program folders, including Dir_Language, are placed in the temporary folder, so the
    // language and flag files that tests write disappear with it.
    Set_Program_Folders(exe_dir_);
    ASSERT_TRUE(Create_Directory(Dir_Language));
    Load_Default_Language();
    Set_Model_Texts();
    Language_Name = "English";
    // Default Program_Settings are applied at the start and again in TearDown, so each test starts
    // with the same Enable_Internet and Enable_Update.
    Apply_Settings(Program_Settings{});
  }
  void TearDown() override
  {
    Apply_Settings(Program_Settings{});
    Load_Default_Language();
    Model_Type = saved_model_;
  }

  // Writes a one-line language file; the dialog lists it by file name without the .lng extension.
  void Add_Language(const std::string& file_name) { ASSERT_TRUE(Write_File_Atomic(Join_Path(Dir_Language, file_name), "1=x\n")); }
  void Add_Flag(const std::string& file_name)
  {
    // A 48 by 48 red bitmap, readable as a picture, so the slot that uses it gets a non-null icon.
    QImage flag(48, 48, QImage::Format_RGB32);
    flag.fill(Qt::red);
    ASSERT_TRUE(flag.save(QString::fromStdString(Join_Path(Dir_Language, file_name)), "BMP"));
  }
  // Gives the texts of the dialog recognisable wordings.
  static void Mark_Texts(int first, int last)
  {
    // For example Mark_Texts(367, 391) makes text 368 read "T368", so a test can tell which text
    // index a widget shows.
    for (int index = first; index <= last; ++index) Lang_Strings[static_cast<size_t>(index)] = "T" + std::to_string(index);
  }

  int saved_model_ = 0;
  Temp_Folder exe_folder_{"setting_dialog"};
  std::string exe_dir_ = exe_folder_.Path();
};

// A null widget counts as not visible; otherwise Qt's isVisible also reports false when a parent
// is hidden.
bool Visible(QWidget* widget) { return widget && widget->isVisible(); }

}  // namespace

TEST_F(Settings_Dialog, VersionCheckAgainstALocalServer)
{
  struct Case {
    const char* what;
    std::string response;
    bool newer;
  };
  // The reply body must start with VER. in either case, with leading blanks and a trailing line
  // end allowed, and only a version above the current 1.500 counts as newer. An error status is
  // ignored even when the body holds a high version.
  const Case cases[] = {
      {"newer", Local_Version_Server::Answer("200 OK", "VER. 1.503"), true},
      {"newer in lower case with line end", Local_Version_Server::Answer("200 OK", " ver. 1.600\r\n"), true},
      {"same", Local_Version_Server::Answer("200 OK", "VER. 1.500"), false},
      {"older", Local_Version_Server::Answer("200 OK", "VER. 1.499"), false},
      {"no version", Local_Version_Server::Answer("200 OK", "VER. 0.000"), false},
      {"garbage", Local_Version_Server::Answer("200 OK", "<html><body>Server busy</body></html>"), false},
      {"error status", Local_Version_Server::Answer("404 Not Found", "VER. 9.999"), false},
      {"server error", Local_Version_Server::Answer("500 Internal Server Error", "VER. 9.999"), false},
  };
  for (const Case& c : cases) {
    Local_Version_Server server(c.response);
    EXPECT_EQ(Check_Version(server.Address(), 0), c.newer) << c.what;
    // Each check must make exactly one request, with the fixed path and query shown.
    ASSERT_EQ(server.request_lines.size(), 1u) << c.what;
    EXPECT_EQ(server.request_lines[0], "GET /home/download/GetversionSW.asp?nomesw=SW94115 HTTP/1.1") << c.what;
  }
}

TEST_F(Settings_Dialog, ASilentServerOrNoServerGivesNoNewerVersionWithinTheTimeout)
{
  // The silent server must make Query_Version_Answer give up after the 300 ms passed below and
  // return an empty answer.
  Local_Version_Server silent(Silent);
  // A check that comes up while one is waiting (the periodic timer) gets no answer at once.
  Local_Version_Server answering(Local_Version_Server::Answer("200 OK", "VER. 1.600"));
  std::string nested_answer = "not asked";
  // This timer fires 50 ms into the wait on the silent server, inside that query's event loop, and
  // tries a second query while the first is still open.
  QTimer::singleShot(50, [&] { nested_answer = Query_Version_Answer(answering.Address(), 0); });
  EXPECT_EQ(Query_Version_Answer(silent.Address(300), 0), "");
  EXPECT_EQ(silent.request_lines.size(), 1u);
  // The nested query got an empty answer and sent no request at all.
  EXPECT_EQ(nested_answer, "");
  EXPECT_TRUE(answering.request_lines.empty());
  // Once the first query has ended, the same server answers normally.
  EXPECT_EQ(Query_Version_Answer(answering.Address(), 0), "VER. 1.600");

  quint16 free_port = 0;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    free_port = probe.serverPort();
  }
  // A refused connection must give false within the 2000 ms timeout.
  EXPECT_FALSE(Check_Version({"http://127.0.0.1:" + std::to_string(free_port), 2000}, 0));
}

TEST_F(Settings_Dialog, TheMakersServerIsAskedOverHttpsWithATenSecondTimeout)
{
  // By default the dialog asks the maker's server over HTTPS and waits up to 10000 ms.
  const Version_Server maker = Maker_Version_Server();
  EXPECT_EQ(maker.base_url, "https://www.veltrano.com");
  EXPECT_EQ(maker.timeout_ms, 10000);
  TFSetting dialog;
  EXPECT_EQ(dialog.Update_Server.base_url, maker.base_url);
}

TEST_F(Settings_Dialog, CreationBuildsTheFrameAndShowingOpensTheMainPage)
{
  TFSetting dialog;
  EXPECT_EQ(dialog.objectName(), "FSetting");
  EXPECT_EQ(dialog.size(), QSize(500, 354));
  EXPECT_EQ(dialog.L_SW_Code->text(), "SW94115");
  for (const char* name : {"Btn_Language", "Btn_Conn_Opz", "Btn_Prev", "Btn_Next", "Btn_Check_Update", "Btn_OK", "Btn_Cancel"})
    Find_Widget<QPushButton>(&dialog, name);
  for (const char* name : {"Label1", "Label7", "LL_Check_Update"}) Find_Widget<QLabel>(&dialog, name);
  for (const char* name : {"CB_En_Con", "CB_Update"}) Find_Widget<QCheckBox>(&dialog, name);
  for (const char* name : {"Btn_Home", "I_L1", "I_L6", "L_L1", "L_L6"}) Find_Widget<QToolButton>(&dialog, name);
  // Language slots form a grid of 48 by 48 icon buttons, each with a name button beside it; the
  // checks fix the second icon, the fifth icon and the fifth name.
  EXPECT_EQ(Find_Widget<QToolButton>(&dialog, "I_L2")->geometry(), QRect(254, 24, 48, 48));
  EXPECT_EQ(Find_Widget<QToolButton>(&dialog, "I_L5")->geometry(), QRect(64, 152, 48, 48));
  EXPECT_EQ(Find_Widget<QToolButton>(&dialog, "L_L5")->pos(), QPoint(120, 168));
  // The language page fills the space between the frame's title strip and its button panel.
  EXPECT_EQ(dialog.P_Lang->geometry(), QRect(0, Dialog_Frame::Title_Height, 500, 354 - Dialog_Frame::Title_Height - Dialog_Frame::Button_Panel_Height));

  // The texts are marked after the dialog is built, so the "T368" caption can only come from
  // showing the dialog.
  Mark_Texts(367, 391);
  dialog.show();
  EXPECT_TRUE(Visible(dialog.P_Main));
  EXPECT_FALSE(Visible(dialog.P_Lang));
  EXPECT_FALSE(Visible(dialog.P_Con_Opz));
  EXPECT_FALSE(Visible(dialog.Btn_Home));
  EXPECT_EQ(dialog.L_SW_Desc->text(), "T368");
}

TEST_F(Settings_Dialog, SetLangCopiesEveryText)
{
  TFSetting dialog;
  Mark_Texts(367, 391);
  // Text 373 is missing from this list because it is used inside the page counter, as the paging
  // test shows.
  dialog.Set_Lang();
  const std::pair<QString, const char*> texts[] = {
      {dialog.windowTitle(), "T367"},           {dialog.L_SW_Desc->text(), "T368"},
      {dialog.Btn_Language->text(), "T369"},    {dialog.Btn_Conn_Opz->text(), "T370"},
      {dialog.Label1->text(), "T371"},          {dialog.Label7->text(), "T372"},
      {dialog.Btn_Prev->text(), "T374"},        {dialog.Btn_Prev->toolTip(), "T375"},
      {dialog.Btn_Next->text(), "T376"},        {dialog.Btn_Next->toolTip(), "T377"},
      {dialog.CB_En_Con->text(), "T378"},       {dialog.CB_Update->text(), "T379"},
      {dialog.Btn_Check_Update->text(), "T380"}, {dialog.Btn_Home->toolTip(), "T381"},
      {dialog.Btn_OK->text(), "T382"},          {dialog.Btn_Cancel->text(), "T383"},
  };
  for (const auto& [shown, expected] : texts) EXPECT_EQ(shown.toStdString(), expected);
}

TEST_F(Settings_Dialog, InnerPagesShowTheirTitleAndLeadBackHome)
{
  Mark_Texts(367, 391);
  TFSetting dialog;
  dialog.show();
  dialog.Btn_Language->click();
  EXPECT_TRUE(Visible(dialog.P_Lang));
  EXPECT_FALSE(Visible(dialog.P_Main));
  EXPECT_TRUE(Visible(dialog.Btn_Home));
  // Each page puts its own title in L_SW_Desc: text 390 for languages, 391 for connection options
  // and 368 for the main page.
  EXPECT_EQ(dialog.L_SW_Desc->text(), "T390");
  dialog.Btn_Home->click();
  EXPECT_TRUE(Visible(dialog.P_Main));
  EXPECT_FALSE(Visible(dialog.Btn_Home));
  EXPECT_EQ(dialog.L_SW_Desc->text(), "T368");
  dialog.Btn_Conn_Opz->click();
  EXPECT_TRUE(Visible(dialog.P_Con_Opz));
  // The result label of the update check stays hidden until a check has run.
  EXPECT_FALSE(Visible(dialog.LL_Check_Update));
  EXPECT_EQ(dialog.L_SW_Desc->text(), "T391");
}

TEST_F(Settings_Dialog, ThirteenLanguagesGiveThreePages)
{
  Lang_Strings[371] = "Selected Language : ";
  Lang_Strings[372] = "Page";
  Lang_Strings[373] = " / ";
  // The names Lang01 to Lang13 are zero-padded, so name order equals number order; notes.txt has
  // another extension and must not be listed.
  for (int n = 1; n <= 13; ++n) Add_Language("Lang" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".lng");
  Add_Language("notes.txt");
  TFSetting dialog;
  dialog.show();
  dialog.Btn_Language->click();

  // Collects the names of the visible slots in slot order, fresh at each call.
  auto shown_names = [&] {
    std::vector<std::string> names;
    for (QToolButton* name : dialog.L_L)
      if (name->isVisible()) names.push_back(name->text().toStdString());
    return names;
  };
  EXPECT_EQ(dialog.Label1->text(), "Selected Language : English");
  // There are six slots per page, so 13 files give pages of 6, 6 and 1, which makes three pages.
  EXPECT_EQ(dialog.Label7->text(), "Page1 / 3");
  EXPECT_EQ(shown_names(), (std::vector<std::string>{"Lang01", "Lang02", "Lang03", "Lang04", "Lang05", "Lang06"}));
  EXPECT_FALSE(Visible(dialog.Btn_Prev));
  EXPECT_TRUE(Visible(dialog.Btn_Next));

  dialog.Btn_Next->click();
  EXPECT_EQ(dialog.Label7->text(), "Page2 / 3");
  EXPECT_EQ(shown_names().front(), "Lang07");
  dialog.Btn_Next->click();
  EXPECT_EQ(dialog.Label7->text(), "Page3 / 3");
  EXPECT_EQ(shown_names(), (std::vector<std::string>{"Lang13"}));
  EXPECT_TRUE(Visible(dialog.I_L[0]));
  EXPECT_FALSE(Visible(dialog.I_L[1]));
  EXPECT_FALSE(Visible(dialog.Btn_Next));
  EXPECT_TRUE(Visible(dialog.Btn_Prev));
  // The method is called directly because the Next button is hidden on the last page.
  dialog.Btn_NextClick(true);  // beyond the last page: stays
  EXPECT_EQ(dialog.Show_Page, 3);
  dialog.Btn_Prev->click();
  EXPECT_EQ(dialog.Show_Page, 2);

  // Reopening the page starts again at page 1.
  dialog.Btn_Home->click();
  dialog.Btn_Language->click();
  EXPECT_EQ(dialog.Show_Page, 1);
}

TEST_F(Settings_Dialog, NoLanguageFilesShowNoSlotAndNoPageButtons)
{
  Lang_Strings[372] = "Page";
  Lang_Strings[373] = " / ";
  TFSetting dialog;
  dialog.show();
  dialog.Btn_Language->click();
  // With no files the counter shows 0 pages while the page number still reads 1.
  EXPECT_EQ(dialog.Label7->text(), "Page1 / 0");
  for (size_t slot = 0; slot < 6; ++slot) {
    EXPECT_FALSE(Visible(dialog.I_L[slot]));
    EXPECT_FALSE(Visible(dialog.L_L[slot]));
  }
  EXPECT_FALSE(Visible(dialog.Btn_Prev));
  EXPECT_FALSE(Visible(dialog.Btn_Next));
}

TEST_F(Settings_Dialog, FlagsComeFromTheLanguageFolderWithTheDefaultFlagAsFallback)
{
  for (const char* name : {"Deutsch.lng", "English.lng", "Italiano.lng"}) Add_Language(name);
  Add_Flag("Deutsch.bmp");
  // A file named like a flag that holds no picture.
  ASSERT_TRUE(Write_File_Atomic(Join_Path(Dir_Language, "English.bmp"), "not a picture"));
  {
    TFSetting dialog;
    dialog.show();
    dialog.Btn_Language->click();
    EXPECT_FALSE(dialog.I_L[0]->icon().isNull());
    EXPECT_TRUE(dialog.I_L[1]->icon().isNull());  // an unreadable picture shows none
    EXPECT_TRUE(dialog.I_L[2]->icon().isNull());  // no picture and no default flag
    EXPECT_EQ(dialog.L_L[2]->text(), "Italiano");
  }
  // Once DefaultFlag.bmp exists, a language without its own flag gets that picture.
  Add_Flag("DefaultFlag.bmp");
  TFSetting dialog;
  dialog.show();
  dialog.Btn_Language->click();
  EXPECT_FALSE(dialog.I_L[2]->icon().isNull());
}

TEST_F(Settings_Dialog, ChoosingALanguageAsksAndOnYesChangesIt)
{
  Lang_Strings[371] = "Selected Language : ";
  Lang_Strings[384] = "Do you want to change the Language from ";
  Lang_Strings[385] = " to ";
  Lang_Strings[386] = "?";
  // Eight files give two pages; after Next, the second slot of page two holds L8.
  for (int n = 1; n <= 8; ++n) Add_Language("L" + std::to_string(n) + ".lng");
  TFSetting dialog;
  int refreshed = 0;
  // The callback runs after Language_Name has changed, so it sees the new name.
  dialog.On_Language_Changed = [&] {
    EXPECT_EQ(Language_Name, "L8");
    ++refreshed;
  };
  dialog.show();
  dialog.Btn_Language->click();
  dialog.Btn_Next->click();

  Recorded_Messages boxes;
  // The next confirmation is answered No, so the language must stay English and the callback must
  // not run.
  boxes.Answer_Next(Box_Answer::No);
  dialog.L_L[1]->click();
  EXPECT_EQ(Language_Name, "English");
  EXPECT_EQ(refreshed, 0);

  boxes.Answer_Next(Box_Answer::Yes);
  // The flag button and the name button of a slot ask the same question.
  dialog.I_L[1]->click();
  EXPECT_EQ(Language_Name, "L8");
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(dialog.Label1->text(), "Selected Language : L8");
  const Shown_Box question{Box_Kind::Confirm_Yes_No, "Do you want to change the Language from English to L8?"};
  // The question is built from texts 384, 385 and 386 placed around the old and the new name.
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{question, question}));

  // Slot index 3 holds no language on page two, so no question is asked.
  dialog.I_L1Click(3);  // a hidden slot beyond the list
  EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(Settings_Dialog, UpdateCheckIsOnlyOfferedWhileTheInternetIsEnabled)
{
  TFSetting dialog;
  dialog.show();
  EXPECT_FALSE(dialog.CB_Update->isEnabled());
  EXPECT_FALSE(dialog.Btn_Check_Update->isEnabled());
  dialog.Btn_Conn_Opz->click();
  // CB_Update is enabled only while CB_En_Con is ticked, and the check button only while both
  // boxes are ticked.
  dialog.CB_En_Con->click();
  EXPECT_TRUE(dialog.CB_Update->isEnabled());
  EXPECT_FALSE(dialog.Btn_Check_Update->isEnabled());
  dialog.CB_Update->click();
  EXPECT_TRUE(dialog.Btn_Check_Update->isEnabled());
  dialog.CB_En_Con->click();
  EXPECT_FALSE(dialog.CB_Update->isEnabled());
  EXPECT_FALSE(dialog.Btn_Check_Update->isEnabled());
}

TEST_F(Settings_Dialog, OkStoresTheFlagsAndCancelLeavesThem)
{
  TFSetting dialog;
  int flag_changes = 0;
  dialog.On_Flags_Changed = [&] { ++flag_changes; };

  dialog.show();
  dialog.Btn_Conn_Opz->click();
  dialog.CB_En_Con->click();
  dialog.CB_Update->click();
  // Cancel leaves the global flags untouched even though both boxes were ticked.
  dialog.Btn_Cancel->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(Enable_Internet);
  EXPECT_FALSE(Enable_Update);

  dialog.show();
  // Showing the dialog again reloads the boxes from the global flags, so the cancelled ticks are
  // gone.
  EXPECT_FALSE(dialog.CB_En_Con->isChecked());
  dialog.Btn_Conn_Opz->click();
  dialog.CB_En_Con->click();
  dialog.CB_Update->click();
  dialog.Btn_OK->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(Enable_Internet);
  EXPECT_TRUE(Enable_Update);
  // On_Flags_Changed fired once, for the accepted change, and not for the cancel.
  EXPECT_EQ(flag_changes, 1);
  // With both flags on, the periodic update check is wanted.
  EXPECT_TRUE(Update_Timer_Wanted());

  // OK without visiting the connection page keeps both flags.
  dialog.show();
  dialog.Btn_OK->click();
  EXPECT_TRUE(Enable_Internet);
  EXPECT_TRUE(Enable_Update);
}

TEST_F(Settings_Dialog, CheckAvailableUpdateShowsTheLinkOrNoUpdate)
{
  Lang_Strings[388] = "New Version Available. Click Here for more Details";
  Lang_Strings[389] = "No Update Available";
  Enable_Internet = Enable_Update = true;
  TFSetting dialog;
  std::vector<std::string> opened;
  // Replaces the opening of links, so the test records the link instead of starting a browser.
  dialog.Link_Opener = [&](const std::string& link) {
    opened.push_back(link);
    return true;
  };
  dialog.show();
  dialog.Btn_Conn_Opz->click();

  {
    Local_Version_Server server(Local_Version_Server::Answer("200 OK", "VER. 1.503"));
    // The click waits for the answer, so the server can be destroyed as soon as the block ends.
    dialog.Update_Server = server.Address();
    dialog.Btn_Check_Update->click();
  }
  EXPECT_TRUE(Visible(dialog.LL_Check_Update));
  // A newer version shows a rich-text link whose caption is text 388.
  EXPECT_EQ(dialog.LL_Check_Update->text(),
            "<a href=\"https://www.veltrano.com/Home/download/download.asp#HD94115\">New Version Available. Click Here for more Details</a>");
  // Emitting the signal stands for a click on the link; the link must reach Link_Opener unchanged.
  emit dialog.LL_Check_Update->linkActivated("https://www.veltrano.com/Home/download/download.asp#HD94115");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://www.veltrano.com/Home/download/download.asp#HD94115"}));

  {
    Local_Version_Server server(Local_Version_Server::Answer("200 OK", "VER. 1.500"));
    dialog.Update_Server = server.Address();
    dialog.Btn_Check_Update->click();
  }
  EXPECT_EQ(dialog.LL_Check_Update->text(), "No Update Available");
  // Without a newer version the label shows text 389 as plain text, so no link is left.
  EXPECT_EQ(dialog.LL_Check_Update->textFormat(), Qt::PlainText);
}
