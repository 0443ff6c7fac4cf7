// Drawing surfaces: the raster operations sprites are composed with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/picturebox.h"
#include "platform/surface.h"

namespace {

using platform::Color;
using platform::Surface;

Surface Filled(int w, int h, Color c) { return Surface(w, h, c); }

TEST(SurfaceTest, RasterOperationsCombinePixelsBitByBit) {
  struct Case { uint32_t rop; Color dst, src, want; };
  for (const Case c : {Case{platform::SRCCOPY, 0x123456, 0xABCDEF, 0xABCDEF},
                       Case{platform::SRCAND, 0xF0F0F0, 0x3C3C3C, 0x303030},
                       Case{platform::SRCPAINT, 0xF00000, 0x00000F, 0xF0000F},
                       Case{platform::SRCAND, 0x445566, 0xFFFFFF, 0x445566},
                       Case{platform::SRCPAINT, 0x445566, 0x000000, 0x445566}}) {
    Surface dst = Filled(4, 4, c.dst);
    const Surface src = Filled(2, 2, c.src);
    platform::BitBlt(dst, 1, 1, 2, 2, src, 0, 0, c.rop);
    EXPECT_EQ(dst.Pixel(1, 1), c.want) << std::hex << c.rop;
    EXPECT_EQ(dst.Pixel(2, 2), c.want);
    EXPECT_EQ(dst.Pixel(0, 0), c.dst) << "outside the rectangle nothing changes";
    EXPECT_EQ(dst.Pixel(3, 3), c.dst);
  }
}

TEST(SurfaceTest, BlitsAreClippedAtEveryEdgeAndTakePartialSources) {
  Surface src(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) src.SetPixel(x, y, platform::RGB(x * 10, y * 10, 0));
  Surface dst = Filled(5, 5, 0x0000FF);
  platform::BitBlt(dst, -1, 3, 4, 4, src, 1, 1, platform::SRCCOPY);
  // Source (2, 1) lands on (0, 3); (3, 2) on (1, 4); nothing outside.
  EXPECT_EQ(dst.Pixel(0, 3), platform::RGB(20, 10, 0));
  EXPECT_EQ(dst.Pixel(1, 4), platform::RGB(30, 20, 0));
  EXPECT_EQ(dst.Pixel(2, 3), 0x0000FFu) << "past the source's right edge";
  EXPECT_EQ(dst.Pixel(0, 2), 0x0000FFu);
}

TEST(SurfaceTest, StretchingIsNearestNeighbourAndMirrorsOnANegativeWidth) {
  Surface src(2, 1);
  src.SetPixel(0, 0, 0x000011);
  src.SetPixel(1, 0, 0x000022);
  Surface dst = Filled(4, 2, 0);
  platform::StretchBlt(dst, 0, 0, 4, 2, src, 0, 0, 2, 1, platform::SRCCOPY);
  EXPECT_EQ(dst.Pixel(0, 0), 0x000011u);
  EXPECT_EQ(dst.Pixel(1, 1), 0x000011u);
  EXPECT_EQ(dst.Pixel(2, 0), 0x000022u);
  EXPECT_EQ(dst.Pixel(3, 1), 0x000022u);

  Surface mirrored = Filled(2, 1, 0);
  platform::StretchBlt(mirrored, 0, 0, 2, 1, src, 1, 0, -2, 1, platform::SRCCOPY);
  EXPECT_EQ(mirrored.Pixel(0, 0), 0x000022u);
  EXPECT_EQ(mirrored.Pixel(1, 0), 0x000011u);

  // Shrinking, stretched past the destination's edge, with AND.
  Surface big = Filled(8, 8, 0x0F0F0F);
  Surface clipped = Filled(3, 3, 0xFFFFFF);
  platform::StretchBlt(clipped, 1, 1, 4, 4, big, 0, 0, 8, 8, platform::SRCAND);
  EXPECT_EQ(clipped.Pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(clipped.Pixel(2, 2), 0x0F0F0Fu);
}

TEST(SurfaceTest, DrawMaskedShowsTheBackgroundAroundTheShapeOnly) {
  // A 2 x 2 sprite whose left column is the shape.
  Surface picture(2, 2, platform::kBlack);
  Surface mask(2, 2, platform::kWhite);
  for (int y = 0; y < 2; ++y) {
    picture.SetPixel(0, y, 0x00C000);
    mask.SetPixel(0, y, platform::kBlack);
  }
  Surface background = Filled(4, 4, 0x804020);
  platform::DrawMasked(background, 0, 0, 4, 4, picture, mask);
  EXPECT_EQ(background.Pixel(0, 0), 0x00C000u);
  EXPECT_EQ(background.Pixel(1, 3), 0x00C000u);
  EXPECT_EQ(background.Pixel(2, 0), 0x804020u);
  EXPECT_EQ(background.Pixel(3, 3), 0x804020u);
}

TEST(SurfaceTest, LinesLeaveOutTheirEndPointAndBoxesIncludeBothCorners) {
  Surface s = Filled(6, 6, 0);
  s.Line(0, 0, 4, 0, 0xFFFFFF);
  EXPECT_EQ(s.Pixel(3, 0), 0xFFFFFFu);
  EXPECT_EQ(s.Pixel(4, 0), 0u);
  s.Box(1, 2, 4, 5, 0x0000FF);
  EXPECT_EQ(s.Pixel(1, 2), 0x0000FFu);
  EXPECT_EQ(s.Pixel(4, 5), 0x0000FFu);
  EXPECT_EQ(s.Pixel(2, 3), 0u);
  s.FillBox(2, 3, 3, 4, 0x00FF00);
  EXPECT_EQ(s.Pixel(2, 3), 0x00FF00u);
  EXPECT_EQ(s.Pixel(3, 4), 0x00FF00u);
}

TEST(SurfaceTest, ColoursAreStoredBlueInTheHighByte) {
  Surface s(1, 1);
  s.SetPixel(0, 0, 0x0000FF);  // red
  EXPECT_EQ(qRed(s.Image().pixel(0, 0)), 255);
  EXPECT_EQ(qBlue(s.Image().pixel(0, 0)), 0);
  EXPECT_EQ(platform::RGB(1, 2, 3), 0x030201u);
}


// A tracked surface records a pixel set by itself as that pixel, so that the
// play screen restores and shows the glints on the water a pixel at a time;
// shapes mark their blocks, and a run of pixels too long to list still marks
// every pixel.
TEST(SurfaceTest, PixelsSetOneByOneAreDamageOfThosePixelsOnly) {
  using platform::Damage;
  Surface s = Filled(64, 64, 0);
  s.TrackDamage();
  s.TakeDamage();
  s.SetPixel(20, 5, 0xFFFFFF);
  s.SetPixel(21, 5, 0xFFFFFF);
  s.SetPixel(21, 5, 0xFFFFFF);
  s.SetPixel(40, 40, 0xFFFFFF);
  Damage d = s.TakeDamage();
  EXPECT_EQ(d.Rects(), (std::vector<QRect>{QRect(20, 5, 2, 1), QRect(40, 40, 1, 1)}));
  EXPECT_TRUE(d.Touches(21, 5, 1, 1));
  EXPECT_FALSE(d.Touches(16, 0, 4, 16));  // the same block, not the pixels
  EXPECT_FALSE(s.TakeDamage().Any());

  Damage board;
  board.Reset(100, 100);
  board.Merge(d, 10, 10);
  EXPECT_EQ(board.Rects(), (std::vector<QRect>{QRect(30, 15, 2, 1), QRect(50, 50, 1, 1)}));
  board.Mark(48, 48, 1, 1);  // its block now holds the pixel at (50, 50)
  EXPECT_EQ(board.Rects(), (std::vector<QRect>{QRect(48, 48, 16, 16), QRect(30, 15, 2, 1)}));

  s.Line(0, 40, 10, 40, 0xFFFFFF);
  EXPECT_EQ(s.TakeDamage().Rects(), (std::vector<QRect>{QRect(0, 32, 16, 16)}));

  for (int i = 0; i < 1000; ++i) s.SetPixel(i % 64, i / 64 * 4, 0xFFFFFF);
  const Damage many = s.TakeDamage();
  QRegion covered;
  for (const QRect& r : many.Rects()) covered += r;
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(covered.contains(QPoint(i % 64, i / 64 * 4))) << i;
    ASSERT_TRUE(many.Touches(i % 64, i / 64 * 4, 1, 1)) << i;
  }
}

// A point drawn with a round pen is a dot as many pixels across as the pen is
// wide, whole in its middle row and column, and drawn over (x, y).
TEST(SurfaceTest, APointWithAWidePenIsARoundDotThatWide) {
  for (int w = 1; w <= 6; ++w) {
    SCOPED_TRACE(w);
    Surface s = Filled(20, 20, 0);
    s.Point(10, 10, 0xFFFFFF, w);
    QRect box;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        if (s.Pixel(x, y) == 0xFFFFFFu) box |= QRect(x, y, 1, 1);
    EXPECT_EQ(box.width(), w);
    EXPECT_EQ(box.height(), w);
    EXPECT_TRUE(box.contains(10, 10));
    const int midX = box.left() + (w - 1) / 2, midY = box.top() + (w - 1) / 2;
    int row = 0, column = 0;
    for (int i = 0; i < 20; ++i) {
      row += s.Pixel(i, midY) == 0xFFFFFFu;
      column += s.Pixel(midX, i) == 0xFFFFFFu;
    }
    EXPECT_EQ(row, w);
    EXPECT_EQ(column, w);
    // Round: the same seen from every side.
    for (int y = 0; y < w; ++y)
      for (int x = 0; x < w; ++x)
        EXPECT_EQ(s.Pixel(box.left() + x, box.top() + y),
                  s.Pixel(box.left() + y, box.top() + w - 1 - x));
  }
}


// Circles and wide lines drawn straight into the image come out exactly as
// the toolkit's painter draws them, at the edges of the surface too.
TEST(SurfaceTest, SmallShapesMatchThePainterPixelForPixel) {
  const auto painted = [](Surface s, auto draw) {
    QPainter p(&s.Image());
    p.setRenderHint(QPainter::Antialiasing, false);
    draw(p);
    p.end();
    return s;
  };
  const Surface blank = Filled(140, 120, 0x204060);
  for (int r = 0; r <= 70; r += r < 12 ? 1 : 7)
    for (int w = 1; w <= 3; ++w)
      for (const QPoint at : {QPoint(70, 60), QPoint(1, 2), QPoint(138, 119), QPoint(-3, 50)}) {
        SCOPED_TRACE(testing::Message() << "radius " << r << " pen " << w << " at " << at.x());
        Surface ring = blank;
        ring.Circle(at.x(), at.y(), r, 0x00FFFF, w);
        EXPECT_TRUE(ring.Image() == painted(blank, [&](QPainter& p) {
                      p.setPen(QPen(QColor(0xFFFFFF00u), w));
                      p.drawEllipse(at, r, r);
                    }).Image());
        Surface disc = blank;
        disc.FillCircle(at.x(), at.y(), r, 0x00FFFF);
        EXPECT_TRUE(disc.Image() == painted(blank, [&](QPainter& p) {
                      p.setPen(QPen(QColor(0xFFFFFF00u), 1));
                      p.setBrush(QColor(0xFFFFFF00u));
                      p.drawEllipse(at, r, r);
                    }).Image());
      }
  // Wide lines, short and long, in every direction.
  for (int w = 2; w <= 9; ++w)
    for (int i = 0; i < 24; ++i)
      for (const QPoint from : {QPoint(70, 60), QPoint(3, 100), QPoint(130, 4)}) {
        const QPoint to(from.x() + (i * 37) % 250 - 125, from.y() + (i * 53) % 230 - 115);
        SCOPED_TRACE(testing::Message() << "pen " << w << " to " << to.x() << "," << to.y());
        Surface line = blank;
        line.Line(from.x(), from.y(), to.x(), to.y(), 0x0080FF, w);
        EXPECT_TRUE(line.Image() == painted(blank, [&](QPainter& p) {
                      p.setPen(QPen(QColor(0xFFFF8000u), w, Qt::SolidLine, Qt::RoundCap,
                                    Qt::RoundJoin));
                      p.drawLine(from, to);
                    }).Image());
      }
  // A star of wide rays from one point (blasts, sparkles), partly off the
  // surface, with rays of no length among them.
  for (const int w : {1, 2, 5, 14, 27})
    for (const QPoint from : {QPoint(70, 60), QPoint(4, 3), QPoint(136, 116)}) {
      int ex[8], ey[8];
      for (int i = 0; i < 8; ++i) {
        ex[i] = from.x() + (i % 3 - 1) * (20 + 9 * i) * (i != 4);
        ey[i] = from.y() + ((i / 3) % 3 - 1) * (31 - 3 * i) * (i != 4);
      }
      SCOPED_TRACE(testing::Message() << "rays, pen " << w << " from " << from.x());
      Surface star = blank;
      star.Rays(from.x(), from.y(), ex, ey, 8, 0x0000FF, w);
      Surface lines = blank;
      for (int i = 0; i < 8; ++i) lines.Line(from.x(), from.y(), ex[i], ey[i], 0x0000FF, w);
      EXPECT_TRUE(star.Image() == lines.Image());
    }
}


// The transfers, stretched or not, mirrored or not, within one surface or
// between two, against a pixel-by-pixel reference.
TEST(SurfaceTest, TransfersMatchAPixelByPixelReference) {
  Surface src(13, 9);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 13; ++x) src.SetPixel(x, y, static_cast<Color>((x * 37 + y * 91) * 2654435761u) & 0xFFFFFF);
  const auto reference = [](Surface d, int dx, int dy, int dw, int dh, const Surface& s, int sx,
                            int sy, int sw, int sh, uint32_t rop) {
    const bool fx = (dw < 0) != (sw < 0), fy = (dh < 0) != (sh < 0);
    if (dw < 0) { dx += dw + 1; dw = -dw; }
    if (dh < 0) { dy += dh + 1; dh = -dh; }
    if (sw < 0) { sx += sw + 1; sw = -sw; }
    if (sh < 0) { sy += sh + 1; sh = -sh; }
    for (int j = 0; j < dh; ++j)
      for (int i = 0; i < dw; ++i) {
        const int ii = fx ? dw - 1 - i : i, jj = fy ? dh - 1 - j : j;
        const int px = sx + static_cast<int>((2LL * ii + 1) * sw / (2LL * dw));
        const int py = sy + static_cast<int>((2LL * jj + 1) * sh / (2LL * dh));
        const int tx = dx + i, ty = dy + j;
        if (px < 0 || py < 0 || px >= s.Width() || py >= s.Height() || tx < 0 || ty < 0 ||
            tx >= d.Width() || ty >= d.Height())
          continue;
        const Color a = d.Pixel(tx, ty), b = s.Pixel(px, py);
        d.SetPixel(tx, ty, rop == platform::SRCAND ? (a & b) : rop == platform::SRCPAINT ? (a | b) : b);
      }
    return d;
  };
  struct Case { int dx, dy, dw, dh, sx, sy, sw, sh; };
  const Case cases[] = {{0, 0, 13, 9, 0, 0, 13, 9},    {-3, 2, 13, 9, 1, -2, 13, 9},
                        {2, 1, 26, 18, 0, 0, 13, 9},   {5, 5, 7, 4, 2, 1, 11, 8},
                        {20, 3, -13, 9, 0, 0, 13, 9},  {1, 12, 9, -6, 3, 0, 5, 9},
                        {-4, -4, 30, 30, 0, 0, 13, 9}, {3, 2, 8, 8, 12, 8, -10, -7}};
  for (const uint32_t rop : {platform::SRCCOPY, platform::SRCAND, platform::SRCPAINT})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "rop " << rop << " at " << c.dx << "," << c.dy << " " << c.dw);
      const Surface dst = Filled(24, 20, 0x5A5A5A);
      Surface got = dst;
      platform::StretchBlt(got, c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.sw, c.sh, rop);
      EXPECT_TRUE(got.Image() == reference(dst, c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.sw, c.sh, rop).Image());
      // Within one surface: a copy of itself as the source.
      Surface self = got;
      const Surface before = self;
      platform::StretchBlt(self, c.dy, c.dx, c.dw, c.dh, self, c.sx, c.sy, c.sw, c.sh, rop);
      EXPECT_TRUE(self.Image() == reference(before, c.dy, c.dx, c.dw, c.dh, before, c.sx, c.sy, c.sw, c.sh, rop).Image());
    }
}

