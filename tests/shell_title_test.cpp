// The title screen: start-up, the settings it reads, the menu entries, its
// menus and the ways it ends the program.
#include <QMenuBar>
#include <QTemporaryDir>
#include <functional>
#include <QTest>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include "core/settings.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/picturebox.h"
#include "shell/load_form.h"
#include "shell/title.h"
#include "test_support.h"

namespace {

using shell::TheTitle;

class TitleTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds", "resource", "levels", "zldata.new", "zl-help"});
    QDir().mkpath(Dir() + "/saved games");
  }
  void TearDown() override {
    TheTitle().Unload();
    shell::TheLoadForm().Unload();
    ScreenTest::TearDown();
  }
  void WriteSettings(const std::vector<std::string>& lines) {
    platform::WriteAllLines(Path("zldata.dat"), lines);
  }
  void AddSave(const std::string& file) { platform::WriteAllLines(Path("saved games/" + file), {""}); }
};

TEST_F(TitleTest, FirstStartCreatesBestTimesAndCopiesTheShippedSettings) {
  TheTitle().Show();
  std::string empty;
  for (int i = 0; i < 1000; ++i) empty += "\r\n";
  EXPECT_EQ(platform::ReadFileBytes(Path("times.dat")), empty);
  // The shipped copy stays, so a lost settings file can be restored again.
  EXPECT_EQ(platform::ReadFileBytes(Path("zldata.dat")), platform::ReadFileBytes(Path("zldata.new")));
}

TEST_F(TitleTest, LaterStartsLeaveExistingFilesAlone) {
  platform::WriteAllLines(Path("times.dat"), {"000012Ann"});
  WriteSettings({"a", "b", "c", "pw", "3", "Sound Off", "-------", "Music Off", "extra"});
  const std::string settings = platform::ReadFileBytes(Path("zldata.dat"));
  TheTitle().Show();
  EXPECT_EQ(platform::ReadFileBytes(Path("times.dat")), "000012Ann\r\n");
  EXPECT_EQ(platform::ReadFileBytes(Path("zldata.dat")), settings);
}

// A damaged settings file (what a full disk or a kill could once leave) no
// longer stops the game at every start: it is restored with a message.
TEST_F(TitleTest, DamagedSettingsAreRestoredFromTheShippedCopyWithAMessage) {
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.path() + "/outside.txt";
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"seven lines", [&] { WriteSettings({"a", "b", "c", "marigold", "4", "Sound", "YYYYYYY"}); }},
      {"an empty file", [&] { WriteSettings({}); }},
      {"larger than any settings file",
       [&] { WriteSettings(std::vector<std::string>(20000, "0123456789")); }},
      {"a link to a file elsewhere",
       [&] {
         platform::WriteAllLines(outside.toStdString(), {"1", "2", "3", "x", "4", "Sound", "YYYYYYY", "Music"});
         QFile::link(outside, Dir() + "/zldata.dat");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(Dir() + "/zldata.dat");
    c.damage();
    const size_t before = Boxes().size();
    TheTitle().Show();
    ASSERT_EQ(Boxes().size(), before + 1);
    EXPECT_NE(Boxes().back().find("zldata.dat"), std::string::npos) << Boxes().back();
    EXPECT_FALSE(QFileInfo(Dir() + "/zldata.dat").isSymLink());
    EXPECT_EQ(platform::ReadFileBytes(Path("zldata.dat")), platform::ReadFileBytes(Path("zldata.new")));
    TheTitle().Unload();
  }
  EXPECT_EQ(platform::ReadAllLines(outside.toStdString()).at(3), "x") << "the link was written through";
}

