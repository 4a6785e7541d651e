// The configurator as a user runs it: its real start-up and event loop, a user's steps, and after each
// dialog the program still running.
#include "base/ULanguage.h"
#include "base/USetting.h"
#include "platform/File_Io.h"
#include "shell/Projects.h"
#include "support/Expect_File_Bytes.h"
#include "support/Journey.h"

#include <QWindow>
#include <filesystem>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// "pargen.xml" of a new model-13 project after OK on the communication page as it opens.
constexpr const char* New_Model_13_Pargen =
    "<Par_Gen><Profi_ID>20</Profi_ID><Profi_Baud>10</Profi_Baud><CANopen_ID>5</CANopen_ID><CANopen_Baud>8</CANopen_Baud>"
    "<CANopen_Set_Operational>0</CANopen_Set_Operational><CANopen_Net_Operational>0</CANopen_Net_Operational>"
    "<CANopen_Delay>10</CANopen_Delay><CANopen_SDO_Timeout>10000</CANopen_SDO_Timeout></Par_Gen>"
    "<!--SW_VERSION = 1.000-->";

// The dialog `form` is open, titled exactly `caption`, and stays above the main window.
void Expect_Dialog_On_Top(Journey& user, const std::string& form, const std::string& caption)
{
  // Waiting first means the checks below only run once the form is up. Top_Window then names the
  // form that is above all others.
  user.Wait_For_Window(form);
  EXPECT_EQ(user.Top_Window(), form);
  user.On_Gui([&] {
    QWidget* dialog = QApplication::activeModalWidget();
    EXPECT_EQ(dialog->windowTitle().toStdString(), caption) << form;
    // ASSERT ends this lambda when there is no native window, because the next line dereferences
    // that window.
    ASSERT_NE(dialog->windowHandle(), nullptr) << form;
    // The window system keeps a dialog above its transient parent, so this checks the native link
    // to the main window, not only the widget parent.
    EXPECT_EQ(dialog->windowHandle()->transientParent(), FFabrivoneFirmWare->windowHandle()) << form << " is not kept above the main window";
    EXPECT_EQ(dialog->parentWidget(), FFabrivoneFirmWare) << form;
  });
}

// The dialog has closed and the program goes on with its main window.
void Expect_Still_Running(Journey& user, const std::string& after)
{
  // Waits until the main window is on top again before checking that the process did not end.
  user.Wait_For_Main_Window();
  EXPECT_TRUE(user.Running()) << "the program ended after " << after;
}

// New Configuration with the name `name`, accepted.
void Create_Project(Journey& user, const std::string& name)
{
  // A helper for the tests that need an open project; it expects the name to be accepted without
  // any box.
  user.Click("New");
  Expect_Dialog_On_Top(user, "Fsaveproj", Lang(22));
  user.Type("E_New_Proj", QString::fromStdString(name));
  user.Click("Btn_OK");
  Expect_Still_Running(user, "New Configuration");
}

}  // namespace

TEST(Journey, TheMainWindowIsTitledWithTheModelsTitleAloneAndNoApplicationNameIsAppended)
{
  Journey journey;
  journey.Run([](Journey& user) {
    user.On_Gui([] {
      EXPECT_EQ(FFabrivoneFirmWare->windowTitle().toStdString(), "Veltrano - Configurator SW94104 -  CANopen /  PROFIBUS Master");
      // The window system appends the display name to every title once one is set; none is.
      EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
      // The native title equals the widget title, so nothing was added to it.
      EXPECT_EQ(FFabrivoneFirmWare->windowHandle()->title(), FFabrivoneFirmWare->windowTitle());
    });
  });
}

