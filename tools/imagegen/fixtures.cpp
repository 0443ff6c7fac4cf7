/*
 * Paints the board's fixed objects: the exit, shut and in six open frames, three push buttons with
 * signs, a brick wall and its top, and column, stalagmite, stump, bush and four-way zapper
 * sprites. Shaped objects hand MakeSprite an outline path and a painting function, and AddSprite
 * stores the resulting picture and mask under two names. Square tiles are painted straight onto a
 * Blank image. PaintArch and PaintPlate draw parts shared by several pictures, and FixturePictures
 * calls everything in a fixed order to build the list.
 */
#include <QtMath>

#include "tools/imagegen/objects.h"

namespace imagegen {

namespace {

const QSize kTile(S, S);

// The exit's doorway: an arch standing on the bottom of the tile.
QPainterPath ExitShape() {
  QPainterPath path;
  path.moveTo(8, 62);
  path.lineTo(8, 30);
  // The arc runs from (8,30) over the top (32,6) to (56,30): a half circle of radius 24 centred at
  // (32,30), the same centre as the doorway and the arch joints.
  path.arcTo(QRectF(8, 6, 48, 48), 180, -180);
  path.lineTo(56, 62);
  path.closeSubpath();
  return path;
}

QPainterPath DoorwayShape() {
  QPainterPath path;
  path.moveTo(16, 62);
  path.lineTo(16, 30);
  // Radius 16 around the same centre (32,30): from (16,30) over (32,14) to (48,30), leaving an
  // 8-pixel band of arch between this and the exit outline.
  path.arcTo(QRectF(16, 14, 32, 32), 180, -180);
  path.lineTo(48, 62);
  path.closeSubpath();
  return path;
}

// The stone arch around the doorway, shared by the shut exit and every frame
// of the open one.
void PaintArch(QPainter& p) {
  QLinearGradient stone(8, 6, 56, 62);
  stone.setColorAt(0, QColor(222, 214, 200));
  stone.setColorAt(1, QColor(150, 140, 128));
  p.fillRect(QRectF(0, 0, S, S), stone);
  p.setPen(QPen(QColor(120, 110, 100), 1.2));
  // Joints of the arch stones, running out from the arch's centre.
  for (int i = 0; i <= 6; ++i) {
    // Seven joints at 30-degree steps: a = 0 points left, a = pi/2 straight up, a = pi right, each
    // running from the doorway edge at radius 16 to radius 25, just past the outer arc at 24.
    const double a = M_PI * i / 6.0;
    const QPointF c(32, 30);
    p.drawLine(c + QPointF(-std::cos(a) * 16, -std::sin(a) * 16), c + QPointF(-std::cos(a) * 25, -std::sin(a) * 25));
  }
  // Horizontal joints on the two jambs, x 8 to 16 and 48 to 56, on either side of the doorway.
  for (int y : {40, 51}) {
    p.drawLine(QPointF(8, y), QPointF(16, y));
    p.drawLine(QPointF(48, y), QPointF(56, y));
  }
  // The keystone.
  p.setBrush(QColor(240, 200, 90));
  p.setPen(QPen(QColor(170, 120, 40), 1.2));
  // The keystone spans y 6.5 to 14, filling the gap from the outer arc's top down to the doorway's
  // top.
  p.drawPolygon(QPolygonF({QPointF(28, 6.5), QPointF(36, 6.5), QPointF(34.5, 14), QPointF(29.5, 14)}));
}

Sprite ShutExit() {
  return MakeSprite(kTile, ExitShape(), [](QPainter& p) {
    PaintArch(p);
    const QPainterPath door = DoorwayShape();
    // save/restore keeps the door clip from reaching the outline and the handle drawn after it.
    p.save();
    p.setClipPath(door);
    for (int i = 0; i < 4; ++i) {
      // Four planks 8 wide span x 16 to 48, the doorway's width; the clip trims their square tops
      // to the arch.
      const QRectF plank(16 + i * 8, 14, 8, 48);
      QLinearGradient g(plank.topLeft(), plank.topRight());
      g.setColorAt(0, QColor(186, 120, 62));
      g.setColorAt(1, QColor(150, 94, 48));
      p.fillRect(plank, g);
      p.setPen(QPen(QColor(110, 70, 38), 1));
      p.drawLine(plank.topRight(), plank.bottomRight());
    }
    p.fillRect(QRectF(16, 30, 32, 4), pal::kMetalDark);
    p.fillRect(QRectF(16, 50, 32, 4), pal::kMetalDark);
    p.restore();
    p.setPen(QPen(QColor(90, 60, 36), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 214, 80));
    p.drawEllipse(QPointF(42, 42), 2.6, 2.6);
  });
}

// One frame of the open exit: the door is gone and light pours from the
// doorway, brighter from frame 0 to frame 5, its sparkles turning as it goes.
Sprite OpenExit(int frame) {
  return MakeSprite(kTile, ExitShape(), [frame](QPainter& p) {
    PaintArch(p);
    // glow runs from 0 to 1 over frames 0 to 5; at frame 5 the light's radius is 30 and its yellow
    // stop moves from 0.25 to 0.45, widening the bright core.
    const double glow = frame / 5.0;
    const QPainterPath door = DoorwayShape();
    QRadialGradient light(QPointF(32, 44), 26 + 4 * glow);
    light.setColorAt(0.0, QColor(255, 255, 230));
    light.setColorAt(0.25 + 0.2 * glow, QColor(255, 226, 120));
    light.setColorAt(0.7 + 0.1 * glow, QColor(200, 120, 230));
    light.setColorAt(1.0, QColor(110, 60, 170));
    p.setPen(QPen(QColor(120, 80, 150), 1.5));
    p.setBrush(light);
    p.drawPath(door);
    p.save();
    p.setClipPath(door);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
      // Six sparkles 60 degrees apart turn 0.35 radians per frame; even ones sit 9 from the
      // centre, odd ones 14, stretched 1.2 times vertically.
      const double a = i * M_PI / 3 + frame * 0.35;
      const double d = 9 + (i % 2) * 5;
      const QPointF c(32 + std::cos(a) * d, 42 + std::sin(a) * d * 1.2);
      // Sizes swing between 1.2 and 2.5 as the sine of the angle plus glow changes.
      const double r = 1.2 + 1.3 * std::abs(std::sin(a + glow * 2));
      p.setBrush(QColor(255, 255, 255));
      p.drawEllipse(c, r, r);
    }
    p.restore();
  });
}

// A riveted floor plate, the base of every button.
void PaintPlate(QPainter& p) {
  QLinearGradient g(0, 0, S, S);
  g.setColorAt(0, QColor(206, 210, 218));
  g.setColorAt(1, QColor(128, 134, 148));
  p.fillRect(QRectF(0, 0, S, S), g);
  // Light bevel on the top and left edges, dark on the bottom and right, then a rivet with a
  // shadow shifted down and right in each corner.
  p.setPen(QPen(QColor(232, 236, 242), 2));
  p.drawLine(QPointF(2, 1), QPointF(S - 2, 1));
  p.drawLine(QPointF(1, 2), QPointF(1, S - 2));
  p.setPen(QPen(QColor(96, 102, 116), 2));
  p.drawLine(QPointF(2, S - 1), QPointF(S - 2, S - 1));
  p.drawLine(QPointF(S - 1, 2), QPointF(S - 1, S - 2));
  p.setPen(Qt::NoPen);
  for (QPointF c : {QPointF(7, 7), QPointF(57, 7), QPointF(7, 57), QPointF(57, 57)}) {
    p.setBrush(QColor(100, 106, 120));
    p.drawEllipse(c + QPointF(0.6, 0.6), 2.4, 2.4);
    p.setBrush(QColor(236, 238, 244));
    p.drawEllipse(c, 2.2, 2.2);
  }
}

// A round domed push button on a plate, with a white sign on top.
QImage Button(const QColor& colour, const std::function<void(QPainter&)>& sign) {
  // The grey fill is covered at once, since PaintPlate fills the whole tile.
  QImage image = Blank(S, S, Qt::gray);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  PaintPlate(p);
  const QRectF rim(9, 9, 46, 46);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 74, 86));
  p.drawEllipse(rim.translated(1.5, 1.5));
  p.setBrush(QColor(226, 228, 234));
  p.drawEllipse(rim);
  // The dome is the rim inset 5 on each side, (14,14) to (50,50); sign runs last, so its marks lie
  // on the dome, and each sign's coordinates stay within that square.
  const QRectF dome = rim.adjusted(5, 5, -5, -5);
  p.setBrush(LitBall(dome, colour));
  p.setPen(QPen(Shade(colour, -0.45), 1.5));
  p.drawEllipse(dome);
  sign(p);
  return image;
}

