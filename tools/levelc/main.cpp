// levelc <source folder> <levels folder>
// Compiles every level source <source folder>/*.txt into
// <levels folder>/<name>.lev. Any fault is reported as "<file>:<line>: <what>"
// and makes the run fail. After a clean run the levels folder holds exactly
// the compiled levels and nothing else.
//
// levelc --search FILE.txt [--forbid "WC RO"] [--bound N]
// Searches the level's shortest win by the puzzle's rules (search.h), with
// the codes given never used, and prints it as a route, or "no win", or
// "unfinished" when N states (default 1,000,000) were not enough.
//
// levelc --rate <source folder>
// Measures every puzzle level (rating.h), gives each tower's levels their
// stars, and writes both into the sources: the "difficulty:" line and the
// "# measure:" comment beside it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "tools/levelc/level_source.h"
#include "tools/levelc/rating.h"
#include "tools/levelc/search.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + " ") {
    if (c == ' ' || c == ',' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

int SearchMain(int argc, char** argv) {
  std::string file;
  tools::SearchOptions options;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--forbid" && i + 1 < argc) {
      for (const std::string& code : Words(argv[++i])) {
        if (code != "Lights" && !tools::IsTerrainCode(code) && !tools::IsObjectCode(code)) {
          std::fprintf(stderr, "levelc: \"%s\" is no terrain or object code\n", code.c_str());
          return 2;
        }
        options.forbid.push_back(code);
      }
    } else if (arg == "--bound" && i + 1 < argc) {
      const long long n = std::atoll(argv[++i]);
      if (n < 1) {
        std::fprintf(stderr, "levelc: the bound must be a positive number of states\n");
        return 2;
      }
      options.bound = static_cast<std::size_t>(n);
    } else if (file.empty() && arg.rfind("--", 0) != 0) {
      file = arg;
    } else {
      file.clear();
      break;
    }
  }
  if (file.empty()) {
    std::fprintf(stderr, "usage: levelc --search FILE.txt [--forbid \"WC RO\"] [--bound N]\n");
    return 2;
  }
  tools::LevelSource level;
  std::string error;
  if (!tools::LoadLevelSource(file, level, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const tools::SearchResult result = tools::SearchLevel(level, options);
  switch (result.outcome) {
    case tools::SearchResult::Outcome::Win:
      std::printf("%s\n", tools::FormatSteps(result.route).c_str());
      break;
    case tools::SearchResult::Outcome::NoWin: std::printf("no win\n"); break;
    case tools::SearchResult::Outcome::Unfinished: std::printf("unfinished\n"); break;
  }
  const int keys = tools::KeyCount(result.route);
  std::fprintf(stderr, "levelc: %zu states searched%s\n", result.states,
               result.outcome == tools::SearchResult::Outcome::Win
                   ? (", " + std::to_string(keys) + " keys").c_str()
                   : "");
  return 0;
}

// Writes the stars and the measure into one source, keeping every other line.
bool WriteRating(const fs::path& file, int stars, const tools::Measure& m) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (!in.eof()) return false;
  in.close();
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.rfind("# measure:", 0) == 0; }),
              lines.end());
  auto difficulty = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("difficulty:", 0) == 0;
  });
  if (difficulty == lines.end()) return false;
  *difficulty = "difficulty: " + std::to_string(stars);
  lines.insert(difficulty + 1, "# measure: " + tools::FormatMeasure(m));
  std::ofstream out(file, std::ios::trunc);
  for (const std::string& line : lines) out << line << '\n';
  return static_cast<bool>(out.flush());
}

int RateMain(const fs::path& sources) {
  struct Entry {
    fs::path file;
    tools::LevelSource level;
    std::future<tools::Measure> measure;
  };
  std::map<std::string, std::vector<Entry>> towers;  // prefix -> its levels in order
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(sources, ec))
    if (e.path().extension() == ".txt" && !tools::IsPaddleLevelName(e.path().stem().string()))
      files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    Entry entry{file, {}, {}};
    std::string error;
    if (!tools::LoadLevelSource(file.string(), entry.level, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    const std::string name = file.stem().string();
    towers[name.substr(0, name.find('-'))].push_back(std::move(entry));
  }
  // A few levels measured at a time: each search holds its states.
  std::vector<Entry*> all;
  for (auto& [prefix, levels] : towers)
    for (Entry& e : levels) all.push_back(&e);
  const size_t width = std::max(1u, std::thread::hardware_concurrency());
  for (size_t i = 0; i < all.size(); ++i) {
    all[i]->measure = std::async(std::launch::async, tools::MeasureLevel, std::cref(all[i]->level));
    if (i >= width) all[i - width]->measure.wait();
  }
  for (auto& [prefix, levels] : towers) {
    std::vector<tools::Measure> measures;
    std::vector<int> scores;
    for (Entry& e : levels) {
      measures.push_back(e.measure.get());
      scores.push_back(tools::Score(measures.back()));
    }
    const std::vector<int> stars = tools::RateTower(prefix, scores);
    for (size_t i = 0; i < levels.size(); ++i) {
      if (!WriteRating(levels[i].file, stars[i], measures[i])) {
        std::fprintf(stderr, "%s: cannot be rewritten\n", levels[i].file.string().c_str());
        return 1;
      }
      std::printf("%s %d %s\n", levels[i].file.stem().string().c_str(), stars[i],
                  tools::FormatMeasure(measures[i]).c_str());
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--search") return SearchMain(argc, argv);
  if (argc == 3 && std::string(argv[1]) == "--rate") return RateMain(argv[2]);
  if (argc != 3) {
    std::fprintf(stderr, "usage: levelc <source folder> <levels folder>\n");
    return 2;
  }
  const fs::path sources = argv[1];
  const fs::path output = argv[2];
  std::error_code ec;
  fs::create_directories(output, ec);
  if (ec) {
    std::fprintf(stderr, "%s: cannot be created\n", output.string().c_str());
    return 1;
  }

  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(sources, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  if (ec) {
    std::fprintf(stderr, "%s: cannot be listed\n", sources.string().c_str());
    return 1;
  }
  std::sort(files.begin(), files.end());

  int failures = 0;
  std::set<std::string> made;
  for (const fs::path& file : files) {
    std::string error;
    if (!tools::CompileLevelFile(file.string(), output.string(), error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failures;
      continue;
    }
    made.insert(file.stem().string() + ".lev");
  }
  if (failures > 0) {
    std::fprintf(stderr, "levelc: %d level source(s) refused\n", failures);
    return 1;
  }

  // Leave nothing else in the levels folder: no stale levels, no scraps.
  for (const auto& entry : fs::directory_iterator(output, ec))
    if (!made.count(entry.path().filename().string())) fs::remove_all(entry.path(), ec);
  std::printf("levelc: %zu levels compiled\n", made.size());
  return 0;
}
