// Showing the network page for a 125-slave project whose slaves share ten large GSD files: the three
// files loaded and the tree filled and expanded. Showing reads only the records; no GSD file is decoded.
#include "Dialog_Bench_Main.h"
#include "Large_Project.h"
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "profibus/dialogs/UPROFI_Network.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

void Show_Page_125_Slaves(benchmark::State& state)
{
  large_gsd::Large_Project project;
  Path_Project = project.Folder();
  set_files();
  TFPROFI_Network page;
  for (auto _ : state) page.FormShow();
  const int slaves = page.TW->topLevelItem(0)->childCount();
  if (slaves != large_gsd::Slave_Count) state.SkipWithError("the tree does not show every slave");
  state.counters["slaves"] = slaves;
}
BENCHMARK(Show_Page_125_Slaves)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Run_Dialog_Benchmarks(argc, argv); }
