// The story pages' pictures, shown at their own size under the page text,
// and the hero portrait of the tower-complete ceremony.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/scenegen/catalogue.h"
#include "tools/scenegen/figures.h"
#include "tools/scenegen/heroes.h"
#include "tools/scenegen/scene.h"

namespace scenegen {

namespace {

// Every story picture is 265 pixels wide, so it stands centred on the page,
// and short enough to end above the "Continue>" button on an 800 x 600 screen.
constexpr int kW = 265;
// At 280 rows the plate is taller than it is wide, and every scene below places its ground,
// figures and rim at fixed pixel positions inside 265 x 280, so changing either size means moving
// those literal positions too.
constexpr int kH = 280;

// Roof colours by index; DistantTowers reads kRoofs[0] to kRoofs[4] in turn, so the array must
// keep at least five entries.
const QColor kRoofs[] = {QColor(70, 180, 80), QColor(240, 140, 40), QColor(150, 90, 220),
                         QColor(220, 60, 60), QColor(90, 160, 240)};

// A thin gold rim, so each picture reads as an illustration plate.
void DrawPlateRim(QPainter& p, int w, int h) {
  // The painter is saved and restored so the caller's pen and brush survive. The dark 4-pixel
  // stroke goes first and the light 2-pixel stroke over the same rectangle, leaving a light line
  // with a dark pixel each side; the 2-pixel inset keeps the wide stroke inside the image.
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(palette::kGoldDark, 4));
  p.drawRect(QRectF(2, 2, w - 4, h - 4));
  p.setPen(QPen(palette::kGoldLight, 2));
  p.drawRect(QRectF(2, 2, w - 4, h - 4));
  p.restore();
}

// The sky gradient runs 20 pixels past the horizon, so it is painted behind the far hill even
// where its wave of 8 dips. The flat ground starts 14 below the horizon, and the near hill, seeded
// seed + 1, sits 16 lower and 10 wider at each end. With horizon 150 the sky covers rows 0 to 170
// and the ground starts at 164.
void DayLand(QPainter& p, double horizon, int seed) {
  FillVertical(p, QRectF(0, 0, kW, horizon + 20), QColor(60, 140, 235), QColor(185, 225, 255));
  DrawSun(p, 38, 36, 18);
  DrawCloud(p, 150, 44, 90, 0.9);
  DrawCloud(p, 235, 90, 60, 0.8);
  DrawHill(p, 0, kW, horizon, kH, 8, palette::kGrass.darker(105), seed);
  FillVertical(p, QRectF(0, horizon + 14, kW, kH - horizon - 14), palette::kGrass, palette::kGrassDark);
  DrawHill(p, -10, kW + 10, horizon + 16, kH, 5, palette::kGrass, seed + 1);
}

// Five towers stand spacing apart from x, each with the kRoofs colour of its index. Odd indices
// lift the base by 3 * scale, and the second size argument cycles with i % 3: at scale 1 it runs
// 42, 50, 58, 42, 50.
void DistantTowers(QPainter& p, double x, double base, double spacing, double scale) {
  for (int i = 0; i < 5; ++i)
    DrawTower(p, x + i * spacing, base - (i % 2) * 3 * scale, 9 * scale, (42 + (i % 3) * 8) * scale,
              {kRoofs[i], false, false, true});
}

// The wizard's snug room: warm stone, a round window, a shelf of potions.
void WizardRoom(QPainter& p, bool night) {
  // Staggered 44 x 22 bricks are stroked over the warm fill: even rows start at x = -10 and odd
  // rows at x = 12. Eleven rows reach row 242, and the floor painted last from row 218 hides the
  // bottom courses.
  FillVertical(p, QRectF(0, 0, kW, kH), QColor(150, 110, 80), QColor(90, 60, 44));
  Dice dice(31);
  p.setPen(QPen(QColor(70, 46, 30, 120), 1.2));
  for (int row = 0; row < 11; ++row)
    for (double x = (row % 2) * 22 - 10; x < kW; x += 44)
      p.drawRoundedRect(QRectF(x, row * 22, 44, 22), 3, 3);
  // Window.
  const QPointF wc(200, 70);
  // The gradient centre sits 10 pixels up and left of the window's centre, giving the glass its
  // top-left highlight; night swaps in dark blue stops.
  QRadialGradient glass(wc - QPointF(10, 10), 48);
  glass.setColorAt(0, night ? QColor(60, 70, 150) : QColor(190, 230, 255));
  glass.setColorAt(1, night ? QColor(20, 24, 70) : QColor(90, 160, 240));
  p.setPen(QPen(QColor(90, 56, 30), 6));
  p.setBrush(glass);
  p.drawEllipse(wc, 38, 38);
  // The twinkles and moon are painted before the frame bars, so the bars pass over them.
  if (night) {
    ScatterTwinkles(p, QRectF(170, 40, 60, 60), 6, 4, Qt::white, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 245, 210));
    p.drawEllipse(QPointF(212, 58), 9, 9);
  }
  // Each bar spans the window's full radius of 38 each way: from (162, 70) to (238, 70) and from
  // (200, 32) to (200, 108).
  p.setPen(QPen(QColor(90, 56, 30), 4));
  p.drawLine(QPointF(wc.x() - 38, wc.y()), QPointF(wc.x() + 38, wc.y()));
  p.drawLine(QPointF(wc.x(), wc.y() - 38), QPointF(wc.x(), wc.y() + 38));
  // Shelf with potions.
  p.setPen(QPen(QColor(70, 40, 20), 1.5));
  p.setBrush(QColor(130, 80, 40));
  p.drawRect(QRectF(12, 92, 92, 8));
  const QColor potions[] = {QColor(240, 70, 90), QColor(80, 200, 120), QColor(90, 140, 250),
                            QColor(250, 200, 60)};
  // Flasks stand at x = 24, 46, 68 and 90 on the shelf top at row 92: each bulb of radius 8
  // centred at row 84 reaches exactly 92, with a neck from 70 to 77. The gradient centre sits 3
  // left and 2 up for the top-left light.
  for (int i = 0; i < 4; ++i) {
    const double x = 24 + i * 22;
    QRadialGradient g(QPointF(x - 3, 82), 12);
    g.setColorAt(0, potions[i].lighter(150));
    g.setColorAt(1, potions[i]);
    p.setPen(QPen(potions[i].darker(160), 1));
    p.setBrush(g);
    p.drawEllipse(QPointF(x, 84), 8, 8);
    p.drawRect(QRectF(x - 2.5, 70, 5, 7));
  }
  (void)dice;
  // Wooden floor.
  FillVertical(p, QRectF(0, kH * 0.78, kW, kH * 0.22), QColor(170, 110, 60), QColor(110, 66, 34));
  // Boards slant from x + 20 at the floor's top edge to x - 10 at the bottom; starting at -40 and
  // running past kW + 40 keeps slanted boards reaching both side edges.
  p.setPen(QPen(QColor(90, 50, 24), 1));
  for (double x = -40; x < kW + 40; x += 34) p.drawLine(QPointF(x + 20, kH * 0.78), QPointF(x - 10, kH));
}

