// The layout pictures: the play screen's back wall and gold frame, the tower
// and level buttons, the preview's parchment, the star strip and the cleared
// banner.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/scenegen/catalogue.h"
#include "tools/scenegen/masks.h"
#include "tools/scenegen/scene.h"

namespace scenegen {

namespace {

// Irregular stone blocks, each lit from the top left.
void PaintStoneWall(QPainter& p, const QRectF& area, double rowHeight, int seed, double warmth) {
  Dice dice(seed);
  p.fillRect(area, QColor(58, 56, 62));
  int row = 0;
  for (double y = area.top(); y < area.bottom(); y += rowHeight, ++row) {
    double x = area.left() - dice.Range(0, rowHeight * 1.5);
    while (x < area.right()) {
      const double w = rowHeight * dice.Range(1.3, 2.3);
      const QRectF block(x + 2, y + 2, w - 4, rowHeight - 4);
      const int tone = int(dice.Range(-14, 14));
      const QColor base(118 + tone + int(warmth * 10), 116 + tone + int(warmth * 4), 124 + tone - int(warmth * 8));
      QLinearGradient g(block.topLeft(), block.bottomRight());
      g.setColorAt(0, base.lighter(118));
      g.setColorAt(1, base.darker(118));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawRoundedRect(block, 3, 3);
      p.setPen(QPen(base.lighter(140), 1.5));
      p.drawLine(block.topLeft() + QPointF(2, 0.5), block.topRight() + QPointF(-2, 0.5));
      p.drawLine(block.topLeft() + QPointF(0.5, 2), block.bottomLeft() + QPointF(0.5, -2));
      p.setPen(QPen(base.darker(150), 1.5));
      p.drawLine(block.bottomLeft() + QPointF(2, -0.5), block.bottomRight() + QPointF(-2, -0.5));
      p.drawLine(block.topRight() + QPointF(-0.5, 2), block.bottomRight() + QPointF(-0.5, -2));
      x += w;
    }
  }
}

QImage TowerBack() {
  QImage image = NewPicture(800, 600);
  QPainter p(&image);
  BeginSmooth(p);
  PaintStoneWall(p, QRectF(0, 0, 800, 600), 40, 11, 0.3);
  // Warm torchlight from the top left, dimming towards the lower right.
  QRadialGradient light(QPointF(120, 60), 900);
  light.setColorAt(0, QColor(255, 220, 150, 60));
  light.setColorAt(0.5, QColor(0, 0, 0, 40));
  light.setColorAt(1, QColor(0, 0, 20, 150));
  p.fillRect(image.rect(), light);
  return image;
}

// The gold frame: only its outer band of 1/34 of the width shows around the
// board, so the whole ornament lives in that band.
QImage GoldFrame() {
  const int w = 544, h = 512, band = 16;
  QImage image = NewPicture(w, h, QColor(20, 14, 6));
  QPainter p(&image);
  BeginSmooth(p);
  struct Side { QPolygonF shape; QColor tone; };
  const QPointF o0(0, 0), o1(w, 0), o2(w, h), o3(0, h);
  const QPointF i0(band, band), i1(w - band, band), i2(w - band, h - band), i3(band, h - band);
  const Side sides[] = {
      {QPolygonF({o0, o1, i1, i0}), palette::kGold.lighter(118)},   // top, in the light
      {QPolygonF({o0, i0, i3, o3}), palette::kGold.lighter(106)},   // left
      {QPolygonF({o1, o2, i2, i1}), palette::kGold.darker(118)},    // right
      {QPolygonF({o3, i3, i2, o2}), palette::kGold.darker(132)}};   // bottom, in shade
  p.setPen(Qt::NoPen);
  for (const Side& side : sides) {
    p.setBrush(side.tone);
    p.drawPolygon(side.shape);
  }
  // A raised bead along the middle of the band, and dark outer and inner edges.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(palette::kGoldLight, 2.5));
  p.drawRect(QRectF(band * 0.45, band * 0.45, w - band * 0.9, h - band * 0.9));
  p.setPen(QPen(palette::kGoldDark, 1.5));
  p.drawRect(QRectF(band * 0.45 + 2, band * 0.45 + 2, w - band * 0.9 - 4, h - band * 0.9 - 4));
  p.setPen(QPen(QColor(90, 56, 10), 2));
  p.drawRect(QRectF(1, 1, w - 2, h - 2));
  p.drawRect(QRectF(band - 1, band - 1, w - 2 * band + 2, h - 2 * band + 2));
  // Little studs along the band.
  for (int k = 0; k <= 16; ++k) {
    const double x = band / 2.0 + k * (w - band) / 16.0;
    for (double y : {band / 2.0, h - band / 2.0}) {
      QRadialGradient stud(QPointF(x - 1.5, y - 1.5), 4);
      stud.setColorAt(0, Qt::white);
      stud.setColorAt(1, palette::kGold.darker(110));
      p.setPen(QPen(palette::kGoldDark, 0.8));
      p.setBrush(stud);
      p.drawEllipse(QPointF(x, y), 3, 3);
    }
  }
  for (int k = 0; k <= 15; ++k) {
    const double y = band / 2.0 + k * (h - band) / 15.0;
    for (double x : {band / 2.0, w - band / 2.0}) {
      QRadialGradient stud(QPointF(x - 1.5, y - 1.5), 4);
      stud.setColorAt(0, Qt::white);
      stud.setColorAt(1, palette::kGold.darker(110));
      p.setPen(QPen(palette::kGoldDark, 0.8));
      p.setBrush(stud);
      p.drawEllipse(QPointF(x, y), 3, 3);
    }
  }
  return image;
}

// A bevelled gold rim around a dark blue face: yellow and white captions read
// well on it.
void PaintPlaque(QPainter& p, const QRectF& r, double rim, const QColor& faceTop,
                 const QColor& faceBottom) {
  QLinearGradient gold(r.topLeft(), r.bottomRight());
  gold.setColorAt(0, palette::kGoldLight);
  gold.setColorAt(0.45, palette::kGold);
  gold.setColorAt(1, palette::kGoldDark);
  p.setPen(QPen(QColor(80, 50, 10), 1.5));
  p.setBrush(gold);
  p.drawRoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), rim * 1.4, rim * 1.4);
  const QRectF face = r.adjusted(rim, rim, -rim, -rim);
  QLinearGradient fill(face.topLeft(), face.bottomLeft());
  fill.setColorAt(0, faceTop);
  fill.setColorAt(1, faceBottom);
  p.setPen(QPen(palette::kGoldDark.darker(140), 1.5));
  p.setBrush(fill);
  p.drawRoundedRect(face, rim * 0.7, rim * 0.7);
  // A soft gleam across the upper half of the face.
  QLinearGradient gleam(face.topLeft(), QPointF(face.left(), face.center().y()));
  gleam.setColorAt(0, QColor(255, 255, 255, 55));
  gleam.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gleam);
  p.drawRoundedRect(face.adjusted(2, 2, -2, -face.height() / 2), rim * 0.6, rim * 0.6);
}

