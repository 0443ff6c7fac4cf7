/*
 * Paints six walking heroes into sprite strips of twenty frames each, plus one mask strip that all
 * six share. MakePose builds a frame's body as painter paths from the frame number alone, and a
 * Style only colours and decorates those paths, so in any frame every hero has the same outline.
 * HeroPictures makes one Pose per frame and passes its united outline to MakeSprite, with a
 * callback that runs PaintHero for each Style. It then copies each picture into its hero's strip
 * at that frame's offset and takes the mask from the first hero only.
 */
#include "tools/imagegen/hero.h"

#include <QtMath>

namespace imagegen {

namespace {

enum class Facing { Down, Up, Left, Right };

// The body of one frame: every part as a path, in frame coordinates. All six
// heroes share it, so one mask strip fits them all.
struct Pose {
  Facing facing;
  double side = 0;  // -1 facing left, +1 facing right, 0 facing down or up
  QPainterPath hat, head, body, armBack, armFront, footBack, footFront;
  QPointF headCentre, hatTip;
  double headRadius = 14;
  // Merges the seven part paths into one simplified path, which HeroPictures passes to MakeSprite
  // as the frame's outline. Nothing drawn from a Style is part of it.
  QPainterPath Outline() const {
    QPainterPath all = hat.united(head).united(body).united(armBack).united(armFront).united(footBack).united(
        footFront);
    return all.simplified();
  }
};

// Wraps addEllipse so a part can be built in one expression; c is the centre and rx, ry the radii.
QPainterPath Ellipse(QPointF c, double rx, double ry) {
  QPainterPath p;
  p.addEllipse(c, rx, ry);
  return p;
}

// Builds the body for frames 0 to 19. frame / 5 picks the facing: 0-4 down, 5-9 up, 10-14 left,
// and any higher frame right. frame % 5 picks one of five steps round a full sine cycle. For frame
// 7 that gives Up, step 2, phase 4π/5, s ≈ 0.59 and bob ≈ -0.88, so the head and body sit about
// 0.9 px higher than at step 0.
Pose MakePose(int frame) {
  Pose pose;
  const int pose4 = frame / 5;
  pose.facing = pose4 == 0 ? Facing::Down : pose4 == 1 ? Facing::Up : pose4 == 2 ? Facing::Left : Facing::Right;
  pose.side = pose.facing == Facing::Left ? -1 : pose.facing == Facing::Right ? 1 : 0;
  const double phase = 2 * M_PI * (frame % 5) / 5.0;
  const double s = std::sin(phase);
  // bob is never positive, so the figure only rises from its rest height, by up to 1.5 px; at step
  // 0, s is 0 and so is bob.
  const double bob = -1.5 * std::abs(s);
  const double cx = 40;

  // Head and body ride up and down a little with every step.
  pose.headCentre = QPointF(cx + pose.side * 1.5, 30 + bob);
  pose.head = Ellipse(pose.headCentre, 16.5, 14.5);
  QPainterPath body;
  body.addRoundedRect(QRectF(cx - 13, 41 + bob, 26, 17), 8, 8);
  pose.body = body;

  // A tall pointed cap whose tip flops back against the way he walks and
  // sways a little with his steps.
  const double lean = -pose.side * 7 + 1.5 * s;
  const QPointF h = pose.headCentre;
  // The tip is 24 px above the head centre. Facing right, lean is -7 + 1.5s, which puts the tip
  // between about 5.6 and 8.4 px left of centre, behind him.
  pose.hatTip = QPointF(h.x() + lean, h.y() - 24);
  QPainterPath hat;
  // Winding fill is set before the bobble circle is added on the tip; under odd-even filling, the
  // area where the circle and the cap overlap would drop out of the path.
  hat.setFillRule(Qt::WindingFill);
  // The brim runs from 17.5 px left to 17.5 px right of the head centre, 4 px above it. The two
  // cubics rise to the tip, and the closing quad curves up under the cap, leaving a concave lower
  // edge.
  hat.moveTo(h.x() - 17.5, h.y() - 4);
  hat.cubicTo(h.x() - 15, h.y() - 12, h.x() - 6 + lean * 0.6, h.y() - 17, pose.hatTip.x(), pose.hatTip.y());
  hat.cubicTo(h.x() + 6 + lean * 0.6, h.y() - 17, h.x() + 15, h.y() - 12, h.x() + 17.5, h.y() - 4);
  hat.quadTo(h.x(), h.y() - 10, h.x() - 17.5, h.y() - 4);
  hat.closeSubpath();
  hat.addEllipse(pose.hatTip, 4.5, 4.5);
  pose.hat = hat;

  if (pose.facing == Facing::Down || pose.facing == Facing::Up) {
    // Feet step in turn; the arms swing against them.
    const double lift1 = 3 * std::max(0.0, s), lift2 = 3 * std::max(0.0, -s);
    pose.footBack = Ellipse(QPointF(cx - 7, 59.5 - lift1), 6, 4);
    pose.footFront = Ellipse(QPointF(cx + 7, 59.5 - lift2), 6, 4);
    pose.armBack = Ellipse(QPointF(cx - 15, 49 + bob + 2 * s), 4, 6);
    pose.armFront = Ellipse(QPointF(cx + 15, 49 + bob - 2 * s), 4, 6);
  } else {
    // Side on: one foot swings forward as the other goes back.
    const double stride = 6 * s;
    pose.footBack = Ellipse(QPointF(cx - stride, 59.5 - 2 * std::max(0.0, -s)), 6, 4);
    pose.footFront = Ellipse(QPointF(cx + stride, 59.5 - 2 * std::max(0.0, s)), 6, 4);
    // Each arm moves the same way as its foot at 0.8 of the stride, and sits 1 or 2 px towards the
    // back of the walk.
    pose.armBack = Ellipse(QPointF(cx - pose.side * 2 - stride * 0.8, 49 + bob), 4, 6);
    pose.armFront = Ellipse(QPointF(cx - pose.side * 1 + stride * 0.8, 49.5 + bob), 4, 6);
  }
  return pose;
}

// What tells one hero from another, all inside the shared outline.
struct Style {
  QColor hat, hatTrim, skin, hair, tunic, tunicTrim, shoes;
  // hatPattern picks the decoration PaintHat draws. glasses, beard and bow are read by PaintFace;
  // belt and buttons by PaintBody.
  enum Pattern { Plain, Stars, Dots, Stripes, Band, Peak } hatPattern;
  bool glasses = false, beard = false, bow = false, belt = false, buttons = false;
};

// The common fill for one part: a 1.1 px outline in Shade(colour, -0.5) and a brush that LitBall
// builds from the part's own bounding box.
void FillPart(QPainter& p, const QPainterPath& part, const QColor& colour) {
  p.setPen(QPen(Shade(colour, -0.5), 1.1));
  p.setBrush(LitBall(part.boundingRect(), colour));
  p.drawPath(part);
}

// Fills the cap, then draws its pattern with the hat path as clip, so stripes and bands that span
// the whole bounding box stay within the cap. The clip is restored before the bobble, so its
// outline is drawn whole.
void PaintHat(QPainter& p, const Pose& pose, const Style& st) {
  FillPart(p, pose.hat, st.hat);
  p.save();
  p.setClipPath(pose.hat);
  const QPointF h = pose.headCentre;
  const QRectF box = pose.hat.boundingRect();
  p.setPen(Qt::NoPen);
  switch (st.hatPattern) {
    case Style::Stars:
      p.setBrush(st.hatTrim);
      for (QPointF c : {QPointF(h.x() - 6, h.y() - 11), QPointF(h.x() + 5, h.y() - 15), QPointF(h.x() + 8, h.y() - 8)}) {
        QPainterPath star;
        // Ten points alternate between radius 3 and 1.2, 36° apart, starting straight up; together
        // they make a five-pointed star.
        for (int k = 0; k < 10; ++k) {
          const double r = (k % 2) ? 1.2 : 3;
          const double a = -M_PI / 2 + k * M_PI / 5;
          const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
          k == 0 ? star.moveTo(pt) : star.lineTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
      }
      break;
    case Style::Dots:
      p.setBrush(st.hatTrim);
      // The offsets are from the head centre, so the dots follow the cap as the head bobs.
      for (QPointF c : {QPointF(-7, -10), QPointF(3, -14), QPointF(7, -8), QPointF(-1, -8), QPointF(-4, -17)})
        p.drawEllipse(h + c, 1.8, 1.8);
      break;
    case Style::Stripes:
      p.setBrush(st.hatTrim);
      // Stripes are 2.5 px tall, every 6 px, starting 3 px below the top of the box.
      for (double y = box.top() + 3; y < box.bottom(); y += 6) p.drawRect(QRectF(box.left(), y, box.width(), 2.5));
      break;
    // Band and Peak are both full-width strips: Band is 3.5 px tall at 12 px above the head
    // centre, Peak 4 px tall at 10 px above.
    case Style::Band:
      p.setBrush(st.hatTrim);
      p.drawRect(QRectF(box.left(), h.y() - 12, box.width(), 3.5));
      break;
    case Style::Peak:
      p.setBrush(st.hatTrim);
      p.drawRect(QRectF(box.left(), h.y() - 10, box.width(), 4));
      break;
    case Style::Plain:
      break;
  }
  p.restore();
  // The bobble on the tip.
  const QPointF tip = pose.hatTip;
  p.setPen(QPen(Shade(st.hatTrim, -0.5), 1));
  p.setBrush(LitBall(QRectF(tip - QPointF(4.5, 4.5), QSizeF(9, 9)), st.hatTrim));
  p.drawEllipse(tip, 4.2, 4.2);
}

// Facing up draws only hair and ears and returns early, with no eyes, cheeks, beard, mouth or bow.
// Otherwise look = side × 5 moves the features 5 px towards the facing side.
void PaintFace(QPainter& p, const Pose& pose, const Style& st) {
  const QPointF h = pose.headCentre;
  FillPart(p, pose.head, st.skin);
  if (pose.facing == Facing::Up) {
    // From behind: hair under the cap, and the ears.
    p.save();
    p.setClipPath(pose.head);
    p.setPen(Qt::NoPen);
    p.setBrush(st.hair);
    p.drawEllipse(QRectF(h.x() - 15, h.y() - 10, 30, 22));
    p.restore();
    p.setBrush(st.skin);
    p.setPen(QPen(Shade(st.skin, -0.45), 1));
    p.drawEllipse(QPointF(h.x() - 14, h.y() + 1), 2.5, 3.5);
    p.drawEllipse(QPointF(h.x() + 14, h.y() + 1), 2.5, 3.5);
    return;
  }
  // Fringe of hair under the cap.
  p.save();
  p.setClipPath(pose.head);
  p.setPen(Qt::NoPen);
  p.setBrush(st.hair);
  // The fringe is shifted 6 px away from the facing side, towards the back of the head.
  p.drawEllipse(QRectF(h.x() - 16 - pose.side * 6, h.y() - 16, 32, 12));
  p.restore();
  const double look = pose.side * 5;
  const QPointF eyes[2] = {QPointF(h.x() - 6 + look, h.y() + 1), QPointF(h.x() + 6 + look, h.y() + 1)};
  // A side view draws a single eye: index 1 when side > 0, index 0 when side < 0. Facing left, for
  // example, eyes[0] at h.x - 11 is drawn and eyes[1] is skipped.
  const int eyeCount = pose.side == 0 ? 2 : 1;
  for (int i = 0; i < 2; ++i) {
    if (eyeCount == 1 && i != (pose.side > 0 ? 1 : 0)) continue;
    p.setPen(QPen(QColor(90, 70, 60), 0.9));
    p.setBrush(Qt::white);
    p.drawEllipse(eyes[i], 3.8, 4.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 44, 70));
    // The pupil and its white catchlight are nudged 1.2 px towards the facing side.
    p.drawEllipse(eyes[i] + QPointF(pose.side * 1.2, 0.6), 2.2, 2.8);
    p.setBrush(Qt::white);
    p.drawEllipse(eyes[i] + QPointF(pose.side * 1.2 - 0.8, -0.4), 0.8, 0.8);
    if (st.glasses) {
      p.setPen(QPen(QColor(70, 60, 90), 1.2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(eyes[i], 5, 5);
    }
  }
  // The bridge joins the two 5 px lens rims, so it is drawn only when both eyes are.
  if (st.glasses && eyeCount == 2) {
    p.setPen(QPen(QColor(70, 60, 90), 1.2));
    p.drawLine(eyes[0] + QPointF(5, 0), eyes[1] - QPointF(5, 0));
  }
  // Rosy cheeks and a smile.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 130, 130, 120));
  // A front view gets both cheeks; a side view keeps only the cheek on the facing side.
  if (pose.side <= 0) p.drawEllipse(QPointF(h.x() - 9 + look, h.y() + 6), 2.6, 1.8);
  if (pose.side >= 0) p.drawEllipse(QPointF(h.x() + 9 + look, h.y() + 6), 2.6, 1.8);
  if (st.beard) {
    // A crescent between two quad curves that start 9 px either side of centre and dip to 20 and
    // 10 px below it; it is clipped to the head and drawn with the NoPen set for the cheeks.
    QPainterPath beard;
    beard.moveTo(h.x() - 9 + look * 0.6, h.y() + 5);
    beard.quadTo(h.x() + look * 0.6, h.y() + 20, h.x() + 9 + look * 0.6, h.y() + 5);
    beard.quadTo(h.x() + look * 0.6, h.y() + 10, h.x() - 9 + look * 0.6, h.y() + 5);
    p.save();
    p.setClipPath(pose.head);
    p.setBrush(st.hair);
    p.drawPath(beard);
    p.restore();
  }
  p.setPen(QPen(QColor(150, 60, 60), 1.3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree: the arc runs from 200° to 340°, along the lower part of
  // the 8 × 5 box, which reads as a smile.
  p.drawArc(QRectF(h.x() - 4 + look * 1.1, h.y() + 3, 8, 5), 200 * 16, 140 * 16);
  if (st.bow) {
    // The bow sits above the head, in the hat-trim colour, shifted against the facing by 0.4 ×
    // look.
    const QPointF b(h.x() + 10 - look * 0.4, h.y() - 8);
    p.setPen(QPen(Shade(st.hatTrim, -0.5), 0.8));
    p.setBrush(st.hatTrim);
    p.drawPolygon(QPolygonF({b, b + QPointF(-5, -3), b + QPointF(-5, 3)}));
    p.drawPolygon(QPolygonF({b, b + QPointF(5, -3), b + QPointF(5, 3)}));
    p.drawEllipse(b, 1.5, 1.5);
  }
}

// Fills the tunic, then, with the body path as clip, paints a 4 px hem at the bottom and an
// optional 3 px belt 9 px below the top. It also paints two buttons 6 px apart, left out from
// behind and shifted 5 px towards the facing side.
void PaintBody(QPainter& p, const Pose& pose, const Style& st) {
  FillPart(p, pose.body, st.tunic);
  const QRectF box = pose.body.boundingRect();
  p.save();
  p.setClipPath(pose.body);
  p.setPen(Qt::NoPen);
  p.setBrush(st.tunicTrim);
  p.drawRect(QRectF(box.left(), box.bottom() - 4, box.width(), 4));
  if (st.belt) p.drawRect(QRectF(box.left(), box.top() + 9, box.width(), 3));
  if (st.buttons && pose.facing != Facing::Up) {
    for (int i = 0; i < 2; ++i) p.drawEllipse(QPointF(box.center().x() + pose.side * 5, box.top() + 5 + i * 6), 1.5, 1.5);
  }
  p.restore();
}

// Back-to-front order: the back foot and arm go under the body, the front ones over it, and the
// hat last, so it covers the top of the head.
void PaintHero(QPainter& p, const Pose& pose, const Style& st) {
  FillPart(p, pose.footBack, st.shoes);
  FillPart(p, pose.armBack, st.skin);
  PaintBody(p, pose, st);
  FillPart(p, pose.footFront, st.shoes);
  FillPart(p, pose.armFront, st.skin);
  PaintFace(p, pose, st);
  PaintHat(p, pose, st);
}

// Each entry fills Style in declaration order: seven colours, the pattern, then glasses, beard,
// bow, belt and buttons. Phil's trailing true, false, false, false, true therefore turns on
// glasses and buttons.
const Style kHeroes[6] = {
    // Pimkin: the orange cap and green tunic.
    {QColor(246, 140, 40), QColor(255, 230, 120), QColor(252, 214, 180), QColor(170, 96, 50), QColor(70, 176, 80),
     QColor(40, 120, 60), QColor(150, 86, 44), Style::Band, false, false, false, true, false},
    // Ernie: a starry blue cap over a yellow smock.
    {QColor(54, 104, 220), QColor(255, 236, 90), QColor(246, 204, 170), QColor(120, 80, 50), QColor(250, 210, 60),
     QColor(220, 150, 40), QColor(90, 70, 140), Style::Stars, false, false, false, false, true},
    // Gertrude: a spotted pink cap, a bow and a purple dress.
    {QColor(240, 110, 170), QColor(255, 255, 255), QColor(252, 220, 196), QColor(236, 190, 80), QColor(160, 80, 200),
     QColor(250, 170, 230), QColor(200, 60, 100), Style::Dots, false, false, true, false, false},
    // Phil: a striped green cap, glasses and a red jumper.
    {QColor(60, 170, 110), QColor(240, 250, 240), QColor(236, 190, 150), QColor(90, 64, 44), QColor(220, 60, 60),
     QColor(250, 200, 200), QColor(80, 80, 96), Style::Stripes, true, false, false, false, true},
    // Julius: a deep purple cap with a gold band, and a grey beard.
    {QColor(120, 60, 170), QColor(250, 200, 60), QColor(244, 206, 176), QColor(206, 206, 214), QColor(40, 160, 170),
     QColor(250, 200, 60), QColor(110, 70, 50), Style::Band, false, true, false, true, false},
    // Cappy: a red cap with a white peak band, and blue overalls.
    {QColor(230, 50, 50), QColor(250, 250, 250), QColor(230, 180, 140), QColor(60, 50, 46), QColor(60, 110, 210),
     QColor(250, 220, 80), QColor(140, 90, 50), Style::Peak, false, false, false, false, true},
};

}  // namespace

// Strips start black and the mask starts white. Each frame's picture is copied to x = f × 80, so a
// strip of 20 frames is 1600 px wide.
Pictures HeroPictures() {
  const QSize frameSize(kHeroFrameWidth, kHeroFrameHeight);
  const int stripWidth = kHeroFrameWidth * kHeroFrames;
  QImage mask = Blank(stripWidth, kHeroFrameHeight, Qt::white);
  QImage strips[6];
  for (QImage& strip : strips) strip = Blank(stripWidth, kHeroFrameHeight, Qt::black);
  for (int f = 0; f < kHeroFrames; ++f) {
    // One Pose and one outline per frame serve all six heroes.
    const Pose pose = MakePose(f);
    const QPainterPath outline = pose.Outline();
    for (int h = 0; h < 6; ++h) {
      const Sprite sprite = MakeSprite(frameSize, outline, [&](QPainter& p) { PaintHero(p, pose, kHeroes[h]); });
      QPainter p(&strips[h]);
      p.drawImage(f * kHeroFrameWidth, 0, sprite.picture);
      // Only the first hero's mask is copied, since every hero in a frame has the same outline.
      if (h == 0) {
        QPainter m(&mask);
        m.drawImage(f * kHeroFrameWidth, 0, sprite.mask);
      }
    }
  }
  Pictures out;
  // The first strip is named pkanim with no number; h + 1 names the others pkanim2 to pkanim6.
  out.push_back({"pkanim", strips[0], false, true});
  for (int h = 1; h < 6; ++h) out.push_back({QStringLiteral("pkanim%1").arg(h + 1), strips[h], false, true});
  out.push_back({"pkanimm", mask, true});
  return out;
}

}  // namespace imagegen
