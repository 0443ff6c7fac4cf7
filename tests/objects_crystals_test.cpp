// Crystals: one that comes to rest beside crystals of its own colour takes
// them with it, each with a sparkle and its sound.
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

TEST_F(CrystalTest, SparkleInACornerHasNoRaysOutward) {
  Start();
  Form().StartSparkle(1, 1);
  const int c = Form().SparkleCX[1];
  // The up-right ray keeps only its rightward part; the left ray stays put.
  EXPECT_EQ(Form().SparkleX[1][4], c + 24);
  EXPECT_EQ(Form().SparkleY[1][4], Form().SparkleCY[1]);
  EXPECT_EQ(Form().SparkleX[1][1], c);
}

}  // namespace
}  // namespace zltest
