/*
 * Turns a shape painted on a transparent ARGB canvas into a picture and mask pair by thresholding
 * alpha, and checks that a pair meets what AND-then-OR drawing needs. NewShapeCanvas provides the
 * canvas, SplitMasked splits it, and IsCleanMaskedPair checks the result.
 */
#include "tools/scenegen/masks.h"

#include <QColor>

namespace scenegen {

QImage NewShapeCanvas(int width, int height) {
  QImage canvas(width, height, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  return canvas;
}

MaskedPicture SplitMasked(const QImage& shape) {
  const QImage source = shape.convertToFormat(QImage::Format_ARGB32);
  MaskedPicture pair{QImage(source.size(), QImage::Format_RGB32),
                     QImage(source.size(), QImage::Format_RGB32)};
  for (int y = 0; y < source.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    QRgb* pic = reinterpret_cast<QRgb*>(pair.picture.scanLine(y));
    QRgb* mask = reinterpret_cast<QRgb*>(pair.mask.scanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      const int a = qAlpha(in[x]);
      if (a >= 128) {
        // The colour is scaled by its coverage, as if painted over black: red 255 at alpha 200
        // gives 255 * 200 / 255 = 200.
        pic[x] = qRgb(qRed(in[x]) * a / 255, qGreen(in[x]) * a / 255, qBlue(in[x]) * a / 255);
        mask[x] = qRgb(0, 0, 0);
      } else {
        // Pixels with alpha 127 or less drop out, leaving black in the picture and white in the
        // mask.
        pic[x] = qRgb(0, 0, 0);
        mask[x] = qRgb(255, 255, 255);
      }
    }
  }
  return pair;
}

bool IsCleanMaskedPair(const MaskedPicture& pair) {
  // A null picture is refused even when the mask matches its size.
  if (pair.picture.size() != pair.mask.size() || pair.picture.isNull()) return false;
  for (int y = 0; y < pair.mask.height(); ++y) {
    for (int x = 0; x < pair.mask.width(); ++x) {
      const QRgb m = pair.mask.pixel(x, y);
      const bool white = m == qRgb(255, 255, 255);
      if (!white && m != qRgb(0, 0, 0)) return false;
      if (white && pair.picture.pixel(x, y) != qRgb(0, 0, 0)) return false;
    }
  }
  return true;
}

}  // namespace scenegen
