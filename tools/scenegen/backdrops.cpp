// Full-screen backdrops: the sky behind menus and the paddle game, the title
// picture, the end screen the heroes parade over, and one background for each
// tower's level grid.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

#include "tools/scenegen/catalogue.h"
#include "tools/scenegen/figures.h"
#include "tools/scenegen/heroes.h"
#include "tools/scenegen/scene.h"

namespace scenegen {

namespace {

// Every picture in this file is 800 by 600 pixels, and all the positions below are in these
// pixels.
constexpr int kW = 800;
constexpr int kH = 600;

// The sky behind the menus, the ceremony and the paddle game. Its upper part
// is left clear, deep blue sky, so that the headings and the ceremony's white
// words printed there read well at every screen size; the sun and the clouds
// keep below it.
QImage SkyBack() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  FillVertical(p, image.rect(), palette::kSkyDeep, QColor(160, 210, 250));
  // The sun at y 268 and the highest cloud at y 300 sit at or below the middle of the 600-pixel
  // height, leaving the upper part as plain sky.
  DrawSun(p, 712, 268, 36);
  DrawCloud(p, 190, 300, 210, 0.9);
  DrawCloud(p, 560, 410, 250, 0.8);
  DrawCloud(p, 120, 480, 190, 0.75);
  DrawCloud(p, 400, 545, 160, 0.7);
  DrawCloud(p, 700, 540, 140, 0.7);
  return image;
}

// Lettering for the game's name: gold, outlined, with a soft shadow.
void DrawLogo(QPainter& p, const QString& text, double centreX, double baseline, double size) {
  // The text is centred by starting it half its advance left of centreX. It is drawn in three
  // layers, back to front: a shadow offset by 5% and 6% of the size (6.5 and 7.8 px at size 130),
  // a dark outline 8% of the size wide, and a gold fill with a thin pen. The fill covers the inner
  // half of the wide outline, so only its outer half shows.
  const QFont font = GameFont(size, true, true);
  QPainterPath letters;
  const QFontMetricsF metrics(font);
  letters.addText(QPointF(centreX - metrics.horizontalAdvance(text) / 2, baseline), font, text);
  // The painter's pen and brush are saved and restored, so the caller's settings come back
  // afterwards.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 30, 140));
  p.drawPath(letters.translated(size * 0.05, size * 0.06));
  p.setPen(QPen(QColor(90, 40, 0), size * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(letters);
  // The gold runs from three quarters of the size above the baseline down to the baseline. Above
  // and below that span the end colours continue unchanged.
  QLinearGradient gold(QPointF(0, baseline - size * 0.75), QPointF(0, baseline));
  gold.setColorAt(0, QColor(255, 252, 215));
  gold.setColorAt(0.45, palette::kGoldLight);
  gold.setColorAt(1, palette::kGold.darker(115));
  p.setPen(QPen(QColor(150, 80, 10), size * 0.02));
  p.setBrush(gold);
  p.drawPath(letters);
  p.restore();
}

QImage Title() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  // A magical evening sky, dark at the top so the menu reads, glowing at the horizon.
  QLinearGradient sky(QPointF(0, 0), QPointF(0, kH * 0.8));
  // The gradient ends at 480 px, four fifths of the height. Rows below it keep the last orange
  // stop, which is where the first hill begins.
  sky.setColorAt(0, QColor(16, 18, 70));
  sky.setColorAt(0.55, QColor(56, 40, 130));
  sky.setColorAt(0.85, QColor(170, 80, 140));
  sky.setColorAt(1, QColor(250, 150, 90));
  p.fillRect(image.rect(), sky);
  ScatterTwinkles(p, QRectF(0, 0, kW, kH * 0.5), 70, 3, QColor(255, 255, 230), 4);
  // The moon, up in the top-left light.
  p.setPen(Qt::NoPen);
  // The light's centre (82, 70) is set up and left of the disc's centre (90, 78), so the moon's
  // brightest spot lies toward its top-left edge.
  QRadialGradient moon(QPointF(82, 70), 40);
  moon.setColorAt(0, QColor(255, 255, 235));
  moon.setColorAt(1, QColor(235, 225, 170));
  p.setBrush(moon);
  p.drawEllipse(QPointF(90, 78), 30, 30);
  // Five towers on the hills, two left, three right, out of the menu's way.
  DrawHill(p, 0, kW, kH * 0.8, kH, 12, QColor(40, 70, 90), 21);
  const struct { double x, base, w, h; QColor roof; } towers[] = {
      {70, 500, 62, 300, QColor(70, 180, 80)},   {175, 490, 40, 190, QColor(240, 140, 40)},
      {610, 485, 34, 160, QColor(150, 90, 220)}, {690, 495, 44, 220, QColor(220, 60, 60)},
      {755, 505, 52, 270, QColor(90, 160, 240)}};
  for (const auto& t : towers) DrawTower(p, t.x, t.base, t.w, t.h, {t.roof, true, true, true});
  // The nearer hill is painted after the towers, so it lies in front of them.
  DrawHill(p, -20, kW + 20, kH * 0.86, kH, 10, QColor(46, 110, 56), 5);
  DrawMeadowDetails(p, QRectF(0, kH * 0.88, kW, kH * 0.12), 60, 8);
  // Pimkin waves from the lower right.
  PimkinLook look = PimkinSelf(Mood::Joyful);
  look.waving = true;
  look.lookX = -0.6;
  DrawPimkin(p, 690, 580, 81, look);
  // The logo and its sparkles come last, so they lie over everything else. The logo is centred at
  // x 400 on a baseline at y 150, and the sparkles fall within the logo's box.
  DrawLogo(p, QStringLiteral("Zellora"), kW / 2.0, 150, 130);
  ScatterTwinkles(p, QRectF(180, 30, 440, 140), 8, 17, Qt::white, 9);
  return image;
}

QImage EndScreen() {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  // Only the top 40% (240 px) gets this sky; the hill and the meadow cover the rest.
  FillVertical(p, QRectF(0, 0, kW, kH * 0.4), QColor(70, 150, 240), QColor(190, 225, 255));
  DrawSun(p, 100, 70, 36);
  // A rainbow over the freed land.
  const QColor bands[] = {QColor(240, 70, 70), QColor(250, 160, 50), QColor(250, 230, 70),
                          QColor(90, 200, 90), QColor(80, 140, 240), QColor(150, 90, 220)};
  p.setBrush(Qt::NoBrush);
  // There are six bands with radii from 330 down to 280. Each pen is 10 px wide, so neighbouring
  // bands touch. Qt arc angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half
  // round the centre (560, 300). An alpha of 150 lets the sky show through.
  for (int i = 0; i < 6; ++i) {
    QColor c = bands[i];
    c.setAlpha(150);
    p.setPen(QPen(c, 10));
    const double r = 330 - i * 10;
    p.drawArc(QRectF(560 - r, 300 - r, 2 * r, 2 * r), 0, 180 * 16);
  }
  DrawCloud(p, 330, 90, 170, 0.9);
  DrawCloud(p, 620, 130, 150, 0.85);
  // The five towers, far away on the horizon.
  const QColor roofs[] = {QColor(70, 180, 80), QColor(240, 140, 40), QColor(150, 90, 220),
                          QColor(220, 60, 60), QColor(90, 160, 240)};
  // The towers stand at x 420, 490, …, 700. Their bases alternate between 214 and 208, and their
  // heights cycle 90, 104, 118, 90, 104. The roof colours follow the title's five towers in the
  // same order.
  for (int i = 0; i < 5; ++i)
    DrawTower(p, 420 + i * 70, 214 - (i % 2) * 6, 18, 90 + (i % 3) * 14, {roofs[i], false, false, true});
  DrawHill(p, 0, kW, kH * 0.36, kH, 8, palette::kGrass.darker(112), 14);
  // The meadow the heroes walk across, between a third and two thirds down.
  QLinearGradient meadow(QPointF(0, kH * 0.36), QPointF(0, kH));
  meadow.setColorAt(0, palette::kGrass);
  meadow.setColorAt(1, palette::kGrassDark);
  // The meadow rectangle starts at 222 px and reaches the bottom edge: 222 + 378 = 600.
  p.fillRect(QRectF(0, kH * 0.37, kW, kH * 0.63), meadow);
  QPainterPath path;
  path.moveTo(0, kH * 0.42);
  path.cubicTo(kW * 0.3, kH * 0.38, kW * 0.6, kH * 0.46, kW, kH * 0.41);
  path.lineTo(kW, kH * 0.68);
  path.cubicTo(kW * 0.6, kH * 0.72, kW * 0.3, kH * 0.64, 0, kH * 0.69);
  path.closeSubpath();
  QLinearGradient lawn(QPointF(0, kH * 0.4), QPointF(0, kH * 0.7));
  lawn.setColorAt(0, palette::kGrassLight.lighter(108));
  lawn.setColorAt(1, palette::kGrassLight.darker(108));
  p.setPen(QPen(palette::kGrass.darker(115), 2));
  p.setBrush(lawn);
  p.drawPath(path);
  // There are three detail strips: one on the lawn band, one below it, and a thin one along the
  // meadow's top edge.
  DrawMeadowDetails(p, QRectF(0, kH * 0.45, kW, kH * 0.2), 50, 12);
  DrawMeadowDetails(p, QRectF(0, kH * 0.72, kW, kH * 0.26), 160, 9);
  DrawMeadowDetails(p, QRectF(0, kH * 0.37, kW, kH * 0.03), 40, 10);
  return image;
}

// One tower's level-grid background: its own sky and light around its tower.
struct TowerTheme {
  QString name;
  // skyTop and skyBottom are the two ends of the sky fill. hillFar is painted first and hill in
  // front of it; roof colours both towers, the small one a shade darker.
  QColor skyTop, skyBottom, hill, hillFar, roof;
  bool night = false;
  bool storm = false;
  bool snow = false;
  bool bouncing = false;
  bool upsideDown = false;
  // The seed feeds each random part. Offsets of +3, +5, +7 and +11 give the far hill, the meadow,
  // the near hill and the snow seeds of their own.
  int seed = 1;
};

QImage TowerScene(const TowerTheme& t) {
  QImage image = NewPicture(kW, kH);
  QPainter p(&image);
  BeginSmooth(p);
  FillVertical(p, image.rect(), t.skyTop, t.skyBottom);
  if (t.night) {
    ScatterTwinkles(p, QRectF(0, 0, kW, kH * 0.6), 90, t.seed, QColor(255, 255, 230), 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 225));
    // A second disc in the sky colour, lightened by 15% and set 20 px right and 12 px up, covers
    // most of the pale disc and leaves a crescent.
    p.drawEllipse(QPointF(110, 110), 44, 44);
    p.setBrush(t.skyTop.lighter(115));
    p.drawEllipse(QPointF(130, 98), 40, 40);
  } else if (!t.storm) {
    DrawSun(p, 100, 90, 42);
  }
  if (t.storm) {
    for (int i = 0; i < 6; ++i) {
      p.save();
      p.setOpacity(0.9);
      // The six clouds run from x 80 to 780 in steps of 140, with y alternating between 70 and
      // 120.
      DrawCloud(p, 80 + i * 140, 70 + (i % 2) * 50, 260, 0.85);
      p.restore();
    }
    // The dark wash tints the sky and the clouds. It comes before the bolt, hills and towers, so
    // those keep their full colour.
    p.fillRect(image.rect(), QColor(40, 20, 40, 90));
    QPainterPath bolt;
    bolt.moveTo(330, 110);
    bolt.lineTo(300, 210);
    bolt.lineTo(335, 205);
    bolt.lineTo(290, 320);
    bolt.lineTo(360, 190);
    bolt.lineTo(325, 195);
    bolt.lineTo(360, 110);
    bolt.closeSubpath();
    p.setPen(QPen(QColor(255, 255, 255, 200), 3));
    p.setBrush(QColor(255, 240, 120));
    p.drawPath(bolt);
  } else if (!t.night) {
    Dice dice(t.seed);
    for (int i = 0; i < 4; ++i)
      DrawCloud(p, dice.Range(200, 760), dice.Range(60, 260), dice.Range(140, 230), 0.85);
  }
  if (t.bouncing) {
    // Bright balls bounding across the sky on dotted arcs.
    const QColor balls[] = {QColor(240, 80, 80), QColor(255, 200, 40), QColor(80, 200, 110),
                            QColor(90, 140, 250)};
    for (int i = 0; i < 4; ++i) {
      const double x0 = 60 + i * 190;
      p.setPen(QPen(QColor(255, 255, 255, 170), 3, Qt::DotLine));
      p.setBrush(Qt::NoBrush);
      // Each arc's box is 220 high with its top at 120 (160 for odd i), so the arc's right end
      // sits at (x0 + 170, 230 or 270). That is exactly where the ball is drawn, so each ball ends
      // its dotted path.
      p.drawArc(QRectF(x0, 120 + i % 2 * 40, 170, 220), 0, 180 * 16);
      // The light's centre sits 8 px up and left of the ball's centre, with a radius of 24 against
      // the ball's 18, so the highlight falls at the upper left.
      QRadialGradient ball(QPointF(x0 + 170 - 8, 230 + i % 2 * 40 - 8), 24);
      ball.setColorAt(0, Qt::white);
      ball.setColorAt(1, balls[i]);
      p.setPen(QPen(balls[i].darker(150), 2));
      p.setBrush(ball);
      p.drawEllipse(QPointF(x0 + 170, 230 + i % 2 * 40), 18, 18);
    }
  }
  DrawHill(p, 0, kW, kH * 0.66, kH, 24, t.hillFar, t.seed + 3);
  // The main tower's base is at 504 px and the small one's at 432. The near hill painted next
  // covers both feet.
  DrawTower(p, 520, kH * 0.84, 120, 470, {t.roof, t.night, true, true});
  DrawTower(p, 180, kH * 0.72, 40, 170, {t.roof.darker(115), t.night, false, true});
  DrawHill(p, -20, kW + 20, kH * 0.82, kH, 18, t.hill, t.seed + 7);
  // Snow takes the place of the meadow details. Its 160 flakes fall anywhere over the whole
  // picture, sky included, and Pimkin is drawn over them.
  if (t.snow) {
    Dice dice(t.seed + 11);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
      p.setBrush(QColor(255, 255, 255, int(dice.Range(120, 230))));
      const double r = dice.Range(1.5, 4.0);
      p.drawEllipse(QPointF(dice.Range(0, kW), dice.Range(0, kH)), r, r);
    }
  } else {
    DrawMeadowDetails(p, QRectF(0, kH * 0.86, kW, kH * 0.13), 90, t.seed + 5);
  }
  // Pimkin looks up at the tower from the foot of the hill.
  PimkinLook look = PimkinSelf(t.storm || t.night ? Mood::Brave : Mood::Happy);
  look.lookX = 0.6;
  look.lookY = -0.6;
  DrawPimkin(p, 330, kH * 0.9 + 30, 75, look);
  // The painter is ended first, so the rotation works on the finished picture. A 180° turn puts
  // Pimkin and the hills at the top.
  p.end();
  if (t.upsideDown) return image.transformed(QTransform().rotate(180));
  return image;
}

}  // namespace

