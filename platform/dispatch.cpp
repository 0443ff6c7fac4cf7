/*
 * Counts nested handler scopes and queues window destructions asked for inside them, running the
 * queue once the outermost scope ends.
 */
#include "platform/dispatch.h"

#include <vector>

namespace platform {
namespace {
int depth = 0;
std::vector<std::function<void()>>& Pending() {
  static std::vector<std::function<void()>> pending;
  return pending;
}
void Flush() {
  // Destroying a window can queue further destructions; take them all.
  while (!Pending().empty()) {
    // Moving out and then clearing leaves a known empty queue, so destructions this batch queues
    // form the next batch.
    auto batch = std::move(Pending());
    Pending().clear();
    for (auto& destroy : batch) destroy();
  }
}
}  // namespace

HandlerScope::HandlerScope() { ++depth; }

HandlerScope::~HandlerScope() {
  if (--depth == 0) Flush();
}

void DeferDestroy(std::function<void()> destroy) {
  if (depth == 0) {
    destroy();
    Flush();
  } else {
    Pending().push_back(std::move(destroy));
  }
}

}  // namespace platform
