// Every shipped puzzle level is played from the solution in its source on
// the real puzzle screen, and must end in the cleared screen. Levels of the
// remix tower are played in each of their three variants, with the keys
// turned to match the board.
#include <QDir>
#include <QFile>
#include <cstdio>
#include <string>

#include "tests/level_replay.h"
#include "tests/test_support.h"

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

// Plays one level in one variant (0: as stored); returns what went wrong, or
// "" when it ended in the cleared screen.
std::string Play(const std::string& name, const tools::LevelSource& source, int variant) {
  play::GameForm& f = play::TheGameForm();
  if (!OpenLevel(name, variant)) return "the screen did not open";
  PlaySolution(source, variant);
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
