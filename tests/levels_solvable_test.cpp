// Every shipped puzzle level is played from the solution in its source on
// the real puzzle screen, and must end in the cleared screen with no step of
// the solution left over. Levels of the remix tower are played in each of
// their three variants, with the keys turned to match the board. One case a
// level, so that the levels run side by side and a fault names its level.
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/level_replay.h"
#include "tests/level_sample.h"
#include "tests/test_support.h"

namespace zltest {
namespace {

class LevelsSolvable : public ScreenTest, public ::testing::WithParamInterface<std::string> {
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

// Plays one list of steps on one level in one variant (0: as stored);
// returns what went wrong, or "" when it ended in the cleared screen with
// every step played.
std::string Play(const std::string& name, const std::vector<tools::SolutionStep>& steps,
                 int variant) {
  play::GameForm& f = play::TheGameForm();
  if (!OpenLevel(name, variant)) return "the screen did not open";
  const size_t leftOver = PlaySteps(steps, variant);
  std::string fault;
  if (f.PlayerLost) fault = "the hero was lost";
  else if (!core::LevelDone) fault = "the level was not cleared";
  else if (leftOver > 0) fault = std::to_string(leftOver) + " step(s) left over after the clear";
  f.Unload();
  return fault;
}

std::string SourceDir() { return std::string(ZL_SOURCE_DIR) + "/data/levels/"; }

std::string SourcePath(const std::string& name) { return SourceDir() + name + ".txt"; }

// The shipped puzzle levels, by name, in order.
std::vector<std::string> PuzzleLevels() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(ZL_SOURCE_DIR) +
                                                               "/data/levels"))
    if (entry.path().extension() == ".txt" && !tools::IsPaddleLevelName(entry.path().stem().string()))
      names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool IsRemix(const std::string& name) { return name[0] == 'P' || name[0] == 'p'; }

TEST_P(LevelsSolvable, ClearsWithItsSolution) {
  const std::string name = GetParam();
  tools::LevelSource source;
  std::string error;
  ASSERT_TRUE(tools::LoadLevelSource(SourcePath(name), source, error)) << error;
  ASSERT_TRUE(source.hasSolution) << name << ": no solution";
  const bool remix = IsRemix(name);
  for (int variant = remix ? 1 : 0; variant <= (remix ? 3 : 0); ++variant) {
    const std::string fault = Play(name, source.solution, variant);
    std::printf("%s%s: %s\n", name.c_str(),
                variant ? (" variant " + std::to_string(variant)).c_str() : "",
                fault.empty() ? "cleared" : fault.c_str());
    EXPECT_EQ(fault, "") << name << (variant ? " variant " + std::to_string(variant) : "");
  }
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = "L" + info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelsSolvable,
                         ::testing::ValuesIn(LevelsToRun(PuzzleLevels(), SourceDir())), CaseName);

// Wins found on earlier forms of these levels that skipped the level's idea;
// each board has been changed since so that they no longer clear it.
struct Shortcut {
  const char* level;
  const char* keys;
  const char* skipped;
};

const Shortcut kClosedShortcuts[] = {
    {"2-20", "U2 R3 U4 R6 D4 L4 D3 L4", "the landing crystal pushed into the river"},
    {"2-25", "R8 D R U5 D4 L2 W1500 L4 U2 L3", "home over the shut trapdoors"},
    {"3-02", "R2 U L U R4 U R D2 R D L5 U3 L3", "half the bridge built before the flood"},
    {"3-09", "R3 U2 L D L D R L D R6 D R U R U L10", "two crates of three on the rocks"},
    {"4-04", "U2 R6 U R3 U2 D6", "the red crystal pushed out of the hedge gap"},
    {"4-09", "U R U R U L D R U L U4 R4 U3 D6", "one match instead of two"},
    {"4-14", "D3 U7 R2 D2 L D R6 D", "the flood first, the springboard after"},
    {"4-25", "U8 R D6 L D R4 D R3 D R2 U3 D2 L2", "the spring as a beam shield"},
    {"5-22", "R3 U R3 D L4 D4 L", "the crate never made wood on the rocks"},
    {"5-25", "U6 R U2 R2 D2 L4 U R3 D2 R5 U R D4 R3 D U L3", "a crate bridge to the exit island"},
    {"P1-08", "R2 D2 R2 D R U6 R5 D6", "the teal crystal as the shield"},
};

class ClosedShortcut : public LevelsSolvable {};

TEST_P(ClosedShortcut, NoLongerClearsTheLevel) {
  const std::string name = GetParam();
  for (const Shortcut& shortcut : kClosedShortcuts) {
    if (name != shortcut.level) continue;
    std::vector<tools::SolutionStep> steps;
    std::string error;
    ASSERT_TRUE(tools::ParseSolution(shortcut.keys, steps, error)) << error;
    const bool remix = IsRemix(name);
    for (int variant = remix ? 1 : 0; variant <= (remix ? 3 : 0); ++variant) {
      play::GameForm& f = play::TheGameForm();
      ASSERT_TRUE(OpenLevel(name, variant));
      PlaySteps(steps, variant);
      EXPECT_FALSE(core::LevelDone) << name << " is cleared by " << shortcut.keys << " ("
                                    << shortcut.skipped << ") in variant " << variant;
      f.Unload();
    }
  }
}

std::vector<std::string> ShortcutLevels() {
  std::vector<std::string> names;
  for (const Shortcut& shortcut : kClosedShortcuts) names.push_back(shortcut.level);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ClosedShortcut, ::testing::ValuesIn(ShortcutLevels()), CaseName);

}  // namespace
}  // namespace zltest
