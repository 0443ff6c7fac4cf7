/*
 * Draws each picture at run time with antialiased QPainter calls on a 32-pixel square from
 * BlankIcon, using pixel coordinates inside that square. KeyIcon and PadlockIcon return the pixmap
 * itself, and WindowIcon wraps its pixmap in a QIcon.
 */
#include "shell/icons.h"

#include <QPainter>

#include "platform/pointers.h"

namespace shell {

using platform::BlankIcon;

QPixmap KeyIcon() {
  QPixmap pm = BlankIcon(32);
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
  QPixmap pm = BlankIcon(32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(70, 70, 80), 4));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree, counted counterclockwise from three o'clock, so 0
  // to 180 * 16 draws the shackle's upper half-ring; the two lines below carry its legs down into
  // the body.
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
  QPixmap pm = BlankIcon(32);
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
  // Starting at 200 degrees and sweeping 140 more ends at 340, passing through 270 at the bottom,
  // so this arc is the face's smile.
  p.drawArc(QRectF(10, 16, 12, 9), 200 * 16, 140 * 16);
  p.end();
  return QIcon(pm);
}

}  // namespace shell
