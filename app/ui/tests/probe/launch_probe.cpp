// Started by the launcher tests: writes some output, can wait, can leave a
// mark in its working folder, and ends with the exit code or the abnormal end
// it is asked for. Arguments: none, or one of "exit=N", "crash", "sleep=MS",
// "mark" (writes probe.mark in the working folder), "orphan=MS" (leaves a
// process behind that holds the output for MS milliseconds), in any order.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv) {
  int code = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "exit=", 5) == 0) code = std::atoi(argv[i] + 5);
    if (std::strncmp(argv[i], "sleep=", 6) == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[i] + 6)));
    if (std::strcmp(argv[i], "mark") == 0)
      if (FILE* f = std::fopen("probe.mark", "w")) std::fclose(f);
    if (std::strcmp(argv[i], "crash") == 0) std::raise(SIGKILL);
    if (std::strncmp(argv[i], "orphan=", 7) == 0 && ::fork() == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[i] + 7)));
      std::printf("the orphan ends\n");
      return 0;
    }
  }
  for (int i = 0; i < 5000; ++i) std::printf("line %d of the probe's output\n", i);
  std::fprintf(stderr, "and some error output\n");
  return code;
}