QImage TowerButton() {
  QImage image = NewPicture(560, 90, QColor(30, 30, 40));
  QPainter p(&image);
  BeginSmooth(p);
  PaintPlaque(p, QRectF(0, 0, 560, 90), 8, QColor(64, 70, 170), QColor(24, 26, 96));
  for (double x : {30.0, 530.0}) DrawGoldStar(p, x, 45, 13);
  return image;
}

QImage LevelButton() {
  QImage image = NewPicture(160, 104, QColor(20, 24, 40));
  QPainter p(&image);
  BeginSmooth(p);
  PaintPlaque(p, QRectF(0, 0, 160, 104), 5, QColor(44, 84, 150), QColor(18, 34, 84));
  return image;
}

QImage Parchment() {
  const int w = 573, h = 584;
  QImage image = NewPicture(w, h, palette::kParchment);
  QPainter p(&image);
  BeginSmooth(p);
  Dice dice(5);
  // Fibres and blotches of the paper.
  for (int i = 0; i < 900; ++i) {
    const double x = dice.Range(0, w), y = dice.Range(0, h);
    QColor c = dice.Next() < 0.5 ? palette::kParchmentDark : QColor(255, 246, 214);
    c.setAlpha(int(dice.Range(10, 34)));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), dice.Range(2, 14), dice.Range(1, 6));
  }
  // Edges darkened as if by age, lighter towards the top left.
  QRadialGradient age(QPointF(w * 0.45, h * 0.42), w * 0.78);
  age.setColorAt(0, QColor(0, 0, 0, 0));
  age.setColorAt(0.7, QColor(150, 100, 40, 30));
  age.setColorAt(1, QColor(120, 70, 20, 150));
  p.fillRect(image.rect(), age);
  // A double brown line as a border.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(128, 80, 30), 3));
  p.drawRoundedRect(QRectF(5, 5, w - 10, h - 10), 10, 10);
  p.setPen(QPen(QColor(128, 80, 30, 160), 1.2));
  p.drawRoundedRect(QRectF(10, 10, w - 20, h - 20), 8, 8);
  return image;
}

