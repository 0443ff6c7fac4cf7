/*
 * Shared painting helpers for the scene pictures: a small pseudo-random source, blank pictures,
 * smooth render hints, and scenery such as clouds, a sun, hills, meadow details, stars, twinkles
 * and shadowed text. The drawing helpers other than BeginSmooth either bracket their changes with
 * save and restore or change nothing but what they fill, so callers keep their pen, brush and
 * opacity. The scatter helpers take a seed and draw their positions from a Dice built with it.
 */
#include "tools/scenegen/scene.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace scenegen {

// One xorshift step with shifts 13, 17 and 5; the low 24 bits divided by 2^24 give a value from 0
// up to, but never reaching, 1.
double Dice::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return (state_ & 0xFFFFFF) / double(0x1000000);
}

QImage NewPicture(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

void BeginSmooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void FillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

void DrawCloud(QPainter& p, double cx, double cy, double w, double opacity) {
  p.save();
  p.setOpacity(opacity);
  p.setPen(Qt::NoPen);
  // Puff offsets and radii are fractions of w, so one table draws clouds of any width; h only sets
  // how far the shade drops.
  const double h = w * 0.32;
  // Shade first, a little lower and to the right, then the lit puffs.
  const struct { double dx, dy, r; } puffs[] = {
      {-0.30, 0.05, 0.20}, {-0.10, -0.10, 0.25}, {0.15, -0.05, 0.22}, {0.33, 0.07, 0.16},
      {0.02, 0.10, 0.22}};
  p.setBrush(QColor(200, 215, 235));
  // Each shade puff sits 0.02 w to the right of and 0.12 h below its lit twin and is a little
  // larger, so a rim of shade shows along the lower right.
  for (const auto& puff : puffs)
    p.drawEllipse(QPointF(cx + puff.dx * w + w * 0.02, cy + puff.dy * w + h * 0.12), puff.r * w,
                  puff.r * w * 0.85);
  for (const auto& puff : puffs) {
    QPointF c(cx + puff.dx * w, cy + puff.dy * w);
    // The gradient's centre is moved up and left, so each puff is brightest toward its top left.
    QRadialGradient g(c - QPointF(puff.r * w * 0.4, puff.r * w * 0.4), puff.r * w * 1.4);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(226, 236, 248));
    p.setBrush(g);
    p.drawEllipse(c, puff.r * w * 0.92, puff.r * w * 0.78);
  }
  p.restore();
}

void DrawSun(QPainter& p, double cx, double cy, double r) {
  p.save();
  p.setPen(Qt::NoPen);
  // A translucent glow 2.6 times the radius fades to nothing under the disc, whose highlight sits
  // up and left of its centre.
  QRadialGradient glow(QPointF(cx, cy), r * 2.6);
  glow.setColorAt(0, QColor(255, 250, 200, 200));
  glow.setColorAt(0.4, QColor(255, 240, 160, 90));
  glow.setColorAt(1, QColor(255, 240, 160, 0));
  p.setBrush(glow);
  p.drawEllipse(QPointF(cx, cy), r * 2.6, r * 2.6);
  QRadialGradient disc(QPointF(cx - r * 0.3, cy - r * 0.3), r * 1.2);
  disc.setColorAt(0, QColor(255, 255, 220));
  disc.setColorAt(1, QColor(255, 214, 70));
  p.setBrush(disc);
  p.drawEllipse(QPointF(cx, cy), r, r);
  p.restore();
}

void DrawHill(QPainter& p, double x0, double x1, double crest, double bottom, double wave,
              const QColor& colour, int seed) {
  Dice dice(seed);
  const double phase = dice.Range(0, 6.28);
  const double freq = dice.Range(1.2, 2.2);
  QPainterPath path;
  path.moveTo(x0, bottom);
  const int steps = 60;
  // There are steps + 1 points, so the edge reaches both x0 and x1. The edge is crest minus two
  // sine waves, the second one 0.3 as tall and faster, so it rises at most 1.3 × wave above crest.
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    const double x = x0 + (x1 - x0) * t;
    const double y = crest - wave * std::sin(phase + t * freq * 3.14159) -
                     wave * 0.3 * std::sin(phase * 2 + t * freq * 7.0);
    path.lineTo(x, y);
  }
  path.lineTo(x1, bottom);
  path.closeSubpath();
  // The gradient runs diagonally from the wave's top down to bottom, lighter above and darker
  // below.
  QLinearGradient g(QPointF(x0, crest - wave), QPointF(x0 + (x1 - x0) * 0.3, bottom));
  g.setColorAt(0, colour.lighter(125));
  g.setColorAt(1, colour.darker(130));
  p.save();
  p.setPen(QPen(colour.darker(140), 1.5));
  p.setBrush(g);
  p.drawPath(path);
  p.restore();
}

