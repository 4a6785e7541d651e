/*
 * Tests TFBootCAN on model 12: its fixed bit-rate list and texts, and the error shown when Next is
 * pressed with no port. It also checks that each showing lists the ports again, while the chosen
 * rate and option boxes survive a reject.
 */
#include "Update_Dialog_Fixture.h"
#include "compiler/dialogs/UBootCAN.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class UBootCAN_Test : public Update_Dialog_Fixture {
 protected:
  void SetUp() override
  {
    Update_Dialog_Fixture::SetUp();
    // Model_Type is set before the dialog is built, so the dialog sees 12 from construction on.
    Model_Type = 12;
    dialog = std::make_unique<TFBootCAN>();
  }
  std::vector<std::string> Items(QComboBox* list) const
  {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
    return items;
  }
  // The port step shows Next and the port list and hides Update.
  bool At_Port_Step() const { return dialog->Btn_Next->isVisible() && dialog->CB_Com->isVisible() && !dialog->Btn_Update->isVisible(); }
  std::unique_ptr<TFBootCAN> dialog;
};

}  // namespace

TEST_F(UBootCAN_Test, TheBitRatesAreTheUpdatersOwnList)
{
  EXPECT_EQ(Items(dialog->CB_CAN_Search),
            (std::vector<std::string>{"Search Baudrate", "5000", "10000", "20000", "50000", "62500", "100000", "125000", "250000",
                                      "500000", "800000", "1000000"}));
  EXPECT_EQ(dialog->CB_CAN_Search->currentIndex(), 0);
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Update Device by CAN Bus");
  EXPECT_EQ(dialog->L_Baud->text().toStdString(), "Select the BaudRate of CAN ");
  EXPECT_EQ(dialog->Options[1]->text().toStdString(), "Read Firmware After Write");
}

TEST_F(UBootCAN_Test, NextWithoutAPortShowsTheErrorAndStays)
{
  // With an empty port list, Next shows exactly one error box and the dialog stays at the port
  // step.
  ports.clear();
  dialog->show();
  QTest::mouseClick(dialog->Btn_Next, Qt::LeftButton);
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(969)}}));
  EXPECT_TRUE(At_Port_Step());
}

TEST_F(UBootCAN_Test, EachOpeningListsThePortsAgainAndKeepsTheRateAndOptions)
{
  dialog->show();
  EXPECT_EQ(Items(dialog->CB_Com), ports);
  dialog->CB_CAN_Search->setCurrentIndex(9);
  QTest::mouseClick(dialog->Btn_Next, Qt::LeftButton);
  ASSERT_FALSE(At_Port_Step());
  dialog->Options[0]->setChecked(false);
  dialog->reject();

  // The fixture's port list changes while the dialog is hidden, so the next showing must list it
  // afresh and select its first entry.
  ports = {"/dev/ttyUSB4"};
  dialog->show();
  EXPECT_TRUE(At_Port_Step());
  EXPECT_EQ(Items(dialog->CB_Com), ports);
  EXPECT_EQ(dialog->CB_Com->currentIndex(), 0);
  EXPECT_EQ(dialog->CB_CAN_Search->currentIndex(), 9);
  EXPECT_FALSE(dialog->Options[0]->isChecked());
  EXPECT_TRUE(dialog->Options[1]->isChecked());
  EXPECT_TRUE(boxes.shown.empty());
}