TEST(Journey, NewConfigurationRefusesANameWithASeparatorThenCreatesTheProject)
{
  Journey journey;
  // The journey is captured so the steps can check the files on disk while the program runs.
  journey.Run([&journey](Journey& user) {
    user.Click("New");
    Expect_Dialog_On_Top(user, "Fsaveproj", Lang(22));
    user.Type("E_New_Proj", "Plant/One");
    user.Click("Btn_OK");
    // The slash makes the name refused with a single error box.
    EXPECT_EQ(user.Boxes(), (std::vector<Shown_Box>{{Box_Kind::Error, Lang(Text_Name_Project_Not_Valid)}}));
    EXPECT_EQ(user.Top_Window(), "Fsaveproj") << "the dialog stays open";
    // A refused name creates no folder under PROJECTS.
    EXPECT_TRUE(fs::is_empty(journey.Path("PROJECTS"))) << "nothing is created";

    user.Type("E_New_Proj", "P1");
    user.Click("Btn_OK");
    Expect_Still_Running(user, "New Configuration");
    EXPECT_TRUE(fs::is_directory(journey.Path("PROJECTS/P1/bin")));
    // The label changes from Lang(8), which stays shown when no project is made (see the Cancel
    // test), to Lang(10).
    EXPECT_EQ(user.Text("L_Name_Conf"), Lang(10));
    EXPECT_EQ(user.Text("L_Name_Conf_L2"), "P1");
    // Boxes keeps every box of the journey: the count is still the one refusal, so the accepted
    // name showed none.
    EXPECT_EQ(user.Boxes().size(), 1u);
  });
  // Checked after Run returns: the journey's steps must not have ended the program.
  EXPECT_TRUE(journey.Left_Running()) << "the program ended before the journey did";
}

TEST(Journey, NewConfigurationCancelledCreatesNothing)
{
  Journey journey;
  journey.Run([&journey](Journey& user) {
    user.Click("New");
    Expect_Dialog_On_Top(user, "Fsaveproj", Lang(22));
    user.Type("E_New_Proj", "P1");
    user.Click("Btn_Cancel");
    Expect_Still_Running(user, "New Configuration, Cancel");
    EXPECT_TRUE(fs::is_empty(journey.Path("PROJECTS")));
    EXPECT_EQ(user.Text("L_Name_Conf"), Lang(8));
  });
  EXPECT_TRUE(journey.Left_Running());
}

TEST(Journey, OpenConfigurationOpensAnotherProject)
{
  Journey journey;
  // Both projects exist and the settings for model 13 name Alpha before the program starts, so
  // start-up opens Alpha.
  fs::create_directories(journey.Path("PROJECTS/Alpha/bin"));
  fs::create_directories(journey.Path("PROJECTS/Beta/bin"));
  Program_Settings stored;
  stored.name_project = "Alpha";
  ASSERT_TRUE(Write_Setting_File(stored, journey.Folder().Path(), 13));
  journey.Run([](Journey& user) {
    // Unlike the bare name that New Configuration shows, an opened project is shown with a leading
    // slash.
    EXPECT_EQ(user.Text("L_Name_Conf_L2"), "/Alpha") << "the last project is open at start";
    user.Click(main_window::Open_Configuration);
    Expect_Dialog_On_Top(user, "FOpenConf", Lang(30));
    user.Pick(open_configuration::Configurations, "Beta");
    user.Click("Btn_OK");
    Expect_Still_Running(user, "Open Configuration");
    EXPECT_EQ(user.Text("L_Name_Conf_L2"), "/Beta");
    user.Click(main_window::Open_Configuration);
    Expect_Dialog_On_Top(user, "FOpenConf", Lang(30));
    // Cancelling the second Open leaves Beta as the open project.
    user.Click("Btn_Cancel");
    Expect_Still_Running(user, "Open Configuration, Cancel");
    EXPECT_EQ(user.Text("L_Name_Conf_L2"), "/Beta");
    EXPECT_TRUE(user.Boxes().empty());
  });
}

