// The paddle levels that ship: each has its hero, its exit and a button,
// and a steady player who keeps the paddle under the hero clears it.
#include <QDir>

#include "tests/paddle_fixture.h"

namespace zltest {
namespace {

class PaddleLevelsTest : public PaddleTest {
 protected:
  void SetUp() override {
    PaddleTest::SetUp();
    PrepareFolder({"levels"});
  }
  // Opens the shipped level `name` (without ".lev").
  void Open(const std::string& name) {
    if (Form().IsLoaded()) Form().Unload();
    // The same random start for every level, so that no level's result
    // depends on the levels played before it.
    platform::FixRandomSeed(12345);
    core::LevelPath = platform::AppPath("\\levels\\" + name + ".lev");
    core::LevelName = name;
    core::LevelDone = false;
    Form().Show();
  }
  static std::vector<std::string> PaddleLevels() {
    std::vector<std::string> names;
    for (const QString& f :
         QDir(QString::fromStdString(BuiltProgramDir() + "/levels")).entryList({"BB-*.lev"}))
      names.push_back(f.chopped(4).toStdString());
    return names;
  }
  // Plays like a steady player: the paddle always under the hero, caught
  // each time at a fresh spot of it so that he flies off at every angle.
  // The number of seconds until the level is cleared (or `limit`).
  int PlayUntilCleared(int limit) {
    paddle::BreakoutForm& f = Form();
    double aim = 0.5;
    bool wasRising = false;
    int ticks = 0;
    while (!core::LevelDone && ticks < limit * 100 && f.IsLoaded()) {
      const bool rising = f.SpeedY < 0;
      if (rising && !wasRising) aim = 0.05 + 0.9 * platform::Rnd();
      wasRising = rising;
      const double centre = f.PlayerPixX + f.TileSize / 2;
      f.PaddleLeft = static_cast<int32_t>(platform::RoundHalfEven(centre - aim * f.PaddleWidth));
      platform::AdvanceClock(10);
      ++ticks;
    }
    return ticks / 100;
  }
};

TEST_F(PaddleLevelsTest, EachHasOneHeroOneExitAndAButton) {
  const std::vector<std::string> names = PaddleLevels();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    core::ReadLevelRecord(Path("levels/" + name + ".lev"));
    int heroes = 0, exits = 0, buttons = 0;
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y) {
        const std::string code = Cell(x, y);
        heroes += code == "PL";
        exits += code == "EX";
        buttons += code == "BT";
      }
    EXPECT_EQ(heroes, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_GE(buttons, 1);
  }
}

TEST_F(PaddleLevelsTest, ASteadyPlayerClearsEach) {
  for (const std::string& name : PaddleLevels()) {
    SCOPED_TRACE(name);
    Open(name);
    const int seconds = PlayUntilCleared(600);
    EXPECT_TRUE(core::LevelDone) << "not cleared after " << seconds << " s";
  }
}

}  // namespace
}  // namespace zltest
