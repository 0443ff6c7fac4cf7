#pragma once
// Can a level be won by walking alone? A level of Tower Two and later must
// ask for more than a walk to the button and on to the exit: this search
// finds such a walk when there is one.
//
// The walk pushes nothing and steps on no object but the empty cell, the
// hero's start, the exit's buttons ("BT", "FB") and the exit itself (shut,
// it is walked over; open, it takes him out). It keeps to plain floors and
// ice: grass, stone, wood, rock, and the shallow, filled and bomb holes.
// Water, pits, cracked floors, trapdoors, springboards and sand are never
// stepped on. Ice carries him on as in play, to the first cell past it, and
// stops him before an obstacle or a pushable object whose push is refused
// (a push that would go ahead is pushing, and is not part of a walk). A cell
// in a zapper's beam is never entered. The flood button floods the board as
// in play: rock turns into water (a crate on rock into wooden floor), and the
// beams are those of the flooded board from then on.
#include <string>
#include <vector>

#include "tools/levelc/level_source.h"

namespace tools {

struct WalkOnlyWin {
  bool found = false;
  std::vector<SolutionStep> route;  // the key presses of the shortest such walk
};

WalkOnlyWin FindWalkOnlyWin(const LevelSource& level);

// A route in the solution format, e.g. "R3 U D2".
std::string FormatRoute(const std::vector<SolutionStep>& route);

}  // namespace tools
