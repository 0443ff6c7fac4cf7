#pragma once
// What the tests of the play screens' timers share: a look of the screen
// watched from just before each tick of a timer to the first frame after it,
// and the level's time recorded for clears on either side of a second.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "play/records.h"

namespace zltest {

// The clock as an attempt at a level counts it: from the moment it started.
class LevelClock {
 public:
  void Started() { start_ = platform::NowMs(); }
  int64_t Now() const { return platform::NowMs() - start_; }
  // Runs the clock on to `ms` after the start.
  void RunTo(int64_t ms) const { platform::AdvanceClock(start_ + ms - platform::NowMs()); }

 private:
  int64_t start_ = 0;
};

// A look of the screen that changes at a tick of a timer, `at` ms after the
// level's start: `before` until just before it, `after` from the first frame
// after it.
struct Beat {
  int64_t at;
  int before, after;
};

// Runs the clock through `beats`, looking 1 ms before each tick and again
// in the frame after it.
inline void ExpectBeats(const LevelClock& clock, const std::vector<Beat>& beats,
                        const std::function<int()>& look) {
  for (const Beat& b : beats) {
    clock.RunTo(b.at - 1);
    EXPECT_EQ(look(), b.before) << "1 ms before the tick at " << b.at << " ms";
    clock.RunTo(b.at + 10);
    EXPECT_EQ(look(), b.after) << "in the frame after the tick at " << b.at << " ms";
  }
}

// The level's time is the whole seconds from its start to its clear: 2 for
// a clear at 2,990 ms, 3 at 3,010 ms. `attempt(ms)` starts the level afresh,
// sets the hero off on his way out `ms` after its start (5 ms before a
// frame), runs the clock on until the level is cleared and recorded, and
// gives the moment of the clear after the start. The way out takes the same
// time at every such moment: it is learnt from a first attempt.
inline void ExpectTheTimeInWholeSeconds(const std::function<int64_t(int64_t)>& attempt,
                                        const std::function<std::string()>& recorded,
                                        const std::string& player) {
  const int64_t takes = attempt(1005) - 1005;
  struct Case {
    int64_t clearedAt;
    int seconds;
  } cases[] = {{2990, 2}, {3010, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clearedAt);
    EXPECT_EQ(attempt(c.clearedAt - takes), c.clearedAt);
    EXPECT_EQ(recorded(), play::BestTimeLine(c.seconds, player));
  }
}

}  // namespace zltest
