// The screen's Options menu: speed and sound change at once, for this visit
// only, and the settings file stays as it was.
#include "tests/objects_fixture.h"

namespace zltest {
namespace {

using GameMenuTest = ObjectsTest;

TEST_F(GameMenuTest, SpeedAndSoundChangeAtOnceWithoutTouchingTheSettings) {
  Put(3, 2, "WC");
  Start();
  const auto settings = platform::ReadAllLines(Path("zldata.dat"));
  Form().mnuSpeed[7]->trigger();
  EXPECT_EQ(Form().PlayerSpeed, 7);
  EXPECT_TRUE(Form().mnuSpeed[7]->isChecked());
  EXPECT_FALSE(Form().mnuSpeed[4]->isChecked());
  Form().mnuSoundOff->trigger();
  EXPECT_FALSE(core::SoundOn);
  EXPECT_TRUE(Form().mnuSoundOff->isChecked());
  EXPECT_FALSE(Form().mnuSoundON->isChecked());

  Form().OnKeyDown(kR, 0);
  Form().OnKeyUp(kR, 0);
  EXPECT_EQ(Form().MoverSpeed[1], 8);
  Run(1000);
  EXPECT_FALSE(Heard("slide.wav"));

  // A restart keeps both; the settings file never changes.
  Form().Label2_Click();
  EXPECT_EQ(Form().PlayerSpeed, 7);
  EXPECT_FALSE(core::SoundOn);
  EXPECT_EQ(platform::ReadAllLines(Path("zldata.dat")), settings);
  Form().mnuSoundON->trigger();
  EXPECT_TRUE(core::SoundOn);
}

}  // namespace
}  // namespace zltest
