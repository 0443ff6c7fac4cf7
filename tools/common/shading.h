#pragma once
// Shading shared by the picture generators, so that the board, the story and
// the ceremony are lit alike: one light from the top left.
#include <QColor>
#include <QRadialGradient>
#include <QRectF>

namespace tools {

// A colour moved towards white (amount > 0) or black (amount < 0), amount in
// -1..1; its alpha stays.
QColor Shade(const QColor& c, double amount);

// A radial gradient that lights a round part from the top left of `r`.
QRadialGradient LitBall(const QRectF& r, const QColor& base);

}  // namespace tools