Surface Pattern(int w, int h, uint32_t seed) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.SetPixel(x, y, static_cast<Color>((x * 131 + y * 71 + seed) * 2654435761u) & 0xFFFFFF);
  return s;
}

// Restoring areas from a background: the same pixels whether the picture is
// shared with the copy on show or not, and the copy on show never changes.
TEST(SurfaceTest, CopyAreasGivesTheSamePixelsSharedOrNot) {
  const Surface back = Pattern(30, 20, 5);
  const std::vector<std::vector<QRect>> cases = {
      {QRect(0, 0, 40, 30)},                                       // all of it
      {QRect(3, 2, 10, 4), QRect(20, 2, 5, 4), QRect(0, 6, 40, 3)},  // runs along rows
      {QRect(2, 2, 8, 8), QRect(6, 4, 10, 10), QRect(7, 5, 2, 2)},   // overlapping
      {QRect(9, 9, 1, 1), QRect(31, 0, 1, 1), QRect(-5, -5, 8, 8)},  // pixels, edges
      {QRect(33, 3, 4, 4)},                                        // past the background
      {},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Surface before = Pattern(34, 24, 9);
    Surface want = before;
    for (QRect r : cases[i]) {
      r &= QRect(2, 1, 30, 20) & QRect(0, 0, 34, 24);
      if (!r.isEmpty())
        platform::BitBlt(want, r.x(), r.y(), r.width(), r.height(), back, r.x() - 2, r.y() - 1,
                         platform::SRCCOPY);
    }
    Surface alone = before;
    alone.CopyAreas(back, 2, 1, cases[i]);
    EXPECT_TRUE(std::as_const(alone).Image() == std::as_const(want).Image());

    Surface shared = before;
    const QImage shown = std::as_const(shared).Image();
    const QImage spare(34, 24, shown.format());
    const uchar* spareBits = spare.constBits();
    shared.KeepSpare(spare);  // still held here: not taken
    shared.CopyAreas(back, 2, 1, cases[i]);
    EXPECT_TRUE(std::as_const(shared).Image() == std::as_const(want).Image());
    EXPECT_TRUE(shown == std::as_const(before).Image()) << "the copy on show changed";
    EXPECT_NE(std::as_const(shared).Image().constBits(), spareBits);
  }
}

