/*
 * Tests TFBootSer against a pseudo-terminal made with openpty, so Connect can open a real terminal
 * device by path. Connect (LbButton1) opens the chosen port and sets Com_select. Next (LbButton2)
 * moves to Panel1 only after a good connect, and it closes the port. LbButton3 hides the dialog
 * and closes the port, and the next showing starts back at step one.
 */
#include "Update_Dialog_Fixture.h"
#include "compiler/dialogs/UBootSer.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace {

class UBootSer_Test : public Update_Dialog_Fixture {
 protected:
  void SetUp() override
  {
    Update_Dialog_Fixture::SetUp();
    char name[256];
    // Only the master end is kept open, which keeps the slave device path openable by the dialog;
    // the test's own slave descriptor is not needed and is closed at once.
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    pty_path = name;
    close(slave);
    dialog.show();
  }
  void TearDown() override
  {
    close(master);
    Update_Dialog_Fixture::TearDown();
  }
  // Appends the port, so any path can be chosen, and selects it.
  void Choose(const std::string& port)
  {
    dialog.CB_Com->addItem(QString::fromStdString(port));
    dialog.CB_Com->setCurrentIndex(dialog.CB_Com->count() - 1);
  }
  TFBootSer dialog;
  int master = -1, slave = -1;
  std::string pty_path;
};

}  // namespace

TEST_F(UBootSer_Test, OffersTheFirstTenSerialPortsWithItsOwnTexts)
{
  // The list holds ten serial device names ending in 0 to 9, not the fixture's port list.
  EXPECT_EQ(dialog.CB_Com->count(), 10);
  EXPECT_EQ(dialog.CB_Com->itemText(0).toStdString(), "/dev/ttyS0");
  EXPECT_EQ(dialog.CB_Com->itemText(9).toStdString(), "/dev/ttyS9");
  EXPECT_EQ(dialog.CB_Com->currentIndex(), 0);
  EXPECT_EQ(dialog.Step_Labels[3]->text().toStdString(), "3 - Select the  COM port and press the connect button");
  EXPECT_EQ(dialog.Step_Labels[0]->text().toStdString(), "Follow this step to update the HD94153 from RS232:");
  EXPECT_FALSE(dialog.Panel1->isVisible());
}

TEST_F(UBootSer_Test, ConnectOpensThePortAndNextClosesIt)
{
  Choose(pty_path);
  QTest::mouseClick(dialog.LbButton1, Qt::LeftButton);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(dialog.Com_select);
  EXPECT_TRUE(dialog.Comm1.Is_Open());
  QTest::mouseClick(dialog.LbButton2, Qt::LeftButton);
  EXPECT_TRUE(dialog.Panel1->isVisible());
  EXPECT_EQ(dialog.Panel1->pos(), QPoint(0, 0));
  EXPECT_FALSE(dialog.Step_Labels[0]->isVisible());
  EXPECT_FALSE(dialog.Comm1.Is_Open());
}

TEST_F(UBootSer_Test, NextWithoutASuccessfulConnectAsksForAPort)
{
  struct {
    const char* what;
    std::string port;  // empty: no Connect
    std::vector<Shown_Box> shown;
  } cases[] = {
      {"no connect", "", {{Box_Kind::Error, "Select one port."}}},
      {"missing path", folder / "ttyNone",
       {{Box_Kind::Error, "Error!! Com Port cannot be open."}, {Box_Kind::Error, "Select one port."}}},
      {"not a terminal", "/dev/null",
       {{Box_Kind::Error, "Error!! Com Port cannot be open."}, {Box_Kind::Error, "Select one port."}}},
  };
  // A missing path, and /dev/null, which exists but is not a terminal, both fail to open. Next
  // then asks for a port, as if no Connect had happened.
  for (const auto& c : cases) {
    boxes.shown.clear();
    if (!c.port.empty()) {
      Choose(c.port);
      QTest::mouseClick(dialog.LbButton1, Qt::LeftButton);
    }
    QTest::mouseClick(dialog.LbButton2, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, c.shown) << c.what;
    EXPECT_FALSE(dialog.Panel1->isVisible()) << c.what;
  }
}

TEST_F(UBootSer_Test, AFailedConnectForgetsAnEarlierGoodOne)
{
  Choose(pty_path);
  QTest::mouseClick(dialog.LbButton1, Qt::LeftButton);
  // The second Connect fails, which closes the earlier open port and clears the selection.
  Choose(folder / "ttyNone");
  QTest::mouseClick(dialog.LbButton1, Qt::LeftButton);
  EXPECT_FALSE(dialog.Com_select);
  EXPECT_FALSE(dialog.Comm1.Is_Open());
}

TEST_F(UBootSer_Test, ClosingTheDialogClosesThePortAndReopeningStartsAtStepOne)
{
  Choose(pty_path);
  QTest::mouseClick(dialog.LbButton1, Qt::LeftButton);
  ASSERT_TRUE(dialog.Comm1.Is_Open());
  QTest::mouseClick(dialog.LbButton3, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.Comm1.Is_Open());
  // Showing the dialog again resets the step and the connect flag.
  dialog.show();
  EXPECT_FALSE(dialog.Com_select);
  EXPECT_FALSE(dialog.Panel1->isVisible());
}
