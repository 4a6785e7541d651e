// Compiling a 125-slave project whose slaves share ten large modular GSD files (180 to 256 KB each).
#include "Large_Project.h"
#include "compiler/UCompiler.h"

#include <benchmark/benchmark.h>

namespace {

void Compile_125_Slaves(benchmark::State& state)
{
  large_gsd::Large_Project project;
  for (auto _ : state) {
    Compile_Result result = Create_Bank(13, project.Folder());
    if (!result.Ok()) state.SkipWithError(result.failure.c_str());
    benchmark::DoNotOptimize(result.images);
  }
}
BENCHMARK(Compile_125_Slaves)->Unit(benchmark::kMillisecond);

void Compile_And_Save_125_Slaves(benchmark::State& state)
{
  large_gsd::Large_Project project;
  for (auto _ : state) benchmark::DoNotOptimize(Compile_And_Save(13, project.Folder()));
}
BENCHMARK(Compile_And_Save_125_Slaves)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
