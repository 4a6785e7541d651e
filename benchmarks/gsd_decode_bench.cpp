// Decoding GSD files: one large modular file (about 250 KB) from memory, and a folder of 500 small
// maker files (2 to 20 KB) through Decode_File, as the network page and the compiler decode them.
//
// Times are the CPU time of the benchmark's thread (user and kernel), which a busy machine disturbs
// far less than the wall time. Each benchmark also times, in the same iterations, a baseline that
// does the plain work on the same bytes (copying them into a buffer; reading the files from disk) and reports the
// decode as a multiple of it ("x_copy", "x_read"), which stays comparable across machines and loads.
#include "Large_Gsd.h"
#include "Maker_Gsd_Folder.h"
#include "profibus/UGSD.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace {

// The CPU time of the calling thread.
struct Thread_Clock {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::time_point<Thread_Clock>;
  static time_point now()
  {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time_point(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
  }
};
using Clock = Thread_Clock;

double Seconds(Clock::duration time) { return std::chrono::duration<double>(time).count(); }

// Times `baseline` and then `work` in every iteration; the iteration time is that of `work`.
template <typename Work, typename Baseline>
void Run_Against_Baseline(benchmark::State& state, const char* ratio_name, Work&& work, Baseline&& baseline)
{
  Clock::duration work_time{};
  Clock::duration baseline_time{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    baseline();
    const Clock::time_point middle = Clock::now();
    work();
    const Clock::time_point end = Clock::now();
    baseline_time += middle - start;
    work_time += end - middle;
    state.SetIterationTime(Seconds(end - middle));
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["baseline_ms"] = Seconds(baseline_time) * 1000.0 / iterations;
  state.counters[ratio_name] = Seconds(work_time) / Seconds(baseline_time);
}

void Decode_Large_Modular_Gsd(benchmark::State& state)
{
  const std::string bytes = large_gsd::Large_Modular_Gsd();
  std::string copy(bytes.size(), '\0');  // the baseline copies into memory it already has
  Run_Against_Baseline(
      state, "x_copy",
      [&] {
        TGSD_File gsd;
        gsd.Decode_Bytes(bytes);
        benchmark::DoNotOptimize(gsd.Modules_List.data());
      },
      [&] {
        copy.assign(bytes);
        benchmark::DoNotOptimize(copy.data());
      });
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(Decode_Large_Modular_Gsd)->Unit(benchmark::kMillisecond)->UseManualTime();

// Reads a whole file with open and read into `buffer`: the least a decoder of the file must do.
size_t Read_Raw(const std::string& path, std::vector<char>& buffer)
{
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return 0;
  size_t total = 0;
  for (ssize_t got; (got = read(fd, buffer.data() + total, buffer.size() - total)) > 0;) total += static_cast<size_t>(got);
  close(fd);
  return total;
}

void Decode_File_Folder_Of_500_Maker_Gsd(benchmark::State& state)
{
  const maker_gsd::Maker_Gsd_Folder folder(500);
  std::vector<char> buffer(64 * 1024);
  size_t modules = 0;
  Run_Against_Baseline(
      state, "x_read",
      [&] {
        for (const std::string& file : folder.Files()) {
          TGSD_File gsd;
          gsd.NameFile_GSD = file;
          if (!gsd.Decode_File().Ok()) state.SkipWithError("a generated file was not decoded");
          modules += gsd.Modules_List.size();
        }
      },
      [&] {
        for (const std::string& file : folder.Files()) benchmark::DoNotOptimize(Read_Raw(file, buffer));
      });
  benchmark::DoNotOptimize(modules);
  state.counters["files"] = static_cast<double>(folder.Files().size());
  state.counters["time_per_file"] = benchmark::Counter(static_cast<double>(folder.Files().size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(folder.Bytes()));
}
BENCHMARK(Decode_File_Folder_Of_500_Maker_Gsd)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
