// The master options dialog: its frame and texts, the time recomputed on every change and after a
// change of language, and OK only while the time is valid.
#include "profibus/dialogs/UMasterOptions.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "support/Widget_Finder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Master_Options : public ::testing::Test {
 protected:
  void SetUp() override
  {
    Load_Default_Language();
    Model_Type = 13;
    // The model texts are set before the dialog is built.
    Set_Model_Texts();
    dialog_ = std::make_unique<TFMasterOptions>();
  }
  // The language is reloaded because a test overwrites one of its strings.
  void TearDown() override { Load_Default_Language(); }

  QString Time() { return Find_Widget<QLabel>(dialog_.get(), "Label12")->text(); }
  QLineEdit* Edit(const char* name) { return Find_Widget<QLineEdit>(dialog_.get(), name); }

  std::unique_ptr<TFMasterOptions> dialog_;
};

}  // namespace

TEST_F(Master_Options, FrameTextsAndTheDesignedFactors)
{
  EXPECT_EQ(dialog_->height(), 189);
  EXPECT_EQ(dialog_->windowTitle(), "PROFIBUS Master Options");
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "L_SW_Code")->text(), "SW94104");
  // The time is Fact1 × Fact2 × 10 ms, so 0x1E and 0x0A give 30 × 10 × 10 = 3000.
  EXPECT_EQ(Edit("E_Fact1")->text(), "0x1E");
  EXPECT_EQ(Edit("E_Fact2")->text(), "0x0A");
  EXPECT_EQ(Time(), "3000 msec");
  for (const char* times : {"Label3", "Label5", "Label8", "Label9"})
    EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), times)->text(), "x") << times;
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "Label7")->text(), "=  WatchDog Time");
  EXPECT_EQ(Find_Widget<QPushButton>(dialog_.get(), "Btn_OK")->text(), "OK");
}

TEST_F(Master_Options, TheTimeFollowsEveryChangeAndTheLanguage)
{
  // A $ prefix marks hex, so the time is 255 × 1 × 10 = 2550.
  Edit("E_Fact1")->setText("$FF");
  Edit("E_Fact2")->setText("1");
  EXPECT_EQ(Time(), "2550 msec");
  Edit("E_Fact2")->setText("");
  // An empty factor makes the time Invalid. Set_Lang rebuilds the label, so the new text appears.
  EXPECT_EQ(Time(), "Invalid");
  Lang_Strings[202] = "Non valido";
  dialog_->Set_Lang();
  EXPECT_EQ(Time(), "Non valido");
}

TEST_F(Master_Options, OkClosesOnlyWhileTheTimeIsValid)
{
  // The timer is queued before exec and runs while the dialog is open. Factors 1 and 1 keep OK
  // from closing, and 1 and 2 let it accept.
  QTimer::singleShot(0, dialog_.get(), [this] {
    Edit("E_Fact1")->setText("1");
    Edit("E_Fact2")->setText("1");
    Find_Widget<QPushButton>(dialog_.get(), "Btn_OK")->click();
    EXPECT_TRUE(dialog_->isVisible());
    Edit("E_Fact2")->setText("2");
    Find_Widget<QPushButton>(dialog_.get(), "Btn_OK")->click();
  });
  EXPECT_EQ(dialog_->exec(), QDialog::Accepted);
  EXPECT_EQ(Edit("E_Fact2")->text(), "2");
}
