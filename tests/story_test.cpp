// The story screen: its pages and pictures, its tune and where it leads.
#include <algorithm>

#include "ceremony/end_animation.h"
#include "ceremony/story_form.h"
#include "core/audio.h"
#include "choice/choose_tower.h"
#include "platform/picturebox.h"
#include "shell/title.h"
#include "test_support.h"

namespace {

using ceremony::TheStoryForm;

// Runs the story screen on a fresh copy of the shipped images, sounds, texts and levels, with the
// settings copied from zldata.new, music switched on and an empty save file in place.
class StoryTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Only the marker file of "saved games" is taken, so no saved game from the built folder
    // reaches the test.
    PrepareFolder({"images", "sounds", "resource", "levels", "zldata.new", "saved games/dir.txt"});
    platform::CopyFile(Path("zldata.new"), Path("zldata.dat"));
    // With music on, Show starts the story tune; the tests read MusicPlaying and the audio log to
    // see it.
    core::MusicOn = true;
    platform::WriteAllLines(Path("saved games/kim.sav"), {""});
    // The save path is given in the program's backslash form through AppPath, pointing at the
    // one-line file written just above.
    core::SaveFilePath = platform::AppPath("\\saved games\\kim.sav");
  }
  void TearDown() override {
    // Unloads the story and the three screens it can lead to.
    TheStoryForm().Unload();
    ceremony::TheEndAnimation().Unload();
    choice::TheChooseTower().Unload();
    shell::TheTitle().Unload();
    ScreenTest::TearDown();
  }
  // Replaces a shipped story with one line per page, "page 1" to "page N", so each page's text
  // shows which page it is.
  void WriteStory(const char* file, int pages) {
    std::vector<std::string> lines;
    for (int i = 1; i <= pages; ++i) lines.push_back("page " + std::to_string(i));
    platform::WriteAllLines(Path(std::string("resource/") + file), lines);
  }
  // The picture and text of every page, turning the pages.
  std::vector<std::string> Pictures(int pages, std::vector<std::string>* texts = nullptr) {
    std::vector<std::string> shown;
    for (int p = 1; p <= pages; ++p) {
      EXPECT_EQ(TheStoryForm().PageNumber(), p);
      shown.push_back(TheStoryForm().PictureShown());
      if (texts) texts->push_back(platform::FromQt(TheStoryForm().Text()->text()));
      if (p < pages) TheStoryForm().Command1_Click();
    }
    return shown;
  }
};

// Eighteen pages check the whole picture sequence of the intro, the last three of which share one
// picture.
TEST_F(StoryTest, IntroPagesFollowTheirPictures) {
  WriteStory("story.txt", 18);
  TheStoryForm().Show();
  std::vector<std::string> texts;
  const auto shown = Pictures(18, &texts);
  const std::vector<std::string> want = {
      "story1", "story2", "wizard1", "wizard2", "pimkin1", "wizard2", "pimkin1", "wizard2",
      "pimkin2", "wizard1", "book", "wizard1", "pimkin2", "wizard1", "pimkin2", "pimkindoor",
      "pimkindoor", "pimkindoor"};
  ASSERT_EQ(shown.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(shown[i], "\\images\\" + want[i] + ".jpg") << "page " << i + 1;
    EXPECT_EQ(texts[i], "page " + std::to_string(i + 1));
  }
  // The picture keeps its own size at the fixed top-left corner.
  const platform::PictureBox* pic = TheStoryForm().Picture();
  const platform::Surface last = platform::LoadPicture(Path("images/pimkindoor.jpg"));
  EXPECT_EQ(pic->width(), last.Width());
  // The picture is 3975 twips wide, centred on the 1024-pixel screen: (15360 - 3975) / 2 / 15 =
  // 379 pixels from the left, and 3255 / 15 = 217 pixels down.
  EXPECT_EQ(pic->x(), (1024 * 15 - 3975) / 2 / 15);
  EXPECT_EQ(pic->y(), 3255 / 15);
}