// A best-times file that is a link is replaced by a fresh one, never
// written through.
TEST_F(TitleTest, ALinkedBestTimesFileIsReplacedNotFollowed) {
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.path() + "/outside.txt";
  platform::WriteAllLines(outside.toStdString(), {"keep me"});
  QFile::link(outside, Dir() + "/times.dat");
  TheTitle().Show();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("times.dat"), std::string::npos) << Boxes()[0];
  EXPECT_FALSE(QFileInfo(Dir() + "/times.dat").isSymLink());
  EXPECT_EQ(platform::ReadAllLines(Path("times.dat")).size(), 1000u);
  EXPECT_EQ(platform::ReadFileBytes(outside.toStdString()), "keep me\r\n");
}

TEST_F(TitleTest, NoSettingsAndNoShippedCopyStopsTheProgram) {
  QFile::remove(Dir() + "/zldata.new");
  EXPECT_THROW(TheTitle().Show(), platform::FatalError);
}

TEST_F(TitleTest, GetRegReadsSoundEffectsAndMusic) {
  struct Case {
    std::string sound, effects, music;
    bool soundOn;
    std::string effectsOn;  // switches 1 to 7
    bool musicOn;
  };
  const Case cases[] = {
      {"Sound", "YYYYYYY", "Music", true, "YYYYYYY", true},
      {" Sound ", "  YY ", " Music", true, "YY-----", true},
      {"sound", "yyyyyyy", "music", false, "-------", false},
      {"Sound Off", "Y-Y-Y-Y", "Music Off", false, "Y-Y-Y-Y", false},
  };
  for (const Case& c : cases) {
    WriteSettings({"", "", "", "marigold", "4", c.sound, c.effects, c.music});
    TheTitle().GetReg();
    std::string on;
    for (int i = 1; i <= 7; ++i) on += core::Effects[i] ? 'Y' : '-';
    EXPECT_EQ(core::SoundOn, c.soundOn) << c.sound;
    EXPECT_EQ(on, c.effectsOn) << c.effects;
    EXPECT_EQ(core::MusicOn, c.musicOn) << c.music;
  }
}

TEST_F(TitleTest, EntriesStandCentredOneAndATenthHeightApart) {
  AddSave("ann.sav");
  TheTitle().Show();
  const int sw = TheTitle().ScaleWidth(), sh = TheTitle().ScaleHeight();
  ASSERT_GT(sh, 600);
  for (int i = 0; i < shell::Title::kEntries; ++i) {
    const platform::PictureBox* e = TheTitle().Entry(i);
    EXPECT_EQ(e->y(), static_cast<int>(platform::RoundHalfEven(0.4 * sh + i * 62.7))) << i;
    EXPECT_EQ(e->height(), 57);
    EXPECT_LE(std::abs(2 * e->x() + e->width() - sw), 1) << i;
    EXPECT_TRUE(e->isVisible()) << i;
  }
}

TEST_F(TitleTest, ContinueIsHiddenWithoutASaveAndNewGameKeepsItsPlace) {
  platform::WriteAllLines(Path("saved games/notes.txt"), {"not a save"});
  TheTitle().Show();
  const int sh = TheTitle().ScaleHeight();
  EXPECT_FALSE(TheTitle().Entry(0)->isVisible());
  EXPECT_TRUE(TheTitle().Entry(1)->isVisible());
  EXPECT_EQ(TheTitle().Entry(1)->y(), static_cast<int>(platform::RoundHalfEven(0.4 * sh + 62.7)));
}

TEST_F(TitleTest, TitleTuneStartsOnlyWhenMusicIsOnAndNoTuneIsOpen) {
  TheTitle().Show();  // shipped settings: music on
  EXPECT_TRUE(core::MusicPlaying);
  ASSERT_FALSE(platform::AudioLog().empty());
  EXPECT_NE(platform::AudioLog().front().find("music_main.mid"), std::string::npos);
  TheTitle().Unload();
  platform::ClearAudioLog();
  TheTitle().Show();  // the tune is still open: nothing new
  EXPECT_TRUE(platform::AudioLog().empty());
}

