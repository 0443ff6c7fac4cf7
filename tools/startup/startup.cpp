// Starts the game a few times and prints how long each start took until the
// title's first paint, and the median:
//   DISPLAY=:NN build/bin/zl_startup [RUNS] [PROGRAM]
// The game reports its first paint itself (ZL_REPORT_FIRST_PAINT); each run
// is then ended with SIGTERM, as a logout would end it.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from the start to the first paint; negative when the game
// ended or said nothing within ten seconds.
double OneRun(const char* program) {
  int out[2];
  if (pipe(out) != 0) return -1;
  const long long start = NowNs();
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    setenv("ZL_REPORT_FIRST_PAINT", "1", 1);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  long long painted = 0;
  char buf[256];
  while (painted == 0 && NowNs() - start < 10'000'000'000LL) {
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
    const size_t at = text.find("first paint ");
    if (at != std::string::npos && text.find('\n', at) != std::string::npos)
      painted = std::atoll(text.c_str() + at + 12);
  }
  // Let the start-up that follows the paint finish before the next run.
  usleep(500'000);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  close(out[0]);
  return painted ? (painted - start) / 1e6 : -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const char* program = argc > 2 ? argv[2] : ZL_GAME;
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const double ms = OneRun(program);
    if (ms < 0) {
      std::fprintf(stderr, "run %d: no first paint reported\n", i + 1);
      return 1;
    }
    std::printf("run %d: %.1f ms\n", i + 1, ms);
    times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  std::printf("start to first paint: median %.1f ms, fastest %.1f, slowest %.1f (%d runs)\n",
              times[times.size() / 2], times.front(), times.back(), runs);
  return 0;
}
