// Composing a cell's terrain: the floor strip, stone outlines, water and
// land corners, speckled rims and pit walls, checked pixel by pixel in the
// tile canvas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "board/floor_strip.h"
#include "board_fixture.h"
#include "platform/files.h"
#include "platform/surface.h"

namespace {

using platform::Color;

class BoardTerrainTest : public zltest::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    UseLevel(StoneLevel());
    Start();
    S = Form().PicUfo[0].Width();
  }
  // Fills the board with one code, then sets the listed cells.
  static void Terrain(const std::string& fill,
                      const std::vector<std::tuple<int, int, std::string>>& cells) {
    for (int x = 0; x <= 16; ++x)
      for (int y = 0; y <= 15; ++y) core::LevelRec.Terrain.Set(x, y, fill);
    for (const auto& [x, y, code] : cells) core::LevelRec.Terrain.Set(x, y, code);
  }
  // Composes the cell and returns the canvas.
  const platform::Surface& Compose(int x, int y) {
    Form().DrawFloorTile(x, y);
    return Form().PicUfo[0];
  }
  Color Base(const std::string& code, int px, int py) const {
    return Form().FloorTileHold.Pixel((board::FloorSlotOf(code) - 1) * S + px, py);
  }
  // Whether two slots of the floor strip hold the same picture.
  bool SameSlot(int a, int b) const {
    const platform::Surface& strip = Form().FloorTileHold;
    for (int y = 0; y < S; y += 3)
      for (int x = 0; x < S; x += 3)
        if (strip.Pixel((a - 1) * S + x, y) != strip.Pixel((b - 1) * S + x, y)) return false;
    return true;
  }
  int S = 0;
};

TEST_F(BoardTerrainTest, FloorStripSharesPicturesAndSizesTheCanvas) {
  const platform::Surface& strip = Form().FloorTileHold;
  EXPECT_EQ(strip.Width(), 30 * S);
  EXPECT_EQ(strip.Height(), S);
  EXPECT_EQ(Form().PicUfo[0].Height(), S);
  EXPECT_TRUE(SameSlot(18, 13));  // cracked stone shows stone
  EXPECT_TRUE(SameSlot(19, 17));  // cracked wood shows wood
  for (int n = 26; n <= 30; ++n) EXPECT_TRUE(SameSlot(n, 25)) << n;
  EXPECT_FALSE(SameSlot(13, 17));
}

TEST_F(BoardTerrainTest, RestartReloadsTheFloorPictures) {
  ASSERT_FALSE(SameSlot(25, 13));
  QFile::remove(Dir() + "/images/rock.jpg");
  QFile::copy(Dir() + "/images/stone.jpg", Dir() + "/images/rock.jpg");
  Form().Label2_Click();
  EXPECT_TRUE(SameSlot(25, 13));
}

TEST_F(BoardTerrainTest, StoneOutlineOnOpenSidesOnly) {
  struct Case {
    const char* what;
    std::vector<std::tuple<int, int, std::string>> cells;
    int x, y;
    bool left, right, top, bottom;
  };
  const std::vector<Case> cases = {
      {"among stone", {}, 8, 8, false, false, false, false},
      {"sand below", {{8, 9, "SA"}}, 8, 8, false, false, false, true},
      {"sand all round", {{7, 8, "SA"}, {9, 8, "SA"}, {8, 7, "SA"}, {8, 9, "SA"}}, 8, 8,
       true, true, true, true},
      {"column 1, sand in column 0", {{0, 8, "SA"}}, 1, 8, false, false, false, false},
      {"row 15, sand below the board", {{8, 15, "ST"}, {8, 16, "SA"}}, 8, 15,
       false, false, false, false},
  };
  for (const Case& c : cases) {
    Terrain("ST", c.cells);
    const platform::Surface& t = Compose(c.x, c.y);
    const int m = S / 2;
    auto outlined = [&](int px, int py) { return t.Pixel(px, py) == platform::kBlack; };
    auto plain = [&](int px, int py) { return t.Pixel(px, py) == Base("ST", px, py); };
    // Two pixels thick on the left, right and top; one at the bottom.
    EXPECT_EQ(outlined(0, m) && outlined(1, m), c.left) << c.what;
    EXPECT_EQ(outlined(S - 1, m) && outlined(S - 2, m), c.right) << c.what;
    EXPECT_EQ(outlined(m, 0) && outlined(m, 1), c.top) << c.what;
    EXPECT_EQ(outlined(m, S - 1), c.bottom) << c.what;
    EXPECT_TRUE(plain(2, m) && plain(S - 3, m) && plain(m, 2) && plain(m, S - 2)) << c.what;
    if (!c.left) {
      EXPECT_TRUE(plain(0, m)) << c.what;
    }
    if (!c.bottom) {
      EXPECT_TRUE(plain(m, S - 1)) << c.what;
    }
  }
}

