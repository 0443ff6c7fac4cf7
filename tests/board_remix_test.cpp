// The remix: where cells go, how grass edges and zappers turn with the
// board, and "Restart" on a remix tower.
#include <gtest/gtest.h>

#include "board/remix.h"
#include "board_fixture.h"
#include "platform/basic.h"

namespace {

using zltest::BoardTest;

TEST(BoardRemix, CellsAndCodesUnderEachVariant) {
  struct Case {
    int variant;
    int x, y, toX, toY;
    const char* grass[8];   // G1 G2 G3 G4 G6 G7 G8 G9 after the turn
    const char* zapper[4];  // ZR ZL ZU ZD after the turn
  } cases[] = {
      {1, 1, 1, 16, 15, {"G9", "G8", "G7", "G6", "G4", "G3", "G2", "G1"}, {"ZL", "ZR", "ZD", "ZU"}},
      {2, 4, 15, 4, 1, {"G7", "G8", "G9", "G4", "G6", "G1", "G2", "G3"}, {"ZR", "ZL", "ZD", "ZU"}},
      {3, 2, 5, 15, 5, {"G3", "G2", "G1", "G6", "G4", "G9", "G8", "G7"}, {"ZL", "ZR", "ZU", "ZD"}},
  };
  const char* pieces[8] = {"G1", "G2", "G3", "G4", "G6", "G7", "G8", "G9"};
  const char* zappers[4] = {"ZR", "ZL", "ZU", "ZD"};
  for (const Case& c : cases) {
    EXPECT_EQ(board::RemixedX(c.x, c.variant), c.toX) << c.variant;
    EXPECT_EQ(board::RemixedY(c.y, c.variant), c.toY) << c.variant;
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(board::RemixGrassEdge(pieces[i], c.variant), c.grass[i]) << c.variant << pieces[i];
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(board::RemixZapper(zappers[i], c.variant), c.zapper[i]) << c.variant << zappers[i];
    for (const char* other : {"GR", "GV", "GH", "WA", "ST"})
      EXPECT_EQ(board::RemixGrassEdge(other, c.variant), other);
    EXPECT_EQ(board::RemixZapper("WC", c.variant), "WC");
  }
  // Grass pieces are matched in any case; a piece left in place keeps its letters.
  EXPECT_EQ(board::RemixGrassEdge("g1", 1), "G9");
  EXPECT_EQ(board::RemixGrassEdge("g2", 3), "g2");
  EXPECT_EQ(board::RemixZapper("zr", 1), "zr");  // objects compare exactly
}

class BoardRemixTest : public BoardTest {
 protected:
  // A stone level with an object and a terrain code to follow.
  void SetUp() override {
    BoardTest::SetUp();
    core::LevelRecord rec = StoneLevel();
    rec.Objects.Set(2, 5, "ZR");
    rec.Terrain.Set(4, 15, "G7");
    rec.Terrain.Set(16, 1, "SA");
    UseLevel(rec);
    core::RemixMode = true;
  }
  // The variant the next draw gives, with the test's fixed seed.
  static int NextDraw(uint32_t seed) {
    platform::FixRandomSeed(seed);
    const int v = 1 + static_cast<int>(platform::Int(platform::Rnd() * 3));
    platform::FixRandomSeed(seed);
    return v;
  }
};

TEST_F(BoardRemixTest, LevelStartsRemixedFromTheFile) {
  struct Case {
    int variant;
    int zx, zy;
    const char* zapper;
    int gx, gy;
    const char* grass;
  } cases[] = {
      {1, 15, 11, "ZL", 13, 1, "G3"},
      {2, 2, 11, "ZR", 4, 1, "G1"},
      {3, 15, 5, "ZL", 13, 15, "G9"},
  };
  for (const Case& c : cases) {
    core::RemixVariant = c.variant;
    Start();
    EXPECT_EQ(core::LevelRec.Objects(c.zx, c.zy), c.zapper) << c.variant;
    EXPECT_EQ(core::LevelRec.Terrain(c.gx, c.gy), c.grass) << c.variant;
    Form().Unload();
  }
  core::RemixVariant = 1;
  Start();
  EXPECT_EQ(core::LevelRec.Terrain(1, 15), "SA");  // from (16, 1)
  EXPECT_EQ(core::LevelRec.Objects(16, 15), "PL");  // from (1, 1)
  EXPECT_EQ(Form().PlayerX, 16);
}

TEST_F(BoardRemixTest, RestartAnnouncesOnlyANewVariant) {
  const int drawn = NextDraw(777);
  for (int before = 1; before <= 3; ++before) {
    core::RemixVariant = before;
    Start();
    NextDraw(777);
    const size_t boxes = Boxes().size();
    Form().Label2_Click();
    const bool announced = Boxes().size() > boxes;
    EXPECT_EQ(announced, before != drawn) << before;
    if (announced) {
      EXPECT_EQ(Boxes().back(), "Level Remixed!");
    }
    EXPECT_EQ(core::RemixVariant, drawn);
    // Always built from the file: the zapper is where one turn puts it.
    const int zx = board::RemixedX(2, drawn), zy = board::RemixedY(5, drawn);
    EXPECT_EQ(core::LevelRec.Objects(zx, zy), board::RemixZapper("ZR", drawn)) << before;
    Form().Unload();
  }
}

}  // namespace
