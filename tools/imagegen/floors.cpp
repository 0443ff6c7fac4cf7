/*
 * Paints the square floor tiles: water, grass and its eleven edge pieces, stone, sand, ice, rock,
 * wood, a trapdoor, a pit and four holes. The open ground textures draw their marks through
 * Wrapped, which repeats the drawing at the eight neighbouring offsets so marks crossing one edge
 * come back on the opposite one. The texture functions outside the anonymous namespace also feed
 * the corner pieces, and GrassPiece builds on GrassTile. Painters are started with Begin, and
 * where Speckle runs after painting, the painter is ended first.
 */
#include "tools/imagegen/floors.h"

#include <QtMath>

namespace imagegen {

namespace {

// Calls draw nine times, shifted by a tile each way, so that anything drawn
// across an edge comes back in on the other side and the tile repeats seamlessly.
void Wrapped(QPainter& p, const std::function<void(QPainter&)>& draw) {
  for (int dy = -S; dy <= S; dy += S) {
    for (int dx = -S; dx <= S; dx += S) {
      p.save();
      p.translate(dx, dy);
      draw(p);
      p.restore();
    }
  }
}

// Starts p on image with antialiasing; the returned pointer is p itself.
QPainter* Begin(QImage& image, QPainter& p) {
  p.begin(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  return &p;
}

// A ground of soft light earth, shared by the hole pictures.
QImage HoleGround(Noise& noise) {
  QImage image = Blank(S, S, QColor(196, 170, 124));
  Speckle(image, noise, 260, QColor(170, 142, 100), 0.12);
  Speckle(image, noise, 120, QColor(222, 200, 160), 0.08);
  QPainter p;
  Begin(image, p);
  // Light bevel along the top and left edges, dark along the bottom and right.
  p.setPen(QPen(QColor(226, 206, 168), 2));
  p.drawLine(1, 1, S - 2, 1);
  p.drawLine(1, 1, 1, S - 2);
  p.setPen(QPen(QColor(160, 134, 94), 2));
  p.drawLine(1, S - 1, S - 1, S - 1);
  p.drawLine(S - 1, 1, S - 1, S - 1);
  return image;
}

// A round hollow sunk into the ground: its top-left inner wall in shade,
// its bottom-right inner wall lit.
const QRectF kHole(9, 9, 46, 46);

void DrawHollow(QPainter& p, const QColor& floor) {
  // The floor disc is inset 6 at the top-left and 3 at the bottom-right, (15,15) to (52,52), so
  // more of the dark top-left wall shows than of the lit bottom-right.
  QLinearGradient wall(kHole.topLeft(), kHole.bottomRight());
  wall.setColorAt(0.0, QColor(92, 72, 50));
  wall.setColorAt(1.0, QColor(222, 200, 158));
  p.setPen(Qt::NoPen);
  p.setBrush(wall);
  p.drawEllipse(kHole);
  p.setBrush(floor);
  p.drawEllipse(kHole.adjusted(6, 6, -3, -3));
}

QImage ShallowHole() {
  Noise noise(501);
  QImage image = HoleGround(noise);
  QPainter p;
  Begin(image, p);
  DrawHollow(p, QColor(132, 106, 74));
  p.setPen(QPen(QColor(112, 90, 62), 1.5));
  // Qt arc angles are in sixteenths of a degree: this arc starts at 200 degrees and spans 80, a
  // dark crease along the lower left of the hollow's floor.
  p.drawArc(kHole.adjusted(12, 12, -9, -9), 200 * 16, 80 * 16);
  return image;
}

QImage FilledHole() {
  Noise noise(502);
  QImage image = HoleGround(noise);
  QPainter p;
  Begin(image, p);
  DrawHollow(p, QColor(132, 106, 74));
  // The plug is inset 5 and 2, a little wider than the floor disc, so it covers the floor
  // entirely.
  const QRectF top = kHole.adjusted(5, 5, -2, -2);
  p.setBrush(LitBall(top, QColor(150, 150, 156)));
  p.setPen(QPen(QColor(96, 96, 104), 1.5));
  p.drawEllipse(top);
  p.setPen(QPen(QColor(118, 118, 126), 1.5));
  p.drawLine(QPointF(24, 40), QPointF(34, 34));
  p.drawLine(QPointF(34, 34), QPointF(40, 42));
  return image;
}

QImage Springboard() {
  Noise noise(503);
  QImage image = HoleGround(noise);
  QPainter p;
  Begin(image, p);
  DrawHollow(p, QColor(110, 90, 64));
  // Coils seen from above, then the round red pad riding on them.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(pal::kMetalDark, 3));
    // Coils shrink by 3 on each side per turn: (17,17)-(50,50), (20,20)-(47,47), (23,23)-(44,44);
    // each is stroked thick and dark, then thin and light on the same line, for a metal edge.
    const double inset = 8 + i * 3;
    p.drawEllipse(kHole.adjusted(inset, inset, -inset + 3, -inset + 3));
    p.setPen(QPen(pal::kMetal, 1.2));
    p.drawEllipse(kHole.adjusted(inset, inset, -inset + 3, -inset + 3));
  }
  const QRectF pad(21, 21, 24, 24);
  p.setPen(QPen(QColor(140, 30, 30), 1.5));
  p.setBrush(LitBall(pad, QColor(226, 56, 48)));
  p.drawEllipse(pad);
  p.setPen(QPen(QColor(255, 220, 210), 2));
  // A highlight from 100 to 170 degrees, on the pad's upper left.
  p.drawArc(pad.adjusted(4, 4, -4, -4), 100 * 16, 70 * 16);
  return image;
}

QImage BombHole() {
  Noise noise(504);
  QImage image = HoleGround(noise);
  QPainter p;
  Begin(image, p);
  DrawHollow(p, QColor(110, 90, 64));
  const QRectF ball(17, 17, 32, 32);
  p.setPen(QPen(QColor(40, 44, 62), 1.5));
  p.setBrush(LitBall(ball, QColor(70, 76, 104)));
  p.drawEllipse(ball);
  // The fuse runs from the ball's upper right to a spark at (45,13).
  p.setPen(QPen(QColor(200, 160, 90), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(38, 22), QPointF(44, 14));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 200, 60));
  p.drawEllipse(QPointF(45, 13), 3, 3);
  p.setBrush(QColor(255, 250, 200));
  p.drawEllipse(QPointF(45, 13), 1.3, 1.3);
  return image;
}

QImage WoodTile() {
  Noise noise(601);
  QImage image = Blank(S, S, pal::kWood);
  QPainter p;
  Begin(image, p);
  // Four rows each S/4 high; the butt joint sits at x 40 on even rows and 14 on odd ones,
  // staggering the boards.
  const int plank = S / 4;
  for (int row = 0; row < 4; ++row) {
    const int y = row * plank;
    const int seam = (row % 2 == 0) ? 40 : 14;
    for (int part = 0; part < 2; ++part) {
      // The first board runs from seam - S to the seam and the second starts at the seam, so each
      // row shows one joint; in row 0 the boards meet at x 40.
      const int x0 = part == 0 ? seam - S : seam;
      // Each board gets its own slightly varied wood colour.
      const QColor base = Jitter(pal::kWood, noise, 0.08);
      for (int shift = 0; shift <= S; shift += S) {
        const QRectF r(x0 + shift, y, S, plank);
        p.fillRect(r, base);
        p.setPen(QPen(Shade(base, -0.12), 1));
        for (int g = 0; g < 3; ++g) {
          const double gy = y + 3 + g * 4 + noise.Range(-1, 1);
          p.drawLine(QPointF(r.left() + 3, gy), QPointF(r.right() - 3, gy + noise.Range(-1, 1)));
        }
        p.setPen(QPen(pal::kWoodLight, 1));
        p.drawLine(QPointF(r.left() + 1, y + 1), QPointF(r.right() - 1, y + 1));
        p.setPen(Qt::NoPen);
        p.setBrush(pal::kWoodDark);
        // Nails 4 in from each end of the board, at mid-height.
        p.drawEllipse(QPointF(r.left() + 4, y + plank / 2.0), 1.2, 1.2);
        p.drawEllipse(QPointF(r.right() - 4, y + plank / 2.0), 1.2, 1.2);
      }
    }
    p.setPen(QPen(pal::kWoodDark, 1.5));
    // A dark seam under each row and up its butt joint.
    p.drawLine(QPointF(0, y + plank - 0.75), QPointF(S, y + plank - 0.75));
    p.drawLine(QPointF(seam, y), QPointF(seam, y + plank));
  }
  return image;
}

QImage Trapdoor() {
  QImage image = Blank(S, S, QColor(96, 62, 34));
  QPainter p;
  Begin(image, p);
  // Four upright boards inside a dark frame, held by two iron bands.
  for (int i = 0; i < 4; ++i) {
    // Four boards 14 wide from x 4 to 60, inset 4 from top and bottom.
    const QRectF board(4 + i * 14, 4, 14, S - 8);
    QLinearGradient g(board.topLeft(), board.topRight());
    g.setColorAt(0, QColor(170, 112, 60));
    g.setColorAt(1, QColor(140, 90, 46));
    p.fillRect(board, g);
    p.setPen(QPen(QColor(104, 66, 36), 1));
    p.drawLine(board.topRight(), board.bottomRight());
  }
  for (int y : {14, 44}) {
    const QRectF band(4, y, S - 8, 6);
    p.fillRect(band, pal::kMetalDark);
    // Each band gets a 2-pixel light top edge and rivets every 14 from x 10.
    p.fillRect(QRectF(4, y, S - 8, 2), pal::kMetal);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 224, 232));
    for (int x = 10; x < S - 6; x += 14) p.drawEllipse(QPointF(x, y + 3), 1.4, 1.4);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(216, 190, 80), 2.5));
  // A ring pull at the centre, then a dark frame 3 wide just inside the edge.
  p.drawEllipse(QPointF(S / 2.0, S / 2.0), 6, 6);
  p.setPen(QPen(QColor(120, 80, 46), 3));
  p.drawRect(QRectF(2.5, 2.5, S - 5, S - 5));
  return image;
}

