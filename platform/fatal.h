#pragma once
// The one way the game stops on an error it cannot go on from: a message box
// that says what failed (naming the file), then the program ends with a
// non-zero exit status. Tests make it throw FatalError instead.
#include <stdexcept>
#include <string>

namespace platform {

struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fatal(const std::string& message);

// For tests: when set, Fatal throws FatalError(message) instead of showing a
// box and ending the process.
void SetFatalThrows(bool throws);

}  // namespace platform
