/*
 * Paints the story heroes in a fixed unit space, 62 units from soles to cap top, then scales that
 * space to any requested size. DrawPimkin places and scales the painter, then bundles it with the
 * hero's row from a six-row style table, his look and the pixel size of a unit into one Painter
 * value that every Paint step takes. The steps run back to front, so each later layer covers the
 * earlier ones. Line widths are clamped in pixels, so outlines stay readable at every scale.
 * PimkinSelf and Sibling only build looks for DrawPimkin to use.
 */
#include "tools/scenegen/heroes.h"

#include "tools/common/shading.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "tools/scenegen/scene.h"

namespace scenegen {

namespace {

// The hero is drawn in his own units: 62 tall, x = 0 down his middle, his
// soles on y = 63.5 and the top of his cap's bobble on y = 1.5. These are the
// proportions of the little fellows walking the board.
constexpr double kSoles = 63.5;
// Divides the requested pixel height to give the unit size: a height of 124 pixels gives 2 pixels
// per unit.
constexpr double kTall = 62;
// The head ellipse is centred on this y, and the cap's shape, band and peak stripe are placed
// relative to it.
constexpr double kHeadY = 30;

// Rows of the table below fill these fields in order, so the seven colours, the pattern and the
// five flags after it must match each row's order.
struct Style {
  QColor cap, capTrim, skin, hair, tunic, tunicTrim, shoes;
  enum Pattern { Band, Stars, Dots, Stripes, Peak } pattern;
  bool glasses = false, beard = false, bow = false, belt = false, buttons = false;
};

// The very colours the heroes wear on the board.
const Style& StyleOf(Hero who) {
  // Indexed by the Hero enum's value, so the rows must stay in the enum's order, from Pimkin first
  // to Cappy last.
  static const Style styles[6] = {
      // Pimkin: the orange cap with its yellow band, and the green tunic.
      {QColor(246, 140, 40), QColor(255, 230, 120), QColor(252, 214, 180), QColor(170, 96, 50),
       QColor(70, 176, 80), QColor(40, 120, 60), QColor(150, 86, 44), Style::Band, false, false, false, true,
       false},
      // Ernie: a starry blue cap over a yellow smock.
      {QColor(54, 104, 220), QColor(255, 236, 90), QColor(246, 204, 170), QColor(120, 80, 50),
       QColor(250, 210, 60), QColor(220, 150, 40), QColor(90, 70, 140), Style::Stars, false, false, false, false,
       true},
      // Gertrude: a spotted pink cap, a bow and a purple dress.
      {QColor(240, 110, 170), QColor(255, 255, 255), QColor(252, 220, 196), QColor(236, 190, 80),
       QColor(160, 80, 200), QColor(250, 170, 230), QColor(200, 60, 100), Style::Dots, false, false, true, false,
       false},
      // Phil: a striped green cap, glasses and a red jumper.
      {QColor(60, 170, 110), QColor(240, 250, 240), QColor(236, 190, 150), QColor(90, 64, 44),
       QColor(220, 60, 60), QColor(250, 200, 200), QColor(80, 80, 96), Style::Stripes, true, false, false, false,
       true},
      // Julius: a deep purple cap with a gold band, and a grey beard.
      {QColor(120, 60, 170), QColor(250, 200, 60), QColor(244, 206, 176), QColor(206, 206, 214),
       QColor(40, 160, 170), QColor(250, 200, 60), QColor(110, 70, 50), Style::Band, false, true, false, true,
       false},
      // Cappy: a red cap with a white band at the brim, and blue overalls.
      {QColor(230, 50, 50), QColor(250, 250, 250), QColor(230, 180, 140), QColor(60, 50, 46),
       QColor(60, 110, 210), QColor(250, 220, 80), QColor(140, 90, 50), Style::Peak, false, false, false, false,
       true},
  };
  return styles[static_cast<int>(who)];
}

using tools::LitBall;
using tools::Shade;

// Wraps addEllipse so an ellipse can be passed to Fill or turned by a QTransform as a path.
QPainterPath Ellipse(QPointF c, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(c, rx, ry);
  return path;
}

// One hero being painted: his style, his look and the size of a unit in
// pixels, so lines stay crisp both on a small figure and on a big one.
struct Painter {
  // Shared by every Paint step; each step sets its own pen and brush, and steps that clip or
  // transform bracket that with save and restore.
  QPainter& p;
  const Style& st;
  const PimkinLook& look;
  // Pixels per hero unit, used only to turn pixel limits on line widths back into units.
  double unit;

