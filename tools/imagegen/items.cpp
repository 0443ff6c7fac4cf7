/*
 * Paints the item tiles and sprites and returns them as named pictures, in a fixed order. Crate,
 * Block and Crystal draw straight onto a fully filled square, and no mask is added for them.
 * Boulder, Bubble, SolidBubble, Spring and Bomb each build an outline path and hand it to
 * MakeSprite with a painting callback. AddSprite then stores the picture and its mask under two
 * names. Each crystal colour gets a plain tile and three glint levels.
 */
#include <QtMath>

#include "tools/imagegen/objects.h"

namespace imagegen {

namespace {

// The frame size passed to MakeSprite for every sprite here.
const QSize kTile(S, S);

// A wooden crate filling its whole square: a frame of boards, planks and a
// diagonal brace.
QImage Crate() {
  QImage image = Blank(S, S, pal::kWoodDark);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Four 12 px planks starting at y = 8 cover y 8 to 56, the same span as the inner rectangle the
  // frame is later drawn round.
  for (int i = 0; i < 4; ++i) {
    const QRectF plank(8, 8 + i * 12, 48, 12);
    QLinearGradient g(plank.topLeft(), plank.bottomLeft());
    g.setColorAt(0, QColor(214, 158, 92));
    g.setColorAt(1, QColor(178, 122, 64));
    p.fillRect(plank, g);
    p.setPen(QPen(QColor(130, 84, 44), 1));
    p.drawLine(plank.bottomLeft(), plank.bottomRight());
  }
  // The brace is drawn before the frame and lies within the 8 to 56 inner square.
  QPolygonF brace({QPointF(10, 50), QPointF(48, 10), QPointF(54, 14), QPointF(16, 54)});
  p.setPen(QPen(QColor(120, 78, 40), 1.2));
  p.setBrush(QColor(200, 142, 80));
  p.drawPolygon(brace);
  // The frame, lit along its top and left.
  const QRectF outer(0, 0, S, S), inner(8, 8, 48, 48);
  // Two rectangles under odd-even fill leave only the 8 px border ring, so painting it leaves the
  // planks inside untouched.
  QPainterPath frame;
  frame.addRect(outer);
  frame.addRect(inner);
  frame.setFillRule(Qt::OddEvenFill);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(196, 136, 74));
  p.drawPath(frame);
  // The light top and left strips go down first, so the top-right and bottom-left corners end up
  // in the dark colour of the bottom and right strips.
  p.setBrush(QColor(232, 184, 120));
  p.drawRect(QRectF(0, 0, S, 2.5));
  p.drawRect(QRectF(0, 0, 2.5, S));
  p.setBrush(QColor(120, 76, 40));
  p.drawRect(QRectF(0, S - 2.5, S, 2.5));
  p.drawRect(QRectF(S - 2.5, 0, 2.5, S));
  p.setPen(QPen(QColor(120, 76, 40), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(inner);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 100));
  for (QPointF c : {QPointF(4, 4), QPointF(60, 4), QPointF(4, 60), QPointF(60, 60)}) p.drawEllipse(c, 1.6, 1.6);
  return image;
}

// A cut stone block filling its square, with a deep bevel and a carved panel.
QImage Block() {
  const QColor stone(140, 150, 178);
  QImage image = Blank(S, S, stone);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  // b is the bevel depth. Four trapezoids run from the square's edges to the square inset by b:
  // lightest on top (+0.45), then left (+0.25) and right (-0.25), and darkest at the bottom
  // (-0.4).
  const double b = 9;
  p.setPen(Qt::NoPen);
  p.setBrush(Shade(stone, 0.45));
  p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(S, 0), QPointF(S - b, b), QPointF(b, b)}));
  p.setBrush(Shade(stone, 0.25));
  p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(b, b), QPointF(b, S - b), QPointF(0, S)}));
  p.setBrush(Shade(stone, -0.25));
  p.drawPolygon(QPolygonF({QPointF(S, 0), QPointF(S, S), QPointF(S - b, S - b), QPointF(S - b, b)}));
  p.setBrush(Shade(stone, -0.4));
  p.drawPolygon(QPolygonF({QPointF(0, S), QPointF(b, S - b), QPointF(S - b, S - b), QPointF(S, S)}));
  // The panel is inset b + 7 = 16 px on each side. Its darker top and left edges and lighter
  // bottom and right edges make it look sunk into the stone.
  const QRectF panel(b + 7, b + 7, S - 2 * b - 14, S - 2 * b - 14);
  p.setPen(QPen(Shade(stone, -0.3), 2));
  p.drawLine(panel.topLeft(), panel.topRight());
  p.drawLine(panel.topLeft(), panel.bottomLeft());
  p.setPen(QPen(Shade(stone, 0.4), 2));
  p.drawLine(panel.bottomLeft(), panel.bottomRight());
  p.drawLine(panel.topRight(), panel.bottomRight());
  return image;
}

