#pragma once
// The game's one clock and the scheduler behind every timer.
//
// The platform owns time. In the running game the clock is the wall clock and
// a driver pumps due ticks from the Qt event loop; in tests the clock is
// virtual and only moves when a test (or a wait inside the game) advances it,
// so ten seconds of play take milliseconds.
#include <cstdint>
#include <functional>

namespace platform {

// The shortest interval a timer really runs at: shorter intervals (the "1 ms"
// timers) tick every 10 ms.
inline constexpr int kTimerResolutionMs = 10;

// Milliseconds since the clock started (virtual or wall).
int64_t NowMs();

// Switches the whole program onto the virtual clock (tests). Resets it to 0.
void UseVirtualClock();
bool UsingVirtualClock();

// Tests of the wall-clock drivers: the program runs as on the wall clock (the
// drivers pump due ticks from the Qt event loop, modal windows run their own
// loops) but reads the time from `now`. An empty `now` goes back to the
// virtual clock.
void UseWallClockForTesting(std::function<int64_t()> now);

// Virtual clock: fires every due tick in time order until `ms` have passed.
// Ticks fired from inside a handler (nested) are allowed: that is exactly what
// happens while a handler waits in a message box.
void AdvanceClock(int64_t ms);

// Lets other events run while a handler waits (the original DoEvents): runs
// pending window events and due timer ticks. On the virtual clock it moves
// time on by one timer resolution step.
void DoEvents();

// Runs every tick that is due by now. The event-loop drivers call this.
void RunDueTimers();

// Timers call this when they are switched on or off, re-armed or destroyed:
// the driver wakes the program for the next due tick only.
void ScheduleChanged();

// While alive, keeps timer ticks flowing inside a nested event loop (a
// message box, a modal window): a Qt timer never fires again while its own
// handler is still running, so each nesting level gets its own driver.
class NestedTickDriver {
 public:
  NestedTickDriver();
  ~NestedTickDriver();
  NestedTickDriver(const NestedTickDriver&) = delete;
  NestedTickDriver& operator=(const NestedTickDriver&) = delete;

 private:
  void* timer_;
};

// Starts the top-level driver for the running game (after QApplication exists).
void StartTickDriver();

// How often the drivers have woken the program for due ticks (a measure of
// how quiet a still screen is).
int64_t DriverWakeups();

}  // namespace platform
