// Every shipped puzzle level is played from the solution in its source on
// the real puzzle screen, and must end in the cleared screen. Levels of the
// remix tower are played in each of their three variants, with the keys
// turned to match the board.
#include <QDir>
#include <QFile>
#include <cstdio>
#include <string>

#include "core/shared_state.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "play/game_form.h"
#include "tests/test_support.h"
#include "tools/levelc/level_source.h"

namespace zltest {
namespace {

class LevelsSolvableTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds", "zldata.new", "levels"});
    QFile::copy(Dir() + "/zldata.new", Dir() + "/zldata.dat");
  }
  void TearDown() override {
    if (play::TheGameForm().IsLoaded()) play::TheGameForm().Unload();
    ScreenTest::TearDown();
  }
};

// The arrow for a direction of the stored board, on the board as turned.
int KeyFor(int direction, int variant) {
  const bool swapUpDown = variant == 1 || variant == 2;
  const bool swapLeftRight = variant == 1 || variant == 3;
  if (swapUpDown && (direction == play::kUp || direction == play::kDown))
    direction = direction == play::kUp ? play::kDown : play::kUp;
  if (swapLeftRight && (direction == play::kLeft || direction == play::kRight))
    direction = direction == play::kLeft ? play::kRight : play::kLeft;
  switch (direction) {
    case play::kUp: return platform::vbKeyUp;
    case play::kDown: return platform::vbKeyDown;
    case play::kLeft: return platform::vbKeyLeft;
    default: return platform::vbKeyRight;
  }
}

bool InMotion(const play::GameForm& f) {
  if (f.MovingUp || f.MovingDown || f.MovingLeft || f.MovingRight || f.Jumping || f.Shrinking)
    return true;
  for (int k = 1; k <= 10; ++k)
    if (f.MoverActive[k]) return true;
  return false;
}

// Lets the game run until everything is at rest, the attempt is over or
// `limitMs` have passed.
void Settle(play::GameForm& f, int limitMs) {
  for (int t = 0; t < limitMs && InMotion(f) && !core::LevelDone && !f.PlayerLost; t += 10)
    platform::AdvanceClock(10);
}

// Plays one level in one variant (0: as stored); returns what went wrong, or
// "" when it ended in the cleared screen.
std::string Play(const std::string& name, const tools::LevelSource& source, int variant) {
  core::LevelName = name;
  core::LevelPath = platform::AppPath("\\levels\\" + name + ".lev");
  core::RemixMode = variant != 0;
  core::RemixVariant = variant;
  core::LevelDone = false;
  core::Effects.fill(true);
  play::GameForm& f = play::TheGameForm();
  f.Show();
  if (!f.IsLoaded()) return "the screen did not open";
  for (const tools::SolutionStep& step : source.solution) {
    if (core::LevelDone || f.PlayerLost) break;
    if (step.kind == tools::SolutionStep::Kind::Wait) {
      platform::AdvanceClock(step.ms);
      continue;
    }
    int key = KeyFor(step.direction, variant);
    f.OnKeyDown(key, 0);
    key = KeyFor(step.direction, variant);
    f.OnKeyUp(key, 0);
    Settle(f, 20000);
  }
  Settle(f, 20000);
  for (int t = 0; t < 5000 && !core::LevelDone; t += 10) platform::AdvanceClock(10);
  std::string fault;
  if (f.PlayerLost) fault = "the hero was lost";
  else if (!core::LevelDone) fault = "the level was not cleared";
  f.Unload();
  return fault;
}

TEST_F(LevelsSolvableTest, EveryShippedPuzzleLevelClearsWithItsSolution) {
  const QDir sources(QStringLiteral(ZL_SOURCE_DIR) + "/data/levels");
  const QStringList files = sources.entryList({"*.txt"}, QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    const std::string name = QFileInfo(file).completeBaseName().toStdString();
    if (tools::IsPaddleLevelName(name)) continue;
    tools::LevelSource source;
    std::string error;
    ASSERT_TRUE(tools::LoadLevelSource(sources.filePath(file).toStdString(), source, error)) << error;
    ASSERT_TRUE(source.hasSolution) << name << ": no solution";
    const bool remix = name[0] == 'P' || name[0] == 'p';
    for (int variant = remix ? 1 : 0; variant <= (remix ? 3 : 0); ++variant) {
      const std::string fault = Play(name, source, variant);
      std::printf("%s%s: %s\n", name.c_str(),
                  variant ? (" variant " + std::to_string(variant)).c_str() : "",
                  fault.empty() ? "cleared" : fault.c_str());
      EXPECT_EQ(fault, "") << name << (variant ? " variant " + std::to_string(variant) : "");
    }
  }
}

}  // namespace
}  // namespace zltest
