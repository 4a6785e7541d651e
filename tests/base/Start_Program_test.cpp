/*
 * Runs a recorder program through Start_Program and reads back the file named by ARG_RECORDER_OUT.
 * The first line of that file is the child's process id, followed by one line per argument.
 * ARG_RECORDER_SECONDS keeps the child running, so the wait limit can be reached. Fake_Clock lets
 * that limit pass without waiting for real. Its real_sleep flag adds real waits where a child has
 * to finish in real time.
 */
#include "base/Start_Program.h"
#include "base/ULanguage.h"
#include "platform/Message_Box.h"
#include "support/Temp_Folder.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

// Advances by the time asked for instead of sleeping; can be told to count real sleeps too.
class Fake_Clock : public Wait_Clock {
 public:
  // Starts far from zero, so a start time of 0 never appears.
  long long Now_Ms() override { return now; }
  void Sleep_Ms(int ms) override
  {
    now += ms;
    ++sleeps;
    // The fake time still advances by exactly `ms`, whatever the real sleep took.
    if (real_sleep) System_Wait_Clock().Sleep_Ms(ms);
  }
  long long now = 1000000;
  int sleeps = 0;
  bool real_sleep = false;
};

class Start_Program_Test : public ::testing::Test {
 protected:
  void SetUp() override
  {
    Load_Default_Language();
    // The child inherits this environment variable, which tells it where to record.
    setenv("ARG_RECORDER_OUT", out_file.c_str(), 1);
    unsetenv("ARG_RECORDER_SECONDS");
  }
  void TearDown() override
  {
    // A leftover value would keep the children of later tests running.
    unsetenv("ARG_RECORDER_SECONDS");
  }
  std::vector<std::string> Recorded()
  {
    std::ifstream in(out_file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  Temp_Folder folder{"args"};
  std::string out_file = folder / "args.txt";
};

}  // namespace

TEST_F(Start_Program_Test, ArgumentsArriveIntactAndTheRunEnds)
{
  Fake_Clock clock;
  clock.real_sleep = true;
  // Blanks, quotes, "$" and ";" must each arrive unchanged, as one argument each.
  const std::vector<std::string> arguments = {"/dev/ttyUSB0", "FW", "NO", "a b  c", "\"quoted\"", "/x/bin/", "$HOME;ls"};
  EXPECT_EQ(Start_Program(ARG_RECORDER_PATH, arguments, 0, clock), Start_Result::Ended);
  std::vector<std::string> lines = Recorded();
  // The extra line is the process id.
  ASSERT_EQ(lines.size(), arguments.size() + 1);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), arguments);
}

TEST_F(Start_Program_Test, GivesUpWaitingAfter150SecondsAndLeavesTheProgramRunning)
{
  setenv("ARG_RECORDER_SECONDS", "60", 1);
  Fake_Clock clock;
  const long long start = clock.now;
  EXPECT_EQ(Start_Program(ARG_RECORDER_PATH, {}, 0, clock), Start_Result::Abandoned);
  // The fake time advances by exactly the wait limit.
  EXPECT_EQ(clock.now - start, Start_Program_Wait_Limit_Ms);
  // Polled every 10 ms until the limit.
  EXPECT_EQ(clock.sleeps, Start_Program_Wait_Limit_Ms / 10);
  // The program is still there; end it.
  for (int tries = 0; Recorded().empty() && tries < 500; ++tries) System_Wait_Clock().Sleep_Ms(10);
  ASSERT_FALSE(Recorded().empty());
  const pid_t pid = std::stoi(Recorded().front());
  // kill with signal 0 only checks that the process id still exists.
  EXPECT_EQ(kill(pid, 0), 0);
  kill(pid, SIGKILL);
  // The next start reaps the abandoned program once it has ended: no zombie is left behind.
  for (int tries = 0; tries < 500 && kill(pid, 0) == 0; ++tries) {
    System_Wait_Clock().Sleep_Ms(10);  // a start refused while the kill has not landed yet returns at once
    unsetenv("ARG_RECORDER_SECONDS");
    Fake_Clock quick;
    quick.real_sleep = true;
    // The result is ignored. A zombie still answers kill(pid, 0), so the loop below ends only once
    // a start has reaped the child.
    Start_Program(ARG_RECORDER_PATH, {}, 0, quick);
  }
  EXPECT_NE(kill(pid, 0), 0);
}

TEST_F(Start_Program_Test, NoSecondProgramStartsWhileAnAbandonedOneStillRuns)
{
  setenv("ARG_RECORDER_SECONDS", "60", 1);
  Fake_Clock clock;
  ASSERT_EQ(Start_Program(ARG_RECORDER_PATH, {"first"}, 0, clock), Start_Result::Abandoned);
  for (int tries = 0; Recorded().empty() && tries < 500; ++tries) System_Wait_Clock().Sleep_Ms(10);
  ASSERT_EQ(Recorded().size(), 2u);
  const pid_t first = std::stoi(Recorded().front());

  Recorded_Messages boxes;
  // The first child is still alive, so the start is refused with error box 1247.
  EXPECT_EQ(Start_Program(ARG_RECORDER_PATH, {"second"}, 0, clock), Start_Result::Not_Started);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0], (Shown_Box{Box_Kind::Error, Lang(1247)}));
  // The real pause gives a wrongly started second child time to write. The file must still hold
  // only the first run.
  System_Wait_Clock().Sleep_Ms(50);
  EXPECT_EQ(Recorded(), (std::vector<std::string>{std::to_string(first), "first"}));

  // Once it has ended, the next program starts.
  kill(first, SIGKILL);
  unsetenv("ARG_RECORDER_SECONDS");
  Fake_Clock quick;
  quick.real_sleep = true;
  Start_Result result = Start_Result::Not_Started;
  // Retries until the kill has landed and the old child has been reaped.
  for (int tries = 0; tries < 500 && result == Start_Result::Not_Started; ++tries) {
    System_Wait_Clock().Sleep_Ms(5);
    result = Start_Program(ARG_RECORDER_PATH, {"third"}, 0, quick);
  }
  EXPECT_EQ(result, Start_Result::Ended);
  EXPECT_EQ(Recorded().back(), "third");
}

TEST_F(Start_Program_Test, AProgramThatCannotStartIsReportedInAnErrorBox)
{
  Recorded_Messages boxes;
  Fake_Clock clock;
  EXPECT_EQ(Start_Program("/no/such/USB_94104_Update", {"x"}, 0, clock), Start_Result::Not_Started);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, Box_Kind::Error);
  // rfind at position 0 checks that the text starts with this wording.
  EXPECT_EQ(boxes.shown[0].text.rfind("The program could not be started: /no/such/USB_94104_Update", 0), 0u);
  // A failed start returns without polling.
  EXPECT_EQ(clock.sleeps, 0);
}
