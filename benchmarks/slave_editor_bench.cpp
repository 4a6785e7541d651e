// The click on "Modify Slave PROFIBUS" for a slave of the largest GSD file (256 KB) with 63 modules
// selected, on the network page of the running configurator: from the click to the slave editor shown
// and painted, in CPU time of the process. The click does what the user's does: the slave's GSD copy
// read and decoded, the stored selection rebuilt, every page filled, the editor laid out and drawn.
// Each iteration opens the editor and closes it with Cancel; first_ms is the first opening. Beside it,
// in every iteration, a bare Qt dialog of the editor's size with a dozen buttons is opened and painted the
// same way (bare_ms, bare_first_ms); ratio is the editor's mean over the bare dialog's.
#include "Dialog_Bench_Main.h"
#include "Large_Project.h"
#include "Paint_Wait.h"
#include "Running_Configurator.h"
#include "profibus/dialogs/UPROFI_Network.h"
#include "profibus/dialogs/UProfi_Dev.h"

#include <QPushButton>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int Selected = 63;

void Open_Editor_Largest_File_63_Modules(benchmark::State& state)
{
  large_gsd::Large_Project project({.slaves = 1, .modules_per_slave = Selected, .files = 1});
  Running_Configurator program(project.Folder());
  FPROFI_Network->open();
  if (Show_Until_Painted(*FPROFI_Network) < 0) state.SkipWithError("the network page was not painted");
  FPROFI_Network->TW->setCurrentItem(FPROFI_Network->TW->topLevelItem(0)->child(0));
  if (!Time_Openings(state, *FProfi_Dev, [] { FPROFI_Network->LbButton2->click(); })) return;
  FPROFI_Network->reject();
  if (FProfi_Dev->GSDFile.Selected_Modules.size() != Selected || !FProfi_Dev->Stored_Changes.empty())
    state.SkipWithError("the stored selection was not rebuilt");
  state.counters["file_kb"] = static_cast<double>(project.Largest_File_Bytes()) / 1024.0;
  state.counters["modules"] = static_cast<double>(FProfi_Dev->GSDFile.Selected_Modules.size());
}
BENCHMARK(Open_Editor_Largest_File_63_Modules)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) { return Run_Dialog_Benchmarks(argc, argv); }
