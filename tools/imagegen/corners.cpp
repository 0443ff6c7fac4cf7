/*
 * Builds the rounded corner pieces where water meets land. CornerShape cuts, for corner k, the
 * sliver between the tile's corner and an arc of radius kCornerRadius whose centre ArcCentre puts
 * kCornerRadius in from both edges. CornerPictures turns that shape into a mask and, through
 * CornerSprite, fills it with each floor texture and strokes the arc in an edge colour. Grass
 * takes its texture from GrassWithLip, which first paints a band of soil along the arc.
 */
#include "tools/imagegen/corners.h"

#include "tools/imagegen/floors.h"

namespace imagegen {

namespace {

// The centre of the arc that rounds corner k off.
QPointF ArcCentre(int corner) {
  // Corner 4 and any value other than 1 to 3 fall to the default, the bottom-left centre.
  const double r = kCornerRadius;
  switch (corner) {
    case 1: return {r, r};
    case 2: return {S - r, r};
    case 3: return {S - r, S - r};
    default: return {r, S - r};
  }
}

struct Edge {
  QColor colour;
  double width;
};

Sprite CornerSprite(int corner, const QImage& texture, const Edge& edge) {
  const QPainterPath shape = CornerShape(corner);
  const QPointF centre = ArcCentre(corner);
  return MakeSprite(
      QSize(S, S), shape,
      [&](QPainter& p) {
        p.drawImage(0, 0, texture);
        if (edge.width > 0) {
          p.setBrush(Qt::NoBrush);
          // The stroke is centred on the arc, so half of it lies in the disc outside the corner
          // shape; doubling the width leaves edge.width on the shape's side.
          p.setPen(QPen(edge.colour, edge.width * 2));
          p.drawEllipse(centre, kCornerRadius, kCornerRadius);
        }
      },
      edge.colour, 0);
}

// Grass pushed into water keeps the soil lip that every patch edge shows.
QImage GrassWithLip(int corner) {
  QImage image = GrassTile();
  Noise noise(250 + corner);
  QImage soil = Blank(S, S, pal::kSoil);
  Speckle(soil, noise, 200, pal::kSoilDark, 0.12);
  QPainterPath lip;
  lip.addRect(0, 0, S, S);
  QPainterPath inner;
  inner.addEllipse(ArcCentre(corner), kCornerRadius + kGrassLip, kCornerRadius + kGrassLip);
  // Only the ring between kCornerRadius and kCornerRadius + kGrassLip from the centre lies both
  // inside this disc and inside the corner shape, so that ring is the soil that shows.
  lip = lip.intersected(inner);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setClipPath(lip);
  p.drawImage(0, 0, soil);
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(pal::kGrassDark, 2.2));
  p.drawEllipse(ArcCentre(corner), kCornerRadius + kGrassLip, kCornerRadius + kGrassLip);
  return image;
}

}  // namespace

QPainterPath CornerShape(int corner) {
  const double r = kCornerRadius;
  const QPointF centre = ArcCentre(corner);
  QRectF square;
  switch (corner) {
    case 1: square = QRectF(0, 0, r, r); break;
    case 2: square = QRectF(S - r, 0, r, r); break;
    case 3: square = QRectF(S - r, S - r, r, r); break;
    default: square = QRectF(0, S - r, r, r); break;
  }
  QPainterPath box;
  box.addRect(square);
  QPainterPath disc;
  disc.addEllipse(centre, r, r);
  // For corner 1, with r as the radius, the square (0,0)-(r,r) minus the disc around (r,r) leaves
  // the curved wedge touching (0,0).
  return box.subtracted(disc);
}

Pictures CornerPictures() {
  Pictures out;
  const QImage water = WaterTile();
  const QImage stone = StoneTile();
  const QImage rock = RockTile();
  const QImage sand = SandTile();
  const QImage ice = IceTile();
  // Seven pictures per corner, 28 in all; the textures are made once, but grass is rebuilt per
  // corner because its lip follows that corner's arc.
  for (int k = 1; k <= 4; ++k) {
    const QString n = QString::number(k);
    out.push_back({"cornermask" + n, MaskOf(QSize(S, S), CornerShape(k)), true});
    out.push_back({"watercorner" + n, CornerSprite(k, water, {QColor(196, 228, 252), 1.2}).picture, false, true});
    out.push_back({"stonecorner" + n, CornerSprite(k, stone, {QColor(64, 64, 72), 1.2}).picture, false, true});
    out.push_back({"rockcorner" + n, CornerSprite(k, rock, {pal::kRockDark, 1.2}).picture, false, true});
    out.push_back({"sandcorner" + n, CornerSprite(k, sand, {pal::kSandDark, 1.2}).picture, false, true});
    out.push_back({"icecorner" + n, CornerSprite(k, ice, {QColor(250, 254, 255), 1.2}).picture, false, true});
    out.push_back({"grasscorner" + n, CornerSprite(k, GrassWithLip(k), {pal::kSoilDark, 0.8}).picture, false, true});
  }
  return out;
}

}  // namespace imagegen
