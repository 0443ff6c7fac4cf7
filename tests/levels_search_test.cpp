// The level checker's search over the puzzle rules: first proved on small
// boards, one rule at a time, then on every shipped level's own solution
// (the model must agree with the real screen on it), and then used for the
// necessity check: a level of Tower Two on, or of the remix tower, may not
// be won with any one of the things it names as its idea left unused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/level_sample.h"
#include "tests/small_board.h"
#include "tools/levelc/level_source.h"
#include "tools/levelc/rating.h"
#include "tools/levelc/search.h"

namespace {

// The states one necessity search may reach before it gives up.
constexpr std::size_t kNecessityBound = 300000;

using zltest::SmallBoard;

std::string Outcome(const tools::SearchResult& r) {
  switch (r.outcome) {
    case tools::SearchResult::Outcome::Win: return tools::FormatSteps(r.route);
    case tools::SearchResult::Outcome::NoWin: return "no win";
    default: return "unfinished";
  }
}

struct Case {
  const char* what;
  std::vector<std::string> terrain, objects;
  const char* forbid;  // codes the win may not use, "" for none
  const char* win;     // the shortest win, or "no win"
  const char* option = "";
};

TEST(LevelSearch, FollowsThePlayRules) {
  const Case cases[] = {
      // Walking, the buttons and the exit.
      {"a walk to the button and the exit", {"GR GR GR", "GR GR GR"}, {"PL .. BT", ".. .. EX"},
       "", "R2 D"},
      {"the shut exit is walked over", {"GR GR GR"}, {"PL EX BT"}, "", "R2 L"},
      {"the exit never opens without its button", {"GR GR GR"}, {"PL .. EX"}, "", "no win"},
      {"the button may not be pressed", {"GR GR GR", "GR GR GR"}, {"PL .. BT", ".. .. EX"}, "BT",
       "no win"},
      {"the flood opens the exit and drowns the rock",
       {"GR RO GR", "GR WA WA"}, {"PL .. FB", "EX .. .."}, "", "no win"},
      {"the flood turns a crate on rock into floor", {"GR GR RO GR"}, {"PL FB WC EX"}, "", "R3"},
      // Pushing.
      {"a crate sinks into a bridge", {"GR GR WA GR", "WA WA WA GR"},
       {"PL WC .. BT", ".. .. .. EX"}, "", "R3 D"},
      {"with crates forbidden the river stays", {"GR GR WA GR", "WA WA WA GR"},
       {"PL WC .. BT", ".. .. .. EX"}, "WC", "no win"},
      {"no crate may be pushed onto water when water is forbidden",
       {"GR GR WA GR", "WA WA WA GR"}, {"PL WC .. BT", ".. .. .. EX"}, "WA", "no win"},
      {"a block sinks without a trace", {"GR GR WA GR", "WA WA WA GR"},
       {"PL BL .. BT", ".. .. .. EX"}, "", "no win"},
      {"nothing is pushed onto sand but a boulder", {"GR GR SA GR GR"}, {"PL WC .. BT EX"}, "",
       "no win"},
      {"a boulder rolls over sand", {"GR GR SA SA GR", "WA WA GR GR GR"},
       {"PL RB .. .. BU", ".. .. .. BT EX"}, "", "R2 D R2"},
      {"a boulder rolls into the water and fills no bridge",
       {"GR GR GR WA GR", "WA WA WA WA GR"}, {"PL RB .. .. BT", ".. .. .. .. EX"}, "", "no win"},
      {"a boulder fills a shallow hole to cross", {"GR GR SH WA GR", "WA WA WA WA GR"},
       {"PL RB .. .. BT", ".. .. .. .. EX"}, "", "no win"},
      {"a boulder rolls into the hole and fills it", {"GR GR GR SH GR", "GR GR GR GR GR"},
       {"PL RB .. .. BT", ".. .. .. .. EX"}, "", "R4 D"},
      {"a boulder rolls on through a crate and crushes it",
       {"GR GR GR GR GR GR GR", "WA WA WA GR WA WA WA", "WA WA WA GR WA WA WA"},
       {"PL RB .. WC .. .. BU", ".. .. .. BT .. .. ..", ".. .. .. EX .. .. .."}, "", "R3 D2"},
      {"a forbidden crate may not be crushed either",
       {"GR GR GR GR GR GR GR", "WA WA WA GR WA WA WA", "WA WA WA GR WA WA WA"},
       {"PL RB .. WC .. .. BU", ".. .. .. BT .. .. ..", ".. .. .. EX .. .. .."}, "WC", "no win"},
      // The dark: once the exit button puts the lights out, the hero may
      // only walk when the dark is forbidden.
      {"a bridge built in the dark", {"GR GR GR WA GR"}, {"PL BT WC .. EX"}, "", "R4", "Lights"},
      {"no bridge may be built in the dark", {"GR GR GR WA GR"}, {"PL BT WC .. EX"}, "Lights",
       "no win", "Lights"},
      {"a bridge built before the lights go out", {"GR GR GR WA GR", "WA GR WA WA GR"},
       {"PL .. WC .. ..", ".. BT .. .. EX"}, "Lights", "R2 L D U R3 D", "Lights"},
      // Ice.
      {"ice carries him past the button", {"WA GR WA WA", "GR IC IC GR", "WA GR WA WA"},
       {".. BT .. ..", "PL .. .. ..", ".. EX .. .."}, "", "no win"},
      {"a bush stops his slide below the button", {"WA GR WA", "GR IC IC", "WA GR WA"},
       {".. BT ..", "PL .. BU", ".. EX .."}, "", "R U D"},
      {"a bush may not stop him when bushes are forbidden", {"WA GR WA", "GR IC IC", "WA GR WA"},
       {".. BT ..", "PL .. BU", ".. EX .."}, "BU", "no win"},
      {"a crate slides over the ice into the water and bridges it",
       {"GR GR IC IC IC WA GR", "WA WA WA WA WA WA GR"},
       {"PL WC .. .. .. .. BT", ".. .. .. .. .. .. EX"}, "", "R3 D"},
      {"a sliding crate stops before another crate",
       {"GR GR IC IC IC WA GR", "WA WA WA WA WA WA GR"},
       {"PL WC .. .. WC .. BT", ".. .. .. .. .. .. EX"}, "", "no win"},
      // Crystals.
      {"two crystals of a colour shatter", {"GR GR GR GR GR", "WA WA WA WA GR"},
       {"PL CR .. CR BT", ".. .. .. .. EX"}, "", "R4 D"},
      {"crystals of two colours do not", {"GR GR GR GR GR", "WA WA WA WA GR"},
       {"PL CR .. CT BT", ".. .. .. .. EX"}, "", "no win"},
      // Zappers.
      {"the exit lies in a zapper's beam", {"GR GR GR GR", "GR GR GR GR"},
       {"PL .. BT ..", ".. .. EX ZL"}, "", "no win"},
      {"a block shields the exit from the beam", {"GR GR GR GR GR", "GR GR GR GR GR"},
       {"PL .. BT .. ..", ".. .. EX BL ZL"}, "", "R2 D"},
      {"a pushed block shields the exit", {"GR GR GR GR", "GR GR GR GR", "GR GR GR GR"},
       {".. .. PL ..", ".. BT BL ..", ".. EX .. ZL"}, "", "D L D"},
      {"a shield may not be used when its zapper is forbidden",
       {"GR GR GR GR GR", "GR GR GR GR GR"}, {"PL .. BT .. ..", ".. .. EX BL ZL"}, "ZL",
       "no win"},
      // Springboards and springs.
      {"a springboard throws him over the water", {"GR SB WA GR GR"}, {"PL .. .. BT EX"}, "", "R2"},
      {"the springboard may not be used", {"GR SB WA GR GR"}, {"PL .. .. BT EX"}, "SB",
       "no win"},
      {"a spring in a shallow hole makes a springboard",
       {"GR GR SH WA GR GR", "GR GR GR WA GR GR"}, {"PL SP .. .. BT EX", ".. .. .. .. .. .."},
       "", "R3"},
      // Cracked floors, bubbles, bombs.
      {"cracked stone holds him once", {"GR CS GR", "GR GR GR"}, {"PL .. BT", "EX .. .."}, "",
       "R2 D L2"},
      {"a walk back over cracked stone falls", {"GR CS GR"}, {"EX PL BT"}, "", "no win"},
      {"a bubble pops as he walks in", {"GR GR GR"}, {"PL YB BT"}, "", "no win"},
      {"bubbles left when the count runs out turn solid", {"GR GR GR", "GR GR GR"},
       {"PL YB BT", "YB EX .."}, "", "R2 D L", "1"},
      {"the bomb button blows the wooden floor into water and the crates away",
       {"GR GR WO GR", "GR GR GR GR"}, {"PL BB .. ..", ".. BM WC BT"}, "", "no win"},
      {"a hero next to a bomb is lost", {"GR GR GR GR GR", "GR GR GR GR GR"},
       {"PL BB .. .. ..", "BT .. BM WC EX"}, "", "no win"},
      {"a bomb blasts the crate off the way", {"GR GR GR GR GR GR", "WA WA WA WA WA GR"},
       {"BB PL .. BM WC EX", ".. .. .. .. .. BT"}, "", "L R5 D U"},
      // Trapdoors.
      {"a shut trapdoor is walked over", {"GR TR GR GR"}, {"PL .. BT EX"}, "", "R3"},
      {"a crate stays on a shut trapdoor and falls when it opens", {"GR GR TR GR", "WA WA WA GR"},
       {"PL WC .. BT", ".. .. .. EX"}, "", "W2500 R3 D"},
  };
  for (const Case& c : cases) {
    tools::SearchOptions options;
    std::istringstream words(c.forbid);
    for (std::string code; words >> code;) options.forbid.push_back(code);
    const tools::SearchResult r =
        tools::SearchLevel(SmallBoard(c.terrain, c.objects, c.option), options);
    EXPECT_EQ(Outcome(r), c.win) << c.what;
  }
}

TEST(LevelSearch, SaysUnfinishedAtItsBound) {
  tools::SearchOptions options;
  options.bound = 3;
  const tools::SearchResult r = tools::SearchLevel(
      SmallBoard({"GR GR GR GR", "GR GR GR GR", "GR GR GR GR"}, {"PL .. .. ..", ".. .. .. ..",
                                                           ".. .. BT EX"}),
      options);
  EXPECT_EQ(Outcome(r), "unfinished");
}

std::string SourceDir() { return std::string(ZL_SOURCE_DIR) + "/data/levels/"; }

std::vector<std::string> LevelNames(bool (*wanted)(const std::string&)) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(SourceDir()))
    if (entry.path().extension() == ".txt" && wanted(entry.path().stem().string()))
      names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool IsPuzzleLevel(const std::string& name) { return !tools::IsPaddleLevelName(name); }

