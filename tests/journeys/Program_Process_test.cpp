// The built configurator as its own process, on the offscreen platform, in a program folder of its own.
#include "base/Model_Table.h"
#include "base/USetting.h"
#include "support/Temp_Folder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <ranges>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

long long Wall_Ms()
{
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The started program; killed (SIGKILL) when the test leaves it running.
class Program {
 public:
  explicit Program(const std::string& path)
  {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, environ) != 0) pid_ = -1;
  }
  ~Program()
  {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool Started() const { return pid_ > 0; }
  // The exit code once the program has ended (128 + the signal when one ended it), else -1.
  int Ended_With()
  {
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  void Signal(int signal) const
  {
    if (pid_ > 0) kill(pid_, signal);
  }

 private:
  pid_t pid_ = -1;
};

bool Wait_For(const std::function<bool()>& condition, int timeout_ms)
{
  for (long long end = Wall_Ms() + timeout_ms; Wall_Ms() < end; std::this_thread::sleep_for(std::chrono::milliseconds(20)))
    if (condition()) return true;
  return condition();
}

}  // namespace

TEST(Program_Process, ComesUpStaysUpAndEndsCleanlyOnSigterm)
{
  Temp_Folder folder{"fabrivo_program"};
  const std::string program = folder / "fabrivo";
  fs::copy_file(FABRIVO_PROGRAM, program);
  Program fabrivo(program);
  ASSERT_TRUE(fabrivo.Started());

  int exit_code = -1;
  const bool up = Wait_For([&] { return (exit_code = fabrivo.Ended_With()) < 0 && fs::is_directory(folder / "LANGUAGE"); }, 10000);
  ASSERT_EQ(exit_code, -1) << "the program ended at start";
  ASSERT_TRUE(up) << "the program did not create its folders beside itself";
  for (const char* created : {"PROJECTS", "MASTER", "SETTING", "LANGUAGE"}) EXPECT_TRUE(fs::is_directory(folder / created)) << created;

  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(fabrivo.Ended_With(), -1) << "the program did not stay up";

  fabrivo.Signal(SIGTERM);
  ASSERT_TRUE(Wait_For([&] { return (exit_code = fabrivo.Ended_With()) >= 0; }, 10000)) << "SIGTERM did not end the program";
  EXPECT_EQ(exit_code, 0);
  // The test is built once for every model: the program's own model names its settings file.
  const bool settings_saved = std::ranges::any_of(std::views::iota(0, Model_Count),
                                                  [&](int model) { return fs::exists(folder / Setting_File_Name(model)); });
  EXPECT_TRUE(settings_saved) << "closing the main window saves the settings";
}