// The puzzle board's box hands large refreshes over: what it shows stays the
// picture as it stood at each refresh while the next frame is built.
TEST(PictureBoxTest, AHandedOverPictureStaysAsShownWhileTheNextIsBuilt) {
  const int w = 64, h = 48;
  platform::PictureBox box(nullptr, 0, 0, w, h);
  box.HandOverLargeRefreshes();
  const Surface back = Pattern(w, h, 1);
  Surface& board = box.Picture();
  platform::BitBlt(board, 0, 0, w, h, back, 0, 0, platform::SRCCOPY);
  box.Refresh();
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE(frame);
    box.Refresh();  // all of it
    const QImage atRefresh = std::as_const(board).Image().copy();
    EXPECT_TRUE(box.Shown() == atRefresh);
    board.CopyAreas(back, 0, 0, {QRect(0, 0, w, h)});
    board.FillBox(frame, frame, frame + 20, frame + 20, 0x00FF00 + frame);
    EXPECT_TRUE(box.Shown() == atRefresh) << "drawing after a refresh showed early";
  }
  // A small refresh after a hand-over shows that rectangle only.
  box.Refresh();
  board.FillBox(0, 0, 3, 3, 0x0000FF);
  board.FillBox(40, 40, 43, 43, 0x0000FF);
  box.Refresh(0, 0, 4, 4);
  EXPECT_EQ(box.Shown().pixel(1, 1) & 0xFFFFFF, 0xFF0000u);
  EXPECT_NE(box.Shown().pixel(41, 41) & 0xFFFFFF, 0xFF0000u);
}

