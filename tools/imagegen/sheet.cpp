/*
 * Lays every generated picture out on one PNG-ready contact sheet, showing each one the way the
 * board draws it. ContactSheet indexes the pictures by name as RGB32, puts pictures no wider than
 * S in a grid of double-size tiles, puts wider ones in full-width strips, and places a demo board
 * at twice its size below them. MaskFor picks a picture's mask from its name, and DrawMasked
 * applies that mask with the board's AND-then-OR rule over grass, so mask and picture mismatches
 * show by eye. DemoBoard builds a fixed patch of terrain and objects from the same named pictures,
 * adding stone edges and shore corners from each cell's neighbours.
 */
#include <QFont>
#include <QHash>

#include "tools/imagegen/catalogue.h"
#include "tools/imagegen/hero.h"

namespace imagegen {

namespace {

// The mask a picture is drawn through on the board, or "" for a copied one.
QString MaskFor(const QString& name) {
  static const QHash<QString, QString> masks = {
      {"e0", "emask"},           {"exitanim", "emask"},       {"column", "columnmask"},
      {"stalagmites", "stalagmitesmask"}, {"treestump", "treestumpmask"}, {"bush", "bushmask"},
      {"zapper-up", "zapper-up-m"}, {"zapper-down", "zapper-down-m"}, {"zapper-left", "zapper-left-m"},
      {"zapper-right", "zapper-right-m"}, {"boulder", "boulderm"}, {"bubble", "bubblem"},
      {"bubblesolid", "bubblem"}, {"spring", "springmask"}, {"bomb", "bombmask"}};
  // Corner pictures keep their corner number as a suffix, so "sandcorner2" maps to "cornermask2".
  // The hero strip's own mask is excluded so that it is not drawn through itself.
  if (masks.contains(name)) return masks.value(name);
  if (name.startsWith("pkanim") && name != "pkanimm") return "pkanimm";
  for (const char* kind : {"water", "stone", "rock", "sand", "ice", "grass"}) {
    const QString prefix = QString(kind) + "corner";
    if (name.startsWith(prefix)) return "cornermask" + name.mid(prefix.size());
  }
  return {};
}

// The board's way of drawing through a mask: AND the mask in, OR the picture.
void DrawMasked(QImage& target, QPoint at, const QImage& picture, const QImage& mask, QRect source) {
  // Each channel becomes (target AND mask) OR picture. A white mask over a black picture keeps the
  // target, while a black mask shows the picture alone; with d=200, m=0, p=90 the result is 90.
  // Target pixels outside the image are skipped, but source pixels are not checked.
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QPoint t = at + QPoint(x, y);
      if (!target.rect().contains(t)) continue;
      const QRgb d = target.pixel(t), m = mask.pixel(source.topLeft() + QPoint(x, y));
      const QRgb p = picture.pixel(source.topLeft() + QPoint(x, y));
      target.setPixel(t, qRgb((qRed(d) & qRed(m)) | qRed(p), (qGreen(d) & qGreen(m)) | qGreen(p),
                              (qBlue(d) & qBlue(m)) | qBlue(p)));
    }
  }
}

// The brush repeats the tile from the image origin, so a strip of any width gets a grass
// background as wide as itself.
QImage Tiled(const QImage& tile, int width, int height) {
  QImage out(width, height, QImage::Format_RGB32);
  QPainter p(&out);
  p.fillRect(out.rect(), QBrush(tile));
  return out;
}