// A won game reads endgame.txt and follows its own picture sequence.
TEST_F(StoryTest, EndStoryWhileTheGameIsWon) {
  core::GameWon = true;
  WriteStory("endgame.txt", 7);
  TheStoryForm().Show();
  const auto shown = Pictures(7);
  const std::vector<std::string> want = {"endstory1", "wandhand", "wizard3", "wandhand2",
                                         "endstory2", "endstory2", "endstory2"};
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(shown[i], "\\images\\" + want[i] + ".jpg") << "page " << i + 1;
}

// The tune already playing is closed before endmusic.mid is opened, in that order in the log.
TEST_F(StoryTest, StoryTuneReplacesTheOneThatWasPlaying) {
  core::PlayMusic("\\sounds\\music_main.mid");
  platform::ClearAudioLog();
  TheStoryForm().Show();
  ASSERT_GE(platform::AudioLog().size(), 2u);
  EXPECT_EQ(platform::AudioLog()[0], "mci CLOSE BGM");
  EXPECT_NE(platform::AudioLog()[1].find("endmusic.mid"), std::string::npos);
}

TEST_F(StoryTest, AnEmptyStoryHasOnePageWithTheFirstPicture) {
  platform::WriteAllLines(Path("resource/story.txt"), {});
  TheStoryForm().Show();
  EXPECT_EQ(TheStoryForm().PictureShown(), "\\images\\story1.jpg");
  // With no lines the first page is also the last, so one click closes the form.
  TheStoryForm().Command1_Click();
  EXPECT_FALSE(TheStoryForm().IsLoaded());
}

TEST_F(StoryTest, AfterTheLastPageItLeadsOn) {
  // Each case sets how the game began and whether it is won, then names the one screen expected to
  // be loaded after the last page and whether a tune is still playing.
  struct Case {
    bool newGame, gameWon;
    bool towers, title, end, tunePlays;
  };
  const Case cases[] = {
      {true, false, true, false, false, false},
      // A won game goes on to the parade, however it began.
      {true, true, false, false, true, true},
      // On to the hero parade, with the story tune playing on.
      {false, true, false, false, true, true},
      // Back at the title its own tune plays.
      {false, false, false, true, false, true},
  };
  // Two pages each, so the first click turns a page and the second leads on.
  WriteStory("story.txt", 2);
  WriteStory("endgame.txt", 2);
  for (const Case& c : cases) {
    core::NewGameStarted = c.newGame;
    core::GameWon = c.gameWon;
    TheStoryForm().Show();
    TheStoryForm().Command1_Click();
    ASSERT_TRUE(TheStoryForm().IsLoaded());
    // The log is cleared here so only the audio of the second click is searched.
    platform::ClearAudioLog();
    TheStoryForm().Command1_Click();
    EXPECT_FALSE(TheStoryForm().IsLoaded());
    EXPECT_EQ(choice::TheChooseTower().IsLoaded(), c.towers);
    EXPECT_EQ(shell::TheTitle().IsLoaded(), c.title);
    EXPECT_EQ(ceremony::TheEndAnimation().IsLoaded(), c.end);
    EXPECT_EQ(core::MusicPlaying, c.tunePlays) << c.newGame << c.gameWon;
    const auto& log = platform::AudioLog();
    const bool reopened = std::any_of(log.begin(), log.end(), [](const std::string& e) {
      return e.find("music_main") != std::string::npos;
    });
    EXPECT_EQ(reopened, c.title);  // the title's tune only after the intro
    // Each case unloads every screen it could have reached and stops the tune, so the next case
    // starts with neither.
    choice::TheChooseTower().Unload();
    ceremony::TheEndAnimation().Unload();
    shell::TheTitle().Unload();
    core::StopMusic();
  }
}

TEST_F(StoryTest, TheCloseBoxStopsTheTuneUnlessTheGameIsWon) {
  for (bool won : {false, true}) {
    core::GameWon = won;
    TheStoryForm().Show();
    ASSERT_TRUE(core::MusicPlaying);
    // Closing the window is tested apart from the button.
    TheStoryForm().Window()->close();
    EXPECT_FALSE(TheStoryForm().IsLoaded());
    EXPECT_EQ(core::MusicPlaying, won);
    core::StopMusic();
  }
}

}  // namespace