// A daytime meadow with its horizon at 150. The figures are painted in order of their second
// argument, 218, 227, 256, 260, 266, 268, so each lower one overlaps those already drawn.
QImage Story1() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  DayLand(p, 150, 40);
  DistantTowers(p, 150, 152, 20, 1.0);
  DrawMeadowDetails(p, QRectF(0, 180, kW, 95), 70, 41);
  // Pimkin and his brothers and sisters at play.
  PimkinLook jumper = Sibling(0, Mood::Joyful);
  jumper.armsUp = true;
  DrawPimkin(p, 60, 218, 55, jumper);
  DrawPimkin(p, 205, 227, 52, Sibling(1, Mood::Happy));
  DrawPimkin(p, 100, 256, 49, Sibling(2, Mood::Happy));
  PimkinLook hero = PimkinSelf(Mood::Joyful);
  hero.waving = true;
  DrawPimkin(p, 158, 260, 70, hero);
  DrawPimkin(p, 240, 266, 41, Sibling(3, Mood::Happy));
  DrawPimkin(p, 30, 268, 44, Sibling(4, Mood::Happy));
  DrawPlateRim(p, kW, kH);
  return image;
}

// A dusky sky where a storm carries the five siblings off in bubbles while the hero watches from
// the hills.
QImage Story2() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  FillVertical(p, QRectF(0, 0, kW, kH), QColor(50, 36, 100), QColor(210, 120, 140));
  // A grumpy swirl of cloud carries the little ones off in bubbles.
  for (int i = 0; i < 5; ++i) {
    // The save and restore stop any painter state set inside DrawCloud from carrying over to the
    // next cloud or the wash.
    p.save();
    DrawCloud(p, 40 + i * 50, 40 + (i % 2) * 12, 110, 0.8);
    p.restore();
  }
  // A translucent purple wash over the top 90 rows darkens the clouds into a stormy band.
  p.fillRect(QRectF(0, 0, kW, 90), QColor(60, 40, 90, 110));
  DrawTower(p, 230, 150, 22, 110, {kRoofs[3], false, false, true});
  // All five of them, each in a bubble of his own.
  const QPointF bubbles[] = {{70, 110}, {125, 90}, {180, 112}, {95, 150}, {150, 152}};
  // Each figure is painted before its bubble, 15 pixels below the bubble centre. The film is
  // nearly clear in the middle and whiter at the rim, so the figure shows through, and a small
  // highlight sits up and left.
  for (int i = 0; i < 5; ++i) {
    DrawPimkin(p, bubbles[i].x(), bubbles[i].y() + 15, 32, Sibling(i, Mood::Surprised));
    QRadialGradient film(bubbles[i] - QPointF(6, 6), 24);
    film.setColorAt(0, QColor(255, 255, 255, 18));
    film.setColorAt(0.8, QColor(200, 230, 255, 40));
    film.setColorAt(1, QColor(255, 255, 255, 150));
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    p.setBrush(film);
    p.drawEllipse(bubbles[i], 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(bubbles[i] + QPointF(-9, -10), 4, 2.5);
  }
  // Although painted after the bubbles, the hill crests at 196 and 222 stay below the lowest
  // bubble rim at 172.
  DrawHill(p, 0, kW, 196, kH, 8, QColor(70, 110, 80), 50);
  DrawHill(p, -10, kW + 10, 222, kH, 6, QColor(60, 130, 70), 51);
  PimkinLook hero = PimkinSelf(Mood::Worried);
  hero.lookY = -1;
  hero.lookX = 0.3;
  DrawPimkin(p, 130, 268, 70, hero);
  DrawPlateRim(p, kW, kH);
  return image;
}