QImage PitFloor() {
  Noise noise(701);
  QImage image = Blank(S, S, QColor(30, 27, 34));
  // Two speckle passes, one lighter and one darker than the base, for a dim uneven pit.
  Speckle(image, noise, 200, QColor(44, 40, 50), 0.15);
  Speckle(image, noise, 60, QColor(20, 18, 24), 0.1);
  return image;
}

}  // namespace

QImage WaterTile() {
  Noise noise(101);
  QImage image = Blank(S, S, pal::kWater);
  QPainter p;
  Begin(image, p);
  Wrapped(p, [&noise](QPainter& q) {
    // The Noise is made inside the draw with a fixed seed, so each of the nine calls starts from
    // the same seed and draws the same marks at its own offset.
    Noise local(102);
    for (int i = 0; i < 7; ++i) {
      const QPointF c(local.Range(0, S), local.Range(0, S));
      QRadialGradient g(c, local.Range(10, 18));
      // Seven soft blobs of the deep colour, alpha 150 at the centre fading to 0 at a radius of 10
      // to 18.
      g.setColorAt(0, QColor(pal::kWaterDeep.red(), pal::kWaterDeep.green(), pal::kWaterDeep.blue(), 150));
      g.setColorAt(1, QColor(pal::kWaterDeep.red(), pal::kWaterDeep.green(), pal::kWaterDeep.blue(), 0));
      q.setPen(Qt::NoPen);
      q.setBrush(g);
      q.drawEllipse(c, 18, 18);
    }
    // Little wave crests, each a pair of shallow arcs.
    for (int i = 0; i < 9; ++i) {
      const QPointF c(local.Range(0, S), local.Range(0, S));
      const double w = local.Range(6, 11);
      q.setPen(QPen(pal::kWaterLight, 1.6, Qt::SolidLine, Qt::RoundCap));
      QPainterPath wave;
      wave.moveTo(c.x() - w, c.y());
      // Control points 3 above the line bow each half of the crest upward.
      wave.quadTo(c.x() - w / 2, c.y() - 3, c.x(), c.y());
      wave.quadTo(c.x() + w / 2, c.y() - 3, c.x() + w, c.y());
      q.setBrush(Qt::NoBrush);
      q.drawPath(wave);
    }
    (void)noise;
  });
  // The painter ends before Speckle adds light flecks over the finished water.
  p.end();
  Speckle(image, noise, 40, QColor(170, 214, 250), 0.05);
  return image;
}

