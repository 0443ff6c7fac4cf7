// How the program ends: when the last screen goes with its close box, and on
// a termination signal, which ends it as "Quit" does.
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <functional>

#include "ceremony/congrats_form.h"
#include "ceremony/end_animation.h"
#include "ceremony/story_form.h"
#include "core/best_times.h"
#include "core/saved_game.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "shell/load_form.h"
#include "shell/title.h"
#include "test_support.h"
#include "tests/child_process.h"
#include "tests/platform_game_run.h"

namespace {

class ProgramEndTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds", "resource", "levels", "zldata.new", "saved games/dir.txt"});
    platform::CopyFile(Path("zldata.new"), Path("zldata.dat"));
    platform::WriteAllLines(Path("times.dat"), std::vector<std::string>(1000));
  }
  void TearDown() override {
    for (platform::Form* f : Screens()) f->Unload();
    shell::TheTitle().Unload();
    ScreenTest::TearDown();
  }
  static std::vector<platform::Form*> Screens() {
    return {&ceremony::TheStoryForm(), &ceremony::TheCongratsForm(), &ceremony::TheEndAnimation(),
            &shell::TheLoadForm()};
  }
};

// The screens whose close box takes no step of their own: the window goes,
// no screen is left, and the program ends with it. A close box that leads
// back to the title leaves the program running.
TEST_F(ProgramEndTest, TheLastWindowsCloseBoxEndsTheProgram) {
  core::TowerName = "Tower One: Enigma";
  for (platform::Form* screen : Screens()) {
    SCOPED_TRACE(screen->Name());
    platform::ResetProgramEndedForTesting();
    screen->Show();
    ASSERT_TRUE(screen->IsLoaded());
    screen->Window()->close();
    EXPECT_FALSE(screen->IsLoaded());
    const bool backToTitle = shell::TheTitle().IsLoaded();
    EXPECT_EQ(backToTitle, screen == &shell::TheLoadForm());
    EXPECT_EQ(platform::ProgramEnded(), !backToTitle);
    shell::TheTitle().Unload();
  }
}

TEST_F(ProgramEndTest, HandingOverToAnotherScreenDoesNotEndIt) {
  core::NewGameStarted = false;
  core::GameWon = false;
  platform::WriteAllLines(Path("resource/story.txt"), {"one page"});
  ceremony::TheStoryForm().Show();
  ceremony::TheStoryForm().Command1_Click();  // past the last page: the title
  EXPECT_FALSE(ceremony::TheStoryForm().IsLoaded());
  EXPECT_TRUE(shell::TheTitle().IsLoaded());
  EXPECT_FALSE(platform::ProgramEnded());
}

// The sound library is told to leave the termination signals alone. It
// would take only a signal left at its default, so both are at their
// defaults while the device opens, however the test program was started;
// a device opened by an earlier test left its handlers, if any, behind.
TEST_F(ProgramEndTest, TheAudioDeviceLeavesTheSignalsToTheProgram) {
  const int endSignals[] = {SIGTERM, SIGINT};
  struct sigaction started[2] {}, opened[2] {};
  for (int i = 0; i < 2; ++i) {
    sigaction(endSignals[i], nullptr, &started[i]);
    EXPECT_TRUE(started[i].sa_handler == SIG_DFL || started[i].sa_handler == SIG_IGN) << endSignals[i];
    ::signal(endSignals[i], SIG_DFL);
  }
  platform::PlayWave(Path("sounds/magic.wav"));  // opens the audio device
  for (int i = 0; i < 2; ++i) {
    sigaction(endSignals[i], &started[i], &opened[i]);  // as the test program was started
    EXPECT_EQ(opened[i].sa_handler, SIG_DFL) << endSignals[i];
  }
}