// A square-cut gem seen from above, filling its square: a flat table in the
// middle, four facets around it shaded by the top-left light. `glint` 1 to 3
// adds a growing star of light; 0 is the plain crystal.
QImage Crystal(const QColor& colour, int glint) {
  QImage image = Blank(S, S, colour);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  // t = 17 is the table's inset; each facet is a trapezoid joining one outer edge of the tile to
  // the matching edge of the table.
  const double t = 17;
  const QPointF a(0, 0), b(S, 0), c(S, S), d(0, S);
  const QPointF ta(t, t), tb(S - t, t), tc(S - t, S - t), td(t, S - t);
  p.setPen(QPen(Shade(colour, 0.6), 1));
  p.setBrush(Shade(colour, 0.35));
  p.drawPolygon(QPolygonF({a, b, tb, ta}));
  p.setBrush(Shade(colour, 0.15));
  p.drawPolygon(QPolygonF({a, ta, td, d}));
  p.setBrush(Shade(colour, -0.2));
  p.drawPolygon(QPolygonF({b, c, tc, tb}));
  p.setBrush(Shade(colour, -0.38));
  p.drawPolygon(QPolygonF({d, td, tc, c}));
  QLinearGradient table(ta, tc);
  table.setColorAt(0, Shade(colour, 0.3));
  table.setColorAt(1, Shade(colour, -0.05));
  p.setBrush(table);
  p.drawRect(QRectF(ta, tc));
  // Inner facet lines and the rim.
  p.setPen(QPen(Shade(colour, 0.5), 1));
  // Two lines from the table's top corners meet at a point 3 px below the middle of the top edge.
  p.drawLine(QPointF(t, t), QPointF(S / 2.0, 3));
  p.drawLine(QPointF(S - t, t), QPointF(S / 2.0, 3));
  p.setPen(QPen(Shade(colour, -0.5), 1.5));
  p.setBrush(Qt::NoBrush);
  // The rim is inset 0.75 px so that its 1.5 px pen lies wholly inside the image.
  p.drawRect(QRectF(0.75, 0.75, S - 1.5, S - 1.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  // A fixed white triangle in the table's top-left corner, drawn at every glint level.
  p.drawPolygon(QPolygonF({QPointF(t + 3, t + 3), QPointF(t + 13, t + 3), QPointF(t + 3, t + 13)}));
  if (glint > 0) {
    const QPointF centre(t + 5, t + 5);
    // The star grows with glint: arm 12, 18 and 24 px and waist 1.9, 2.6 and 3.3 px for glint 1 to
    // 3. It is centred at (22, 22), so its arms reach past the table onto the facets.
    const double arm = 6 + glint * 6, waist = 1.2 + glint * 0.7;
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -arm));
    star.lineTo(centre + QPointF(waist, -waist));
    star.lineTo(centre + QPointF(arm, 0));
    star.lineTo(centre + QPointF(waist, waist));
    star.lineTo(centre + QPointF(0, arm));
    star.lineTo(centre + QPointF(-waist, waist));
    star.lineTo(centre + QPointF(-arm, 0));
    star.lineTo(centre + QPointF(-waist, -waist));
    star.closeSubpath();
    // A white halo of 0.8 × arm, fading to transparent, is drawn under the star.
    QRadialGradient halo(centre, arm * 0.8);
    halo.setColorAt(0, QColor(255, 255, 255, 200));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(halo);
    p.drawEllipse(centre, arm * 0.8, arm * 0.8);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(star);
  }
  return image;
}