void ExitSign(QPainter& p) {
  QPainterPath door;
  door.moveTo(25, 43);
  door.lineTo(25, 30);
  // A small arched door from x 25 to 39, with a green knob on its right.
  door.arcTo(QRectF(25, 22, 14, 14), 180, -180);
  door.lineTo(39, 43);
  door.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  p.drawPath(door);
  p.setBrush(QColor(40, 130, 50));
  p.drawEllipse(QPointF(35, 36), 1.6, 1.6);
}

void FloodSign(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  for (int row = 0; row < 3; ++row) {
    QPainterPath wave;
    // Three waves 6 apart at y 26, 32 and 38, each two S-shaped cubic spans from x 21 to 43.
    const double y = 26 + row * 6;
    wave.moveTo(21, y);
    wave.cubicTo(25, y - 4, 29, y + 4, 32, y);
    wave.cubicTo(35, y - 4, 39, y + 4, 43, y);
    p.drawPath(wave);
  }
}

void BombSign(QPainter& p) {
  p.setPen(Qt::NoPen);
  QPolygonF flash({QPointF(35, 19), QPointF(24, 34), QPointF(31, 34), QPointF(27, 46), QPointF(40, 29),
                   QPointF(33, 29), QPointF(37, 19)});
  p.setBrush(QColor(255, 240, 120));
  p.drawPolygon(flash);
}