// The title shows its picture before the sound is made ready: the tune is
// asked for at the load and starts once the first paint is done; with sound
// on the effects are read then too, so the first one reads no file.
TEST_F(TitleTest, TuneStartsAndEffectsAreReadOnceTheTitleHasBeenPainted) {
  platform::MciSendString("CLOSE BGM");  // no tune left open by an earlier test
  platform::ClearAudioLog();
  TheTitle().Show();  // shipped settings: sound and music on
  EXPECT_TRUE(core::MusicPlaying);
  ASSERT_EQ(platform::AudioLog().size(), 2u);
  EXPECT_EQ(platform::AudioLog()[0].rfind("mci OPEN \"", 0), 0u);
  EXPECT_EQ(platform::AudioLog()[1], "mci PLAY BGM from 0");
  EXPECT_FALSE(platform::MusicIsPlayingForTesting()) << "the tune waits for the first paint";

  QCoreApplication::processEvents();  // the window is shown and painted
  QCoreApplication::processEvents();  // then what waited for the paint runs
  EXPECT_TRUE(platform::MusicIsPlayingForTesting());
  EXPECT_EQ(platform::AudioLog().size(), 2u) << "the paint sends no command of its own";

  ASSERT_TRUE(QFile::remove(Dir() + "/sounds/magic.wav"));
  TheTitle().btnButton_Click(1);
  EXPECT_EQ(platform::AudioLog().back(), "wave magic.wav");
  EXPECT_EQ(Mix_Playing(0), 1) << "the effect was read after the first paint";
  Mix_HaltChannel(-1);
  platform::MciSendString("CLOSE BGM");
}

TEST_F(TitleTest, QuitAndTheCloseBoxEndTheProgramAndCloseTheTune) {
  for (bool closeBox : {false, true}) {
    platform::ResetProgramEndedForTesting();
    TheTitle().Show();
    ASSERT_TRUE(core::MusicPlaying);
    if (closeBox)
      TheTitle().Window()->close();
    else
      TheTitle().btnButton_Click(4);
    EXPECT_TRUE(platform::ProgramEnded());
    EXPECT_FALSE(core::MusicPlaying);
    TheTitle().Unload();
  }
}

TEST_F(TitleTest, EntriesHandOverToTheSavedGamesScreen) {
  AddSave("ann.sav");
  const struct {
    int entry;
    bool newGame;
  } cases[] = {{0, false}, {1, true}};
  for (const auto& c : cases) {
    TheTitle().Show();
    core::NewGameStarted = !c.newGame;
    TheTitle().btnButton_Click(c.entry);
    EXPECT_FALSE(TheTitle().IsLoaded());
    EXPECT_TRUE(shell::TheLoadForm().IsLoaded());
    EXPECT_EQ(core::NewGameStarted, c.newGame);
    EXPECT_EQ(platform::AudioLog().back(), "wave magic.wav");
    shell::TheLoadForm().Unload();
  }
}

TEST_F(TitleTest, HelpMenuOpensPagesAndReportsAMissingBrowser) {
  TheTitle().Show();
  platform::SetBrowserForTesting([](const std::string&) { return false; });
  QMenuBar* bar = TheTitle().Menus();
  QMenu* help = bar->actions().at(1)->menu();
  ASSERT_NE(help, nullptr);
  std::vector<std::string> boxes;
  for (QAction* a : help->actions()) {
    if (a->text() == "About") continue;
    a->trigger();
  }
  ASSERT_EQ(platform::BrowserLog().size(), 3u);
  EXPECT_NE(platform::BrowserLog()[0].find("zlindex.htm"), std::string::npos);
  EXPECT_NE(platform::BrowserLog()[1].find("zlhowtoplay.htm"), std::string::npos);
  EXPECT_EQ(platform::BrowserLog()[2], core::kHomePageAddress);
  EXPECT_EQ(Boxes(), std::vector<std::string>(3, "Unable to open default web browser."));
  EXPECT_TRUE(TheTitle().IsLoaded());
}

