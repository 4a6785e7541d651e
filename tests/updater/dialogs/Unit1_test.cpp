/*
 * Drives the TFUpdate window in-process with a fast Engine_Clock. With no arguments the window
 * shows the service panel, whose buttons act through the serial engine that Button2 (Init)
 * creates. With a port, four option words, a firmware file and a project folder it shows the
 * automatic panel, whose timer runs the sequence once. Gateway_Sim provides a pseudo-terminal
 * gateway, Choose_File stands in for the file dialog, and Recorded_Messages collects the message
 * boxes. Tests wait with Process_Events_Until, because engine reports arrive as Qt events and the
 * progress window hides only when a transfer ends.
 */
#include "updater/dialogs/Unit1.h"

#include "../support/Update_Expectations.h"
#include "platform/Message_Box.h"
#include "support/Qt_Wait.h"
#include "support/Widget_Finder.h"
#include "updater/dialogs/progress.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace updater_test;

namespace {

// This is the Engine_Clock speed factor: 1 keeps the real time-outs (see the paced test), and 10
// runs them ten times faster.
constexpr int Fast = 10;

// Show_State colours a label through its palette's WindowText role, so that role is where the
// colour is read back.
QColor Text_Colour(QLabel* label)
{
  return label->palette().color(QPalette::WindowText);
}

}  // namespace

TEST(TFUpdate_Faces, Without_Arguments_The_Service_Panel_Shows_No_Control)
{
  Engine_Clock clock(Fast, Least_Wait_Ms);
  TFprogress progress(clock);
  // An empty argument list selects the service panel with no automatic start.
  TFUpdate window({}, &progress, clock);
  window.show();
  EXPECT_EQ(window.windowTitle(), "SW94104 USB Update");
  // The window size depends on the panel: 442x237 here, 402x162 for the automatic one.
  EXPECT_EQ(window.size(), QSize(442, 237));
  EXPECT_TRUE(Find_Widget<QFrame>(&window, "Panel_Button")->isVisible());
  EXPECT_FALSE(Find_Widget<QFrame>(&window, "Panel_Auto")->isVisible());
  for (const char* name : {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8",
                           "Button9", "Button10", "Button11", "Button12", "BitBtn1"})
    EXPECT_FALSE(Find_Widget<QPushButton>(&window, name)->isVisible()) << name;
  EXPECT_FALSE(window.Button9->isEnabled());
  EXPECT_FALSE(window.Button11->isEnabled());
  QComboBox* ports = Find_Widget<QComboBox>(&window, "CB_ComPort");
  // The port list offers Com1 through Com10, with the first selected.
  ASSERT_EQ(ports->count(), 10);
  EXPECT_EQ(ports->currentText(), "Com1");
  EXPECT_EQ(ports->itemText(9), "Com10");
  EXPECT_FALSE(window.T_Avvio_Auto->isActive());
  EXPECT_EQ(window.Ser_Engine(), nullptr);
  // Until "Init" has created the engine the other buttons do nothing.
  Recorded_Messages messages;
  window.Button12Click();
  window.Button5Click();
  // Neither click may show a box or change the exit code while no engine exists.
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(window.Exit_Code(), 0);

  // A path that cannot be opened makes Init fail, yet the engine object is still created.
  ports->setEditText("/nonexistent/ttyACM0");
  window.Button2Click();
  EXPECT_EQ(window.Label1->text(), "Error in init");
  EXPECT_NE(window.Ser_Engine(), nullptr);
}

