// Springboards throw the hero two cells, or one, or bounce him in place;
// bubbles pop, count down, and the rest turn solid at zero.
#include "tests/objects_fixture.h"

namespace zltest {
namespace {

using SpringboardTest = ObjectsTest;

TEST_F(SpringboardTest, ThrowLandsWhereItCan) {
  struct Case {
    const char* name;
    const char* oneAhead;  // object at (5, 5)
    const char* twoAhead;  // object at (6, 5)
    bool chained;          // a second springboard at (6, 5)
    int landX;
  };
  // The hero walks right from (3, 5) onto the springboard at (4, 5).
  const Case cases[] = {
      {"two cells when free", "", "", false, 6},
      {"one cell before a crate", "", "WC", false, 5},
      {"in place between crates", "WC", "WC", false, 4},
      {"onto a bubble two ahead", "", "YB", false, 6},
      {"in place before a bubble", "YB", "WC", false, 4},
      {"on again from a second springboard", "", "", true, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    Option("9");
    Put(3, 5, "PL");
    Floor(4, 5, "SB");
    Put(5, 5, c.oneAhead);
    Put(6, 5, c.twoAhead);
    if (c.chained) Floor(6, 5, "SB");
    Start();
    Press(kR, c.chained ? 1600 : 700);
    if (c.landX == 4) {
      EXPECT_TRUE(Form().Jumping);  // still bouncing
    }
    Run(800);
    EXPECT_EQ(Form().PlayerX, c.landX);
    EXPECT_EQ(Form().PlayerY, 5);
    if (std::string(c.twoAhead) == "YB") {
      EXPECT_EQ(Objects()(6, 5), "  ");
    }
    EXPECT_TRUE(Heard("boing.wav"));
  }
}

TEST_F(SpringboardTest, BubblesCountDownAndTheRestTurnSolid) {
  Option("2");
  Put(3, 2, "YB");
  Put(4, 2, "YB");
  Put(9, 9, "YB");
  Start();
  ASSERT_NE(Form().Label5, nullptr);
  EXPECT_EQ(Form().Label5->text().toStdString(), "2");
  Press(kR);
  EXPECT_EQ(Objects()(3, 2), "  ");
  EXPECT_EQ(Form().PlayerX, 3);
  EXPECT_EQ(Form().Label5->text().toStdString(), "1");
  EXPECT_TRUE(Heard("bleep2.wav"));
  Press(kR);
  EXPECT_EQ(Form().BubblesLeft, 0);
  EXPECT_TRUE(Form().Label5->isHidden());
  EXPECT_TRUE(Form().Label4->isHidden());
  EXPECT_EQ(Objects()(9, 9), "TS");
  EXPECT_TRUE(Form().ObjectMasked(9, 9));
  EXPECT_TRUE(Heard("dissolve.wav"));
}

TEST_F(SpringboardTest, BubbleCountStaysWithinItsSixteenBits) {
  Option("-32768");
  Put(3, 2, "YB");
  Start();
  Press(kR);
  EXPECT_EQ(Form().BubblesLeft, -32768);
  EXPECT_EQ(Objects()(3, 2), "  ");
}

}  // namespace
}  // namespace zltest