// The room by day, with the wizard and no extra sparkle.
QImage Wizard1() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  WizardRoom(p, false);
  WizardLook look;
  DrawWizard(p, 112, 262, 240, look);
  DrawPlateRim(p, kW, kH);
  return image;
}

// The same room at night, with the wizard pointing.
QImage Wizard2() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  WizardRoom(p, true);
  WizardLook look;
  look.pointing = true;
  DrawWizard(p, 100, 262, 240, look);
  // Painted after the wizard, so these twinkles sit on top of anything he covers between x 175 and
  // 255.
  ScatterTwinkles(p, QRectF(175, 100, 80, 70), 7, 9, QColor(255, 250, 190), 7);
  DrawPlateRim(p, kW, kH);
  return image;
}

QImage Pimkin1() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  WizardRoom(p, true);
  PimkinLook look = PimkinSelf(Mood::Surprised);
  look.lookX = -0.4;
  look.lookY = -0.5;
  DrawPimkin(p, 132, 247, 220, look);
  DrawPlateRim(p, kW, kH);
  return image;
}

// A lower horizon at 170 leaves more sky above the hero.
QImage Pimkin2() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  DayLand(p, 170, 60);
  DistantTowers(p, 160, 172, 22, 1.1);
  DrawMeadowDetails(p, QRectF(0, 200, kW, 75), 50, 61);
  PimkinLook look = PimkinSelf(Mood::Brave);
  look.lookX = 0.4;
  // Scattered before the figure, so a figure reaching this high hides any twinkles behind it.
  ScatterTwinkles(p, QRectF(20, 70, 200, 60), 5, 62, QColor(255, 250, 200), 8);
  DrawPimkin(p, 110, 254, 186, look);
  DrawPlateRim(p, kW, kH);
  return image;
}

