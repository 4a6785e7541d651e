// gateway_sim: the simulated gateway as a program, for the end-to-end tests of USB_94104_Update.
//   gateway_sim --link PATH [switches] [--dump-memory FILE] [--dump-external FILE] [--frame-log FILE]
// It runs until SIGTERM or SIGINT, then writes the program memory image, the external memory image
// and the frame log (one line per frame) to the files given.
#include "Gateway_Sim.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <pthread.h>

namespace {

void Write_Bytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv)
{
  Sim_Options options;
  std::string memory_file, external_file, log_file;
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "gateway_sim: %s needs a value\n", name.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (name == "--link") options.link = value();
    else if (name == "--start-in-boot") options.start_in_boot = true;
    else if (name == "--reappear-ms") options.reappear_ms = std::atoi(value().c_str());
    else if (name == "--never-return") options.never_return = true;
    else if (name == "--identity") options.identity = static_cast<uint32_t>(std::strtoul(value().c_str(), nullptr, 16));
    else if (name == "--silent-identity") options.silent_identity = true;
    else if (name == "--bad-identity-check") options.bad_identity_check = true;
    else if (name == "--refuse-write-once") options.refuse_write_once = std::atoi(value().c_str());
    else if (name == "--bad-read-check-once") options.bad_read_check_once = std::atoi(value().c_str());
    else if (name == "--corrupt-read") options.corrupt_read_address = std::strtol(value().c_str(), nullptr, 16);
    else if (name == "--vanish-after-writes") options.vanish_after_writes = std::atoi(value().c_str());
    else if (name == "--silent-writes") options.silent_writes = true;
    else if (name == "--vanish-after-crc") options.vanish_after_crc = true;
    else if (name == "--baud") options.baud = std::atoi(value().c_str());
    else if (name == "--dump-memory") memory_file = value();
    else if (name == "--dump-external") external_file = value();
    else if (name == "--frame-log") log_file = value();
    else {
      std::fprintf(stderr, "gateway_sim: unknown switch %s\n", name.c_str());
      return 2;
    }
  }
  if (options.link.empty()) {
    std::fprintf(stderr, "gateway_sim: --link is required\n");
    return 2;
  }
  // The signals are taken by sigwait below; blocked before the simulator's thread starts, so that it
  // inherits the mask and only this thread receives them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  Gateway_Sim sim(options);
  std::string error;
  if (!sim.Start(error)) {
    std::fprintf(stderr, "gateway_sim: %s\n", error.c_str());
    return 1;
  }
  int received = 0;
  sigwait(&stop_signals, &received);
  sim.Stop();
  if (!memory_file.empty()) Write_Bytes(memory_file, sim.Program_Memory());
  if (!external_file.empty()) Write_Bytes(external_file, sim.External_Memory());
  if (!log_file.empty()) {
    std::ofstream out(log_file, std::ios::trunc);
    for (const std::string& line : sim.Frame_Log()) out << line << '\n';
  }
  return 0;
}
