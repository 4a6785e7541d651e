// The click on "PROFIBUS Network" with a 125-slave project open (eight modules a slave, ten GSD files
// of 180 to 256 KB, written by a process of its own): from the click in the running configurator's main
// window to the page shown and painted (its three files loaded, the tree of about 1,400 lines filled,
// expanded and drawn, the image handed to the window system), in CPU time of the process. Each iteration
// opens the page and closes it with Cancel, as a user does again and again; first_ms is the first
// opening. Beside it, in every iteration, a bare Qt dialog of the page's size with a dozen buttons is
// opened and painted the same way (bare_ms; bare_first_ms its first opening, what a new window of that
// size costs the first time it appears); ratio is the page's mean over the bare dialog's. rss_first_mb
// and rss_mb are the process's memory after the first and the last opening. On an X server, as a user's
// click is: xvfb-run -a env QT_QPA_PLATFORM=xcb network_page_bench
#include "Dialog_Bench_Main.h"
#include "Large_Project.h"
#include "Paint_Wait.h"
#include "Running_Configurator.h"
#include "profibus/dialogs/UPROFI_Network.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"

#include <QPushButton>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

int Tree_Lines(const QTreeWidgetItem* item)
{
  int lines = 1;
  for (int child = 0; child < item->childCount(); ++child) lines += Tree_Lines(item->child(child));
  return lines;
}

void Open_Network_Page_125_Slaves(benchmark::State& state)
{
  const large_gsd::Large_Project_Apart project;
  if (!project.Written()) {
    state.SkipWithError("the project was not written");
    return;
  }
  Running_Configurator program(project.Folder());
  double rss_first = 0;
  if (!Time_Openings(state, *FPROFI_Network, [] { FFabrivoneFirmWare->btn_Network->click(); },
                     [&] { rss_first = Memory_Mb("VmRSS"); }))
    return;
  const QTreeWidgetItem* root = FPROFI_Network->TW->topLevelItem(0);
  if (!root || root->childCount() != large_gsd::Slave_Count) state.SkipWithError("the tree does not show every slave");
  state.counters["tree_lines"] = root ? Tree_Lines(root) : 0;
  state.counters["rss_first_mb"] = rss_first;
  state.counters["rss_mb"] = Memory_Mb("VmRSS");
}
BENCHMARK(Open_Network_Page_125_Slaves)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv)
{
  if (argc == 3 && std::strcmp(argv[1], large_gsd::Fill_Project_Flag) == 0) {
    large_gsd::Write_Large_Project(argv[2]);
    return 0;
  }
  return Run_Dialog_Benchmarks(argc, argv);
}
