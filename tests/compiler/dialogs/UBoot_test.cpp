/*
 * Tests TFBoot in its three variants, chosen by Form_Type before showing: 1 shows the address
 * panel, while 0 and 2 show the serial port panel. Each opening resets the update option and the
 * read-back box and lists the ports again. The Ethernet variant checks the address, writes
 * Ethernet_Update.xml and starts the updater; on failure it shows one box and starts nothing. The
 * tab order follows the visible panels.
 */
#include "Update_Dialog_Fixture.h"
#include "compiler/Ethernet_Job.h"
#include "compiler/dialogs/UBoot.h"
#include "platform/Xml_Document.h"
#include "support/Expect_File_Bytes.h"
#include "support/Widget_Finder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class UBoot_Test : public Update_Dialog_Fixture {
 protected:
  // Form_Type is set before show, since the tests expect that variant's panels and texts as soon
  // as the dialog shows.
  void Open(int form_type)
  {
    dialog.Form_Type = form_type;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
  }
  void Close() { dialog.reject(); }
  std::vector<std::string> Port_Items() const
  {
    std::vector<std::string> items;
    for (int i = 0; i < dialog.CB_COM_Port->count(); ++i) items.push_back(dialog.CB_COM_Port->itemText(i).toStdString());
    return items;
  }
  void Type_Address(const char* const parts[4])
  {
    for (int i = 0; i < 4; ++i) dialog.E_IP[i]->setText(parts[i]);
  }
  TFBoot dialog;
};

}  // namespace

TEST_F(UBoot_Test, EachVariantOpensWithItsTextsPanelsAndSize)
{
  struct {
    int form_type;
    int caption;
    bool address, port;
    int height;
  } cases[] = {{0, 1200, false, true, 232}, {1, 1202, true, false, 230}, {2, 1204, false, true, 232}};
  // Captions come from Lang at the variant's number and the description from the next number. The
  // address variant is 230 high and the others 232.
  for (const auto& c : cases) {
    Open(c.form_type);
    EXPECT_EQ(dialog.windowTitle().toStdString(), Lang(c.caption)) << c.form_type;
    EXPECT_EQ(dialog.L_SW_Desc->text().toStdString(), Lang(c.caption + 1)) << c.form_type;
    EXPECT_EQ(dialog.L_SW_Code->text().toStdString(), SW_Code);
    EXPECT_EQ(dialog.P_IP_Address->isVisible(), c.address) << c.form_type;
    EXPECT_EQ(dialog.P_Serial->isVisible(), c.port) << c.form_type;
    EXPECT_TRUE(dialog.P_Options->isVisible());
    EXPECT_FALSE(dialog.P_Eth_Search->isVisible());
    EXPECT_EQ(dialog.height(), c.height) << c.form_type;
    EXPECT_EQ(dialog.width(), 449);
    EXPECT_EQ(dialog.CB_Update_Options->count(), 3);
    EXPECT_EQ(dialog.CB_Update_Options->itemText(2).toStdString(), "Configuration");
    EXPECT_EQ(dialog.L_COM_Port->text().toStdString(), "Select the COM Port (USB) to use for the Update");
    EXPECT_EQ(dialog.E_IP[2]->toolTip().toStdString(), "Insert third byte of IP Address");
    Close();
  }
}