// Five frames of a twinkling star. Frame 2, the full upright star, is the one
// the level grid draws as a difficulty star.
void StarStrip(std::vector<Picture>& out) {
  const int frame = 32;
  QImage shape = NewShapeCanvas(frame * 5, frame);
  QPainter p(&shape);
  BeginSmooth(p);
  const double sizes[] = {0.80, 0.90, 1.0, 0.90, 0.80};
  const double turns[] = {-102, -96, -90, -84, -78};
  for (int f = 0; f < 5; ++f) {
    const double cx = f * frame + frame / 2.0, cy = frame / 2.0 + 0.5;
    DrawGoldStar(p, cx, cy, 15 * sizes[f], turns[f]);
    // A glint that travels over the star's face.
    const double gx = cx - 5 + f * 2.2, gy = cy - 4 + (f % 2);
    DrawTwinkle(p, gx, gy, 2.5 + (f == 2 ? 1.5 : 0.5), QColor(255, 255, 255, 230));
  }
  p.end();
  const MaskedPicture pair = SplitMasked(shape);
  out.push_back({QStringLiteral("starstrip"), pair.picture, 100});
  out.push_back({QStringLiteral("starstripmask"), pair.mask, 100});
}

void ClearedBanner(std::vector<Picture>& out) {
  const int w = 600, h = 400;
  QImage shape = NewShapeCanvas(w, h);
  QPainter p(&shape);
  BeginSmooth(p);
  const QColor red(214, 44, 58), redDark(140, 20, 34);
  // The folded tails behind the ribbon's ends.
  for (int side : {-1, 1}) {
    const double x0 = side < 0 ? 0 : w;
    QPainterPath tail;
    tail.moveTo(x0 - side * 100, 200);
    tail.lineTo(x0, 210);
    tail.lineTo(x0 - side * 40, 260);
    tail.lineTo(x0, 312);
    tail.lineTo(x0 - side * 110, 300);
    tail.closeSubpath();
    p.setPen(QPen(redDark.darker(130), 2));
    p.setBrush(redDark);
    p.drawPath(tail);
  }
  // The ribbon: a gentle wave across the middle.
  QPainterPath ribbon;
  ribbon.moveTo(50, 170);
  ribbon.cubicTo(200, 140, 400, 200, 550, 170);
  ribbon.lineTo(550, 290);
  ribbon.cubicTo(400, 320, 200, 260, 50, 290);
  ribbon.closeSubpath();
  QLinearGradient cloth(QPointF(0, 150), QPointF(0, 300));
  cloth.setColorAt(0, red.lighter(135));
  cloth.setColorAt(0.5, red);
  cloth.setColorAt(1, redDark);
  p.setPen(QPen(redDark.darker(140), 3));
  p.setBrush(cloth);
  p.drawPath(ribbon);
  // Gold hems along both edges.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(palette::kGold, 5));
  QPainterPath topHem, bottomHem;
  topHem.moveTo(56, 182);
  topHem.cubicTo(200, 152, 400, 212, 544, 182);
  bottomHem.moveTo(56, 278);
  bottomHem.cubicTo(200, 308, 400, 248, 544, 278);
  p.drawPath(topHem);
  p.drawPath(bottomHem);
  // Three stars above, the middle one the largest.
  DrawGoldStar(p, 300, 82, 66);
  DrawGoldStar(p, 170, 118, 44, -100);
  DrawGoldStar(p, 430, 118, 44, -80);
  DrawTwinkle(p, 272, 58, 9, Qt::white);
  // The words, outlined so they read over any board.
  QPainterPath words;
  const QFont font = GameFont(64, true, true);
  const QString text = QStringLiteral("Level Cleared!");
  const QFontMetricsF metrics(font);
  words.addText(QPointF((w - metrics.horizontalAdvance(text)) / 2, 256), font, text);
  p.setPen(QPen(QColor(90, 10, 20), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(words.translated(3, 3));
  QLinearGradient letters(QPointF(0, 200), QPointF(0, 262));
  letters.setColorAt(0, QColor(255, 255, 235));
  letters.setColorAt(1, palette::kGoldLight);
  p.setPen(QPen(QColor(110, 20, 20), 3));
  p.setBrush(letters);
  p.drawPath(words);
  // Sparkles around the ribbon.
  const QPointF sparks[] = {{90, 120}, {520, 110}, {120, 340}, {480, 345}, {300, 335}};
  for (const QPointF& s : sparks) DrawTwinkle(p, s.x(), s.y(), 14, QColor(255, 250, 200));
  p.end();
  const MaskedPicture pair = SplitMasked(shape);
  out.push_back({QStringLiteral("clearedbanner"), pair.picture, 100});
  out.push_back({QStringLiteral("clearedbannermask"), pair.mask, 100});
}

}  // namespace

std::vector<Picture> FramePictures() {
  std::vector<Picture> out;
  out.push_back({QStringLiteral("towerback"), TowerBack()});
  out.push_back({QStringLiteral("goldframe"), GoldFrame()});
  out.push_back({QStringLiteral("towerbutton"), TowerButton()});
  out.push_back({QStringLiteral("levelbutton1"), LevelButton()});
  out.push_back({QStringLiteral("parchment"), Parchment()});
  StarStrip(out);
  ClearedBanner(out);
  return out;
}

}  // namespace scenegen