TEST(Journey, SetCommunicationOkAtOnceWritesTheNewProjectsPargen)
{
  Journey journey;
  journey.Run([&journey](Journey& user) {
    Create_Project(user, "P1");
    user.Click("btn_Prm_Gen");
    Expect_Dialog_On_Top(user, "Fpargen", Lang(35));
    user.Click("Btn_OK");
    Expect_Still_Running(user, "Set Communication");
    // OK on the page as it opens writes the defaults byte for byte, version comment included.
    EXPECT_EQ(Expect_File_Bytes(journey.Path("PROJECTS/P1/pargen.xml")), New_Model_13_Pargen);
    EXPECT_TRUE(user.Boxes().empty());
  });
}

TEST(Journey, SetCommunicationRefusesABadEntryAndCancelLeavesNoFile)
{
  Journey journey;
  journey.Run([&journey](Journey& user) {
    Create_Project(user, "P1");
    user.Click("btn_Prm_Gen");
    Expect_Dialog_On_Top(user, "Fpargen", Lang(35));
    // Project ID 200 is refused with error Lang(68), and the page writes nothing.
    user.Type("E_Pro_ID", "200");
    user.Click("Btn_OK");
    EXPECT_EQ(user.Boxes(), (std::vector<Shown_Box>{{Box_Kind::Error, Lang(68)}}));
    EXPECT_EQ(user.Top_Window(), "Fpargen") << "the page stays open";
    EXPECT_FALSE(fs::exists(journey.Path("PROJECTS/P1/pargen.xml")));

    // Answer_Next must come before the click, because the answer is used by the confirmation that
    // the click raises.
    user.Answer_Next(Box_Answer::Yes);  // leave without saving the change
    user.Click("Btn_Cancel");
    Expect_Still_Running(user, "Set Communication, Cancel");
    // Cancel after a changed entry asks Lang(971) first; Yes leaves the page without writing the
    // file.
    EXPECT_EQ(user.Boxes().back(), (Shown_Box{Box_Kind::Confirm_Yes_No, Lang(971)}));
    EXPECT_FALSE(fs::exists(journey.Path("PROJECTS/P1/pargen.xml")));
  });
}

TEST(Journey, SetCommunicationNamesACutPargenAndReplacesItOnlyAfterYes)
{
  Journey journey;
  journey.Run([&journey](Journey& user) {
    Create_Project(user, "P1");
    const std::string pargen = journey.Path("PROJECTS/P1/pargen.xml");
    const std::string cut = "<Par_Gen><Profi_ID>1</Profi_ID><Profi_Baud>10</Profi_Baud><CANopen_ID>5</CAN";
    // A pargen cut off mid-tag, so the page cannot read it when it opens.
    ASSERT_TRUE(Write_File_Atomic(pargen, cut));

    user.Click("btn_Prm_Gen");
    Expect_Dialog_On_Top(user, "Fpargen", Lang(35));
    // Opening the page names the unreadable file in an error box that ends with its path.
    EXPECT_EQ(user.Boxes(), (std::vector<Shown_Box>{{Box_Kind::Error, Lang(1120) + pargen}}));
    EXPECT_EQ(user.Text("E_Pro_ID", "Fpargen"), "20") << "the page shows the defaults of a new project";

    user.Answer_Next(Box_Answer::No);
    user.Click("Btn_OK");
    // OK on a page opened over an unreadable file asks Lang(1276) before it replaces the file.
    EXPECT_EQ(user.Boxes().back(), (Shown_Box{Box_Kind::Confirm_Yes_No, Lang(1276)}));
    EXPECT_EQ(user.Top_Window(), "Fpargen") << "No keeps the page open";
    EXPECT_EQ(Expect_File_Bytes(pargen), cut) << "No writes nothing";

    user.Answer_Next(Box_Answer::Yes);
    user.Click("Btn_OK");
    Expect_Still_Running(user, "Set Communication, Yes");
    // The three boxes are the open error, the question answered No and the question answered Yes.
    EXPECT_EQ(user.Boxes().size(), 3u);
    EXPECT_EQ(Expect_File_Bytes(pargen), New_Model_13_Pargen);

    user.Click("btn_Prm_Gen");
    Expect_Dialog_On_Top(user, "Fpargen", Lang(35));
    user.Click("Btn_OK");
    Expect_Still_Running(user, "Set Communication on the replaced file");
    EXPECT_EQ(user.Boxes().size(), 3u) << "the replaced file opens and saves without a word";
  });
}