void BrickFace(QPainter& p, double top) {
  // Courses of bricks, every other course shifted by half a brick.
  const double course = 9;
  int row = 0;
  // Courses repeat every 9 from top while y is below S; a last course that starts near the bottom
  // is cut off at the image edge.
  for (double y = top; y < S; y += course, ++row) {
    // Even rows start 8 left of the edge and odd rows at 0, so joints alternate by half a 16-wide
    // brick; the 0.8 inset on every side leaves mortar between bricks.
    const double shift = (row % 2) ? 0 : -8;
    for (double x = shift; x < S; x += 16) {
      const QRectF brick(x + 0.8, y + 0.8, 14.4, course - 1.6);
      QLinearGradient g(brick.topLeft(), brick.bottomRight());
      g.setColorAt(0, Shade(pal::kBrick, 0.2));
      g.setColorAt(1, Shade(pal::kBrick, -0.15));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawRect(brick);
    }
  }
}

QImage BrickWall(bool capOnly) {
  QImage image = Blank(S, S, pal::kMortar);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  // With capOnly the coping takes the whole tile and no brick face is drawn; otherwise the coping
  // is 22 deep and the bricks start below it.
  const double capDepth = capOnly ? S : 22;
  // The wall's top, seen from above: broad coping stones.
  for (int i = 0; i < 2; ++i) {
    // Two coping stones, 30 wide with 2 between them, one on each half of the tile.
    const QRectF stone(i * 32 + 1, 1, 30, capDepth - 2);
    QLinearGradient g(stone.topLeft(), stone.bottomRight());
    g.setColorAt(0, QColor(226, 140, 110));
    g.setColorAt(1, QColor(190, 100, 74));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(stone, 2, 2);
    p.setPen(QPen(QColor(240, 180, 150), 1.4));
    p.drawLine(QPointF(stone.left() + 2, stone.top() + 1), QPointF(stone.right() - 2, stone.top() + 1));
    Noise noise(1300 + i);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 40; ++k) {
      p.setBrush(QColor(170, 86, 62, 150));
      p.drawEllipse(QPointF(noise.Range(stone.left() + 3, stone.right() - 3), noise.Range(stone.top() + 3, stone.bottom() - 3)), 1, 1);
    }
  }
  if (capOnly) {
    // The coping's cross joints, so a run of wall tops reads as laid stones.
    p.setPen(QPen(pal::kMortar, 2));
    // The joint on the left stone is at half height and those on the right at a quarter and three
    // quarters, so the joints never line up across the two stones.
    p.drawLine(QPointF(0, S / 2.0), QPointF(32, S / 2.0));
    p.drawLine(QPointF(32, S / 4.0), QPointF(S, S / 4.0));
    p.drawLine(QPointF(32, S * 3 / 4.0), QPointF(S, S * 3 / 4.0));
  }
  if (!capOnly) {
    BrickFace(p, capDepth);
    // A dark band 3 deep on the line between coping and bricks, then a shade over the bottom 10
    // pixels fading from clear to dark.
    p.fillRect(QRectF(0, capDepth - 1.5, S, 3), QColor(120, 54, 40));
    QLinearGradient shade(0, S - 10, 0, S);
    shade.setColorAt(0, QColor(60, 20, 10, 0));
    shade.setColorAt(1, QColor(60, 20, 10, 110));
    p.fillRect(QRectF(0, S - 10, S, 10), shade);
  }
  return image;
}

