#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/dispatch.h"
#include "platform/timer.h"

namespace platform {

// The registry of live timers, in creation order.
std::vector<Timer*>& TimerRegistry() {
  static std::vector<Timer*> timers;
  return timers;
}

namespace {

bool virtualClock = false;
int64_t virtualNow = 0;

QElapsedTimer& Wall() {
  static QElapsedTimer wall;
  if (!wall.isValid()) wall.start();
  return wall;
}

// The armed timer due first (creation order breaks ties), or null.
Timer* EarliestDue(int64_t by, const std::vector<Timer*>& skip = {}) {
  Timer* best = nullptr;
  for (Timer* t : TimerRegistry()) {
    if (!t->Armed() || t->NextDue() > by) continue;
    if (std::find(skip.begin(), skip.end(), t) != skip.end()) continue;
    if (!best || t->NextDue() < best->NextDue() ||
        (t->NextDue() == best->NextDue() && t->Order() < best->Order()))
      best = t;
  }
  return best;
}

QTimer* MakeDriver() {
  auto* driver = new QTimer();
  driver->setTimerType(Qt::PreciseTimer);
  driver->setInterval(1);
  QObject::connect(driver, &QTimer::timeout, [] { RunDueTimers(); });
  driver->start();
  return driver;
}

}  // namespace

int64_t NowMs() { return virtualClock ? virtualNow : Wall().elapsed(); }

void UseVirtualClock() {
  virtualClock = true;
  virtualNow = 0;
}

bool UsingVirtualClock() { return virtualClock; }

void AdvanceClock(int64_t ms) {
  const int64_t target = virtualNow + std::max<int64_t>(ms, 0);
  while (Timer* t = EarliestDue(target)) {
    virtualNow = std::max(virtualNow, t->NextDue());
    t->Fire(virtualNow);
  }
  virtualNow = std::max(virtualNow, target);
}

void RunDueTimers() {
  const int64_t now = NowMs();
  // Each timer ticks at most once per pass: a slow handler does not make its
  // timer queue up ticks it missed.
  std::vector<Timer*> fired;
  while (Timer* t = EarliestDue(now, fired)) {
    fired.push_back(t);
    t->Fire(now);
  }
}

void DoEvents() {
  HandlerScope scope;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (virtualClock) {
    AdvanceClock(kTimerResolutionMs);
  } else {
    RunDueTimers();
    QThread::msleep(1);
  }
}

NestedTickDriver::NestedTickDriver() : timer_(virtualClock ? nullptr : MakeDriver()) {}

NestedTickDriver::~NestedTickDriver() { delete static_cast<QTimer*>(timer_); }

void StartTickDriver() {
  static QTimer* driver = nullptr;
  if (!driver && !virtualClock) driver = MakeDriver();
}

}  // namespace platform
