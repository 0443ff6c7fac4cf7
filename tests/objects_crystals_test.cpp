// Crystals: one that comes to rest beside crystals of its own colour takes
// them with it, each with a sparkle and its sound.
#include <QImage>

#include "platform/picturebox.h"
#include "tests/objects_fixture.h"

namespace zltest {
namespace {

using CrystalTest = ObjectsTest;

int LiveSparkles() {
  int n = 0;
  for (int s = 1; s <= 15; ++s) n += play::TheGameForm().SparkleActive[s] ? 1 : 0;
  return n;
}

TEST_F(CrystalTest, ARedCrystalPushedBesideItsColour) {
  struct Other {
    int x, y;
    const char* code;
  };
  struct Case {
    const char* name;
    std::vector<Other> others;
    bool vanishes;
  };
  // The red crystal is pushed from (3, 5) to (4, 5).
  const Case cases[] = {
      {"a red one to its right", {{5, 5, "CR"}}, true},
      {"a red one below", {{4, 6, "CR"}}, true},
      {"red ones above and below", {{4, 4, "CR"}, {4, 6, "CR"}}, true},
      {"a red one diagonally", {{5, 6, "CR"}}, false},
      {"a yellow one to its right", {{5, 5, "CY"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    Put(2, 5, "PL");
    Put(3, 5, "CR");
    for (const Other& o : c.others) Put(o.x, o.y, o.code);
    Start();
    Press(kR, 300);
    const int sparkles = LiveSparkles();
    Run(1000);
    EXPECT_EQ(Objects()(4, 5), c.vanishes ? "  " : "CR");
    for (const Other& o : c.others) EXPECT_EQ(Objects()(o.x, o.y), c.vanishes ? "  " : o.code);
    const int expected = c.vanishes ? static_cast<int>(c.others.size()) + 1 : 0;
    EXPECT_EQ(sparkles, expected);
    EXPECT_EQ(TimesHeard("crystal.wav"), expected);
  }
}

// How far the white of a sparkle reaches on the board as shown, from its
// centre (cx, cy) one pixel at a time in the direction (dx, dy).
int WhiteReach(int cx, int cy, int dx, int dy) {
  const QImage& shown = play::TheGameForm().GameBox->Shown();
  int n = 0;
  while ((shown.pixel(cx + (n + 1) * dx, cy + (n + 1) * dy) & 0xFFFFFF) == 0xFFFFFF) ++n;
  return n;
}

TEST_F(CrystalTest, ASparkleInACornerDrawsNoRaysOffTheBoard) {
  Put(10, 10, "CR");  // a level with crystals shows sparkles
  Start();
  Form().StartSparkle(1, 1);
  Form().StartSparkle(8, 8);
  Run(10);
  const int cx = Form().SparkleCX[1], cy = Form().SparkleCY[1];
  // In the top-left corner the rays reach right and down only.
  EXPECT_GE(WhiteReach(cx, cy, 1, 0), WhiteReach(cx, cy, -1, 0) + 20);
  EXPECT_GE(WhiteReach(cx, cy, 0, 1), WhiteReach(cx, cy, 0, -1) + 20);
  // In the middle of the board they reach out alike every way.
  const int mx = Form().SparkleCX[2], my = Form().SparkleCY[2];
  EXPECT_GE(WhiteReach(mx, my, 1, 0), 20);
  EXPECT_NEAR(WhiteReach(mx, my, 1, 0), WhiteReach(mx, my, -1, 0), 2);
  EXPECT_NEAR(WhiteReach(mx, my, 0, 1), WhiteReach(mx, my, 0, -1), 2);
}

}  // namespace
}  // namespace zltest
