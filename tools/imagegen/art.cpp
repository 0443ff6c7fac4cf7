/*
 * Builds masked sprites from one path. MaskOf rasterises the path as a hard black-on-white mask,
 * `paint` draws on a base of the outline colour, and ApplyMask keeps only the pixels under the
 * mask, lifting any that are too dark. Jitter and Speckle draw their variation from a seeded
 * Noise, so the same seed gives the same pixels.
 */
#include "tools/imagegen/art.h"

#include <algorithm>

namespace imagegen {

namespace {
// The darkest a channel may get inside a masked shape.
constexpr int kFloorBrightness = 40;
}  // namespace


// The amount is uniform in -spread..spread, so Shade lightens or darkens by up to `spread`.
QColor Jitter(const QColor& c, Noise& noise, double spread) {
  return Shade(c, noise.Range(-spread, spread));
}

QImage Blank(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

QImage MaskOf(QSize size, const QPainterPath& shape) {
  QImage mask = Blank(size.width(), size.height(), Qt::white);
  QPainter p(&mask);
  // Without smoothing, every mask pixel is pure black or pure white, so ApplyMask's cut is exact.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillPath(shape, Qt::black);
  return mask;
}

QImage ApplyMask(const QImage& art, const QImage& mask) {
  QImage out = Blank(art.width(), art.height(), Qt::black);
  for (int y = 0; y < art.height(); ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(art.constScanLine(y));
    const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < art.width(); ++x) {
      // Reading red alone is enough, because the mask only ever holds black or white.
      if (qRed(m[x]) >= 128) continue;
      int r = qRed(src[x]), g = qGreen(src[x]), b = qBlue(src[x]);
      const int top = std::max({r, g, b});
      // Every channel is raised by the same amount, so the brightest one reaches 40. For example,
      // (10, 30, 20) has top 30 and lift 10, and becomes (20, 40, 30).
      if (top < kFloorBrightness) {
        const int lift = kFloorBrightness - top;
        r += lift;
        g += lift;
        b += lift;
      }
      dst[x] = qRgb(r, g, b);
    }
  }
  return out;
}

Sprite MakeSprite(QSize size, const QPainterPath& shape, const std::function<void(QPainter&)>& paint,
                  const QColor& outline, double outlineWidth) {
  Sprite sprite;
  sprite.mask = MaskOf(size, shape);
  // Any pixel that `paint` leaves untouched shows the outline colour.
  QImage art = Blank(size.width(), size.height(), outline);
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing, true);
    // No clip here: the mask gates the finished art, so the edge pixels keep
    // their full colour instead of a blend with the base.
    p.save();
    // The save and restore stop the pen, brush or transform that `paint` sets from reaching the
    // outline stroke.
    paint(p);
    p.restore();
    if (outlineWidth > 0) {
      p.setBrush(Qt::NoBrush);
      // The stroke is centred on the path, and ApplyMask cuts away the half outside. Doubling the
      // width therefore leaves `outlineWidth` inside the edge.
      p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(shape);
    }
  }
  sprite.picture = ApplyMask(art, sprite.mask);
  return sprite;
}


void Speckle(QImage& image, Noise& noise, int count, const QColor& colour, double spread) {
  for (int i = 0; i < count; ++i) {
    // Both bounds are inclusive, so every pixel can be picked. The same pixel may be hit more than
    // once.
    const int x = noise.Int(0, image.width() - 1);
    const int y = noise.Int(0, image.height() - 1);
    image.setPixelColor(x, y, Jitter(colour, noise, spread));
  }
}

}  // namespace imagegen
