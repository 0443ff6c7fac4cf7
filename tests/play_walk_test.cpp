// Walking the hero: one press is one cell at the hero's speed, a vertical
// arrival sits a tenth of a tile low, ice slides him on, and keys are ignored
// during a slide.
#include <cmath>

#include "tests/play_fixture.h"

namespace zltest {
namespace {

using WalkTest = PlayTest;

TEST_F(WalkTest, OnePressWalksExactlyOneCellInTheStepTime) {
  struct Case {
    const char* name;
    int key, dx, dy;
    double tiles;  // distance to the arrival, in tiles
  };
  const Case cases[] = {{"right", kR, 1, 0, 1.0},
                        {"left", kL, -1, 0, 1.0},
                        {"up, arriving 0.1 T low", kU, 0, -1, 0.9},
                        {"down, arriving 0.1 T low", kD, 0, 1, 1.1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    Put(5, 5, "PL");
    Start();
    const int T = Form().TileSize;
    const int expected = static_cast<int>(std::ceil(c.tiles * T / 4));
    Form().OnKeyDown(c.key, 0);
    Form().OnKeyUp(c.key, 0);
    const int ticks = TicksUntil([&] { return Form().PlayerX != 5 || Form().PlayerY != 5; });
    EXPECT_EQ(ticks, expected);
    Run(1000);
    EXPECT_EQ(Form().PlayerX, 5 + c.dx);
    EXPECT_EQ(Form().PlayerY, 5 + c.dy);
    EXPECT_EQ(Form().PlayerPixX, T * (4 + c.dx));
    EXPECT_EQ(Form().PlayerPixY, T * (4 + c.dy));  // at rest on the corner
  }
}

TEST_F(WalkTest, VerticalArrivalRestsATenthLowWhenBlocked) {
  for (int key : {kU, kD}) {
    SCOPED_TRACE(key == kU ? "up" : "down");
    NewLevel();
    Put(5, 5, "PL");
    Put(5, key == kU ? 3 : 7, "BU");
    Start();
    const int T = Form().TileSize;
    Form().OnKeyDown(key, 0);  // held: the next step is refused by the bush
    Run(1000);
    const int row = key == kU ? 4 : 6;
    EXPECT_EQ(Form().PlayerY, row);
    EXPECT_EQ(Form().PlayerPixY, std::lround(T * (row - 1) + 0.1 * T));
    Form().OnKeyUp(key, 0);
  }
}

TEST_F(WalkTest, IceSlidesTheHeroOn) {
  struct Case {
    const char* name;
    int iceTo;        // ice from column 3 to here, row 2
    int bushAt;       // 0: none
    int restX;
  };
  const Case cases[] = {{"to the first cell after the ice", 6, 0, 7},
                        {"to the cell before a bush", 9, 7, 6},
                        {"to the board's edge", 16, 0, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    for (int x = 3; x <= c.iceTo; ++x) Floor(x, 2, "IC");
    if (c.bushAt) Put(c.bushAt, 2, "BU");
    Put(16, 15, "");
    Put(1, 15, "EX");
    Start();
    Press(kR, 3000);
    EXPECT_EQ(Form().PlayerX, c.restX);
    EXPECT_EQ(Form().PlayerY, 2);
    EXPECT_FALSE(Form().Sliding);
    EXPECT_FALSE(Form().MovingRight);
  }
}

TEST_F(WalkTest, KeysAreIgnoredDuringASlide) {
  for (int x = 3; x <= 10; ++x) Floor(x, 2, "IC");
  Start();
  Press(kR, 0);
  Run(300);  // well into the slide
  ASSERT_TRUE(Form().Sliding);
  Form().OnKeyDown(kD, 0);
  Form().OnKeyUp(kD, 0);
  EXPECT_EQ(Form().Facing, play::kRight);
  Run(3000);
  EXPECT_EQ(Form().PlayerX, 11);
  EXPECT_EQ(Form().PlayerY, 2);
}

}  // namespace
}  // namespace zltest
