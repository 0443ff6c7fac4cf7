// The end credits: the cards and their times on the virtual clock, clicks
// and keys that bring the next card, the way back to the title, and the
// whole road from the end story through the parade and the credits.
#include <QApplication>
#include <QTest>
#include <algorithm>

#include "ceremony/end_animation.h"
#include "ceremony/story_form.h"
#include "core/audio.h"
#include "core/towers.h"
#include "platform/clock.h"
#include "shell/title.h"
#include "test_support.h"

namespace {

using ceremony::EndAnimation;
using ceremony::TheEndAnimation;

constexpr char kClosingMessage[] =
    "You have conquered all of the levels in Zellora! Now you can go back and see if you can beat "
    "your record times on each level! You have also unlocked some surprise BONUS GAMES, including "
    "Topsy-Turvy, a tower of remixed levels! Enjoy!";

// Each test starts with the data file copied fresh from zldata.new, and ends with the end screen,
// the story form and the title unloaded and the music stopped, so no form or tune carries over
// into the next test.
class CeremonyCreditsTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds", "resource", "zldata.new", "saved games/dir.txt"});
    platform::CopyFile(Path("zldata.new"), Path("zldata.dat"));
  }
  void TearDown() override {
    TheEndAnimation().Unload();
    ceremony::TheStoryForm().Unload();
    shell::TheTitle().Unload();
    core::StopMusic();
    ScreenTest::TearDown();
  }
  // The end screen with its credits just begun.
  EndAnimation& Credits() {
    // Show alone starts the parade. The click on Command1 is what starts the credits at card 0, as
    // the first test checks.
    TheEndAnimation().Show();
    QTest::mouseClick(TheEndAnimation().Command1, Qt::LeftButton);
    return TheEndAnimation();
  }
  // The rows of the screen that hold any lit pixel: first and last.
  static std::pair<int, int> LitRows(const platform::Surface& s) {
    // Gives {-1, -1} when no row holds a lit pixel. Only every second column is sampled, and a row
    // stops at its first lit pixel.
    int first = -1, last = -1;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); x += 2)
        if (s.Pixel(x, y) != platform::kBlack) {
          if (first < 0) first = y;
          last = y;
          break;
        }
    return {first, last};
  }
};

// Continue turns off Timer1 and Timer2 and turns on Timer3, hides itself and opens no box.
TEST_F(CeremonyCreditsTest, ContinueStopsTheParadeAndShowsTheFirstCard) {
  EndAnimation& end = Credits();
  EXPECT_FALSE(end.Timer1->Enabled());
  EXPECT_FALSE(end.Timer2->Enabled());
  EXPECT_TRUE(end.Timer3->Enabled());
  EXPECT_TRUE(end.Command1->isHidden());
  EXPECT_EQ(end.CardNumber, 0);
  EXPECT_TRUE(Boxes().empty());
}

// Cards 1 to 4 come 4 s apart; cards 5 and 6 each come 7 s after the one before.
TEST_F(CeremonyCreditsTest, CardsChangeAfterFourThenSevenSeconds) {
  EndAnimation& end = Credits();
  // When each card comes, counted from the first card.
  const struct {
    int atMs, card;
  } cards[] = {{4000, 1}, {8000, 2}, {12000, 3}, {16000, 4}, {23000, 5}, {30000, 6}};
  int now = 0;
  for (const auto& c : cards) {
    // Stops 10 ms short of each mark. For card 5: now is 16000, so it advances 23000 - 16000 - 10
    // = 6990 ms and card 4 still shows.
    platform::AdvanceClock(c.atMs - now - 10);
    EXPECT_EQ(end.CardNumber, c.card - 1) << "just before " << c.atMs;
    platform::AdvanceClock(10);
    EXPECT_EQ(end.CardNumber, c.card) << "at " << c.atMs;
    now = c.atMs;
  }
  // After the last card Timer3 is off and Continue is back. Another 20 s changes nothing.
  EXPECT_FALSE(end.Timer3->Enabled());
  EXPECT_FALSE(end.Command1->isHidden());
  platform::AdvanceClock(20000);
  EXPECT_EQ(end.CardNumber, EndAnimation::kLastCard);
}

