#pragma once
// Pictures drawn through a mask: the shape is painted on a transparent
// canvas, then split into the picture (black outside the shape) and the mask
// (white outside, black under the shape).
#include <QImage>

namespace scenegen {

struct MaskedPicture {
  QImage picture;
  QImage mask;
};

// A transparent canvas to paint a masked shape on.
QImage NewShapeCanvas(int width, int height);

// Splits a painted shape canvas. A pixel belongs to the shape when it is at
// least half covered; its colour is then shown as painted over black.
MaskedPicture SplitMasked(const QImage& shape);

// True when the pair is fit for AND-then-OR drawing: same size, the mask pure
// black or white, and the picture black wherever the mask is white.
bool IsCleanMaskedPair(const MaskedPicture& pair);

}  // namespace scenegen