  // A width of `units`, kept between lo and hi pixels.
  double Width(double units, double lo, double hi) const { return std::clamp(units * unit, lo, hi) / unit; }
  // Width clamps the pixel size and converts it back to units: at 2 pixels per unit, 0.9 units is
  // 1.8 px, inside the range, so it stays 0.9; at 4 pixels per unit, 3.6 px is cut to 2.2 px,
  // which is 0.55 units.
  double Line() const { return Width(0.9, 0.8, 2.2); }

  // Outlines the part in a darker shade of its colour and shades the body with LitBall over light;
  // a fixed light rect lets several parts share one lighting.
  void Fill(const QPainterPath& part, const QColor& colour, const QRectF& light) const {
    p.setPen(QPen(Shade(colour, -0.5), Line(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(LitBall(light, colour));
    p.drawPath(part);
  }
  // The default lighting spans the part's own bounds.
  void Fill(const QPainterPath& part, const QColor& colour) const { Fill(part, colour, part.boundingRect()); }
};

// Two curves rise from the brim corners at x = ±17.5 to the tip at (lean, kHeadY - 24), and lean
// moves the tip and the inner control points sideways so the cap bends.
QPainterPath CapShape(double lean) {
  QPainterPath cap;
  cap.moveTo(-17.5, kHeadY - 4);
  cap.cubicTo(-15, kHeadY - 12, -6 + lean * 0.6, kHeadY - 17, lean, kHeadY - 24);
  cap.cubicTo(6 + lean * 0.6, kHeadY - 17, 15, kHeadY - 12, 17.5, kHeadY - 4);
  // The brim's control point sits 6 units above its ends, so the brim's middle lies at kHeadY - 7
  // and arches up over the forehead.
  cap.quadTo(0, kHeadY - 10, -17.5, kHeadY - 4);
  cap.closeSubpath();
  return cap;
}

// A rounded body from the shoulders at y = 41 to the hem at 58.6, bulging to nearly ±15 units
// around y = 50.
QPainterPath TunicShape() {
  QPainterPath body;
  body.moveTo(-10, 41);
  body.lineTo(10, 41);
  body.cubicTo(13.5, 43, 15, 50, 14.6, 55.5);
  body.quadTo(14.3, 58.6, 10.5, 58.6);
  body.lineTo(-10.5, 58.6);
  body.quadTo(-14.3, 58.6, -14.6, 55.5);
  body.cubicTo(-15, 50, -13.5, 43, -10, 41);
  body.closeSubpath();
  return body;
}

// A band across the round tunic, bowed down in the middle as a belt round a
// tummy would be.
QPainterPath TunicBand(double top, double depth) {
  // The top edge's ends sit at top - 1.5 and its control point at top + 1.5, so its middle falls
  // exactly on top; the lower edge is the same curve moved depth units down. The band runs to ±17,
  // wider than the tunic, so it relies on the caller's clip.
  QPainterPath band;
  band.moveTo(-17, top - 1.5);
  band.quadTo(0, top + 1.5, 17, top - 1.5);
  band.lineTo(17, top - 1.5 + depth);
  band.quadTo(0, top + 1.5 + depth, -17, top - 1.5 + depth);
  band.closeSubpath();
  return band;
}

// Ten vertices at 36 degree steps, starting straight up and switching between outer and inner
// radius, make a five-pointed star.
QPainterPath Star(QPointF c, double outer, double inner) {
  QPainterPath star;
  for (int k = 0; k < 10; ++k) {
    const double r = (k % 2) ? inner : outer;
    const double a = -M_PI / 2 + k * M_PI / 5;
    const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
    k == 0 ? star.moveTo(pt) : star.lineTo(pt);
  }
  star.closeSubpath();
  return star;
}

void PaintShadow(const Painter& h) {
  h.p.setPen(Qt::NoPen);
  QRadialGradient soft(QPointF(3, kSoles - 0.5), 20);
  soft.setColorAt(0, QColor(0, 0, 0, 80));
  soft.setColorAt(0.7, QColor(0, 0, 0, 45));
  soft.setColorAt(1, QColor(0, 0, 0, 0));
  h.p.setBrush(soft);
  h.p.save();
  h.p.translate(3, kSoles - 0.5);
  // Squashes the circle of radius 20 into an ellipse 40 units wide and 6.8 tall, just above the
  // soles and 3 units to the right.
  h.p.scale(1, 0.17);
  h.p.drawEllipse(QPointF(0, 0), 20, 20);
  h.p.restore();
}

// Each foot is an ellipse, tilted 10 degrees and mirrored between the two sides; the QTransform
// rotates about the ellipse's own centre before moving it to x = ±7.2, y = 59.5.
void PaintFeet(const Painter& h) {
  for (int side : {-1, 1}) {
    QTransform turn;
    turn.translate(side * 7.2, 59.5);
    turn.rotate(side * 10);
    const QPainterPath foot = turn.map(Ellipse(QPointF(0, 0), 6.2, 4));
    h.Fill(foot, h.st.shoes);
  }
}

struct Arm {
  QPointF shoulder, hand;
};

// waving raises only side 1, the right of the picture, while armsUp raises both; a raised hand
// sits above and outside the shoulder, a lowered one below it.
Arm ArmOf(const PimkinLook& look, int side) {
  const bool up = look.armsUp || (look.waving && side == 1);
  const QPointF shoulder(side * 10.5, 45);
  return {shoulder, up ? QPointF(side * 21.5, 35.5) : QPointF(side * 16.2, 52)};
}

// The sleeves come out from behind the tunic.
void PaintSleeves(const Painter& h) {
  // Runs before PaintTunic so the tunic covers the sleeves where they start at the shoulders.
  for (int side : {-1, 1}) {
    const Arm arm = ArmOf(h.look, side);
    const QPointF along = arm.hand - arm.shoulder;
    // Never zero here, because every hand ArmOf returns differs from its shoulder; a lowered right
    // arm runs (5.7, 7), a length of about 9.03.
    const double length = std::hypot(along.x(), along.y());
    QPainterPath line;
    line.moveTo(arm.shoulder);
    // The sleeve stops 2.2 units short of the hand so the hand, 3.7 units wide, covers its rounded
    // end.
    line.lineTo(arm.hand - along / length * 2.2);
    QPainterPathStroker stroker;
    stroker.setWidth(6.4);
    stroker.setCapStyle(Qt::RoundCap);
    // simplified merges the stroke's overlapping pieces into one outline, so Fill draws a single
    // edge.
    const QPainterPath sleeve = stroker.createStroke(line).simplified();
    h.Fill(sleeve, h.st.tunic);
    // A cuff of the tunic's trim at the wrist.
    QPainterPath cuffLine;
    // The cuff covers the sleeve's last 1.2 units, from 3.4 to 2.2 units short of the hand, with
    // the same width and caps.
    cuffLine.moveTo(arm.hand - along / length * 3.4);
    cuffLine.lineTo(arm.hand - along / length * 2.2);
    QPainterPathStroker cuffStroker;
    cuffStroker.setWidth(6.4);
    cuffStroker.setCapStyle(Qt::RoundCap);
    h.Fill(cuffStroker.createStroke(cuffLine).simplified(), h.st.tunicTrim);
  }
}

// Runs after PaintTunic so a lowered hand, which lies at the tunic's side, is drawn over it.
void PaintHands(const Painter& h) {
  for (int side : {-1, 1}) {
    const Arm arm = ArmOf(h.look, side);
    h.Fill(Ellipse(arm.hand, 3.7, 3.9), h.st.skin);
  }
}

void PaintTunic(const Painter& h) {
  const QPainterPath body = TunicShape();
  const QRectF light = body.boundingRect();
  h.Fill(body, h.st.tunic);
  h.p.save();
  // Clipping to the body trims the wider bands to the tunic.
  h.p.setClipPath(body);
  h.p.setPen(Qt::NoPen);
  h.p.setBrush(LitBall(light, h.st.tunicTrim));
  // A hem band 5 units deep near the bottom; belted styles add a 3-unit band higher up, under the
  // buckle.
  h.p.drawPath(TunicBand(55, 5));
  if (h.st.belt) h.p.drawPath(TunicBand(50, 3));
  h.p.restore();
  // Outline again, over the trim's edges.
  h.p.setPen(QPen(Shade(h.st.tunic, -0.5), h.Line()));
  h.p.setBrush(Qt::NoBrush);
  h.p.drawPath(body);
  if (h.st.buttons) {
    // No row of the style table sets both buttons and belt, so the buttons never meet the buckle.
    for (double y : {46.5, 51.5}) h.Fill(Ellipse(QPointF(0, y), 1.6, 1.6), h.st.tunicTrim);
  }
  if (h.st.belt) {
    // A little buckle.
    h.p.setPen(QPen(Shade(h.st.tunicTrim, -0.45), h.Width(0.7, 0.7, 1.6)));
    h.p.setBrush(Shade(h.st.tunicTrim, 0.35));
    // The buckle sits over the middle of the belt band, which runs from y = 50 down to 53 at the
    // centre.
    h.p.drawRoundedRect(QRectF(-2.3, 49.2, 4.6, 3.6), 0.8, 0.8);
  }
}

void PaintHead(const Painter& h) {
  const QPainterPath head = Ellipse(QPointF(0, kHeadY), 16.5, 14.5);
  h.Fill(head, h.st.skin);
  // Hair under the cap, falling in soft curls over the forehead.
  QPainterPath hair;
  hair.moveTo(-18, 12);
  hair.lineTo(18, 12);
  hair.lineTo(18, 20.5);
  // The hair's lower edge runs right to left through these points and is longest at the centre.
  // Each curve's control point dips 2.4 units below the lower of its two ends, so each span hangs
  // as a curl: the first one runs from (18, 20.5) to (9, 24.2) with its control point at (13.5,
  // 26.6).
  const double xs[] = {18, 9, 0, -9, -18};
  const double ends[] = {20.5, 24.2, 25.2, 24.2, 20.5};
  for (int i = 0; i < 4; ++i) {
    const double midX = (xs[i] + xs[i + 1]) / 2;
    hair.quadTo(midX, std::max(ends[i], ends[i + 1]) + 2.4, xs[i + 1], ends[i + 1]);
  }
  hair.closeSubpath();
  h.p.save();
  // Clipped to the head so the hair and locks stay inside the face's outline; the cap, painted
  // later, covers the top.
  h.p.setClipPath(head);
  h.p.setPen(QPen(Shade(h.st.hair, -0.4), h.Width(0.6, 0.6, 1.4)));
  h.p.setBrush(LitBall(QRectF(-17, 12, 34, 16), h.st.hair));
  h.p.drawPath(hair);
  // Locks peeping out at his temples.
  for (int side : {-1, 1}) {
    QPainterPath lock;
    lock.moveTo(side * 11.5, 24);
    lock.quadTo(side * 13, 29.5, side * 15.5, 32.5);
    lock.quadTo(side * 16.5, 28, side * 18, 24);
    lock.closeSubpath();
    h.p.drawPath(lock);
  }
  h.p.restore();
  // The head's outline once more, over the hair.
  h.p.setPen(QPen(Shade(h.st.skin, -0.5), h.Line()));
  h.p.setBrush(Qt::NoBrush);
  h.p.drawPath(head);
}

void PaintEyes(const Painter& h) {
  // Surprised eyes get taller whites (5 instead of 4.6) and pupils at three quarters size.
  const bool surprised = h.look.mood == Mood::Surprised;
  for (int side : {-1, 1}) {
    const QPointF eye(side * 6, 31);
    h.p.setPen(QPen(QColor(90, 70, 60), h.Width(0.8, 0.7, 1.6)));
    h.p.setBrush(Qt::white);
    h.p.drawEllipse(eye, 3.8, surprised ? 5 : 4.6);
    // lookX and lookY move the pupil up to 1.2 units sideways and 1.3 up or down from a rest point
    // 0.6 below the eye's centre; lookX = 1 with lookY = 0 puts it at (eye.x + 1.2, 31.6).
    const QPointF pupil = eye + QPointF(h.look.lookX * 1.2, 0.6 + h.look.lookY * 1.3);
    const double size = surprised ? 0.75 : 1.0;
    h.p.setPen(Qt::NoPen);
    QRadialGradient iris(pupil - QPointF(0.5, 0.7), 2.8);
    iris.setColorAt(0, QColor(90, 80, 130));
    iris.setColorAt(1, QColor(40, 34, 60));
    h.p.setBrush(iris);
    h.p.drawEllipse(pupil, 2.2 * size, 2.8 * size);
    h.p.setBrush(Qt::white);
    // Both highlight offsets scale with size so they stay inside the smaller surprised pupil.
    h.p.drawEllipse(pupil + QPointF(-0.8, -0.9) * size, 0.85, 0.85);
    h.p.drawEllipse(pupil + QPointF(0.8, 1.1) * size, 0.4, 0.4);
    if (h.st.glasses) {
      h.p.setPen(QPen(QColor(70, 60, 90), h.Width(1.2, 0.9, 2.4)));
      h.p.setBrush(QColor(220, 240, 255, 40));
      h.p.drawEllipse(eye, 5, 5);
      h.p.setPen(QPen(QColor(255, 255, 255, 150), h.Width(0.6, 0.5, 1.4), Qt::SolidLine, Qt::RoundCap));
      // Qt arc angles are in sixteenths of a degree, so this gleam runs from 110 to 160 degrees,
      // across the lens's upper left.
      h.p.drawArc(QRectF(eye.x() - 3.8, eye.y() - 3.8, 7.6, 7.6), 110 * 16, 50 * 16);
    }
  }
  if (h.st.glasses) {
    h.p.setPen(QPen(QColor(70, 60, 90), h.Width(1.2, 0.9, 2.4), Qt::SolidLine, Qt::RoundCap));
    // Each lens has radius 5 around x = ±6, so its rim reaches x = ±1, and this bridge joins the
    // two rims.
    h.p.drawLine(QPointF(-1, 30.5), QPointF(1, 30.5));
  }
}

void PaintBrows(const Painter& h) {
  h.p.setPen(QPen(QColor(80, 48, 30), h.Width(1.1, 0.9, 2.6), Qt::SolidLine, Qt::RoundCap));
  h.p.setBrush(Qt::NoBrush);
  for (int side : {-1, 1}) {
    // Every mood has a case; Happy and Joyful draw no brows.
    switch (h.look.mood) {
      case Mood::Worried:  // inner ends raised
        h.p.drawLine(QPointF(side * 3, 24.6), QPointF(side * 8.8, 26.2));
        break;
      case Mood::Brave:  // inner ends lowered
        h.p.drawLine(QPointF(side * 3, 26.4), QPointF(side * 8.8, 24.4));
        break;
      case Mood::Surprised: {
        QPainterPath arc;
        arc.moveTo(side * 3, 24.8);
        arc.quadTo(side * 6, 22.2, side * 9, 24.8);
        h.p.drawPath(arc);
        break;
      }
      case Mood::Happy:
      case Mood::Joyful:
        break;
    }
  }
}

void PaintCheeks(const Painter& h) {
  h.p.setPen(Qt::NoPen);
  for (int side : {-1, 1}) {
    const QPointF c(side * 9.6, 36.2);
    // The blush fades to full transparency 3.2 units from its centre.
    QRadialGradient rosy(c, 3.2);
    rosy.setColorAt(0, QColor(255, 120, 120, 150));
    rosy.setColorAt(1, QColor(255, 120, 120, 0));
    h.p.setBrush(rosy);
    h.p.drawEllipse(c, 3.4, 2.6);
  }
}

void PaintBeard(const Painter& h) {
  QPainterPath beard;
  beard.moveTo(10.8, 33.2);
  // A fluffy lower edge, curl by curl.
  const QPointF curls[] = {{11.2, 40}, {8.2, 45}, {3.8, 48.3}, {-1, 48.8}, {-5.5, 46.8}, {-9.2, 42.6}, {-10.8, 33.2}};
  QPointF from(10.8, 33.2);
  for (const QPointF& to : curls) {
    const QPointF mid = (from + to) / 2;
    // Each control point is pushed out from (0, 36) by 14% of the span's midpoint offset, plus 0.8
    // down, so every span bulges outward. The first span, from (10.8, 33.2) to (11.2, 40), has its
    // midpoint at (11, 36.6) and its control point at about (12.54, 37.48).
    const QPointF out(mid.x() * 0.14, (mid.y() - 36) * 0.14);
    beard.quadTo(mid + out + QPointF(0, 0.8), to);
    from = to;
  }
  // The top edge curves back from the left jaw to the start and dips toward y = 36.6 in the
  // middle.
  beard.cubicTo(-6, 36.6, 6, 36.6, 10.8, 33.2);
  beard.closeSubpath();
  // One fixed light rect covers the whole beard, so all its curls share a single shading.
  h.Fill(beard, h.st.hair, QRectF(-11, 32, 22, 17));
  // A few curls drawn in.
  h.p.setPen(QPen(Shade(h.st.hair, -0.22), h.Width(0.6, 0.6, 1.4), Qt::SolidLine, Qt::RoundCap));
  h.p.setBrush(Qt::NoBrush);
  for (const QPointF& c : {QPointF(-5, 41), QPointF(1, 43.5), QPointF(5.5, 40.5)})
    h.p.drawArc(QRectF(c.x() - 1.6, c.y() - 1.6, 3.2, 3.2), 200 * 16, 140 * 16);
}

void PaintMouth(const Painter& h) {
  const QColor lip(150, 60, 60);
  QPen pen(lip, h.Width(1.3, 1.0, 3.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  h.p.setPen(pen);
  h.p.setBrush(Qt::NoBrush);
  // Each mood has its own mouth; only Joyful and Surprised are filled, and the others are single
  // strokes.
  switch (h.look.mood) {
    case Mood::Happy:
      // The span from 200 to 340 degrees is the lower part of the ellipse, which gives a smile.
      h.p.drawArc(QRectF(-4, 33, 8, 5), 200 * 16, 140 * 16);
      break;
    case Mood::Joyful: {
      QPainterPath mouth;
      mouth.moveTo(-4.4, 35.3);
      mouth.quadTo(0, 36.6, 4.4, 35.3);
      mouth.quadTo(3.8, 41.4, 0, 41.4);
      mouth.quadTo(-3.8, 41.4, -4.4, 35.3);
      mouth.closeSubpath();
      h.p.setPen(QPen(lip.darker(130), h.Width(0.9, 0.8, 2.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      h.p.setBrush(QColor(130, 36, 44));
      h.p.drawPath(mouth);
      h.p.save();
      // The tongue is clipped to the open mouth, so only its top shows at the bottom of the mouth.
      h.p.setClipPath(mouth);
      h.p.setPen(Qt::NoPen);
      h.p.setBrush(QColor(255, 120, 130));
      h.p.drawEllipse(QPointF(0.3, 41), 2.6, 1.6);
      h.p.restore();
      break;
    }
    case Mood::Surprised:
      h.p.setPen(QPen(lip.darker(130), h.Width(0.9, 0.8, 2.2)));
      h.p.setBrush(QColor(130, 36, 44));
      h.p.drawEllipse(QPointF(0, 38.4), 1.9, 2.4);
      break;
    case Mood::Worried: {
      QPainterPath mouth;
      mouth.moveTo(-3.2, 38.6);
      mouth.quadTo(-1.6, 36.9, 0, 37.6);
      mouth.quadTo(1.6, 36.9, 3.2, 38.4);
      h.p.drawPath(mouth);
      break;
    }
    case Mood::Brave: {
      QPainterPath mouth;
      mouth.moveTo(-4, 36.2);
      // The ends sit at different heights, y = 36.2 on the left and 35.2 on the right, which gives
      // a lopsided grin.
      mouth.quadTo(0.4, 39.6, 4.8, 35.2);
      h.p.drawPath(mouth);
      break;
    }
  }
}

void PaintBow(const Painter& h) {
  // Placed on the cap's right side, in the cap's trim colour.
  const QPointF b(10.5, 21.5);
  const QColor ribbon = h.st.capTrim;
  for (int side : {-1, 1}) {
    QPainterPath loop;
    loop.moveTo(b);
    // Each loop leaves the knot and comes back to it, reaching 6 units to its side; the fixed
    // light rect lights both loops as one shape.
    loop.cubicTo(b + QPointF(side * 3, -5.2), b + QPointF(side * 6.6, -4), b + QPointF(side * 6, 0));
    loop.cubicTo(b + QPointF(side * 6.6, 4), b + QPointF(side * 3, 5.2), b);
    loop.closeSubpath();
    h.Fill(loop, ribbon, QRectF(b.x() - 6, b.y() - 5, 12, 10));
  }
  h.Fill(Ellipse(b, 1.7, 1.9), Shade(ribbon, -0.08));
}

// Painted after the head so the cap's brim lies over the head and hair.
void PaintCap(const Painter& h) {
  const double lean = 1.5;
  const QPainterPath cap = CapShape(lean);
  const QRectF box = cap.boundingRect();
  h.Fill(cap, h.st.cap);
  h.p.save();
  h.p.setClipPath(cap);
  h.p.setPen(Qt::NoPen);
  h.p.setBrush(LitBall(box, h.st.capTrim));
  // Patterns are painted in the trim colour inside the cap's clip, so a band or stripe can run the
  // full box width and still stay inside the cap.
  switch (h.st.pattern) {
    case Style::Band:
      h.p.drawRect(QRectF(box.left(), kHeadY - 12, box.width(), 3.5));
      break;
    case Style::Peak:
      h.p.drawRect(QRectF(box.left(), kHeadY - 10, box.width(), 4.6));
      break;
    case Style::Stars:
      for (QPointF c : {QPointF(-6, 19), QPointF(5, 15), QPointF(8, 22), QPointF(-1, 10.5), QPointF(-10.5, 24.5)})
        h.p.drawPath(Star(c, 3, 1.25));
      break;
    case Style::Dots:
      for (QPointF c : {QPointF(-7, 20), QPointF(3, 16), QPointF(7, 22), QPointF(-1, 22), QPointF(-4, 13),
                        QPointF(1.5, 8.5), QPointF(-12, 24)})
        h.p.drawEllipse(c, 1.8, 1.8);
      break;
    case Style::Stripes:
      // One stripe every 6 units, each 2.5 units deep, from 3 units below the box top down to its
      // bottom.
      for (double y = box.top() + 3; y < box.bottom(); y += 6) h.p.drawRect(QRectF(box.left(), y, box.width(), 2.5));
      break;
  }
  // A soft gleam down the lit side of the cap.
  QPainterPath gleam;
  gleam.moveTo(-12.5, 22);
  gleam.quadTo(-9, 13, -2, 9);
  QPen shine(QColor(255, 255, 255, 90), 2.2, Qt::SolidLine, Qt::RoundCap);
  h.p.setPen(shine);
  h.p.setBrush(Qt::NoBrush);
  h.p.drawPath(gleam);
  h.p.restore();
  // The outline is drawn again after the clip is lifted, over the pattern's edges.
  h.p.setPen(QPen(Shade(h.st.cap, -0.5), h.Line(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  h.p.setBrush(Qt::NoBrush);
  h.p.drawPath(cap);
  // The bobble on the tip.
  const QPointF tip(lean, kHeadY - 24);
  // Centred on the same tip CapShape was built from, with the same lean, so the bobble hides the
  // point.
  h.Fill(Ellipse(tip, 4.4, 4.4), h.st.capTrim);
  // The bow is drawn after the bobble and the outline, so neither of them covers it.
  if (h.st.bow) PaintBow(h);
}

}  // namespace

// Leaves the gaze and arms at their defaults: looking straight ahead with the arms down.
PimkinLook PimkinSelf(Mood mood) {
  PimkinLook look;
  look.who = Hero::Pimkin;
  look.mood = mood;
  return look;
}

PimkinLook Sibling(int index, Mood mood) {
  static const Hero family[] = {Hero::Ernie, Hero::Gertrude, Hero::Phil, Hero::Julius, Hero::Cappy};
  PimkinLook look;
  // Wraps any index into 0 to 4, negative ones too: index -1 gives ((-1 % 5) + 5) % 5 = 4, which
  // is Cappy, and 7 gives Gertrude.
  look.who = family[((index % 5) + 5) % 5];
  look.mood = mood;
  return look;
}

void DrawPimkin(QPainter& p, double cx, double feetY, double height, const PimkinLook& look) {
  // The painter is moved to (cx, feetY), scaled by unit and shifted up by kSoles, so the soles
  // land on feetY. With a height of 124, unit is 2, and the cap top at y = 1.5 lands 124 pixels
  // above feetY.
  const double unit = height / kTall;
  p.save();
  BeginSmooth(p);
  p.translate(cx, feetY);
  p.scale(unit, unit);
  p.translate(0, -kSoles);
  // Every step below shares this one Painter; the order runs back to front, so reordering changes
  // which parts cover which.
  const Painter h{p, StyleOf(look.who), look, unit};
  PaintShadow(h);
  PaintFeet(h);
  PaintSleeves(h);
  PaintTunic(h);
  PaintHands(h);
  PaintHead(h);
  PaintCheeks(h);
  // The beard comes after the cheeks, so it covers their blush, and before the eyes and mouth, so
  // those show over it.
  if (h.st.beard) PaintBeard(h);
  PaintEyes(h);
  PaintBrows(h);
  PaintMouth(h);
  PaintCap(h);
  // Restores the caller's transform, render hints, pen and brush.
  p.restore();
}

}  // namespace scenegen
