// "Restart" on the paddle screen around a clear: while the hero vanishes
// into the exit it starts a fresh attempt that can be cleared again; once
// the frame has frozen for the banner, the clear stands and is recorded.
#include "tests/paddle_fixture.h"

namespace zltest {
namespace {

using PaddleRestartTest = PaddleTest;

TEST_F(PaddleRestartTest, ARestartAroundTheClearNeverLeavesALevelThatCannotBeCleared) {
  struct Case {
    const char* what;
    bool afterTheFreeze;
  } cases[] = {
      {"while he vanishes into the exit", false},
      {"in the tick after the frame froze", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::WriteAllLines(core::SaveFilePath, {"secret"});
    level_ = core::LevelRecord();
    Put(11, 5, "EX");
    Start();
    paddle::BreakoutForm& f = Form();
    f.ExitOpen = true;
    RiseInto(11);
    TicksUntil([&] { return f.Shrinking; }, 100);
    ASSERT_TRUE(f.PlayerWon);
    if (c.afterTheFreeze) {
      TicksUntil([&] { return core::LevelDone; }, 200);
      ASSERT_TRUE(f.WinTimer->Enabled());
    } else {
      Run(100);
    }
    const size_t boxes = Boxes().size();
    f.Label2_Click();

    if (!c.afterTheFreeze) {
      // A fresh attempt, instructions and all; its exit clears the level.
      EXPECT_EQ(Boxes().size(), boxes + 1);
      EXPECT_FALSE(f.Shrinking);
      EXPECT_FALSE(core::LevelDone);
      f.ExitOpen = true;
      RiseInto(11);
      TicksUntil([&] { return core::LevelDone; }, 300);
      ASSERT_TRUE(core::LevelDone);
    } else {
      EXPECT_EQ(Boxes().size(), boxes);  // no new start
    }
    Run(10);  // the banner, "Continue--->" and the records
    EXPECT_TRUE(f.Command1->isVisible());
    EXPECT_FALSE(f.Frame1->isVisible());
    EXPECT_EQ(platform::ReadFileBytes(core::SaveFilePath), "secret\r\nBB-09\r\n");
    f.Unload();
  }
}

}  // namespace
}  // namespace zltest
