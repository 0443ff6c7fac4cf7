#include "platform/signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/dispatch.h"

namespace platform {
namespace {

// The signal handler only writes a byte here; the game hears of it through
// the event loop, between two of its events, never in the middle of one.
int wakeFds[2] = {-1, -1};

void HandleSignal(int) {
  const int savedErrno = errno;  // the interrupted code may be about to read it
  const char byte = 1;
  const ssize_t ignored = ::write(wakeFds[1], &byte, 1);
  (void)ignored;
  errno = savedErrno;
}

}  // namespace

void OnTerminationSignal(std::function<void()> quit) {
  if (wakeFds[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, wakeFds) != 0) return;
  for (int fd : wakeFds) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  ::fcntl(wakeFds[1], F_SETFL, O_NONBLOCK);

  auto* notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read);
  QObject::connect(notifier, &QSocketNotifier::activated, [quit = std::move(quit)] {
    char byte;
    while (::recv(wakeFds[0], &byte, 1, MSG_DONTWAIT) > 0) {
    }
    HandlerScope scope;
    if (quit) quit();
  });

  struct sigaction action {};
  action.sa_handler = HandleSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    // A signal the game was started with ignored (a script's background
    // job, for one) stays ignored.
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(sig, &action, nullptr);
  }
}

}  // namespace platform