// The built game, started on its own program folder, ends at once and
// cleanly on SIGTERM, on SIGINT (Ctrl+C in a terminal) and on SIGHUP (its
// terminal closing).
TEST_F(ProgramEndTest, ATerminationSignalEndsTheGameAsQuitDoes) {
  zltest::CopyFromBuilt("zellora", Dir());
  ASSERT_TRUE(QFileInfo(Dir() + "/zellora").isExecutable());
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    QFile::remove(Dir() + "/zldata.dat");
    zltest::CopyFromBuilt("zldata.new", Dir());
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(Dir());
    zltest::StartWithDefaultSignals(game);
    game.start(Dir() + "/zellora", {});
    ASSERT_TRUE(game.waitForStarted(10000));
    // The title's start-up moves the shipped settings into place: by then the
    // game is up, its sound open and its signal handling in place.
    bool up = false;
    for (int i = 0; i < 400 && !up; ++i) {
      if (game.waitForFinished(25)) break;
      up = QFileInfo::exists(Dir() + "/zldata.dat");
    }
    ASSERT_TRUE(up) << game.readAllStandardError().toStdString();
    ASSERT_EQ(game.state(), QProcess::Running);
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), sig), 0);
    const bool ended = game.waitForFinished(5000);
    if (!ended) game.kill();
    ASSERT_TRUE(ended);
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
  }
}

// Every write of the game killed part-way (the settings, put in place and
// saved; the best times, made and rewritten; a save rewritten and one made
// anew; the saves folder's marker file) leaves its temporary file beside its
// target. The next start of the program removes them all, and nothing else:
// a player's hidden files that look like them stay.
TEST_F(ProgramEndTest, TheStartRemovesWhatWritesKilledPartWayLeft) {
  zltest::CopyFromBuilt("zellora", Dir());
  const std::string eva = Path("saved games/\xc9va.SAV");  // a save spelled so on disk
  const auto remove = [this](const char* rel) { return [this, rel] { QFile::remove(Dir() + "/" + rel); }; };
  const struct {
    const char* what;
    std::function<void()> before, write;
  } writers[] = {
      {"the saves folder's marker", remove("saved games/dir.txt"), [] { shell::TheLoadForm().Show(); }},
      {"a save's password made safe", [&] { platform::WriteAllLines(eva, {"pw", "1-01"}); },
       [&] { core::UpgradeSavePasswordLine(eva); }},
      {"a new save", [] {},
       [] { platform::WriteAllLines(*core::SavePathForName("Zo\xe9"), {core::MakeSavePasswordLine("pw")}); }},
      {"the settings", [] {}, [] { core::WriteSettings(core::ReadSettings()); }},
      {"the settings put in place", remove("zldata.dat"), [] { core::EnsureSettingsFile(); }},
      {"the best times", remove("times.dat"), [] { core::EnsureBestTimesFile(); }},
      {"the best times spelled otherwise on disk",
       [&] { platform::WriteAllLines(Path("TIMES.DAT"), std::vector<std::string>(1000)); },
       [] { platform::WriteAllLines(core::BestTimesPath(), std::vector<std::string>(1000)); }},
  };
  const auto hidden = [&] {
    QStringList names;
    for (const QString& folder : {QString(), QString("saved games/")})
      for (const QString& name : QDir(Dir() + "/" + folder).entryList(QDir::Hidden | QDir::Files))
        if (name.startsWith('.')) names.push_back(folder + name);
    return names;
  };
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.what);
    writer.before();
    const qsizetype before = hidden().size();
    // The disk takes 10 bytes of a file, and the write past them is killed.
    const int code = zltest::RunInChild(
        [&] {
          writer.write();
          return 0;
        },
        10, true);
    EXPECT_EQ(code, 128 + SIGXFSZ) << "the write was not killed part-way";
    EXPECT_EQ(hidden().size(), before + 1) << "no temporary file was left";
  }
  const QStringList stale = hidden();

  const QStringList kept = {".times.dat.backup", ".zldata.dat.old123", ".TIMES.DAT.Ab12Cd",
                            ".zldata.dat.ABCDEF", ".times.dat.Ab12Cd", ".notes.backup",
                            "saved games/.ann.sav.backup", "saved games/.ann.sav.keepme",
                            "saved games/.dir.txt.backup", "saved games/.\u00c9va.SAV.Q1w2E3",
                            "levels/.A-1.lev.Ab12Cd", "times.dat.Ab12Cd"};
  for (const QString& rel : kept) {
    QFile file(Dir() + "/" + rel);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << rel.toStdString();
  }
  const zltest::GameStart start = zltest::StartGame(Dir());
  EXPECT_TRUE(start.painted) << start.errors;
  for (const QString& rel : stale) EXPECT_FALSE(QFile::exists(Dir() + "/" + rel)) << rel.toStdString();
  for (const QString& rel : kept) EXPECT_TRUE(QFile::exists(Dir() + "/" + rel)) << rel.toStdString();
}

}  // namespace