QImage Book() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  // The whole night room is painted first; the table from row 170 down then covers its lower
  // bricks and all of its floor, which starts at row 218.
  WizardRoom(p, true);
  // The table.
  FillVertical(p, QRectF(0, 170, kW, 110), QColor(150, 90, 44), QColor(96, 56, 26));
  p.setPen(QPen(QColor(70, 40, 20), 2));
  p.drawLine(QPointF(0, 170), QPointF(kW, 170));
  // The open book with its glow.
  QRadialGradient glow(QPointF(132, 170), 130);
  glow.setColorAt(0, QColor(255, 240, 160, 170));
  glow.setColorAt(1, QColor(255, 240, 160, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(132, 170), 130, 110);
  p.setPen(QPen(QColor(80, 20, 30), 2));
  p.setBrush(QColor(150, 30, 50));
  p.drawRoundedRect(QRectF(34, 150, 196, 100), 6, 6);
  // side -1 and then 1 mirror one page about the spine at x = 132: each page curves up from 162 at
  // the spine to 150 at its outer edge 92 pixels away, drops to 240 and curves back to 246. The
  // paper gradient runs outward from the spine, darkest in the gutter.
  for (int side : {-1, 1}) {
    QPainterPath page;
    page.moveTo(132, 162);
    page.quadTo(132 + side * 45, 140, 132 + side * 92, 150);
    page.lineTo(132 + side * 92, 240);
    page.quadTo(132 + side * 45, 230, 132, 246);
    page.closeSubpath();
    QLinearGradient paper(QPointF(132, 0), QPointF(132 + side * 92, 0));
    paper.setColorAt(0, palette::kParchmentDark);
    paper.setColorAt(0.25, palette::kParchment);
    paper.setColorAt(1, palette::kParchment.lighter(106));
    p.setPen(QPen(QColor(140, 100, 50), 1.2));
    p.setBrush(paper);
    p.drawPath(page);
  }
  // A tower drawn on the left page, lines of writing on the right.
  DrawTower(p, 86, 224, 16, 66, {kRoofs[0], false, true, true});
  p.setPen(QPen(QColor(120, 80, 60), 1.6));
  // Six lines of writing, 11 pixels apart, each rising 2 pixels to the right; every other line
  // ends 12 pixels short.
  for (int i = 0; i < 6; ++i) p.drawLine(QPointF(148, 168 + i * 11), QPointF(212 - (i % 2) * 12, 166 + i * 11));
  // Candle.
  p.setPen(QPen(QColor(200, 180, 150), 1));
  p.setBrush(QColor(250, 240, 220));
  // The candle body spans x 232 to 246, so the flame centred at x = 239 sits over its middle.
  p.drawRect(QRectF(232, 120, 14, 40));
  QRadialGradient flame(QPointF(239, 110), 12);
  flame.setColorAt(0, QColor(255, 255, 210));
  flame.setColorAt(1, QColor(255, 150, 30, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(flame);
  p.drawEllipse(QPointF(239, 110), 12, 16);
  p.setBrush(QColor(255, 200, 60));
  p.drawEllipse(QPointF(239, 112), 3.5, 7);
  // Twinkles drift over the pages, above everything painted so far.
  ScatterTwinkles(p, QRectF(60, 100, 150, 40), 8, 71, QColor(255, 250, 200), 7);
  DrawPlateRim(p, kW, kH);
  return image;
}

QImage PimkinDoor() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  // The tower's wall fills the picture; its great door stands open.
  FillVertical(p, QRectF(0, 0, kW, kH), palette::kStoneLight, palette::kStoneDark);
  p.setPen(QPen(QColor(80, 80, 92, 150), 1.4));
  // Twelve rows of 24-pixel bricks reach row 288, past the 280-row plate; odd rows shift half a
  // brick left.
  for (int row = 0; row < 12; ++row)
    for (double x = (row % 2) * 24 - 12; x < kW; x += 48) p.drawRect(QRectF(x, row * 24, 48, 24));
  // The left jamb ends at (70, 110), the left end of the ellipse centred at (133, 110), so arcTo
  // sweeps from 180 degrees through -180 over the top without a jump, ending at (196, 110) above
  // the right jamb.
  QPainterPath arch;
  arch.moveTo(70, 250);
  arch.lineTo(70, 110);
  arch.arcTo(QRectF(70, 50, 126, 120), 180, -180);
  arch.lineTo(196, 250);
  arch.closeSubpath();
  // The light's centre (133, 170) sits mid-doorway, making it brightest near the figure and more
  // orange towards the edges.
  QRadialGradient light(QPointF(133, 170), 120);
  light.setColorAt(0, QColor(255, 250, 210));
  light.setColorAt(1, QColor(255, 190, 80));
  p.setPen(QPen(QColor(70, 70, 80), 6));
  p.setBrush(light);
  p.drawPath(arch);
  // The door leaf swung inwards on the right.
  QPainterPath leaf;
  // The open leaf hangs on the right jamb at x = 196 and narrows to x = 176, its top slanting up
  // 10 pixels for the inward swing.
  leaf.moveTo(196, 250);
  leaf.lineTo(196, 110);
  leaf.lineTo(176, 100);
  leaf.lineTo(176, 244);
  leaf.closeSubpath();
  p.setPen(QPen(QColor(70, 40, 20), 1.5));
  p.setBrush(QColor(130, 76, 36));
  p.drawPath(leaf);
  // The step before the door.
  FillVertical(p, QRectF(0, 250, kW, 30), palette::kStone, palette::kStoneDark.darker(110));
  PimkinLook look = PimkinSelf(Mood::Brave);
  look.lookX = 0.2;
  look.lookY = -0.4;
  // The step covers rows 250 to 280, below the doorway's foot at 250, and the hero's feet at 257
  // stand on it.
  DrawPimkin(p, 122, 257, 99, look);
  ScatterTwinkles(p, QRectF(80, 70, 110, 60), 6, 81, Qt::white, 6);
  DrawPlateRim(p, kW, kH);
  return image;
}

// The return home: a rainbow over the meadow, a tower, the siblings in a ring and the hero in
// front.
QImage EndStory1() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  DayLand(p, 160, 90);
  const QColor bands[] = {QColor(240, 70, 70), QColor(250, 160, 50), QColor(250, 230, 70),
                          QColor(90, 200, 90), QColor(80, 140, 240), QColor(150, 90, 220)};
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 6; ++i) {
    QColor c = bands[i];
    c.setAlpha(150);
    p.setPen(QPen(c, 6));
    const double r = 130 - i * 6;
    // The six arcs share centre (132, 170) and shrink 6 in radius per band, from 130 to 100, so
    // the 6-pixel pens touch. Qt counts angles in sixteenths of a degree, so 0 to 180 * 16 draws
    // the upper half.
    p.drawArc(QRectF(132 - r, 170 - r, 2 * r, 2 * r), 0, 180 * 16);
  }
  DrawTower(p, 220, 170, 30, 140, {kRoofs[4], false, true, true});
  DrawMeadowDetails(p, QRectF(0, 190, kW, 85), 50, 91);
  // Pimkin with all of his brothers and sisters, free at last.
  const struct { double x, feet, tall; int who; } family[] = {
      {40, 223, 44, 0}, {84, 217, 44, 1}, {190, 223, 44, 2}, {232, 230, 41, 3}, {62, 266, 46, 4}};
  for (const auto& f : family) {
    PimkinLook look = Sibling(f.who, Mood::Joyful);
    look.armsUp = true;
    DrawPimkin(p, f.x, f.feet, f.tall, look);
  }
  // Painted after the family, so the hero overlaps any sibling near him.
  PimkinLook hero = PimkinSelf(Mood::Joyful);
  hero.armsUp = true;
  DrawPimkin(p, 140, 264, 70, hero);
  ScatterTwinkles(p, QRectF(10, 20, 245, 120), 12, 92, QColor(255, 250, 200), 6);
  DrawPlateRim(p, kW, kH);
  return image;
}

