// The level source format, the record bytes it compiles to, and the level
// compiler's refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "tools/levelc/level_source.h"

namespace fs = std::filesystem;

namespace {

// A small valid puzzle level; each refusal case edits one line of it.
std::vector<std::string> GoodSource() {
  std::vector<std::string> lines = {"# a comment", "title: Tiny Test", "directions: Walk right.",
                                    "difficulty: 2", "option: 12 bubbles", "terrain:"};
  for (int y = 1; y <= 15; ++y) {
    std::string row;
    for (int x = 1; x <= 16; ++x) row += (x == 1 ? "" : " ") + std::string(y == 15 ? "WA" : "GR");
    lines.push_back(row);
  }
  lines.push_back("objects:");
  for (int y = 1; y <= 15; ++y) {
    std::string row;
    for (int x = 1; x <= 16; ++x) {
      std::string code = "..";
      if (y == 2 && x == 3) code = "BU";
      if (y == 4 && x == 1) code = "PL";
      if (y == 4 && x == 2) code = "BT";
      if (y == 4 && x == 3) code = "EX";
      if (y == 6 && x == 16) code = "--";
      row += (x == 1 ? "" : " ") + code;
    }
    lines.push_back(row);
  }
  lines.push_back("solution:");
  lines.push_back("R W2500 U3");
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

class LevelcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("levelc_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  fs::path dir_;
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST_F(LevelcTest, CompilesToTheRecordBytesAndReadsBack) {
  const std::string src = Write("1-01.txt", Join(GoodSource()));
  std::string error;
  ASSERT_TRUE(tools::CompileLevelFile(src, dir_.string(), error)) << error;
  const std::string bytes = ReadAll(dir_ / "1-01.lev");
  ASSERT_EQ(bytes.size(), 1249u);

  // Fields at their offsets, padded with blanks.
  EXPECT_EQ(bytes.substr(0, 30), "Tiny Test" + std::string(21, ' '));
  EXPECT_EQ(bytes.substr(30, 100), "Walk right." + std::string(89, ' '));
  EXPECT_EQ(bytes.substr(130, 1), "2");
  EXPECT_EQ(bytes.substr(131, 30), "12 bubbles" + std::string(20, ' '));
  // Cell (x, y) lies at 2 * (y * 17 + x) within its grid.
  EXPECT_EQ(bytes.substr(779, 2), "BU");                        // objects (3, 2)
  EXPECT_EQ(bytes.substr(705 + 2 * (4 * 17 + 1), 2), "PL");     // objects (1, 4)
  EXPECT_EQ(bytes.substr(705 + 2 * (6 * 17 + 16), 2), "--");    // literal marker kept
  EXPECT_EQ(bytes.substr(705 + 2 * (5 * 17 + 5), 2), "  ");     // ".." is two blanks
  EXPECT_EQ(bytes.substr(161 + 2 * (1 * 17 + 1), 2), "GR");     // terrain (1, 1)
  EXPECT_EQ(bytes.substr(161 + 2 * (15 * 17 + 16), 2), "WA");   // terrain (16, 15)
  // Row 0 and column 0 of both grids are blank.
  for (int x = 0; x <= 16; ++x) {
    EXPECT_EQ(bytes.substr(161 + 2 * x, 2), "  ");
    EXPECT_EQ(bytes.substr(705 + 2 * x, 2), "  ");
  }
  for (int y = 0; y <= 15; ++y) {
    EXPECT_EQ(bytes.substr(161 + 2 * (y * 17), 2), "  ");
    EXPECT_EQ(bytes.substr(705 + 2 * (y * 17), 2), "  ");
  }

  tools::LevelSource parsed, read;
  ASSERT_TRUE(tools::LoadLevelSource(src, parsed, error)) << error;
  ASSERT_TRUE(tools::ReadLevelRecord(bytes, read));
  EXPECT_EQ(read.title, parsed.title);
  EXPECT_EQ(read.directions, parsed.directions);
  EXPECT_EQ(read.option, parsed.option);
  EXPECT_EQ(read.terrain, parsed.terrain);
  EXPECT_EQ(read.objects, parsed.objects);
  EXPECT_EQ(tools::WriteLevelRecord(read), bytes);

  using K = tools::SolutionStep::Kind;
  const std::vector<tools::SolutionStep> expected = {
      {K::Key, 2, 0}, {K::Wait, 0, 2500}, {K::Key, 1, 0}, {K::Key, 1, 0}, {K::Key, 1, 0}};
  EXPECT_EQ(parsed.solution, expected);

  // The idea stays in the source: the record is the same with or without it.
  auto lines = GoodSource();
  lines.insert(lines.begin() + 5, "idea: CR SB");
  const std::string withIdea = Write("1-02.txt", Join(lines));
  tools::LevelSource ideaLevel;
  ASSERT_TRUE(tools::LoadLevelSource(withIdea, ideaLevel, error)) << error;
  EXPECT_EQ(ideaLevel.idea, (std::vector<std::string>{"CR", "SB"}));
  EXPECT_TRUE(parsed.idea.empty());
  EXPECT_EQ(tools::WriteLevelRecord(ideaLevel), bytes);
}

TEST_F(LevelcTest, RefusesBadSourcesNamingFileAndLine) {
  struct Case {
    const char* what;
    std::string file;
    int line;             // line to replace (1-based), 0 for none
    std::string newText;  // replacement; "<drop>" removes the line, "<cut>" it and all after
    int reportedLine;     // the line the message must name
  };
  // Lines of GoodSource(): 2 title, 3 directions, 4 difficulty, 5 option,
  // 6 "terrain:", 7-21 terrain rows, 22 "objects:", 23-37 object rows,
  // 38 "solution:", 39 the steps.
  const std::string row15 = "GR GR GR GR GR GR GR GR GR GR GR GR GR GR GR";
  const std::vector<Case> cases = {
      {"row with 15 codes", "1-01.txt", 9, row15, 9},
      {"grid with 14 rows", "1-01.txt", 10, "<drop>", 6},
      {"unknown terrain code", "1-01.txt", 8, row15 + " XX", 8},
      {"run-time marker in objects", "1-01.txt", 30,
       "MO .. .. .. .. .. .. .. .. .. .. .. .. .. .. ..", 30},
      {"empty terrain cell", "1-01.txt", 8, row15 + " ..", 8},
      {"title too long", "1-01.txt", 2, "title: " + std::string(31, 'a'), 2},
      {"directions too long", "1-01.txt", 3, "directions: " + std::string(101, 'a'), 3},
      {"difficulty too long", "1-01.txt", 4, "difficulty: 10", 4},
      {"option too long", "1-01.txt", 5, "option: " + std::string(31, '1'), 5},
      {"bad solution step", "1-01.txt", 39, "R X2", 39},
      {"idea naming no code", "1-01.txt", 4, "idea: CR ZZ", 4},
      {"idea naming a code twice", "1-01.txt", 4, "idea: CR SB CR", 4},
      {"empty idea", "1-01.txt", 4, "idea:", 4},
      {"missing solution", "1-01.txt", 38, "<cut>", 0},
      {"level number 26", "1-26.txt", 0, "", 0},
      {"one-digit number", "1-1.txt", 0, "", 0},
      {"paddle prefix in lower case", "bb-01.txt", 0, "", 0},
  };
  for (const Case& c : cases) {
    auto lines = GoodSource();
    if (c.line > 0) {
      if (c.newText == "<cut>")
        lines.resize(c.line - 1);
      else if (c.newText == "<drop>")
        lines.erase(lines.begin() + (c.line - 1));
      else
        lines[c.line - 1] = c.newText;
    }
    const std::string path = Write(c.file, Join(lines));
    std::string error;
    EXPECT_FALSE(tools::CompileLevelFile(path, dir_.string(), error)) << c.what;
    EXPECT_EQ(error.rfind(path + ":" + std::to_string(c.reportedLine) + ": ", 0), 0u)
        << c.what << ": " << error;
    EXPECT_FALSE(fs::exists(dir_ / (fs::path(c.file).stem().string() + ".lev"))) << c.what;
    fs::remove(path);
  }
}

// Every shipped level source compiles, and the program folder's levels are
// exactly those records.
TEST(ShippedLevels, ProgramFolderHoldsTheCompiledSources) {
  const fs::path sources = fs::path(ZL_SOURCE_DIR) / "data" / "levels";
  const fs::path built = fs::path(ZL_BUILT_PROGRAM_DIR) / "levels";
  int count = 0;
  for (const auto& entry : fs::directory_iterator(sources)) {
    if (entry.path().extension() != ".txt") continue;
    ++count;
    tools::LevelSource level;
    std::string error;
    ASSERT_TRUE(tools::LoadLevelSource(entry.path().string(), level, error)) << error;
    const fs::path lev = built / (entry.path().stem().string() + ".lev");
    EXPECT_EQ(ReadAll(lev), tools::WriteLevelRecord(level)) << lev;
  }
  EXPECT_GT(count, 0);
  for (const auto& entry : fs::directory_iterator(built))
    EXPECT_EQ(entry.path().extension(), ".lev") << entry.path();
}

// Within each tower the stars run from one to five and never fall from one
// level to the next, so a child meets the towers' levels easiest first.
// Stars follow each level's measured difficulty (the "# measure:" line
// beside them): each tower spreads over at least three star values with at
// most eight five-star levels, its last five levels average more stars than
// its first five, and a level may dip at most one star below the one before
// it, a breather after a hard level.
TEST(ShippedLevels, DifficultyRisesThroughEachTower) {
  const fs::path sources = fs::path(ZL_SOURCE_DIR) / "data" / "levels";
  std::map<std::string, std::map<std::string, int>> towers;  // prefix -> name -> stars
  for (const auto& entry : fs::directory_iterator(sources)) {
    if (entry.path().extension() != ".txt") continue;
    tools::LevelSource level;
    std::string error;
    ASSERT_TRUE(tools::LoadLevelSource(entry.path().string(), level, error)) << error;
    const std::string name = entry.path().stem().string();
    const int stars = level.difficulty.empty() ? 0 : level.difficulty[0] - '0';
    EXPECT_TRUE(stars >= 1 && stars <= 5) << name << ": " << level.difficulty;
    towers[name.substr(0, name.find('-'))][name] = stars;
  }
  for (const auto& [prefix, levels] : towers) {
    // The paddle levels keep to stars that never fall.
    const int dip = tools::IsPaddleLevelName(prefix) ? 0 : 1;
    std::vector<int> stars;
    int before = 0;
    std::string previous;
    for (const auto& [name, s] : levels) {
      EXPECT_GE(s, before - dip) << name << " is too much easier than " << previous;
      before = s;
      previous = name;
      stars.push_back(s);
    }
    if (dip == 0) continue;
    ASSERT_GE(stars.size(), 10u) << prefix;
    const std::set<int> values(stars.begin(), stars.end());
    EXPECT_GE(values.size(), 3u) << "tower " << prefix << " shows too few star values";
    EXPECT_LE(std::count(stars.begin(), stars.end(), 5), 8) << "tower " << prefix;
    const int first = std::accumulate(stars.begin(), stars.begin() + 5, 0);
    const int last = std::accumulate(stars.end() - 5, stars.end(), 0);
    EXPECT_GT(last, first) << "tower " << prefix << " ends no harder than it begins";
  }
}