QImage GrassTile() {
  Noise noise(201);
  QImage image = Blank(S, S, pal::kGrass);
  Speckle(image, noise, 500, pal::kGrass, 0.1);
  QPainter p;
  Begin(image, p);
  Wrapped(p, [](QPainter& q) {
    Noise local(202);
    for (int i = 0; i < 70; ++i) {
      const QPointF base(local.Range(0, S), local.Range(0, S));
      const double lean = local.Range(-2.5, 2.5);
      // Seventy blades from random bases, each leaning up to 2.5 sideways and 3 to 6 tall; about
      // 45% take the light green.
      const bool light = local.Unit() < 0.45;
      q.setPen(QPen(light ? pal::kGrassLight : pal::kGrassDark, 1.3, Qt::SolidLine, Qt::RoundCap));
      q.drawLine(base, base + QPointF(lean, -local.Range(3, 6)));
    }
  });
  return image;
}

QImage StoneTile() {
  Noise noise(301);
  QImage image = Blank(S, S, pal::kStoneDark);
  QPainter p;
  Begin(image, p);
  // Four flagstones in two staggered rows, each raised with a lit top-left edge.
  const QRectF slabs[] = {{1, 1, 38, 30}, {40, 1, 23, 30}, {-9, 32, 30, 31}, {22, 32, 40, 31}, {63, 32, 30, 31}};
  for (const QRectF& r : slabs) {
    const QColor base = Jitter(pal::kStone, noise, 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(pal::kStoneLight, 1.5));
    p.drawLine(QPointF(r.left() + 2, r.top() + 1), QPointF(r.right() - 2, r.top() + 1));
    p.drawLine(QPointF(r.left() + 1, r.top() + 2), QPointF(r.left() + 1, r.bottom() - 2));
    // The shaded edge uses the slab's own colour darkened, so it follows each slab's variation.
    p.setPen(QPen(Shade(base, -0.18), 1.2));
    p.drawLine(QPointF(r.left() + 2, r.bottom() - 0.5), QPointF(r.right() - 2, r.bottom() - 0.5));
    p.drawLine(QPointF(r.right() - 0.5, r.top() + 2), QPointF(r.right() - 0.5, r.bottom() - 2));
  }
  p.end();
  Speckle(image, noise, 140, pal::kStoneDark, 0.1);
  return image;
}

