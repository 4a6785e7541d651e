/*
 * Checks the dialog that lists the project folders and picks one to open, using a fixture that
 * provides a projects folder. Each test builds the dialog for model 8, creates folders, sets the
 * open project's path and then shows the dialog. The expectations show that the list, the sorted
 * names in SL and Name_Conf are filled when the dialog is shown, not when it is made. The list
 * widget is looked up once by object name and read back through Selected.
 */
#include "shell/dialogs/UOpenConf.h"

#include "shell/Project_Folder_Fixture.h"
#include "support/Widget_Finder.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

class Open_Configuration : public Project_Folder_Fixture {
 protected:
  void SetUp() override
  {
    Project_Folder_Fixture::SetUp();
    // Model_Type picks the set of texts that Set_Model_Texts loads, and the expected captions
    // below are read through Lang, so they follow whatever it set.
    Model_Type = 8;
    Set_Model_Texts();
    dialog_ = std::make_unique<TFOpenConf>();
    list_ = Find_Widget<QListWidget>(dialog_.get(), "ListBox1");
  }

  // The folders are made out of order and with mixed case, so the expected order alpha, beta,
  // Plant shows that the sort ignores case; a plain byte sort would put Plant first.
  void Make_Projects() { for (const char* name : {"beta", "Plant", "alpha"}) Make_Project_Folder(name); }

  // Returns an empty string when the list has no current item, as with an empty projects folder.
  std::string Selected() const { return list_->currentItem() ? list_->currentItem()->text().toStdString() : ""; }

  void Click(const char* button) { Find_Widget<QPushButton>(dialog_.get(), button)->click(); }

  std::unique_ptr<TFOpenConf> dialog_;
  QListWidget* list_ = nullptr;
};

}  // namespace

TEST_F(Open_Configuration, FrameAndTexts)
{
  EXPECT_EQ(dialog_->height(), 424);
  EXPECT_EQ(dialog_->windowTitle().toStdString(), Lang(30));
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "L_SW_Code")->text().toStdString(), SW_Code);
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "L_SW_Desc")->text().toStdString(), Lang(31));
  EXPECT_EQ(Find_Widget<QLabel>(dialog_.get(), "Label1")->text().toStdString(), Lang(32));
  EXPECT_EQ(Find_Widget<QPushButton>(dialog_.get(), "Btn_OK")->text().toStdString(), Lang(33));
  EXPECT_EQ(Find_Widget<QPushButton>(dialog_.get(), "Btn_Cancel")->text().toStdString(), Lang(34));
  EXPECT_GT(list_->geometry().bottom(), 300);
}

TEST_F(Open_Configuration, ListsTheProjectsSortedAndSelectsTheOpenOne)
{
  Make_Projects();
  Path_Project = Dir_Projects + "/PLANT";  // found without regard to case
  dialog_->show();
  EXPECT_EQ(dialog_->SL, (std::vector<std::string>{"alpha", "beta", "Plant"}));
  ASSERT_EQ(list_->count(), 3);
  EXPECT_EQ(list_->item(2)->text(), "Plant");
  EXPECT_EQ(Selected(), "Plant");
  EXPECT_EQ(dialog_->Name_Conf, "Plant");
}

TEST_F(Open_Configuration, SelectsTheFirstEntryWhenNoneOrAVanishedProjectIsOpen)
{
  Make_Projects();
  // Both the projects folder itself and a path whose folder does not exist match no entry, so the
  // first sorted name is chosen.
  for (const std::string& path : {Dir_Projects, Dir_Projects + "/moved away"}) {
    Path_Project = path;
    dialog_->show();
    EXPECT_EQ(Selected(), "alpha") << path;
    EXPECT_EQ(dialog_->Name_Conf, "alpha") << path;
    // The dialog is hidden so that the next show reads the folder and chooses again.
    dialog_->hide();
  }
}

TEST_F(Open_Configuration, ChoosingAnEntryAndOkGivesItsName)
{
  Make_Projects();
  dialog_->show();
  list_->setCurrentRow(1);
  Click("Btn_OK");
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_EQ(dialog_->Name_Conf, "beta");
  // The chosen name opens the project; Name_Project gets a leading slash and pargen.xml lies
  // inside the project folder.
  ASSERT_TRUE(Open_Project(dialog_->Name_Conf));
  EXPECT_EQ(Name_Project, "/beta");
  EXPECT_EQ(File_Pargen, Dir_Projects + "/beta/pargen.xml");
}

TEST_F(Open_Configuration, EmptyListSelectsNothingAndOkClosesAsCancel)
{
  dialog_->show();
  EXPECT_EQ(list_->count(), 0);
  EXPECT_EQ(list_->currentRow(), -1);
  EXPECT_TRUE(dialog_->Name_Conf.empty());
  // With nothing chosen, OK still closes the dialog, but the result stays Rejected.
  Click("Btn_OK");
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->result(), QDialog::Rejected);
}

TEST_F(Open_Configuration, ShowingAgainReadsTheFolderAgain)
{
  dialog_->show();
  // A stale name set while the dialog is shown must be replaced at the next show.
  dialog_->Name_Conf = "stale";
  dialog_->hide();
  Make_Project_Folder("late");
  dialog_->show();
  EXPECT_EQ(dialog_->SL, (std::vector<std::string>{"late"}));
  EXPECT_EQ(dialog_->Name_Conf, "late");
}