// Twelve rim points 30° apart round (32, 33), with radii between 27 and 29, squashed vertically by
// 0.96. The path starts at the midpoint of the last and first points and uses each rim point as a
// quad control, ending each curve on the midpoint to the next point. The result passes only
// through midpoints, so it has no corners, and the (k + 1) % 12 wrap ends it where it began.
QPainterPath BoulderShape() {
  QPolygonF rim;
  const double radii[] = {27, 28.5, 27, 29, 28, 27.5, 29, 28, 27, 28.5, 28, 27};
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    rim << QPointF(32 + std::cos(a) * radii[k], 33 + std::sin(a) * radii[k] * 0.96);
  }
  QPainterPath path;
  path.moveTo((rim[11] + rim[0]) / 2);
  for (int k = 0; k < 12; ++k) path.quadTo(rim[k], (rim[k] + rim[(k + 1) % 12]) / 2);
  path.closeSubpath();
  return path;
}

Sprite Boulder() {
  const QPainterPath shape = BoulderShape();
  return MakeSprite(kTile, shape, [&shape](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(LitBall(shape.boundingRect(), QColor(146, 136, 126)));
    p.drawPath(shape);
    p.setPen(QPen(QColor(96, 88, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 20), QPointF(42, 30));
    p.drawLine(QPointF(42, 30), QPointF(40, 40));
    p.drawLine(QPointF(18, 40), QPointF(26, 46));
    p.setPen(Qt::NoPen);
    // Noise is built with the fixed seed 1201, and the 30 speckles are placed from it within the
    // middle of the boulder.
    Noise noise(1201);
    for (int i = 0; i < 30; ++i) {
      const QPointF c(noise.Range(12, 52), noise.Range(12, 54));
      p.setBrush(QColor(110, 102, 94, 140));
      p.drawEllipse(c, 1.2, 1.2);
    }
  });
}

// Both Bubble and SolidBubble use this rectangle for their outline and their painting, so they
// have the same shape.
const QRectF kBubble(5, 5, 54, 54);

QPainterPath BubbleShape() {
  QPainterPath path;
  path.addEllipse(kBubble);
  return path;
}

// A soap bubble: pale inside, a rainbow sheen round its rim and a bright window.
Sprite Bubble() {
  return MakeSprite(kTile, BubbleShape(), [](QPainter& p) {
    // The radial stops stay pale up to 0.72 of the radius, then pass through pink and light blue
    // to a darker blue at the rim.
    QRadialGradient body(kBubble.center(), kBubble.width() / 2);
    body.setColorAt(0.0, QColor(222, 240, 252));
    body.setColorAt(0.72, QColor(196, 226, 248));
    body.setColorAt(0.86, QColor(236, 190, 246));
    body.setColorAt(0.94, QColor(150, 220, 250));
    body.setColorAt(1.0, QColor(110, 170, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(kBubble);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QRectF(16, 14, 12, 8));
    p.drawEllipse(QPointF(40, 45), 2.5, 2.5);
  }, QColor(90, 150, 214), 1.2);
}

// The bubble turned hard: a dull stone ball in the same outline.
Sprite SolidBubble() {
  // ItemPictures keeps only this sprite's picture, as bubblesolid. Its outline is BubbleShape, the
  // same one whose mask is stored as bubblem.
  return MakeSprite(kTile, BubbleShape(), [](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(LitBall(kBubble, QColor(150, 150, 172)));
    p.drawEllipse(kBubble);
    p.setPen(QPen(QColor(104, 104, 128), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 8), QPointF(34, 22));
    p.drawLine(QPointF(34, 22), QPointF(46, 28));
    p.drawLine(QPointF(34, 22), QPointF(28, 34));
    p.setPen(QPen(QColor(236, 236, 246), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the arc runs from 110° to 160°, a highlight across the
    // upper left just inside the rim.
    p.drawArc(kBubble.adjusted(7, 7, -7, -7), 110 * 16, 50 * 16);
  });
}

Sprite Spring() {
  // The outline is the union of the top plate, the coil column and the bottom plate. The column
  // overlaps each plate by 1 px, and simplified() merges the three into one path.
  QPainterPath shape;
  shape.setFillRule(Qt::WindingFill);
  shape.addRoundedRect(QRectF(14, 6, 36, 9), 3, 3);
  shape.addRect(QRectF(17, 14, 30, 38));
  shape.addRoundedRect(QRectF(10, 51, 44, 10), 3, 3);
  shape = shape.simplified();
  return MakeSprite(kTile, shape, [](QPainter& p) {
    p.fillRect(QRectF(0, 0, S, S), QColor(86, 90, 104));
    // Coils, lit on their left.
    for (int i = 0; i < 5; ++i) {
      // Five 8 px coils every 7.6 px overlap by 0.4 px and fill y 14 to 52.4, matching the column
      // in the outline. The plates are drawn afterwards, so they cover the coil ends.
      const QRectF coil(17, 14 + i * 7.6, 30, 8);
      QLinearGradient g(coil.topLeft(), coil.topRight());
      g.setColorAt(0, QColor(240, 244, 250));
      g.setColorAt(0.5, pal::kMetal);
      g.setColorAt(1, pal::kMetalDark);
      p.setPen(QPen(QColor(80, 86, 100), 1));
      p.setBrush(g);
      p.drawRoundedRect(coil, 4, 4);
    }
    for (const QRectF& plate : {QRectF(14, 6, 36, 9), QRectF(10, 51, 44, 10)}) {
      QLinearGradient g(plate.topLeft(), plate.bottomRight());
      g.setColorAt(0, QColor(250, 110, 90));
      g.setColorAt(1, QColor(170, 40, 34));
      p.setPen(QPen(pal::kOutline, 1.2));
      p.setBrush(g);
      p.drawRoundedRect(plate, 3, 3);
    }
  });
}

Sprite Bomb() {
  // The outline adds the ball, the cap, the fuse turned into a filled 3.5 px band by
  // QPainterPathStroker, and the spark circle. The painted fuse uses a 3 px pen, which stays
  // inside that band.
  const QRectF ball(7, 14, 46, 46);
  QPainterPath shape;
  shape.setFillRule(Qt::WindingFill);
  shape.addEllipse(ball);
  shape.addRoundedRect(QRectF(35, 12, 12, 10), 2, 2);
  QPainterPath fuse;
  fuse.moveTo(41, 14);
  fuse.quadTo(44, 5, 52, 7);
  QPainterPathStroker stroker;
  stroker.setWidth(3.5);
  stroker.setCapStyle(Qt::RoundCap);
  shape.addPath(stroker.createStroke(fuse));
  shape.addEllipse(QPointF(54, 7), 6, 6);
  shape = shape.simplified();
  return MakeSprite(kTile, shape, [=](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(LitBall(ball, QColor(64, 70, 100)));
    p.drawEllipse(ball);
    p.setBrush(QColor(150, 156, 176));
    p.drawRoundedRect(QRectF(35, 12, 12, 10), 2, 2);
    p.setPen(QPen(QColor(206, 170, 110), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fuse);
    p.setPen(Qt::NoPen);
    QRadialGradient spark(QPointF(54, 7), 6);
    spark.setColorAt(0, QColor(255, 255, 220));
    spark.setColorAt(0.5, QColor(255, 210, 60));
    spark.setColorAt(1, QColor(240, 110, 30));
    p.setBrush(spark);
    p.drawEllipse(QPointF(54, 7), 6, 6);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QRectF(16, 22, 12, 8));
  });
}

}  // namespace

// Each crystal letter names its plain tile crystal-<letter> and its glint tiles <letter>c1 to
// <letter>c3; red, for example, gives crystal-r, rc1, rc2 and rc3.
Pictures ItemPictures() {
  Pictures out;
  out.push_back({"crate", Crate()});
  out.push_back({"block", Block()});
  const struct {
    const char* letter;
    QColor colour;
  } crystals[] = {{"r", pal::kCrystalRed}, {"t", pal::kCrystalTeal}, {"y", pal::kCrystalYellow},
                  {"p", pal::kCrystalPurple}};
  for (const auto& c : crystals) {
    out.push_back({QStringLiteral("crystal-%1").arg(c.letter), Crystal(c.colour, 0)});
    for (int k = 1; k <= 3; ++k) out.push_back({QStringLiteral("%1c%2").arg(c.letter).arg(k), Crystal(c.colour, k)});
  }
  AddSprite(out, "boulder", "boulderm", Boulder());
  AddSprite(out, "bubble", "bubblem", Bubble());
  out.push_back({"bubblesolid", SolidBubble().picture, false, true});
  AddSprite(out, "spring", "springmask", Spring());
  AddSprite(out, "bomb", "bombmask", Bomb());
  return out;
}

}  // namespace imagegen
