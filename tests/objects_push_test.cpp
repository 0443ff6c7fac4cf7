// Pushing objects: one cell on grass, slides on ice, the boulder's roll, the
// floors objects come to rest on, and the pushes that are refused.
#include "tests/objects_fixture.h"

namespace zltest {
namespace {

using PushTest = ObjectsTest;

// Hero starts at (2, 2) because Start() adds him there when no "PL" is put, so pushing right moves
// the crate from (3, 2) to (4, 2) and the hero to column 3.
TEST_F(PushTest, CrateOnGrassMovesOneCell) {
  Put(3, 2, "WC");
  Start();
  // Key events are sent directly instead of Press() so the mover's speed can be read before any
  // clock time passes; slot 1 is the first object set in motion.
  Form().OnKeyDown(kR, 0);
  Form().OnKeyUp(kR, 0);
  EXPECT_EQ(Form().MoverSpeed[1], 5);  // one faster than the hero
  EXPECT_FALSE(Form().MoverOnIce);
  Run(1500);
  EXPECT_EQ(Objects()(4, 2), "WC");
  EXPECT_EQ(Objects()(5, 2), "  ");
  EXPECT_EQ(Objects()(3, 2), "  ");
  EXPECT_EQ(Form().PlayerX, 3);
  EXPECT_TRUE(Heard("slide.wav"));
}

// The crate always starts at (3, 2) with the hero at (2, 2), so each case only varies what lies to
// its right.
struct SlideCase {
  const char* name;
  int iceTo;         // ice from column 4 to this column in row 2
  int obstacleX;     // 0: none
  const char* obstacle;
  int restX;
  const char* sound;  // the impact heard, or "" for none
};

// For example, iceTo 8 with no obstacle gives ice on columns 4 to 8, so the crate leaves the ice
// onto grass at column 9; an obstacle at 8 sits on the ice and stops the crate one cell short, at
// 7.
TEST_F(PushTest, CrateOnIceSlidesUntilItsStop) {
  const SlideCase cases[] = {
      {"ends on the first grass", 8, 0, "", 9, ""},
      {"stops before a bush", 12, 8, "BU", 7, "crumble.wav"},
      {"stops before a column", 12, 8, "CO", 7, "bonk.wav"},
      {"stops before a spring", 12, 8, "SP", 7, "boing.wav"},
      {"stops before a crystal", 12, 8, "CT", 7, "crystal.wav"},
      {"stops before another crate, silently", 12, 8, "WC", 7, ""},
      {"stops on the edge cell, silently", 16, 0, "", 16, ""},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    Put(3, 2, "WC");
    for (int x = 4; x <= c.iceTo; ++x) Floor(x, 2, "IC");
    if (c.obstacleX) Put(c.obstacleX, 2, c.obstacle);
    Start();
    Press(kR, 3000);
    EXPECT_EQ(Objects()(c.restX, 2), "WC");
    // No case rests at column 4, so the cell the crate first entered must end up empty.
    EXPECT_EQ(Objects()(4, 2), c.restX == 4 ? "WC" : "  ");
    // All four impact sounds are checked in every case: only the case's own may be heard, so the
    // silent cases must hear none of them.
    for (const char* impact : {"crumble.wav", "bonk.wav", "boing.wav", "crystal.wav"})
      EXPECT_EQ(Heard(impact), std::string(c.sound) == impact) << impact;
  }
}

// The hero stands at column hx, the pushed object at hx + 1 and whatever blocks it at hx + 2.
TEST_F(PushTest, RefusedPushesLeaveHeroAndObject) {
  struct Case {
    std::string name;
    int hx;
    const char* object;
    const char* beyond;      // object beyond the pushed one
    const char* beyondFloor;
  };
  std::vector<Case> cases = {
      {"the board's edge", 15, "WC", "", "GR"},
      {"sand beyond a crate", 2, "WC", "", "SA"},
      {"sand beyond a bomb", 2, "BM", "", "SA"},
  };
  // Each listed object code is tried as the blocker beyond a crate on grass.
  for (const char* code : {"BU", "YB", "CO", "SM", "TS", "BW", "BT", "FB", "BB", "BL", "SP", "BM",
                           "CR", "CT", "CY", "CP", "WC", "EX", "RB", "ZU", "ZD", "ZL", "ZR"})
    cases.push_back({std::string("a ") + code + " beyond", 2, "WC", code, "GR"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    Put(c.hx, 2, "PL");
    Put(c.hx + 1, 2, c.object);
    // With the hero at 15 the crate sits on the last column, 16, so there is no cell beyond to lay
    // out.
    if (c.hx + 2 <= 16) {
      Put(c.hx + 2, 2, c.beyond);
      Floor(c.hx + 2, 2, c.beyondFloor);
    }
    if (std::string(c.beyond) == "EX") Put(16, 15, "");
    Start();
    Press(kR);
    // A refused push leaves the hero, the object and mover slot 1 all untouched.
    EXPECT_EQ(Form().PlayerX, c.hx);
    EXPECT_EQ(Objects()(c.hx + 1, 2), c.object);
    EXPECT_FALSE(Form().MoverActive[1]);
  }
}

TEST_F(PushTest, BoulderRollsOverSandAtTwiceTheSpeedCrushingCratesIntoAHole) {
  Put(3, 2, "RB");
  Floor(4, 2, "SA");
  Put(5, 2, "WC");
  Put(7, 2, "WC");
  Floor(10, 2, "SH");
  Start();
  Form().OnKeyDown(kR, 0);
  Form().OnKeyUp(kR, 0);
  // Read before the clock runs: 8 is twice the hero's speed of 4 set by Start().
  EXPECT_EQ(Form().MoverSpeed[1], 8);
  Run(2000);
  // Both crates in its path crumble, then it drops into the shallow hole at 10, which becomes "FH"
  // and leaves no boulder at 10 or 11.
  EXPECT_EQ(Objects()(5, 2), "  ");
  EXPECT_EQ(Objects()(7, 2), "  ");
  EXPECT_EQ(TimesHeard("crumble.wav"), 2);
  EXPECT_EQ(Terrain()(10, 2), "FH");
  EXPECT_EQ(Objects()(10, 2), "  ");
  EXPECT_EQ(Objects()(11, 2), "  ");
}

TEST_F(PushTest, ObjectsComingToRestOnWaterPitsAndHoles) {
  struct Case {
    const char* object;
    const char* floor;
    const char* floorAfter;
    const char* objectAfter;
    const char* sound;
  };
  // Each case pushes the object from (3, 2) onto the given floor at (4, 2) and states that cell's
  // floor and object afterwards.
  const Case cases[] = {
      {"WC", "WA", "WO", "  ", "splash.wav"},  // a crate becomes a bridge
      {"BL", "WA", "WA", "  ", "splash.wav"},
      {"RB", "WA", "WA", "  ", "splash.wav"},
      {"BL", "P5", "P5", "  ", "fall.wav"},
      {"CR", "P5", "P5", "  ", "fall.wav"},
      {"SP", "SH", "SB", "  ", ""},  // a spring makes a springboard
      {"BM", "SH", "BH", "  ", ""},
      {"WC", "SH", "SH", "WC", ""},
      {"WC", "CS", "CS", "WC", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + " onto " + c.floor);
    NewLevel();
    Put(3, 2, c.object);
    Floor(4, 2, c.floor);
    Start();
    Press(kR);
    EXPECT_EQ(Terrain()(4, 2), c.floorAfter);
    EXPECT_EQ(Objects()(4, 2), c.objectAfter);
    // An empty sound only skips the check; it does not require silence.
    if (*c.sound) {
      EXPECT_TRUE(Heard(c.sound));
    }
  }
}

TEST_F(PushTest, CrackedFloorGivesWayBehindAPushedObject) {
  // The crate starts on the cracked floor itself, so the floor gives way once the crate has left
  // it: "CW" turns to water and "CS" to a pit.
  const char* const cases[][3] = {{"CW", "WA", "splash.wav"}, {"CS", "P5", "floorcrumble.wav"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    NewLevel();
    Put(3, 2, "WC");
    Floor(3, 2, c[0]);
    Start();
    Press(kR);
    EXPECT_EQ(Objects()(4, 2), "WC");
    EXPECT_EQ(Terrain()(3, 2), c[1]);  // the hero who follows then falls in
    EXPECT_TRUE(Heard(c[2]));
  }
}

// Slots 1 to 10 are filled with speed-zero movers whose destination is their own position, so none
// ever frees its slot for the crate.
TEST_F(PushTest, PushWithEveryMovingSlotBusyIsRefused) {
  Put(3, 2, "WC");
  Start();
  for (int k = 1; k <= 10; ++k) {
    Form().MoverActive[k] = true;  // ten objects in motion that never arrive
    Form().MoverSpeed[k] = 0;
    Form().MoverKind[k] = "BL";
    Form().MoverX[k] = Form().MoverDestX[k] = 10;
    Form().MoverY[k] = Form().MoverDestY[k] = 10;
  }
  Press(kR);
  EXPECT_EQ(Form().PlayerX, 2);
  EXPECT_EQ(Objects()(3, 2), "WC");
  EXPECT_FALSE(Heard("slide.wav"));
}

// The impact chosen by the earlier slide must not carry over to a slide that simply runs off the
// ice.
TEST_F(PushTest, SlideEndingAtNoObstacleMakesNoImpactLeftFromAnEarlierLevel) {
  // First level: a crate slides into a bush and chooses its crumble.
  Put(3, 2, "WC");
  for (int x = 4; x <= 8; ++x) Floor(x, 2, "IC");
  Put(9, 2, "BU");
  Start();
  Press(kR, 3000);
  ASSERT_TRUE(Heard("crumble.wav"));

  // Next level: a crate slides off the ice onto grass.
  NewLevel();
  Put(3, 2, "WC");
  for (int x = 4; x <= 8; ++x) Floor(x, 2, "IC");
  Start();
  Press(kR, 3000);
  EXPECT_EQ(Objects()(9, 2), "WC");
  EXPECT_FALSE(Heard("crumble.wav"));
}

}  // namespace
}  // namespace zltest