QImage SandTile() {
  Noise noise(401);
  QImage image = Blank(S, S, pal::kSand);
  QPainter p;
  Begin(image, p);
  Wrapped(p, [](QPainter& q) {
    Noise local(402);
    q.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
      const QPointF c(local.Range(0, S), local.Range(0, S));
      const double w = local.Range(10, 18);
      QPainterPath ripple;
      ripple.moveTo(c.x() - w, c.y());
      // Each ripple is an S-curve 2w wide; a thinner light copy 1.4 above gives it a lit crest.
      ripple.cubicTo(c.x() - w / 3, c.y() - 4, c.x() + w / 3, c.y() + 4, c.x() + w, c.y());
      q.setPen(QPen(pal::kSandDark, 1.4, Qt::SolidLine, Qt::RoundCap));
      q.drawPath(ripple);
      q.setPen(QPen(QColor(250, 234, 190), 1.0, Qt::SolidLine, Qt::RoundCap));
      q.drawPath(ripple.translated(0, -1.4));
    }
  });
  p.end();
  Speckle(image, noise, 300, pal::kSandDark, 0.1);
  Speckle(image, noise, 150, QColor(250, 236, 196), 0.05);
  return image;
}

QImage IceTile() {
  Noise noise(801);
  QImage image = Blank(S, S, pal::kIce);
  QPainter p;
  Begin(image, p);
  QLinearGradient sheen(0, 0, S, S);
  sheen.setColorAt(0, QColor(236, 250, 255));
  sheen.setColorAt(1, pal::kIceDark);
  // The sheen covers the base fill, light at the top-left to kIceDark at the bottom-right.
  p.fillRect(image.rect(), sheen);
  Wrapped(p, [](QPainter& q) {
    Noise local(802);
    for (int i = 0; i < 5; ++i) {
      const QPointF a(local.Range(0, S), local.Range(0, S));
      const double len = local.Range(10, 22);
      q.setPen(QPen(QColor(255, 255, 255, 210), local.Range(1.5, 3), Qt::SolidLine, Qt::RoundCap));
      // Five white streaks of length 10 to 22 running up and to the right at 45 degrees.
      q.drawLine(a, a + QPointF(len, -len));
    }
    for (int i = 0; i < 3; ++i) {
      QPointF a(local.Range(0, S), local.Range(0, S));
      q.setPen(QPen(QColor(140, 196, 230), 1));
      for (int k = 0; k < 3; ++k) {
        // Three cracks, each three segments that step 3 to 9 downward and wander up to 9 sideways.
        const QPointF b = a + QPointF(local.Range(-9, 9), local.Range(3, 9));
        q.drawLine(a, b);
        a = b;
      }
    }
  });
  return image;
}

