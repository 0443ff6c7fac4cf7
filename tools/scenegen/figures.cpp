/*
 * Paints the story's figures with a QPainter: a wizard, a stone tower and a close-up hand holding
 * a wand. Each public drawing function takes a position and a size and derives every coordinate as
 * a multiple of one unit taken from them. Each wraps its work in save and restore, so the painter
 * state the caller set comes back afterwards. Flags in WizardLook and TowerLook pick poses and
 * details. Stars, twinkles and the smooth-rendering setup come from the scene helpers, and two
 * local helpers draw soft shadows and outlined limbs.
 */
#include "tools/scenegen/figures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/scenegen/scene.h"

namespace scenegen {

namespace {

// Skin fill and its darker outline, shared by the wizard's face and hands and by the wand hand's
// fist.
const QColor kSkin{255, 214, 180};
const QColor kSkinDark{214, 156, 120};

// Drawn first under a figure; save and restore keep this translucent brush and the empty pen from
// leaking into the parts painted after it.
void DrawRoundShadow(QPainter& p, double cx, double cy, double w, double h) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 55));
  p.drawEllipse(QPointF(cx, cy), w, h);
  p.restore();
}

// Paints the same line twice, first with a darker pen two pixels wider and then in the colour, so
// a one-pixel outline shows along each side and round caps close the ends. The painter's pen is
// left set to the second pen.
void DrawLimb(QPainter& p, QPointF from, QPointF to, double width, const QColor& colour) {
  p.setPen(QPen(colour.darker(150), width + 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
}

}  // namespace

// Every measure is a multiple of u, one hundredth of height, with offsets counted upward from
// feetY. For height 200, u is 2, so the hat tip at feetY - 100u lands 200 pixels above the feet.
// Parts go back to front, from shadow and shoes through the robe, arms, head and beard to the hat
// and wand, so each later part covers the earlier ones.
void DrawWizard(QPainter& p, double cx, double feetY, double height, const WizardLook& look) {
  const double u = height / 100.0;
  p.save();
  BeginSmooth(p);
  // Offset 4u to the right and squashed to 3.5u tall, so the shadow reads as lying on the ground
  // behind the feet.
  DrawRoundShadow(p, cx + 4 * u, feetY, 26 * u, 3.5 * u);

  // Shoes.
  p.setPen(QPen(QColor(60, 30, 10), u * 0.6));
  p.setBrush(QColor(120, 70, 30));
  // side is -1 and then 1, which mirrors one shoe 9u to each side of the centre.
  for (int side : {-1, 1}) p.drawEllipse(QPointF(cx + side * 9 * u, feetY - 1.5 * u), 7 * u, 3 * u);

  // The robe.
  QPainterPath robe;
  // The collar is 24u wide at 58u up, and the sides flare out to 46u at the hem. The hem curve
  // bottoms out 1u above feetY in the middle, at t = 0.5: 0.25·(-3) + 0.5·1 + 0.25·(-3) = -1.
  robe.moveTo(cx - 12 * u, feetY - 58 * u);
  robe.lineTo(cx + 12 * u, feetY - 58 * u);
  robe.quadTo(cx + 19 * u, feetY - 30 * u, cx + 23 * u, feetY - 3 * u);
  robe.quadTo(cx, feetY + 1 * u, cx - 23 * u, feetY - 3 * u);
  robe.quadTo(cx - 19 * u, feetY - 30 * u, cx - 12 * u, feetY - 58 * u);
  // Only x matters for this gradient, so the shading runs from lighter on the left to darker on
  // the right.
  QLinearGradient robeShade(QPointF(cx - 22 * u, 0), QPointF(cx + 22 * u, 0));
  robeShade.setColorAt(0, palette::kRobe.lighter(135));
  robeShade.setColorAt(0.5, palette::kRobe);
  robeShade.setColorAt(1, palette::kRobeDark);
  p.setPen(QPen(palette::kRobeDark.darker(140), u * 0.8));
  p.setBrush(robeShade);
  p.drawPath(robe);
  // Gold trim down the front and little stars on the cloth.
  p.setPen(QPen(palette::kGold, 1.6 * u));
  p.drawLine(QPointF(cx, feetY - 40 * u), QPointF(cx, feetY - 1 * u));
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kGoldLight);
  // Offsets are in units: x from the centre line and y upward from the feet.
  const QPointF robeStars[] = {{-12, 20}, {10, 14}, {-6, 8}, {14, 28}, {-15, 34}, {6, 30}};
  for (const QPointF& s : robeStars) p.drawPath(StarPath(cx + s.x() * u, feetY - s.y() * u, 2.2 * u, 1.0 * u));

  // Arms: sleeve then hand.
  const QPointF leftShoulder(cx - 11 * u, feetY - 55 * u);
  const QPointF rightShoulder(cx + 11 * u, feetY - 55 * u);
  QPointF leftHand(cx - 21 * u, feetY - 30 * u);
  QPointF rightHand(cx + 21 * u, feetY - 30 * u);
  // The pose flags are tested in priority order, so bothArmsUp overrides armRaised and armRaised
  // overrides pointing. rightHand is also where the wand is attached later.
  if (look.bothArmsUp) {
    leftHand = QPointF(cx - 30 * u, feetY - 76 * u);
    rightHand = QPointF(cx + 30 * u, feetY - 76 * u);
  } else if (look.armRaised) {
    rightHand = QPointF(cx + 25 * u, feetY - 78 * u);
  } else if (look.pointing) {
    rightHand = QPointF(cx + 33 * u, feetY - 52 * u);
  }
  // Each arm is a sleeve limb from the shoulder to the hand, with a skin disc drawn over its end.
  for (const auto& [shoulder, hand] : {std::pair{leftShoulder, leftHand}, std::pair{rightShoulder, rightHand}}) {
    DrawLimb(p, shoulder, hand, 8 * u, palette::kRobe.lighter(110));
    p.setPen(QPen(kSkinDark, u * 0.6));
    p.setBrush(kSkin);
    p.drawEllipse(hand, 3.6 * u, 3.6 * u);
  }

  // Head, beard and face.
  const QPointF head(cx, feetY - 66 * u);
  p.setPen(QPen(kSkinDark, u * 0.6));
  p.setBrush(kSkin);
  p.drawEllipse(head, 9 * u, 9.5 * u);
  // The beard hangs from the cheeks at head-centre height down to a point near 37u. Its upper edge
  // sags to 62u in the middle, so the upper face stays bare and the smile at about 58u sits on the
  // beard.
  QPainterPath beard;
  beard.moveTo(cx - 9 * u, feetY - 66 * u);
  beard.quadTo(cx - 12 * u, feetY - 48 * u, cx - 4 * u, feetY - 40 * u);
  beard.quadTo(cx, feetY - 37 * u, cx + 4 * u, feetY - 40 * u);
  beard.quadTo(cx + 12 * u, feetY - 48 * u, cx + 9 * u, feetY - 66 * u);
  beard.quadTo(cx, feetY - 58 * u, cx - 9 * u, feetY - 66 * u);
  QLinearGradient beardShade(QPointF(cx - 10 * u, 0), QPointF(cx + 10 * u, 0));
  beardShade.setColorAt(0, Qt::white);
  beardShade.setColorAt(1, QColor(205, 210, 225));
  p.setPen(QPen(QColor(160, 165, 185), u * 0.6));
  p.setBrush(beardShade);
  p.drawPath(beard);
  // Moustache.
  for (int side : {-1, 1}) p.drawEllipse(QPointF(cx + side * 3.5 * u, feetY - 61 * u), 4.2 * u, 2.2 * u);
  // Nose, eyes and brows.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 150, 130));
  p.drawEllipse(QPointF(cx, feetY - 63.5 * u), 2.3 * u, 2.1 * u);
  for (int side : {-1, 1}) {
    const QPointF eye(cx + side * 3.8 * u, feetY - 67.5 * u);
    // Only the welcoming pose, smiling with both arms up, closes the eyes into upward arcs. Every
    // other look gets dark pupils with a white highlight.
    if (look.smiling && look.bothArmsUp) {
      p.setPen(QPen(QColor(40, 30, 30), u * 0.9, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      QPainterPath shut;
      shut.moveTo(eye + QPointF(-1.8 * u, 0.6 * u));
      shut.quadTo(eye + QPointF(0, -1.8 * u), eye + QPointF(1.8 * u, 0.6 * u));
      p.drawPath(shut);
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 30, 50));
      p.drawEllipse(eye, 1.3 * u, 1.6 * u);
      p.setBrush(Qt::white);
      p.drawEllipse(eye + QPointF(-0.4 * u, -0.5 * u), 0.45 * u, 0.45 * u);
    }
    // Both brows use the same offsets, so both rise 0.5u from their left end to their right end.
    p.setPen(QPen(Qt::white, 1.6 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(eye + QPointF(-2.4 * u, -2.6 * u), eye + QPointF(2.4 * u, -3.1 * u + side * 0.0));
  }
  // The mouth is a small downward-bowing arc, drawn over the beard only when smiling.
  if (look.smiling) {
    p.setPen(QPen(QColor(150, 60, 60), u * 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(cx - 2.5 * u, feetY - 58.3 * u);
    smile.quadTo(cx, feetY - 56.3 * u, cx + 2.5 * u, feetY - 58.3 * u);
    p.drawPath(smile);
  }

  // The hat.
  QPainterPath cone;
  // The cone's sides bow inward to a tip leaning right at cx + 7u, 100u up, which is the top of
  // the figure.
  cone.moveTo(cx - 11 * u, feetY - 73 * u);
  cone.quadTo(cx - 4 * u, feetY - 88 * u, cx + 7 * u, feetY - 100 * u);
  cone.quadTo(cx + 3 * u, feetY - 88 * u, cx + 11 * u, feetY - 73 * u);
  cone.closeSubpath();
  QLinearGradient hatShade(QPointF(cx - 11 * u, 0), QPointF(cx + 11 * u, 0));
  hatShade.setColorAt(0, QColor(120, 90, 220));
  hatShade.setColorAt(1, QColor(56, 36, 130));
  p.setPen(QPen(QColor(40, 24, 90), u * 0.7));
  p.setBrush(hatShade);
  p.drawPath(cone);
  p.setPen(QPen(QColor(40, 24, 90), u * 0.7));
  p.setBrush(QColor(90, 64, 190));
  // The 32u-wide brim is drawn after the cone so it hides the cone's base, and the gold band sits
  // just above the brim's centre line.
  p.drawEllipse(QPointF(cx, feetY - 73 * u), 16 * u, 3.2 * u);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kGold);
  p.drawRect(QRectF(cx - 10 * u, feetY - 77.5 * u, 20 * u, 2.6 * u));
  p.setBrush(palette::kGoldLight);
  p.drawPath(StarPath(cx - 1 * u, feetY - 84 * u, 2.6 * u, 1.1 * u));
  p.drawEllipse(QPointF(cx + 5 * u, feetY - 91 * u), 1.1 * u, 1.1 * u);

  // The wand leaves rightHand along dir scaled to unit length, so it is always 16u long. For the
  // default (0.5, -1) the length is about 1.118, so the tip lands about 7.2u right of and 14.3u
  // above the hand. Pointing uses the flatter (1, -0.35).
  if (look.wand) {
    QPointF dir(0.5, -1.0);
    if (look.pointing) dir = QPointF(1.0, -0.35);
    const double len = std::hypot(dir.x(), dir.y());
    const QPointF tip = rightHand + dir / len * 16 * u;
    p.setPen(QPen(QColor(80, 45, 20), 1.8 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(rightHand, tip);
    DrawGoldStar(p, tip.x(), tip.y(), 3.6 * u);
    DrawTwinkle(p, tip.x() + 4 * u, tip.y() - 4 * u, 2.4 * u, QColor(255, 255, 220));
  }
  p.restore();
}

// The roof takes a third of height and the body the rest. The ring lifts the roof a further 0.12w,
// so the apex lands 0.12w above baseY - height. For baseY 600, height 300 and width 60, the body
// spans 399 to 600 and the apex sits at 292.8.
void DrawTower(QPainter& p, double cx, double baseY, double width, double height,
               const TowerLook& look) {
  p.save();
  BeginSmooth(p);
  const double roofH = height * 0.33;
  const double top = baseY - height + roofH;
  const double w = width;
  const QRectF body(cx - w / 2, top, w, baseY - top);
  QLinearGradient stone(body.topLeft(), body.topRight());
  stone.setColorAt(0, palette::kStoneLight);
  stone.setColorAt(0.55, palette::kStone);
  stone.setColorAt(1, palette::kStoneDark);
  // Strokes scale with the width but have a floor, so narrow towers still get visible outlines.
  p.setPen(QPen(palette::kStoneDark.darker(130), std::max(1.0, w * 0.02)));
  p.setBrush(stone);
  p.drawRect(body);
  // Brick courses.
  p.setPen(QPen(QColor(80, 80, 92, 120), std::max(0.6, w * 0.012)));
  // Courses are w/7 tall but at least 3 pixels, so 10 for w = 70. Vertical joints come every 2.8
  // courses, starting 0.7 courses in on even rows and 1.4 on odd rows, which staggers the bricks.
  const double course = std::max(3.0, w / 7.0);
  int row = 0;
  for (double y = top + course; y < baseY - 1; y += course, ++row) {
    p.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
    for (double x = body.left() + (row % 2 ? course : course * 0.5) * 1.4; x < body.right(); x += course * 1.4 * 2)
      p.drawLine(QPointF(x, y), QPointF(x, y + course));
  }
  // Battlement ring.
  const QRectF ring(cx - w * 0.58, top - w * 0.12, w * 1.16, w * 0.16);
  p.setPen(QPen(palette::kStoneDark.darker(130), std::max(1.0, w * 0.02)));
  QLinearGradient ringShade(ring.topLeft(), ring.topRight());
  ringShade.setColorAt(0, palette::kStoneLight.lighter(105));
  ringShade.setColorAt(1, palette::kStoneDark);
  p.setBrush(ringShade);
  p.drawRect(ring);
  // Roof.
  QPainterPath roof;
  // At 1.28w, the roof's base is wider than the ring, so its eaves overhang the battlements.
  roof.moveTo(cx - w * 0.64, top - w * 0.12);
  roof.lineTo(cx, top - w * 0.12 - roofH);
  roof.lineTo(cx + w * 0.64, top - w * 0.12);
  roof.closeSubpath();
  QLinearGradient roofShade(QPointF(cx - w * 0.64, 0), QPointF(cx + w * 0.64, 0));
  roofShade.setColorAt(0, look.roof.lighter(140));
  roofShade.setColorAt(0.5, look.roof);
  roofShade.setColorAt(1, look.roof.darker(150));
  p.setPen(QPen(look.roof.darker(180), std::max(1.0, w * 0.02)));
  p.setBrush(roofShade);
  p.drawPath(roof);
  // The pole rises 0.4w from the apex, and the pennant curves out to the right between 0.4w and
  // 0.22w above the apex.
  if (look.flag) {
    const QPointF tip(cx, top - w * 0.12 - roofH);
    p.setPen(QPen(QColor(70, 50, 30), std::max(1.0, w * 0.03)));
    p.drawLine(tip, tip - QPointF(0, w * 0.4));
    QPainterPath pennant;
    pennant.moveTo(tip - QPointF(0, w * 0.4));
    pennant.quadTo(tip + QPointF(w * 0.2, -w * 0.42), tip + QPointF(w * 0.38, -w * 0.3));
    pennant.quadTo(tip + QPointF(w * 0.18, -w * 0.26), tip - QPointF(0, w * 0.22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 60, 60));
    p.drawPath(pennant);
  }
  // Windows: two arched slits, lit or dark.
  const QColor glass = look.litWindows ? QColor(255, 220, 100) : QColor(40, 40, 64);
  // Each window is an arch: a half circle of radius 0.16w over straight sides 0.3w tall. The sides
  // start at a quarter and at half the body's height.
  for (double fy : {0.25, 0.5}) {
    const double wy = top + (baseY - top) * fy;
    QPainterPath win;
    const double ww = w * 0.16, wh = w * 0.3;
    win.moveTo(cx - ww, wy + wh);
    win.lineTo(cx - ww, wy);
    win.arcTo(QRectF(cx - ww, wy - ww, 2 * ww, 2 * ww), 180, -180);
    win.lineTo(cx + ww, wy + wh);
    win.closeSubpath();
    p.setPen(QPen(palette::kStoneDark.darker(150), std::max(0.8, w * 0.02)));
    p.setBrush(glass);
    p.drawPath(win);
  }
  // The door uses the same arch construction on baseY: sides 0.42w tall capped by a half circle of
  // radius 0.22w.
  if (look.door) {
    const double dw = w * 0.22, dh = w * 0.42;
    QPainterPath door;
    door.moveTo(cx - dw, baseY);
    door.lineTo(cx - dw, baseY - dh);
    door.arcTo(QRectF(cx - dw, baseY - dh - dw, 2 * dw, 2 * dw), 180, -180);
    door.lineTo(cx + dw, baseY);
    door.closeSubpath();
    p.setPen(QPen(QColor(70, 40, 20), std::max(0.8, w * 0.02)));
    p.setBrush(QColor(140, 84, 40));
    p.drawPath(door);
  }
  p.restore();
}

// Sizes here are fixed pixel offsets times scale, measured from the hand, and only the wand's
// length follows the caller's tip. The star and twinkles grow with scale, not with the wand's
// length.
void DrawWandHand(QPainter& p, double handX, double handY, double tipX, double tipY,
                  double scale) {
  const double s = scale;
  p.save();
  BeginSmooth(p);
  // The sleeve comes in from the lower left.
  QPainterPath sleeve;
  sleeve.moveTo(handX - 120 * s, handY + 90 * s);
  sleeve.lineTo(handX - 150 * s, handY + 40 * s);
  sleeve.quadTo(handX - 60 * s, handY - 30 * s, handX - 18 * s, handY - 18 * s);
  sleeve.lineTo(handX - 4 * s, handY + 20 * s);
  sleeve.quadTo(handX - 50 * s, handY + 50 * s, handX - 120 * s, handY + 90 * s);
  QLinearGradient cloth(QPointF(handX - 150 * s, handY), QPointF(handX, handY + 60 * s));
  cloth.setColorAt(0, palette::kRobe.lighter(140));
  cloth.setColorAt(1, palette::kRobeDark);
  p.setPen(QPen(palette::kRobeDark.darker(140), 1.5 * s));
  p.setBrush(cloth);
  p.drawPath(sleeve);
  p.setPen(QPen(palette::kGold, 5 * s));
  // The gold line trims the sleeve's cuff where it meets the fist.
  p.drawLine(QPointF(handX - 20 * s, handY - 16 * s), QPointF(handX - 6 * s, handY + 18 * s));

  // The wand, held in the fist.
  p.setPen(QPen(QColor(70, 38, 16), 7 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(handX - 4 * s, handY + 12 * s), QPointF(tipX, tipY));
  p.setPen(QPen(QColor(150, 96, 50), 2.5 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(handX - 5 * s, handY + 10 * s), QPointF(tipX - 1.5 * s, tipY));

  // The fist: palm and four curled fingers, thumb on top.
  p.setPen(QPen(kSkinDark, 1.2 * s));
  p.setBrush(kSkin);
  p.drawEllipse(QPointF(handX + 4 * s, handY), 18 * s, 15 * s);
  // The unit vector from the hand toward the tip. The tip must differ from the hand point, because
  // their distance is the divisor.
  const QPointF axis = QPointF(tipX - handX, tipY - handY) / std::hypot(tipX - handX, tipY - handY);
  // Finger k steps 7s back along the axis, away from the tip, so the fingers line up along the
  // wand. For axis (0.6, -0.8), finger 3 sits about 5.9s right of and 18.8s below the hand.
  for (int k = 0; k < 4; ++k) {
    const QPointF f(handX + 14 * s + k * 1.5 * s - axis.x() * k * 7 * s,
                    handY - 4 * s - axis.y() * k * 7 * s + 6 * s);
    p.drawEllipse(f, 7 * s, 5.5 * s);
  }
  // The thumb is drawn last so it lies over the fingers and the palm.
  p.drawEllipse(QPointF(handX + 2 * s, handY - 12 * s), 9 * s, 5.5 * s);

  DrawGoldStar(p, tipX, tipY, 16 * s, -90);
  DrawTwinkle(p, tipX + 20 * s, tipY - 14 * s, 8 * s, QColor(255, 255, 230));
  DrawTwinkle(p, tipX - 18 * s, tipY - 20 * s, 5 * s, QColor(255, 255, 230));
  p.restore();
}

}  // namespace scenegen