TEST(TFUpdate_Faces, An_Update_Request_Shows_The_Automatic_Panel)
{
  Engine_Clock clock(Fast, Least_Wait_Ms);
  TFprogress progress(clock);
  // The seven arguments are the port, the four option words, the firmware file and the project
  // folder ending in '/'.
  TFUpdate window({"/dev/null", "fw", "NO", "NO", "NO", "f", "b/"}, &progress, clock);
  window.show();
  EXPECT_EQ(window.size(), QSize(402, 162));
  EXPECT_TRUE(window.Panel_Auto->isVisible());
  EXPECT_FALSE(window.Panel_Button->isVisible());
  EXPECT_TRUE(window.T_Avvio_Auto->isActive());
  EXPECT_EQ(Find_Widget<QLabel>(&window, "LInit")->text(), "Waiting...");
  EXPECT_EQ(Find_Widget<QLabel>(&window, "L_Version")->text(), "Ver. 1.200");
  EXPECT_EQ(Find_Widget<QProgressBar>(&window, "GPB")->value(), 0);
  // Stops the start timer so the sequence never runs against /dev/null while the states below are
  // set by hand.
  window.T_Avvio_Auto->stop();

  // Show_State takes the init, firmware and project states: 2 gives red "Device Not Found", 5
  // gives "Error" and 8 gives yellow "Erase Memory". In the next call 1, 3 and 0 give green, dark
  // green and grey "Not Used".
  window.Show_State(2, 5, 8);
  EXPECT_EQ(window.LInit->text(), "Device Not Found");
  EXPECT_EQ(Text_Colour(window.LInit), QColor(255, 0, 0));
  EXPECT_EQ(window.LFirm->text(), "Error");
  EXPECT_EQ(window.LProj->text(), "Erase Memory");
  EXPECT_EQ(Text_Colour(window.LProj), QColor(255, 255, 0));
  window.Show_State(1, 3, 0);
  EXPECT_EQ(Text_Colour(window.LInit), QColor(0, 255, 0));
  EXPECT_EQ(Text_Colour(window.LFirm), QColor(0, 128, 0));
  EXPECT_EQ(window.LProj->text(), "Not Used");
  EXPECT_EQ(Text_Colour(window.LProj), QColor(128, 128, 128));
}

TEST(TFUpdate_Faces, The_Automatic_Sequence_Runs_Once_From_Its_Timer)
{
  Temp_Folder folder;
  Sim_Options options;
  // reappear_ms 5 brings the port back after a single 5 ms wait step once the gateway has gone to
  // boot.
  options.link = folder / "gateway";
  options.reappear_ms = 5;
  Gateway_Sim sim(options);
  std::string error;
  ASSERT_TRUE(sim.Start(error)) << error;
  Bytes firmware = Random_Bytes(2000, 1);
  Write_File(folder / "fw.sim", firmware);
  Engine_Clock clock(Fast, Least_Wait_Ms);
  TFprogress progress(clock);
  // FW FR writes the firmware and reads it back with the project left out, which the checks below
  // see as "OK" and "Not Used".
  TFUpdate window({options.link, "FW", "FR", "NO", "NO", folder / "fw.sim", folder.Path() + "/"}, &progress, clock);
  int finished = 0;
  // Counts Sequence_Finished emissions; the sequence must finish exactly once and with success.
  QObject::connect(&window, &TFUpdate::Sequence_Finished, [&](bool ok) {
    ++finished;
    EXPECT_TRUE(ok);
  });
  window.show();
  // Running the event loop lets the start timer fire and the engine's reports arrive.
  ASSERT_TRUE(Process_Events_Until([&] { return window.Sequence_Ended(); }));
  EXPECT_EQ(window.Exit_Code(), 0);
  // The start timer is single-use: it must be inactive once the sequence has ended.
  EXPECT_FALSE(window.T_Avvio_Auto->isActive());
  EXPECT_EQ(window.LFirm->text(), "OK");
  EXPECT_EQ(window.LProj->text(), "Not Used");
  EXPECT_EQ(window.GPB->value(), 100);
  EXPECT_EQ(finished, 1);
}

namespace {

// The service panel against a gateway in its bootloader.
class Service_Panel_Test : public ::testing::Test {
 protected:
  // SetUp runs after the constructor, so a subclass that sets baud in its constructor gets a paced
  // gateway. The gateway starts in its bootloader, and Init must report "Initialized" before any
  // test body runs.
  void SetUp() override
  {
    Sim_Options options;
    options.link = folder / "gateway";
    options.start_in_boot = true;
    options.baud = baud;
    sim = std::make_unique<Gateway_Sim>(options);
    std::string error;
    ASSERT_TRUE(sim->Start(error)) << error;
    window.CB_ComPort->setEditText(QString::fromStdString(options.link));
    window.Button2Click();
    ASSERT_EQ(window.Label1->text(), "Initialized");
  }