QImage RockTile() {
  Noise noise(901);
  QImage image = Blank(S, S, pal::kRock);
  Speckle(image, noise, 400, pal::kRockDark, 0.1);
  QPainter p;
  Begin(image, p);
  Wrapped(p, [](QPainter& q) {
    Noise local(902);
    for (int i = 0; i < 11; ++i) {
      const QPointF c(local.Range(0, S), local.Range(0, S));
      const double r = local.Range(4, 8);
      QPolygonF pebble;
      const int corners = 6;
      for (int k = 0; k < corners; ++k) {
        // Each pebble is a six-cornered polygon with angles nudged by up to 0.3 radians and radii
        // 70 to 110% of r, squashed to 0.8 vertically.
        const double a = k * 2 * M_PI / corners + local.Range(-0.3, 0.3);
        const double d = r * local.Range(0.7, 1.1);
        pebble << c + QPointF(std::cos(a) * d, std::sin(a) * d * 0.8);
      }
      const QRectF box = pebble.boundingRect();
      // Light at the top-left of the pebble's bounding box, dark at the bottom-right.
      QLinearGradient g(box.topLeft(), box.bottomRight());
      g.setColorAt(0, pal::kRockLight);
      g.setColorAt(1, pal::kRockDark);
      q.setPen(QPen(Shade(pal::kRockDark, -0.15), 1));
      q.setBrush(g);
      q.drawPolygon(pebble);
    }
  });
  return image;
}

