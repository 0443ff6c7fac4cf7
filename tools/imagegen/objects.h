#pragma once
// The object pictures: the fixed things of a board (exit, buttons, walls and
// obstacles, zappers) and the movable items (crates, blocks, crystals,
// boulders, bubbles, springs, bombs).
#include "tools/imagegen/art.h"

namespace imagegen {

// Adds a sprite's picture and its mask under their two file names.
void AddSprite(Pictures& out, const QString& name, const QString& maskName, const Sprite& sprite);

// e0, emask, exitanim, the three buttons, the walls, column, stalagmites,
// tree stump, bush and the four zappers.
Pictures FixturePictures();

// crate, block, the crystals and their glint frames, boulder, bubble,
// bubblesolid, spring and bomb.
Pictures ItemPictures();

}  // namespace imagegen
