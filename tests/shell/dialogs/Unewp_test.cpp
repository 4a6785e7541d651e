/*
 * Tests the dialog that creates a new project folder from a typed name, for model 13. The fixture
 * shows the dialog before each test and keeps the name field and the OK button; Type_And_Confirm
 * types a name and clicks OK. Recorded_Messages captures message boxes, so a refused name appears
 * as one recorded error while the dialog stays open.
 */
#include "shell/dialogs/Unewp.h"

#include "platform/Message_Box.h"
#include "shell/Project_Folder_Fixture.h"
#include "support/Widget_Finder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class New_Configuration : public Project_Folder_Fixture {
 protected:
  void SetUp() override
  {
    Project_Folder_Fixture::SetUp();
    Model_Type = 13;
    Set_Model_Texts();
    dialog_ = std::make_unique<TFsaveproj>();
    dialog_->show();
    edit_ = Find_Widget<QLineEdit>(dialog_.get(), "E_New_Proj");
    ok_ = Find_Widget<QPushButton>(dialog_.get(), "Btn_OK");
  }

  void Type_And_Confirm(const char* name)
  {
    edit_->setText(QString::fromUtf8(name));
    ok_->click();
  }

  Recorded_Messages boxes_;
  std::unique_ptr<TFsaveproj> dialog_;
  QLineEdit* edit_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace

TEST_F(New_Configuration, FrameAndTexts)
{
  EXPECT_EQ(dialog_->height(), 160);
  EXPECT_EQ(dialog_->windowTitle().toStdString(), Lang(22));
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "L_SW_Code")->text().toStdString(), SW_Code);
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "L_SW_Desc")->text().toStdString(), Lang(23));
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "Label1")->text().toStdString(), Lang(24));
  EXPECT_EQ(ok_->text().toStdString(), Lang(25));
  EXPECT_EQ(Find_Widget<QPushButton>(dialog_.get(), "Btn_Cancel")->text().toStdString(), Lang(26));
}

TEST_F(New_Configuration, ShowingEmptiesAndFocusesTheNameField)
{
  dialog_->hide();
  // Text left in the field while the dialog was hidden must be cleared when it is shown again.
  edit_->setText("left over");
  dialog_->show();
  EXPECT_TRUE(edit_->text().isEmpty());
  EXPECT_EQ(dialog_->focusWidget(), edit_);
  EXPECT_TRUE(Find_Widget<QLabel>(dialog_.get(), "Label1")->isVisible());
}

TEST_F(New_Configuration, BadNameShowsTheErrorAndKeepsTheDialogOpen)
{
  Make_Project_Folder("Plant");
  struct Case {
    const char* name;
    int text;
  };
  // An empty name, or one holding .. or a path separator, gives text 28; a name that already
  // exists as a project folder gives text 29.
  for (const Case& c : {Case{"", 28}, Case{"../up", 28}, Case{"a\\b", 28}, Case{"Plant", 29}}) {
    boxes_.shown.clear();
    Type_And_Confirm(c.name);
    ASSERT_EQ(boxes_.shown.size(), 1u) << c.name;
    EXPECT_EQ(boxes_.shown[0], (Shown_Box{Box_Kind::Error, Lang(c.text)})) << c.name;
    EXPECT_TRUE(dialog_->isVisible()) << c.name;
    // The refused name stays in the field, so the user can correct it.
    EXPECT_EQ(edit_->text().toStdString(), c.name);
  }
  EXPECT_TRUE(Name_Project.empty());
  // The name ../up must not create a folder above the projects folder.
  EXPECT_FALSE(Directory_Exists(exe_dir_ + "/up"));
}

TEST_F(New_Configuration, OkCreatesAndOpensTheProject)
{
  Type_And_Confirm("Plant 2");
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  // A successful OK creates the project with its bin subfolder, opens it and sets Name_Project and
  // the project's file paths.
  EXPECT_TRUE(Directory_Exists(Dir_Projects + "/Plant 2/bin"));
  EXPECT_EQ(Name_Project, "Plant 2");
  EXPECT_EQ(File_SDO_Server_Access, Dir_Projects + "/Plant 2/SDO_Server_Access.xml");
}

TEST_F(New_Configuration, CancelChangesNothing)
{
  edit_->setText("Plant 3");
  Find_Widget<QPushButton>(dialog_.get(), "Btn_Cancel")->click();
  EXPECT_EQ(dialog_->result(), QDialog::Rejected);
  EXPECT_FALSE(Directory_Exists(Dir_Projects + "/Plant 3"));
  EXPECT_TRUE(Name_Project.empty());
}

TEST_F(New_Configuration, RestoringAfterAMinimizeKeepsTheTypedName)
{
  edit_->setText("Half typed");
  // Restoring from minimized is not a new showing, so the field keeps what was typed.
  dialog_->setWindowState(Qt::WindowMinimized);
  dialog_->setWindowState(Qt::WindowNoState);
  EXPECT_EQ(edit_->text().toStdString(), "Half typed");
}