QImage GrassPiece(int number) {
  QImage image = GrassTile();
  bool top = false, bottom = false, left = false, right = false;
  // Numbers follow the sides that show soil: 1 to 3 the top row, 4 and 6 the middle, 7 to 9 the
  // bottom, 10 left and right, 11 top and bottom; 5 and any other number fall to the default and
  // return plain grass.
  switch (number) {
    case 1: top = left = true; break;
    case 2: top = true; break;
    case 3: top = right = true; break;
    case 4: left = true; break;
    case 6: right = true; break;
    case 7: bottom = left = true; break;
    case 8: bottom = true; break;
    case 9: bottom = right = true; break;
    case 10: left = right = true; break;
    case 11: top = bottom = true; break;
    default: return image;
  }
  // The turf keeps a rounded rectangle; where it stops, a lip of soil shows.
  const double L = kGrassLip;
  // Sides with soil are inset by the lip L; sides meeting more grass sit 20 outside the tile. For
  // piece 2 the turf starts at (-20, L) with width S + 40 and height S - L + 20.
  const QRectF turf(left ? L : -20, top ? L : -20, S - (left ? L : -20) - (right ? L : -20),
                    S - (top ? L : -20) - (bottom ? L : -20));
  // With radius kCornerRadius - L, each rounded corner's centre lies L + r = kCornerRadius in from
  // both tile edges, where ArcCentre puts the corner pieces' arcs.
  const double r = kCornerRadius - L;
  QPainterPath turfPath;
  turfPath.setFillRule(Qt::WindingFill);
  turfPath.addRoundedRect(turf, r, r);
  // Round only the outer corners of the patch: square off the others.
  QPainterPath squared;
  squared.addRect(turf.adjusted(r, 0, -r, 0));
  squared.addRect(turf.adjusted(0, r, 0, -r));
  // A corner keeps its rounding only where two soil sides meet, as top-left on piece 1; elsewhere
  // an r by r square fills it out.
  if (!(top && left)) squared.addRect(QRectF(turf.left(), turf.top(), r, r));
  if (!(top && right)) squared.addRect(QRectF(turf.right() - r, turf.top(), r, r));
  if (!(bottom && left)) squared.addRect(QRectF(turf.left(), turf.bottom() - r, r, r));
  if (!(bottom && right)) squared.addRect(QRectF(turf.right() - r, turf.bottom() - r, r, r));
  const QPainterPath turfShape = turfPath.united(squared).simplified();

  QPainterPath whole;
  whole.addRect(0, 0, S, S);
  // Soil is whatever part of the tile the turf leaves uncovered.
  const QPainterPath soil = whole.subtracted(turfShape);

  // One soil for every piece, so neighbouring rims look alike.
  Noise noise(210);
  QImage soilImage = Blank(S, S, pal::kSoil);
  Speckle(soilImage, noise, 250, pal::kSoilDark, 0.12);
  Speckle(soilImage, noise, 80, QColor(186, 144, 96), 0.08);

  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setClipPath(soil);
  p.drawImage(0, 0, soilImage);
  // Lit soil on the top-left sides of the patch, shaded soil at the bottom-right.
  p.setPen(Qt::NoPen);
  if (bottom) p.fillRect(QRectF(0, S - 2, S, 2), pal::kSoilDark);
  if (right) p.fillRect(QRectF(S - 2, 0, 2, S), pal::kSoilDark);
  p.setClipping(false);
  // The turf reaches well past the tile on the sides that meet more grass, so
  // its outline and highlight fall outside the picture there: those sides stay
  // plain grass and join the next piece without a line.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(pal::kGrassDark, 2.2));
  p.drawPath(turfShape);
  p.setClipPath(turfShape);
  p.setPen(QPen(pal::kGrassLight, 1.4));
  // The highlight is the outline moved 1.6 down and right and clipped to the turf, so it shows
  // just inside the top and left edges and is cut away at the bottom and right.
  p.drawPath(turfShape.translated(1.6, 1.6));
  return image;
}

Pictures FloorPictures() {
  Pictures out;
  out.push_back({"water", WaterTile()});
  for (int n = 1; n <= 11; ++n) {
    // Names are zero-padded to two digits: grass01 to grass11.
    out.push_back({QStringLiteral("grass%1").arg(n, 2, 10, QLatin1Char('0')), GrassPiece(n)});
  }
  out.push_back({"stone", StoneTile()});
  out.push_back({"sand", SandTile()});
  out.push_back({"ice", IceTile()});
  out.push_back({"p5", PitFloor()});
  out.push_back({"wood", WoodTile()});
  out.push_back({"trapdoor", Trapdoor()});
  out.push_back({"shallowhole", ShallowHole()});
  out.push_back({"filledhole", FilledHole()});
  out.push_back({"springboard", Springboard()});
  out.push_back({"bombhole", BombHole()});
  out.push_back({"rock", RockTile()});
  return out;
}

}  // namespace imagegen
