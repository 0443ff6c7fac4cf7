#include "choice/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>

namespace choice {
namespace {

QImage Blank(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

QPolygonF Star(QPointF centre, double outer, double inner) {
  QPolygonF star;
  for (int k = 0; k < 10; ++k) {
    const double r = k % 2 == 0 ? outer : inner;
    const double a = -M_PI / 2 + k * M_PI / 5;
    star << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
  }
  return star;
}

}  // namespace

QImage BackArrowPicture() {
  QImage image = Blank(kBackArrowSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPolygonF arrow({{2, 16}, {15, 3}, {15, 10}, {29, 10}, {29, 22}, {15, 22}, {15, 29}});
  p.setPen(QPen(QColor(20, 40, 10), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient fill(0, 3, 0, 29);
  fill.setColorAt(0, QColor(170, 255, 120));
  fill.setColorAt(1, QColor(30, 150, 40));
  p.setBrush(fill);
  p.drawPolygon(arrow);
  p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
  p.drawLine(QPointF(6, 16), QPointF(15, 7));
  return image;
}

platform::Label* MakeBackArrow(QWidget* parent, std::function<void()> onClick) {
  platform::Label* arrow = platform::MakeLabel(parent, 8, 8, kBackArrowSize, kBackArrowSize, "");
  arrow->setPixmap(QPixmap::fromImage(BackArrowPicture()));
  arrow->onClick = std::move(onClick);
  return arrow;
}

QCursor TowerPointer() {
  QImage image = Blank(32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The wand, from the hand to the tip at the top left.
  p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9, 9), QPointF(28, 28));
  p.setPen(QPen(QColor(90, 50, 150), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9, 9), QPointF(28, 28));
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(10, 10), QPointF(13, 13));
  // The star at the tip.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 230, 40));
  p.drawPolygon(Star(QPointF(7, 7), 7, 3));
  return QCursor(QPixmap::fromImage(image), 1, 1);
}

QCursor LevelPointer() {
  QImage image = Blank(32);
  QPainter p(&image);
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
  return QCursor(QPixmap::fromImage(image), 8, 2);
}

}  // namespace choice
