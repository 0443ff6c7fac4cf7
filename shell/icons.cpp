#include "shell/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace shell {
namespace {

QPixmap Blank(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  return pm;
}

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
  QPixmap pm = Blank(32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The wand: from the tip at the top left down to the handle.
  p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 7), QPointF(28, 28));
  p.setPen(QPen(QColor(120, 60, 20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 7), QPointF(28, 28));
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(23, 23), QPointF(28, 28));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 230, 0));
  p.drawPolygon(Star(QPointF(6, 6), 6, 2.6));
  p.end();
  return QCursor(pm, 1, 1);
}

QCursor HandPointer() {
  QPixmap pm = Blank(32);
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
  return QCursor(pm, 8, 2);
}

QPixmap KeyIcon() {
  QPixmap pm = Blank(32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 60, 0), 1.5));
  p.setBrush(QColor(240, 190, 30));
  p.drawEllipse(QPointF(9, 16), 7, 7);
  p.drawRect(QRectF(15, 14, 15, 4));
  p.drawRect(QRectF(23, 18, 3, 5));
  p.drawRect(QRectF(27, 18, 3, 4));
  p.setBrush(QColor(255, 255, 192));
  p.drawEllipse(QPointF(8, 16), 2.5, 2.5);
  p.end();
  return pm;
}

QPixmap PadlockIcon() {
  QPixmap pm = Blank(32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(70, 70, 80), 4));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(9, 3, 14, 18), 0, 180 * 16);
  p.drawLine(QPointF(9, 12), QPointF(9, 15));
  p.drawLine(QPointF(23, 12), QPointF(23, 15));
  p.setPen(QPen(QColor(60, 40, 0), 1.5));
  p.setBrush(QColor(220, 160, 20));
  p.drawRoundedRect(QRectF(5, 14, 22, 16), 3, 3);
  p.setBrush(QColor(40, 30, 0));
  p.drawEllipse(QPointF(16, 20.5), 2.5, 2.5);
  p.drawRect(QRectF(15, 21, 2, 5));
  p.end();
  return pm;
}

QIcon WindowIcon() {
  QPixmap pm = Blank(32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 80, 0), 1.5));
  p.setBrush(QColor(60, 200, 60));
  p.drawEllipse(QPointF(16, 17), 13, 13);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(11, 14), 3.5, 4);
  p.drawEllipse(QPointF(21, 14), 3.5, 4);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(11.5, 15), 1.6, 1.8);
  p.drawEllipse(QPointF(21.5, 15), 1.6, 1.8);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(10, 16, 12, 9), 200 * 16, 140 * 16);
  p.end();
  return QIcon(pm);
}

}  // namespace shell
