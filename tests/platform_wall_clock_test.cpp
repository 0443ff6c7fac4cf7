// The scheduler as the running game has it: no virtual clock, the drivers
// pump due ticks from the Qt event loop, and every modal wait (a modal
// window, a message box, DoEvents) runs a loop of its own in which the timers
// go on ticking. The time is a clock the test moves, so what ticks when is
// certain; the Qt timers behind the drivers fire as soon as the tick they
// were set for is due on that clock, or at most one interval later.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/timer.h"

namespace {

using platform::Timer;

class Dialog : public platform::Form {
 public:
  Dialog() : Form("Dialog", platform::WindowStyle::Dialog) {}
  QPushButton* ok = nullptr;
  int ticks = 0;

 protected:
  void Form_Load() override {
    SetWindowSize(200, 120);
    ok = platform::MakeButton(Client(), 60, 40, 80, 24, "OK", [this] { Unload(); });
    NewTimer(10, true, [this] { ++ticks; });
  }
};

class WallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetScreenSizeForTesting(1024, 768);
    platform::SetMsgBoxResponder(nullptr);
    platform::SetModalResponder(nullptr);
    platform::UseWallClockForTesting([this] { return now_; });
    platform::StartTickDriver();
  }
  void TearDown() override {
    platform::UseWallClockForTesting(nullptr);
    platform::SetMsgBoxResponder(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Runs the event loop, as the running game does, until `done` holds; false
  // when it did not within five seconds (then every modal wait still open is
  // closed, so that a wait that never ends fails the test instead of hanging).
  static bool RunUntil(const std::function<bool()>& done) {
    bool late = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      late = true;
      for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i)
        QApplication::activeModalWidget()->close();
    });
    guard.start(5000);
    while (!done() && !late) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return !late;
  }
  // Moves the clock on, then lets the event loop run until a driver has woken
  // the program for the ticks due by then.
  void Pass(int64_t ms) {
    now_ += ms;
    const int64_t woken = platform::DriverWakeups();
    ASSERT_TRUE(RunUntil([&] { return platform::DriverWakeups() > woken; })) << "at " << now_;
  }

  int64_t now_ = 1000;
};

TEST_F(WallClockTest, DueTicksRunFromTheEventLoopInTimeOrder) {
  std::string order;
  Timer slow([&] { order += 's'; }, 30, true);
  Timer fast([&] { order += 'f'; }, 10, true);
  for (int pass = 0; pass < 6; ++pass) Pass(10);
  EXPECT_EQ(order, "ffsfffsf");
}

TEST_F(WallClockTest, ALateTimerTicksOnceAndThenAWholeIntervalOn) {
  int ticks = 0;
  Timer t([&] { ++ticks; }, 10, true);
  Pass(100);  // the program was busy for ten intervals
  EXPECT_EQ(ticks, 1) << "missed ticks do not come in a burst";
  Pass(5);
  EXPECT_EQ(ticks, 1);
  Pass(5);
  EXPECT_EQ(ticks, 2);
}

TEST_F(WallClockTest, AQuietScreenDoesNotWakeTheProgram) {
  int ticks = 0;
  Timer t([&] { ++ticks; }, 10, true);
  Pass(10);
  ASSERT_EQ(ticks, 1);
  t.SetEnabled(false);
  now_ += 100;
  const int64_t woken = platform::DriverWakeups();
  // Longer than the driver was set for when the timer went off.
  bool waited = false;
  QTimer::singleShot(30, [&] { waited = true; });
  ASSERT_TRUE(RunUntil([&] { return waited; }));
  EXPECT_EQ(platform::DriverWakeups(), woken);
  EXPECT_EQ(ticks, 1);

  t.SetEnabled(true);
  Pass(10);
  EXPECT_EQ(ticks, 2);
}