// Text marks where it draws: every pixel it changes lies in its damage, for
// the game's faces, slanted and upright, and glyphs that hang over their box.
TEST(SurfaceTest, TextDamageCoversEveryPixelItDraws) {
  struct Case { platform::FontSpec font; const char* text; };
  for (const Case& c : {Case{{"Times New Roman", 26, true, true, false}, "Tower Five: fjWy!"},
                        Case{{"Times New Roman", 40, true, false, false}, "Choose your Tower..."},
                        Case{{"Arial", 8, false, false, false}, "ij.,"},
                        Case{{"Courier New", 72, false, true, true}, "f/Q_"}}) {
    SCOPED_TRACE(c.text);
    for (const QPoint at : {QPoint(40, 30), QPoint(-12, -9), QPoint(230, 150)}) {
      Surface s = Filled(300, 200, 0x203040);
      s.TrackDamage();
      const QImage before = std::as_const(s).Image().copy();
      s.ForgetDamage();
      s.Text(at.x(), at.y(), c.text, c.font, 0xFFFFFF);
      const std::vector<QRect> damage = s.TakeDamage().Rects();
      const QImage& after = std::as_const(s).Image();
      int drawn = 0;
      for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
          if (after.pixel(x, y) == before.pixel(x, y)) continue;
          ++drawn;
          const bool marked = std::any_of(damage.begin(), damage.end(),
                                          [&](const QRect& r) { return r.contains(x, y); });
          ASSERT_TRUE(marked) << x << "," << y << " drawn outside the damage";
        }
      if (at.x() >= 0) {
        EXPECT_GT(drawn, 0);
      }
    }
  }
}

