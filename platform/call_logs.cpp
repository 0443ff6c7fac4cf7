/*
 * Holds one process-wide flag, off at start, that tests switch on.
 */
#include "platform/call_logs.h"

namespace platform {
namespace {
bool kept = false;
}

void KeepCallLogsForTesting(bool keep) { kept = keep; }
bool CallLogsKept() { return kept; }

}  // namespace platform
