#pragma once
// The six heroes' walking strips and their one shared mask strip.
#include "tools/imagegen/art.h"

namespace imagegen {

// One frame of a hero strip: 5:4, drawn T wide and 0.8 T high on the board.
inline constexpr int kHeroFrameWidth = 80;
inline constexpr int kHeroFrameHeight = 64;
// Frames 0-4 walk down, 5-9 up, 10-14 left, 15-19 right.
inline constexpr int kHeroFrames = 20;

// pkanim, pkanim2 ... pkanim6 and pkanimm.
Pictures HeroPictures();

}  // namespace imagegen
