/*
 * Tests TFBootTCP on model 2. Each opening starts at the address step, filled from IP_Address when
 * it holds four valid parts and from a default otherwise, and a full stop moves focus between the
 * edits. Ping shows its result in LPing, and only a found device lets Next move on and store the
 * address. Option boxes survive a reject, and Set_Lang retitles the widgets.
 */
#include "Update_Dialog_Fixture.h"
#include "compiler/dialogs/UBootTCP.h"
#include "support/Widget_Finder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class UBootTCP_Test : public Update_Dialog_Fixture {
 protected:
  void SetUp() override
  {
    Update_Dialog_Fixture::SetUp();
    Model_Type = 2;
    dialog = std::make_unique<TFBootTCP>();
  }
  void Open()
  {
    dialog->show();
    // Making the window active lets focus and key clicks reach its edits.
    QApplication::setActiveWindow(dialog.get());
  }
  void Type_Address(const std::array<const char*, 4>& parts)
  {
    for (int i = 0; i < 4; ++i) dialog->E_IP[i]->setText(parts[i]);
  }
  std::array<std::string, 4> Edits() const
  {
    std::array<std::string, 4> texts;
    for (int i = 0; i < 4; ++i) texts[i] = dialog->E_IP[i]->text().toStdString();
    return texts;
  }
  bool At_Address_Step() const { return dialog->Btn_Ping->isVisible() && dialog->Btn_Next->isVisible() && !dialog->Btn_Update->isVisible(); }
  std::unique_ptr<TFBootTCP> dialog;
};

}  // namespace

TEST_F(UBootTCP_Test, OpensAtTheAddressStepWithTheLastGoodAddress)
{
  struct {
    const char* last;
    std::array<std::string, 4> shown;
  } cases[] = {{"192.168.2.205", {"192", "168", "2", "205"}},
               {"10.0.7", {"192", "168", "2", "205"}},
               {"10.0.7.300", {"192", "168", "2", "205"}},
               {"", {"192", "168", "2", "205"}},
               {" 10 . 0 . 0 . 9 ", {"10", "0", "0", "9"}}};
  // A three-part address, a part of 300 and an empty text all give the default, while spaces
  // around the parts are dropped.
  for (const auto& c : cases) {
    IP_Address = c.last;
    Open();
    EXPECT_EQ(Edits(), c.shown) << c.last;
    EXPECT_TRUE(At_Address_Step());
    EXPECT_TRUE(dialog->LPing->text().isEmpty());
    dialog->reject();
  }
}

TEST_F(UBootTCP_Test, TheAddressLabelNamesTheModelsGateway)
{
  for (int model : {0, 3, 6, 9, 11}) {
    Model_Type = model;
    Open();
    EXPECT_EQ(dialog->L_IP_Address->text().toStdString(), Lang(148) + Tcp_Hardware_Code(model));
    dialog->reject();
  }
  // After the loop the label still holds model 11's text, since that was the last model opened.
  EXPECT_EQ(dialog->L_IP_Address->text().toStdString(), "Insert the IP Address of HD94113");
}

TEST_F(UBootTCP_Test, AFullStopMovesOnInTheFirstThreeEditsAndStaysInTheLast)
{
  Open();
  for (QLineEdit* edit : dialog->E_IP) edit->clear();
  dialog->E_IP[0]->setFocus();
  // In the first three edits a full stop moves focus on without being typed, but in the last edit
  // it is typed, giving "3.".
  for (char c : std::string("10.1.2.3.")) QTest::keyClick(QApplication::focusWidget(), c);
  EXPECT_EQ(Edits(), (std::array<std::string, 4>{"10", "1", "2", "3."}));
  dialog->E_IP[2]->setFocus();
  // A full stop in the third edit, even with text already there, only moves focus to the fourth
  // edit.
  QTest::keyClick(dialog->E_IP[2], '.');
  EXPECT_EQ(QApplication::focusWidget(), dialog->E_IP[3]);
  EXPECT_EQ(dialog->E_IP[2]->text().toStdString(), "2");
}

