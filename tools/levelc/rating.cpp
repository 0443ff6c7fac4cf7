/*
 * Turns a level's search result into a measure, a score and the comment written beside its stars,
 * and turns each tower's scores into stars. MeasureLevel runs the search with its move graph kept,
 * Score weighs what it found, FormatMeasure and ParseMeasure write and read the comment, and
 * RateTower ranks scores given in tower order.
 */
#include "tools/levelc/rating.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "tools/levelc/search.h"

namespace tools {

namespace {

// The states one measure may reach: as many as the idea checks allow.
constexpr std::size_t kMeasureBound = 300000;

}  // namespace

int Score(const Measure& m) {
  // Example: 4 losing pushes give ceil(log2 5) = 3 doublings, 3 give exactly 2, none give 0; with
  // 20 keys and 2 ideas the score is 20 + 8 + 6 = 34.
  const int doublings = static_cast<int>(std::ceil(std::log2(1.0 + m.losingPushes)));
  return m.keys + 4 * m.ideas + 2 * doublings;
}

Measure MeasureLevel(const LevelSource& level) {
  SearchOptions options;
  options.bound = kMeasureBound;
  options.keepGraph = true;
  const SearchResult r = SearchLevel(level, options);
  Measure m;
  m.shortest = r.outcome == SearchResult::Outcome::Win;
  m.keys = KeyCount(m.shortest ? r.route : level.solution);
  m.losingPushes = r.losingPushes;
  m.ideas = static_cast<int>(level.idea.size());
  return m;
}

std::string FormatMeasure(const Measure& m) {
  char text[160];
  std::snprintf(text, sizeof text, "%s %d keys, %d losing pushes, %d ideas; score %d",
                m.shortest ? "shortest" : "solution", m.keys, m.losingPushes, m.ideas, Score(m));
  return text;
}

bool ParseMeasure(const std::string& comment, Measure& m) {
  char kind[16] = {};
  int keys = 0, losing = 0, ideas = 0, score = 0;
  if (std::sscanf(comment.c_str(), "%15s %d keys, %d losing pushes, %d ideas; score %d", kind,
                  &keys, &losing, &ideas, &score) != 5)
    return false;
  const std::string k = kind;
  if (k != "shortest" && k != "solution") return false;
  m = Measure{keys, k == "shortest", losing, ideas};
  // A comment whose written score no longer matches its own numbers is not accepted.
  return Score(m) == score;
}

std::vector<int> RateTower(const std::string& prefix, const std::vector<int>& scores) {
  int lo = 2, hi = 5;
  if (prefix == "1") lo = 1, hi = 3;
  else if (prefix == "2") lo = 1, hi = 4;
  else if (prefix == "P1") lo = 2, hi = 4;
  const int n = static_cast<int>(scores.size());
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return scores[a] < scores[b]; });
  std::vector<int> stars(n);
  const int values = hi - lo + 1;
  // Example: six scores over the span 1-3 give ranks 0 to 5 the stars 1, 1, 2, 2, 3, 3.
  for (int rank = 0; rank < n; ++rank) stars[order[rank]] = lo + rank * values / n;
  // Equal scores get equal stars: the lower of the two ranks' stars.
  for (int rank = 1; rank < n; ++rank)
    if (scores[order[rank]] == scores[order[rank - 1]])
      stars[order[rank]] = stars[order[rank - 1]];
  // Each level is compared with the already raised star before it, so the raise carries down a run
  // of breathers and never goes above hi - 1.
  for (int i = 1; i < n; ++i) stars[i] = std::max(stars[i], stars[i - 1] - 1);
  return stars;
}

}  // namespace tools
