#pragma once
// The mini-map of a level: its 16 x 15 board drawn with boxes, lines, circles,
// points and text, one 15-pixel square per cell, both layers at once.
#include "core/level_record.h"
#include "platform/surface.h"

namespace choice {

inline constexpr int kMapCell = 15;
inline constexpr int kMapWidth = 16 * kMapCell;
inline constexpr int kMapHeight = 15 * kMapCell;

// Reads the level file named by core::LevelPath into core::LevelRec and draws
// its map with its top-left corner at (x0, y0).
void DrawLevelMap(platform::Surface& dst, int x0, int y0);

// Draws the map of a level already in memory.
void DrawBoardMap(platform::Surface& dst, const core::LevelRecord& level, int x0, int y0);

}  // namespace choice
