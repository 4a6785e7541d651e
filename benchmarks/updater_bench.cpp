// Firmware write and read-back through the engine against the simulated gateway paced at 115200 baud.
// Reports the payload rate and its share of the line's limit for this protocol: a 128-byte block costs
// a 273-byte frame and a 5-byte "O.K." answer when written, a 15-byte request and a 258-character
// answer when read (10 bits a byte on the line).
#include "Gateway_Sim.h"
#include "support/Temp_Folder.h"
#include "updater/arm_usb.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

namespace {

// The gateway simulator's pacing, also used for the line limits below.
constexpr int Baud = 115200;
// 114688 bytes is 896 blocks of 128 bytes.
constexpr size_t Firmware_Size = 114688;
constexpr double Line_Bytes_Per_Second = Baud / 10.0;
// 115200 baud gives 11520 line bytes a second, and each 128-byte block written costs 273 + 5 = 278
// of them, so the limit is 11520 × 128 / 278 ≈ 5304 payload bytes a second, about 21.6 s for the
// whole image.
constexpr double Write_Limit = Line_Bytes_Per_Second * 128 / (273 + 5);
// Each block read costs 15 + 258 = 273 line bytes: 11520 × 128 / 273 ≈ 5401 B/s, about 21.2 s for
// the image.
constexpr double Read_Limit = Line_Bytes_Per_Second * 128 / (15 + 258);

struct Bench_Setup {
  // Members are built in declaration order, so `folder` already holds the temp folder's path here.
  // The firmware file is random bytes from a fixed seed, the same image on every run.
  Bench_Setup()
  {
    Sim_Options options;
    options.link = folder + "/gateway";
    options.start_in_boot = true;
    options.baud = Baud;
    sim = std::make_unique<Gateway_Sim>(options);
    std::string error;
    // A failed start is only printed; the later requests then fail or are refused.
    if (!sim->Start(error)) std::fprintf(stderr, "simulator: %s\n", error.c_str());
    std::mt19937 generator(1);
    std::ofstream out(folder + "/firmware.sim", std::ios::binary);
    for (size_t i = 0; i < Firmware_Size; ++i) out.put(static_cast<char>(generator()));
    out.close();
    engine = std::make_unique<Tarm_SER>(clock);
    engine->Com_Port = options.link;
    engine->Start();
    engine->Wait_Port_Init(2000);
  }
  // The engine goes before the simulator it is linked to.
  ~Bench_Setup()
  {
    engine.reset();
    sim.reset();
  }

  Temp_Folder temp{"updater_bench"};
  std::string folder = temp.Path();
  Engine_Clock clock;
  std::unique_ptr<Gateway_Sim> sim;
  std::unique_ptr<Tarm_SER> engine;
};

Bench_Setup& Setup()
{
  // Built on first use and shared by both benchmarks, so the simulator and engine start only once.
  static Bench_Setup setup;
  return setup;
}

template <class Request>
void Run_Transfer(benchmark::State& state, double limit, Request request)
{
  Bench_Setup& setup = Setup();
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    // A request that does not return 1 was not accepted, and the benchmark stops with an error.
    if (request(*setup.engine) != 1) {
      state.SkipWithError("request refused");
      return;
    }
    // Waits in one-second steps with no overall bound until the engine is idle.
    while (!setup.engine->Wait_Idle_For(1000)) {
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    state.SetIterationTime(seconds);
    if (setup.engine->Last_Operation_Failed.load()) {
      state.SkipWithError("transfer failed");
      return;
    }
    // Both directions are rated on the whole image size.
    double rate = Firmware_Size / seconds;
    state.counters["payload_B_per_s"] = rate;
    state.counters["line_limit_B_per_s"] = limit;
    state.counters["fraction_of_limit"] = rate / limit;
  }
}

void BM_Firmware_Write(benchmark::State& state)
{
  Run_Transfer(state, Write_Limit, [](Tarm_SER& engine) {
    engine.filename = Setup().folder + "/firmware.sim";
    uint32_t size = 0;
    return engine.write_mem_prg(0, size);
  });
}

void BM_Firmware_Read(benchmark::State& state)
{
  Run_Transfer(state, Read_Limit, [](Tarm_SER& engine) {
    engine.filename = Setup().folder + "/copy.bin";
    return engine.read_mem_prg(0, Firmware_Size);
  });
}

}  // namespace

// One iteration each, since a transfer at the line limit takes over 20 seconds.
BENCHMARK(BM_Firmware_Write)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Firmware_Read)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
