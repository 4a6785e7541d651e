// Writes its process id, its own path when ARG_RECORDER_WITH_NAME is set, and each argument, one per
// line, to the file named by ARG_RECORDER_OUT, then stays alive for ARG_RECORDER_SECONDS seconds
// (default 0). Linked under an updater's name, it stands in for that updater.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
  const char* out_path = std::getenv("ARG_RECORDER_OUT");
  if (!out_path) return 2;
  FILE* out = std::fopen(out_path, "w");
  if (!out) return 2;
  std::fprintf(out, "%d\n", static_cast<int>(getpid()));
  if (std::getenv("ARG_RECORDER_WITH_NAME")) std::fprintf(out, "%s\n", argv[0]);
  for (int i = 1; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
  std::fclose(out);
  const char* seconds = std::getenv("ARG_RECORDER_SECONDS");
  if (seconds) std::this_thread::sleep_for(std::chrono::seconds(std::atoi(seconds)));
  return 0;
}
