// A hero on a trapdoor that opens under him: the board goes on being shown,
// with him shrinking over the pit and the rest of the board moving on.
#include <QImage>
#include <set>

#include "tests/objects_fixture.h"

namespace zltest {
namespace {

using TrapdoorTest = ObjectsTest;

// A fingerprint of the T x T square at (x, y) of a shown frame.
uint64_t SquareFingerprint(const QImage& frame, int x, int y, int T) {
  uint64_t h = 1469598103934665603ull;
  for (int j = 0; j < T; ++j)
    for (int i = 0; i < T; ++i) h = (h ^ (frame.pixel(x + i, y + j) & 0xFFFFFF)) * 1099511628211ull;
  return h;
}

TEST_F(TrapdoorTest, TheHeroIsSeenShrinkingOverTheOpenDoorWhileTheBoardMovesOn) {
  // Over the exit button onto the door; the open exit animates meanwhile.
  Put(3, 2, "BT");
  Floor(4, 2, "TR");
  Start();
  Press(kR, 300);
  Press(kR, 300);
  ASSERT_EQ(Form().PlayerX, 4);
  ASSERT_TRUE(Form().ExitOpen);
  for (int tick = 0; tick < 400 && !Form().Shrinking; ++tick) Run(10);
  ASSERT_TRUE(Form().Shrinking);
  ASSERT_EQ(Form().TrapState, 3);

  const int T = Form().TileSize;
  const int heroX = Form().PlayerPixX, heroY = Form().PlayerPixY;
  const int exitX = T * (Form().ExitX - 1), exitY = T * (Form().ExitY - 1);
  std::set<int> heroWidths;
  std::set<uint64_t> exitFrames;
  while (Form().Shrinking && Form().ShrinkSize > 2) {
    Run(10);
    const int size = Form().ShrinkSize;
    const QImage& shown = Form().GameBox->Shown();
    // What of his square differs from the pit the background holds there.
    QRect hero;
    for (int j = 0; j < T; ++j)
      for (int i = 0; i < T; ++i)
        if ((shown.pixel(heroX + i, heroY + j) & 0xFFFFFF) !=
            (Form().ScreenHold1.Pixel(heroX + i, heroY + j) & 0xFFFFFF))
          hero |= QRect(heroX + i, heroY + j, 1, 1);
    ASSERT_FALSE(hero.isEmpty()) << "size " << size;
    EXPECT_LE(hero.width(), size + 2) << "size " << size;
    heroWidths.insert(hero.width());
    exitFrames.insert(SquareFingerprint(shown, exitX, exitY, T));
  }
  // He is seen at many sizes, down to a speck, and the exit animates on.
  EXPECT_GT(static_cast<int>(heroWidths.size()), T / 3);
  EXPECT_LE(*heroWidths.begin(), 4);
  EXPECT_GT(exitFrames.size(), 2u);
  Run(1000);
  EXPECT_TRUE(LoseBoxShown());
}

}  // namespace
}  // namespace zltest