  // Members are built top to bottom: window needs clock and progress declared above it, and it is
  // destroyed before sim, whose destructor stops the gateway thread.
  int baud = 0;
  Temp_Folder folder;
  std::unique_ptr<Gateway_Sim> sim;
  Engine_Clock clock{Fast, Least_Wait_Ms};
  TFprogress progress{clock};
  TFUpdate window{{}, &progress, clock};
  Recorded_Messages messages;
};

}  // namespace

TEST_F(Service_Panel_Test, Identity_Test_And_Program_Memory_Read_Through_The_Progress_Window)
{
  // Button12 checks the identity and writes "OK" into Label9 when the gateway's identity is
  // accepted.
  window.Button12Click();
  EXPECT_EQ(window.Label9->text(), "OK");
  bool asked_save = false;
  // Replaces the file dialog; the argument says whether a save dialog was asked for, which a
  // memory read must do.
  window.Choose_File = [&](bool save) {
    asked_save = save;
    return folder / "memory.bin";
  };
  window.Button5Click();
  EXPECT_TRUE(asked_save);
  // The progress window opens at once and hides itself when the read is over.
  EXPECT_TRUE(progress.isVisible());
  ASSERT_TRUE(Process_Events_Until([&] { return !progress.isVisible(); }));
  EXPECT_EQ(Read_File(folder / "memory.bin").size(), 114688u);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Service_Panel_Test, Writes_Go_To_Their_Areas_And_An_Empty_File_Closes_At_The_First_Tick)
{
  // The 300 bytes go out as three 128-byte external writes at 0x000, 0x080 and 0x100, as the
  // expected log shows.
  Bytes pg = Random_Bytes(300, 2);
  Write_File(folder / "pg.bin", pg);
  window.Choose_File = [&](bool) { return folder / "pg.bin"; };
  window.Button7Click();
  ASSERT_TRUE(Process_Events_Until([&] { return !progress.isVisible(); }));
  Bytes external = sim->External_Memory();
  EXPECT_TRUE(std::equal(pg.begin(), pg.end(), external.begin()));

  Write_File(folder / "empty.bin", {});
  window.Choose_File = [&](bool) { return folder / "empty.bin"; };
  // An empty file still opens the progress window, which must then close on its own.
  window.Button6Click();
  EXPECT_TRUE(progress.isVisible());
  ASSERT_TRUE(Process_Events_Until([&] { return !progress.isVisible(); }));

  window.Choose_File = [&](bool) { return std::string(); };  // cancelled: nothing happens
  window.Button10Click();
  EXPECT_FALSE(progress.isVisible());
  window.Button1Click();
  // Waiting for the engine to go idle before the next click keeps each request's frames in click
  // order in the log.
  ASSERT_TRUE(window.Ser_Engine()->Wait_Idle_For(static_cast<int>(Wait_Limit.count())));
  window.BitBtn1Click();
  ASSERT_TRUE(window.Ser_Engine()->Wait_Idle_For(static_cast<int>(Wait_Limit.count())));
  // The four clicks after the writes each leave one IDENTITY read, the cancelled Button10
  // included. ERASE follows Button1's read and RESET follows BitBtn1's.
  Process_Events_Until([&] { return sim->Frame_Log().size() >= 10; });
  std::vector<std::string> log = sim->Frame_Log();
  std::vector<std::string> expected = {"IDENTITY 00 078000", "WRITE 01 000000", "WRITE 01 000080", "WRITE 01 000100",
                                       "IDENTITY 00 078000", "IDENTITY 00 078000", "IDENTITY 00 078000", "ERASE 01 000000",
                                       "IDENTITY 00 078000", "RESET 00 000000"};
  EXPECT_EQ(log, expected);
}

