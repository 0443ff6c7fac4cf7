/*
 * Draws the back arrow with QPainter into a transparent 32-pixel square and gives it to a label
 * that MakeBackArrow places at (8, 8) of its parent; the picture is painted again on every call.
 */
#include "choice/icons.h"

#include <QPainter>
#include <QPixmap>

namespace choice {
namespace {

QImage Blank(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

QImage BackArrowPicture() {
  QImage image = Blank(kBackArrowSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The tip sits at the left middle, the head spans y 3 to 29 and the shaft y 10 to 22, all inside
  // the 32-pixel square.
  const QPolygonF arrow({{2, 16}, {15, 3}, {15, 10}, {29, 10}, {29, 22}, {15, 22}, {15, 29}});
  p.setPen(QPen(QColor(20, 40, 10), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The gradient runs down the arrow's own height, light green at the top to dark green at the
  // bottom.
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



}  // namespace choice
