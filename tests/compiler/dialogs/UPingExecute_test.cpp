/*
 * Tests the ping dialog on the update-dialog fixture, whose ping goes to a scripted echo socket.
 * SetUp makes a fresh FPing result box and a TFPingExecute, and TearDown destroys them in the
 * reverse order. Ping clicks the dialog's Ping button while a 5 ms timer watches for FPing to
 * become the modal widget. The timer then copies what the box shows and closes it, so the modal
 * loop returns and the click completes. The cases check the address offered from pargen.xml, which
 * indicator each scripted answer lights, and that the texts follow Set_Lang.
 */
#include "Update_Dialog_Fixture.h"
#include "compiler/dialogs/UPing.h"
#include "compiler/dialogs/UPingExecute.h"
#include "platform/File_Io.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// What the result box showed while it was open.
struct Result_Seen {
  // Set only once FPing became the active modal widget; false means the box never opened, and the
  // first assertion of a case fails.
  bool shown = false;
  bool found = false, not_found = false, error = false;
  std::string title, message;
};

class UPingExecute_Test : public Update_Dialog_Fixture {
 protected:
  void SetUp() override
  {
    Update_Dialog_Fixture::SetUp();
    // FPing is the global that Ping waits for as the modal box, so it must exist before any Ping
    // click.
    FPing = new TFPing();
    dialog = std::make_unique<TFPingExecute>();
  }
  void TearDown() override
  {
    // The dialog goes first, then FPing, reversing the order of SetUp.
    dialog.reset();
    delete FPing;
    FPing = nullptr;
    Update_Dialog_Fixture::TearDown();
  }
  // Presses Ping, reads the modal result box while it is open and closes it with its OK button.
  Result_Seen Ping()
  {
    Result_Seen seen;
    // The timer has to run before the click, because the click blocks inside the box's modal loop,
    // and only the timer's callbacks, run by that loop, can read and close the box.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // Ticks before the box is up return at once; stopping the timer on the first hit keeps a
      // later tick from clicking OK a second time.
      if (QApplication::activeModalWidget() != FPing) return;
      poll.stop();
      // Each indicator is asked with isVisibleTo relative to the box, so the answer does not
      // depend on the box's own window state at that moment.
      seen = {true, FPing->I_P_F->isVisibleTo(FPing), FPing->I_P_NF->isVisibleTo(FPing), FPing->I_P_E->isVisibleTo(FPing),
              FPing->windowTitle().toStdString(), FPing->Label1->text().toStdString()};
      QTest::mouseClick(FPing->LbButton1, Qt::LeftButton);
    });
    poll.start();
    QTest::mouseClick(dialog->Btn_Ping, Qt::LeftButton);
    return seen;
  }
  std::unique_ptr<TFPingExecute> dialog;
};

}  // namespace

TEST_F(UPingExecute_Test, EachOpeningOffersTheProjectsAddress)
{
  // The first three address bytes come from pargen.xml and the fourth is 255, so 10, 0, 0 gives
  // 10.0.0.255.
  ASSERT_TRUE(Write_File_Atomic(project + "/pargen.xml",
                                "<Par_Gen><Eth_IP1>10</Eth_IP1><Eth_IP2>0</Eth_IP2><Eth_IP3>0</Eth_IP3></Par_Gen>"));
  dialog->show();
  EXPECT_EQ(dialog->Edit1->text().toStdString(), "10.0.0.255");
  dialog->Edit1->setText("1.2.3.4");
  dialog->reject();
  // A cut-off file cannot be read, and the offered address falls back to 255.255.255.255.
  ASSERT_TRUE(Write_File_Atomic(project + "/pargen.xml", "<Par_Gen><Eth_IP1>10"));
  dialog->show();
  EXPECT_EQ(dialog->Edit1->text().toStdString(), "255.255.255.255");
  // 15 characters fit the longest dotted quad, 255.255.255.255.
  EXPECT_EQ(dialog->Edit1->maxLength(), 15);
}

TEST_F(UPingExecute_Test, TheResultBoxShowsTheKindOfAnswer)
{
  struct {
    const char* what;
    Fake_Answer::Kind answer;
    bool no_socket;
    const char* address;
    // kind 0 is found, 1 not found, 2 error, matching the three indicators of Result_Seen; title
    // and message are Lang text numbers.
    int kind;
    int title, message;
  } cases[] = {
      {"found", Fake_Answer::Reply_With_Data, false, "127.0.0.1", 0, 102, 103},
      {"empty reply", Fake_Answer::Empty_Reply, false, "127.0.0.1", 1, 104, 105},
      {"silence", Fake_Answer::Silence, false, "127.0.0.1", 1, 104, 105},
      {"not an address", Fake_Answer::Reply_With_Data, false, "gateway", 2, 106, 107},
      {"broadcast", Fake_Answer::Reply_With_Data, false, "255.255.255.255", 2, 106, 107},
      {"no socket", Fake_Answer::Reply_With_Data, true, "127.0.0.1", 2, 106, 1248},
  };
  dialog->show();
  for (const auto& c : cases) {
    // One scripted answer and an empty send log per case, so each check sees only this ping.
    echo.script = {{c.answer, 40}};
    echo.no_socket = c.no_socket;
    echo.sent.clear();
    dialog->Edit1->setText(c.address);
    const Result_Seen seen = Ping();
    ASSERT_TRUE(seen.shown) << c.what;
    EXPECT_EQ(seen.found, c.kind == 0) << c.what;
    EXPECT_EQ(seen.not_found, c.kind == 1) << c.what;
    EXPECT_EQ(seen.error, c.kind == 2) << c.what;
    EXPECT_EQ(seen.title, Lang(c.title)) << c.what;
    EXPECT_EQ(seen.message, Lang(c.message)) << c.what;
    // Error cases send nothing: a name, the broadcast address and a socket that cannot be opened
    // all stop before sending.
    EXPECT_EQ(echo.sent.empty(), c.kind == 2) << c.what;
    if (!echo.sent.empty()) {
      // Past the first 8 bytes, the sent data must be the typed address text.
      EXPECT_EQ(echo.sent[0].second.substr(8), c.address) << c.what;
    }
    // After any result the ping dialog stays open for another try.
    EXPECT_TRUE(dialog->isVisible()) << c.what;
  }
  // Results go only to the FPing box, never to the recorded message boxes.
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(UPingExecute_Test, TextsFollowALanguageChange)
{
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Test Ping");
  EXPECT_EQ(dialog->Label1->text().toStdString(), "Insert the IP Address of device to check");
  // Texts 99 and 101 are changed in place; Load_Default_Language at the end puts them back for
  // later tests.
  Lang_Strings[99] = "Indirizzo da provare";
  Lang_Strings[101] = "Annulla";
  // Nothing changes on screen until Set_Lang is called.
  dialog->Set_Lang();
  EXPECT_EQ(dialog->Label1->text().toStdString(), "Indirizzo da provare");
  EXPECT_EQ(dialog->Btn_Cancel->text().toStdString(), "Annulla");
  Load_Default_Language();
}
