#pragma once
// How well a text colour reads on what lies behind it: the contrast ratio of
// two colours (1 : 1 for the same, 21 : 1 for black on white), and the
// poorest ratio a colour gets over an area of a picture.
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "platform/color.h"

namespace zltest {

// Relative luminance of a colour (0 black to 1 white).
inline double Luminance(QRgb c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The share of the pixels of `area` in `behind` on which the colour reaches
// `ratio` : 1 (3 : 1 is what large, bold print needs). A picture's few
// specks (a flower in the grass, a star) may fall short.
inline double ShareReading(const QImage& behind, const QRect& area, platform::Color text,
                           double ratio = 3.0) {
  const QRgb t = platform::ToQRgb(text);
  const QRect r = area & behind.rect();
  if (r.isEmpty()) return 0;
  long reading = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (Contrast(t, behind.pixel(x, y)) >= ratio) ++reading;
  return static_cast<double>(reading) / (static_cast<double>(r.width()) * r.height());
}

}  // namespace zltest