// Whether two colours are alike, as a picture read back from JPEG gives them.
bool Alike(Color a, Color b) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24)
      return false;
  return true;
}

TEST_F(BoardTerrainTest, CornersNeedAllThreeNeighbours) {
  struct Case {
    const char* what;
    std::string fill, cell;
    std::vector<std::tuple<int, int, std::string>> around;
    int corner;          // 0: none
    std::string family;  // the corner's pictures
  };
  const std::vector<Case> cases = {
      {"grass, water left, lower-left and below", "GR", "GR",
       {{7, 8, "WA"}, {7, 9, "WA"}, {8, 9, "WA"}}, 4, "watercorner"},
      {"grass, water only left and below", "GR", "GR", {{7, 8, "WA"}, {8, 9, "WA"}}, 0, ""},
      {"wooden floor never gets water corners", "GR", "WO",
       {{7, 8, "WA"}, {7, 9, "WA"}, {8, 9, "WA"}}, 0, ""},
      {"cracked wood does", "GR", "CW", {{9, 7, "WA"}, {8, 7, "WA"}, {9, 8, "WA"}}, 2,
       "watercorner"},
      {"water with grass edges round its bottom-left", "WA", "WA",
       {{7, 8, "G7"}, {7, 9, "G7"}, {8, 9, "G7"}}, 4, "grasscorner"},
      {"water with stone, stone and sand", "WA", "WA",
       {{7, 8, "ST"}, {7, 9, "ST"}, {8, 9, "SA"}}, 0, ""},
      {"water with rock to its top-left", "WA", "WA",
       {{7, 8, "RO"}, {7, 7, "RO"}, {8, 7, "RO"}}, 1, "rockcorner"},
      {"water with wooden floor has no picture", "WA", "WA",
       {{9, 8, "WO"}, {9, 9, "WO"}, {8, 9, "WO"}}, 0, ""},
  };
  const std::string dir = Dir().toStdString();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Terrain(c.fill, c.around);
    core::LevelRec.Terrain.Set(8, 8, c.cell);
    const platform::Surface& got = Compose(8, 8);
    // Inside the corner's shape (black in its mask) the cell shows the corner
    // picture; everywhere else its own floor. The textures come last and at
    // random: the rim keeps to the outer five pixels, and cracks are pure
    // blue dots and strokes.
    platform::Surface mask(S, S), pic(S, S);
    if (c.corner) {
      mask = platform::LoadPicture(dir + "/images/cornermask" + std::to_string(c.corner) + ".jpg");
      pic = platform::LoadPicture(dir + "/images/" + c.family + std::to_string(c.corner) + ".jpg");
    }
    int shape = 0, wrong = 0;
    for (int py = 5; py < S - 5; ++py)
      for (int px = 5; px < S - 5; ++px) {
        const Color shown = got.Pixel(px, py);
        if (shown == 0xFF0000) continue;
        const Color floor = Base(c.cell, px, py);
        if (!c.corner) {
          wrong += shown != floor;
          continue;
        }
        const int m = static_cast<int>(mask.Pixel(px, py) & 0xFF);
        if (m < 16) {
          ++shape;
          wrong += !Alike(shown, pic.Pixel(px, py));
        } else if (m > 240) {
          wrong += !Alike(shown, floor);
        }
      }
    EXPECT_EQ(wrong, 0);
    if (c.corner) {
      EXPECT_GT(shape, 0) << "the corner's shape reaches into the cell";
    }
  }
}

