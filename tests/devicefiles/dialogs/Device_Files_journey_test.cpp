// The device-description files as a user makes them: the running configurator with a project open,
// the PROFINET XML step with its two dialogs, and the EDS and GSD operations of the main window.
#include "base/USetting.h"
#include "devicefiles/GSDML_Writer.h"
#include "platform/File_Io.h"
#include "support/Expect_File_Bytes.h"
#include "support/Journey.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The hand-written files of the writers' own tests.
std::string Golden(const std::string& name)
{
  // The test data folder's grandparent holds the writers' data folder, so the files written
  // through the dialogs must match the writers' own output byte for byte.
  return Expect_File_Bytes((fs::path(FABRIVO_TEST_DATA_DIR).parent_path().parent_path() / "data" / name).string());
}

// The same three slaves as in the writer test, but without Name_GSD and the trailing comment; the
// written file still matches gsdml_3_7_12, so neither affects the output.
const std::string Net_Profi_Three_Slaves =
    "<Net_Profi><Device><ID>12</ID><Num_Inp>8</Num_Inp><Num_Out>2</Num_Out></Device>"
    "<Device><ID>3</ID><Num_Inp>0</Num_Inp><Num_Out>4</Num_Out></Device>"
    "<Device><ID>7</ID><Num_Inp>0</Num_Inp><Num_Out>0</Num_Out></Device></Net_Profi>";
const std::string Plant_File = "GSDML-V2.25-Veltrano-VE94118_plant-20260105.xml";

// A program folder whose last project "Plant" holds `files`, for the configurator built as `model`;
// the writer's clock reads 5 January 2026.
class Device_Files_Journey : public ::testing::Test {
 protected:
  void Prepare(int model, const std::vector<std::pair<std::string, std::string>>& files)
  {
    // Each test starts a fresh journey built for its own model.
    journey_.emplace(model);
    project_ = fs::path(journey_->Path("PROJECTS/Plant"));
    fs::create_directories(project_);
    for (const auto& [name, text] : files) ASSERT_TRUE(Write_File_Atomic((project_ / name).string(), text));
    Program_Settings stored;
    stored.name_project = "Plant";
    ASSERT_TRUE(Write_Setting_File(stored, journey_->Folder().Path(), model));
  }
  void SetUp() override
  {
    saved_today_ = GSDML_Today;
    // The same date as in the writer tests, so the expected names and golden files are shared.
    GSDML_Today = [] { return Calendar_Date{2026, 1, 5}; };
  }
  void TearDown() override
  {
    // The journey is destroyed before the clock is restored, so the configurator has stopped by
    // the time GSDML_Today goes back.
    journey_.reset();
    GSDML_Today = saved_today_;
  }

  std::vector<std::string> Project_Files() const
  {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(project_)) names.push_back(entry.path().filename().string());
    // Sorted, because directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::optional<Journey> journey_;
  fs::path project_;
  // A folder apart from the project, so a file found here shows that the save dialog's folder was
  // followed.
  Temp_Folder elsewhere_{"fabrivo_journey_elsewhere"};

 private:
  std::function<Calendar_Date()> saved_today_;
};

// The save dialog on top: the folder it opened in; a path typed into its name field and Save; Cancel.
std::string Save_Dialog_Folder(Journey& user)
{
  // The directory is read from the modal file dialog on the GUI thread.
  return user.On_Gui([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget())->directory().absolutePath().toStdString(); });
}
void Press_Save_Dialog_Button(Journey& user, QDialogButtonBox::StandardButton which)
{
  user.On_Gui([which] {
    // "buttonBox" and "fileNameEdit" are object names inside Qt's own, non-native QFileDialog.
    auto* box = QApplication::activeModalWidget()->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->button(which), Qt::LeftButton);
  });
}
// The offscreen platform cannot give the keyboard to the name field's completion list, which then
// swallows the click on Save; the journey types its path without the list.
void Save_As(Journey& user, const std::string& path)
{
  user.On_Gui([] { QApplication::activeModalWidget()->findChild<QLineEdit*>("fileNameEdit")->setCompleter(nullptr); });
  user.Type("fileNameEdit", QString::fromStdString(path));
  Press_Save_Dialog_Button(user, QDialogButtonBox::Save);
}

// Starts one of the main window's operations that no control reaches, as the window's own code would.
void Start_On_Main_Window(void (TFFabrivoneFirmWare::*operation)())
{
  // The call is queued on the application's event loop, so it returns at once and the operation,
  // with its modal save dialog, runs on the GUI thread while the journey waits for the window.
  QMetaObject::invokeMethod(qApp, [operation] { (FFabrivoneFirmWare->*operation)(); }, Qt::QueuedConnection);
}

}  // namespace

