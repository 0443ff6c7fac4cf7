// Composing a cell's terrain picture in the tile canvas: the floor from the
// strip, the stone outline, water and land corners, then cracks, a speckled
// rim or the pit's walls.
#include <algorithm>
#include <string>

#include "board/floor_strip.h"
#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "play/game_form.h"

namespace play {

namespace {

using platform::Color;

// Corner k (1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left): its
// horizontal and vertical step from the cell.
struct Corner {
  int k;
  int dx, dy;
};
// The corner passes visit them in this order.
constexpr Corner kCornerOrder[] = {{4, -1, +1}, {1, -1, -1}, {2, +1, -1}, {3, +1, +1}};

bool OnBoard(int x, int y) { return x >= 1 && x <= 16 && y >= 1 && y <= 15; }

std::string Code(int x, int y) { return core::LevelRec.Terrain(x, y); }

// The land-into-water picture family for a neighbour code, or "" for none.
std::string LandCornerFamily(const std::string& d) {
  if (d == "ST") return "stonecorner";
  if (d == "RO") return "rockcorner";
  if (d == "SA") return "sandcorner";
  if (d == "IC") return "icecorner";
  if (!d.empty() && d[0] == 'G') return "grasscorner";
  return "";
}

Color Ramp(int j) {
  const int v = std::min(255, 5 * j);
  return platform::RGB(v, v, v);
}

}  // namespace

void GameForm::DrawFloorTile(int x, int y) {
  platform::Surface& canvas = PicUfo[0];
  const int W = canvas.Width();
  const int H = canvas.Height();
  const std::string c = Code(x, y);

  // 1-2. The base tile from the floor strip. A code without a floor picture
  // shows as black, an empty void.
  const int slot = board::FloorSlotOf(c);
  if (c == "IC") LevelHasIce = true;
  if (slot > 0)
    platform::BitBlt(canvas, 0, 0, W, H, FloorTileHold, (slot - 1) * W, 0, platform::SRCCOPY);
  else
    canvas.Clear(platform::kBlack);

  // 3. The stone outline against other floors.
  if (c == "ST") {
    const Color black = platform::kBlack;
    if (x > 1 && Code(x - 1, y) != "ST") canvas.Line(0, 0, 0, H, black, 3);
    if (x < 16 && Code(x + 1, y) != "ST") canvas.Line(W - 1, 0, W - 1, H, black, 3);
    if (y > 1 && Code(x, y - 1) != "ST") canvas.Line(0, 0, W, 0, black, 3);
    if (y < 15 && Code(x, y + 1) != "ST") canvas.Line(0, H, W, H, black, 3);
  }

  // 4. A flooded level shows no more than that.
  if (Flooded) return;

  // A corner: its mask ANDed in, then its picture OR-painted, both stretched
  // from their own size over the whole canvas.
  auto drawCorner = [&](int k, const std::string& family) {
    MaskPath = platform::AppPath("\\images\\cornermask" + std::to_string(k) + ".jpg");
    PicPath = platform::AppPath("\\images\\" + family + std::to_string(k) + ".jpg");
    LoadImage2 = platform::LoadPicture(MaskPath);
    PicUfo[1] = LoadImage2;
    platform::StretchBlt(canvas, 0, 0, W, H, PicUfo[1], 0, 0, PicUfo[1].Width(),
                         PicUfo[1].Height(), platform::SRCAND);
    LoadImage2 = platform::LoadPicture(PicPath);
    PicUfo[1] = LoadImage2;
    platform::StretchBlt(canvas, 0, 0, W, H, PicUfo[1], 0, 0, PicUfo[1].Width(),
                         PicUfo[1].Height(), platform::SRCPAINT);
  };

  // 5. Water corners cut into land that water surrounds on three sides.
  if (c != "WO" && c != "WA") {
    for (const Corner& k : kCornerOrder) {
      if (!OnBoard(x + k.dx, y + k.dy)) continue;
      if (Code(x + k.dx, y) == "WA" && Code(x, y + k.dy) == "WA" && Code(x + k.dx, y + k.dy) == "WA")
        drawCorner(k.k, "watercorner");
    }
  }

  // 6. Land corners pushed into water by one kind of land on three sides.
  if (c == "WA") {
    for (const Corner& k : kCornerOrder) {
      if (!OnBoard(x + k.dx, y + k.dy)) continue;
      const std::string d = Code(x + k.dx, y);
      if (d == "WA" || Code(x, y + k.dy) != d || Code(x + k.dx, y + k.dy) != d) continue;
      const std::string family = LandCornerFamily(d);
      if (!family.empty()) drawCorner(k.k, family);
    }
  }

  // 7. The texture.
  if (c == "CS" || c == "CW") {
    platform::Randomize();
    const int n = c == "CS" ? 120 : 60;
    const Color colour = c == "CS" ? platform::kBlack : Color{0xFF0000};
    for (int i = 1; i <= n; ++i) {
      const int x1 = static_cast<int>(platform::Int(platform::Rnd() * W)) + 1;
      const int y1 = static_cast<int>(platform::Int(platform::Rnd() * W)) + 1;
      const int x2 = static_cast<int>(platform::Int(platform::Rnd() * W)) + 1;
      const int y2 = static_cast<int>(platform::Int(platform::Rnd() * W)) + 1;
      canvas.SetPixel(x1, y1, colour);
      canvas.SetPixel(x2, y2, colour);
      if (i % 20 == 0) canvas.Line(x1, y1, x2, y2, colour, 1);
    }
  } else if (c == "IC" || c == "WA" || c == "SA") {
    const int dots = c == "IC" ? 250 : c == "WA" ? 30 : 25;
    const Color colour = c == "IC" ? Color{0xFFC0C0} : c == "WA" ? Color{0xFF8080} : Color{0x4080};
    const bool sides[4] = {x > 1 && Code(x - 1, y) != c, x < 16 && Code(x + 1, y) != c,
                           y > 1 && Code(x, y - 1) != c, y < 15 && Code(x, y + 1) != c};
    for (int side = 0; side < 4; ++side) {
      if (!sides[side]) continue;
      for (int i = 0; i < dots; ++i) {
        const int d = static_cast<int>(platform::Int(platform::Rnd() * 5));
        const int p = static_cast<int>(platform::Int(platform::Rnd() * W));
        switch (side) {
          case 0: canvas.SetPixel(d, p, colour); break;
          case 1: canvas.SetPixel(W - 1 - d, p, colour); break;
          case 2: canvas.SetPixel(p, d, colour); break;
          default: canvas.SetPixel(p, W - 1 - d, colour); break;
        }
      }
    }
  } else if (c == "P5") {
    auto isPit = [&](int nx, int ny) { return Code(nx, ny) == "P5"; };
    auto open = [&](int nx, int ny) { return OnBoard(nx, ny) && !isPit(nx, ny); };
    const int hw = W / 2, hh = H / 2;

    // Inner corners: a pit on both sides of the corner but not across it.
    auto innerCorner = [&](int dx, int dy) {
      return OnBoard(x + dx, y + dy) && isPit(x + dx, y) && isPit(x, y + dy) &&
             !isPit(x + dx, y + dy);
    };
    if (innerCorner(-1, -1))
      for (int k = hw, j = 0; k >= 0; --k, ++j) canvas.Line(k, 0, -1, k, Ramp(j));
    if (innerCorner(-1, +1))
      for (int k = hw, j = 0; k >= 0; --k, ++j) canvas.Line(k, H, -1, H - k, Ramp(j));
    if (innerCorner(+1, +1))
      for (int k = hw, j = 0; k <= W; ++k, ++j) canvas.Line(k, H, W, k, Ramp(j));
    if (innerCorner(+1, -1))
      for (int k = hw, j = 0; k <= W; ++k, ++j) canvas.Line(k, 0, W, H - k, Ramp(j));

    const bool leftOpen = open(x - 1, y), rightOpen = open(x + 1, y);
    const bool upOpen = open(x, y - 1), downOpen = open(x, y + 1);
    if (leftOpen) {
      int t = upOpen ? hh : 0, b = downOpen ? hh : H;
      for (int k = hw, j = 0; k >= 0; --k, ++j) {
        canvas.Line(k, t, k, b, Ramp(j));
        if (upOpen) --t;
        if (downOpen) ++b;
      }
    }
    if (rightOpen)
      for (int k = hw, j = 0; k <= W; ++k, ++j) canvas.Line(k, 0, k, H, Ramp(j));
    if (upOpen) {
      int l = leftOpen ? hw : 0, r = rightOpen ? hw : W;
      for (int k = hh, j = 0; k >= 0; --k, ++j) {
        canvas.Line(l, k, r, k, Ramp(j));
        if (leftOpen) --l;
        if (rightOpen) ++r;
      }
    }
    if (downOpen) {
      int l = leftOpen ? hw : 0, r = rightOpen ? hw : W;
      for (int k = hh, j = 0; k <= H; ++k, ++j) {
        canvas.Line(l, k, r, k, Ramp(j));
        if (leftOpen) --l;
        if (rightOpen) ++r;
      }
    }
  }
}

void GameForm::RedrawFloorCell(int x, int y) {
  DrawFloorTile(x, y);
  const int T = TileSize;
  platform::StretchBlt(ScreenHold1, T * (x - 1), T * (y - 1), T, T, PicUfo[0], 0, 0,
                       PicUfo[0].Width(), PicUfo[0].Height(), platform::SRCCOPY);
}

}  // namespace play
