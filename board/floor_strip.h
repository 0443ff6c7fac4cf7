#pragma once
// The floor strip: every floor picture of the board side by side, one slot
// per picture, so that a cell's base tile is one copy from memory.
#include <string_view>

namespace board {

inline constexpr int kFloorSlots = 30;

// The slot (1 to 25) of a terrain code, compared exactly; 0 for a code that
// has no floor picture.
int FloorSlotOf(std::string_view code);

// The picture file of slot n, "\images\..."; slots 26 to 30 repeat the rock.
std::string_view FloorPictureOf(int slot);

}  // namespace board