TEST_F(Service_Panel_Test, Failed_Identity_Warns_Protection_And_Requests_Nothing)
{
  // The fixture's gateway is dropped, and a new one on another link answers with identity
  // 0x12345678, which must be refused.
  sim->Stop();
  sim.reset();
  Sim_Options options;
  options.link = folder / "other";
  options.start_in_boot = true;
  options.identity = 0x12345678;
  Gateway_Sim other(options);
  std::string error;
  ASSERT_TRUE(other.Start(error));
  Engine_Clock other_clock(Fast, Least_Wait_Ms);
  // The second window has its own clock but shares the fixture's progress window and message
  // recorder.
  TFUpdate second({}, &progress, other_clock);
  second.CB_ComPort->setEditText(QString::fromStdString(options.link));
  second.Button2Click();
  // Any file request fails the test, because the identity check must stop the action before a file
  // is asked for.
  second.Choose_File = [&](bool) -> std::string {
    ADD_FAILURE() << "no file may be asked for";
    return "";
  };
  second.Button3Click();
  second.Button1Click();
  // Button3 and Button1 each show one Protection warning.
  EXPECT_EQ(messages.shown, (std::vector<Shown_Box>{{Box_Kind::Warning, "Protection"}, {Box_Kind::Warning, "Protection"}}));
  second.Button12Click();
  EXPECT_EQ(second.Label9->text(), "NO");
  // Three frames means one identity read each for Button3, Button1 and Button12, and no other
  // request.
  EXPECT_EQ(other.Frame_Log().size(), 3u);
}

namespace {
class Paced_Service_Panel_Test : public Service_Panel_Test {
 protected:
  // This is set before SetUp runs, so the gateway answers at the pace of a 115200-baud line.
  Paced_Service_Panel_Test() { baud = 115200; }
};
}  // namespace

TEST_F(Paced_Service_Panel_Test, Cancel_Stops_A_Read_And_Keeps_The_Blocks_Read)
{
  // A paced line needs the real time-outs.
  window.Choose_File = [&](bool) { return folder / "part.bin"; };
  Engine_Clock real(1, Least_Wait_Ms);
  TFprogress real_progress(real);
  TFUpdate real_window({}, &real_progress, real);
  real_window.CB_ComPort->setEditText(QString::fromStdString(folder / "gateway"));
  real_window.Button2Click();
  real_window.Choose_File = window.Choose_File;
  real_window.Button3Click();
  ASSERT_TRUE(real_progress.isVisible());
  // Cancels once nciclo reaches 3, so the file holds at least three 128-byte blocks but stays
  // under 0x10000 bytes.
  Process_Events_Until([&] { return real_window.Ser_Engine()->nciclo.load() >= 3; });
  real_progress.BitBtn1->click();
  ASSERT_TRUE(Process_Events_Until([&] { return !real_progress.isVisible(); }));
  size_t size = Read_File(folder / "part.bin").size();
  EXPECT_GE(size, 3u * 128);
  EXPECT_LT(size, 0x10000u);
}

TEST(TFUpdate_Faces, Closing_Before_The_Sequence_Starts_Leaves_The_Gateway_Alone)
{
  Temp_Folder folder;
  Sim_Options options;
  options.link = folder / "gateway";
  Gateway_Sim sim(options);
  std::string error;
  ASSERT_TRUE(sim.Start(error)) << error;
  Write_File(folder / "fw.sim", Random_Bytes(200, 1));
  Engine_Clock clock(Fast, Least_Wait_Ms);
  TFprogress progress(clock);
  TFUpdate window({options.link, "FW", "NO", "NO", "NO", folder / "fw.sim", folder.Path() + "/"}, &progress, clock);
  window.show();
  window.close();
  // Past the start delay, the sequence must not run once the window is closed: a timer started after
  // the window's has run out, so the window's would have run out too.
  bool past_start = false;
  QTimer::singleShot(window.T_Avvio_Auto->interval(), [&] { past_start = true; });
  ASSERT_TRUE(Process_Events_Until([&] { return past_start; }));
  EXPECT_FALSE(window.Sequence_Ended());
  EXPECT_EQ(window.Ser_Engine(), nullptr);
  EXPECT_TRUE(sim.Frame_Log().empty());
  // Closing before the start gives exit code 1, no engine and an empty frame log.
  EXPECT_EQ(window.Exit_Code(), 1);
}