TEST_F(CeremonyCreditsTest, AClickOrKeyBringsTheNextCardWhichThenStaysItsFullTime) {
  struct Case {
    bool key;
    int fromCard, stayMs;
  };
  // Card 2 (after card 1) and card 3 each stay 4000 ms; cards 4 and 5 each stay 7000 ms. Each of
  // these cards comes early, after only 1500 ms of the card before.
  const Case cases[] = {{false, 1, 4000}, {true, 2, 4000}, {false, 3, 7000}, {true, 4, 7000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fromCard);
    EndAnimation& end = Credits();
    while (end.CardNumber < c.fromCard) platform::AdvanceClock(1000);
    platform::AdvanceClock(1500);  // part of the card's time gone
    if (c.key)
      QTest::keyClick(end.Window(), Qt::Key_Space);
    else
      QTest::mouseClick(end.Screen, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(end.CardNumber, c.fromCard + 1);
    platform::AdvanceClock(c.stayMs - 10);
    EXPECT_EQ(end.CardNumber, c.fromCard + 1);
    platform::AdvanceClock(10);
    EXPECT_EQ(end.CardNumber, c.fromCard + 2);
    // Unloading lets the next case's Credits() start from a fresh show at card 0.
    end.Unload();
  }
}

// During the parade "Continue" has the focus, as the screen is shown; keys
// still change nothing: only a click on "Continue" starts the credits.
TEST_F(CeremonyCreditsTest, KeysDuringTheParadeChangeNothing) {
  EndAnimation& end = TheEndAnimation();
  end.Show();
  // Activates the window, focuses Continue and processes events, so the keys below reach a focused
  // button; the ASSERT makes sure of that before any key is sent.
  QApplication::setActiveWindow(end.Window());
  end.Command1->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(end.Command1->hasFocus());
  // Space, Return and Enter are the keys that could press a focused button, and X is an ordinary
  // key; none of them starts the credits.
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_X}) {
    QTest::keyClick(end.Command1, key);
    EXPECT_EQ(end.CardNumber, 0) << key;
    EXPECT_TRUE(end.Timer1->Enabled()) << key;  // the parade goes on
    EXPECT_FALSE(end.Timer3->Enabled()) << key;
    EXPECT_FALSE(end.Command1->isHidden()) << key;
  }
}

