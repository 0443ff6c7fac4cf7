// "Quit" asks "Are you sure you want to quit?" and, while the question
// waits, the attempt goes on behind it. Whatever ends the attempt then (the
// hero lost, or the level cleared, on either play screen), every box that
// comes to the front is shown and answerable, and the game goes on to the
// screen that follows that ending.
//
// The game runs as it does for the player: the Qt event loop drives the
// timers on a clock the test moves, the boxes are real message boxes with
// loops of their own, and a player answers them with keys.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/timer.h"
#include "tests/paddle_fixture.h"
#include "tests/play_fixture.h"

namespace zltest {
namespace {

constexpr char kQuestion[] = "Are you sure you want to quit?";

struct Case {
  const char* what;
  bool cleared;          // the level is cleared under the question (else the hero is lost)
  Qt::Key answer;        // the player's key for the question once the attempt has ended
  bool towerCompleted;   // the level is its tower's last uncleared one
  platform::Form* next;  // the screen the game goes on to; null: the play screen stays
  bool recorded;         // the level is in the saved game afterwards
  bool tuneCloses;       // the level's tune is closed
};

// A player in front of the running game.
class Player {
 public:
  // `answer`: the key for the question, given once `ended` has held (0:
  // none); `wayOn`: what the player does once no box is left and the
  // attempt has ended (a key on the banner, "Continue--->").
  Player(Qt::Key answer, std::function<bool()> ended, std::function<void(Player&)> wayOn)
      : answer_(answer), ended_(std::move(ended)), wayOn_(std::move(wayOn)) {}

  // Clicks `quit`, then plays on until no box is open and `settled` holds.
  // False when the player could not go on (`fault` says why). Scripted
  // answers are off from here on: the caller puts its own back.
  bool Play(QWidget* quit, const std::function<bool()>& settled) {
    int64_t now = platform::NowMs();
    platform::SetMsgBoxResponder(nullptr);
    platform::UseWallClockForTesting([&now] { return now; });
    platform::StartTickDriver();
    {
      // Time passes as the game runs: each tick of this timer is 10 ms later.
      platform::Timer clockwork([&now] { now += 10; }, 10, true);
      platform::Timer eyes([this] { Look(); }, 10, true);
      now += 10;
      QTimer::singleShot(0, quit, [quit] {
        // The window clicked in is the active one, and the question opens over it.
        QApplication::setActiveWindow(quit->window());
        QTest::mouseClick(quit, Qt::LeftButton);
      });
      RunUntil([&] {
        return !fault.empty() || (!QApplication::activeModalWidget() && wentOn_ && settled());
      });
    }
    platform::UseWallClockForTesting(nullptr);
    return fault.empty();
  }

  // A key pressed and released on `at`, and a moment before the next one.
  void Press(QWidget* at, Qt::Key key) {
    pause_ = kPause;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(at, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(at, &up);
  }

  std::vector<std::string> met;  // the boxes that came to the front, in order
  std::string fault;             // what kept the player from going on

 private:
  // One look at the screen, as often as the game ticks.
  void Look() {
    if (!fault.empty()) return;
    over_ = over_ || ended_();
    if (pause_ > 0 && --pause_ > 0) return;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (!wentOn_ && asked_ && over_) {
        wentOn_ = true;
        pause_ = kPause;
        if (wayOn_) wayOn_(*this);
      }
      return;
    }
    const std::string text = box->text().toStdString();
    if (met.empty() || met.back() != text) met.push_back(text);
    asked_ = asked_ || text == kQuestion;
    // The box that holds every window of the game must be there to answer.
    if (!box->isVisible() || !box->isEnabled() || !OverAShownWindow(*box)) {
      fault = "\"" + text + "\" waits " +
              (!box->isVisible()   ? "hidden"
               : !box->isEnabled() ? "disabled"
                                   : "over a window that is gone");
      CloseEveryBox();  // so that the waits under it end and the test with them
      return;
    }
    if (text != kQuestion)
      Press(box, Qt::Key_Return);  // read, and OK
    else if (answer_ && over_)
      Press(box, answer_);
  }
  // The window the box opened over (through any box under it) is shown.
  static bool OverAShownWindow(const QWidget& box) {
    const QWidget* w = &box;
    while (w->parentWidget()) w = w->parentWidget();
    return w->isVisible();
  }
  static void CloseEveryBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->done(0);
  }
  // Runs the event loop until `done` holds. Should the game never get there,
  // every box still open is closed, so that the test ends.
  static void RunUntil(const std::function<bool()>& done) {
    bool late = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      late = true;
      CloseEveryBox();
    });
    guard.start(30000);
    while (!done() && !late) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

  Qt::Key answer_;
  std::function<bool()> ended_;
  std::function<void(Player&)> wayOn_;
  bool asked_ = false;   // the question has come
  bool over_ = false;    // the attempt has ended
  bool wentOn_ = false;  // and the player has gone on from it
  // Ticks of 10 ms the player takes after each key or click.
  static constexpr int kPause = 10;
  int pause_ = 0;
};

void AnswerEveryBoxAtOnce() {
  platform::SetMsgBoxResponder([](const platform::MsgBoxCall&) { return platform::vbOK; });
}

using PuzzleQuestionTest = PlayTest;

