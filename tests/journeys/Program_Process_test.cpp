// The built configurator as its own process, on the offscreen platform, in a program folder of its own.
#include "base/Model_Table.h"
#include "base/USetting.h"
#include "support/Child_Program.h"
#include "support/Temp_Folder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <ranges>
#include <thread>

namespace fs = std::filesystem;

TEST(Program_Process, ComesUpStaysUpAndEndsCleanlyOnSigterm)
{
  Temp_Folder folder{"fabrivo_program"};
  const std::string program = folder / "fabrivo";
  fs::copy_file(FABRIVO_PROGRAM, program);
  Child_Program fabrivo(program, {}, {{"QT_QPA_PLATFORM=offscreen"}, ""});
  ASSERT_TRUE(fabrivo.Started());

  const bool up = Wait_Until([&] { return fabrivo.Ended_With() >= 0 || fs::is_directory(folder / "LANGUAGE"); });
  ASSERT_EQ(fabrivo.Ended_With(), -1) << "the program ended at start";
  ASSERT_TRUE(up) << "the program did not create its folders beside itself";
  for (const char* created : {"PROJECTS", "MASTER", "SETTING", "LANGUAGE"}) EXPECT_TRUE(fs::is_directory(folder / created)) << created;

  // Nothing to wait for here: a program that ends by itself would do so in this second.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(fabrivo.Ended_With(), -1) << "the program did not stay up";

  fabrivo.Signal(SIGTERM);
  const int exit_code = fabrivo.Wait();
  ASSERT_GE(exit_code, 0) << "SIGTERM did not end the program";
  EXPECT_EQ(exit_code, 0);
  // The test is built once for every model: the program's own model names its settings file.
  const bool settings_saved = std::ranges::any_of(std::views::iota(0, Model_Count),
                                                  [&](int model) { return fs::exists(folder / Setting_File_Name(model)); });
  EXPECT_TRUE(settings_saved) << "closing the main window saves the settings";
}
