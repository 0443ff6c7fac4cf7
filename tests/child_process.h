#pragma once
// Runs part of a test in a child process, for what a test process must not
// do to itself: writing with a small file-size limit (the disk "fills up"
// after `fileLimit` bytes of any one file, and the write fails with EFBIG as
// it would with ENOSPC).
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>

namespace zltest {

// With `killAtLimit`, a write past the limit kills the child instead (the
// default action of SIGXFSZ): a kill in the middle of that write.
//
// The child's exit status: what `body` returns, or 99 when it threw; a child
// killed by a signal gives 128 + the signal.
inline int RunInChild(const std::function<int()>& body, rlim_t fileLimit = RLIM_INFINITY,
                      bool killAtLimit = false) {
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, killAtLimit ? SIG_DFL : SIG_IGN);
    alarm(60);  // a child that hangs ends, and the test fails
    if (fileLimit != RLIM_INFINITY) {
      rlimit limit{fileLimit, fileLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    int code = 99;
    try {
      code = body();
    } catch (...) {
    }
    _exit(code);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace zltest
