/*
 * Reports an unrecoverable error on stderr and in a message box, then ends with status 1, unless
 * tests made it throw.
 */
#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>

#include "platform/msgbox.h"

namespace platform {
namespace {
bool throws = false;
}

void Fatal(const std::string& message) {
  if (throws) throw FatalError(message);
  std::fprintf(stderr, "Zellora: %s\n", message.c_str());
  MsgBox(message);
  // _Exit flushes no streams, so all are flushed first.
  std::fflush(nullptr);
  std::_Exit(1);
}

void SetFatalThrows(bool value) { throws = value; }

}  // namespace platform