TEST_F(UBoot_Test, EveryOpeningStartsFromBothWithReadBackAndTheFirstPort)
{
  Open(2);
  EXPECT_EQ(Port_Items(), ports);
  EXPECT_EQ(dialog.CB_COM_Port->currentIndex(), 0);
  // The option, the read-back box and the port are all changed before Close, and none of these
  // changes survives the next opening.
  dialog.CB_Update_Options->setCurrentIndex(1);
  dialog.CB_Update_Option_Read_Back->setChecked(false);
  dialog.CB_COM_Port->setCurrentIndex(1);
  ports = {"/dev/ttyUSB3"};
  // The list button lists the ports again at once, without reopening.
  QTest::mouseClick(dialog.Btn_COM_List, Qt::LeftButton);
  EXPECT_EQ(Port_Items(), ports);
  Close();

  ports = {"/dev/ttyACM2", "/dev/ttyACM7"};
  Open(2);
  EXPECT_EQ(dialog.CB_Update_Options->currentIndex(), 0);
  EXPECT_TRUE(dialog.CB_Update_Option_Read_Back->isChecked());
  EXPECT_EQ(dialog.Update_Option, 0);
  EXPECT_TRUE(dialog.UpOpt_ReadBack);
  EXPECT_EQ(Port_Items(), ports);
  // The first port is selected again, not the one chosen before.
  EXPECT_EQ(dialog.CB_COM_Port->currentText().toStdString(), "/dev/ttyACM2");
}

TEST_F(UBoot_Test, NoPortLeavesTheListEmpty)
{
  ports.clear();
  Open(2);
  EXPECT_EQ(dialog.CB_COM_Port->count(), 0);
  EXPECT_EQ(dialog.CB_COM_Port->currentIndex(), -1);
}

TEST_F(UBoot_Test, TheEthernetVariantShowsTheLastAddressWhenItIsOne)
{
  struct {
    const char* last;
    std::array<const char*, 4> shown;
  } cases[] = {{"10.1.2.3", {"10", "1", "2", "3"}}, {"10.1.2", {"0", "0", "0", "0"}}, {"10.1.2.300", {"0", "0", "0", "0"}},
               {"", {"0", "0", "0", "0"}}};
  for (const auto& c : cases) {
    // A fresh dialog is made for each case, so each sees only its own IP_Address. Unlike
    // TFBootTCP, a bad or empty address shows zeros.
    TFBoot fresh;
    IP_Address = c.last;
    fresh.Form_Type = 1;
    fresh.show();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fresh.E_IP[i]->text().toStdString(), c.shown[i]) << c.last;
  }
}

TEST_F(UBoot_Test, AFullStopMovesOnAndIsNeverTyped)
{
  IP_Address = "";
  Open(1);
  for (QLineEdit* edit : dialog.E_IP) edit->clear();
  dialog.E_IP[0]->setFocus();
  // Unlike TFBootTCP, the final full stop in the last edit is dropped, leaving "10" with focus
  // still there.
  for (char c : std::string("192.168.1.10.")) QTest::keyClick(QApplication::focusWidget(), c);
  const char* expected[4] = {"192", "168", "1", "10"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog.E_IP[i]->text().toStdString(), expected[i]) << i;
  EXPECT_EQ(QApplication::focusWidget(), dialog.E_IP[3]);
}

