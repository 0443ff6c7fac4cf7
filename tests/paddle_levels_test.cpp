// The paddle levels that ship: each has its hero, its exit and a button,
// and a steady player who keeps the paddle under the hero clears it from
// any random start, without the hero ever ending a tick inside an object.
#include <QDir>
#include <QFileInfo>

#include "tests/paddle_fixture.h"

namespace zltest {
namespace {

// The paddle levels of the source folder, without their ".txt".
std::vector<std::string> PaddleLevels() {
  std::vector<std::string> names;
  const QDir sources(QStringLiteral(ZL_SOURCE_DIR) + "/data/levels");
  for (const QString& f : sources.entryList({"BB-*.txt"}, QDir::Files, QDir::Name))
    names.push_back(QFileInfo(f).completeBaseName().toStdString());
  return names;
}

class PaddleLevelsTest : public PaddleTest {
 protected:
  void SetUp() override {
    PaddleTest::SetUp();
    PrepareFolder({"levels"});
  }
  // Opens the shipped level `name` (without ".lev") from the random start
  // `seed`, so that no run depends on the runs before it.
  void Open(const std::string& name, uint32_t seed) {
    if (Form().IsLoaded()) Form().Unload();
    platform::FixRandomSeed(seed);
    core::LevelPath = platform::AppPath("\\levels\\" + name + ".lev");
    core::LevelName = name;
    core::LevelDone = false;
    Form().Show();
  }
  // Plays like a steady player: the paddle always under the hero, caught
  // each time at a fresh spot of it so that he flies off at every angle.
  // Returns what went wrong, or "" once the level is cleared within `limit`
  // seconds of play. The hero moves as the frame loop moves him, tick by
  // tick, without the drawing of each frame, which changes nothing of his
  // flight and would make thousands of frames a run.
  std::string PlayUntilCleared(int limit) {
    paddle::BreakoutForm& f = Form();
    f.MainTimer->SetEnabled(false);
    double aim = 0.5;
    bool wasRising = false;
    int ticks = 0;
    while (!core::LevelDone && ticks < limit * 100 && f.IsLoaded()) {
      const bool rising = f.SpeedY < 0;
      if (rising && !wasRising) aim = 0.05 + 0.9 * platform::Rnd();
      wasRising = rising;
      const double centre = f.PlayerPixX + f.TileSize / 2;
      f.PaddleLeft = static_cast<int32_t>(platform::RoundHalfEven(centre - aim * f.PaddleWidth));
      if (!f.Shrinking && !f.PlayerLost) f.MoveBall();
      platform::AdvanceClock(10);
      ++ticks;
      if (f.IsLoaded() && !f.Shrinking) {
        const std::string inside = ObjectUnderHero();
        if (!inside.empty())
          return "inside " + inside + " after " + std::to_string(ticks) + " ticks";
      }
    }
    if (!core::LevelDone) return "not cleared after " + std::to_string(limit) + " s";
    return "";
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

// One case a level, so that the levels play side by side and a failure
// names its level.
class PaddleLevelClears : public PaddleLevelsTest,
                          public ::testing::WithParamInterface<std::string> {};

TEST_P(PaddleLevelClears, FromEveryRandomStart) {
  constexpr int kSeeds = 20, kLimitSeconds = 300;
  std::string faults;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Open(GetParam(), seed * 7919);
    const std::string fault = PlayUntilCleared(kLimitSeconds);
    if (!fault.empty()) faults += "\n  seed " + std::to_string(seed) + ": " + fault;
  }
  EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(, PaddleLevelClears, ::testing::ValuesIn(PaddleLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

}  // namespace
}  // namespace zltest
