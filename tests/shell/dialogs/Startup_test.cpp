/*
 * Tests program start-up: Start_Windows and Create_All_Dialogs build the main window,
 * FFabrivoneFirmWare, together with the other forms, and Free_All_Dialogs tears them down. The
 * fixture saves Model_Type and sets it to 13, because Create_All_Dialogs and the update and ping
 * actions read that global. TearDown frees the dialogs, restores the model and resets settings and
 * language, so no test leaks state into the next. Modal dialogs are closed from a polling timer,
 * so that the click or action that opened them returns.
 */
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "base/USetting.h"
#include "compiler/dialogs/UBoot.h"
#include "compiler/dialogs/UBootTCP.h"
#include "compiler/dialogs/UPingExecute.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "shell/UPargen_File.h"
#include "shell/dialogs/Startup.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"
#include "support/Process_Threads.h"
#include "support/Temp_Folder.h"
#include "support/Widget_Finder.h"

#include <QApplication>
#include <algorithm>
#include <QChildEvent>
#include <QWindow>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>
#include <set>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class Startup_Test : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_model = Model_Type;
    Model_Type = 13;
  }
  void TearDown() override
  {
    Free_All_Dialogs();
    Model_Type = saved_model;
    Apply_Settings(Program_Settings{});
    Load_Default_Language();
  }
  // Notes the name of the next modal dialog and closes it, so that the step that opened it returns.
  void Close_Next_Modal(std::string& name)
  {
    // The timer is a child of the main window, so this must be called after the dialogs exist, and
    // the timer is destroyed with them. name is captured by reference and must outlive the modal
    // loop.
    auto* poll = new QTimer(FFabrivoneFirmWare);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, &name] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      name = modal->objectName().toStdString();
      poll->deleteLater();
      poll->stop();
      // Rejecting the dialog ends its exec loop, so the call under test returns to the test.
      static_cast<QDialog*>(modal)->reject();
    });
    poll->start();
  }
  int saved_model = 13;
  Temp_Folder folder{"startup"};
  std::filesystem::path dir = folder.Path();
};

// Notes, in order, the windows that become children of the main window and when the main window is
// first exposed (the expose paints it).
class Start_Order : public QObject {
 public:
  // The filter is installed on the whole application, so it sees events for the main window before
  // any test code can reach that window.
  Start_Order() { qApp->installEventFilter(this); }
  ~Start_Order() override { qApp->removeEventFilter(this); }
  // The forms created under the main window, in their order, and how many of them existed at the
  // main window's first expose.
  std::vector<std::string> Forms() const
  {
    std::vector<std::string> names;
    for (QObject* child : children_)
      if (qobject_cast<QDialog*>(child)) names.push_back(child->objectName().toStdString());
    return names;
  }
  int Forms_At_Expose() const { return forms_at_expose_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::ChildAdded && watched == FFabrivoneFirmWare && FFabrivoneFirmWare) {
      // Each new child is recorded only once and keeps the order of its first notice.
      QObject* child = static_cast<QChildEvent*>(event)->child();  // a window is told of more than once
      if (std::find(children_.begin(), children_.end(), child) == children_.end()) children_.push_back(child);
    }
    // Only the first expose of the main window's native window is recorded; later exposes leave
    // the count unchanged.
    if (event->type() == QEvent::Expose && forms_at_expose_ < 0 && FFabrivoneFirmWare &&
        watched == FFabrivoneFirmWare->windowHandle())
      forms_at_expose_ = static_cast<int>(Forms().size());
    // Returning false lets every event go on to its target, so watching does not change start-up.
    return false;
  }

 private:
  std::vector<QObject*> children_;
  int forms_at_expose_ = -1;
};

}  // namespace