TEST_F(UBoot_Test, EthernetUpdateWritesTheJobAndStartsTheUpdaterWithoutArguments)
{
  Open(1);
  const char* address[4] = {"127", "0", "0", "1"};
  Type_Address(address);
  dialog.CB_Update_Options->setCurrentIndex(2);
  // With option 2 chosen and read-back left checked, Update writes the job, starts the updater
  // with no arguments and shows no box.
  QTest::mouseClick(dialog.Btn_Update, Qt::LeftButton);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Started(), (std::vector<std::string>{folder / "Ethernet_Update"}));
  pugi::xml_document doc;
  // The expected file is built the same way, with model 13, the typed address, option 2, read-back
  // on and the fixture's folders, then compared as text.
  Build_Ethernet_Job({13, "127.0.0.1", 2, true, Dir_Master, project}, doc);
  EXPECT_EQ(Expect_File_Bytes(folder / "Ethernet_Update.xml"), Xml_To_Text(doc));
  // The dialog stays open after the updater starts.
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(UBoot_Test, EthernetUpdateWithoutAGoodAnswerWarnsOrFails)
{
  struct {
    const char* what;
    std::vector<Fake_Answer> script;
    bool no_socket;
    const char* address[4];
    Shown_Box box;
  } cases[] = {
      {"empty replies", {{Fake_Answer::Empty_Reply}}, false, {"127", "0", "0", "1"}, {Box_Kind::Warning, Lang(1236)}},
      {"silence", {{Fake_Answer::Silence}}, false, {"127", "0", "0", "1"}, {Box_Kind::Error, Lang(1237)}},
      {"broadcast", {{Fake_Answer::Reply_With_Data}}, false, {"255", "255", "255", "255"}, {Box_Kind::Error, Lang(1237)}},
      {"no socket", {{Fake_Answer::Reply_With_Data}}, true, {"127", "0", "0", "1"}, {Box_Kind::Error, Lang(1248)}},
  };
  // The dialog opens once, and each case retypes the address and clicks Update again.
  Open(1);
  for (const auto& c : cases) {
    echo.script = c.script;
    echo.no_socket = c.no_socket;
    echo.sent.clear();
    boxes.shown.clear();
    Type_Address(c.address);
    QTest::mouseClick(dialog.Btn_Update, Qt::LeftButton);
    // An empty reply only warns, while silence and a broadcast address fail, and a refused socket
    // fails with its own text. None of these writes the job or starts anything.
    EXPECT_EQ(boxes.shown, std::vector<Shown_Box>{c.box}) << c.what;
    EXPECT_FALSE(std::filesystem::exists(folder / "Ethernet_Update.xml")) << c.what;
    EXPECT_TRUE(Started().empty()) << c.what;
  }
  EXPECT_TRUE(echo.sent.empty());  // the broadcast and the refused socket sent nothing
}

TEST_F(UBoot_Test, AJobFileThatCannotBeSavedStartsNothing)
{
  // Dir_Exe names a folder that does not exist, so saving the job fails and the box names the full
  // file path.
  Dir_Exe = folder / "gone";
  Open(1);
  const char* address[4] = {"127", "0", "0", "1"};
  Type_Address(address);
  QTest::mouseClick(dialog.Btn_Update, Qt::LeftButton);
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(1131) + Dir_Exe + "/Ethernet_Update.xml"}}));
  EXPECT_TRUE(Started().empty());
}

TEST_F(UBoot_Test, AMissingUpdaterGivesTheStartErrorAndTheDialogStays)
{
  Model_Type = 13;
  // Removing the updater for model 13 makes the start fail.
  std::filesystem::remove(folder / "USB_94104_Update");
  Open(2);
  QTest::mouseClick(dialog.Btn_Update, Qt::LeftButton);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, Box_Kind::Error);
  // rfind at 0 checks only that the text starts with the message and the path, and leaves the rest
  // of the text free.
  EXPECT_EQ(boxes.shown[0].text.rfind(Lang(1088) + folder / "USB_94104_Update", 0), 0u);
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(UBoot_Test, TheTabKeyFollowsTheVariantsPanels)
{
  struct {
    int form_type;
    std::vector<std::string> order;
  } cases[] = {
      {2, {"CB_COM_Port", "Btn_COM_List", "CB_Update_Options", "CB_Update_Option_Read_Back", "Btn_Cancel", "Btn_Update", "CB_COM_Port"}},
      {1, {"E_IP1", "E_IP2", "E_IP3", "E_IP4", "CB_Update_Options", "CB_Update_Option_Read_Back", "Btn_Cancel", "Btn_Update", "E_IP1"}},
  };
  for (const auto& c : cases) {
    Open(c.form_type);
    // Waiting for activation makes sure some widget holds focus before the first Tab.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The first entry is the focus on opening, and each Tab adds one more. The last entry repeats
    // the first to show that the order wraps around.
    std::vector<std::string> seen = {QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : ""};
    for (size_t i = 1; i < c.order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(seen, c.order) << c.form_type;
    Close();
  }
}