Sprite Column() {
  QPainterPath shape;
  // Capital, shaft and base overlap; simplified() merges them into one outline.
  shape.setFillRule(Qt::WindingFill);
  shape.addRoundedRect(QRectF(10, 4, 44, 12), 3, 3);
  shape.addRect(QRectF(17, 14, 30, 40));
  shape.addRoundedRect(QRectF(8, 52, 48, 11), 3, 3);
  shape = shape.simplified();
  return MakeSprite(kTile, shape, [](QPainter& p) {
    const QColor marble(226, 222, 214);
    // The shaft's gradient runs across x 17 to 47, its own width, and is painted over the whole
    // tile; flutes follow at x 23, 29, 35 and 41.
    QLinearGradient body(17, 0, 47, 0);
    body.setColorAt(0, QColor(250, 248, 244));
    body.setColorAt(0.45, marble);
    body.setColorAt(1, QColor(150, 144, 136));
    p.fillRect(QRectF(0, 0, S, S), body);
    p.setPen(QPen(QColor(170, 164, 156), 1.2));
    for (int x = 23; x <= 41; x += 6) p.drawLine(QPointF(x, 17), QPointF(x, 51));
    // The capital and base slabs are drawn over the shaft, hiding its ends.
    for (const QRectF& slab : {QRectF(10, 4, 44, 12), QRectF(8, 52, 48, 11)}) {
      QLinearGradient g(slab.topLeft(), slab.bottomRight());
      g.setColorAt(0, QColor(248, 246, 240));
      g.setColorAt(1, QColor(160, 154, 146));
      p.setPen(QPen(QColor(140, 134, 126), 1.2));
      p.setBrush(g);
      p.drawRoundedRect(slab, 3, 3);
    }
  });
}

Sprite Stalagmites() {
  struct Spike {
    double left, right, tip, tipX;
  };
  // Each spike has its base from left to right on y 62 and its tip at (tipX, tip); the third and
  // tallest is listed last, so it is painted in front.
  const Spike spikes[] = {{4, 26, 22, 13}, {38, 60, 16, 50}, {15, 48, 3, 30}};
  QPainterPath shape;
  shape.setFillRule(Qt::WindingFill);
  for (const Spike& s : spikes) {
    QPainterPath cone;
    cone.moveTo(s.left, 62);
    // Control points lie 70% of the way from each base corner toward the tip, at y 40; for {15,
    // 48, 3, 30} they are (25.5, 40) and (35.4, 40).
    cone.quadTo(s.left + (s.tipX - s.left) * 0.7, 40, s.tipX, s.tip);
    cone.quadTo(s.right - (s.right - s.tipX) * 0.7, 40, s.right, 62);
    cone.closeSubpath();
    shape = shape.united(cone);
  }
  // The cones are rebuilt here the same way as for the outline, so each fill matches its share of
  // the shape.
  return MakeSprite(kTile, shape, [&spikes](QPainter& p) {
    for (const Spike& s : spikes) {
      QPainterPath cone;
      cone.moveTo(s.left, 62);
      cone.quadTo(s.left + (s.tipX - s.left) * 0.7, 40, s.tipX, s.tip);
      cone.quadTo(s.right - (s.right - s.tipX) * 0.7, 40, s.right, 62);
      cone.closeSubpath();
      QLinearGradient g(s.left, 0, s.right, 0);
      g.setColorAt(0, QColor(214, 190, 160));
      g.setColorAt(0.4, QColor(176, 146, 116));
      g.setColorAt(1, QColor(112, 90, 72));
      p.setPen(QPen(pal::kOutline, 1.4));
      p.setBrush(g);
      p.drawPath(cone);
      p.setPen(QPen(QColor(236, 220, 196), 1.2));
      for (int b = 1; b <= 3; ++b) {
        // Three highlight dashes at a quarter, half and three quarters of the way from tip to
        // base, growing with the cone's width.
        const double y = s.tip + (62 - s.tip) * b / 4.0;
        const double half = (s.right - s.left) / 2 * b / 4.0 * 0.8;
        p.drawLine(QPointF(s.tipX - half, y), QPointF(s.tipX - half * 0.3, y - 1));
      }
    }
  });
}