// A small made-up patch of board, composed the way the play screen composes
// its cells, to see floors, corners and objects side by side.
QImage DemoBoard(const QHash<QString, QImage>& pics) {
  const QStringList terrain = {
      "G1 G2 G2 G3 WA WA WA ST ST ST", "G4 GR GR G6 WA WA WA ST ST ST", "G7 G8 G8 G9 WA WA SA SA ST ST",
      "WA WA WA WA WA SA SA SA IC IC", "WO WO WO WA WA WA SA IC IC IC", "RO RO RO RO WA WA P5 P5 IC IC",
      "RO RO SH FH SB BH P5 TR GV GH"};
  const QStringList objects = {
      "-- BU -- TS -- -- -- CO -- BW", "-- -- PL -- -- -- -- -- EX BW", "SM -- -- -- -- YB -- -- BT --",
      "-- -- -- -- -- -- RB -- CR CT", "WC BL -- -- -- -- -- CY CP --", "ZR -- SP BM -- -- -- -- FB BB",
      "ZU ZD ZL -- -- -- -- -- -- --"};
  const int cols = 10, rows = terrain.size();
  // Off-board positions give "". The stone-edge and corner tests treat that as "leave alone", so
  // the board's outer rim gets no edges or corners.
  auto code = [&](int x, int y) -> QString {
    if (x < 0 || y < 0 || x >= cols || y >= rows) return {};
    return terrain[y].split(' ')[x];
  };
  const QHash<QString, QString> floors = {
      {"WA", "water"}, {"G1", "grass01"}, {"G2", "grass02"}, {"G3", "grass03"}, {"G4", "grass04"},
      {"GR", "grass05"}, {"G6", "grass06"}, {"G7", "grass07"}, {"G8", "grass08"}, {"G9", "grass09"},
      {"GV", "grass10"}, {"GH", "grass11"}, {"ST", "stone"}, {"SA", "sand"}, {"IC", "ice"}, {"P5", "p5"},
      {"WO", "wood"}, {"TR", "trapdoor"}, {"SH", "shallowhole"}, {"FH", "filledhole"}, {"SB", "springboard"},
      {"BH", "bombhole"}, {"RO", "rock"}};
  // Index 0 is unused, so k matches the picture suffix: 1 top-left, 2 top-right, 3 bottom-right, 4
  // bottom-left.
  const QPoint corner[5] = {{}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  QImage board(cols * S, rows * S, QImage::Format_RGB32);
  QPainter p(&board);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < cols; ++x) {
      const QString c = code(x, y);
      QImage cell = pics.value(floors.value(c)).copy();
      // A stone cell gets a 3-pixel black line on each side whose on-board neighbour is not stone.
      if (c == "ST") {
        QPainter q(&cell);
        q.setPen(QPen(Qt::black, 3));
        if (!code(x - 1, y).isEmpty() && code(x - 1, y) != "ST") q.drawLine(0, 0, 0, S);
        if (!code(x + 1, y).isEmpty() && code(x + 1, y) != "ST") q.drawLine(S - 1, 0, S - 1, S);
        if (!code(x, y - 1).isEmpty() && code(x, y - 1) != "ST") q.drawLine(0, 0, S, 0);
        if (!code(x, y + 1).isEmpty() && code(x, y + 1) != "ST") q.drawLine(0, S, S, S);
      }
      // For each corner, the horizontal, vertical and diagonal neighbours must all qualify. For
      // example, G9 at x=3,y=2 has WA to its right, below and diagonally below-right, so k=3 draws
      // watercorner3 through cornermask3.
      for (int k : {4, 1, 2, 3}) {
        const QString h = code(x + corner[k].x(), y), v = code(x, y + corner[k].y());
        const QString d = code(x + corner[k].x(), y + corner[k].y());
        if (h.isEmpty() || v.isEmpty() || d.isEmpty()) continue;
        QString picture;
        if (c != "WA" && c != "WO" && h == "WA" && v == "WA" && d == "WA") picture = "watercorner";
        // A water cell gets a land corner only when all three neighbours are the same land code;
        // grass matches any G code.
        if (c == "WA" && h == v && v == d && h != "WA") {
          if (h == "ST") picture = "stonecorner";
          if (h == "RO") picture = "rockcorner";
          if (h == "SA") picture = "sandcorner";
          if (h == "IC") picture = "icecorner";
          if (h.startsWith('G')) picture = "grasscorner";
        }
        if (picture.isEmpty()) continue;
        const QString n = QString::number(k);
        DrawMasked(cell, {}, pics.value(picture + n), pics.value("cornermask" + n), QRect(0, 0, S, S));
      }
      p.drawImage(x * S, y * S, cell);
    }
  }
  // The floor painter is ended so the object pass can open its own painters on board.
  p.end();
  const QHash<QString, QString> things = {
      {"BU", "bush"}, {"TS", "treestump"}, {"CO", "column"}, {"SM", "stalagmites"}, {"EX", "e0"},
      {"BT", "button"}, {"FB", "flood button"}, {"BB", "bombbutton"}, {"YB", "bubble"}, {"RB", "boulder"},
      {"CR", "crystal-r"}, {"CT", "crystal-t"}, {"CY", "crystal-y"}, {"CP", "crystal-p"}, {"WC", "crate"},
      {"BL", "block"}, {"SP", "spring"}, {"BM", "bomb"}, {"ZR", "zapper-right"}, {"ZU", "zapper-up"},
      {"ZD", "zapper-down"}, {"ZL", "zapper-left"}};
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < cols; ++x) {
      const QString o = objects[y].split(' ')[x];
      QString name = things.value(o);
      // A wall with another wall directly below is drawn as its top. Column 9's pair at rows 0 and
      // 1 gives brickwalltop above brickwall.
      if (o == "BW") name = (y + 1 < rows && objects[y + 1].split(' ')[x] == "BW") ? "brickwalltop" : "brickwall";
      const QPoint at(x * S, y * S);
      if (o == "PL") {
        const QImage& strip = pics.value("pkanim");
        // Only the strip's first frame is used, scaled to the cell's width and four fifths of its
        // height. The mask is cut and scaled the same way, so the two stay aligned.
        const QImage frame = strip.copy(0, 0, kHeroFrameWidth, kHeroFrameHeight).scaled(S, S * 4 / 5);
        const QImage mask = pics.value("pkanimm").copy(0, 0, kHeroFrameWidth, kHeroFrameHeight).scaled(S, S * 4 / 5);
        DrawMasked(board, at, frame, mask, frame.rect());
        continue;
      }
      if (name.isEmpty()) continue;
      const QString maskName = MaskFor(name);
      if (maskName.isEmpty()) {
        QPainter(&board).drawImage(at, pics.value(name));
      } else {
        DrawMasked(board, at, pics.value(name), pics.value(maskName), QRect(0, 0, S, S));
      }
    }
  }
  return board;
}

}  // namespace

