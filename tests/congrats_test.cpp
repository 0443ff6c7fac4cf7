// The tower-complete ceremony after the last uncleared level of a tower, and
// its "Continue" on to the next tower or, after the fifth, the end story.
#include <cmath>

#include "tests/play_fixture.h"

namespace zltest {
namespace {

using CongratsTest = PlayTest;

// Clears a one-step level: the button, then the open exit, then a key.
void ClearLevel(int settleMs = 1000) {
  // The puzzle screen is a single shared form, so every press below goes to the same window the
  // test started.
  play::GameForm& f = play::TheGameForm();
  f.OnKeyDown(kR, 0);
  f.OnKeyUp(kR, 0);
  // Advancing the clock between presses lets each move finish before the next key arrives. With
  // the default of 1000 ms per step, the whole clear takes two seconds of game time.
  platform::AdvanceClock(settleMs);
  f.OnKeyDown(kR, 0);
  f.OnKeyUp(kR, 0);
  platform::AdvanceClock(settleMs);
  // Only the key-down of the space bar is sent. The test then reads the ceremony straight away,
  // with no release or further clock time.
  f.OnKeyDown(platform::vbKeySpace, 0);
}

// Two tower pairs are checked, so the next name comes from the tower that was finished and not
// from one fixed string.
TEST_F(CongratsTest, ContinueNamesTheOldAndTheNextTower) {
  struct Case {
    std::string tower, next;
  };
  // Each case pairs the tower being finished with the name the ceremony must move on to.
  const Case cases[] = {{"Tower One: Enigma", "Tower Two: Conundrum"},
                        {"Tower Four: Chaos", "Tower Five: Tribulation"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tower);
    // The level is rebuilt on each pass, because the previous pass left the ceremony and tower
    // chooser behind.
    NewLevel();
    Put(3, 2, "BT");
    Put(4, 2, "EX");
    // The tower name must be set before Start so the ceremony reads the tower being finished.
    core::TowerName = c.tower;
    // Marking the tower completed is what makes clearing this level count as finishing the tower,
    // which brings the ceremony up.
    core::TowerCompleted = true;
    Start();
    ClearLevel();
    ceremony::CongratsForm& ceremony = ceremony::TheCongratsForm();
    ASSERT_TRUE(ceremony.IsLoaded());
    // The ceremony takes the place of the puzzle window rather than standing over it.
    EXPECT_FALSE(Form().IsLoaded());
    ceremony.Command1_Click();
    // The last message box shown is compared word for word, with both tower names spliced in where
    // the player reads them.
    EXPECT_EQ(Boxes().back(),
              "Unbelievable! Little Pimkin has conquered \"" + c.tower +
                  "\"! As Pimkin steps on the exit, he finds himself instantly whisked away to "
                  "the next tower! As he enters \"" +
                  c.next +
                  "\" he shakes with the fear of the new puzzles and perils he is sure to find "
                  "here! He thinks of his brothers and sisters and their freedom, then steps "
                  "boldly forward into the new tower...");
    // After Continue, the current tower is already the next one, before the player picks anything
    // on the chooser.
    EXPECT_EQ(core::TowerName, c.next);
    EXPECT_FALSE(ceremony.IsLoaded());
    EXPECT_TRUE(choice::TheChooseTower().IsLoaded());
    EXPECT_FALSE(core::GameWon);
    // The chooser is unloaded so the next case starts with no tower window open.
    choice::TheChooseTower().Unload();
  }
}

// Bonus towers have no successor, so the text must stop after the conquest sentence.
TEST_F(CongratsTest, ABonusTowerIsNamedOnceAndNoNextTowerIsPromised) {
  for (const std::string tower : {"Topsy-Turvy", "Ball Bastion"}) {
    SCOPED_TRACE(tower);
    core::TowerName = tower;
    // The ceremony is shown directly, without playing a level, since only its Continue text is
    // under test.
    ceremony::TheCongratsForm().Show();
    ceremony::TheCongratsForm().Command1_Click();
    const std::string box = Boxes().back();
    EXPECT_NE(box.find("conquered \"" + tower + "\"!"), std::string::npos) << box;
    // The first and last occurrence sit at the same place only when the name appears once. The
    // check above already proves it appears at least once.
    EXPECT_EQ(box.find(tower), box.rfind(tower)) << box;  // named once
    EXPECT_EQ(box.find("enters"), std::string::npos) << box;
    EXPECT_EQ(box.find("next tower"), std::string::npos) << box;
    // The tower name is left as it was, because there is no next tower to move to.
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
  // Starting at true means the check below fails if the responder is never called.
  bool wonWhileAsking = true;
  // The responder records whether the game already counted as won at the moment the message box
  // was on screen.
  platform::SetMsgBoxResponder([&](const platform::MsgBoxCall&) {
    wonWhileAsking = core::GameWon;
    return platform::vbOK;
  });
  ceremony.Command1_Click();
  // GameWon must still be false while the box is shown and become true only afterwards, as the
  // check below confirms.
  EXPECT_FALSE(wonWhileAsking);
  EXPECT_EQ(platform::MsgBoxLog().back().text,
            "INCREDIBLE!!!! YOU HAVE BEATEN THE FIVE TOWERS! Now return to the wizard and free "
            "the rest of your family!");
  EXPECT_TRUE(core::GameWon);
  // The name stays on the fifth tower, because there is no sixth one to move to.
  EXPECT_EQ(core::TowerName, "Tower Five: Tribulation");
  EXPECT_TRUE(ceremony::TheStoryForm().IsLoaded());
  EXPECT_FALSE(ceremony.IsLoaded());
}

// However the player's game began, the end story leads on to the parade.
TEST_F(CongratsTest, TheEndStoryLeadsToTheParadeAlsoAfterANewGame) {
  for (bool newGame : {false, true}) {
    SCOPED_TRACE(newGame);
    core::NewGameStarted = newGame;
    // GameWon is reset on each pass, because the first pass's Continue sets it.
    core::GameWon = false;
    core::TowerName = "Tower Five: Tribulation";
    ceremony::TheCongratsForm().Show();
    ceremony::TheCongratsForm().Command1_Click();
    ceremony::StoryForm& story = ceremony::TheStoryForm();
    ASSERT_TRUE(story.IsLoaded());
    EXPECT_EQ(story.PictureShown(), "\\images\\endstory1.jpg");
    // Continue is clicked until the story closes. The cap of 100 clicks ends a story that never
    // closes, which the checks below then report.
    for (int page = 0; page < 100 && story.IsLoaded(); ++page) story.Command1_Click();
    EXPECT_TRUE(ceremony::TheEndAnimation().IsLoaded());
    // The tower chooser stays closed, so the story hands over to the end animation and not back to
    // tower selection.
    EXPECT_FALSE(choice::TheChooseTower().IsLoaded());
    ceremony::TheEndAnimation().Unload();
  }
}

// Relative luminance of a colour (0 black to 1 white).
double Luminance(platform::Color c) {
  // Each 0–255 channel is turned into linear light. For example, 255 gives 1.0 and 10 gives about
  // 0.003 on the straight-line part below 0.04045.
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  // The colour holds red in the low byte, green in the next and blue in the third. The weights add
  // up to 1, so white gives 1 and pure green alone gives 0.7152.
  return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) +
         0.0722 * channel((c >> 16) & 0xFF);
}

// The white words of the ceremony stand on sky calm and deep enough to read
// them by: no cloud and no sun behind them, at either screen size.
TEST_F(CongratsTest, TheWordsStandOnACalmSky) {
  // The text is measured in this font and size to find the box that the two lines cover.
  const platform::FontSpec font{"Times New Roman", 30};
  for (const QSize size : {QSize(800, 600), QSize(1024, 768)}) {
    SCOPED_TRACE(size.width());
    platform::SetScreenSizeForTesting(size.width(), size.height());
    core::TowerName = "Tower Three: Perplexing";
    ceremony::CongratsForm& ceremony = ceremony::TheCongratsForm();
    ceremony.Show();
    // The sky is stretched to the ceremony picture's size, so each pixel of `behind` lies under
    // the same screen point as the words.
    const int W = ceremony.Screen->Picture().Width(), H = ceremony.Screen->Picture().Height();
    // Slot 4 of PicUfo is the picture that this test treats as the sky behind the words.
    const platform::Surface& sky = ceremony.PicUfo[4];
    platform::Surface behind(W, H);
    platform::StretchBlt(behind, 0, 0, W, H, sky, 0, 0, sky.Width(), sky.Height(), platform::SRCCOPY);
    const int lineHeight = platform::TextHeight(font);
    // The first line starts a tenth of the way down. That is 60 pixels at 600 high, and 76.8
    // rounded to 77 at 768 high.
    int top = static_cast<int>(std::lround(0.1 * H));
    double brightest = 0;
    for (const std::string line : {"You Did It! Little Pimkin has completed", "\"Tower Three: Perplexing\""}) {
      const int w = platform::TextWidth(font, line);
      // Each line is centred: a span of width w from (W − w) / 2 to (W + w) / 2, clamped to the
      // picture.
      for (int y = top; y < top + lineHeight; ++y)
        for (int x = std::max(0, (W - w) / 2); x < std::min(W, (W + w) / 2); ++x)
          brightest = std::max(brightest, Luminance(behind.Pixel(x, y)));
      top += lineHeight;
    }
    // White on the brightest of it: at least 3 : 1, what large print needs.
    EXPECT_GE(1.05 / (brightest + 0.05), 3.0) << brightest;
    // A screenshot is kept for each screen size so the sky behind the words can be inspected by
    // eye.
    ceremony.Window()->grab().save(QString("/tmp/ceremony_words_%1.png").arg(size.width()));
    ceremony.Unload();
  }
}

TEST_F(CongratsTest, StarBurstsFillTheirBlocksInTurn) {
  core::TowerName = "Tower Two: Conundrum";
  ceremony::CongratsForm& ceremony = ceremony::TheCongratsForm();
  ceremony.Show();
  // At 490 ms the first burst has not yet started, so its slot must still be inactive.
  platform::AdvanceClock(490);
  EXPECT_FALSE(ceremony.StarActive[1]);  // the first burst comes after 500 ms
  platform::AdvanceClock(20);
  // Twenty milliseconds later the burst either still shows or has already started aging. Either
  // one proves it fired.
  EXPECT_TRUE(ceremony.StarActive[1] || ceremony.StarAge[1] > 0);
  EXPECT_EQ(ceremony.StarBurst, 2);
  // This brings the clock to 4,410 ms. If bursts fire every 500 ms from 500 ms, the eighth fires
  // at 4,000 and the counter has wrapped back to 1 before the ninth at 4,500.
  platform::AdvanceClock(500 * 7 + 400);
  EXPECT_EQ(ceremony.StarBurst, 1);  // eight blocks of twenty, then round again
  ceremony.Window()->grab().save("/tmp/mainroad_ceremony.png");
  ceremony.Unload();
}

}  // namespace
}  // namespace zltest
