// The beat of the paddle screen's timers, as the player sees it: the hero
// turning through his poses, the open exit's animation and the level's time.
// Each is watched on the virtual clock from just before a tick to the first
// frame after it.
#include <functional>
#include <string>
#include <vector>

#include "tests/paddle_fixture.h"
#include "tests/shown_sprite.h"
#include "tests/timer_beats.h"

namespace zltest {
namespace {

int Nearest(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

class PaddleTimersTest : public PaddleTest {
 protected:
  // The moment the level started, the instructions closed at once; every
  // timer of the attempt counts from it.
  void StartAndNote() {
    Start();
    clock_.Started();
  }
  static const QImage& Shown() { return Form().FormPicture->Shown(); }

  LevelClock clock_;
};

TEST_F(PaddleTimersTest, ThePosesAndTheExitMoveOnAtTheirTicks) {
  using Look = std::function<int()>;
  struct Case {
    const char* what;
    std::function<Look()> watch;  // once the level has started
    std::vector<Beat> beats;      // ms after the level's start
  };
  // The pose the falling hero is seen in: the frame of his strip, 0, 5, 10
  // or 15.
  const auto pose = []() -> Look {
    const paddle::BreakoutForm& f = Form();
    const double w = f.PlayerFrameWidth;
    const std::vector<Sprite> poses = StripSprites(
        f.PlayerPic[0], true, f.PlayerPic[1], Nearest(w), {0, 5, 10, 15},
        [w](int i) { return Nearest(w * i); }, Nearest(f.TileSize), Nearest(0.8 * f.TileSize));
    return [poses] {
      const int seen = ShownSprite(Shown(), {Nearest(Form().PlayerPixX), Form().PlayerPixY}, poses);
      return seen < 0 ? seen : 5 * seen;
    };
  };
  // The frame of the open exit at (11, 5), 0 to 5, or kShutExit.
  const auto exitFrame = []() -> Look {
    paddle::BreakoutForm& f = Form();
    f.ExitOpen = true;  // as the button leaves it
    const std::vector<Sprite> sprites =
        ExitSprites(f.ExitPic[0], f.ExitPic[1], f.ExitFrameWidth, Nearest(f.TileSize));
    const QPoint at(f.BoardLeft + Nearest(f.TileSize * 10),
                    Nearest(f.BoardTop) + Nearest(f.TileSize * 4));
    return [sprites, at] { return ShownSprite(Shown(), at, sprites); };
  };
  const Case cases[] = {
      // Every 70 ms a quarter turn, while he falls.
      {"the hero's poses",
       pose,
       {{70, 0, 5}, {140, 5, 10}, {210, 10, 15}, {280, 15, 0}, {350, 0, 5}}},
      // Open from the start, the exit swings through its frames, 50 ms each.
      {"the open exit",
       exitFrame,
       {{50, kShutExit, 0},
        {100, 0, 1},
        {150, 1, 2},
        {200, 2, 3},
        {250, 3, 4},
        {300, 4, 5},
        {350, 5, 4},
        {400, 4, 3},
        {450, 3, 2},
        {500, 2, 1},
        {550, 1, 0},
        {600, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    level_ = core::LevelRecord();
    Put(11, 5, "EX");
    StartAndNote();
    ExpectBeats(clock_, c.beats, c.watch());
  }
}

// The level's time: the hero rises from just under the open exit into it,
// and the fanfare says the level is cleared; the records follow with the
// banner a tick later.
TEST_F(PaddleTimersTest, TheLevelsTimeIsItsWholeSeconds) {
  const auto attempt = [this](int64_t ms) {
    platform::WriteAllLines(Path("times.dat"), std::vector<std::string>(1000));
    level_ = core::LevelRecord();
    Put(8, 4, "BL");  // he bounces between it and the ceiling meanwhile
    Put(11, 5, "EX");
    StartAndNote();
    Form().ExitOpen = true;  // as the button leaves it
    clock_.RunTo(ms);
    EXPECT_FALSE(Form().Shrinking);
    RiseInto(11);
    Run(5);  // on to the frame
    TicksUntil([this] { return Heard("fanfare.wav"); }, 500);
    EXPECT_TRUE(Heard("fanfare.wav"));
    const int64_t cleared = clock_.Now();
    Run(10);  // the banner, and the records
    EXPECT_TRUE(Form().Command1->isVisible());
    return cleared;
  };
  ExpectTheTimeInWholeSeconds(
      attempt, [this] { return platform::ReadAllLines(Path("times.dat")).at(251); }, "ann");
}

}  // namespace
}  // namespace zltest
