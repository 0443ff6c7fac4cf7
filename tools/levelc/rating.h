#pragma once
// How hard a level is, measured by the search over the puzzle's rules, and
// the stars each tower's levels get from it.
//
// The measure: the keys of the shortest win the search finds (the stored
// solution's keys when the search runs out of states first), the pushes
// that lose or lock the level (a push from a state that can still be won
// into one that cannot, counted over every state the search reached), and
// the ideas the level combines (the codes of its idea line). The score adds
// the keys, four for each idea, and two for each doubling of the losing
// pushes: a level full of traps is harder than one where nothing can go
// wrong, but not a hundred times harder.
//
// Stars are given within a tower, by rank of score, over the tower's span
// (Tower One 1-3, Tower Two 1-4, the remix tower 2-4, the later towers 2-5),
// each star value taking an equal share of the ranks; then, walking the
// tower in order, a level more than one star below the level before it is
// raised to one below it, so a breather never drops further than that.
#include <string>
#include <vector>

#include "tools/levelc/level_source.h"

namespace tools {

struct Measure {
  int keys = 0;
  bool shortest = true;  // false: the search ran out of states; keys are the solution's
  int losingPushes = 0;
  int ideas = 0;
};

// What the stars are ranked by: keys + 4 an idea + 2 a doubling of the losing pushes.
int Score(const Measure& m);

Measure MeasureLevel(const LevelSource& level);

// The comment written beside the stars, and read back from it.
std::string FormatMeasure(const Measure& m);
bool ParseMeasure(const std::string& comment, Measure& m);

// The stars of a tower's levels, given their scores in the tower's order and
// the tower's prefix ("1" ... "5", "P1").
std::vector<int> RateTower(const std::string& prefix, const std::vector<int>& scores);

}  // namespace tools
