#pragma once
// Which shipped levels the per-level suites (the replays on the real screen,
// the model's fidelity, the idea check and the measure) run over.
//
// The ordinary build runs every level: that is where a level that no longer
// clears, needs no idea or was not re-rated is caught. The sanitizer build
// looks for something else, a stray read or write or undefined behaviour,
// and runs each of those suites many times slower; what it can find depends
// on which rules run, not on how many boards run them. There the suites take
// the fewest levels that between them hold every terrain and object code,
// every idea code, both kinds of option and a remix tower that the levels
// hold at all, so that every rule still runs under the sanitizers.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tools/levelc/level_source.h"

namespace zltest {

// What of the rules a level's board sets going.
inline std::set<std::string> LevelFeatures(const std::string& name, const tools::LevelSource& level) {
  std::set<std::string> features;
  for (int x = 1; x < tools::kGridColumns; ++x)
    for (int y = 1; y < tools::kGridRows; ++y) {
      features.insert("terrain " + level.terrain[x][y]);
      if (level.objects[x][y] != "  ") features.insert("object " + level.objects[x][y]);
    }
  for (const std::string& code : level.idea) features.insert("idea " + code);
  if (!level.option.empty()) features.insert(level.option == "Lights" ? "dark" : "bubble count");
  if (name[0] == 'P' || name[0] == 'p') features.insert("remix");
  return features;
}

// `names` (sorted) as they are in the ordinary build; under the sanitizers
// the fewest of them, picked greedily in name order, that cover every
// feature of them all. `sourceDir` holds the level sources (<name>.txt).
inline std::vector<std::string> LevelsToRun(const std::vector<std::string>& names,
                                            const std::string& sourceDir) {
#ifndef ZL_SANITIZE
  (void)sourceDir;
  return names;
#else
  std::vector<std::set<std::string>> features;
  std::set<std::string> uncovered;
  for (const std::string& name : names) {
    tools::LevelSource level;
    std::string error;
    if (!tools::LoadLevelSource(sourceDir + name + ".txt", level, error)) return names;
    features.push_back(LevelFeatures(name, level));
    uncovered.insert(features.back().begin(), features.back().end());
  }
  std::vector<std::string> picked;
  while (!uncovered.empty()) {
    size_t best = 0, bestGain = 0;
    for (size_t i = 0; i < names.size(); ++i) {
      const size_t gain = std::count_if(features[i].begin(), features[i].end(),
                                        [&](const std::string& f) { return uncovered.count(f) > 0; });
      if (gain > bestGain) best = i, bestGain = gain;
    }
    for (const std::string& f : features[best]) uncovered.erase(f);
    picked.push_back(names[best]);
  }
  std::sort(picked.begin(), picked.end());
  return picked;
#endif
}

}  // namespace zltest