void DrawMeadowDetails(QPainter& p, const QRectF& band, int count, int seed) {
  Dice dice(seed);
  p.save();
  const QColor petals[] = {QColor(255, 90, 110), QColor(255, 230, 80), Qt::white,
                           QColor(180, 120, 255), QColor(255, 150, 60)};
  for (int i = 0; i < count; ++i) {
    const double x = dice.Range(band.left(), band.right());
    const double y = dice.Range(band.top(), band.bottom());
    // Details grow with depth: s runs from 2 at the band's top to 6 at its bottom, and the max
    // keeps a band thinner than 1 from dividing by a tiny height.
    const double s = 2.0 + 4.0 * (y - band.top()) / std::max(1.0, band.height());
    // About 55% of the details are three-stroke grass tufts; the rest are five-petal flowers with
    // a yellow centre.
    if (dice.Next() < 0.55) {
      p.setPen(QPen(palette::kGrassDark, 1.2));
      p.drawLine(QPointF(x, y), QPointF(x - s * 0.5, y - s * 1.6));
      p.drawLine(QPointF(x, y), QPointF(x + s * 0.1, y - s * 2.0));
      p.drawLine(QPointF(x, y), QPointF(x + s * 0.6, y - s * 1.4));
    } else {
      const QColor c = petals[int(dice.Next() * 5) % 5];
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * 3.14159 / 5;
        p.drawEllipse(QPointF(x + std::cos(a) * s * 0.55, y + std::sin(a) * s * 0.55), s * 0.45,
                      s * 0.45);
      }
      p.setBrush(QColor(255, 210, 40));
      p.drawEllipse(QPointF(x, y), s * 0.35, s * 0.35);
    }
  }
  p.restore();
}

QPainterPath StarPath(double cx, double cy, double outer, double inner, double turnDegrees) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    // The vertices come every 36 degrees, switching between outer and inner radius and turned by
    // turnDegrees; with y pointing down, 0 puts the first point to the right and -90 puts it
    // straight up.
    const double a = (turnDegrees + i * 36.0) * 3.14159265 / 180.0;
    const double r = (i % 2 == 0) ? outer : inner;
    const QPointF pt(cx + std::cos(a) * r, cy + std::sin(a) * r);
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

void DrawGoldStar(QPainter& p, double cx, double cy, double outer, double turnDegrees) {
  p.save();
  // The inner radius is 0.45 of the outer one, and the outline grows with the star but never goes
  // below 1 pixel.
  const QPainterPath star = StarPath(cx, cy, outer, outer * 0.45, turnDegrees);
  QRadialGradient g(QPointF(cx - outer * 0.35, cy - outer * 0.35), outer * 1.4);
  g.setColorAt(0, QColor(255, 252, 210));
  g.setColorAt(0.45, palette::kGold.lighter(115));
  g.setColorAt(1, palette::kGoldDark);
  p.setBrush(g);
  p.setPen(QPen(palette::kGoldDark.darker(120), std::max(1.0, outer * 0.08)));
  p.drawPath(star);
  p.restore();
}

void DrawTwinkle(QPainter& p, double cx, double cy, double size, const QColor& colour) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  QPainterPath path;
  // Four points at distance size, joined by curves pulled in toward the centre by k = 0.18 × size,
  // give a slim four-pointed sparkle.
  const double k = size * 0.18;
  path.moveTo(cx, cy - size);
  path.quadTo(cx + k, cy - k, cx + size, cy);
  path.quadTo(cx + k, cy + k, cx, cy + size);
  path.quadTo(cx - k, cy + k, cx - size, cy);
  path.quadTo(cx - k, cy - k, cx, cy - size);
  p.drawPath(path);
  p.restore();
}

void ScatterTwinkles(QPainter& p, const QRectF& area, int count, int seed, const QColor& colour,
                     double maxSize) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    const double x = dice.Range(area.left(), area.right());
    const double y = dice.Range(area.top(), area.bottom());
    const double s = dice.Range(maxSize * 0.3, maxSize);
    QColor c = colour;
    // Each twinkle gets its own size, from 30% up to all of maxSize, and its own opacity, from
    // 0.55 to 1.
    c.setAlphaF(dice.Range(0.55, 1.0));
    DrawTwinkle(p, x, y, s, c);
  }
}

QFont GameFont(double pixelSize, bool bold, bool italic) {
  QFont font(QStringLiteral("Liberation Serif"));
  // The pixel size is rounded and kept at 1 or more, so 0.3 becomes 1 and 12.6 becomes 13.
  font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

void DrawShadowedText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                      const QColor& face, const QColor& shadow, double offset) {
  p.save();
  p.setFont(font);
  p.setPen(shadow);
  // The shadow is drawn first, moved down and right by offset, so the face text lands over it.
  p.drawText(r.translated(offset, offset), Qt::AlignCenter, text);
  p.setPen(face);
  p.drawText(r, Qt::AlignCenter, text);
  p.restore();
}

}  // namespace scenegen
