// The puzzle screen's layout: the board's size and place, the side panel,
// the frame, the menus and what the settings file gives them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/layout.h"
#include "board_fixture.h"
#include "platform/clock.h"
#include "platform/surface.h"

namespace {

using zltest::BoardTest;

TEST(BoardLayout, TileSizeAndPlaceFromInnerSize) {
  struct Case {
    int w, h, tile, top, left, frameTop;
  } cases[] = {
      {1024, 700, 44, 20, 96, -2},  // the frame is cut at the window's top
      {800, 600, 38, 15, 32, -4},   // 37.5 goes to the even 38
      {800, 584, 36, 22, 48, 4},    // 36.5 goes to the even 36
      {801, 600, 38, 15, 32, -4},   // wider than 800: the whole part 37, plus 1
  };
  for (const Case& c : cases) {
    const board::BoardGeometry g = board::LayOutBoard(c.w, c.h);
    EXPECT_EQ(g.tileSize, c.tile) << c.w << " x " << c.h;
    EXPECT_EQ(g.boardTop, c.top) << c.w << " x " << c.h;
    EXPECT_EQ(g.boardLeft, c.left) << c.w << " x " << c.h;
    EXPECT_EQ(g.frameTop, c.frameTop) << c.w << " x " << c.h;
  }
}

TEST_F(BoardTest, ShippedLevelStartsInItsFrame) {
  // ZL_SHOT_DIR saves what the player sees, for looking at; ZL_SHOT_LEVELS
  // names other shipped levels to start as well.
  const char* shotDir = std::getenv("ZL_SHOT_DIR");
  const char* more = std::getenv("ZL_SHOT_LEVELS");
  QStringList levels{"1-01"};
  if (shotDir && more) levels += QString(more).split(',', Qt::SkipEmptyParts);
  for (const QString& level : levels) {
    zltest::CopyFromBuilt("levels/" + level + ".lev", Dir());
    core::LevelPath = Path("levels/" + level.toStdString() + ".lev");
    play::GameForm& f = Start();
    const int T = f.TileSize;
    EXPECT_EQ(f.BoardWidth, 16 * T);
    EXPECT_EQ(f.BoardHeight, 15 * T);
    EXPECT_EQ(f.GameBox->width(), 16 * T);
    EXPECT_EQ(f.GameBox->x() + f.GameBox->width() / 2, (f.Frame1->x() + 1) / 2);
    EXPECT_EQ(f.Frame1->x() + f.Frame1->width(), f.ScaleWidth());
    EXPECT_EQ(f.Frame1->height(), f.ScaleHeight());
    // The first frame is the background with the hero on it.
    EXPECT_EQ(f.GameBox->Picture().Pixel(T * 15 + 1, 1), f.ScreenHold1.Pixel(T * 15 + 1, 1));
    // Half a tile of the gold frame shows around the board.
    const QImage form = f.FormPicture->Picture().Image();
    EXPECT_NE(form.pixel(f.GameBox->x() - T / 4, f.GameBox->y() + 5 * T),
              form.pixel(5, f.GameBox->y() + 5 * T));
    if (shotDir) {
      platform::AdvanceClock(30);  // the play ticks draw the items over it
      f.Window()->grab().save(QString(shotDir) + "/board_" + level + ".png");
    }
    f.Unload();
  }
}

}  // namespace
