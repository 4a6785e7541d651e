// The device-description files as a user makes them: the running configurator with a project open,
// the PROFINET XML step and its two dialogs, and the EDS and GSD operations of the main window.
#include "devicefiles/GSDML_Writer.h"
#include "devicefiles/dialogs/UProfinetFileName.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "shell/Model_Table.h"
#include "shell/Program_State.h"
#include "shell/ULanguage.h"
#include "shell/USetting.h"
#include "shell/dialogs/Startup.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"
#include "support/Widget_Finder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The hand-written files of the writers' own tests.
std::string Golden(const std::string& name)
{
  return Expect_File_Bytes((std::filesystem::path(FABRIVO_TEST_DATA_DIR).parent_path().parent_path() / "data" / name).string());
}

// Runs `act` on the modal window named `name` as soon as it is open; a window that does not come
// within five seconds fails the test, and whatever modal window is open instead is closed.
void When_Modal(const char* name, std::function<void(QWidget*)> act)
{
  auto* poll = new QTimer(qApp);
  auto* clock = new QElapsedTimer;
  clock->start();
  QObject::connect(poll, &QTimer::timeout, [poll, clock, name = std::string(name), act] {
    QWidget* modal = QApplication::activeModalWidget();
    const bool arrived = modal && modal->objectName().toStdString() == name;
    if (!arrived && clock->elapsed() < 5000) return;
    poll->stop();
    poll->deleteLater();
    delete clock;
    if (arrived) {
      act(modal);
      return;
    }
    ADD_FAILURE() << "no modal window named " << name;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  poll->start(10);
}

void Type_Into(QWidget* window, const char* edit_name, const std::string& text)
{
  QLineEdit* edit = Find_Widget<QLineEdit>(window, edit_name);
  edit->selectAll();
  edit->insert(QString::fromStdString(text));
}

void Click(QWidget* window, const char* button_name) { Find_Widget<QPushButton>(window, button_name)->click(); }

// The save dialogs: a path typed into the name field and Save, or Cancel.
void Answer_Save_Dialog(QWidget* dialog, const std::string& path)
{
  Type_Into(dialog, "fileNameEdit", path);
  Find_Widget<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Save)->click();
}
void Cancel_Save_Dialog(QWidget* dialog)
{
  Find_Widget<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
}

class Device_Files_Journey : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_model_ = Model_Type;
    saved_today_ = GSDML_Today;
    GSDML_Today = [] { return Calendar_Date{2026, 1, 5}; };
  }
  void TearDown() override
  {
    Free_All_Dialogs();
    GSDML_Today = saved_today_;
    Model_Type = saved_model_;
    Apply_Settings(Program_Settings{});
    Load_Default_Language();
  }

  // Starts the configurator for `model` with the project "Plant" holding `files` open.
  void Start_With_Project(int model, const std::vector<std::pair<std::string, std::string>>& files)
  {
    Model_Type = model;
    std::filesystem::create_directories(project_);
    for (const auto& [name, text] : files) ASSERT_TRUE(Write_File_Atomic((project_ / name).string(), text));
    Program_Settings stored;
    stored.name_project = "Plant";
    ASSERT_TRUE(Write_Setting_File(stored, exe_dir_.Path(), model));
    Create_All_Dialogs(exe_dir_.Path());
    ASSERT_EQ(Path_Project, project_.string());
  }

  // Shows the main window and runs `steps` on its event loop; afterwards the window must still be
  // open, and its exit button ends the loop with exit code 0.
  void Run_Journey(const std::function<void()>& steps)
  {
    FFabrivoneFirmWare->show();
    bool window_open_after = false;
    QTimer::singleShot(0, [&] {
      steps();
      window_open_after = FFabrivoneFirmWare->isVisible();
      Find_Widget<QToolButton>(FFabrivoneFirmWare, "btn_Exit")->click();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
      ADD_FAILURE() << "the journey did not end";
      QApplication::exit(1);
    });
    watchdog.start(30000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(window_open_after);
  }

  Temp_Folder exe_dir_{"fabrivo_journey"};
  std::filesystem::path project_ = std::filesystem::path(exe_dir_.Path()) / "PROJECTS" / "Plant";
  Temp_Folder elsewhere_{"fabrivo_journey_elsewhere"};
  Recorded_Messages boxes_;

 private:
  int saved_model_ = 13;
  std::function<Calendar_Date()> saved_today_;
};

