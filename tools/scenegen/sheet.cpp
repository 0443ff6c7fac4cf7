/*
 * Lays the pictures out in a grid six cells across, each shrunk when needed to fit its 280-pixel
 * cell and centred there, with its name and pixel size written in an 18-pixel strip below it.
 */
#include "tools/scenegen/sheet.h"

#include <QPainter>
#include <algorithm>

#include "tools/scenegen/scene.h"

namespace scenegen {

QImage ContactSheet(const std::vector<Picture>& pictures) {
  const int cell = 280, label = 18, columns = 6;
  // Rounds up, so 13 pictures need three rows.
  const int rows = (int(pictures.size()) + columns - 1) / columns;
  QImage sheet = NewPicture(columns * cell, rows * (cell + label), QColor(60, 60, 60));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.setFont(GameFont(14));
  for (int i = 0; i < int(pictures.size()); ++i) {
    const QImage& image = pictures[i].image;
    // Never enlarges; an 800 x 400 picture gets scale 272 / 800 = 0.34, leaving a 4-pixel margin
    // each side.
    const double scale = std::min(1.0, std::min(double(cell - 8) / image.width(),
                                                double(cell - 8) / image.height()));
    const QSizeF size(image.width() * scale, image.height() * scale);
    const QPointF corner((i % columns) * cell + (cell - size.width()) / 2,
                         (i / columns) * (cell + label) + (cell - size.height()) / 2);
    p.drawImage(QRectF(corner, size), image);
    p.setPen(Qt::white);
    p.drawText(QRectF((i % columns) * cell, (i / columns) * (cell + label) + cell, cell, label),
               Qt::AlignCenter,
               QStringLiteral("%1 (%2x%3)").arg(pictures[i].name).arg(image.width()).arg(image.height()));
  }
  return sheet;
}

}  // namespace scenegen
