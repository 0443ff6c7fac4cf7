// Pushed objects as the player sees them, frame by frame, in each of the four
// directions. An object travels a few pixels a tick, one more than the hero
// walks and the boulder twice as many as he does, from its cell's corner
// towards the next cell's corner; it is put exactly on each corner it reaches
// or passes, and it comes to rest on its stop cell. The places below follow
// from those rules alone, worked out here from the start cell, the tile's
// side and the step, and every frame shown is compared with the object's
// picture at its place.
#include <QImage>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/objects_fixture.h"

namespace zltest {
namespace {

struct MoverCase {
  const char* kind;    // the object pushed
  int dir;             // 1 up, 2 right, 3 down, 4 left
  int speed;           // the hero's, when he pushes
  const char* way;     // the floors from the first cell on to the stop cell
  const char* beyond;  // the object just beyond the stop cell, or ""
  int speedLater;      // a speed picked from the menu on the way, or 0
  int tile = 0;        // the tile's side, when not the one the test screen gives
};

const char* DirName(int dir) {
  static const char* const names[] = {"", "Up", "Right", "Down", "Left"};
  return names[dir];
}

std::string CaseName(const MoverCase& c) {
  std::string name = std::string(c.kind) + DirName(c.dir) + "AtSpeed" + std::to_string(c.speed);
  if (c.speedLater) name += "Then" + std::to_string(c.speedLater);
  if (c.tile) name += "OnTile" + std::to_string(c.tile);
  return name;
}

void PrintTo(const MoverCase& c, std::ostream* os) { *os << CaseName(c) << " over " << c.way; }

// Every pushable kind in every direction, each kind with its own speed and
// way: the crate and its like slide while they are on ice, the boulder rolls
// over any floor until something stops it. The steps (2, 3, 4, 5, 6, 8 and 16
// pixels) leave different last bits of a cell before its corner. Then,
// a crate in each direction keeps its step when the hero's speed changes
// under way.
std::vector<MoverCase> Cases() {
  struct Kind {
    const char* codes[5];  // by direction, 1 to 4
    int speed;
    const char* way;
    const char* beyond;
  };
  const Kind kinds[] = {
      {{"", "WC", "WC", "WC", "WC"}, 4, "IC IC IC GR", ""},
      {{"", "BL", "BL", "BL", "BL"}, 1, "IC IC IC IC GR", ""},
      {{"", "CP", "CR", "CT", "CY"}, 7, "IC IC IC IC", "CO"},
      {{"", "RB", "RB", "RB", "RB"}, 8, "GR SA ST IC GR", "CO"},
      {{"", "SP", "SP", "SP", "SP"}, 2, "IC IC GR", ""},
      {{"", "BM", "BM", "BM", "BM"}, 5, "IC IC IC", "BU"},
      {{"", "WC", "WC", "WC", "WC"}, 3, "GR", ""},
  };
  std::vector<MoverCase> cases;
  for (const Kind& k : kinds)
    for (int dir = 1; dir <= 4; ++dir)
      cases.push_back({k.codes[dir], dir, k.speed, k.way, k.beyond, 0});
  for (int dir = 1; dir <= 4; ++dir) cases.push_back({"WC", dir, 4, "IC IC IC IC IC GR", "", 8});
  // On a tile of 48 pixels, which the steps 4 and 8 divide, the object lands
  // exactly on each corner on its way and moves on from it the next tick.
  for (int dir = 1; dir <= 4; ++dir) {
    cases.push_back({"WC", dir, 3, "IC IC IC GR", "", 0, 48});
    cases.push_back({"RB", dir, 4, "GR SA IC GR", "CO", 0, 48});
  }
  return cases;
}

std::vector<std::string> Codes(const std::string& way) {
  std::vector<std::string> codes;
  for (size_t i = 0; i < way.size(); i += 3) codes.push_back(way.substr(i, 2));
  return codes;
}

// The kind's picture, and its mask where it has one, stretched onto a tile.
struct Look {
  platform::Surface picture, mask;
};

platform::Surface Stretched(const char* file, int T) {
  const platform::Surface picture = platform::LoadPicture(platform::AppPath(file));
  platform::Surface tile(T, T);
  platform::StretchBlt(tile, 0, 0, T, T, picture, 0, 0, picture.Width(), picture.Height(),
                       platform::SRCCOPY);
  return tile;
}

Look LookOf(const std::string& kind, int T) {
  struct File {
    const char *kind, *picture, *mask;
  };
  static const File files[] = {
      {"WC", "\\images\\crate.jpg", nullptr},
      {"BL", "\\images\\block.jpg", nullptr},
      {"CR", "\\images\\crystal-r.jpg", nullptr},
      {"CT", "\\images\\crystal-t.jpg", nullptr},
      {"CY", "\\images\\crystal-y.jpg", nullptr},
      {"CP", "\\images\\crystal-p.jpg", nullptr},
      {"RB", "\\images\\boulder.jpg", "\\images\\boulderm.jpg"},
      {"SP", "\\images\\spring.jpg", "\\images\\springmask.jpg"},
      {"BM", "\\images\\bomb.jpg", "\\images\\bombmask.jpg"},
  };
  for (const File& f : files)
    if (kind == f.kind)
      return {Stretched(f.picture, T), f.mask ? Stretched(f.mask, T) : platform::Surface()};
  return {};
}

class MoverFramesTest : public ObjectsTest, public ::testing::WithParamInterface<MoverCase> {};

TEST_P(MoverFramesTest, IsSeenAtItsPlaceEveryTickUntilItRests) {
  const MoverCase& c = GetParam();
  const std::vector<std::string> way = Codes(c.way);
  const int cells = static_cast<int>(way.size());
  const int dx = c.dir == 2 ? 1 : c.dir == 4 ? -1 : 0;
  const int dy = c.dir == 3 ? 1 : c.dir == 1 ? -1 : 0;
  // The object starts two cells in from the edge it is pushed away from, in
  // the board's middle row or column, with the hero behind it.
  const int sx = dx > 0 ? 3 : dx < 0 ? 14 : 8;
  const int sy = dy > 0 ? 3 : dy < 0 ? 13 : 8;
  core::Effects[core::kCrystalSparkles] = false;  // a crystal shows its picture alone
  Put(sx - dx, sy - dy, "PL");
  Put(sx, sy, c.kind);
  for (int i = 1; i <= cells; ++i) Floor(sx + i * dx, sy + i * dy, way[i - 1]);
  if (*c.beyond) Put(sx + (cells + 1) * dx, sy + (cells + 1) * dy, c.beyond);
  Start();
  if (const int side = Form().ScaleHeight() / 16 + 1; c.tile && side != c.tile) {
    // The same board on a screen as much taller as gives the tile its side.
    Form().Unload();
    platform::SetScreenSizeForTesting(1024, 768 + 16 * (c.tile - side));
    Start();
  }
  play::GameForm& f = Form();
  f.mnuSpeed_Click(c.speed);

  // The board's cells as the screen lays them out for its window.
  ASSERT_GT(f.ScaleWidth(), 800);
  const int T = f.ScaleHeight() / 16 + 1;
  if (c.tile) {
    ASSERT_EQ(T, c.tile);
  }
  const int step = std::string(c.kind) == "RB" ? 2 * c.speed : c.speed + 1;
  const int ticksPerCell = (T + step - 1) / step;  // the last one ends on the corner
  const int restTick = cells * ticksPerCell;
  const Look look = LookOf(c.kind, T);
  ASSERT_GT(look.picture.Width(), 0) << c.kind;

  // The distance it has come after n ticks, along its way.
  const auto travelled = [&](int n) {
    if (n >= restTick) return cells * T;
    return n / ticksPerCell * T + n % ticksPerCell * step;
  };
  // Pixels of the shown board on its way, from its start cell to its stop
  // cell, that are not what the player should see: its picture over the
  // floor (as the background buffer holds it) at (x0, y0), the bare floor
  // elsewhere. Of the start cell, which the hero walks into, only the part
  // under the object's square is looked at.
  const platform::Surface& floor = f.ScreenHold1;
  const auto wrongPixels = [&](int x0, int y0) {
    const QImage& shown = f.GameBox->Shown();
    int wrong = 0;
    const int left = T * (std::min(sx, sx + cells * dx) - 1),
              top = T * (std::min(sy, sy + cells * dy) - 1);
    const int width = T * (dx ? cells + 1 : 1), height = T * (dy ? cells + 1 : 1);
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + width; ++x) {
        const bool onIt = x >= x0 && x < x0 + T && y >= y0 && y < y0 + T;
        const bool startCell = x / T + 1 == sx && y / T + 1 == sy;
        if (startCell && !onIt) continue;
        platform::Color want = floor.Pixel(x, y);
        if (onIt) {
          const platform::Color under =
              look.mask.Width() > 0 ? want & look.mask.Pixel(x - x0, y - y0) : 0;
          want = look.picture.Pixel(x - x0, y - y0) | under;
        }
        if ((shown.pixel(x, y) & 0xFFFFFF) != (platform::ToQRgb(want) & 0xFFFFFF)) ++wrong;
      }
    return wrong;
  };