TEST_F(Device_Files_Journey, TheProfinetStepWritesTheNamedFileIntoTheFolderChosenInTheSaveDialog)
{
  Prepare(6, {{"Net_Profi.xml", Net_Profi_Three_Slaves}});
  const int exit_code = journey_->Run([this](Journey& user) {
    user.Click("Btn_PROFINET_XML");
    user.Wait_For_Window("FProfinetFileName");
    EXPECT_EQ(user.Text("L_XML_Fix1", "FProfinetFileName"), "GSDML-V2.25-Veltrano-VE94118");
    EXPECT_EQ(user.Text("L_XML_Fix2", "FProfinetFileName"), "-20260105.xml");
    user.Type("E_XML_User", "my plant");
    user.Click("Btn_OK");
    // A blank in the user part is refused with the text Lang(116), and the name dialog stays open
    // for another try.
    EXPECT_EQ(user.Boxes(), (std::vector<Shown_Box>{{Box_Kind::Error, Lang(116)}}));
    EXPECT_EQ(user.Top_Window(), "FProfinetFileName");
    user.Type("E_XML_User", "plant");
    user.Click("Btn_OK");
    user.Wait_For_Window("SD_Profinet_XML");
    // The save dialog opens in the project folder. The path typed next points elsewhere and
    // carries another name, yet the file is written under the built name in elsewhere_.
    EXPECT_EQ(Save_Dialog_Folder(user), project_.string());
    Save_As(user, elsewhere_ / "another name.xml");
    user.Wait_For_Main_Window();
    EXPECT_TRUE(user.Running());
    EXPECT_EQ(user.Boxes().back(),
              (Shown_Box{Box_Kind::Information, "The file \"" + Plant_File + "\" is created in folder\n\r" + elsewhere_.Path()}));
    // Leaving through btn_Exit must end the program with code 0 and leave nothing running.
    user.Click("btn_Exit");
  });
  EXPECT_EQ(exit_code, 0);
  EXPECT_FALSE(journey_->Left_Running());
  EXPECT_EQ(elsewhere_.Files(), std::vector<std::string>{Plant_File});
  EXPECT_EQ(Expect_File_Bytes(elsewhere_ / Plant_File), Golden("gsdml_3_7_12.xml"));
}

TEST_F(Device_Files_Journey, CancelInEitherProfinetDialogWritesAndShowsNothing)
{
  Prepare(6, {{"Net_Profi.xml", Net_Profi_Three_Slaves}});
  journey_->Run([](Journey& user) {
    user.Click("Btn_PROFINET_XML");
    user.Wait_For_Window("FProfinetFileName");
    user.Type("E_XML_User", "plant");
    user.Click("Btn_Cancel");
    user.Wait_For_Main_Window();

    user.Click("Btn_PROFINET_XML");
    user.Wait_For_Window("FProfinetFileName");
    // The user part is not kept from the cancelled dialog; the field starts empty again.
    EXPECT_EQ(user.Text("E_XML_User", "FProfinetFileName"), "");
    user.Type("E_XML_User", "plant");
    user.Click("Btn_OK");
    user.Wait_For_Window("SD_Profinet_XML");
    Press_Save_Dialog_Button(user, QDialogButtonBox::Cancel);
    user.Wait_For_Main_Window();
    EXPECT_TRUE(user.Running());
    EXPECT_TRUE(user.Boxes().empty());
  });
  EXPECT_TRUE(elsewhere_.Files().empty());
  EXPECT_EQ(Project_Files(), std::vector<std::string>{"Net_Profi.xml"});
}

TEST_F(Device_Files_Journey, TheWindowsEdsAndGsdOperationsWriteWhereTheirSaveDialogsSay)
{
  // Model 13, with a pargen.xml that has another root name and no Profi_Address, still gives the
  // same bytes as the writer test's slave_100_64.gsd.
  Prepare(13, {{"pargen.xml", "<Par_Gen><Profi_NB_IN>100</Profi_NB_IN><Profi_NB_OUT>64</Profi_NB_OUT></Par_Gen>"},
               {"pdo.xml", Golden("pdo_3_out_12_in.xml")}});
  journey_->Run([this](Journey& user) {
    Start_On_Main_Window(&TFFabrivoneFirmWare::Crea_EDS);
    user.Wait_For_Window("SaveEDS");
    EXPECT_EQ(Save_Dialog_Folder(user), project_.string());
    // The names are typed without an extension: the EDS operation adds .eds, and the GSD operation
    // below adds .gsd.
    Save_As(user, elsewhere_ / "gateway");
    user.Wait_For_Main_Window();

    Start_On_Main_Window(&TFFabrivoneFirmWare::Crea_Gds);
    user.Wait_For_Window("SaveGDS");
    Save_As(user, elsewhere_ / "slave");
    user.Wait_For_Main_Window();

    // A cancelled GSD save writes no third file and shows no box.
    Start_On_Main_Window(&TFFabrivoneFirmWare::Crea_Gds);
    user.Wait_For_Window("SaveGDS");
    Press_Save_Dialog_Button(user, QDialogButtonBox::Cancel);
    user.Wait_For_Main_Window();
    EXPECT_TRUE(user.Running());
    EXPECT_TRUE(user.Boxes().empty());
  });
  EXPECT_EQ(elsewhere_.Files(), (std::vector<std::string>{"gateway.eds", "slave.gsd"}));
  EXPECT_EQ(Expect_File_Bytes(elsewhere_ / "gateway.eds"), Golden("eds_pdo.eds"));
  EXPECT_EQ(Expect_File_Bytes(elsewhere_ / "slave.gsd"), Golden("slave_100_64.gsd"));
}
