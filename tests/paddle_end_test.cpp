// How a paddle attempt ends: the button opens the exit, the open exit takes
// the hero in, the cleared banner and the records, "Continue--->"; a miss,
// "You Lose" and the level grid.
#include "play/records.h"
#include "tests/paddle_fixture.h"

namespace zltest {
namespace {

using PaddleEndTest = PaddleTest;

TEST_F(PaddleEndTest, TheButtonThenTheExitClearTheLevelAndContinueLeadsOn) {
  struct Case {
    bool towerCompleted;
    platform::Form* next;
  } cases[] = {{false, &choice::TheChooseLevel2()}, {true, &ceremony::TheCongratsForm()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.towerCompleted);
    platform::WriteAllLines(core::SaveFilePath, {"secret"});
    core::TowerCompleted = c.towerCompleted;
    level_ = core::LevelRecord();
    Put(5, 5, "BT");
    Put(11, 5, "EX");
    Start();
    paddle::BreakoutForm& f = Form();

    // The shut exit lets the hero through without a sound.
    RiseInto(11);
    Run(100);
    EXPECT_LT(f.SpeedY, 0);
    EXPECT_FALSE(f.Shrinking);
    EXPECT_TRUE(platform::AudioLog().empty());

    RiseInto(5);
    TicksUntil([&] { return f.ExitOpen; }, 100);
    ASSERT_TRUE(f.ExitOpen);
    EXPECT_EQ(Cell(5, 5), "  ");
    const std::vector<std::string> opened = {"wave laser.wav", "wave crystal.wav"};
    EXPECT_EQ(platform::AudioLog(), opened);

    RiseInto(11);
    TicksUntil([&] { return f.Shrinking; }, 100);
    ASSERT_TRUE(f.PlayerWon);
    EXPECT_TRUE(Heard("zap.wav"));
    EXPECT_DOUBLE_EQ(f.PlayerPixX, f.BoardLeft + 10 * f.TileSize);  // on the exit's cell
    EXPECT_FALSE(f.MotionTimer->Enabled());

    // The hero vanishes one pixel a tick; then the frame freezes.
    const int ticks = TicksUntil([&] { return core::LevelDone; }, 200);
    EXPECT_NEAR(ticks, 49, 1);
    EXPECT_FALSE(f.GameTimer->Enabled());
    EXPECT_FALSE(f.MainTimer->Enabled());
    EXPECT_TRUE(Heard("fanfare.wav"));
    const int seconds = f.LevelSeconds;
    EXPECT_EQ(platform::ReadFileBytes(core::SaveFilePath), "secret\r\n");

    Run(10);  // the banner, the button, the records
    EXPECT_FALSE(f.Frame1->isVisible());
    ASSERT_TRUE(f.Command1->isVisible());
    EXPECT_EQ(f.Command1->geometry(), QRect(1024 - 341, 768 - 122, 341, 61));
    EXPECT_EQ(platform::ReadFileBytes(core::SaveFilePath), "secret\r\nBB-09\r\n");
    EXPECT_EQ(platform::ReadAllLines(Path("times.dat")).at(251), play::BestTimeLine(seconds, "ann"));

    Run(5000);
    EXPECT_EQ(f.LevelSeconds, seconds);  // the clock stopped with the level
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(c.next->IsLoaded());
    c.next->Unload();
  }
}

TEST_F(PaddleEndTest, AMissLosesAndTheLevelGridComesBack) {
  Put(5, 5, "BT");
  Start();
  paddle::BreakoutForm& f = Form();
  f.ExitOpen = true;  // a miss after the button still loses
  MouseTo(0);         // the paddle far to the left; the hero falls in the middle
  TicksUntil([&] { return f.Shrinking; });
  ASSERT_TRUE(f.PlayerLost);
  const size_t before = Boxes().size();
  const int ticks = TicksUntil([&] { return Boxes().size() > before; }, 200);
  EXPECT_NEAR(ticks, 49, 1);  // the tile's side, one pixel a tick
  EXPECT_EQ(Boxes().back(), "You Lose");
  EXPECT_TRUE(choice::TheChooseLevel2().IsLoaded());
  EXPECT_FALSE(f.MainTimer->Enabled());
  Run(10);
  EXPECT_FALSE(f.IsLoaded());  // the exit timer closed the screen
  EXPECT_EQ(platform::ReadFileBytes(core::SaveFilePath), "secret\r\n");
  EXPECT_FALSE(core::LevelDone);
}

TEST_F(PaddleEndTest, RestartWhileVanishingDropsTheLoss) {
  Start();
  paddle::BreakoutForm& f = Form();
  MouseTo(0);
  TicksUntil([&] { return f.Shrinking; });
  Run(100);
  const size_t before = Boxes().size();
  f.Label2_Click();
  EXPECT_EQ(Boxes().size(), before + 1);  // the instructions again
  EXPECT_FALSE(f.Shrinking);
  Run(1000);
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_EQ(std::count(Boxes().begin(), Boxes().end(), "You Lose"), 0);
}

TEST_F(PaddleEndTest, QuitAnsweredYesAfterTheAttemptEndedLeavesItsHandOver) {
  Start();
  paddle::BreakoutForm& f = Form();
  MouseTo(0);
  // The player thinks over "Quit" while the hero misses and "You Lose" comes.
  platform::SetMsgBoxResponder([](const platform::MsgBoxCall& call) {
    if (call.buttons == platform::MsgButtons::YesNo) {
      platform::AdvanceClock(3000);
      return platform::vbYes;
    }
    return platform::vbOK;
  });
  f.Label3_Click();
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_TRUE(choice::TheChooseLevel2().IsLoaded());
  EXPECT_FALSE(shell::TheTitle().IsLoaded());
}

}  // namespace
}  // namespace zltest
