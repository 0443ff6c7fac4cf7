// What the player sees of the board, frame by frame: the picture shown is the
// board as each tick presented it.
#include <QImage>
#include <QRect>

#include "tests/objects_fixture.h"

namespace zltest {
namespace {

using FramesTest = ObjectsTest;

// The box around the pixels of `shown` that differ from the background buffer
// within the T x T square at (x, y).
QRect Changed(const QImage& shown, const platform::Surface& back, int x, int y, int T) {
  QRect box;
  for (int j = 0; j < T; ++j)
    for (int i = 0; i < T; ++i)
      if ((shown.pixel(x + i, y + j) & 0xFFFFFF) != (back.Pixel(x + i, y + j) & 0xFFFFFF))
        box |= QRect(x + i, y + j, 1, 1);
  return box;
}

TEST_F(FramesTest, TheHeroIsSeenShrinkingIntoAPit) {
  Floor(3, 2, "P5");
  Start();
  Form().OnKeyDown(kR, 0);
  Form().OnKeyUp(kR, 0);
  const int T = Form().TileSize;
  int frames = 0, smallest = T, midFall = 0;
  for (int tick = 0; tick < 400 && !Form().PlayerLost; ++tick) Run(10);
  ASSERT_TRUE(Form().Shrinking);
  while (Form().Shrinking && Form().ShrinkSize > 2) {
    Run(10);
    const QImage& shown = Form().GameBox->Shown();
    const QRect hero = Changed(shown, Form().ScreenHold1, Form().PlayerPixX, Form().PlayerPixY, T);
    ASSERT_FALSE(hero.isEmpty()) << "size " << Form().ShrinkSize;
    EXPECT_LE(hero.width(), Form().ShrinkSize + 2);
    smallest = std::min(smallest, hero.width());
    if (Form().ShrinkSize < T * 2 / 3 && Form().ShrinkSize > T / 3) ++midFall;
    ++frames;
  }
  EXPECT_GT(frames, T / 2);
  EXPECT_GT(midFall, 3);
  EXPECT_LE(smallest, 4);
}

}  // namespace
}  // namespace zltest
