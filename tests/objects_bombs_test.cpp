// The bomb button: crates and empty wooden floor around every bomb go, the
// wood turns to water, and a hero next to a bomb loses the attempt.
#include "tests/objects_fixture.h"

namespace zltest {
namespace {

using BombTest = ObjectsTest;

TEST_F(BombTest, ButtonBreaksCratesAndBlowsWoodIntoWaterOnce) {
  Put(3, 2, "BB");
  Put(8, 8, "BM");
  Put(7, 8, "WC");   // a crate on grass
  Put(9, 9, "WC");
  Floor(9, 9, "WO");  // a crate on wood: the wood goes too
  Floor(8, 7, "WO");  // empty wood
  Floor(7, 7, "CW");
  Put(9, 8, "BL");    // a block stays
  Floor(8, 8, "SH");
  Floor(12, 12, "BH");  // an empty bomb hole fires and is shallow after
  Start();
  Press(kR);
  EXPECT_EQ(Objects()(8, 8), "  ");
  EXPECT_EQ(Objects()(7, 8), "  ");
  EXPECT_EQ(Terrain()(7, 8), "GR");
  EXPECT_EQ(Objects()(9, 9), "  ");
  for (auto [x, y] : {std::pair{9, 9}, {8, 7}, {7, 7}}) EXPECT_EQ(Terrain()(x, y), "WA") << x << y;
  EXPECT_EQ(Objects()(9, 8), "BL");
  EXPECT_EQ(Terrain()(12, 12), "SH");
  EXPECT_TRUE(Form().LevelHasWater);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(TimesHeard("boom.wav"), 1);

  // Off the button and back on: nothing more goes off in this attempt.
  Objects().Set(7, 9, "WC");
  Objects().Set(8, 9, "BM");
  Press(kL);
  Press(kR);
  EXPECT_EQ(TimesHeard("boom.wav"), 1);
  EXPECT_EQ(Objects()(7, 9), "WC");
}

TEST_F(BombTest, HeroNextToABombLosesAfterTheMessage) {
  Put(3, 2, "BB");
  Put(4, 3, "BM");
  Start();
  Press(kR, 3000);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], "Ouch! Too close to the bomb when it went off!");
  EXPECT_TRUE(Form().PlayerLost);
  EXPECT_FALSE(Form().MainTimer->Enabled());
}

TEST_F(BombTest, BlastRaysStopShortOfTheBoardEdge) {
  Start();
  Form().StartBombBlast(2, 8);
  const int cx = Form().BlastCX[1];
  EXPECT_EQ(Form().BlastX[1][1], cx);                      // no ray to the left
  EXPECT_EQ(Form().BlastX[1][5], cx + Form().TileSize);    // the right one reaches out
}

}  // namespace
}  // namespace zltest
