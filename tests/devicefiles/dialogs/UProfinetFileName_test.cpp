/*
 * Tests the PROFINET XML file name dialog: its frame and texts, and the modal Ask_User_Part call,
 * which refuses a user part with a blank, a minus or a separator by showing an error box, returns
 * the accepted part (an empty one included), and returns no value on Cancel. The fixture switches
 * the global model to 6 and reloads the model texts before it builds the dialog, and restores both
 * after each test. Ask_And_Then drives the dialog while Ask_User_Part blocks. A polling timer runs
 * the user's steps once the dialog is the active modal window, and a second timer closes it if the
 * steps never do.
 */
#include "devicefiles/dialogs/UProfinetFileName.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "devicefiles/Device_File_Texts.h"
#include "platform/Message_Box.h"
#include "shell/dialogs/Startup.h"
#include "support/Form_Layout_Check.h"
#include "support/Widget_Finder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Profinet_File_Name : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // The model is a process-wide global, so it is saved here and put back in TearDown for the
    // tests that run after this one.
    saved_model_ = Model_Type;
    Model_Type = 6;
    // Runs before the dialog is made, so the dialog is built with model 6's texts.
    Set_Model_Texts();
    Load_Default_Language();
    dialog_ = std::make_unique<TFProfinetFileName>();
    edit_ = Find_Widget<QLineEdit>(dialog_.get(), "E_XML_User");
    ok_ = Find_Widget<QPushButton>(dialog_.get(), "Btn_OK");
  }
  void TearDown() override
  {
    Model_Type = saved_model_;
    Set_Model_Texts();
  }

  // Runs `steps` once the dialog is the open modal window, while Ask_User_Part waits in its loop.
  std::optional<std::string> Ask_And_Then(const std::function<void()>& steps)
  {
    // Ask_User_Part blocks in its own loop, so the steps can only run from a timer that fires
    // inside it. The poll stops before the steps run, so they run exactly once.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (QApplication::activeModalWidget() != dialog_.get()) return;
      poll.stop();
      steps();
    });
    poll.start();
    // A fallback: after 5000 ms it records a failure and rejects the dialog, so Ask_User_Part
    // returns and the test ends instead of hanging.
    QTimer give_up;
    give_up.setSingleShot(true);
    QObject::connect(&give_up, &QTimer::timeout, [&] {
      ADD_FAILURE() << "the dialog did not close";
      dialog_->reject();
    });
    give_up.start(5000);
    // Both timers are started before this call and live until it returns, so they fire inside the
    // dialog's loop and are gone once it ends.
    return dialog_->Ask_User_Part("GSDML-V2.25-Veltrano-VE94118", "-20260105.xml");
  }

  void Type_And_Confirm(const char* user_part)
  {
    edit_->setText(QString::fromUtf8(user_part));
    ok_->click();
  }

  // Declared before dialog_, so members are destroyed in reverse order and the dialog is destroyed
  // while the box recorder still exists.
  Recorded_Messages boxes_;
  std::unique_ptr<TFProfinetFileName> dialog_;
  QLineEdit* edit_ = nullptr;
  QPushButton* ok_ = nullptr;

 private:
  // The value 6 is only a default; SetUp overwrites it with the real global before it changes
  // anything.
  int saved_model_ = 6;
};

}  // namespace

TEST_F(Profinet_File_Name, FrameAndTexts)
{
  EXPECT_EQ(dialog_->height(), 193);
  EXPECT_EQ(dialog_->objectName(), "FProfinetFileName");
  EXPECT_EQ(dialog_->windowTitle().toStdString(), "PROFINET XML File Name");
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "L_SW_Code")->text().toStdString(), "SW94118");
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "L_SW_Desc")->text().toStdString(), "PROFINET XML FILE");
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "Label1")->text().toStdString(), "Select the PROFINET XML File Name");
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "Label2")->text().toStdString(), "Fixed Part");
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "Label3")->text().toStdString(), "User Part");
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "Label4")->text().toStdString(), "Fixed Part");
  EXPECT_EQ(ok_->text().toStdString(), "OK");
  EXPECT_EQ(Find_Widget<QPushButton>(dialog_.get(), "Btn_Cancel")->text().toStdString(), "Cancel");
}

// In the first run each refused name shows one error box and leaves the dialog open, and "plant"
// ends the run. The second run checks that the edit starts empty again and that OK on an empty
// field is accepted.
TEST_F(Profinet_File_Name, RefusalsKeepTheDialogOpenUntilAGoodNameAndEveryRunStartsEmpty)
{
  std::vector<std::string> seen_at_start;
  auto first = Ask_And_Then([&] {
    seen_at_start.push_back(edit_->text().toStdString());
    EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "L_XML_Fix1")->text().toStdString(), "GSDML-V2.25-Veltrano-VE94118");
    EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "L_XML_Fix2")->text().toStdString(), "-20260105.xml");
    for (const char* refused : {"my plant", "plant-2", "a/b"}) {
      Type_And_Confirm(refused);
      EXPECT_TRUE(dialog_->isVisible()) << refused;
    }
    Type_And_Confirm("plant");
  });
  EXPECT_EQ(first, "plant");
  // The boxes come in the order of the names typed: a blank first, then a minus, then a slash.
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(Text_Blank_Not_Admitted)},
                                                  {Box_Kind::Error, Lang(Text_Minus_Not_Admitted)},
                                                  {Box_Kind::Error, Lang(Text_Separator_Not_Admitted)}}));

  auto second = Ask_And_Then([&] {
    seen_at_start.push_back(edit_->text().toStdString());
    ok_->click();
  });
  // An empty user part comes back as an empty string, which differs from the missing value that
  // Cancel gives.
  EXPECT_EQ(second, "");
  EXPECT_EQ(seen_at_start, (std::vector<std::string>{"", ""}));
}

TEST_F(Profinet_File_Name, CancelAnswersNothing)
{
  auto answer = Ask_And_Then([&] {
    edit_->setText("plant");
    Find_Widget<QPushButton>(dialog_.get(), "Btn_Cancel")->click();
  });
  // Cancel gives no value even with text in the field, and it shows no box.
  EXPECT_FALSE(answer.has_value());
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(Profinet_File_Name, EveryTextIsShownWholeWithTheLongestFixedParts)
{
  Set_Application_Rules(*qApp);
  // A dialog of its own is made after the application rules are set, so the layout is checked
  // under them. Both fixed labels get long values, so the check sees the widest text.
  TFProfinetFileName dialog;
  Find_Widget<QLabel>(&dialog, "L_XML_Fix1")->setText("GSDML-V2.25-Veltrano-VE94118");
  Find_Widget<QLabel>(&dialog, "L_XML_Fix2")->setText("-20261231.xml");
  std::string findings;
  // Every finding is added on its own line, so one failure message lists them all.
  for (const std::string& finding : form_check::Layout_Findings(&dialog, {{"L_SW_Code", "L_SW_Desc"}})) findings += "\n  " + finding;
  EXPECT_TRUE(findings.empty()) << findings;
}