const std::string Net_Profi_Three_Slaves =
    "<Net_Profi><Device><ID>12</ID><Num_Inp>8</Num_Inp><Num_Out>2</Num_Out></Device>"
    "<Device><ID>3</ID><Num_Inp>0</Num_Inp><Num_Out>4</Num_Out></Device>"
    "<Device><ID>7</ID><Num_Inp>0</Num_Inp><Num_Out>0</Num_Out></Device></Net_Profi>";
const std::string Plant_File = "GSDML-V2.25-Veltrano-VE94118_plant-20260105.xml";

}  // namespace

TEST_F(Device_Files_Journey, TheProfinetStepWritesTheNamedFileIntoTheFolderChosenInTheSaveDialog)
{
  Start_With_Project(6, {{"Net_Profi.xml", Net_Profi_Three_Slaves}});
  Run_Journey([&] {
    When_Modal("FProfinetFileName", [&](QWidget* name_dialog) {
      Type_Into(name_dialog, "E_XML_User", "my plant");
      Click(name_dialog, "Btn_OK");
      EXPECT_TRUE(name_dialog->isVisible());
      Type_Into(name_dialog, "E_XML_User", "plant");
      When_Modal("SD_Profinet_XML", [&](QWidget* save_dialog) { Answer_Save_Dialog(save_dialog, elsewhere_ / "other name.xml"); });
      Click(name_dialog, "Btn_OK");
    });
    Click(FFabrivoneFirmWare, "Btn_PROFINET_XML");
  });
  EXPECT_EQ(elsewhere_.Files(), std::vector<std::string>{Plant_File});
  EXPECT_EQ(Expect_File_Bytes(elsewhere_ / Plant_File), Golden("gsdml_3_7_12.xml"));
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{
                              {Box_Kind::Error, Lang(116)},
                              {Box_Kind::Information, "The file \"" + Plant_File + "\" is created in folder\n\r" + elsewhere_.Path()}}));
}

TEST_F(Device_Files_Journey, CancelInEitherProfinetDialogWritesAndShowsNothing)
{
  Start_With_Project(6, {{"Net_Profi.xml", Net_Profi_Three_Slaves}});
  Run_Journey([&] {
    When_Modal("FProfinetFileName", [](QWidget* name_dialog) { Click(name_dialog, "Btn_Cancel"); });
    Click(FFabrivoneFirmWare, "Btn_PROFINET_XML");
    When_Modal("FProfinetFileName", [](QWidget* name_dialog) {
      EXPECT_TRUE(Find_Widget<QLineEdit>(name_dialog, "E_XML_User")->text().isEmpty());
      Type_Into(name_dialog, "E_XML_User", "plant");
      When_Modal("SD_Profinet_XML", Cancel_Save_Dialog);
      Click(name_dialog, "Btn_OK");
    });
    Click(FFabrivoneFirmWare, "Btn_PROFINET_XML");
  });
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_TRUE(elsewhere_.Files().empty());
  std::vector<std::string> project_files;
  for (const auto& entry : std::filesystem::directory_iterator(project_)) project_files.push_back(entry.path().filename().string());
  EXPECT_EQ(project_files, std::vector<std::string>{"Net_Profi.xml"});
}

TEST_F(Device_Files_Journey, TheWindowsEdsAndGsdOperationsWriteWhereTheSaveDialogSays)
{
  Start_With_Project(13, {{"pargen.xml", "<pargen><Profi_NB_IN>100</Profi_NB_IN><Profi_NB_OUT>64</Profi_NB_OUT></pargen>"},
                          {"pdo.xml", Golden("pdo_3_out_12_in.xml")}});
  Run_Journey([&] {
    When_Modal("SaveEDS", [&](QWidget* dialog) {
      EXPECT_EQ(qobject_cast<QFileDialog*>(dialog)->directory().absolutePath().toStdString(), project_.string());
      Answer_Save_Dialog(dialog, elsewhere_ / "gateway");
    });
    FFabrivoneFirmWare->Crea_EDS();
    When_Modal("SaveGDS", [&](QWidget* dialog) { Answer_Save_Dialog(dialog, elsewhere_ / "gateway"); });
    FFabrivoneFirmWare->Crea_Gds();
    When_Modal("SaveGDS", Cancel_Save_Dialog);
    FFabrivoneFirmWare->Crea_Gds();
  });
  EXPECT_EQ(elsewhere_.Files(), (std::vector<std::string>{"gateway.eds", "gateway.gsd"}));
  EXPECT_EQ(Expect_File_Bytes(elsewhere_ / "gateway.eds"), Golden("eds_pdo.eds"));
  EXPECT_EQ(Expect_File_Bytes(elsewhere_ / "gateway.gsd"), Golden("slave_100_64.gsd"));
  EXPECT_TRUE(boxes_.shown.empty());
}
