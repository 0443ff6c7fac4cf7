// How an attempt ends: the exit button and the open exit, the cleared
// celebration and its records, the deaths and the lose box, and leaving the
// screen by "Quit" or the close box.
#include <QLabel>

#include "play/records.h"

#include "tests/play_fixture.h"

namespace zltest {
namespace {

using EndTest = PlayTest;

TEST_F(EndTest, ExitButtonOpensTheExitWhichAnimates) {
  Put(3, 2, "BT");
  Put(6, 2, "EX");
  Start();
  Press(kR, 200);
  EXPECT_TRUE(Form().ExitOpen);
  EXPECT_TRUE(Form().AnimTimer->Enabled());
  EXPECT_TRUE(Heard("laser.wav"));
  const int before = Form().ExitFrame;
  Run(50);
  EXPECT_NE(Form().ExitFrame, before);
}

TEST_F(EndTest, WalkingIntoTheOpenExitClearsTheLevelAndAKeyRecordsIt) {
  Put(3, 2, "BT");
  Put(5, 2, "EX");
  Start();
  Press(kR);
  Press(kR);
  Form().OnKeyDown(kR, 0);
  Form().OnKeyUp(kR, 0);
  TicksUntil([] { return play::TheGameForm().Shrinking; });
  EXPECT_TRUE(Form().PlayerWon);
  TicksUntil([] { return play::TheGameForm().WinTimer->Enabled(); });
  EXPECT_EQ(Form().ShrinkSize, 0);
  EXPECT_TRUE(core::LevelDone);
  EXPECT_FALSE(Form().Label2->isVisible());
  EXPECT_EQ(Form().Label1->text(), "Press any key to continue...");
  EXPECT_TRUE(Heard("exit.wav"));
  const int seconds = Form().LevelSeconds;
  Run(1000);
  EXPECT_EQ(Form().LevelSeconds, seconds);  // the clock stopped

  // Recorded as the banner came, before any key.
  const std::string save = SaveBytes(), times = Bytes("times.dat");
  EXPECT_EQ(save, "secret\r\nfixture\r\n");
  EXPECT_EQ(platform::ReadAllLines(Path("times.dat")).at(3), play::BestTimeLine(seconds, "ann"));
  Form().OnKeyDown(platform::vbKeySpace, 0);
  EXPECT_FALSE(Form().IsLoaded());
  EXPECT_TRUE(choice::TheChooseLevel2().IsLoaded());
  EXPECT_EQ(SaveBytes(), save);  // the key writes nothing more
  EXPECT_EQ(Bytes("times.dat"), times);
}

// However the banner is left, the clear and its time stay recorded: by its
// key, by the close box (back to the title), or by a termination signal or a
// logout, which end the program as the title's "Quit" does.
TEST_F(EndTest, EveryWayOutOfTheBannerKeepsTheClear) {
  struct Case {
    const char* what;
    std::function<void()> leave;
    platform::Form* next;  // null: the program has ended
  };
  const Case cases[] = {
      {"a key", [] { play::TheGameForm().OnKeyDown(platform::vbKeySpace, 0); },
       &choice::TheChooseLevel2()},
      {"the close box", [] { play::TheGameForm().Window()->close(); }, &shell::TheTitle()},
      {"a termination signal", [] { shell::TheTitle().Command2_Click(); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewLevel();
    platform::WriteAllLines(core::SaveFilePath, {"secret", "1-02"});
    platform::WriteAllLines(Path("times.dat"), std::vector<std::string>(1000));
    platform::ResetProgramEndedForTesting();
    Put(3, 2, "BT");
    Put(4, 2, "EX");
    Start();
    Press(kR);
    Press(kR, 1000);
    ASSERT_TRUE(Form().WinTimer->Enabled());
    const int seconds = Form().LevelSeconds;
    c.leave();
    EXPECT_EQ(platform::ProgramEnded(), c.next == nullptr);
    if (c.next) {
      EXPECT_TRUE(c.next->IsLoaded());
    }
    EXPECT_EQ(SaveBytes(), "secret\r\n1-02\r\nfixture\r\n");
    EXPECT_EQ(platform::ReadAllLines(Path("times.dat")).at(3), play::BestTimeLine(seconds, "ann"));
    for (platform::Form* f : OtherScreens())
      if (f->IsLoaded()) f->Unload();
    if (Form().IsLoaded()) Form().Unload();
  }
  platform::ResetProgramEndedForTesting();
}

TEST_F(EndTest, BannerAloneWithoutTheEndLevelAnimationAndAClickEndsIt) {
  Put(3, 2, "EX");
  Put(2, 3, "BT");
  Start();
  core::Effects[core::kEndLevelAnimation] = false;
  Press(kD);
  Press(kU);
  Press(kR, 1000);
  ASSERT_TRUE(Form().WinTimer->Enabled());
  EXPECT_FALSE(Form().GameBox->isVisible());
  Form().GameBox_Click();
  EXPECT_TRUE(choice::TheChooseLevel2().IsLoaded());
  EXPECT_FALSE(Form().IsLoaded());
}

TEST_F(EndTest, DeathsShowTheLoseBoxWhileTheClockRunsOn) {
  struct Case {
    const char* name;
    bool splash;        // "Splash Effects"
    const char* floor;  // at (3, 2), where the hero walks
    bool zapper;        // a zapper at (3, 6) pointing up
    bool block;         // a block between it and the hero
    bool dies;
  };
  const Case cases[] = {
      {"a pit", true, "P5", false, false, true},
      {"water with splashes", true, "WA", false, false, true},
      {"water without splashes", false, "WA", false, false, true},
      {"a zapper's beam", true, "GR", true, false, true},
      {"a beam behind a block", true, "GR", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    Floor(3, 2, c.floor);
    if (c.zapper) Put(3, 6, "ZU");
    if (c.block) Put(3, 4, "BL");
    Start();
    core::Effects[core::kSplashEffects] = c.splash;
    Press(kR, 1500);
    EXPECT_EQ(Form().PlayerLost, c.dies);
    EXPECT_EQ(!Form().MainTimer->Enabled(), c.dies);
    if (!c.dies) continue;
    EXPECT_TRUE(LoseBoxShown());
    const int seconds = Form().LevelSeconds;
    Run(3000);
    EXPECT_EQ(Form().LevelSeconds, seconds + 3);
    Form().Label2_Click();
    EXPECT_EQ(Form().LevelSeconds, 0);
    EXPECT_TRUE(Form().MainTimer->Enabled());
  }
}

TEST_F(EndTest, AnOpenTrapdoorKillsTheHero) {
  Floor(3, 2, "TR");
  Start();
  TicksUntil([] { return play::TheGameForm().TrapState == 3; }, 400);
  Press(kR, 1500);
  EXPECT_TRUE(Form().PlayerLost);
  EXPECT_TRUE(LoseBoxShown());
}

TEST_F(EndTest, ALostAttemptIsNeverRecordedAsCleared) {
  Put(3, 2, "BT");
  Put(4, 2, "EX");
  Start();
  Press(kR);
  ASSERT_TRUE(Form().ExitOpen);
  // Killed while standing on the open exit (as a bomb would), then a key.
  Form().PlayerX = 4;
  Form().KillPlayer();
  Form().OnKeyDown(kU, 0);
  Form().OnKeyUp(kU, 0);
  Run(1500);
  EXPECT_FALSE(Form().PlayerWon);
  EXPECT_FALSE(core::LevelDone);
  EXPECT_FALSE(Form().WinTimer->Enabled());
  EXPECT_TRUE(LoseBoxShown());
  EXPECT_EQ(SaveBytes(), "secret\r\n");
}

TEST_F(EndTest, LeavingTheScreenRecordsNothing) {
  struct Case {
    const char* name;
    int answer;      // for "Quit"; 0: the close box
    bool stays;
    platform::Form* next;
  };
  const Case cases[] = {{"Quit, No", platform::vbNo, true, nullptr},
                        {"Quit, Yes", platform::vbYes, false, &choice::TheChooseLevel2()},
                        {"the close box", 0, false, &shell::TheTitle()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    Put(3, 2, "BT");
    Put(4, 2, "EX");
    Start();
    core::MusicPlaying = true;
    Press(kR);
    const std::string save = SaveBytes(), times = Bytes("times.dat");
    if (c.answer) {
      Answer({c.answer});
      Form().Label3_Click();
      EXPECT_EQ(Boxes().back(), "Are you sure you want to quit?");
    } else {
      Form().OnCloseBox();
    }
    EXPECT_EQ(Form().IsLoaded(), c.stays);
    const auto& log = platform::AudioLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "mci CLOSE BGM"), c.stays ? 0 : 1);
    if (c.next) {
      EXPECT_TRUE(c.next->IsLoaded());
    }
    if (c.stays) {
      Run(500);
      EXPECT_TRUE(Form().MainTimer->Enabled());  // the level goes on
    }
    EXPECT_EQ(SaveBytes(), save);
    EXPECT_EQ(Bytes("times.dat"), times);
    for (platform::Form* f : OtherScreens())
      if (f->IsLoaded()) f->Unload();
  }
}

}  // namespace
}  // namespace zltest
