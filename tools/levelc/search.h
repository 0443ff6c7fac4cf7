#pragma once
// A search over the puzzle's rules: the shortest win of a level in key
// presses, optionally one that leaves some of the board's things unused.
//
// The model follows the puzzle screen key by key. After each key press
// everything comes to rest (a walk of one cell, a slide over ice, a pushed
// object's slide or roll, a springboard throw) before the next key, as the
// solution replay leaves it. What one key does:
//
// - The hero is zapped at the key press already when a beam reaches his cell.
//   He walks one cell; he walks over shut exits, buttons and sand; water and
//   pits (and open trapdoors) kill him. Ice carries him to one cell past it;
//   an obstacle stops him on the ice; a bubble in the way pops; a pushable
//   object in the way ends his slide where he stands, pushed when it may be
//   (only the key's own first step follows the object it pushes).
// - A push: a crate, block, boulder, spring, bomb or crystal moves one cell,
//   or slides on over ice, or rolls (a boulder) until something stops it, as
//   the push itself works out: its stop cell is fixed when the push starts.
//   Boulders crush the crates they roll into, crystals and blocks those they
//   slide into from the ice; crates, springs and bombs stop before crates; a
//   crystal stops beside one of its own colour. At rest: water sinks it (a
//   crate becomes wooden floor), a pit takes it, a shallow hole is filled by a
//   boulder, a spring (a springboard) or a bomb (a bomb hole), and a crystal
//   next to crystals of its colour shatters with them. Sand takes only a
//   boulder. Cracked stone and wood give way behind the hero and behind a
//   moved object: the hero who pushes an object off cracked floor falls.
// - Cells: the exit button opens the exit; the flood button floods the rock
//   (a crate on rock becomes wooden floor, anything else on it is lost) and
//   opens the exit; the bomb button fires every bomb and bomb hole once (a
//   hero next to a bomb loses); the open exit takes him out.
// - Zapper beams run from the zapper the way it points and end at the first
//   beam stopper; the hero is zapped on arriving in a beam or pressing a key
//   there. A hero following a long slide stands on its trail at his arrival;
//   the model lets the zap come at his next key press, as the game does.
// - A springboard throws him the way he faces, two cells, one, or none: a
//   throw of none bounces him on the spot, where a key only turns him, and
//   the next bounce throws him the new way.
// - Bubbles pop as he walks into them; on a level with a bubble count, the
//   bubbles left when the count runs out turn solid.
// - The dark ("Lights") changes no rule: the exit button and the flood black
//   the board out, and the model plays it the same.
//
// Timed things, as a player who may wait uses them:
// - Trapdoors: the hero walks over a shut door and may stand on it for a
//   while; objects stay on a shut door. Before any key he may instead wait
//   for the doors to open (he must not stand on one): whatever stands on a
//   door falls, and that key is played with the doors open (pits). The route
//   writes such a wait as "W2500" before the key; its length is for the
//   designer to choose on the real screen. Played through the model, a
//   solution's wait of 2.5 s or more lets the doors open once. A walk over several doors within
//   one shut spell is allowed.
// - A bomb's blast comes at once when the bomb button is pressed.
//
// Forbidden codes: a win may not use them. An object code is never pushed,
// stepped on, popped or pressed, and no slide of the hero or of an object
// comes to a stop against it; a zapper also may not be shielded: the hero
// never enters a cell its beam reaches when only the fixed obstacles stop it.
// A crate that is forbidden is not crushed either. A floor code is never
// stepped on by the hero (walking, sliding or landing) nor crossed by or
// pushed onto by an object. "Lights", on a level whose option is "Lights":
// once the lights are out (the exit is open), no key may change the board:
// the hero only walks, so a win found is a puzzle done all in the light.
//
// The state is the hero's cell, the exit, flood, bomb and bounce flags, the
// bubble count, and the cells that differ from the level's start; states are
// counted, and the search gives up as "unfinished" at its bound.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelc/level_source.h"

namespace tools {

struct SearchOptions {
  std::vector<std::string> forbid;  // codes the win may not use
  std::size_t bound = 1000000;      // at most this many states
  bool keepGraph = false;           // keep every move, for the measure
};

struct SearchResult {
  enum class Outcome { Win, NoWin, Unfinished };
  Outcome outcome = Outcome::NoWin;
  std::vector<SolutionStep> route;  // Win: the shortest win
  std::size_t states = 0;           // states reached
  int losingPushes = 0;             // keepGraph: pushes from a winnable state into a lost one
};

SearchResult SearchLevel(const LevelSource& level, const SearchOptions& options);

// Plays steps through the model: whether they win the level, and where they
// fail when they do not ("the hero was lost at step 12", ...).
bool ModelPlays(const LevelSource& level, const std::vector<SolutionStep>& steps,
                std::string& fault);

// A route in the solution format, e.g. "R3 U W2000 D2".
std::string FormatSteps(const std::vector<SolutionStep>& steps);

// The key presses among steps (waits left out).
int KeyCount(const std::vector<SolutionStep>& steps);

}  // namespace tools
