#pragma once
// Painting helpers shared by every scene picture: the game's palette, skies,
// clouds, hills, sparkles, star shapes and shadowed lettering. The light
// always comes from the top left.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace scenegen {

// The palette shared with the board pictures.
namespace palette {
inline const QColor kGrass{92, 184, 58};
inline const QColor kGrassDark{52, 128, 40};
inline const QColor kGrassLight{150, 220, 96};
inline const QColor kStone{154, 154, 160};
inline const QColor kStoneDark{96, 98, 110};
inline const QColor kStoneLight{200, 200, 206};
inline const QColor kWater{58, 142, 220};
inline const QColor kSky{110, 180, 245};
inline const QColor kSkyDeep{40, 96, 200};
inline const QColor kGold{232, 184, 48};
inline const QColor kGoldLight{255, 232, 140};
inline const QColor kGoldDark{150, 100, 20};
inline const QColor kParchment{243, 227, 181};
inline const QColor kParchmentDark{200, 165, 105};
inline const QColor kHero{255, 176, 32};
inline const QColor kHeroLight{255, 226, 110};
inline const QColor kHeroDark{214, 112, 10};
inline const QColor kRobe{60, 80, 200};
inline const QColor kRobeDark{36, 44, 130};
}  // namespace palette

// An RGB picture filled with one colour.
QImage NewPicture(int width, int height, const QColor& fill = Qt::black);

// A painter with antialiasing switched on.
void BeginSmooth(QPainter& p);

// A vertical gradient over the rectangle, from top colour to bottom colour.
void FillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);

// A soft white cloud centred at (cx, cy), about w wide.
void DrawCloud(QPainter& p, double cx, double cy, double w, double opacity = 0.95);

// A sun with a soft glow.
void DrawSun(QPainter& p, double cx, double cy, double r);

// A rolling hill: its crest follows a gentle wave between x0 and x1 at height
// crest; it is filled down to bottom and lit from the top left.
void DrawHill(QPainter& p, double x0, double x1, double crest, double bottom, double wave,
              const QColor& colour, int seed);

// Grass tufts and little flowers along a band of ground.
void DrawMeadowDetails(QPainter& p, const QRectF& band, int count, int seed);

// A five-pointed star outline centred at (cx, cy).
QPainterPath StarPath(double cx, double cy, double outer, double inner, double turnDegrees = -90);

// A gold star with a bright top-left face and a darker rim.
void DrawGoldStar(QPainter& p, double cx, double cy, double outer, double turnDegrees = -90);

// A four-ray twinkle.
void DrawTwinkle(QPainter& p, double cx, double cy, double size, const QColor& colour);

// Small random twinkles scattered over the rectangle (night skies, magic).
void ScatterTwinkles(QPainter& p, const QRectF& area, int count, int seed, const QColor& colour,
                     double maxSize);

// Text with a dark drop shadow to the lower right, centred in the rectangle.
void DrawShadowedText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                      const QColor& face, const QColor& shadow, double offset);

// The game's lettering: a bold serif face of the given pixel size.
QFont GameFont(double pixelSize, bool bold = true, bool italic = false);

// A small deterministic random source, so every build paints the same picture.
class Dice {
 public:
  explicit Dice(unsigned seed) : state_(seed * 2654435761u + 1u) {}
  double Next();                      // uniform in [0, 1)
  double Range(double lo, double hi)  // uniform in [lo, hi)
  {
    return lo + (hi - lo) * Next();
  }

 private:
  unsigned state_;
};

}  // namespace scenegen