// A click handler that waits in a modal window, and a message box over that
// window: every timer goes on ticking at each level, the waiting handlers'
// own timers included, and each wait ends when its window goes.
TEST_F(WallClockTest, TimersTickThroughNestedModalWaitsAndOnAfterThem) {
  Dialog dialog;
  // Time passes as the game runs: every tick of this timer is 10 ms later.
  Timer clockwork([&] { now_ += 10; }, 10, true);
  int outer = 0, inDialog = 0, inBox = 0, afterBox = 0;
  bool boxClosed = false, dialogReturned = false;
  Timer opener(
      [&] {
        if (++outer != 1) return;
        dialog.ShowModal();
        dialogReturned = true;
      },
      10, true);
  Timer watcher(
      [&] {
        if (dialogReturned || !dialog.IsLoaded()) return;
        ++inDialog;
        if (inDialog == 5) {
          platform::MsgBox("Ouch!");
          boxClosed = true;
        }
        if (boxClosed && ++afterBox == 5) QTest::mouseClick(dialog.ok, Qt::LeftButton);
      },
      10, true);
  Timer closer(
      [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || boxClosed) return;
        if (++inBox == 5) QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      },
      10, true);
  now_ += 10;
  ASSERT_TRUE(RunUntil([&] { return dialogReturned; }));
  EXPECT_TRUE(boxClosed);
  EXPECT_EQ(inBox, 5);
  EXPECT_EQ(afterBox, 5);
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_GE(dialog.ticks, 10) << "the dialog's own timer ticks while it waits";
  EXPECT_GE(outer, 10) << "the waiting handler's own timer ticks on behind the dialog";

  // Back at the top: the drivers of the waits are gone, and ticks go on.
  clockwork.SetEnabled(false);
  const int before = outer;
  Pass(10);
  EXPECT_EQ(outer, before + 1);
}

// A screen goes (unloaded, or hidden) while a question it asked waits and a
// notice waits over the question: both go with it, answered as their Esc key
// would, and the handlers waiting in them go on.
TEST_F(WallClockTest, BoxesGoWithTheWindowTheyWaitOver) {
  struct Case {
    const char* what;
    bool unload;  // else hidden
  } cases[] = {{"unloaded", true}, {"hidden", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dialog dialog;
    dialog.Show();
    QApplication::setActiveWindow(dialog.Window());
    Timer clockwork([&] { now_ += 10; }, 10, true);
    int question = 0, notice = 0;  // the answers the waiting handlers got
    Timer asker(
        [&] {
          if (question) return;
          question = -1;
          question = platform::MsgBox("Sure?", platform::MsgButtons::YesNo);
        },
        10, true);
    Timer noticer(
        [&] {
          if (notice || question != -1) return;
          notice = -1;
          notice = platform::MsgBox("Look!");
        },
        10, true);
    Timer goer(
        [&] {
          if (notice != -1 || !dialog.IsVisible()) return;
          if (c.unload)
            dialog.Unload();
          else
            dialog.Hide();
        },
        10, true);
    now_ += 10;
    ASSERT_TRUE(RunUntil([&] { return question > 0; }));
    EXPECT_EQ(question, platform::vbNo);
    EXPECT_EQ(notice, platform::vbOK);
    EXPECT_EQ(dialog.IsLoaded(), !c.unload);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    if (dialog.IsLoaded()) dialog.Unload();
  }
}

TEST_F(WallClockTest, AHandlerWaitingWithDoEventsLetsTheOtherTimersTick) {
  int moved = 0;
  bool waiting = false, waited = false;
  Timer clockwork([&] { now_ += 10; }, 10, true);
  Timer mover([&] { ++moved; }, 10, true);
  Timer waiter(
      [&] {
        if (waiting || waited) return;
        waiting = true;
        while (moved < 20) platform::DoEvents();
        waited = true;
      },
      10, true);
  now_ += 10;
  ASSERT_TRUE(RunUntil([&] { return waited; }));
  EXPECT_EQ(moved, 20);
}

}  // namespace
