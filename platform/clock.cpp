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
std::function<int64_t()> testWall;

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

// The wall-clock drivers: one single-shot Qt timer per nesting level (a Qt
// timer never fires again while its own handler is still running). Only the
// innermost one is armed, for the next due tick, and none while no timer is
// due, so a quiet screen does not wake the program at all.
std::vector<QTimer*>& Drivers() {
  static std::vector<QTimer*> drivers;
  return drivers;
}
QTimer* armedDriver = nullptr;
int64_t armedFor = 0;
int64_t wakeups = 0;

QTimer* MakeDriver() {
  auto* driver = new QTimer();
  driver->setTimerType(Qt::PreciseTimer);
  driver->setSingleShot(true);
  QObject::connect(driver, &QTimer::timeout, [driver] {
    if (armedDriver == driver) armedDriver = nullptr;
    ++wakeups;
    RunDueTimers();
    ScheduleChanged();
  });
  Drivers().push_back(driver);
  ScheduleChanged();
  return driver;
}

void DropDriver(QTimer* driver) {
  auto& drivers = Drivers();
  drivers.erase(std::remove(drivers.begin(), drivers.end(), driver), drivers.end());
  if (armedDriver == driver) armedDriver = nullptr;
  delete driver;
  ScheduleChanged();
}

}  // namespace

int64_t NowMs() {
  if (virtualClock) return virtualNow;
  return testWall ? testWall() : Wall().elapsed();
}

void UseVirtualClock() {
  virtualClock = true;
  virtualNow = 0;
}

bool UsingVirtualClock() { return virtualClock; }

void UseWallClockForTesting(std::function<int64_t()> now) {
  testWall = std::move(now);
  virtualClock = !testWall;
  if (virtualClock && armedDriver) armedDriver->stop();
  if (virtualClock) armedDriver = nullptr;
  ScheduleChanged();
}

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

void ScheduleChanged() {
  if (virtualClock || Drivers().empty()) return;
  QTimer* driver = Drivers().back();
  const Timer* next = nullptr;
  for (const Timer* t : TimerRegistry())
    if (t->Armed() && (!next || t->NextDue() < next->NextDue())) next = t;
  if (!next) {
    if (armedDriver) armedDriver->stop();
    armedDriver = nullptr;
    return;
  }
  if (armedDriver == driver && armedFor == next->NextDue() && driver->isActive()) return;
  if (armedDriver && armedDriver != driver) armedDriver->stop();
  armedDriver = driver;
  armedFor = next->NextDue();
  driver->start(static_cast<int>(std::clamp<int64_t>(armedFor - NowMs(), 0, 1 << 30)));
}

NestedTickDriver::NestedTickDriver() : timer_(virtualClock ? nullptr : MakeDriver()) {}

NestedTickDriver::~NestedTickDriver() {
  if (timer_) DropDriver(static_cast<QTimer*>(timer_));
}

int64_t DriverWakeups() { return wakeups; }

void StartTickDriver() {
  static QTimer* driver = nullptr;
  if (!driver && !virtualClock) driver = MakeDriver();
}

}  // namespace platform
