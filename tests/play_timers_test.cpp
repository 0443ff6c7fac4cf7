// The beat of each of the puzzle screen's timers, as the board shows it: the
// walking frames and the glint, the exit's animation, the trapdoors, the
// level clock, the shrink that ends an attempt, and the pictures of the play
// loop and of the celebration. Each is watched on the virtual clock from just
// before a tick to the first frame after it.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "platform/basic.h"
#include "tests/play_fixture.h"
#include "tests/shown_sprite.h"
#include "tests/timer_beats.h"

namespace zltest {
namespace {

class PlayTimersTest : public PlayTest {
 protected:
  // The moment the level started; every timer of the attempt counts from it.
  void StartAndNote() {
    Start();
    clock_.Started();
  }
  static const QImage& Board() { return Form().GameBox->Shown(); }
  static bool CelebrationShown() { return Form().Label1->text() == "Press any key to continue..."; }

  LevelClock clock_;
};

// What the player sees at the trapdoor: a door closed over the whole square,
// a door opening or closing (the pit shows at its right edge), or the pit.
enum Door { kClosed, kMoving, kOpen };

TEST_F(PlayTimersTest, EachSlowTimerMovesTheBoardOnAtItsTick) {
  using Look = std::function<int()>;
  struct Case {
    const char* what;
    std::function<void()> lay;
    std::function<void()> play;   // at the level's start
    std::function<Look()> watch;  // once the level has started
    std::vector<Beat> beats;
  };
  // The walking frame the board shows, 0 to 19.
  const auto walkingFrame = []() -> Look {
    const play::GameForm& f = Form();
    std::vector<int> all;
    for (int i = 0; i < 20; ++i) all.push_back(i);
    const int w = f.PlayerFrameWidth;
    const std::vector<Sprite> frames = StripSprites(
        f.PlayerPic[0], true, f.PlayerPic[1], w, all, [w](int i) { return w * i; }, f.TileSize,
        static_cast<int>(platform::RoundHalfEven(0.8 * f.TileSize)));
    return [frames] {
      return ShownSprite(Board(), {Form().PlayerPixX, Form().PlayerPixY}, frames);
    };
  };
  // The exit's frame the board shows, 0 to 5, or kShutExit.
  const auto exitFrame = []() -> Look {
    const play::GameForm& f = Form();
    const int T = f.TileSize;
    const std::vector<Sprite> sprites =
        ExitSprites(f.ExitPic[0], f.ExitPic[1], f.ExitFrameWidth, T);
    const QPoint at(T * (f.ExitX - 1), T * (f.ExitY - 1));
    return [sprites, at] { return ShownSprite(Board(), at, sprites); };
  };
  // The row of the crystal sheet that the red crystal at (5, 5) shows, 0 to 3.
  const auto glintRow = []() -> Look {
    const play::GameForm& f = Form();
    const int T = f.TileSize;
    std::vector<Sprite> rows;
    for (int r = 0; r < 4; ++r)
      rows.push_back({platform::Surface(T, T, platform::kBlack),
                      Stretched(f.CrystalHold, QRect(0, r * T, T, T), T, T)});
    return [rows, T] { return ShownSprite(Board(), {4 * T, 4 * T}, rows); };
  };
  // The trapdoor at (8, 8), by its first and last column: door or pit.
  const auto door = []() -> Look {
    return [] {
      const play::GameForm& f = Form();
      const int T = f.TileSize, x0 = 7 * T, y0 = 7 * T;
      const auto pitShows = [&](int i) {
        for (int j = 0; j < T; ++j)
          if ((Board().pixel(x0 + i, y0 + j) & 0xFFFFFF) !=
              (platform::ToQRgb(f.ScreenHold1.Pixel(x0 + i, y0 + j)) & 0xFFFFFF))
            return false;
        return true;
      };
      if (pitShows(0)) return pitShows(T - 1) ? int{kOpen} : -1;
      return pitShows(T - 1) ? int{kMoving} : int{kClosed};
    };
  };
  const Case cases[] = {
      // Every 70 ms a step further through his five frames walking right, 15
      // to 19, while he walks.
      {"the walking frames",
       [] {},
       [] {
         Form().mnuSpeed_Click(1);  // a pixel a tick: the step lasts a tile's ticks
         Form().OnKeyDown(kR, 0);
         Form().OnKeyUp(kR, 0);
       },
       walkingFrame,
       {{70, 15, 16}, {140, 16, 17}, {210, 17, 18}, {280, 18, 19}, {350, 19, 15}}},
      // He is on the button, which opens the exit, before the tick at 150 ms;
      // from then on the exit swings through its frames, 50 ms each.
      {"the open exit",
       [this] {
         Put(3, 2, "BT");
         Put(6, 2, "EX");
       },
       [] {
         Form().OnKeyDown(kR, 0);
         Form().OnKeyUp(kR, 0);
       },
       exitFrame,
       {{150, kShutExit, 0},
        {200, 0, 1},
        {250, 1, 2},
        {300, 2, 3},
        {350, 3, 4},
        {400, 4, 5},
        {450, 5, 4},
        {500, 4, 3},
        {550, 3, 2},
        {600, 2, 1},
        {650, 1, 0},
        {700, 0, 1}}},
      // The clock's fifth second starts a glint at the next of the 70 ms
      // ticks, at 5,040 ms, which step it through the sheet's rows and back.
      {"a crystal's glint",
       [this] { Put(5, 5, "CR"); },
       [] {},
       glintRow,
       {{5040, 0, 1}, {5110, 1, 2}, {5180, 2, 3}, {5250, 3, 2}, {5320, 2, 1}, {5390, 1, 0}}},
      // Every two seconds the door begins to open, or to close.
      {"a trapdoor",
       [this] { Floor(8, 8, "TR"); },
       [] {},
       door,
       {{2000, kClosed, kMoving}, {4000, kOpen, kMoving}, {6000, kClosed, kMoving}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewLevel();
    c.lay();
    StartAndNote();
    const Look look = c.watch();
    c.play();
    ExpectBeats(clock_, c.beats, look);
  }
}

// The play loop draws a new board every 10 ms while the hero walks, and the
// celebration every 10 ms while its sparks fly; nothing changes in between.
TEST_F(PlayTimersTest, ThePlayLoopAndTheCelebrationDrawEveryTenMilliseconds) {
  struct Case {
    const char* what;
    std::function<void()> lay;
    std::function<void()> play;  // leaves the clock on a tick
  };
  const Case cases[] = {
      {"the walking hero", [] {},
       [] {
         Form().mnuSpeed_Click(1);
         Form().OnKeyDown(kR, 0);
         Form().OnKeyUp(kR, 0);
       }},
      {"the celebration",
       [this] {
         Put(3, 2, "BT");
         Put(4, 2, "EX");
       },
       [this] {
         Press(kR, 300);
         Press(kR, 0);
         TicksUntil([] { return CelebrationShown(); });
         ASSERT_TRUE(CelebrationShown());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewLevel();
    c.lay();
    StartAndNote();
    c.play();
    const int64_t from = clock_.Now();
    QImage last = Board();
    for (int k = 1; k <= 8; ++k) {
      clock_.RunTo(from + 10 * k - 1);
      EXPECT_TRUE(Board() == last) << "1 ms before tick " << k;
      clock_.RunTo(from + 10 * k);
      EXPECT_FALSE(Board() == last) << "at tick " << k;
      last = Board();
    }
  }
}

// A shrink counts the tile's side down one pixel each 10 ms: the lose box or
// the celebration comes that many ticks after the hero began to shrink.
TEST_F(PlayTimersTest, AnAttemptEndsATileSidesTicksAfterTheHeroBeginsToShrink) {
  struct Case {
    const char* what;
    std::function<void()> lay;
    std::vector<int> keys;
    std::function<bool()> ended;
  };
  const Case cases[] = {
      {"a fall into a pit", [this] { Floor(3, 2, "P5"); }, {kR}, LoseBoxShown},
      {"a zapper's beam", [this] { Put(3, 6, "ZU"); }, {kR}, LoseBoxShown},
      {"the open exit",
       [this] {
         Put(3, 2, "BT");
         Put(4, 2, "EX");
       },
       {kR, kR},
       CelebrationShown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewLevel();
    c.lay();
    StartAndNote();
    for (size_t i = 0; i + 1 < c.keys.size(); ++i) Press(c.keys[i], 300);
    Press(c.keys.back(), 0);
    TicksUntil([] { return Form().Shrinking; });
    ASSERT_TRUE(Form().Shrinking);
    // The countdown's first tick comes at the moment of the main tick that
    // began the shrink, or 10 ms later, as two ticks due at one moment are
    // ordered: the end is looked for T - 1 ticks on and T ticks on.
    const int64_t began = clock_.Now();
    const int T = Form().TileSize;
    clock_.RunTo(began + 10 * (T - 1) - 1);
    EXPECT_FALSE(c.ended()) << (T - 1) << " ticks on";
    clock_.RunTo(began + 10 * T);
    EXPECT_TRUE(c.ended()) << T << " ticks on";
  }
}

// The level's time: the hero steps from the button into the open exit.
TEST_F(PlayTimersTest, TheLevelsTimeIsItsWholeSeconds) {
  const auto attempt = [this](int64_t ms) {
    NewLevel();
    platform::WriteAllLines(Path("times.dat"), std::vector<std::string>(1000));
    Put(3, 2, "BT");
    Put(4, 2, "EX");
    StartAndNote();
    Press(kR, 300);  // onto the button, before the exit
    clock_.RunTo(ms);
    Press(kR, 5);  // on to the main tick
    TicksUntil([] { return CelebrationShown(); }, 2000);
    EXPECT_TRUE(CelebrationShown());
    return clock_.Now();
  };
  ExpectTheTimeInWholeSeconds(
      attempt, [this] { return platform::ReadAllLines(Path("times.dat")).at(3); }, "ann");
}

}  // namespace
}  // namespace zltest
