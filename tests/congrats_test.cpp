// The tower-complete ceremony after the last uncleared level of a tower, and
// its "Continue" on to the next tower or, after the fifth, the end story.
#include "tests/play_fixture.h"

namespace zltest {
namespace {

using CongratsTest = PlayTest;

// Clears a one-step level: the button, then the open exit, then a key.
void ClearLevel(int settleMs = 1000) {
  play::GameForm& f = play::TheGameForm();
  f.OnKeyDown(kR, 0);
  f.OnKeyUp(kR, 0);
  platform::AdvanceClock(settleMs);
  f.OnKeyDown(kR, 0);
  f.OnKeyUp(kR, 0);
  platform::AdvanceClock(settleMs);
  f.OnKeyDown(platform::vbKeySpace, 0);
}

TEST_F(CongratsTest, ContinueNamesTheOldAndTheNextTower) {
  struct Case {
    std::string tower, next;
  };
  const Case cases[] = {{"Tower One: Enigma", "Tower Two: Conundrum"},
                        {"Tower Four: Chaos", "Tower Five: Tribulation"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tower);
    NewLevel();
    Put(3, 2, "BT");
    Put(4, 2, "EX");
    core::TowerName = c.tower;
    core::TowerCompleted = true;
    Start();
    ClearLevel();
    ceremony::CongratsForm& ceremony = ceremony::TheCongratsForm();
    ASSERT_TRUE(ceremony.IsLoaded());
    EXPECT_FALSE(Form().IsLoaded());
    ceremony.Command1_Click();
    EXPECT_EQ(Boxes().back(),
              "Unbelievable! Little Pimkin has conquered \"" + c.tower +
                  "\"! As Pimkin steps on the exit, he finds himself instantly whisked away to "
                  "the next tower! As he enters \"" +
                  c.next +
                  "\" he shakes with the fear of the new puzzles and perils he is sure to find "
                  "here! He thinks of his brothers and sisters and their freedom, then steps "
                  "boldly forward into the new tower...");
    EXPECT_EQ(core::TowerName, c.next);
    EXPECT_FALSE(ceremony.IsLoaded());
    EXPECT_TRUE(choice::TheChooseTower().IsLoaded());
    EXPECT_FALSE(core::GameWon);
    choice::TheChooseTower().Unload();
  }
}

TEST_F(CongratsTest, ABonusTowerIsNamedOnceAndNoNextTowerIsPromised) {
  for (const std::string tower : {"Topsy-Turvy", "Ball Bastion"}) {
    SCOPED_TRACE(tower);
    core::TowerName = tower;
    ceremony::TheCongratsForm().Show();
    ceremony::TheCongratsForm().Command1_Click();
    const std::string box = Boxes().back();
    EXPECT_NE(box.find("conquered \"" + tower + "\"!"), std::string::npos) << box;
    EXPECT_EQ(box.find(tower), box.rfind(tower)) << box;  // named once
    EXPECT_EQ(box.find("enters"), std::string::npos) << box;
    EXPECT_EQ(box.find("next tower"), std::string::npos) << box;
    EXPECT_EQ(core::TowerName, tower);
    EXPECT_TRUE(choice::TheChooseTower().IsLoaded());
    choice::TheChooseTower().Unload();
  }
}

TEST_F(CongratsTest, AfterTheFifthTowerTheGameIsWonAndTheStoryFollows) {
  Put(3, 2, "BT");
  Put(4, 2, "EX");
  core::TowerName = "Tower Five: Tribulation";
  core::TowerCompleted = true;
  Start();
  ClearLevel();
  ceremony::CongratsForm& ceremony = ceremony::TheCongratsForm();
  ASSERT_TRUE(ceremony.IsLoaded());
  bool wonWhileAsking = true;
  platform::SetMsgBoxResponder([&](const platform::MsgBoxCall&) {
    wonWhileAsking = core::GameWon;
    return platform::vbOK;
  });
  ceremony.Command1_Click();
  EXPECT_FALSE(wonWhileAsking);
  EXPECT_EQ(platform::MsgBoxLog().back().text,
            "INCREDIBLE!!!! YOU HAVE BEATEN THE FIVE TOWERS! Now return to the wizard and free "
            "the rest of your family!");
  EXPECT_TRUE(core::GameWon);
  EXPECT_EQ(core::TowerName, "Tower Five: Tribulation");
  EXPECT_TRUE(ceremony::TheStoryForm().IsLoaded());
  EXPECT_FALSE(ceremony.IsLoaded());
}

// However the player's game began, the end story leads on to the parade.
TEST_F(CongratsTest, TheEndStoryLeadsToTheParadeAlsoAfterANewGame) {
  for (bool newGame : {false, true}) {
    SCOPED_TRACE(newGame);
    core::NewGameStarted = newGame;
    core::GameWon = false;
    core::TowerName = "Tower Five: Tribulation";
    ceremony::TheCongratsForm().Show();
    ceremony::TheCongratsForm().Command1_Click();
    ceremony::StoryForm& story = ceremony::TheStoryForm();
    ASSERT_TRUE(story.IsLoaded());
    EXPECT_EQ(story.PictureShown(), "\\images\\endstory1.jpg");
    for (int page = 0; page < 100 && story.IsLoaded(); ++page) story.Command1_Click();
    EXPECT_TRUE(ceremony::TheEndAnimation().IsLoaded());
    EXPECT_FALSE(choice::TheChooseTower().IsLoaded());
    ceremony::TheEndAnimation().Unload();
  }
}

TEST_F(CongratsTest, StarBurstsFillTheirBlocksInTurn) {
  core::TowerName = "Tower Two: Conundrum";
  ceremony::CongratsForm& ceremony = ceremony::TheCongratsForm();
  ceremony.Show();
  platform::AdvanceClock(490);
  EXPECT_FALSE(ceremony.StarActive[1]);  // the first burst comes after 500 ms
  platform::AdvanceClock(20);
  EXPECT_TRUE(ceremony.StarActive[1] || ceremony.StarAge[1] > 0);
  EXPECT_EQ(ceremony.StarBurst, 2);
  platform::AdvanceClock(500 * 7 + 400);
  EXPECT_EQ(ceremony.StarBurst, 1);  // eight blocks of twenty, then round again
  ceremony.Window()->grab().save("/tmp/mainroad_ceremony.png");
  ceremony.Unload();
}

}  // namespace
}  // namespace zltest