// A help page that is not there is named with what is wrong with it; the
// browser is blamed only when it was given a page and did not start.
TEST_F(TitleTest, AHelpPageThatIsNotThereIsNamedNotTheBrowser) {
  TheTitle().Show();
  platform::SetBrowserForTesting([](const std::string&) { return true; });
  QFile::remove(Dir() + "/zl-help/zlindex.htm");
  QFile::remove(Dir() + "/zl-help/zlhowtoplay.htm");
  ASSERT_EQ(::mkfifo(QFile::encodeName(Dir() + "/zl-help/zlhowtoplay.htm").constData(), 0600), 0);
  QMenu* help = TheTitle().Menus()->actions().at(1)->menu();
  ASSERT_NE(help, nullptr);
  for (QAction* a : help->actions())
    if (a->text() == "Program Help" || a->text() == "How to Play") a->trigger();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "The help page \"" + Path("zl-help/zlindex.htm") + "\" is missing.",
                         "The help page \"" + Path("zl-help/zlhowtoplay.htm") + "\" is a pipe, not a file."}));
  EXPECT_TRUE(platform::BrowserLog().empty());
  EXPECT_TRUE(TheTitle().IsLoaded());
}

TEST_F(TitleTest, SparksNeedMenuAnimationsButTheEntryFlashesAlways) {
  WriteSettings({"", "", "", "marigold", "4", "Sound", "YYY-YYY", "Music Off"});
  TheTitle().Show();
  platform::PictureBox* entry = TheTitle().Entry(1);
  const QImage calm = entry->Picture().Image().copy();
  platform::PictureBox* back = TheTitle().Background();
  const QImage before = back->Picture().Image().copy();
  TheTitle().btnButton_MouseMove(1);
  platform::AdvanceClock(50);
  const bool firstCalm = entry->Picture().Image() == calm;
  platform::AdvanceClock(50);
  const bool secondCalm = entry->Picture().Image() == calm;
  EXPECT_NE(firstCalm, secondCalm);            // a coloured face, then the normal one
  EXPECT_EQ(back->Picture().Image(), before);  // and no spark at all

  WriteSettings({"", "", "", "marigold", "4", "Sound", "YYYYYYY", "Music Off"});
  TheTitle().Unload();
  TheTitle().Show();
  back = TheTitle().Background();
  const QImage quiet = back->Picture().Image().copy();
  platform::AdvanceClock(30);
  EXPECT_EQ(back->Picture().Image(), quiet);  // nothing before the mouse moves
  TheTitle().btnButton_MouseMove(2);
  platform::AdvanceClock(30);
  EXPECT_NE(back->Picture().Image(), quiet);
}

}  // namespace

namespace {

// The spark tick shows only what changed, yet every frame shown is the title
// picture with the sparks of that tick drawn on it, as a whole redraw shows it.
TEST_F(TitleTest, EverySparkFrameShownIsTheWholePictureWithItsSparks) {
  WriteSettings({"", "", "", "marigold", "4", "Sound", "YYYYYYY", "Music Off"});
  TheTitle().Show();
  platform::PictureBox* back = TheTitle().Background();
  const platform::Surface backdrop = back->Picture();
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      const auto sparks = TheTitle().Sparks();
      platform::AdvanceClock(10);
      platform::Surface whole = backdrop;
      for (const auto& s : sparks) whole.Point(static_cast<int>(s.x), s.y, s.colour, 4);
      ASSERT_TRUE(back->Shown() == whole.Image()) << "frame " << i;
    }
  };
  platform::AdvanceClock(100);  // no sparks before the mouse comes
  EXPECT_TRUE(back->Shown() == backdrop.Image());
  TheTitle().btnButton_MouseMove(1);
  frames(40);
  back->onMouseMove(0, 0, 300, 200);
  frames(40);
  TheTitle().btnButton_MouseMove(3);
  frames(40);
}

}  // namespace
