#pragma once
// The remix: a level of a remix tower played turned or mirrored.
#include <string>

namespace board {

inline constexpr int kHalfTurn = 1, kUpsideDown = 2, kMirrored = 3;

// Where cell (x, y) goes under the variant.
int RemixedX(int x, int variant);
int RemixedY(int y, int variant);

// The grass edge piece that takes the place of `code` after the transform
// (matched trimmed and in lower case, written in upper case); every other
// code, and a piece the transform leaves in place, comes back as given.
std::string RemixGrassEdge(const std::string& code, int variant);

// A zapper turned with the board; every other object comes back as given.
std::string RemixZapper(const std::string& code, int variant);

}  // namespace board
