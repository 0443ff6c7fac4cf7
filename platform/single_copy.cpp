#include "platform/single_copy.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/files.h"

namespace platform {
namespace {

// The locked folder and the descriptor that holds the lock, kept open for the
// whole run. It is closed on exec, so a program the game starts (the browser)
// never keeps the folder locked after the game has ended.
struct Held {
  std::string folder;
  int fd = -1;
};

Held& HeldLock() {
  static Held h;
  return h;
}

}  // namespace

bool TakeProgramFolder() {
  Held& h = HeldLock();
  const std::string folder = ProgramFolder();
  if (h.fd >= 0 && h.folder == folder) return true;
  if (h.fd >= 0) ::close(h.fd);
  h = Held{};
  // The folder itself is locked, so no file is needed: it works on a
  // read-only folder too, and leaves nothing behind.
  const int fd = ::open(QFile::encodeName(ToQtPath(folder)).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  int taken;
  do {
    taken = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  if (taken != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return !busy;
  }
  h = Held{folder, fd};
  return true;
}

}  // namespace platform
