// Moments at which the puzzle screen used to lock up or lose a clear:
// "Restart" on a remix tower while the hero finishes his way into the exit,
// a hero who stepped off the flood button during the flood's wait, and an
// arrow held down into the open exit or into the water.
#include <QApplication>
#include <QKeyEvent>

#include "board/remix.h"
#include "tests/play_fixture.h"

namespace zltest {
namespace {

using SoftlockTest = PlayTest;

// A seed whose next draw of a remix variant is `want` (or, with
// `differ`, anything but it); the seed is left fixed so the draw comes next.
void SeedRemixDraw(int want, bool differ) {
  for (uint32_t seed = 1;; ++seed) {
    platform::FixRandomSeed(seed);
    const int v = 1 + static_cast<int>(platform::Int(platform::Rnd() * 3));
    if ((v == want) != differ) {
      platform::FixRandomSeed(seed);
      return;
    }
  }
}

// An arrow held down for `ms`, as the window system sends it to the focused
// board: the first press, the keyboard's half-second delay, then a repeat
// every 33 ms (each an auto-repeated release and press), then the release.
void HoldKey(int key, int ms) {
  play::GameForm& f = play::TheGameForm();
  const Qt::Key qtKey = key == platform::vbKeyLeft    ? Qt::Key_Left
                        : key == platform::vbKeyRight ? Qt::Key_Right
                        : key == platform::vbKeyUp    ? Qt::Key_Up
                                                      : Qt::Key_Down;
  const auto send = [&](QEvent::Type type, bool repeat) {
    if (!f.IsLoaded()) return;
    QWidget* window = f.Window();
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent event(type, qtKey, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(target, &event);
  };
  send(QEvent::KeyPress, false);
  platform::AdvanceClock(500);
  for (int t = 500; t < ms && f.IsLoaded(); t += 33) {
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    platform::AdvanceClock(33);
  }
  send(QEvent::KeyRelease, false);
}

TEST_F(SoftlockTest, RestartOnARemixTowerAsTheHeroEntersTheExit) {
  struct Case {
    const char* what;
    int boxOpenMs;     // how long "Level Remixed!" stays open
    bool clearStands;  // the hero finished his way into the exit meanwhile
  } cases[] = {
      {"the box is closed before he is gone: a fresh attempt", 100, false},
      {"he is gone before the box is closed: the clear stands", 1000, true},
  };
  // The row of cells of the file, (2, 2) to (5, 2), as the current remix
  // variant has put it: the hero's column, the exit's and the way between.
  const auto key = [] {
    const int v = core::RemixVariant;
    return board::RemixedX(5, v) > board::RemixedX(2, v) ? kR : kL;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewLevel();
    platform::WriteAllLines(core::SaveFilePath, {"secret"});
    core::RemixMode = true;
    core::RemixVariant = 1;
    Put(3, 2, "BT");
    Put(5, 2, "EX");
    Start();
    const int first = core::RemixVariant;
    ASSERT_EQ(Form().PlayerX, board::RemixedX(2, first));
    Press(key());
    Press(key());
    ASSERT_TRUE(Form().ExitOpen);

    // One key into the open exit, and "Restart" at once.
    Form().OnKeyDown(key(), 0);
    Form().OnKeyUp(key(), 0);
    TicksUntil([] { return play::TheGameForm().Shrinking; });
    ASSERT_TRUE(Form().PlayerWon);
    SeedRemixDraw(first, true);
    platform::SetMsgBoxResponder([&](const platform::MsgBoxCall&) {
      platform::AdvanceClock(c.boxOpenMs);
      return platform::vbOK;
    });
    Form().Label2_Click();
    platform::ReleaseRandomSeed();
    ASSERT_EQ(platform::MsgBoxLog().back().text, "Level Remixed!");

    if (c.clearStands) {
      EXPECT_TRUE(core::LevelDone);
      EXPECT_TRUE(Form().WinTimer->Enabled());  // the celebration goes on
      EXPECT_FALSE(Form().Label2->isVisible());
      EXPECT_EQ(core::RemixVariant, first);
    } else {
      // A complete fresh attempt on the new variant, ready to be cleared.
      EXPECT_FALSE(core::LevelDone);
      EXPECT_FALSE(Form().Shrinking);
      EXPECT_TRUE(Form().GameTimer->Enabled());
      EXPECT_TRUE(Form().Label2->isVisible());
      ASSERT_NE(core::RemixVariant, first);
      EXPECT_EQ(Form().PlayerX, board::RemixedX(2, core::RemixVariant));
      Press(key());
      Press(key());
      Press(key(), 2000);
      ASSERT_TRUE(core::LevelDone);
    }
    Run(200);
    // Any key ends the celebration and the level is recorded.
    Form().OnKeyDown(platform::vbKeySpace, 0);
    EXPECT_EQ(SaveBytes(), "secret\r\nfixture\r\n");
    EXPECT_FALSE(Form().IsLoaded());
    platform::SetMsgBoxResponder([](const platform::MsgBoxCall& call) {
      return call.buttons == platform::MsgButtons::YesNo ? platform::vbYes : platform::vbOK;
    });
    core::RemixMode = false;
  }
}

TEST_F(SoftlockTest, AHeroWhoLeftTheFloodButtonDuringTheWaitWalksOffItLater) {
  // A crate slides along the ice of row 4 while the hero steps up onto the
  // flood button, and off it again to the left before the crate is at rest.
  LayOutCrateBelowFloodButton();
  Start();
  ASSERT_TRUE(DuringTheFloodWait(
      [](play::GameForm& f) {
        int key = kL;
        f.OnKeyDown(key, 0);
        f.OnKeyUp(key, 0);
      },
      3000));
  EXPECT_TRUE(Form().ExitOpen);  // the flood came once the crate was at rest
  ASSERT_EQ(Form().PlayerX, 2);
  ASSERT_EQ(Form().PlayerY, 3);

  // Back onto the button, and off it again: both ways.
  Press(kR);
  ASSERT_EQ(Form().PlayerX, 3);
  Press(kL);
  EXPECT_EQ(Form().PlayerX, 2);
  Press(kR);
  Press(kD);
  EXPECT_EQ(Form().PlayerY, 4);
}

TEST_F(SoftlockTest, AnArrowHeldIntoTheOpenExitOrTheWaterEndsTheAttemptOnce) {
  // Held into the open exit: cleared once and recorded, and the keyboard's
  // repeats of the held key leave the celebration running; a fresh press of
  // the same key ends it.
  Put(3, 2, "BT");
  Put(5, 2, "EX");
  Start();
  Press(kR);
  Press(kR);
  ASSERT_TRUE(Form().ExitOpen);
  HoldKey(kR, 3000);
  EXPECT_EQ(TimesHeard("zap.wav"), 1);
  EXPECT_EQ(TimesHeard("exit.wav"), 1);
  EXPECT_EQ(SaveBytes(), "secret\r\nfixture\r\n");
  ASSERT_TRUE(Form().IsLoaded());
  EXPECT_TRUE(Form().WinTimer->Enabled());
  HoldKey(kR, 100);
  EXPECT_FALSE(Form().IsLoaded());
  EXPECT_TRUE(choice::TheChooseLevel2().IsLoaded());
  choice::TheChooseLevel2().Unload();

  // Held into the water: one splash, and the lose box when it is over.
  NewLevel();
  Floor(3, 2, "WA");
  Start();
  HoldKey(kR, 3000);
  EXPECT_EQ(TimesHeard("splash.wav"), 1);
  EXPECT_EQ(Form().PlayerSplashSlot, 1);
  EXPECT_FALSE(Form().MainTimer->Enabled());
  EXPECT_TRUE(LoseBoxShown());
}

}  // namespace
}  // namespace zltest