void NightMagic(QPainter& p) {
  // The sky is brightest at (159, 84), 0.6 and 0.3 of the plate, and fades to the darkest stop at
  // radius kW.
  QRadialGradient sky(QPointF(kW * 0.6, kH * 0.3), kW);
  sky.setColorAt(0, QColor(60, 60, 160));
  sky.setColorAt(1, QColor(14, 14, 50));
  p.fillRect(QRectF(0, 0, kW, kH), sky);
  // Fifty twinkles of at most 4 pixels cover the whole plate as distant stars.
  ScatterTwinkles(p, QRectF(0, 0, kW, kH), 50, 101, QColor(255, 255, 230), 4);
}

QImage WandHand() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  NightMagic(p);
  DrawWandHand(p, 96, 206, 186, 74, 1.35);
  DrawPlateRim(p, kW, kH);
  return image;
}

QImage WandHand2() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  NightMagic(p);
  // The spell bursts from the wand's tip in rays of every colour.
  const QPointF tip(170, 86);
  const QColor rays[] = {QColor(255, 90, 90), QColor(255, 190, 60), QColor(255, 250, 120),
                         QColor(110, 230, 120), QColor(110, 170, 255), QColor(200, 130, 255)};
  // Eighteen rays every 20 degrees, with the six colours cycling three times. Each runs from 26 to
  // 90 pixels out from the tip: i = 9 gives a = pi, a ray from (144, 86) to (80, 86).
  for (int i = 0; i < 18; ++i) {
    const double a = i * 20.0 * 3.14159 / 180.0;
    QColor c = rays[i % 6];
    c.setAlpha(170);
    p.setPen(QPen(c, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip + QPointF(std::cos(a), std::sin(a)) * 26, tip + QPointF(std::cos(a), std::sin(a)) * 90);
  }
  // The flash is painted after the rays so it covers their inner ends.
  QRadialGradient flash(tip, 60);
  flash.setColorAt(0, QColor(255, 255, 240, 240));
  flash.setColorAt(1, QColor(255, 255, 240, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(flash);
  p.drawEllipse(tip, 60, 60);
  // The wand receives the burst's tip point, so it meets the rays.
  DrawWandHand(p, 84, 214, tip.x(), tip.y(), 1.25);
  // The fixed seed places the twelve stars the same way on every build.
  Dice dice(111);
  for (int i = 0; i < 12; ++i) {
    // Angles cover a full turn, distances 60 to 115 keep the stars outside the flash, and turns
    // from -110 to -70 tilt them within 20 degrees of upright.
    const double a = dice.Range(0, 6.28), r = dice.Range(60, 115);
    DrawGoldStar(p, tip.x() + std::cos(a) * r, tip.y() + std::sin(a) * r, dice.Range(5, 10),
                 dice.Range(-110, -70));
  }
  DrawPlateRim(p, kW, kH);
  return image;
}

// The left wall stands at x on base, w wide and 0.6 w tall; the roof overhangs 12% of w on each
// side and peaks w / 2 above the walls. With w = 80 the walls are 48 tall and the roof spans x -
// 9.6 to x + 89.6.
void Cottage(QPainter& p, double x, double base, double w) {
  const double h = w * 0.6;
  QLinearGradient wall(QPointF(x, 0), QPointF(x + w, 0));
  wall.setColorAt(0, QColor(255, 245, 220));
  wall.setColorAt(1, QColor(215, 195, 160));
  p.setPen(QPen(QColor(120, 90, 60), 1.5));
  p.setBrush(wall);
  p.drawRect(QRectF(x, base - h, w, h));
  QPainterPath roof;
  roof.moveTo(x - w * 0.12, base - h);
  roof.lineTo(x + w * 0.5, base - h - w * 0.5);
  roof.lineTo(x + w * 1.12, base - h);
  roof.closeSubpath();
  QLinearGradient straw(QPointF(x, 0), QPointF(x + w, 0));
  straw.setColorAt(0, QColor(210, 150, 70));
  straw.setColorAt(1, QColor(150, 96, 40));
  p.setBrush(straw);
  p.drawPath(roof);
  p.setBrush(QColor(140, 80, 40));
  p.drawRoundedRect(QRectF(x + w * 0.4, base - h * 0.6, w * 0.22, h * 0.6), 4, 4);
  p.setBrush(QColor(255, 220, 110));
  p.drawEllipse(QPointF(x + w * 0.2, base - h * 0.55), w * 0.08, w * 0.08);
  p.drawEllipse(QPointF(x + w * 0.8, base - h * 0.55), w * 0.08, w * 0.08);
}

QImage Wizard3() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  DayLand(p, 180, 120);
  // With x = 170 and w = 80, the roof overhang reaches 259.6, just inside the 265-pixel plate.
  Cottage(p, 170, 196, 80);
  DrawMeadowDetails(p, QRectF(0, 205, kW, 70), 40, 121);
  WizardLook look;
  look.bothArmsUp = true;
  DrawWizard(p, 100, 266, 230, look);
  ScatterTwinkles(p, QRectF(20, 20, 200, 60), 8, 122, QColor(255, 250, 200), 7);
  DrawPlateRim(p, kW, kH);
  return image;
}

// Two mirrored cubic curves run from the point 0.9 s below cy up to the cleft 0.35 s above it;
// with s = 12 these lie at cy + 10.8 and cy - 4.2.
void DrawHeart(QPainter& p, double cx, double cy, double s, const QColor& c) {
  QPainterPath heart;
  heart.moveTo(cx, cy + s * 0.9);
  heart.cubicTo(cx - s * 1.4, cy - s * 0.1, cx - s * 0.6, cy - s * 1.1, cx, cy - s * 0.35);
  heart.cubicTo(cx + s * 0.6, cy - s * 1.1, cx + s * 1.4, cy - s * 0.1, cx, cy + s * 0.9);
  p.setPen(QPen(c.darker(150), 1));
  p.setBrush(c);
  p.drawPath(heart);
}

QImage EndStory2() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  // Home at sunset: the wizard and the whole family together.
  FillVertical(p, QRectF(0, 0, kW, 190), QColor(90, 70, 170), QColor(255, 170, 100));
  // The sun reaches row 176, past the hill crest at 170, so the hill painted next hides its lower
  // part like a setting sun.
  DrawSun(p, 200, 150, 26);
  DrawHill(p, 0, kW, 170, kH, 8, QColor(90, 140, 70), 130);
  FillVertical(p, QRectF(0, 184, kW, 96), QColor(80, 150, 60), QColor(40, 100, 40));
  Cottage(p, 10, 180, 70);
  DrawMeadowDetails(p, QRectF(0, 200, kW, 75), 40, 131);
  WizardLook look;
  look.wand = false;
  DrawWizard(p, 190, 262, 190, look);
  const struct { double x, feet, tall; int who; } family[] = {
      {30, 248, 41, 0}, {64, 260, 41, 1}, {130, 266, 41, 2}, {238, 271, 38, 3}, {96, 275, 38, 4}};
  // Pimkin stands behind his family, looking up at the wizard.
  PimkinLook hero = PimkinSelf(Mood::Joyful);
  hero.lookX = 0.7;
  hero.lookY = -0.5;
  DrawPimkin(p, 128, 233, 58, hero);
  for (const auto& f : family) DrawPimkin(p, f.x, f.feet, f.tall, Sibling(f.who, Mood::Happy));
  // Hearts float between the hero and the wizard, painted last above everything but the rim.
  DrawHeart(p, 118, 110, 12, QColor(240, 80, 110));
  DrawHeart(p, 150, 90, 8, QColor(255, 120, 150));
  DrawHeart(p, 96, 80, 7, QColor(255, 120, 150));
  DrawPlateRim(p, kW, kH);
  return image;
}