QImage ContactSheet(const Pictures& pictures) {
  QHash<QString, QImage> pics;
  // Converting once to RGB32 gives DrawMasked and the grass copies one pixel format to combine.
  for (const Picture& picture : pictures) pics.insert(picture.name, picture.image.convertToFormat(QImage::Format_RGB32));
  const QImage grass = pics.value("grass05");

  // A tile is shown at 2*S with 12 pixels of gap and a 16-pixel label band above it. The sheet is
  // widened if a full hero strip plus margin would not fit.
  const int cell = 2 * S + 12, label = 16, columns = 12;
  const int sheetWidth = std::max(columns * cell, kHeroFrameWidth * kHeroFrames + 20);
  QList<const Picture*> tiles, strips;
  for (const Picture& picture : pictures) {
    // Masks appear only as part of what they mask, except the corner masks, which get tiles of
    // their own.
    if (picture.isMask && !picture.name.startsWith("cornermask")) continue;
    (picture.image.width() > S ? strips : tiles).push_back(&picture);
  }
  // Rounds up, so 25 tiles in 12 columns take 3 rows.
  const int tileRows = (tiles.size() + columns - 1) / columns;
  const QImage demo = DemoBoard(pics);
  const int stripsTop = tileRows * (cell + label) + 10;
  const int demoTop = stripsTop + strips.size() * (kHeroFrameHeight + label + 8) + 10;
  // Each strip row is allowed kHeroFrameHeight plus label and gap, and the demo is drawn at twice
  // its size.
  QImage sheet(sheetWidth, demoTop + demo.height() * 2 + 10, QImage::Format_RGB32);
  sheet.fill(QColor(40, 40, 48));
  QPainter p(&sheet);
  QFont font("Liberation Sans");
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(Qt::white);
  for (int i = 0; i < tiles.size(); ++i) {
    const Picture& picture = *tiles[i];
    const QPoint at((i % columns) * cell + 6, (i / columns) * (cell + label) + label);
    QImage shown = pics.value(picture.name);
    const QString maskName = MaskFor(picture.name);
    if (!maskName.isEmpty()) {
      QImage onGrass = grass.copy();
      DrawMasked(onGrass, {}, shown, pics.value(maskName), QRect(0, 0, S, S));
      shown = onGrass;
    }
    p.drawImage(QRect(at, QSize(2 * S, 2 * S)), shown);
    p.drawText(QPoint(at.x(), at.y() - 4), picture.name);
  }
  for (int i = 0; i < strips.size(); ++i) {
    const Picture& picture = *strips[i];
    const int top = stripsTop + i * (kHeroFrameHeight + label + 8) + label;
    QImage shown = pics.value(picture.name);
    const QString maskName = MaskFor(picture.name);
    QImage back = Tiled(grass, shown.width(), shown.height());
    // emask covers a single S-wide frame, so a strip that uses it is masked one frame at a time.
    if (maskName == "emask") {
      for (int f = 0; f * S < shown.width(); ++f)
        DrawMasked(back, {f * S, 0}, shown.copy(f * S, 0, S, S), pics.value("emask"), QRect(0, 0, S, S));
    } else if (!maskName.isEmpty()) {
      DrawMasked(back, {}, shown, pics.value(maskName), shown.rect());
    } else {
      // A strip without a mask is shown as stored, with no grass behind it.
      back = shown;
    }
    p.drawImage(10, top, back);
    p.drawText(QPoint(10, top - 4), picture.name);
  }
  p.drawImage(QRect(10, demoTop, demo.width() * 2, demo.height() * 2), demo);
  return sheet;
}

}  // namespace imagegen