  int ticks = 0, wrongTicks = 0;
  std::string firstWrong;
  f.MainTimer->SetHandler([&] {
    f.MainTimer_Timer();
    ++ticks;
    if (c.speedLater && ticks == ticksPerCell + 10) f.mnuSpeed_Click(c.speedLater);
    const int d = travelled(ticks);
    const int x0 = T * (sx - 1) + d * dx, y0 = T * (sy - 1) + d * dy;
    if (const int wrong = wrongPixels(x0, y0); wrong > 0 && wrongTicks++ == 0)
      firstWrong = "tick " + std::to_string(ticks) + ", expected at " + std::to_string(x0) + ", " +
                   std::to_string(y0) + ": " + std::to_string(wrong) + " pixels wrong";
  });
  f.OnKeyDown(c.dir == 1 ? kU : c.dir == 2 ? kR : c.dir == 3 ? kD : kL, 0);
  f.OnKeyUp(c.dir == 1 ? kU : c.dir == 2 ? kR : c.dir == 3 ? kD : kL, 0);
  ASSERT_EQ(Objects()(sx, sy), "MO") << "not pushed";
  for (int n = 0; n < restTick + 50 && ticks < restTick + 5; ++n) Run(10);

  EXPECT_EQ(ticks, restTick + 5);
  EXPECT_EQ(wrongTicks, 0) << "first at " << firstWrong << "; " << restTick << " ticks to rest";
  EXPECT_EQ(Objects()(sx + cells * dx, sy + cells * dy), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Pushes, MoverFramesTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MoverCase>& info) {
                           return CaseName(info.param);
                         });

}  // namespace
}  // namespace zltest
