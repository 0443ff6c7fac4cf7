/*
 * Draws the game's two mouse pointers at run time. Each one starts as a transparent 32-pixel
 * square from BlankIcon and is painted with antialiasing. The painter is then ended, and the
 * finished pixmap becomes a cursor with its hot spot.
 */
#include "platform/pointers.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>

namespace platform {

QPixmap BlankIcon(int size) {
  QPixmap pm(size, size);
  // A new pixmap's pixels are not set, so it is filled transparent first and only what is drawn on
  // it later shows.
  pm.fill(Qt::transparent);
  return pm;
}

namespace {

// Ten corners 36 degrees apart, starting straight up and alternating outer and inner radius: for
// centre (6, 6) and outer radius 6, the first corner is (6, 0).
QPolygonF Star(QPointF centre, double outer, double inner) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = -M_PI / 2 + i * M_PI / 5;
    star << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
  }
  return star;
}

}  // namespace

QCursor WandPointer() {
  QPixmap pm = BlankIcon(32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The wand: from the tip at the top left down to the handle.
  p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
  // This black stroke is two pixels wider than the brown one drawn over it, which leaves a
  // one-pixel outline round the wand.
  p.drawLine(QPointF(7, 7), QPointF(28, 28));
  p.setPen(QPen(QColor(120, 60, 20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 7), QPointF(28, 28));
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(23, 23), QPointF(28, 28));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 230, 0));
  p.drawPolygon(Star(QPointF(6, 6), 6, 2.6));
  p.end();
  // The hot spot (1, 1) lies on the star, at the wand's tip.
  return QCursor(pm, 1, 1);
}

QCursor HandPointer() {
  QPixmap pm = BlankIcon(32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath hand;
  hand.moveTo(8, 2);     // tip of the pointing finger
  hand.cubicTo(10, 1, 12, 2, 12, 4);
  hand.lineTo(12, 12);
  hand.cubicTo(14, 11, 16, 11, 16, 13);
  hand.cubicTo(18, 12, 20, 12, 20, 14);
  hand.cubicTo(22, 13, 24, 14, 24, 16);
  hand.lineTo(24, 22);
  hand.cubicTo(24, 27, 21, 30, 16, 30);
  hand.lineTo(13, 30);
  hand.cubicTo(10, 30, 8, 28, 6, 25);
  hand.lineTo(2, 18);
  hand.cubicTo(1, 16, 3, 14, 5, 16);
  hand.lineTo(6, 18);
  hand.lineTo(6, 4);
  hand.cubicTo(6, 3, 7, 2, 8, 2);
  hand.closeSubpath();
  p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 255, 255));
  p.drawPath(hand);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(12, 12), QPointF(12, 17));
  p.drawLine(QPointF(16, 13), QPointF(16, 17));
  p.drawLine(QPointF(20, 14), QPointF(20, 18));
  p.end();
  // The hot spot (8, 2) is the fingertip, where the path starts.
  return QCursor(pm, 8, 2);
}

}  // namespace platform