// On card 0 a click and a key do nothing. After 4000 ms card 1 shows, and ten clicks run past the
// last card but stop on it, with Timer3 off, Continue shown and no box.
TEST_F(CeremonyCreditsTest, ClicksOnTheFirstCardChangeNothingAndRepeatedOnesStopAtTheLast) {
  EndAnimation& end = Credits();
  QTest::mouseClick(end.Screen, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::keyClick(end.Window(), Qt::Key_X);
  EXPECT_EQ(end.CardNumber, 0);
  platform::AdvanceClock(4000);
  for (int i = 0; i < 10; ++i) QTest::mouseClick(end.Screen, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(end.CardNumber, EndAnimation::kLastCard);
  EXPECT_FALSE(end.Timer3->Enabled());
  EXPECT_FALSE(end.Command1->isHidden());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CeremonyCreditsTest, EachCardIsCentredUpAndDown) {
  for (QSize size : {QSize(1024, 768), QSize(800, 600)}) {
    // The size is set before Credits(), so the end screen is laid out at that size.
    platform::SetScreenSizeForTesting(size.width(), size.height());
    EndAnimation& end = Credits();
    for (int card = 0; card <= EndAnimation::kLastCard; ++card) {
      SCOPED_TRACE(card);
      const auto [first, last] = LitRows(end.Screen->Picture());
      ASSERT_GE(first, 0);
      // The middle of the lit rows must be within 12 pixels of the screen's middle row.
      EXPECT_NEAR((first + last) / 2.0, size.height() / 2.0, 12);
      QTest::mouseClick(end.Screen, Qt::LeftButton, {}, QPoint(5, 5));
      // A click on card 0 changes nothing, so the clock brings card 1. Each later click brings the
      // next card, and on the last card the click changes nothing.
      if (card == 0) platform::AdvanceClock(4000);
    }
    end.Unload();
  }
}

TEST_F(CeremonyCreditsTest, TheLastContinueSaysGoodbyeOnceAndGoesToTheTitle) {
  core::MusicOn = true;
  core::PlayMusic("\\sounds\\endmusic.mid");
  EndAnimation& end = Credits();
  // 31000 ms is past card 6 at 30000. The log is cleared so it holds only what the last Continue
  // does.
  platform::AdvanceClock(31000);
  ASSERT_EQ(end.CardNumber, EndAnimation::kLastCard);
  platform::ClearAudioLog();
  QTest::mouseClick(end.Command1, Qt::LeftButton);
  EXPECT_EQ(Boxes(), std::vector<std::string>{kClosingMessage});
  EXPECT_FALSE(end.IsLoaded());
  EXPECT_TRUE(shell::TheTitle().IsLoaded());
  // The story tune is closed; the title's own tune plays on.
  const auto& log = platform::AudioLog();
  ASSERT_FALSE(log.empty());
  // The first entry closes the BGM device, and some later entry opens a tune, which plays on with
  // MusicPlaying true.
  EXPECT_EQ(log.front(), "mci CLOSE BGM");
  EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                          [](const std::string& e) { return e.find("OPEN") != std::string::npos; }));
  EXPECT_TRUE(core::MusicPlaying);
}

// The closing box calls the remix tower by the name the tower list gives it.
TEST_F(CeremonyCreditsTest, TheClosingBoxNamesTheRemixTowerAsTheTowerListDoes) {
  const std::vector<std::string> towers = core::ReadTowerList();
  std::vector<std::string> remix;
  // The list holds three entries per tower, so t runs while 3 * t is below its size. Exactly one
  // tower must have a remix prefix, and "including " + its trimmed name + "," must appear in the
  // box.
  for (int t = 0; 3 * t < static_cast<int>(towers.size()); ++t)
    if (core::IsRemixPrefix(core::TowerPrefix(towers, t)))
      remix.push_back(platform::Trim(core::TowerDisplayName(towers, t)));
  ASSERT_EQ(remix.size(), 1u);
  const std::string box = kClosingMessage;
  EXPECT_NE(box.find("including " + remix.front() + ","), std::string::npos) << remix.front();
}

TEST_F(CeremonyCreditsTest, TheEndStoryLeadsThroughTheParadeAndCreditsToTheTitle) {
  core::MusicOn = true;
  core::GameWon = true;
  // GameWon and MusicOn are set and endgame.txt is given one line. A click on the story form's
  // Command1 then unloads the form and loads the end screen.
  platform::WriteAllLines(Path("resource/endgame.txt"), {"The end."});
  ceremony::TheStoryForm().Show();
  ceremony::TheStoryForm().Command1_Click();
  EXPECT_FALSE(ceremony::TheStoryForm().IsLoaded());
  EndAnimation& end = TheEndAnimation();
  ASSERT_TRUE(end.IsLoaded());
  EXPECT_TRUE(core::MusicPlaying);  // the story tune plays on under the parade
  // 2000 ms of parade, then Continue starts the credits. 31000 ms reach the last card, and a
  // second Continue gives the box and the title.
  platform::AdvanceClock(2000);
  QTest::mouseClick(end.Command1, Qt::LeftButton);
  platform::AdvanceClock(31000);
  QTest::mouseClick(end.Command1, Qt::LeftButton);
  EXPECT_EQ(Boxes(), std::vector<std::string>{kClosingMessage});
  EXPECT_FALSE(end.IsLoaded());
  EXPECT_TRUE(shell::TheTitle().IsLoaded());
}

}  // namespace
