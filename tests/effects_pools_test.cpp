// The puzzle screen's effect pools: a ring that is full hands its oldest slot
// to the next effect, every effect lives its own number of ticks, and the
// end of the drowned hero's splash brings the lose box.
#include <functional>
#include <vector>

#include "tests/objects_fixture.h"

namespace zltest {
namespace {

class EffectsPoolsTest : public ObjectsTest {
 protected:
  // Water along row 10, a crystal and a bomb, so every pool's gate is open;
  // the hero stands still at his start.
  void StartPoolLevel() {
    for (int x = 1; x <= 12; ++x) Floor(x, 10, "WA");
    Put(12, 12, "CR");
    Put(14, 12, "BM");
    Start();
  }
  // Main ticks until `done` holds (at most `limit`).
  int Ticks(const std::function<bool()>& done, int limit = 500) {
    int n = 0;
    while (!done() && n < limit) {
      Run(10);
      ++n;
    }
    return n;
  }
};

TEST_F(EffectsPoolsTest, TheEleventhSplashTakesTheOldestSlot) {
  StartPoolLevel();
  play::GameForm& f = Form();
  const int T = f.TileSize;
  // Something sinks in each of the cells (1, 10) to (11, 10), a tick apart.
  for (int x = 1; x <= 11; ++x) {
    f.SX = static_cast<int16_t>(x);
    f.SY = 10;
    f.SplashKind = "BL";
    f.Splash();
    if (x < 11) Run(10);
  }
  EXPECT_EQ(f.SplashSlot, 2);
  // Slot 1 now throws the eleventh splash's drops; the first splash is gone.
  for (int i = 1; i <= 50; ++i) {
    EXPECT_GE(f.DropX[1][i], 10 * T) << i;
    EXPECT_LT(f.DropX[1][i], 11 * T) << i;
  }
  for (int s = 1; s <= 10; ++s) {
    EXPECT_TRUE(f.SplashActive[s]) << s;
    for (int i = 1; i <= 50; ++i) EXPECT_GE(f.DropX[s][i], T) << s;  // none in column 1
  }
  // It lives its whole life from its own start: the splashes after the first
  // end before it does.
  EXPECT_EQ(Ticks([&] { return !f.SplashActive[2]; }), 17);
  EXPECT_TRUE(f.SplashActive[1]);
  EXPECT_EQ(Ticks([&] { return !f.SplashActive[1]; }), 9);
}

TEST_F(EffectsPoolsTest, EveryEffectEndsAfterItsLifetime) {
  StartPoolLevel();
  play::GameForm& f = Form();
  struct Case {
    const char* what;
    std::function<void()> spawn;
    std::function<bool()> live;
    int draws;  // 0: as long as the tile is large, below
  } cases[] = {
      {"splash drops",
       [&] {
         f.SX = 5;
         f.SY = 10;
         f.StartSplashDrops();
       },
       [&] { return f.SplashActive[f.SplashSlot] != 0; }, 26},
      {"crate pieces",
       [&] {
         f.TargetX = 6;
         f.TargetY = 6;
         f.StartCratePieces();
       },
       [&] { return f.CrumbleActive[f.CrumbleSlot - 1] != 0; }, 51},
      {"bubble specks", [&] { f.StartBubblePop(7, 7); },
       [&] { return f.PopActive[f.PopSlot - 1] != 0; }, 11},
      {"a crystal's sparkle", [&] { f.StartSparkle(12, 12); },
       [&] { return f.SparkleActive[f.SparkleSlot - 1] != 0; }, 0},
      {"a bomb's blast", [&] { f.StartBombBlast(8, 8); },
       [&] { return f.BlastActive[f.BlastSlot - 1] != 0; }, 0},
      {"a bomb hole's blast", [&] { f.StartBombHoleBlast(9, 9); },
       [&] { return f.BlastActive[f.BlastSlot - 1] != 0; }, 0},
  };
  std::vector<int> lives;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spawn();
    ASSERT_TRUE(c.live());
    lives.push_back(Ticks([&] { return !c.live(); }));
    EXPECT_FALSE(c.live());
    if (c.draws) {
      EXPECT_EQ(lives.back(), c.draws);
    }
  }
  // The flashes whose size goes with the tile: a hole's blast is the
  // shortest, a sparkle the longest, and all are over well within a second.
  const int sparkle = lives[3], blast = lives[4], hole = lives[5];
  EXPECT_GT(hole, 3);
  EXPECT_LT(hole, blast);
  EXPECT_LT(blast, sparkle);
  EXPECT_LT(sparkle, 100);
}

TEST_F(EffectsPoolsTest, TheEndOfTheDrownedHerosSplashBringsTheLoseBox) {
  struct Case {
    bool splashEffects;
    int ticks;  // from the tick he walks into the water to the lose box
  } cases[] = {{true, 26}, {false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.splashEffects);
    NewLevel();
    Floor(3, 2, "WA");
    Start();
    core::Effects[core::kSplashEffects] = c.splashEffects;
    play::GameForm& f = Form();
    int key = kR;
    f.OnKeyDown(key, 0);
    f.OnKeyUp(key, 0);
    const int walk = Ticks([&] { return f.PlayerLost; });
    ASSERT_TRUE(f.PlayerLost);
    EXPECT_FALSE(f.EventTimer->Enabled());  // no shrink: he is gone at once
    const int splash = Ticks([&] { return !f.MainTimer->Enabled(); });
    EXPECT_EQ(splash + 1, c.ticks) << "after a walk of " << walk << " ticks";
    EXPECT_TRUE(LoseBoxShown());
  }
}

}  // namespace
}  // namespace zltest