TEST_F(BoardTerrainTest, IceRimFacesWaterOnly) {
  const Color rim = 0xFFC0C0;
  struct Case {
    const char* what;
    std::vector<std::tuple<int, int, std::string>> cells;
    bool leftRim;
  };
  const std::vector<Case> cases = {
      {"ice all round", {}, false},
      {"water on the left", {{7, 8, "WA"}}, true},
  };
  for (const Case& c : cases) {
    Terrain("IC", c.cells);
    const platform::Surface& t = Compose(8, 8);
    int dots = 0, stray = 0;
    for (int py = 0; py < S; ++py)
      for (int px = 0; px < S; ++px) {
        if (t.Pixel(px, py) == Base("IC", px, py)) continue;
        if (px < 5 && t.Pixel(px, py) == rim) ++dots; else ++stray;
      }
    EXPECT_EQ(stray, 0) << c.what;
    if (c.leftRim) {
      EXPECT_GT(dots, 100) << c.what;  // 250 dots, some on one pixel
    } else {
      EXPECT_EQ(dots, 0) << c.what;
    }
  }
  EXPECT_TRUE(Form().LevelHasIce);
}

TEST_F(BoardTerrainTest, PitWallsFaceOpenSides) {
  // A wall is a ramp from black at the middle to lighter grey, 5 a line, so a
  // pixel one in from an edge is 155 on the top and left walls and 150 on
  // the right and bottom ones; where no wall stands, the top and bottom
  // walls run straight to the edge, black at the middle row.
  struct Case {
    const char* what;
    int x, y;
    std::vector<std::tuple<int, int, std::string>> pits;
    int left, right, top, bottom;  // grey at (1, m), (S-2, m), (m, 1), (m, S-2)
  };
  const std::vector<Case> cases = {
      {"isolated", 8, 8, {}, 155, 150, 155, 150},
      {"by the left border", 1, 8, {}, 0, 150, 155, 150},
      {"in a row of pits", 8, 8, {{7, 8, "P5"}, {9, 8, "P5"}}, 0, 0, 155, 150},
  };
  for (const Case& c : cases) {
    Terrain("ST", c.pits);
    core::LevelRec.Terrain.Set(c.x, c.y, "P5");
    const platform::Surface& t = Compose(c.x, c.y);
    const int m = S / 2;
    EXPECT_EQ(t.Pixel(m, m), platform::kBlack) << c.what;
    EXPECT_EQ(t.Pixel(1, m), platform::RGB(c.left, c.left, c.left)) << c.what;
    EXPECT_EQ(t.Pixel(S - 2, m), platform::RGB(c.right, c.right, c.right)) << c.what;
    EXPECT_EQ(t.Pixel(m, 1), platform::RGB(c.top, c.top, c.top)) << c.what;
    EXPECT_EQ(t.Pixel(m, S - 2), platform::RGB(c.bottom, c.bottom, c.bottom)) << c.what;
  }
}

TEST_F(BoardTerrainTest, PitInnerCornerWhereTheDiagonalIsOpen) {
  Terrain("P5", {{7, 7, "ST"}});
  const platform::Surface& t = Compose(8, 8);
  // The top-left triangle is shaded, lighter towards the corner; the rest of
  // the cell shows the pit's own floor.
  EXPECT_EQ(t.Pixel(0, 0), platform::RGB(160, 160, 160));
  EXPECT_EQ(t.Pixel(S - 1, S - 1), Base("P5", S - 1, S - 1));
  EXPECT_EQ(t.Pixel(S / 2, S / 2), Base("P5", S / 2, S / 2));
}

TEST_F(BoardTerrainTest, FloodedCellsKeepOnlyBaseAndOutline) {
  Terrain("ST", {{7, 8, "WA"}});
  core::LevelRec.Terrain.Set(8, 8, "ST");
  Form().Flooded = true;
  const platform::Surface& t = Compose(8, 8);
  EXPECT_EQ(t.Pixel(0, S / 2), platform::kBlack);  // the outline stays
  core::LevelRec.Terrain.Set(8, 8, "IC");
  Form().LevelHasIce = false;
  const platform::Surface& ice = Compose(8, 8);
  Form().Flooded = false;
  for (int p = 0; p < S; ++p) EXPECT_EQ(ice.Pixel(p % 5, p), Base("IC", p % 5, p));
  EXPECT_TRUE(Form().LevelHasIce);
}

TEST_F(BoardTerrainTest, RedrawFloorCellPutsTheCellOnTheBackground) {
  Terrain("ST", {});
  core::LevelRec.Terrain.Set(3, 2, "P5");
  Form().RedrawFloorCell(3, 2);
  const int T = Form().TileSize;
  EXPECT_EQ(Form().ScreenHold1.Pixel(T * 2 + T / 2, T + T / 2), platform::kBlack);
}

}  // namespace