TEST(Journey, OptionsChangeTheLanguageToAFileInTheFolderAndBack)
{
  Journey journey;
  fs::create_directories(journey.Path("LANGUAGE"));
  // English.lng holds no STR entries, so choosing it brings back the built-in texts. Italiano.lng
  // gives new texts for entries 13 and 367, which Lang(13) and Lang(367) show.
  ASSERT_TRUE(Write_File_Atomic(journey.Path("LANGUAGE/English.lng"), "/#/ the built-in texts\n"));
  ASSERT_TRUE(Write_File_Atomic(journey.Path("LANGUAGE/Italiano.lng"), "STR13 = Imposta Comunicazione\nSTR367 = Opzioni\n"));
  journey.Run([&journey](Journey& user) {
    user.Click("Btn_Opz");
    Expect_Dialog_On_Top(user, "FSetting", Lang(367));
    user.Click("Btn_Language");
    EXPECT_EQ(user.Text(software_options::First_Language, "FSetting"), "English");
    EXPECT_EQ(user.Text(software_options::Second_Language, "FSetting"), "Italiano");
    // Each language change asks for confirmation, so a Yes is queued before each click. These are
    // the two boxes counted at the end.
    user.Answer_Next(Box_Answer::Yes);
    user.Click(software_options::Second_Language);
    EXPECT_EQ(user.Text("btn_Prm_Gen"), "Imposta Comunicazione") << "the main window follows the language at once";
    // The open Options dialog takes the new title at once as well.
    EXPECT_EQ(user.On_Gui([] { return QApplication::activeModalWidget()->windowTitle().toStdString(); }), "Opzioni");
    user.Answer_Next(Box_Answer::Yes);
    user.Click(software_options::First_Language);
    EXPECT_EQ(user.Text("btn_Prm_Gen"), Lang(13));
    EXPECT_EQ(Lang(13), "Set Communication");
    user.Click("Btn_OK");
    Expect_Still_Running(user, "Options");
    // The settings file on disk records the language last chosen once OK is pressed.
    EXPECT_EQ(Read_Setting_File(journey.Folder().Path(), 13).language_name, "English") << "OK in Options saves the settings";
    EXPECT_EQ(user.Boxes().size(), 2u);
  });
}

TEST(Journey, OptionsCancelKeepsTheProgramRunning)
{
  Journey journey;
  journey.Run([](Journey& user) {
    user.Click("Btn_Opz");
    Expect_Dialog_On_Top(user, "FSetting", Lang(367));
    // Moving through the page's buttons and then cancelling must not end the program.
    user.Click("Btn_Conn_Opz");
    user.Click("Btn_Home");
    user.Click("Btn_Cancel");
    Expect_Still_Running(user, "Options, Cancel");
  });
}

TEST(Journey, AboutAndOk)
{
  Journey journey;
  journey.Run([](Journey& user) {
    user.Click("Btn_Info");
    Expect_Dialog_On_Top(user, "FAbout", "About...");
    // The About box shows the same code that the main window's title shows.
    EXPECT_EQ(user.Text("L_Code", "FAbout"), "SW94104");
    user.Click("Btn_OK");
    Expect_Still_Running(user, "About");
  });
}