TEST_F(Startup_Test, StartWindowsPaintsTheMainWindowAndThenCreatesEveryFormInItsOrder)
{
  // The recorder is made before Start_Windows, so it sees every form that is created.
  Start_Order order;
  Start_Windows(dir.string());
  EXPECT_TRUE(FFabrivoneFirmWare->isVisible());
  EXPECT_EQ(order.Forms_At_Expose(), 0) << "the main window is painted before the other forms exist";
  const std::vector<std::string> spec_order = {
      "Fsaveproj",         "FAbout",          "Fpargen",          "FBootSer",         "FBootTCP",
      "FPROFI_Network",    "FProfi_Dev",      "FPing",            "FMasterOptions",   "FAddModule",
      "FAddUsrPrm",        "FMoveModule",     "FDefOffset",       "FProfinetFileName", "FOpenConf",
      "FPingExecute",      "FSetting",        "FBACnetSetAccess", "FBACnet_Eng_Unit", "FSet_PDO_Access",
      "FSet_SDO_Client_Access", "FSet_SDO_Server_Access", "FBACnetAccess", "FBootCAN", "FCAN_Rec_Frames",
      "FRec_Info",         "FCAN_Send_Frame", "F_Sen_Info",       "FBoot"};
  EXPECT_EQ(order.Forms(), spec_order);
}

// Qt fills a tall scroll bar (the network page's tree) in tasks of 64 lines on its thread pool: the
// thread that runs them is there once the program has started, so that no page's first paint starts one.
TEST_F(Startup_Test, StartWindowsStartsTheThreadThatTallFillsRunOn)
{
  Start_Windows(dir.string());
  // The thread set is taken after start-up; painting a tall scroll bar must not add a thread to
  // it.
  const std::set<std::string> threads = Process_Threads();
  QScrollBar bar(Qt::Vertical);
  bar.setRange(0, 1000);
  bar.resize(16, 400);
  EXPECT_FALSE(bar.grab().isNull());
  EXPECT_EQ(Process_Threads(), threads);
}

TEST_F(Startup_Test, CreatesTheFoldersAndRestoresTheLastProjectInTheChosenLanguage)
{
  std::filesystem::create_directories(dir / "PROJECTS" / "Plant");
  std::filesystem::create_directories(dir / "LANGUAGE");
  // The language file sets string 8, so Lang(8) shows whether the stored language was loaded.
  ASSERT_TRUE(Write_File_Atomic((dir / "LANGUAGE" / "Italiano.lng").string(), "STR8 = Nessuna configurazione\n"));
  Program_Settings stored;
  stored.name_project = "Plant";
  stored.language_name = "Italiano";
  stored.enable_internet = stored.enable_update = true;
  ASSERT_TRUE(Write_Setting_File(stored, dir.string(), 13));

  Create_All_Dialogs(dir.string());

  for (const char* folder : {"MASTER", "PROJECTS", "SETTING", "LANGUAGE"}) EXPECT_TRUE(std::filesystem::is_directory(dir / folder)) << folder;
  // The stored project name comes back with a leading slash, and the project path and the
  // parameter file path are built from it.
  EXPECT_EQ(Name_Project, "/Plant");
  EXPECT_EQ(Path_Project, (dir / "PROJECTS" / "Plant").string());
  EXPECT_EQ(File_Pargen, (dir / "PROJECTS" / "Plant" / "pargen.xml").string());
  EXPECT_EQ(Lang(8), "Nessuna configurazione");
  EXPECT_EQ(Find_Widget<QLabel>(FFabrivoneFirmWare, "L_Name_Conf_L2")->text(), "/Plant");
  EXPECT_TRUE(FFabrivoneFirmWare->Timer_Update->isActive());
  // The update timer runs only when updates are enabled, and then fires once every 60000 ms.
  EXPECT_EQ(FFabrivoneFirmWare->Timer_Update->interval(), 60000);
}

