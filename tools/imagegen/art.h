#pragma once
#include "tools/common/shading.h"
// Shared drawing kit of the picture generator: the stored tile size, the one
// palette, a seeded noise source, and the sprite maker that draws a shape's
// picture and mask from the same path.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QString>

#include <functional>
#include <vector>

namespace imagegen {

// Every board picture is stored S x S pixels.
inline constexpr int S = 64;

// One generated file: its name in images/ (without ".jpg") and its pixels.
// Masks, and pictures drawn through one, are stored at full quality so that
// JPEG ringing leaves no halo round their edges.
struct Picture {
  QString name;
  QImage image;
  bool isMask = false;
  bool throughMask = false;
};
using Pictures = std::vector<Picture>;

// The palette. Light always falls from the top-left.
namespace pal {
inline const QColor kOutline(62, 44, 38);       // the warm dark edge of sprites
inline const QColor kGrass(112, 188, 72);
inline const QColor kGrassDark(78, 150, 52);
inline const QColor kGrassLight(160, 218, 96);
inline const QColor kSoil(150, 108, 66);
inline const QColor kSoilDark(112, 78, 48);
inline const QColor kWater(52, 128, 214);
inline const QColor kWaterDeep(36, 98, 186);
inline const QColor kWaterLight(128, 190, 246);
inline const QColor kStone(176, 176, 184);
inline const QColor kStoneDark(132, 132, 144);
inline const QColor kStoneLight(212, 212, 220);
inline const QColor kSand(236, 208, 140);
inline const QColor kSandDark(208, 174, 106);
inline const QColor kIce(206, 238, 252);
inline const QColor kIceDark(160, 208, 236);
inline const QColor kWood(184, 124, 68);
inline const QColor kWoodDark(136, 86, 44);
inline const QColor kWoodLight(216, 160, 96);
inline const QColor kRock(150, 128, 108);
inline const QColor kRockDark(112, 94, 80);
inline const QColor kRockLight(186, 166, 146);
inline const QColor kMetal(168, 176, 190);
inline const QColor kMetalDark(104, 112, 128);
inline const QColor kBrick(186, 76, 52);
inline const QColor kMortar(214, 196, 170);
inline const QColor kCrystalRed(232, 44, 60);
inline const QColor kCrystalTeal(24, 200, 190);
inline const QColor kCrystalYellow(250, 210, 40);
inline const QColor kCrystalPurple(150, 70, 220);
}  // namespace pal

// A seeded random source, so every build draws the same pictures.
class Noise {
 public:
  explicit Noise(quint32 seed) : gen_(seed) {}
  double Unit() { return gen_.generateDouble(); }
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  int Int(int lo, int hiInclusive) { return lo + static_cast<int>(gen_.bounded(hiInclusive - lo + 1)); }

 private:
  QRandomGenerator gen_;
};

using tools::Shade;
// A colour with a little random variation of its brightness.
QColor Jitter(const QColor& c, Noise& noise, double spread);

// A new square image filled with one colour.
QImage Blank(int width, int height, const QColor& fill);

// A picture drawn through a mask, and that mask.
struct Sprite {
  QImage picture;  // black outside the shape
  QImage mask;     // white outside, black under the shape
};

// Draws a masked sprite. The mask is the shape's path rasterised without
// smoothing; the picture is what `paint` draws, kept on exactly those pixels,
// on a base of the outline colour, with an outline of `outlineWidth` inside
// the edge (none when it is 0).
// Inside colours are kept away from black, so the shape's edge never blurs
// into the black around it.
Sprite MakeSprite(QSize size, const QPainterPath& shape, const std::function<void(QPainter&)>& paint,
                  const QColor& outline = pal::kOutline, double outlineWidth = 1.6);

// Keeps the picture only where the mask is black; elsewhere pure black.
QImage ApplyMask(const QImage& art, const QImage& mask);

// The shape rasterised as a mask: white outside, black inside, hard edge.
QImage MaskOf(QSize size, const QPainterPath& shape);

using tools::LitBall;

// Speckles of the given colour scattered over the whole image.
void Speckle(QImage& image, Noise& noise, int count, const QColor& colour, double spread);

}  // namespace imagegen