TEST(Journey, UpdateDeviceOnTheOpenProjectWritesTheBankFiles)
{
  Journey journey;
  journey.Run([&journey](Journey& user) {
    Create_Project(user, "P1");
    user.Click(main_window::Update_Device);
    // With no communication page saved yet, Update Device shows error Lang(1111) and writes
    // nothing to bin.
    EXPECT_EQ(user.Boxes(), (std::vector<Shown_Box>{{Box_Kind::Error, Lang(1111)}})) << "no communication page saved yet";
    EXPECT_TRUE(fs::is_empty(journey.Path("PROJECTS/P1/bin")));
    EXPECT_TRUE(user.Running());

    user.Click("btn_Prm_Gen");
    Expect_Dialog_On_Top(user, "Fpargen", Lang(35));
    user.Click("Btn_OK");
    Expect_Still_Running(user, "Set Communication");
    // Update_Device goes through the FBoot window. The only box counted afterwards is the earlier
    // error.
    user.Update_Device("FBoot");
    EXPECT_TRUE(user.Running());
    EXPECT_EQ(user.Boxes().size(), 1u);
    // The bank files must have fixed sizes.
    EXPECT_EQ(fs::file_size(journey.Path("PROJECTS/P1/bin/bank.bin")), 2048u + 2560u);
    EXPECT_EQ(fs::file_size(journey.Path("PROJECTS/P1/bin/bank2.bin")), 57344u);
  });
}

TEST(Journey, TheExitButtonSavesTheSettingsAndEndsTheProgramWithExitCodeZero)
{
  Journey journey;
  const int exit_code = journey.Run([&journey](Journey& user) {
    Create_Project(user, "P1");
    // The settings file does not exist before the exit button is pressed, so the check after Run
    // shows that exiting wrote it.
    EXPECT_FALSE(fs::exists(journey.Path(Setting_File_Name(13))));
    user.Click("btn_Exit");
  });
  // Run returns the program's exit code, which is zero here, and the program has ended.
  EXPECT_EQ(exit_code, 0);
  EXPECT_FALSE(journey.Left_Running()) << "the exit button did not end the program";
  EXPECT_EQ(Read_Setting_File(journey.Folder().Path(), 13).name_project, "P1");
}

TEST(Journey, ClosingARealMessageBoxNeverEndsTheProgram)
{
  Journey journey;
  journey.Run([](Journey& user) {
    // Real boxes are shown and closed here instead of being recorded, to prove that closing them
    // does not quit the program.
    user.Use_Real_Message_Boxes();
    // With no project open, Update Device shows Lang(21) over the main window.
    user.Click(main_window::Update_Device);  // no project is open
    const Journey::Message_Box_Seen first = user.Close_Message_Box();
    EXPECT_EQ(first.title, "Firmware Fabrivo");
    EXPECT_EQ(first.text, Lang(21));
    EXPECT_TRUE(first.above_its_owner);
    Expect_Still_Running(user, "a message box over the main window");

    user.Click("New");
    Expect_Dialog_On_Top(user, "Fsaveproj", Lang(22));
    // A backslash is refused like a slash.
    user.Type("E_New_Proj", "a\\b");
    user.Click("Btn_OK");
    const Journey::Message_Box_Seen second = user.Close_Message_Box();
    EXPECT_EQ(second.title, "Firmware Fabrivo");
    EXPECT_EQ(second.text, Lang(Text_Name_Project_Not_Valid));
    EXPECT_TRUE(second.above_its_owner);
    // After the box is closed, the New Configuration dialog is still open and can be cancelled.
    user.Wait_For_Window("Fsaveproj");
    user.Click("Btn_Cancel");
    Expect_Still_Running(user, "a message box over New Configuration");
  });
  EXPECT_TRUE(journey.Left_Running());
}

TEST(Journey, AStepOnAWindowThatDoesNotOpenFailsWithAClearMessage)
{
  Journey journey;
  // The window never opens, so a 500 ms wait is enough, and the failure message names that wait.
  journey.Limit_Waits(std::chrono::milliseconds(500));  // the window never opens: no need to wait long
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
    journey.Run([](Journey& user) { user.Wait_For_Window("Fsaveproj"); });
  }
  ASSERT_EQ(failures.size(), 1);
  EXPECT_EQ(std::string(failures.GetTestPartResult(0).message()),
            "Failed\njourney step failed: waited 500 ms for the window Fsaveproj to open; the window on top is FFabrivoneFirmWare");
  // A failed step stops the steps but does not end the program.
  EXPECT_TRUE(journey.Left_Running());
}
