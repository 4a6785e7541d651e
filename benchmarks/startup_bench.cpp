// The configurator's start-up as the user waits for it. Each iteration starts a fresh process that runs
// the program's real start-up (Start_Windows, as main does) in a program folder with its settings, a
// language file of every text and the last project, and, beside it, a fresh process that shows a bare Qt
// window with a dozen buttons. Both are timed in CPU time of the whole process, from the application
// object to the window shown and painted (the expose that paints it handled); the configurator's side
// also counts the memory set-up that the program's main does right before its application object.
//
// Time: the configurator's main window painted (its mean). Counters, each the median over the runs:
// the main window painted (painted_ms), the bare window (bare_ms), every form created (ready_ms, when
// the program takes the user's first input), and the ratios to the bare window of the run: ratio (to
// the painted main window), ready_ratio, and process_ratio (the CPU time of each whole process at its
// paint, loading the program included). Ratios are taken run by run, each of a pair started in the
// same moment, so that a machine busy for a while moves both sides of a ratio alike.
#include "Paint_Wait.h"
#include "Run_Self.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "platform/qt/Qt_Message_Box.h"
#include "base/Model_Table.h"
#include "base/ULanguage.h"
#include "base/USetting.h"
#include "shell/dialogs/Startup.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"
#include "support/Temp_Folder.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// `--start-once configurator|bare FOLDER` runs one start-up and prints its figures; `--fill FOLDER`
// writes the program folder that the benchmark uses, so that one start-up can be profiled on its own:
//   startup_bench --fill /tmp/f && valgrind --tool=callgrind startup_bench --start-once configurator /tmp/f
constexpr const char* Child_Flag = "--start-once";
constexpr const char* Fill_Flag = "--fill";

// A program folder as a user's: the settings name the last project and a language whose file holds
// every text.
void Fill_Program_Folder(const std::string& folder)
{
  const std::filesystem::path dir = folder;
  std::filesystem::create_directories(dir / "PROJECTS" / "Plant" / "bin");
  std::filesystem::create_directories(dir / "LANGUAGE");
  std::string language;
  for (int index = 0; index < Lang_Count; ++index)
    language += "STR" + std::to_string(index) + " = " + Lang(index) + "\r\n";
  Write_File_Atomic((dir / "LANGUAGE" / "Italiano.lng").string(), language);
  Program_Settings settings;
  settings.name_project = "Plant";
  settings.language_name = "Italiano";
  Write_Setting_File(settings, folder, Model_Type);
}

// Prints the CPU times from `start` (the application object) to the painted window and to `ready`, and
// the process's CPU time at the paint; the exit code tells whether the window was painted.
int Report(double start, double painted_at, double ready)
{
  std::printf("%.3f %.3f %.3f\n", painted_at - start, ready - start, painted_at);
  return painted_at < 0 ? 1 : 0;
}

int Start_Configurator(int argc, char** argv, const char* program_folder)
{
  const double start = Process_Cpu_Ms();
  Set_Up_Program_Memory();  // as the program's main, before its application object: counted
  Timed_Application app(argc, argv);
  Set_Application_Rules(app);
  Model_Type = 13;
  Qt_Message_Presenter presenter(QString::fromLatin1(Application_Title));
  Set_Message_Presenter(&presenter);
  Start_Windows(program_folder);
  presenter.Set_Parent(FFabrivoneFirmWare);
  const double ready = Process_Cpu_Ms();
  Free_All_Dialogs();
  Set_Message_Presenter(nullptr);
  return Report(start, app.Painted_At(), ready);
}

int Start_Bare_Window(int argc, char** argv)
{
  const double start = Process_Cpu_Ms();
  Timed_Application app(argc, argv);
  QWidget window;
  window.setFixedSize(694, 402);
  Add_Dozen_Buttons(window);
  window.show();
  for (int turn = 0; turn < 100000 && app.Painted_At() < 0; ++turn) QCoreApplication::processEvents();
  return Report(start, app.Painted_At(), app.Painted_At());
}

struct Child_Run {
  bool ok = false;
  double painted_ms = 0;  // from the application object to the painted window
  double ready_ms = 0;    // from the application object to every form created
  double process_ms = 0;  // the whole process until the paint, loading the program included
};

// Runs this program once more in the given mode and reads what it measured.
Child_Run Run_Child(const std::string& mode, const std::string& folder)
{
  Child_Run run;
  std::string text;
  run.ok = Run_Self({Child_Flag, mode, folder}, text) &&
           std::sscanf(text.c_str(), "%lf %lf %lf", &run.painted_ms, &run.ready_ms, &run.process_ms) == 3;
  return run;
}

// The middle value: a start-up that the machine happened to hold up moves it less than the mean.
double Median(std::vector<double> values)
{
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

void Start_Up_Beside_Bare_Window(benchmark::State& state)
{
  Temp_Folder program_folder("startup_bench");
  Fill_Program_Folder(program_folder.Path());
  std::vector<double> bare_painted, painted, ready, ratio, ready_ratio, process_ratio;
  bool bare_first = true;
  for (auto _ : state) {
    // Each goes first every other time: what one start leaves warm for the next favours neither.
    Child_Run bare, start;
    if (bare_first) bare = Run_Child("bare", program_folder.Path());
    start = Run_Child("configurator", program_folder.Path());
    if (!bare_first) bare = Run_Child("bare", program_folder.Path());
    bare_first = !bare_first;
    if (!bare.ok || !start.ok) {
      state.SkipWithError("a start-up did not paint its window");
      return;
    }
    state.SetIterationTime(start.painted_ms / 1e3);
    bare_painted.push_back(bare.painted_ms);
    painted.push_back(start.painted_ms);
    ready.push_back(start.ready_ms);
    ratio.push_back(start.painted_ms / bare.painted_ms);
    ready_ratio.push_back(start.ready_ms / bare.painted_ms);
    process_ratio.push_back(start.process_ms / bare.process_ms);
  }
  state.counters["bare_ms"] = Median(bare_painted);
  state.counters["painted_ms"] = Median(painted);
  state.counters["ready_ms"] = Median(ready);
  state.counters["ratio"] = Median(ratio);
  state.counters["ready_ratio"] = Median(ready_ratio);
  state.counters["process_ratio"] = Median(process_ratio);
}
BENCHMARK(Start_Up_Beside_Bare_Window)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

int main(int argc, char** argv)
{
  Use_Offscreen_Unless_Asked();
  if (argc == 4 && std::strcmp(argv[1], Child_Flag) == 0) {
    int qt_argc = 1;
    return std::strcmp(argv[2], "bare") == 0 ? Start_Bare_Window(qt_argc, argv) : Start_Configurator(qt_argc, argv, argv[3]);
  }
  Model_Type = 13;
  Load_Default_Language();
  if (argc == 3 && std::strcmp(argv[1], Fill_Flag) == 0) {
    Fill_Program_Folder(argv[2]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
