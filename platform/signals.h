#pragma once
// The termination signals: SIGTERM (kill, a logout, a shutdown), SIGINT
// (Ctrl+C in a terminal) and SIGHUP (the terminal the game was started from
// closing). Each one runs `quit` as a game event, from
// whatever event loop is running at the time; `quit` is expected to end the
// program the way the player's own "Quit" does.
#include <functional>

namespace platform {

void OnTerminationSignal(std::function<void()> quit);

}  // namespace platform