// The ceremony's portrait: shown at its own size, centred, without a mask,
// so it carries its own frame.
QImage Pimkin3() {
  // This portrait is 300 x 260, not the story plate size, so it uses w and h in place of kW and
  // kH.
  const int w = 300, h = 260;
  QImage image = NewPicture(w, h);
  QPainter p(&image);
  BeginSmooth(p);
  // The pale centre at (150, 117) is where the rays below fan out from.
  QRadialGradient sky(QPointF(w / 2.0, h * 0.45), w * 0.7);
  sky.setColorAt(0, QColor(255, 250, 210));
  sky.setColorAt(0.5, QColor(150, 210, 255));
  sky.setColorAt(1, palette::kSkyDeep);
  p.fillRect(image.rect(), sky);
  // Sixteen rays every 22.5 degrees, each 220 long, so every ray runs past the edge: the farthest
  // corners lie about 207 from the centre.
  for (int i = 0; i < 16; ++i) {
    const double a = i * 22.5 * 3.14159 / 180.0;
    p.setPen(QPen(QColor(255, 255, 220, 90), 10));
    p.drawLine(QPointF(w / 2.0, h * 0.45), QPointF(w / 2.0 + std::cos(a) * 220, h * 0.45 + std::sin(a) * 220));
  }
  FillVertical(p, QRectF(0, h * 0.78, w, h * 0.22), palette::kGrass, palette::kGrassDark);
  DrawMeadowDetails(p, QRectF(10, h * 0.8, w - 20, h * 0.16), 30, 141);
  ScatterTwinkles(p, QRectF(20, 20, w - 40, 100), 8, 142, Qt::white, 7);
  PimkinLook hero = PimkinSelf(Mood::Joyful);
  hero.armsUp = true;
  // The feet land at 143 + 71 = 214, inside the grass that starts at 0.78 h = 202.8.
  DrawPimkin(p, w / 2.0, h * 0.55 + 71, 180, hero);
  // The stars are mirrored about the middle, at x 48 and 252, and tilted -100 and -80 so they lean
  // outward.
  DrawGoldStar(p, 48, 60, 22, -100);
  DrawGoldStar(p, w - 48, 60, 22, -80);
  DrawGoldStar(p, 96, 34, 13, -95);
  DrawGoldStar(p, w - 96, 34, 13, -85);
  // The gold frame, lit from the top left.
  const double rim = 12;
  p.setBrush(Qt::NoBrush);
  QLinearGradient gold(QPointF(0, 0), QPointF(w, h));
  gold.setColorAt(0, palette::kGoldLight);
  gold.setColorAt(0.5, palette::kGold);
  gold.setColorAt(1, palette::kGoldDark);
  p.setPen(QPen(QBrush(gold), rim));
  // The 12-pixel stroke is centred 6 pixels in, so it covers exactly the outer 12 pixels. The
  // diagonal gradient makes the top-left light and the bottom-right dark.
  p.drawRect(QRectF(rim / 2, rim / 2, w - rim, h - rim));
  p.setPen(QPen(QColor(90, 56, 10), 2));
  p.drawRect(QRectF(1, 1, w - 2, h - 2));
  // Thin dark lines at the outermost pixel and at 12 in edge both sides of the gold band.
  p.drawRect(QRectF(rim, rim, w - 2 * rim, h - 2 * rim));
  return image;
}

}  // namespace

// Each call paints all fourteen plates afresh and pairs each with its name.
std::vector<Picture> StoryPictures() {
  return {{QStringLiteral("story1"), Story1()},         {QStringLiteral("story2"), Story2()},
          {QStringLiteral("wizard1"), Wizard1()},       {QStringLiteral("wizard2"), Wizard2()},
          {QStringLiteral("wizard3"), Wizard3()},       {QStringLiteral("pimkin1"), Pimkin1()},
          {QStringLiteral("pimkin2"), Pimkin2()},       {QStringLiteral("pimkindoor"), PimkinDoor()},
          {QStringLiteral("book"), Book()},             {QStringLiteral("endstory1"), EndStory1()},
          {QStringLiteral("endstory2"), EndStory2()},   {QStringLiteral("wandhand"), WandHand()},
          {QStringLiteral("wandhand2"), WandHand2()},   {QStringLiteral("pimkin3"), Pimkin3()}};
}

}  // namespace scenegen
