// The bomb button: crates and empty wooden floor around every bomb go, the
// wood turns to water, and a hero next to a bomb loses the attempt.
#include <string>
#include <vector>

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

// The board's object layer holds `code` nowhere.
bool Nowhere(const std::string& code) {
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 15; ++y)
      if (core::LevelRec.Objects(x, y) == code) return false;
  return true;
}

// A crate or a bomb pushed onto a long run of ice along row 4, and the bomb
// button one step down from where the push leaves the hero: he reaches it
// while the pushed one still slides.
class SlidingBombTest : public BombTest {
 protected:
  void LayOut(const std::string& pushed) {
    Put(2, 4, "PL");
    Put(3, 4, pushed);
    for (int x = 4; x <= 16; ++x) Floor(x, 4, "IC");
    Put(3, 5, "BB");
  }
  // The push, then the step onto the button while the slide goes on.
  void PushAndPressTheButton() {
    Press(kR, 150);
    ASSERT_TRUE(Form().MoverActive[1]) << "the push slides";
    Press(kD, 3000);
    ASSERT_TRUE(Form().BombsFired);
  }
};

TEST_F(SlidingBombTest, ACrateSlidingPastBombsBreaksWhereItIs) {
  LayOut("WC");
  for (int x = 5; x <= 16; ++x) Put(x, 3, "BM");  // along the whole slide
  Start();
  PushAndPressTheButton();
  EXPECT_FALSE(Form().MoverActive[1]);
  EXPECT_TRUE(Nowhere("WC")) << "broken, not slid on to the end of the ice";
  EXPECT_TRUE(Nowhere("BM"));
  EXPECT_EQ(TimesHeard("crumble.wav"), 1);
  EXPECT_FALSE(Form().PlayerLost);
}

TEST_F(SlidingBombTest, ABombSlidingWhenTheButtonGoesDownGoesOffWhereItIs) {
  LayOut("BM");
  for (int x = 5; x <= 16; ++x) Put(x, 3, "WC");  // along the slide
  Start();
  PushAndPressTheButton();
  EXPECT_FALSE(Form().MoverActive[1]);
  EXPECT_TRUE(Nowhere("BM"));
  EXPECT_EQ(TimesHeard("boom.wav"), 1);
  // It stopped short of the far end and broke only the crates beside it.
  std::vector<int> broken;
  for (int x = 5; x <= 16; ++x)
    if (Objects()(x, 3) != "WC") broken.push_back(x);
  ASSERT_FALSE(broken.empty()) << "it went off on the ice";
  EXPECT_LE(broken.size(), 3u);
  EXPECT_EQ(broken.back() - broken.front() + 1, static_cast<int>(broken.size()));
  EXPECT_LT(broken.back(), 16) << "it did not slide on to the end first";
  EXPECT_EQ(TimesHeard("crumble.wav"), static_cast<int>(broken.size()));
}

TEST_F(BombTest, ACrateOnABombHoleNextToABombBreaksOnceAndTheHoleFiresOnce) {
  // The scan meets the bomb first on the right, the hole first on the left.
  for (const int hole : {9, 7}) {
    SCOPED_TRACE(hole);
    NewLevel();
    Put(3, 2, "BB");
    Put(8, 8, "BM");
    Floor(hole, 8, "BH");
    Put(hole, 8, "WC");
    Start();
    Press(kR);
    EXPECT_EQ(Objects()(hole, 8), "  ");
    EXPECT_EQ(Terrain()(hole, 8), "SH");
    EXPECT_EQ(TimesHeard("crumble.wav"), 1);
    EXPECT_EQ(Form().CrumbleSlot, 2) << "one crate's pieces";
    EXPECT_EQ(Form().BlastSlot, 3) << "the bomb's blast and the hole's";
  }
}

TEST_F(BombTest, ABombHoleFiresOnlyUnderACrateOrNothing) {
  Put(3, 2, "BB");
  Floor(8, 8, "BH");
  Put(8, 8, "BM");  // goes off; the hole under it is shallow after
  Floor(12, 12, "BH");
  Put(12, 12, "RB");  // a boulder keeps its hole from firing
  Floor(5, 12, "BH");
  Put(6, 12, "WC");  // next to a hole, which harms nothing around it
  Start();
  Press(kR);
  EXPECT_EQ(Terrain()(8, 8), "SH");
  EXPECT_EQ(Form().BlastSlot, 3) << "the bomb's blast and the empty hole's, none for the hole under it";
  EXPECT_EQ(Terrain()(12, 12), "BH");
  EXPECT_EQ(Objects()(12, 12), "RB");
  EXPECT_EQ(Terrain()(5, 12), "SH");
  EXPECT_EQ(Objects()(6, 12), "WC");
  EXPECT_EQ(TimesHeard("crumble.wav"), 0);
}

}  // namespace
}  // namespace zltest