TEST_F(UBootTCP_Test, ThePingShowsItsResultAndOnlyAFoundDeviceLetsNextOn)
{
  struct {
    const char* what;
    Fake_Answer::Kind answer;
    bool no_socket;
    std::array<const char*, 4> address;
    int text;
    const char* colour;
  } cases[] = {
      {"reply with data", Fake_Answer::Reply_With_Data, false, {"127", "0", "0", "1"}, 159, "color: green"},
      {"reply without data", Fake_Answer::Empty_Reply, false, {"127", "0", "0", "1"}, 160, "color: red"},
      {"silence", Fake_Answer::Silence, false, {"127", "0", "0", "1"}, 160, "color: red"},
      {"not an address", Fake_Answer::Reply_With_Data, false, {"127", "0", "0", "x"}, 161, "color: red"},
      {"broadcast", Fake_Answer::Reply_With_Data, false, {"255", "255", "255", "255"}, 161, "color: red"},
      {"no socket", Fake_Answer::Reply_With_Data, true, {"127", "0", "0", "1"}, 1248, "color: red"},
  };
  for (const auto& c : cases) {
    IP_Address = "192.168.2.205";
    echo.script = {{c.answer, 40}};
    echo.no_socket = c.no_socket;
    boxes.shown.clear();
    Open();
    // Next before any ping is refused with one error box.
    QTest::mouseClick(dialog->Btn_Next, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(162)}})) << c.what;
    Type_Address(c.address);
    const long long start = clock.now;
    QTest::mouseClick(dialog->Btn_Ping, Qt::LeftButton);
    EXPECT_LE(clock.now - start, 10010) << c.what;
    EXPECT_EQ(dialog->LPing->text().toStdString(), Lang(c.text)) << c.what;
    EXPECT_EQ(dialog->LPing->styleSheet().toStdString(), c.colour) << c.what;
    QTest::mouseClick(dialog->Btn_Next, Qt::LeftButton);
    // Only text 159, a reply with data, counts as found. Next then leaves the address step and
    // IP_Address takes the pinged address. Otherwise Next adds a second error box and the old
    // address stays.
    const bool found = c.text == 159;
    EXPECT_EQ(At_Address_Step(), !found) << c.what;
    EXPECT_EQ(boxes.shown.size(), found ? 1u : 2u) << c.what;
    EXPECT_EQ(IP_Address, found ? "127.0.0.1" : "192.168.2.205") << c.what;
    dialog->reject();
  }
}

TEST_F(UBootTCP_Test, TheOptionsAreKeptAndEachOpeningStartsAtTheAddressStep)
{
  for (QCheckBox* box : dialog->Options) EXPECT_TRUE(box->isChecked());
  Open();
  Type_Address({"127", "0", "0", "1"});
  QTest::mouseClick(dialog->Btn_Ping, Qt::LeftButton);
  QTest::mouseClick(dialog->Btn_Next, Qt::LeftButton);
  ASSERT_FALSE(At_Address_Step());
  for (QCheckBox* box : dialog->Options) EXPECT_TRUE(box->isVisible());
  dialog->Options[1]->setChecked(false);
  dialog->Options[3]->setChecked(false);
  dialog->reject();

  Open();
  EXPECT_TRUE(At_Address_Step());
  // A new opening forgets the earlier ping, so Next is refused again.
  EXPECT_FALSE(dialog->Esegui_Ping);
  QTest::mouseClick(dialog->Btn_Next, Qt::LeftButton);
  EXPECT_EQ(boxes.shown.size(), 1u);
  const bool kept[4] = {true, false, true, false};
  // Options 1 and 3, cleared before the reject, stay cleared.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog->Options[i]->isChecked(), kept[i]) << i;
}

TEST_F(UBootTCP_Test, TextsFollowALanguageChange)
{
  Lang_Strings[147] = "Aggiorna via Ethernet";
  Lang_Strings[152] = "Avanti";
  Lang_Strings[157] = "Rileggi progetto";
  // Set_Lang reads Lang_Strings again, so the edited entries show at once.
  dialog->Set_Lang();
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Aggiorna via Ethernet");
  EXPECT_EQ(dialog->L_SW_Desc->text().toStdString(), "Aggiorna via Ethernet");
  EXPECT_EQ(dialog->Btn_Next->text().toStdString(), "Avanti");
  EXPECT_EQ(dialog->Options[3]->text().toStdString(), "Rileggi progetto");
  // Restores the texts for later tests. A failed EXPECT above does not stop the test, so this line
  // still runs.
  Load_Default_Language();
}
