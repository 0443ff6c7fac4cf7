#pragma once
// A timer control, as screens know it: Enabled and Interval, and a handler
// called on every tick. Ticks of all timers run on the one thread, one at a
// time, except that while a handler waits (message box, modal window,
// DoEvents) every enabled timer goes on ticking, its own included.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class Timer {
 public:
  explicit Timer(std::function<void()> handler = {}, int intervalMs = 0, bool enabled = false);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool Enabled() const { return enabled_; }
  // Turning a timer on starts a fresh interval; turning it on again while it
  // is on changes nothing.
  void SetEnabled(bool enabled);
  // A new interval restarts the countdown. An interval of 0 never ticks.
  void SetInterval(int ms);
  void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  // Scheduler's side.
  int64_t NextDue() const { return nextDue_; }
  bool Armed() const { return enabled_ && interval_ > 0; }
  void Fire(int64_t now);

 private:
  void Arm();
  std::function<void()> handler_;
  int interval_ = 0;
  bool enabled_ = false;
  int64_t nextDue_ = 0;
  uint64_t order_ = 0;
  friend struct TimerOrder;
 public:
  uint64_t Order() const { return order_; }
};

}  // namespace platform
