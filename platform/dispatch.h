#pragma once
// Every event the game handles (a tick, a key, a click, a paint) runs inside a
// HandlerScope. Windows that are unloaded while a handler is still running —
// the screen's own handler, or a modal dialog's nested wait under it — are
// destroyed only once the outermost handler has returned.
#include <functional>

namespace platform {

class HandlerScope {
 public:
  HandlerScope();
  ~HandlerScope();
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
};

// Runs `destroy` now when no handler is running, else after the outermost one.
void DeferDestroy(std::function<void()> destroy);

}  // namespace platform
