/*
 * Copies a level's terrain and objects into their turned or mirrored cells and swaps the
 * direction-dependent codes: keypad-numbered grass edge pieces and zappers. RemixedX and RemixedY
 * move each cell, and RemixGrassEdge and RemixZapper rename what it holds.
 */
#include "board/remix.h"

#include <array>

#include "core/shared_state.h"
#include "platform/basic.h"
#include "play/game_form.h"

namespace board {

namespace {

// A keypad-numbered piece and what it becomes under variants 1, 2 and 3
// ("" keeps the code as copied).
struct GrassTurn {
  const char* piece;
  const char* byVariant[3];
};
// Variant 1 turns g1 into G9, since a half turn swaps opposite corners; variant 2 flips rows only,
// so g4 keeps its code.
constexpr std::array<GrassTurn, 8> kGrassTurns{{
    {"g1", {"G9", "G7", "G3"}},
    {"g2", {"G8", "G8", ""}},
    {"g3", {"G7", "G9", "G1"}},
    {"g4", {"G6", "", "G6"}},
    {"g6", {"G4", "", "G4"}},
    {"g7", {"G3", "G1", "G9"}},
    {"g8", {"G2", "G2", ""}},
    {"g9", {"G1", "G3", "G7"}},
}};

struct ZapperTurn {
  const char* code;
  const char* byVariant[3];
};
constexpr std::array<ZapperTurn, 4> kZapperTurns{{
    {"ZR", {"ZL", "", "ZL"}},
    {"ZL", {"ZR", "", "ZR"}},
    {"ZU", {"ZD", "ZD", ""}},
    {"ZD", {"ZU", "ZU", ""}},
}};

// Any other variant returns the code untouched, which also keeps byVariant's index in range.
bool ValidVariant(int variant) { return variant >= 1 && variant <= 3; }

}  // namespace

// Variant 1 sends (1, 1) to (16, 15), variant 2 to (1, 15), variant 3 to (16, 1).
int RemixedX(int x, int variant) { return variant == kUpsideDown ? x : 17 - x; }
int RemixedY(int y, int variant) { return variant == kMirrored ? y : 16 - y; }

std::string RemixGrassEdge(const std::string& code, int variant) {
  if (!ValidVariant(variant)) return code;
  const std::string key = platform::LCase(platform::Trim(code));
  for (const GrassTurn& t : kGrassTurns) {
    if (key != t.piece) continue;
    const std::string turned = t.byVariant[variant - 1];
    // An empty entry returns the code as passed, untrimmed and in its own case.
    return turned.empty() ? code : turned;
  }
  return code;
}

std::string RemixZapper(const std::string& code, int variant) {
  if (!ValidVariant(variant)) return code;
  for (const ZapperTurn& t : kZapperTurns) {
    if (code != t.code) continue;
    const std::string turned = t.byVariant[variant - 1];
    return turned.empty() ? code : turned;
  }
  return code;
}

}  // namespace board

namespace play {

void GameForm::RemixBoard(int variant) {
  if (variant < 1 || variant > 3) return;
  // The copies are the source because the writes land in the same grids; without them a cell
  // written early would be read again as a source. Each (x, y) has a distinct target, so every
  // cell is written once.
  core::CodeGrid terrain = core::LevelRec.Terrain;
  core::CodeGrid objects = core::LevelRec.Objects;
  for (int x = 1; x <= 16; ++x) {
    for (int y = 1; y <= 15; ++y) {
      const int tx = board::RemixedX(x, variant);
      const int ty = board::RemixedY(y, variant);
      core::LevelRec.Terrain.Set(tx, ty, board::RemixGrassEdge(terrain(x, y), variant));
      core::LevelRec.Objects.Set(tx, ty, board::RemixZapper(objects(x, y), variant));
    }
  }
}

}  // namespace play