bool AsksForItsIdea(const std::string& name) {
  for (const char* prefix : {"2-", "3-", "4-", "5-", "P1-"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = "L" + info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

// The model plays each shipped solution as the real screen does: a win,
// with no key left over.
class ModelFidelity : public ::testing::TestWithParam<std::string> {};

TEST_P(ModelFidelity, WinsWithTheStoredSolution) {
  tools::LevelSource level;
  std::string error;
  ASSERT_TRUE(tools::LoadLevelSource(SourceDir() + GetParam() + ".txt", level, error)) << error;
  std::string fault;
  EXPECT_TRUE(tools::ModelPlays(level, level.solution, fault)) << GetParam() << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ModelFidelity,
                         ::testing::ValuesIn(zltest::LevelsToRun(LevelNames(IsPuzzleLevel),
                                                                 SourceDir())),
                         CaseName);

// What the necessity check says of one level: one line for each idea code
// that the level can be won without, and the codes whose search ran out of
// states.
struct Necessity {
  std::vector<std::string> wonWithout;
  std::vector<std::string> unfinished;
};

Necessity CheckIdea(const tools::LevelSource& level) {
  Necessity n;
  for (const std::string& code : level.idea) {
    tools::SearchOptions options;
    options.forbid = {code};
    options.bound = kNecessityBound;
    const tools::SearchResult r = tools::SearchLevel(level, options);
    if (r.outcome == tools::SearchResult::Outcome::Win)
      n.wonWithout.push_back(code + " unused: " + tools::FormatSteps(r.route));
    else if (r.outcome == tools::SearchResult::Outcome::Unfinished)
      n.unfinished.push_back(code);
  }
  return n;
}

class IdeaNecessity : public ::testing::TestWithParam<std::string> {};

TEST_P(IdeaNecessity, CannotBeWonWithoutItsIdea) {
  tools::LevelSource level;
  std::string error;
  ASSERT_TRUE(tools::LoadLevelSource(SourceDir() + GetParam() + ".txt", level, error)) << error;
  ASSERT_FALSE(level.idea.empty()) << GetParam() << " names no idea";
  const Necessity n = CheckIdea(level);
  for (const std::string& code : n.unfinished) {
    std::printf("%s: the search without %s ran out of states\n", GetParam().c_str(),
                code.c_str());
    RecordProperty("unfinished_" + code, "search bound reached");
  }
  std::string lines;
  for (const std::string& line : n.wonWithout) lines += "\n  " + line;
  EXPECT_TRUE(n.wonWithout.empty()) << GetParam() << " is won without its idea:" << lines;
}

INSTANTIATE_TEST_SUITE_P(Shipped, IdeaNecessity,
                         ::testing::ValuesIn(zltest::LevelsToRun(LevelNames(AsksForItsIdea),
                                                                 SourceDir())),
                         CaseName);

// The stars of a tower follow the scores: each star value an equal share of
// the ranks over the tower's span, equal scores equal stars, and a level
// never more than one star below the level before it.
TEST(LevelRating, StarsFollowTheScoresWithinEachTower) {
  struct RatingCase {
    const char* what;
    const char* prefix;
    std::vector<int> scores, stars;
  };
  const RatingCase cases[] = {
      {"Tower One spans one to three stars", "1", {10, 20, 30, 40, 50, 60}, {1, 1, 2, 2, 3, 3}},
      {"a later tower spans two to five", "4", {10, 20, 30, 40, 50, 60, 70, 80},
       {2, 2, 3, 3, 4, 4, 5, 5}},
      {"the remix tower spans two to four", "P1", {10, 20, 30}, {2, 3, 4}},
      {"equal scores get equal stars", "1", {10, 10, 10, 40, 50, 60}, {1, 1, 1, 2, 3, 3}},
      {"a breather dips one star at most", "4", {70, 80, 10, 20, 30, 40, 50, 60},
       {5, 5, 4, 3, 3, 3, 4, 4}},
  };
  for (const RatingCase& c : cases) EXPECT_EQ(tools::RateTower(c.prefix, c.scores), c.stars) << c.what;
}

// The "# measure:" comment of a source, or "".
std::string MeasureComment(const std::string& name) {
  std::ifstream in(SourceDir() + name + ".txt");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("# measure: ", 0) == 0) return line.substr(11);
  return "";
}

// Each level's measure, as written beside its stars, is what the search
// measures on today's board: a board changed since it was rated fails here
// until `levelc --rate data/levels` is run again.
class LevelMeasure : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelMeasure, IsWhatTheSearchMeasures) {
  tools::LevelSource level;
  std::string error;
  ASSERT_TRUE(tools::LoadLevelSource(SourceDir() + GetParam() + ".txt", level, error)) << error;
  tools::Measure written;
  ASSERT_TRUE(tools::ParseMeasure(MeasureComment(GetParam()), written))
      << GetParam() << ": \"" << MeasureComment(GetParam()) << "\"";
  EXPECT_EQ(tools::FormatMeasure(written), tools::FormatMeasure(tools::MeasureLevel(level)))
      << GetParam() << ": run levelc --rate data/levels";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelMeasure,
                         ::testing::ValuesIn(zltest::LevelsToRun(LevelNames(IsPuzzleLevel),
                                                                 SourceDir())),
                         CaseName);

// And each tower's stars are the ones its written scores give.
TEST(ShippedLevels, StarsAreRatedFromTheWrittenMeasures) {
  std::map<std::string, std::vector<std::pair<std::string, int>>> towers;  // prefix -> levels
  std::map<std::string, int> scores;
  for (const std::string& name : LevelNames(IsPuzzleLevel)) {
    tools::LevelSource level;
    std::string error;
    ASSERT_TRUE(tools::LoadLevelSource(SourceDir() + name + ".txt", level, error)) << error;
    tools::Measure m;
    ASSERT_TRUE(tools::ParseMeasure(MeasureComment(name), m)) << name;
    scores[name] = tools::Score(m);
    towers[name.substr(0, name.find('-'))].push_back({name, level.difficulty[0] - '0'});
  }
  for (const auto& [prefix, levels] : towers) {
    std::vector<int> towerScores, stars;
    for (const auto& [name, s] : levels) {
      towerScores.push_back(scores[name]);
      stars.push_back(s);
    }
    EXPECT_EQ(stars, tools::RateTower(prefix, towerScores)) << "tower " << prefix;
  }
}

// The boards on which wins that skipped the idea were once found, before
// they were changed. The model plays each recorded shortcut to a win on its
// old board. Where the shortcut left one of the codes of the level's idea
// unused, the check must find a win on the old board too; the others used
// every code of the idea, only in another way, which no single forbidden
// code can tell apart.
struct OldShortcut {
  const char* level;
  const char* idea;  // what the level was about when the shortcut was found
  const char* keys;
  bool skipsACode;
};

const OldShortcut kOldShortcuts[] = {
    {"2-20", "CR SB CS", "U2 R3 U4 R6 D4 L4 D3 L4", false},
    {"2-25", "CR TR SB", "R8 D R U5 D4 L2 W1500 L4 U2 L3", true},
    {"3-02", "WC RO FB", "R2 U L U R4 U R D2 R D L5 U3 L3", false},
    {"3-09", "WC RO FB", "R3 U2 L D L D R L D R6 D R U R U L10", false},
    {"4-04", "CR IC", "U2 R6 U R3 U2 D6", true},
    {"4-09", "CR CT IC", "U R U R U L D R U L U4 R4 U3 D6", false},
    {"4-14", "SP SH RO FB", "D3 U7 R2 D2 L D R6 D", true},
    {"4-25", "SP SA SH ZD CT IC", "U8 R D6 L D R4 D R3 D R2 U3 D2 L2", true},
    {"5-22", "WC IC RO FB", "R3 U R3 D L4 D4 L", false},
    {"P1-02", "IC WC BU", "", true},
    {"P1-08", "CR ZD", "R2 D2 R2 D R U6 R5 D6", true},
};

class OldBoardShortcut : public ::testing::TestWithParam<OldShortcut> {};

TEST_P(OldBoardShortcut, IsWonOnTheOldBoard) {
  const OldShortcut& shortcut = GetParam();
  tools::LevelSource old;
  std::string error;
  ASSERT_TRUE(tools::LoadLevelSource(std::string(ZL_SOURCE_DIR) + "/tests/fixtures/old_levels/" +
                                         shortcut.level + ".txt",
                                     old, error))
      << error;
  if (*shortcut.keys) {
    std::vector<tools::SolutionStep> steps;
    ASSERT_TRUE(tools::ParseSolution(shortcut.keys, steps, error)) << error;
    std::string fault;
    EXPECT_TRUE(tools::ModelPlays(old, steps, fault)) << shortcut.level << ": " << fault;
  }
  if (!shortcut.skipsACode) return;
  std::istringstream idea(shortcut.idea);
  old.idea.assign(std::istream_iterator<std::string>(idea), std::istream_iterator<std::string>());
  const Necessity n = CheckIdea(old);
  for (const std::string& line : n.wonWithout) std::printf("%s: %s\n", shortcut.level, line.c_str());
  EXPECT_FALSE(n.wonWithout.empty()) << shortcut.level << ": no shortcut found on the old board";
}

INSTANTIATE_TEST_SUITE_P(Old, OldBoardShortcut, ::testing::ValuesIn(kOldShortcuts),
                         [](const ::testing::TestParamInfo<OldShortcut>& info) {
                           std::string name = std::string("L") + info.param.level;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