// The result has ten pictures in a fixed order: the sky, the title, the end screen, then the seven
// tower scenes, each paired with its name.
std::vector<Picture> BackdropPictures() {
  std::vector<Picture> out;
  out.push_back({QStringLiteral("skyback"), SkyBack()});
  out.push_back({QStringLiteral("zltitle"), Title()});
  out.push_back({QStringLiteral("endscreen"), EndScreen()});
  // The fields run name, skyTop, skyBottom, hill, hillFar, roof, then the night, storm, snow,
  // bouncing and upsideDown flags, then the seed. tower4 is stormy, tower5 is a snowy night,
  // towerbb bounces and towerp is upside down. Every theme has its own seed, from 1 to 7.
  const TowerTheme themes[] = {
      {QStringLiteral("tower1"), QColor(40, 110, 210), QColor(170, 220, 255), palette::kGrass,
       QColor(120, 190, 110), QColor(70, 180, 80), false, false, false, false, false, 1},
      {QStringLiteral("tower2"), QColor(170, 80, 40), QColor(255, 205, 120), QColor(120, 170, 60),
       QColor(190, 170, 90), QColor(240, 140, 40), false, false, false, false, false, 2},
      {QStringLiteral("tower3"), QColor(60, 40, 120), QColor(230, 150, 200), QColor(70, 130, 90),
       QColor(130, 110, 170), QColor(150, 90, 220), false, false, false, false, false, 3},
      {QStringLiteral("tower4"), QColor(60, 30, 40), QColor(200, 90, 60), QColor(90, 90, 70),
       QColor(120, 80, 70), QColor(220, 60, 60), false, true, false, false, false, 4},
      {QStringLiteral("tower5"), QColor(10, 16, 56), QColor(60, 90, 160), QColor(220, 230, 245),
       QColor(170, 190, 220), QColor(90, 160, 240), true, false, true, false, false, 5},
      {QStringLiteral("towerbb"), QColor(30, 150, 230), QColor(200, 240, 255), palette::kGrass,
       QColor(130, 200, 120), QColor(255, 200, 40), false, false, false, true, false, 6},
      {QStringLiteral("towerp"), QColor(120, 40, 150), QColor(255, 190, 120), QColor(60, 170, 150),
       QColor(200, 130, 190), QColor(250, 110, 190), false, false, false, false, true, 7}};
  for (const TowerTheme& theme : themes) out.push_back({theme.name, TowerScene(theme)});
  return out;
}

}  // namespace scenegen
