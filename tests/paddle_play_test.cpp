// The hero in flight on the paddle screen: the paddle's zones and ends, the
// ceiling and the walls, and what the probed corners strike: blocks,
// crystals, bombs and crates.
#include <cmath>

#include "tests/paddle_fixture.h"

namespace zltest {
namespace {

using PaddlePlayTest = PaddleTest;

// Puts the hero just above the paddle line, one tick from reaching it, with
// his left edge at `left` once he has moved.
void ToPaddleLine(paddle::BreakoutForm& f, double left, double speedX) {
  const double T = f.TileSize;
  f.PlayerPixY = static_cast<int16_t>(std::ceil(f.BoardTop + 14.1 * T) - 3);
  f.PlayerPixX = left - speedX;
  f.SpeedX = speedX;
  f.SpeedY = 3;
}

TEST_F(PaddlePlayTest, ThePaddleZonesSetTheBounce) {
  Start();
  paddle::BreakoutForm& f = Form();
  f.MainTimer->SetEnabled(false);
  const double T = f.TileSize, P = f.PaddleLeft, W = f.PaddleWidth;
  struct Case {
    double centre;  // where the hero's centre meets the paddle, in paddle widths
    double minX, maxX, speedY;
  } cases[] = {
      {-0.1, -6, -4, -3},   // left of the paddle, but touching it
      {0.15, -4.5, -3, -3}, {0.25, -3, -2, -3},   {0.4, -1.5, -1, -4},
      {0.5, 0, 0, -5},      {0.6, 1, 1.5, -4},    {0.75, 2, 3, -3},
      {0.85, 3, 4.5, -3},   {0.95, 4, 6, -3},
      {1.05, 2.5, 2.5, -3},  // beyond the right end: the sideways speed stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.centre);
    ToPaddleLine(f, P + c.centre * W - T / 2, c.centre > 1 ? 2.5 : 0);
    platform::ClearAudioLog();
    f.MayCollect = false;
    f.MoveBall();
    EXPECT_FALSE(f.Shrinking);
    EXPECT_GE(f.SpeedX, c.minX);
    EXPECT_LE(f.SpeedX, c.maxX);
    EXPECT_DOUBLE_EQ(f.SpeedY, c.speedY);
    EXPECT_TRUE(f.MayCollect);
    EXPECT_TRUE(Heard("boing.wav"));
  }
}

TEST_F(PaddlePlayTest, AHeroTouchingAnEndIsCaughtAndOneFurtherOutIsLost) {
  Start();
  paddle::BreakoutForm& f = Form();
  f.MainTimer->SetEnabled(false);
  const double T = f.TileSize, P = f.PaddleLeft, W = f.PaddleWidth;
  struct Case {
    double left;
    bool lost;
  } cases[] = {{P - T, false}, {P - T - 0.5, true}, {P + W, false}, {P + W + 0.5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left - P);
    f.Shrinking = f.PlayerLost = false;
    ToPaddleLine(f, c.left, 0);
    f.MoveBall();
    EXPECT_EQ(f.PlayerLost, c.lost);
    EXPECT_EQ(f.SpeedY < 0, !c.lost);
  }
}

TEST_F(PaddlePlayTest, TheCeilingIsSilentAndTheWallsBoing) {
  Start();
  paddle::BreakoutForm& f = Form();
  f.MainTimer->SetEnabled(false);
  const double T = f.TileSize;

  f.MayCollect = false;
  Fly(8, 1, 0, 0.1 * T + 2, 0, -3);
  f.MoveBall();
  EXPECT_DOUBLE_EQ(f.SpeedY, 3);
  EXPECT_EQ(f.PlayerPixY, static_cast<int16_t>(platform::RoundHalfEven(f.BoardTop + 0.1 * T)));
  EXPECT_FALSE(f.MayCollect);
  EXPECT_FALSE(Heard("boing.wav"));

  Fly(1, 8, 0.1 * T + 1, 0, -2, 3);
  f.MoveBall();
  EXPECT_DOUBLE_EQ(f.SpeedX, 2);
  EXPECT_DOUBLE_EQ(f.PlayerPixX, f.BoardLeft + 0.1 * T);
  EXPECT_TRUE(f.MayCollect);
  EXPECT_EQ(TimesHeard("boing.wav"), 1);

  Fly(16, 8, -1, 0, 2, 3);
  f.MoveBall();
  EXPECT_DOUBLE_EQ(f.SpeedX, -2);
  EXPECT_DOUBLE_EQ(f.PlayerPixX, f.BoardLeft + 15 * T);
  EXPECT_EQ(TimesHeard("boing.wav"), 2);
}

TEST_F(PaddlePlayTest, AHeroTooSlowToLeaveHisRowFallsAgain) {
  Start();
  paddle::BreakoutForm& f = Form();
  f.MainTimer->SetEnabled(false);
  Fly(8, 8, 0, 0, 2, -0.4);
  f.MoveBall();
  EXPECT_DOUBLE_EQ(f.SpeedY, 3);
}

TEST_F(PaddlePlayTest, TheHeroFallsBouncesOffThePaddleAndOffABlockAbove) {
  Put(8, 4, "BL");
  Start();  // the hero starts at (8, 3), on top of nothing
  paddle::BreakoutForm& f = Form();
  MouseTo(static_cast<int>(f.PlayerPixX + f.TileSize / 2));
  TicksUntil([&] { return f.SpeedY < 0; });
  ASSERT_LT(f.SpeedY, 0);  // struck the block from above, going back up
  EXPECT_TRUE(Heard("bonk.wav"));
  EXPECT_EQ(Cell(8, 4), "BL");

  // Falling through open space onto the middle of the paddle.
  Fly(3, 10, 0, 0, 0, 3);
  MouseTo(static_cast<int>(f.PlayerPixX + f.TileSize / 2));
  platform::ClearAudioLog();
  TicksUntil([&] { return f.SpeedY < 0; });
  EXPECT_TRUE(Heard("boing.wav"));
  EXPECT_FALSE(f.Shrinking);
  EXPECT_DOUBLE_EQ(f.SpeedX, 0);  // the middle of the paddle
  EXPECT_DOUBLE_EQ(f.SpeedY, -5);
}

// The side panel keeps the mouse to itself, as the puzzle screen's does: on
// the way to "Restart" or "Quit" the paddle stays where the board left it.
TEST_F(PaddlePlayTest, TheMouseOverTheSidePanelLeavesThePaddle) {
  Start();
  paddle::BreakoutForm& f = Form();
  const int overBoard = f.BoardLeft + static_cast<int>(5 * f.TileSize);
  MouseTo(overBoard);
  const int32_t steered = f.PaddleLeft;
  EXPECT_EQ(steered, static_cast<int32_t>(platform::RoundHalfEven(overBoard - f.PaddleWidth / 2)));
  for (const int intoPanel : {4, 64, 120}) {
    MouseTo(f.Frame1->x() + intoPanel);
    EXPECT_EQ(f.PaddleLeft, steered) << intoPanel;
  }
  MouseTo(overBoard + 40);
  EXPECT_NE(f.PaddleLeft, steered);
}

TEST_F(PaddlePlayTest, TheFirstPassAfterTurningUpProbesNothing) {
  Put(8, 5, "BL");
  Start();
  paddle::BreakoutForm& f = Form();
  f.MainTimer->SetEnabled(false);
  const double T = f.TileSize;
  Fly(8, 5, 0.25 * T, 0.7 * T, 0, -3);
  f.WasFalling = true;
  f.CheckCollisions();
  EXPECT_DOUBLE_EQ(f.SpeedY, -3);
  EXPECT_FALSE(f.WasFalling);
  f.CheckCollisions();
  EXPECT_DOUBLE_EQ(f.SpeedY, 3);
}

TEST_F(PaddlePlayTest, TheStruckCornerDecidesTheBounce) {
  Put(8, 5, "BL");
  Start();
  paddle::BreakoutForm& f = Form();
  f.MainTimer->SetEnabled(false);
  const double T = f.TileSize;
  struct Case {
    const char* what;
    int x;
    double dx, dy, speedX, wantX, wantY;
  } cases[] = {
      // the top-left corner deep in the block's lower half: straight back down
      {"vertical", 8, 0.25 * T, 0.7 * T, 0, 0, 3},
      // the top-right corner in the block beside him: sideways, from 0 to 1
      {"sideways", 7, 0.25 * T, 0.2 * T, 0, 1, -3},
      // deep under the block in his own column: straight back down, never
      // on up into it
      {"own column", 8, 0, 0.2 * T, 2, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fly(c.x, 5, c.dx, c.dy, c.speedX, -3);
    f.WasFalling = false;
    platform::ClearAudioLog();
    f.CheckCollisions();
    EXPECT_DOUBLE_EQ(f.SpeedX, c.wantX);
    EXPECT_DOUBLE_EQ(f.SpeedY, c.wantY);
    EXPECT_TRUE(Heard("bonk.wav"));
  }
}

TEST_F(PaddlePlayTest, CrystalsStruckFromBelow) {
  struct Case {
    const char* code;
    bool mayCollect;
    const char* after;
    double speedY;
    const char* sound;
  } cases[] = {
      {"CR", false, "  ", 4.5, "crystal.wav"},
      {"CY", false, "  ", 2.4, "crystal.wav"},
      {"CT", true, "  ", 3, "crystal.wav"},
      {"CT", false, "CT", 3, "bonk.wav"},  // not yet collectable: a block
      {"CP", true, "CT", 3, "crystal.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.mayCollect ? " collectable" : ""));
    level_ = core::LevelRecord();
    Put(8, 5, c.code);
    Start();
    paddle::BreakoutForm& f = Form();
    f.MainTimer->SetEnabled(false);
    Fly(8, 5, 0.25 * f.TileSize, 0.7 * f.TileSize, 0, -3);
    f.MayCollect = c.mayCollect;
    f.CheckCollisions();
    EXPECT_EQ(Cell(8, 5), c.after);
    EXPECT_DOUBLE_EQ(f.SpeedY, c.speedY);
    EXPECT_TRUE(Heard(c.sound));
    EXPECT_TRUE(f.MayCollect);  // whatever was struck, for the next pass
  }
}

TEST_F(PaddlePlayTest, APurpleCrystalTurnsTealAndTheTealBesideItBonksInThatPass) {
  Put(8, 5, "CT");  // under the top-right corner, probed first
  Put(7, 5, "CP");
  Start();
  paddle::BreakoutForm& f = Form();
  f.MainTimer->SetEnabled(false);
  const double T = f.TileSize;
  Fly(7, 5, 0.5 * T, 0.7 * T, 0, -3);
  f.MayCollect = true;
  f.CheckCollisions();
  EXPECT_EQ(Cell(8, 5), "  ");  // collected first, while still collectable
  EXPECT_EQ(Cell(7, 5), "CT");
  // The teal picture is now in the item layer at the purple crystal's cell.
  platform::Surface teal(f.ItemHold.Width(), f.ItemHold.Height());
  const int x0 = static_cast<int>(platform::RoundHalfEven(6 * T));
  const int y0 = static_cast<int>(platform::RoundHalfEven(4 * T));
  const int side = static_cast<int>(platform::RoundHalfEven(T));
  platform::StretchBlt(teal, x0, y0, side, side, f.FloorTileHold, 0, 0, f.FloorTileHold.Width(),
                       f.FloorTileHold.Height(), platform::SRCCOPY);
  for (int d : {3, side / 2, side - 3})
    EXPECT_EQ(f.ItemHold.Pixel(x0 + d, y0 + d), teal.Pixel(x0 + d, y0 + d));

  level_ = core::LevelRecord();
  Put(8, 5, "CP");  // now the purple one first
  Put(7, 5, "CT");
  Start();
  Fly(7, 5, 0.5 * T, 0.7 * T, 0, -3);
  f.MainTimer->SetEnabled(false);
  f.MayCollect = true;
  f.CheckCollisions();
  EXPECT_EQ(Cell(8, 5), "CT");
  EXPECT_EQ(Cell(7, 5), "CT");
  EXPECT_TRUE(Heard("bonk.wav"));
  EXPECT_TRUE(f.MayCollect);  // for the next pass
}

TEST_F(PaddlePlayTest, TwoRedCrystalsInOnePassMultiplyAndBounceOnce) {
  Put(8, 5, "CR");
  Put(7, 5, "CR");
  Start();
  paddle::BreakoutForm& f = Form();
  f.MainTimer->SetEnabled(false);
  Fly(7, 5, 0.5 * f.TileSize, 0.7 * f.TileSize, 0, -3);
  f.CheckCollisions();
  EXPECT_DOUBLE_EQ(f.SpeedY, 6.75);
  EXPECT_EQ(Cell(7, 5), "  ");
  EXPECT_EQ(Cell(8, 5), "  ");
}

TEST_F(PaddlePlayTest, ABombBreaksTheCratesAroundItAndHalvesThePaddle) {
  for (int x = 4; x <= 6; ++x)
    for (int y = 4; y <= 6; ++y) Put(x, y, "WC");
  Put(5, 5, "BM");
  Put(6, 5, "BM");  // a neighbouring bomb does not go off
  Put(1, 1, "BM");
  Put(2, 2, "WC");
  Start();
  paddle::BreakoutForm& f = Form();
  f.MainTimer->SetEnabled(false);
  const double start = f.PaddleStartWidth;
  f.FireBomb(5, 5);
  for (int x = 4; x <= 6; ++x)
    for (int y = 4; y <= 6; ++y) {
      SCOPED_TRACE(x * 100 + y);
      EXPECT_EQ(Cell(x, y), x == 6 && y == 5 ? "BM" : "  ");
    }
  EXPECT_TRUE(f.PaddleShrunk);
  EXPECT_DOUBLE_EQ(f.PaddleWidth, start / 2);  // half of 205, not of 204.8
  EXPECT_TRUE(Heard("crumble.wav"));
  EXPECT_TRUE(Heard("boom.wav"));

  // A bomb in the corner: its blast reaches toward neither near edge, and
  // the paddle stays at half its start width.
  f.FireBomb(1, 1);
  EXPECT_EQ(Cell(2, 2), "  ");
  EXPECT_DOUBLE_EQ(f.PaddleWidth, start / 2);
  const int s = f.BlastSlot - 1;
  EXPECT_DOUBLE_EQ(f.BlastX[s][1], f.BlastCX[s]);
  EXPECT_DOUBLE_EQ(f.BlastY[s][3], f.BlastCY[s]);
  EXPECT_DOUBLE_EQ(f.BlastX[s][5], f.BlastCX[s] + f.TileSize);
}

TEST_F(PaddlePlayTest, TheEffectPoolsRunOutAndWrapAround) {
  Start();
  paddle::BreakoutForm& f = Form();
  f.MainTimer->SetEnabled(false);
  for (int i = 0; i < 16; ++i) f.RemoveWithSparkle(3, 3);
  EXPECT_EQ(f.SparkleSlot, 2);  // the sixteenth took slot 1 again
  f.TargetX = 4;
  f.TargetY = 4;
  f.BreakCrate();
  Fly(8, 8, 0, 0, 0, -3);  // well away from everything
  f.MainTimer->SetEnabled(true);
  Run(10 * 50);
  EXPECT_TRUE(f.CrumbleActive[1]);   // drawn in 51 frames
  EXPECT_FALSE(f.SparkleActive[1]);  // its pen ran down from 37 to 1
  Run(10);
  EXPECT_FALSE(f.CrumbleActive[1]);
}

// A wall column like the left wall of a keep, met from every side and at
// every speed: the hero bounces off it and never ends a tick inside it; and
// a hero landing square on top of a block goes off to a side.
TEST_F(PaddlePlayTest, AHeroNeverEndsATickInsideAWall) {
  for (int y = 2; y <= 6; ++y) Put(3, y, "BW");
  Put(10, 8, "BL");
  Start();
  paddle::BreakoutForm& f = Form();
  const double T = f.TileSize;
  struct Case {
    const char* what;
    int x, y;
    double dx, dy, sx, sy;
  } cases[] = {
      {"falling right into its side", 2, 3, 0.1 * T, 0.6 * T, 4.7, 2.3},
      {"rising right into its side", 2, 5, 0.2 * T, 0.3 * T, 6, -7.5},
      {"rising left into its side", 4, 4, 0.1 * T, 0.5 * T, -5.2, -3.4},
      {"falling left onto its top corner", 4, 1, 0.2 * T, 0, -3.9, 9.6},
      {"rising into its foot", 3, 7, 0.3 * T, 0.2 * T, -1.3, -10},
      {"beside it along the board's wall", 1, 4, 0.1 * T, 0, -6, 5.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.PaddleWidth = 16 * T;  // a paddle under the whole board
    f.PaddleLeft = f.BoardLeft;
    Fly(c.x, c.y, c.dx, c.dy, c.sx, c.sy);
    for (int tick = 0; tick < 400; ++tick) {
      Run(10);
      ASSERT_EQ(ObjectUnderHero(), "") << "after " << tick + 1 << " ticks";
    }
    EXPECT_FALSE(f.Shrinking);
  }

  // Landing square on top of a block, he goes off to a side at once.
  Fly(10, 6, 0, 0, 0, 3);
  TicksUntil([&] { return f.SpeedY < 0; }, 100);
  EXPECT_NE(f.SpeedX, 0);
}

}  // namespace
}  // namespace zltest