TEST_F(Startup_Test, AFreshProgramFolderStartsWithNoProjectAndNoUpdateCheck)
{
  Create_All_Dialogs(dir.string());
  EXPECT_TRUE(Name_Project.empty());
  EXPECT_EQ(Path_Project, (dir / "PROJECTS").string());
  EXPECT_EQ(Language_Name, "English");
  EXPECT_FALSE(FFabrivoneFirmWare->Timer_Update->isActive());
  // With no project, the configuration label shows string 8 of the default language.
  EXPECT_EQ(Find_Widget<QLabel>(FFabrivoneFirmWare, "L_Name_Conf")->text().toStdString(), Lang(8));
  Free_All_Dialogs();
  EXPECT_EQ(FFabrivoneFirmWare, nullptr);
}

TEST_F(Startup_Test, UpdateDeviceCompilesTheOpenProjectIntoItsBinFolder)
{
  std::filesystem::create_directories(dir / "PROJECTS" / "Plant" / "bin");
  Program_Settings stored;
  stored.name_project = "Plant";
  ASSERT_TRUE(Write_Setting_File(stored, dir.string(), 13));
  Create_All_Dialogs(dir.string());
  auto* update = Find_Widget<QPushButton>(FFabrivoneFirmWare, "LbButton2");
  const auto bin = dir / "PROJECTS" / "Plant" / "bin";
  {
    // Recorded_Messages records the message boxes shown while it is alive. With no parameter file
    // yet, the update shows error 1111 and writes nothing to bin.
    Recorded_Messages boxes;
    update->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Box_Kind::Error);
    EXPECT_EQ(boxes.shown[0].text, Lang(1111));
    EXPECT_TRUE(std::filesystem::is_empty(bin));
  }
  // Once a parameter file exists, the same click compiles the project and opens FBoot without any
  // message box.
  ASSERT_TRUE(Save_Pargen(File_Pargen, 13, Default_Pargen(13, true)));
  Recorded_Messages boxes;
  std::string opened;
  Close_Next_Modal(opened);
  update->click();
  EXPECT_EQ(opened, "FBoot");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(std::filesystem::file_size(bin / "bank.bin"), 2048u + 2560u);  // header and station table
  EXPECT_EQ(std::filesystem::file_size(bin / "bank2.bin"), 57344u);
}

TEST_F(Startup_Test, EachModelOpensItsUpdateDialogAndPingDeviceOpensThePingTest)
{
  struct {
    int model;
    const char* dialog;
  } cases[] = {{0, "FBootTCP"}, {7, "FBootTCP"}, {9, "FBootTCP"}, {11, "FBootTCP"},
               {10, "FBootCAN"}, {12, "FBootCAN"}, {13, "FBoot"}};
  for (const auto& c : cases) {
    // Each case builds the dialogs for its model and frees them at the end of the loop, so no
    // dialog carries over to the next model.
    Model_Type = c.model;
    Create_All_Dialogs(dir.string());
    std::string opened;
    Close_Next_Modal(opened);
    FFabrivoneFirmWare->Actions.Show_Update_Dialog(2);
    EXPECT_EQ(opened, c.dialog) << c.model;
    if (c.model == 7) {
      // The argument 2 given to Show_Update_Dialog reaches the dialog for model 7 and model 13.
      EXPECT_EQ(FBootTCP->BACnetType, 2);
    }
    if (c.model == 13) {
      EXPECT_EQ(FBoot->Form_Type, 2);
    }
    Close_Next_Modal(opened);
    FFabrivoneFirmWare->Actions.Ping_Device();
    EXPECT_EQ(opened, "FPingExecute") << c.model;
    Free_All_Dialogs();
  }
}

TEST_F(Startup_Test, TheTcpUpdateAndThePingTestFollowALanguageChange)
{
  Create_All_Dialogs(dir.string());
  // Two language strings are overwritten so that the new titles can be told apart from the default
  // ones.
  Lang_Strings[147] = "Aggiorna";
  Lang_Strings[97] = "Prova";
  FFabrivoneFirmWare->Change_Language();
  EXPECT_EQ(FBootTCP->windowTitle().toStdString(), "Aggiorna");
  EXPECT_EQ(FPingExecute->windowTitle().toStdString(), "Prova");
}
