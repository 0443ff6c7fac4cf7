// No level of Tower Two and later, nor of the remix tower, may be won by
// walking to the button and on to the exit. The search that decides it is
// first proved on small boards, then run over every shipped level.
#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "tests/small_board.h"
#include "tools/levelc/level_source.h"
#include "tools/levelc/walk_only.h"

namespace {

using zltest::SmallBoard;

struct Case {
  const char* what;
  std::vector<std::string> terrain, objects;
  const char* walk;  // the walk found, or "" when there must be none
};

TEST(LevelsWalkOnly, SearchFollowsThePlayRules) {
  const Case cases[] = {
      {"a walk to the button and the exit",
       {"GR GR GR", "GR GR GR"}, {"PL .. BT", ".. .. EX"}, "R2 D"},
      {"a crate to sink into a bridge stands in the way",
       {"GR GR WA GR", "WA WA WA GR"}, {"PL WC .. BT", ".. .. .. EX"}, ""},
      {"ice carries him past the button",
       {"WA GR WA WA", "GR IC IC GR", "WA GR WA WA"}, {".. BT .. ..", "PL .. .. ..", ".. EX .. .."},
       ""},
      {"a bush stops his slide below the button",
       {"WA GR WA", "GR IC IC", "WA GR WA"}, {".. BT ..", "PL .. BU", ".. EX .."}, "R U D"},
      {"the exit lies in a zapper's beam",
       {"GR GR GR GR", "GR GR GR GR"}, {"PL .. BT ..", ".. .. EX ZL"}, ""},
      {"a block shields the exit from the beam",
       {"GR GR GR GR GR", "GR GR GR GR GR"}, {"PL .. BT .. ..", ".. .. EX BL ZL"}, "R2 D"},
      {"the flood drowns the rock on the way back",
       {"GR RO GR", "GR WA WA"}, {"PL .. FB", "EX .. .."}, ""},
      {"the flood turns a crate on rock into floor",
       {"GR GR RO GR"}, {"PL FB WC EX"}, "R3"},
  };
  for (const Case& c : cases) {
    const tools::WalkOnlyWin win = tools::FindWalkOnlyWin(SmallBoard(c.terrain, c.objects));
    EXPECT_EQ(win.found ? tools::FormatRoute(win.route) : "", c.walk) << c.what;
  }
}

// The shipped levels of one tower that a walk wins, each with the walk.
std::vector<std::string> WalkableLevels(const std::string& prefix) {
  const QDir sources(QStringLiteral(ZL_SOURCE_DIR) + "/data/levels");
  const QStringList files =
      sources.entryList({QString::fromStdString(prefix) + "-*.txt"}, QDir::Files, QDir::Name);
  EXPECT_FALSE(files.isEmpty()) << prefix;
  std::vector<std::string> walkable;
  for (const QString& file : files) {
    tools::LevelSource level;
    std::string error;
    if (!tools::LoadLevelSource(sources.filePath(file).toStdString(), level, error)) {
      ADD_FAILURE() << error;
      continue;
    }
    const tools::WalkOnlyWin win = tools::FindWalkOnlyWin(level);
    if (win.found)
      walkable.push_back(QFileInfo(file).completeBaseName().toStdString() +
                         " is won by walking: " + tools::FormatRoute(win.route));
  }
  for (const std::string& line : walkable) std::printf("%s\n", line.c_str());
  return walkable;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// One test a tower, so that each tower's designer sees their own levels.
// The three remix variants turn the same board, so the stored one decides.
class LevelsWalkOnlyTower : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelsWalkOnlyTower, AsksMoreThanAWalk) {
  const auto walkable = WalkableLevels(GetParam());
  EXPECT_TRUE(walkable.empty()) << Lines(walkable);
}

INSTANTIATE_TEST_SUITE_P(, LevelsWalkOnlyTower, ::testing::Values("2", "3", "4", "5", "P1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string("Tower") + info.param;
                         });

}  // namespace