TEST_F(PuzzleQuestionTest, AnAttemptEndedUnderTheQuitQuestionGoesOnAsItsEndingDoes) {
  platform::Form* grid = &choice::TheChooseLevel2();
  const Case cases[] = {
      {"drowned, Yes: the level grid", false, Qt::Key_Return, false, grid, false, true},
      {"drowned, No: the lose box stays", false, Qt::Key_Escape, false, nullptr, false, false},
      {"cleared, Yes: the banner, then the ceremony", true, Qt::Key_Return, true,
       &ceremony::TheCongratsForm(), true, false},
      {"cleared, No: the banner, then the level grid", true, Qt::Key_Escape, false, grid, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (platform::Form* screen : OtherScreens())
      if (screen->IsLoaded()) screen->Unload();
    AnswerEveryBoxAtOnce();
    NewLevel();
    platform::WriteAllLines(core::SaveFilePath, {"secret"});
    core::TowerCompleted = c.towerCompleted;
    // On the hero's right: the water, or the button and then the exit.
    if (c.cleared) {
      Put(3, 2, "BT");
      Put(4, 2, "EX");
    } else {
      Floor(3, 2, "WA");
    }
    Start();
    core::MusicPlaying = true;
    if (c.cleared) Press(kR);
    ASSERT_FALSE(Form().PlayerLost);
    platform::ClearAudioLog();
    // One step more to the right, and at once "Quit".
    Form().OnKeyDown(kR, 0);
    Form().OnKeyUp(kR, 0);

    play::GameForm& f = Form();
    Player player(
        c.answer,
        [&f] {
          return f.IsLoaded() &&
                 (f.WinTimer->Enabled() || (f.PlayerLost && !f.MainTimer->Enabled()));
        },
        [&f](Player& p) {
          if (f.IsLoaded() && f.WinTimer->Enabled()) p.Press(f.Window(), Qt::Key_Space);
        });
    const bool played = player.Play(f.Label3, [&] { return !c.next || !f.IsLoaded(); });
    AnswerEveryBoxAtOnce();
    EXPECT_TRUE(played) << player.fault;
    if (!played) continue;
    EXPECT_EQ(player.met, std::vector<std::string>{kQuestion});

    if (c.next) {
      EXPECT_FALSE(f.IsLoaded());
      EXPECT_TRUE(c.next->IsVisible());
    } else {
      ASSERT_TRUE(f.IsLoaded());
      EXPECT_TRUE(LoseBoxShown());
      EXPECT_TRUE(f.Label2->isVisible());  // "Restart" is there to go on
    }
    EXPECT_EQ(SaveBytes(), c.recorded ? "secret\r\nfixture\r\n" : "secret\r\n");
    const auto& log = platform::AudioLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "mci CLOSE BGM"), c.tuneCloses ? 1 : 0);
  }
}

using PaddleQuestionTest = PaddleTest;

TEST_F(PaddleQuestionTest, AnAttemptEndedUnderTheQuitQuestionGoesOnAsItsEndingDoes) {
  platform::Form* grid = &choice::TheChooseLevel2();
  const Case cases[] = {
      {"missed: \"You Lose\", then the level grid", false, Qt::Key(0), false, grid, false, false},
      {"cleared, Yes: the banner, then the ceremony", true, Qt::Key_Return, true,
       &ceremony::TheCongratsForm(), true, false},
      {"cleared, No: the banner, then the level grid", true, Qt::Key_Escape, false, grid, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (platform::Form* screen :
         {grid, static_cast<platform::Form*>(&ceremony::TheCongratsForm())})
      if (screen->IsLoaded()) screen->Unload();
    AnswerEveryBoxAtOnce();
    platform::WriteAllLines(core::SaveFilePath, {"secret"});
    core::TowerCompleted = c.towerCompleted;
    level_ = core::LevelRecord();
    Put(5, 5, "BT");
    Put(11, 5, "EX");
    Start();
    paddle::BreakoutForm& f = Form();
    if (c.cleared) {
      // The button opens the exit; then the hero rises towards it.
      RiseInto(5);
      TicksUntil([&] { return f.ExitOpen; }, 100);
      ASSERT_TRUE(f.ExitOpen);
      RiseInto(11);
    } else {
      MouseTo(0);  // the paddle far to the left; the hero falls in the middle
    }

    Player player(
        c.answer, [&f] { return f.IsLoaded() && (f.PlayerLost || f.Command1->isVisible()); },
        [&f](Player&) {
          if (f.IsLoaded() && f.Command1->isVisible())
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        });
    const bool played = player.Play(f.Label3, [&] { return !f.IsLoaded(); });
    AnswerEveryBoxAtOnce();
    EXPECT_TRUE(played) << player.fault;
    if (!played) continue;
    std::vector<std::string> met{kQuestion};
    if (!c.cleared) met.push_back("You Lose");
    EXPECT_EQ(player.met, met);

    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(c.next->IsVisible());
    EXPECT_FALSE(shell::TheTitle().IsLoaded());
    EXPECT_EQ(platform::ReadFileBytes(core::SaveFilePath),
              c.recorded ? "secret\r\nBB-09\r\n" : "secret\r\n");
  }
}

}  // namespace
}  // namespace zltest
