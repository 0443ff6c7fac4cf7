#pragma once
// The floor pictures, one S x S tile per terrain, and the plain textures that
// the blended corners reuse so a corner matches the floor it stands for.
#include "tools/imagegen/art.h"

namespace imagegen {

QImage WaterTile();
QImage GrassTile();
QImage StoneTile();
QImage SandTile();
QImage IceTile();
QImage RockTile();

// Grass patch pieces, numbered by keypad place: 1 top-left ... 9 bottom-right,
// 5 the plain centre, 10 the vertical strip, 11 the horizontal strip.
QImage GrassPiece(int number);

// The radius of a grass patch's rounded corner, shared with the blended
// corners so that both round off alike.
inline constexpr int kCornerRadius = 24;
// How deep the soil lip of a grass patch's edge is.
inline constexpr int kGrassLip = 6;

// Every floor picture under its file name.
Pictures FloorPictures();

}  // namespace imagegen