Sprite TreeStump() {
  QPainterPath shape;
  shape.setFillRule(Qt::WindingFill);
  shape.addEllipse(QRectF(12, 10, 40, 18));
  // The body rect starts at y 19, the middle of the top ellipse, so ellipse and rect join into one
  // rounded top.
  shape.addRect(QRectF(12, 19, 40, 32));
  QPainterPath roots;
  roots.moveTo(4, 60);
  roots.quadTo(12, 52, 12, 44);
  roots.lineTo(52, 44);
  roots.quadTo(52, 52, 60, 60);
  roots.quadTo(48, 58, 42, 62);
  roots.lineTo(22, 62);
  roots.quadTo(16, 58, 4, 60);
  roots.closeSubpath();
  // The roots flare from x 12 and 52 at y 44 out toward the tile corners at y 60.
  shape = shape.united(roots).simplified();
  return MakeSprite(kTile, shape, [](QPainter& p) {
    QLinearGradient bark(4, 0, 60, 0);
    bark.setColorAt(0, QColor(170, 118, 70));
    bark.setColorAt(0.5, QColor(132, 88, 50));
    bark.setColorAt(1, QColor(92, 62, 40));
    p.fillRect(QRectF(0, 0, S, S), bark);
    p.setPen(QPen(QColor(96, 64, 40), 1.4));
    for (int x = 18; x < 50; x += 7) p.drawLine(QPointF(x, 28), QPointF(x + 1, 50));
    const QRectF top(12, 10, 40, 18);
    p.setPen(QPen(QColor(150, 100, 56), 1.5));
    p.setBrush(QColor(232, 196, 138));
    p.drawEllipse(top);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 150, 96), 1.1));
    // Each ring is inset 4.5 across and 2 down more than the last, keeping the top's flattened
    // proportion.
    for (int i = 1; i <= 3; ++i) p.drawEllipse(top.adjusted(i * 4.5, i * 2, -i * 4.5, -i * 2));
  });
}

Sprite Bush() {
  const QRectF puffs[] = {{6, 20, 26, 26}, {20, 8, 26, 26}, {32, 18, 26, 26}, {12, 32, 40, 28}};
  QPainterPath shape;
  shape.setFillRule(Qt::WindingFill);
  for (const QRectF& r : puffs) shape.addEllipse(r);
  shape = shape.simplified();
  return MakeSprite(kTile, shape, [&puffs](QPainter& p) {
    p.setPen(Qt::NoPen);
    // Painted bottom, left, right, then top puff, so the top puff overlaps the others.
    const QRectF order[] = {puffs[3], puffs[0], puffs[2], puffs[1]};
    for (const QRectF& r : order) {
      const QPointF focus(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3);
      // The light focus sits 35% across and 30% down each puff, so each one is lit from the
      // top-left.
      QRadialGradient leaf(focus, r.width() * 0.8, focus);
      leaf.setColorAt(0, QColor(126, 200, 96));
      leaf.setColorAt(0.6, QColor(70, 156, 60));
      leaf.setColorAt(1, QColor(52, 124, 48));
      p.setBrush(leaf);
      p.drawEllipse(r);
    }
    Noise noise(1101);
    for (int i = 0; i < 26; ++i) {
      const QPointF c(noise.Range(12, 52), noise.Range(14, 56));
      // Leaf flecks above the line x + y = 56 are light and those below are dark, carrying the
      // top-left light across the bush.
      p.setBrush(c.x() + c.y() < 56 ? QColor(150, 214, 110) : QColor(48, 118, 44));
      p.drawEllipse(c, 2.2, 1.6);
    }
    p.setBrush(QColor(236, 70, 80));
    for (QPointF berry : {QPointF(24, 26), QPointF(40, 38), QPointF(28, 46)}) p.drawEllipse(berry, 2.2, 2.2);
  });
}

