// Decoding a large modular GSD file (about 250 KB) from memory.
#include "Large_Gsd.h"
#include "profibus/UGSD.h"

#include <benchmark/benchmark.h>

static void Decode_Large_Modular_Gsd(benchmark::State& state)
{
  const std::string bytes = large_gsd::Large_Modular_Gsd();
  for (auto _ : state) {
    TGSD_File gsd;
    gsd.Decode_Bytes(bytes);
    benchmark::DoNotOptimize(gsd.Modules_List.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(Decode_Large_Modular_Gsd)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
