// The flood button: rock turns to water (a crate on rock to a wooden floor),
// the exit opens, a lights-out board goes black; and a flood that is waiting
// for a sliding crate is dropped when its attempt ends meanwhile.
#include <functional>

#include "platform/timer.h"
#include "tests/objects_fixture.h"

namespace zltest {
namespace {

using FloodTest = ObjectsTest;

TEST_F(FloodTest, RockTurnsToWaterAndTheExitOpens) {
  Put(3, 2, "FB");
  Floor(8, 8, "RO");
  Floor(9, 9, "RO");
  Put(9, 9, "WC");
  Floor(10, 10, "RO");
  Put(10, 10, "BL");
  Floor(16, 15, "RO");  // under the exit
  Start();
  Press(kR);
  EXPECT_EQ(Terrain()(8, 8), "WA");
  EXPECT_EQ(Terrain()(9, 9), "WO");
  EXPECT_EQ(Objects()(9, 9), "  ");
  EXPECT_EQ(Terrain()(10, 10), "WA");
  EXPECT_EQ(Objects()(10, 10), "  ");
  EXPECT_EQ(Terrain()(16, 15), "RO");
  EXPECT_TRUE(Form().ExitOpen);
  EXPECT_EQ(TimesHeard("splash.wav"), 1);  // the flood's own splashes are silent

  // A second visit of the button does nothing more.
  Terrain().Set(5, 5, "RO");
  Press(kL);
  Press(kR);
  EXPECT_EQ(Terrain()(5, 5), "RO");
}

TEST_F(FloodTest, LightsOutBoardGoesBlack) {
  Option("Lights");
  Put(3, 2, "FB");
  Start();
  Press(kR);
  const int T = Form().TileSize;
  for (auto [x, y] : {std::pair{1, 1}, {8, 8}, {5, 12}})
    EXPECT_EQ(Form().ScreenHold1.Pixel(T * (x - 1) + T / 2, T * (y - 1) + T / 2), 0u) << x << y;
}

TEST_F(FloodTest, WaitsForASlidingCrateToComeToRest) {
  // A crate slides along the ice of row 4 to the rock at its end while the
  // hero steps up onto the button.
  LayOutCrateBelowFloodButton(12);
  Floor(13, 4, "RO");
  Start();
  Press(kR, 150);
  ASSERT_TRUE(Form().MoverActive[1]);
  Press(kU, 3000);
  EXPECT_TRUE(Form().Flooded);
  // It came to rest on the rock and was made a wooden floor, not sunk.
  EXPECT_EQ(Terrain()(13, 4), "WO");
  EXPECT_TRUE(Form().FloodSplashMode);
}

struct Interruption {
  const char* name;
  std::function<void(play::GameForm&)> act;
};

TEST_F(FloodTest, RestartLossOrCloseBoxDuringTheWaitDropTheFlood) {
  PrepareFolder({"resource", "zl-help"});
  const Interruption cases[] = {
      {"Restart", [](play::GameForm& f) { f.Label2_Click(); }},
      {"a loss: the hero walks on into the water", [](play::GameForm& f) {
         int key = kR;
         f.OnKeyDown(key, 0);
         f.OnKeyUp(key, 0);
       }},
      {"the close box", [](play::GameForm& f) { f.OnCloseBox(); }},
  };
  for (const Interruption& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    LayOutCrateBelowFloodButton();
    Floor(4, 3, "WA");
    Floor(8, 8, "RO");
    Start();
    // While the flood waits for the crate, something ends the attempt.
    EXPECT_TRUE(DuringTheFloodWait(c.act));
    EXPECT_EQ(Terrain()(8, 8), "RO");
    EXPECT_FALSE(Form().ExitOpen);
    if (Form().IsLoaded() && !Form().PlayerLost) {
      EXPECT_FALSE(Form().Flooded);  // the restarted attempt is dry
    }
  }
}

}  // namespace
}  // namespace zltest
