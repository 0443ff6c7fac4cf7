// The board under the lose box: the hero's square shows the floor he died
// on after a bomb or an open trapdoor, and a loss during the flood's wait
// leaves the drowned hero undrawn.
#include "tests/play_fixture.h"

namespace zltest {
namespace {

using LoseScreenTest = PlayTest;

// Pixels of the hero's square on the board that are neither the background
// buffer's nor one of `allowed`.
int ForeignPixels(std::initializer_list<platform::Color> allowed) {
  play::GameForm& f = play::TheGameForm();
  const platform::Surface& board = f.GameBox->Picture();
  const int T = f.TileSize;
  int foreign = 0;
  for (int dx = 0; dx < T; ++dx)
    for (int dy = 0; dy < T; ++dy) {
      const int x = f.PlayerPixX + dx, y = f.PlayerPixY + dy;
      const platform::Color c = board.Pixel(x, y);
      if (c == f.ScreenHold1.Pixel(x - f.BoardLeft, y - f.BoardTop)) continue;
      if (std::find(allowed.begin(), allowed.end(), c) != allowed.end()) continue;
      ++foreign;
    }
  return foreign;
}

TEST_F(LoseScreenTest, TheHerosSquareShowsHisFloorAfterABombOrATrapdoor) {
  struct Case {
    const char* what;
    bool bomb;
  } cases[] = {
      {"the bomb button beside a bomb", true},
      {"a trapdoor that opens under him", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewLevel();
    if (c.bomb) {
      Put(3, 2, "BB");
      Put(4, 3, "BM");
    } else {
      Floor(3, 2, "TR");
    }
    Start();
    // "Ouch!" stays open a second, as a child reads it; the shrink runs on.
    platform::SetMsgBoxResponder([](const platform::MsgBoxCall&) {
      platform::AdvanceClock(1000);
      return platform::vbOK;
    });
    Press(kR, 6000);
    ASSERT_TRUE(Form().PlayerLost);
    ASSERT_TRUE(LoseBoxShown());
    EXPECT_EQ(Form().PlayerX, 3);
    EXPECT_EQ(ForeignPixels({}), 0);
    platform::SetMsgBoxResponder([](const platform::MsgBoxCall&) { return platform::vbOK; });
  }
}

TEST_F(LoseScreenTest, ALossDuringTheFloodsWaitDrawsNothingOverTheLoseBox) {
  // A crate slides along the ice while the hero stands on the flood button;
  // before it is at rest he walks on into the water and drowns.
  LayOutCrateBelowFloodButton();
  Floor(4, 3, "WA");
  Start();
  ASSERT_TRUE(DuringTheFloodWait([](play::GameForm& f) {
    int key = kR;
    f.OnKeyDown(key, 0);
    f.OnKeyUp(key, 0);
  }));
  ASSERT_TRUE(Form().PlayerLost);
  ASSERT_TRUE(LoseBoxShown());
  EXPECT_EQ(Form().PlayerX, 4);
  EXPECT_EQ(Form().PlayerY, 3);
  // His square holds the water and, at most, the last drops and a ripple.
  EXPECT_EQ(ForeignPixels({0xFF8080, 0xFFFFFF}), 0);
}

}  // namespace
}  // namespace zltest
