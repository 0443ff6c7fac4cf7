#include "platform/timer.h"

#include <algorithm>
#include <vector>

#include "platform/clock.h"
#include "platform/dispatch.h"

namespace platform {

std::vector<Timer*>& TimerRegistry();

namespace {
uint64_t nextOrder = 0;
}

Timer::Timer(std::function<void()> handler, int intervalMs, bool enabled)
    : handler_(std::move(handler)), interval_(intervalMs), order_(nextOrder++) {
  TimerRegistry().push_back(this);
  SetEnabled(enabled);
}

Timer::~Timer() {
  auto& timers = TimerRegistry();
  timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
  ScheduleChanged();
}

void Timer::Arm() {
  nextDue_ = NowMs() + std::max(interval_, kTimerResolutionMs);
  ScheduleChanged();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled && !enabled_) {
    enabled_ = true;
    Arm();
  } else if (!enabled && enabled_) {
    enabled_ = false;
    ScheduleChanged();
  }
}

void Timer::SetInterval(int ms) {
  interval_ = std::max(ms, 0);
  if (enabled_) Arm();
  else ScheduleChanged();
}

void Timer::Fire(int64_t now) {
  const int step = std::max(interval_, kTimerResolutionMs);
  nextDue_ += step;
  if (nextDue_ <= now && !UsingVirtualClock()) nextDue_ = now + step;
  // The handler may switch this timer off, unload its screen or wait in a
  // nested loop in which this very timer ticks again: work on a copy.
  auto handler = handler_;
  HandlerScope scope;
  if (handler) handler();
}

}  // namespace platform
