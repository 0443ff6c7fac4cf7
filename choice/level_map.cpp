/*
 * Draws a level's mini-map. DrawLevelMap first loads the level file into core::LevelRec;
 * DrawBoardMap then visits every cell, one column at a time, and gives each a terrain fill, the
 * terrain's marks (grass bands, rings, crack points, a line), and the object's mark drawn over
 * both. It finishes with a black frame. Colours are written with red in the low byte (kRed is
 * 0x0000FF).
 */
#include "choice/level_map.h"

#include <string>

#include "core/codes.h"
#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/font.h"

namespace choice {

using platform::Color;
using platform::Int;
using platform::Rnd;
using platform::Surface;

namespace {

constexpr int S = kMapCell;
constexpr int kHalf = S / 2;             // the centre pixel of a cell
constexpr int kBand = 5;                 // 0.3 of a cell, to the nearest pixel
constexpr int kCrateRim = 3;             // the rings under 0.2 of a cell
constexpr int kColumnInset = 3;          // 0.2 of a cell
constexpr int kDiscRadius = S / 2;       // 7
constexpr int kButtonRadius = S / 3;     // 5
constexpr int kCrackPoints = 50;

constexpr Color kBlue = 0xFF0000, kGreen = 0x00FF00, kLightGrey = 0xC0C0C0, kGrey = 0x808080;
constexpr Color kBrown = 0x004080, kRed = 0x0000FF, kYellow = 0x00FFFF, kMagenta = 0xFF00FF;
constexpr Color kBlack = 0x000000, kWhite = 0xFFFFFF, kBandGrey = 0xE0E0E0;
constexpr Color kLightOrange = 0x80C0FF, kPink = 0xFFC0FF, kDarkGrey = 0x404040;

const platform::FontSpec kMarkFont{"Courier New", 10, true, false, false};

// A cell's pixel square. right() and bottom() lie just outside the cell, so fills stop at right()
// - 1 and bottom() - 1. The centre is left + 7.
struct Cell {
  int left, top;
  int right() const { return left + S; }   // the first pixel past the cell
  int bottom() const { return top + S; }
  int cx() const { return left + kHalf; }
  int cy() const { return top + kHalf; }
};

// Each terrain code maps to one flat colour. Any code not tested here, including every code
// starting with 'P', falls through to black.
Color TerrainFill(const std::string& t) {
  if (t == "WA") return kBlue;
  if (t == "GR" || core::terrain::IsGrassEdge(t) || t == "GV" || t == "GH") return kGreen;
  if (t == "ST" || t == "CS") return kLightGrey;
  if (t == "RO") return 0x404080;
  if (t == "SA") return kLightOrange;
  if (t == "IC") return kWhite;
  if (t == "WO" || t == "CW" || t == "TR") return kBrown;
  if (t == "SH" || t == "FH" || t == "SB") return kPink;
  if (t == "CF") return 0xFFFF80;
  return kBlack;  // pits and their variants, bomb holes, anything unknown
}

enum Edge { kTop, kBottom, kLeft, kRight };

// Fills a 5-pixel strip inside the cell along one edge. For example, kBottom on a cell with top 30
// fills rows 40 to 44.
void Band(Surface& d, const Cell& c, Edge e) {
  switch (e) {
    case kTop: d.FillBox(c.left, c.top, c.right() - 1, c.top + kBand - 1, kBandGrey); break;
    case kBottom: d.FillBox(c.left, c.bottom() - kBand, c.right() - 1, c.bottom() - 1, kBandGrey); break;
    case kLeft: d.FillBox(c.left, c.top, c.left + kBand - 1, c.bottom() - 1, kBandGrey); break;
    case kRight: d.FillBox(c.right() - kBand, c.top, c.right() - 1, c.bottom() - 1, kBandGrey); break;
  }
}

// Reseeds, then sets 50 single pixels at random offsets of 1 to S from the cell's top-left corner.
void CrackPoints(Surface& d, const Cell& c, Color colour) {
  platform::Randomize();
  for (int k = 0; k < kCrackPoints; ++k) {
    const int dx = static_cast<int>(Int(Rnd() * S + 1));
    const int dy = static_cast<int>(Int(Rnd() * S + 1));
    d.Point(c.left + dx, c.top + dy, colour, 1);
  }
}

// The digit of a grass edge picks its bands as on a 3 x 3 grid read from the top-left: G1 gets top
// and left, G8 gets bottom. G5, the centre, has no branch and no band.
void TerrainMark(Surface& d, const Cell& c, const std::string& t) {
  if (t == "G1") { Band(d, c, kTop); Band(d, c, kLeft); }
  else if (t == "G2") Band(d, c, kTop);
  else if (t == "G3") { Band(d, c, kTop); Band(d, c, kRight); }
  else if (t == "G4") Band(d, c, kLeft);
  else if (t == "G6") Band(d, c, kRight);
  else if (t == "G7") { Band(d, c, kBottom); Band(d, c, kLeft); }
  else if (t == "G8") Band(d, c, kBottom);
  else if (t == "G9") { Band(d, c, kBottom); Band(d, c, kRight); }
  else if (t == "GV") { Band(d, c, kLeft); Band(d, c, kRight); }
  else if (t == "GH") { Band(d, c, kTop); Band(d, c, kBottom); }
  else if (t == "SH") {
    for (int r : {7, 4}) d.Circle(c.cx(), c.cy(), r, 0x0040C0);
  } else if (t == "SB") {
    for (int r : {7, 5, 4, 3}) d.Circle(c.cx(), c.cy(), r, kBlue);
  } else if (t == "CS") CrackPoints(d, c, kBlack);
  else if (t == "CW") CrackPoints(d, c, kBlue);
  else if (t == "TR") d.Line(c.cx(), c.top, c.cx(), c.bottom(), kBlack);
}

// Concentric circles of radius 1 to upTo, which together cover a disc.
void Rings(Surface& d, const Cell& c, int upTo, Color colour) {
  for (int r = 1; r <= upTo; ++r) d.Circle(c.cx(), c.cy(), r, colour);
}

// The plate covers the whole cell, and rings up to radius 5 are drawn over it.
void ButtonMark(Surface& d, const Cell& c, Color plate, Color rings) {
  d.FillBox(c.left, c.top, c.right() - 1, c.bottom() - 1, plate);
  Rings(d, c, kButtonRadius, rings);
}

// Rings of light grey (or a colour) about the centre, the outermost black.
void Ball(Surface& d, const Cell& c, Color inner) {
  // 0.4 * 15 is 6, so rings 1 to 6 take the inner colour and only ring 7 is black.
  for (int r = 1; r <= kDiscRadius; ++r)
    d.Circle(c.cx(), c.cy(), r, r > 0.4 * S ? kBlack : inner);
}

// Squares one inside the other, each two pixels wide, kept inside the cell.
void NestedSquares(Surface& d, const Cell& c, Color rim, Color core) {
  // Each pass draws the square at inset i and again at inset i + 1. The last pass to touch an
  // inset sets its colour, so insets 0 to 2 end up rim and insets 3 to 7 end up core. Inset 7
  // shrinks to a single pixel.
  for (int i = 0; i <= kDiscRadius; ++i) {
    const Color colour = i < kCrateRim ? rim : core;
    for (int j = i; j <= i + 1 && j <= kDiscRadius; ++j)
      d.Box(c.left + j, c.top + j, c.right() - 1 - j, c.bottom() - 1 - j, colour);
  }
}

// The text is centred by the width of `measure`, not of `text`. "@" is placed as if it were "X",
// and the two-character arrows as if they were "XX".
void Symbol(Surface& d, const Cell& c, const std::string& text, const std::string& measure,
            Color colour) {
  const int w = platform::TextWidth(kMarkFont, measure), h = platform::TextHeight(kMarkFont);
  d.Text(c.left + (S - w) / 2, c.top + (S - h) / 2, text, kMarkFont, colour);
}

// Picks 1 to 5 at random. Every ring of the exit calls this anew, so its rings change colour each
// time the map is drawn.
Color ExitColour() {
  switch (Int(Rnd() * 5 + 1)) {
    case 1: return kRed;
    case 2: return kYellow;
    case 3: return kBlue;
    case 4: return kGreen;
    default: return kMagenta;
  }
}

void ObjectMark(Surface& d, const Cell& c, const std::string& o, Color fore) {
  if (o == "TS") d.Circle(c.cx(), c.cy(), 1, kBrown, 8);
  else if (o == "BT") ButtonMark(d, c, kBlack, kRed);
  else if (o == "BB") ButtonMark(d, c, kBlue, kYellow);
  else if (o == "FB") ButtonMark(d, c, kBlack, kBlue);
  else if (o == "EX") {
    for (int r = 1; r <= kDiscRadius; ++r) d.Circle(c.cx(), c.cy(), r, ExitColour());
  } else if (o == "SP") Symbol(d, c, "@", "X", fore);
  else if (o == "BU") {
    // Four discs of radius 5, each 5 pixels above, below, left of or right of the centre.
    const int offsets[4][2] = {{0, -5}, {0, 5}, {-5, 0}, {5, 0}};
    for (const auto& off : offsets)
      for (int r = 1; r <= 5; ++r) d.Circle(c.cx() + off[0], c.cy() + off[1], r, 0x008000);
  } else if (o == "WC") NestedSquares(d, c, kDarkGrey, kBrown);
  else if (o == "BW") NestedSquares(d, c, kGrey, 0x000080);
  else if (o == "CR") NestedSquares(d, c, kGrey, kRed);
  else if (o == "CT") NestedSquares(d, c, kGrey, 0xC0C000);
  else if (o == "CY") NestedSquares(d, c, kGrey, kYellow);
  else if (o == "CP") NestedSquares(d, c, kGrey, kMagenta);
  else if (o == "BL") NestedSquares(d, c, kGrey, kLightGrey);
  else if (o == "CO") {
    // A white column, inset 3 pixels from each side, with black lines at 3, 6, 9 and 12 pixels
    // from the cell's left edge.
    d.FillBox(c.left + kColumnInset, c.top, c.right() - 1 - kColumnInset, c.bottom() - 1, kWhite);
    for (int k = 1; k <= 4; ++k) {
      const int x = c.left + k * kColumnInset;
      d.Line(x, c.top, x, c.bottom(), kBlack);
    }
  } else if (o == "RB") Ball(d, c, kLightGrey);
  else if (o == "YB") Ball(d, c, kLightOrange);
  else if (o == "BM") Rings(d, c, kDiscRadius, kBlack);
  else if (o == "SM") {
    // Two lines from the top centre down to the two bottom corners form a peak.
    d.Line(c.cx(), c.top, c.left, c.bottom(), kBlack);
    d.Line(c.cx(), c.top, c.right(), c.bottom(), kBlack);
  } else if (o == "ZU") Symbol(d, c, "/\\", "XX", fore);
  else if (o == "ZD") Symbol(d, c, "\\/", "XX", fore);
  else if (o == "ZL") Symbol(d, c, "<<", "XX", fore);
  else if (o == "ZR") Symbol(d, c, ">>", "XX", fore);
  // The hero's start, the inert objects, "--", an empty cell: nothing.
}

}  // namespace

// Board coordinates start at 1. Cell (x, y) starts at x0 + 15 * (x - 1), so column 16 covers x0 +
// 225 to x0 + 239.
void DrawBoardMap(Surface& dst, const core::LevelRecord& level, int x0, int y0) {
  for (int x = 1; x <= core::kBoardWidth; ++x) {
    for (int y = 1; y <= core::kBoardHeight; ++y) {
      const Cell c{x0 + S * (x - 1), y0 + S * (y - 1)};
      const std::string t = level.Terrain(x, y);
      dst.FillBox(c.left, c.top, c.right() - 1, c.bottom() - 1, TerrainFill(t));
      TerrainMark(dst, c, t);
      // Codes starting with 'P' get a black fill, so symbols on them are drawn white to stay
      // visible.
      const Color fore = t[0] == 'P' ? kWhite : kBlack;
      ObjectMark(dst, c, level.Objects(x, y), fore);
    }
  }
  dst.Box(x0, y0, x0 + kMapWidth, y0 + kMapHeight, kBlack, 2);
}

// Replaces whatever core::LevelRec held with the level named by core::LevelPath.
void DrawLevelMap(Surface& dst, int x0, int y0) {
  core::ReadLevelRecord(core::LevelPath);
  DrawBoardMap(dst, core::LevelRec, x0, y0);
}

}  // namespace choice