// What the screen shows is read back from the window, not from the box: the
// pieces of each refresh reach it where the box lies in its window, and the
// box's border stays as the border draws itself over the picture's edge.
TEST(PictureBoxTest, TheWindowShowsEveryPieceOfARefreshAndTheBorderOverTheEdge) {
  const int w = 60, h = 44, left = 13, top = 7;
  QWidget window;
  window.setGeometry(0, 0, 100, 80);
  platform::PictureBox box(&window, left, top, w, h);
  box.AddSunkenBorder(2);
  Surface& board = box.Picture();
  platform::BitBlt(board, 0, 0, w, h, Pattern(w, h, 3), 0, 0, platform::SRCCOPY);
  box.Refresh();
  window.show();
  const auto onScreen = [&] {
    QApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage first = onScreen();
  const QRect inside(left + 2, top + 2, w - 4, h - 4);
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    // Scattered pieces of a pixel or two, a block, and pieces over the edge.
    std::vector<QRect> pieces;
    for (int i = 0; i < 40; ++i) pieces.emplace_back((i * 37 + frame * 11) % w, (i * 23 + frame * 5) % h, 1 + i % 2, 1);
    pieces.emplace_back(20, 10, 9, 7);
    pieces.emplace_back(0, 0, w, 3);
    pieces.emplace_back(w - 1, 0, 1, h);
    for (const QRect& r : pieces) board.FillBox(r.left(), r.top(), r.right(), r.bottom(), 0x102030 * (frame + 1));
    box.Refresh(pieces);
    const QImage now = onScreen();
    // A grab of the window (screenshots, contact sheets) paints it afresh.
    const QImage grabbed = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Painted into a picture of another kind, it is drawn piece by piece.
    QImage rendered(window.size(), QImage::Format_ARGB32);
    window.render(&rendered);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const QPoint at(left + x, top + y);
        if (inside.contains(at)) {
          ASSERT_EQ(now.pixel(at) & 0xFFFFFF, box.Shown().pixel(x, y) & 0xFFFFFF) << x << "," << y;
          ASSERT_EQ(grabbed.pixel(at) & 0xFFFFFF, box.Shown().pixel(x, y) & 0xFFFFFF) << x << "," << y;
          ASSERT_EQ(rendered.pixel(at) & 0xFFFFFF, box.Shown().pixel(x, y) & 0xFFFFFF) << x << "," << y;
        } else {
          ASSERT_EQ(now.pixel(at), first.pixel(at)) << "under the border " << x << "," << y;
          ASSERT_EQ(grabbed.pixel(at), first.pixel(at)) << "the border " << x << "," << y;
        }
      }
  }
}

}  // namespace
