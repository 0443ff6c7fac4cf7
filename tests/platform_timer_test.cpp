// The scheduler behind every timer, on the virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/timer.h"

namespace {

using platform::AdvanceClock;
using platform::NowMs;
using platform::Timer;

class TimerTest : public ::testing::Test {
 protected:
  // Clears the responder that a test set, so a later test's message boxes don't reuse it and
  // advance the clock.
  void TearDown() override { platform::SetMsgBoxResponder(nullptr); }
};

TEST_F(TimerTest, IntervalsBelowTheResolutionRunAtIt) {
  struct Case { int interval; int ticksIn100ms; };
  // Intervals of 1 and 9 ms tick every 10 ms like an interval of 10, giving 10 ticks in 100 ms; 25
  // gives 4, 50 gives 2, and 0 never ticks.
  for (const Case c : {Case{1, 10}, Case{10, 10}, Case{9, 10}, Case{25, 4}, Case{50, 2},
                       Case{0, 0}}) {
    int ticks = 0;
    Timer t([&] { ++ticks; }, c.interval, true);
    AdvanceClock(100);
    EXPECT_EQ(ticks, c.ticksIn100ms) << "interval " << c.interval;
  }
}

TEST_F(TimerTest, EnablingStartsAFreshIntervalAndChangingTheIntervalRestartsIt) {
  std::vector<int64_t> at;
  Timer t([&] { at.push_back(NowMs()); }, 100, false);
  const int64_t start = NowMs();
  AdvanceClock(150);
  EXPECT_TRUE(at.empty()) << "a disabled timer never ticks";

  t.SetEnabled(true);
  AdvanceClock(60);
  // The first SetEnabled came at 150 ms, so the tick is due at 250; this call at 210 leaves that
  // deadline alone.
  t.SetEnabled(true);  // already on: no restart
  AdvanceClock(40);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(at[0], start + 250);

  AdvanceClock(30);
  // Called at 280 ms, so the next tick is due at 380, not at 350.
  t.SetInterval(100);  // restarts the countdown from now
  AdvanceClock(99);
  EXPECT_EQ(at.size(), 1u);
  AdvanceClock(1);
  EXPECT_EQ(at.size(), 2u);

  t.SetEnabled(false);
  t.SetEnabled(true);
  AdvanceClock(50);
  EXPECT_EQ(at.size(), 2u) << "off and on again starts a whole new interval";
  AdvanceClock(50);
  EXPECT_EQ(at.size(), 3u);
}

TEST_F(TimerTest, TicksFireInTimeOrder) {
  std::vector<char> order;
  Timer slow([&] { order.push_back('s'); }, 30, true);
  Timer fast([&] { order.push_back('f'); }, 10, true);
  // Both timers are due at 30 and 60 ms; there the slow timer's tick runs before the fast one's.
  AdvanceClock(60);
  EXPECT_EQ(std::string(order.begin(), order.end()), "ffsfffsf");
}

TEST_F(TimerTest, AHandlerWaitingInAMessageBoxKeepsEveryTimerTicking) {
  int own = 0, other = 0, boxes = 0;
  Timer* self = nullptr;
  Timer t(
      [&] {
        ++own;
        if (own == 1) {
          // Shown from inside the tick: a second of play goes by behind it.
          platform::MsgBox("Ouch!");
          ++boxes;
          // The box has already returned here, so the 100 ticks of this timer during its second
          // still count toward `own`.
          self->SetEnabled(false);
        }
      },
      10, true);
  self = &t;
  Timer o([&] { ++other; }, 100, true);
  platform::SetMsgBoxResponder([](const platform::MsgBoxCall&) {
    AdvanceClock(1000);
    return platform::vbOK;
  });
  AdvanceClock(10);
  EXPECT_EQ(boxes, 1);
  // The first tick is at 10 ms; the box's 1000 ms then add 100 ticks of 10 ms each.
  EXPECT_EQ(own, 101) << "the waiting handler's own timer ticks on meanwhile";
  EXPECT_EQ(other, 10);
}

TEST_F(TimerTest, AWaitThatLetsEventsRunMovesTheClockAndTicksOtherTimers) {
  int moved = 0, waits = 0;
  bool waited = false;
  const int64_t start = NowMs();
  Timer mover([&] { ++moved; }, 10, true);
  Timer waiter(
      [&] {
        if (waited) return;
        waited = true;
        while (moved < 20) {
          platform::DoEvents();
          ++waits;
        }
      },
      50, true);
  AdvanceClock(50);
  EXPECT_TRUE(waited);
  // The mover had ticked five times when the wait began; each wait moves the
  // clock by one step, in which it ticks once.
  EXPECT_EQ(waits, 15);
  EXPECT_EQ(moved, 20);
  // 50 ms before the wait began, plus 15 waits of 10 ms each.
  EXPECT_EQ(NowMs() - start, 200);
}

TEST_F(TimerTest, AHandlerMayStopAndDestroyTimersWhileTicking) {
  int ticks = 0;
  auto* victim = new Timer([&] { ++ticks; }, 10, true);
  Timer killer([&] { delete victim; victim = nullptr; }, 10, true);
  AdvanceClock(50);
  // Both timers are due at 10 ms, so the victim ticks at most once, and only if its tick runs
  // before the killer deletes it.
  EXPECT_LE(ticks, 1);
  EXPECT_EQ(victim, nullptr);
}

}  // namespace