// A zapper pointing up, turned to face `quarterTurns` x 90 degrees clockwise.
// Only the outline turns: the light stays at the top-left.
Sprite Zapper(int quarterTurns) {
  // Rotation about (32,32): move the centre to the origin, rotate, move it back.
  QTransform turn;
  turn.translate(32, 32);
  turn.rotate(90.0 * quarterTurns);
  turn.translate(-32, -32);
  QPainterPath base;
  base.addEllipse(QRectF(12, 26, 40, 34));
  QPainterPath barrel;
  barrel.addRoundedRect(QRectF(25, 10, 14, 26), 3, 3);
  QPainterPath tip;
  tip.addEllipse(QRectF(22, 2, 20, 14));
  const QPainterPath shape = turn.map(base.united(barrel).united(tip)).simplified();
  return MakeSprite(kTile, shape, [=](QPainter& p) {
    // The same turn is applied to each part here as to the outline, so the painted parts match its
    // shape.
    const QPainterPath b = turn.map(base), r = turn.map(barrel), t = turn.map(tip);
    p.setPen(QPen(pal::kOutline, 1.2));
    p.setBrush(LitBall(b.boundingRect(), QColor(150, 160, 178)));
    p.drawPath(b);
    p.setBrush(QColor(230, 170, 40));
    // A lamp at the centre of the turned base.
    p.drawEllipse(b.boundingRect().center(), 4, 4);
    p.setBrush(LitBall(r.boundingRect(), QColor(110, 120, 140)));
    p.drawPath(r);
    // The tip's glow is centred on the turned tip, white in the middle fading to blue by radius
    // 10.
    QRadialGradient glow(t.boundingRect().center(), 10);
    glow.setColorAt(0, QColor(255, 255, 255));
    glow.setColorAt(0.5, QColor(140, 240, 255));
    glow.setColorAt(1, QColor(40, 150, 230));
    p.setBrush(glow);
    p.setPen(QPen(QColor(30, 90, 160), 1.2));
    p.drawPath(t);
  });
}

}  // namespace

// The picture entry comes first, then the mask entry, under the two names given.
void AddSprite(Pictures& out, const QString& name, const QString& maskName, const Sprite& sprite) {
  out.push_back({name, sprite.picture, false, true});
  out.push_back({maskName, sprite.mask, true});
}

Pictures FixturePictures() {
  Pictures out;
  AddSprite(out, "e0", "emask", ShutExit());
  // Six frames side by side, frame f at x = f * S.
  QImage strip = Blank(6 * S, S, Qt::black);
  {
    // The painter lives in this block so it is finished before the strip is pushed into the list.
    QPainter p(&strip);
    for (int f = 0; f < 6; ++f) p.drawImage(f * S, 0, OpenExit(f).picture);
  }
  out.push_back({"exitanim", strip, false, true});
  // The buttons and the two walls go in as plain square tiles with no mask.
  out.push_back({"button", Button(QColor(64, 190, 80), ExitSign)});
  out.push_back({"flood button", Button(QColor(50, 130, 230), FloodSign)});
  out.push_back({"bombbutton", Button(QColor(226, 54, 48), BombSign)});
  out.push_back({"brickwall", BrickWall(false)});
  out.push_back({"brickwalltop", BrickWall(true)});
  AddSprite(out, "column", "columnmask", Column());
  AddSprite(out, "stalagmites", "stalagmitesmask", Stalagmites());
  AddSprite(out, "treestump", "treestumpmask", TreeStump());
  AddSprite(out, "bush", "bushmask", Bush());
  // Zapper(k) turns by k quarter turns clockwise: 0 up, 1 right, 2 down, 3 left.
  AddSprite(out, "zapper-up", "zapper-up-m", Zapper(0));
  AddSprite(out, "zapper-right", "zapper-right-m", Zapper(1));
  AddSprite(out, "zapper-down", "zapper-down-m", Zapper(2));
  AddSprite(out, "zapper-left", "zapper-left-m", Zapper(3));
  return out;
}

}  // namespace imagegen
