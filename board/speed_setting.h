#pragma once
// The hero's default speed as the settings file's fifth line gives it.
#include <string>

namespace board {

inline constexpr int kFallbackSpeed = 4;

// The speed item a settings line names: its number when the line, trimmed
// and in lower case, reads back as that whole number from 1 to 8; otherwise
// 0 (no item).
int SpeedItemOf(const std::string& line);

// The speed the game ships with: the fifth line of zldata.new when it names
// an item, else kFallbackSpeed. Used when the settings file names none, so
// the hero never starts a level standing still.
int ShippedDefaultSpeed();

}  // namespace board
