#pragma once
// The blended corners where water meets land: one mask per corner and, for
// each kind of floor, the picture that fills the masked shape.
#include "tools/imagegen/art.h"

namespace imagegen {

// The shape of corner k (1 top-left, 2 top-right, 3 bottom-right,
// 4 bottom-left): the bit of the tile's corner outside a rounding arc.
QPainterPath CornerShape(int corner);

// cornermask1-4 and the water, stone, rock, sand, ice and grass corners.
Pictures CornerPictures();

}  // namespace imagegen
