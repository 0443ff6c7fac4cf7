// A saved game that vanishes or is damaged while it is played (another
// copy's saved-games manager deletes it, a file manager replaces it, a
// program writes something else over it) ends nothing: the player is told,
// once, and the level cleared meanwhile is kept in a save made afresh with
// the same line 1. A damaged file is never written over: it is moved aside
// whole. Line 1 is always the one the game holds since "New Game" or
// "Continue", never one the file was given since.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "ceremony/story_form.h"
#include "choice/choose_level.h"
#include "choice/choose_tower.h"
#include "choice/level_stats.h"
#include "core/password.h"
#include "core/saved_game.h"
#include "core/shared_state.h"
#include "platform/files.h"
#include "play/game_form.h"
#include "shell/load_form.h"
#include "shell/title.h"
#include "tests/level_replay.h"
#include "tests/test_support.h"

namespace zltest {
namespace {

using choice::TheChooseLevel2;
using choice::TheChooseTower;
using shell::TheLoadForm;

// The ways a save can stop being readable while it is played.
enum class Gone { kDeleted, kFolder, kPipe, kTooLarge, kLink, kUnreadable, kJunk };

class SaveGoneTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareGameFolder();
    platform::WriteAllLines(Path("times.dat"), std::vector<std::string>(1000));
    ASSERT_TRUE(elsewhere_.isValid());
  }
  void TearDown() override {
    platform::SetWriteFailureForTesting(false);
    platform::SetModalResponder(nullptr);
    for (platform::Form* f : std::initializer_list<platform::Form*>{
             &choice::TheLevelStats(), &play::TheGameForm(), &TheChooseLevel2(), &TheChooseTower(),
             &TheLoadForm(), &ceremony::TheStoryForm(), &shell::TheTitle()})
      f->Unload();
    ScreenTest::TearDown();
  }
  std::string Save() const { return Path("saved games/ann.sav"); }
  QString QSave() const { return QString::fromStdString(Save()); }

  // "Continue Saved Game", "ann" and a password, "Play!": whether the tower
  // screen opens.
  bool TryContinue(const std::string& typed) {
    core::NewGameStarted = false;
    TheLoadForm().Show();
    const auto found = TheLoadForm().SaveList()->findItems("ann", Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1);
    if (found.size() != 1) return false;
    TheLoadForm().SaveList()->setCurrentItem(found.front());
    platform::SetText(TheLoadForm().ContinuePasswordBox(), typed);
    QTest::mouseClick(TheLoadForm().PlayButton(), Qt::LeftButton);
    return TheChooseTower().IsLoaded();
  }
  void Continue(const std::string& typed) { ASSERT_TRUE(TryContinue(typed)); }
  // "New Game" as "Ann" with a password: the story, after which the towers.
  void NewGame(const std::string& password) {
    core::NewGameStarted = true;
    TheLoadForm().Show();
    platform::SetText(TheLoadForm().NameBox(), "Ann");
    platform::SetText(TheLoadForm().PasswordBox(), password);
    platform::SetText(TheLoadForm().ConfirmBox(), password);
    TheLoadForm().Command2_Click();
    ASSERT_TRUE(ceremony::TheStoryForm().IsLoaded());
    platform::ShowScreen(TheChooseTower(), ceremony::TheStoryForm());
  }
  void OpenTowerOne() {
    QTest::mouseClick(TheChooseTower().TButton[0], Qt::LeftButton);
    ASSERT_TRUE(TheChooseLevel2().IsLoaded());
  }
  // Level 1 from the grid, through the preview's "Play >>>".
  void StartFirstLevel() {
    platform::SetModalResponder([](platform::Form& preview) {
      QTest::mouseClick(static_cast<choice::LevelStats&>(preview).Label1, Qt::LeftButton);
    });
    QTest::mouseClick(TheChooseLevel2().LevelButton[0], Qt::LeftButton);
    ASSERT_TRUE(play::TheGameForm().IsLoaded());
  }
  // Plays level 1-01 to its exit with the arrow keys.
  void ClearFirstLevel() {
    tools::LevelSource source;
    std::string error;
    ASSERT_TRUE(tools::LoadLevelSource(std::string(ZL_SOURCE_DIR) + "/data/levels/1-01.txt", source, error))
        << error;
    PlaySolution(source, 0);
    ASSERT_TRUE(core::LevelDone);
  }
  // Any key after the cleared banner: back to the grid.
  void LeaveBanner() {
    QTest::keyClick(play::TheGameForm().Window(), Qt::Key_Space);
    ASSERT_TRUE(TheChooseLevel2().IsLoaded());
  }

  // Puts what the case names in the save's place.
  void Damage(Gone how) {
    const QByteArray native = QFile::encodeName(QSave());
    switch (how) {
      case Gone::kDeleted:
        ASSERT_TRUE(QFile::remove(QSave()));
        break;
      case Gone::kFolder:
        ASSERT_TRUE(QFile::remove(QSave()));
        ASSERT_TRUE(QDir().mkdir(QSave()));
        break;
      case Gone::kPipe:
        ASSERT_TRUE(QFile::remove(QSave()));
        ASSERT_EQ(mkfifo(native.constData(), 0644), 0);
        break;
      case Gone::kTooLarge:
        ASSERT_TRUE(QFile::resize(QSave(), 2 << 20));
        break;
      case Gone::kLink:
        platform::WriteAllLines(Outside(), {"", "5-05"});
        ASSERT_TRUE(QFile::remove(QSave()));
        ASSERT_TRUE(QFile::link(QString::fromStdString(Outside()), QSave()));
        break;
      case Gone::kUnreadable:
        ASSERT_EQ(chmod(native.constData(), 0), 0);
        break;
      case Gone::kJunk: {
        std::mt19937 random(3000);
        junk_.assign(3000, '\0');
        for (char& b : junk_) b = static_cast<char>(random() & 0xFF);
        QFile file(QSave());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(junk_.data(), static_cast<qint64>(junk_.size())), 3000);
        break;
      }
    }
  }
  // What stands at `path` is what Damage put at the save's place, untouched.
  void ExpectKeptWhole(Gone how, const std::string& path, const std::string& bytesBefore) {
    struct stat st;
    ASSERT_EQ(lstat(QFile::encodeName(QString::fromStdString(path)).constData(), &st), 0) << path;
    switch (how) {
      case Gone::kDeleted:
        break;
      case Gone::kFolder:
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        break;
      case Gone::kPipe:
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        break;
      case Gone::kTooLarge:
        EXPECT_EQ(st.st_size, 2 << 20);
        EXPECT_EQ(platform::ReadFileBytes(path, 4 << 20).substr(0, bytesBefore.size()), bytesBefore);
        break;
      case Gone::kLink:
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_EQ(QFileInfo(QString::fromStdString(path)).symLinkTarget().toStdString(), Outside());
        EXPECT_EQ(platform::ReadFileBytes(Outside()), "\r\n5-05\r\n") << "written through the link";
        break;
      case Gone::kUnreadable:
        EXPECT_EQ(st.st_mode & 0777, 0u);
        chmod(QFile::encodeName(QString::fromStdString(path)).constData(), 0644);
        EXPECT_EQ(platform::ReadFileBytes(path), bytesBefore);
        break;
      case Gone::kJunk:
        EXPECT_EQ(platform::ReadFileBytes(path), junk_);
        break;
    }
  }
  std::string Outside() const { return elsewhere_.path().toStdString() + "/ann.sav"; }
  std::string junk_;  // what Damage(Gone::kJunk) wrote

  size_t mark_ = 0;
  void Mark() { mark_ = Boxes().size(); }
  std::vector<std::string> NewBoxes() const { return {Boxes().begin() + mark_, Boxes().end()}; }

 private:
  QTemporaryDir elsewhere_;
};

bool HasText(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The save stops being readable while level 1 is played: the clear is told
// once, kept in a save made afresh with the same line 1, and the game goes on
// to the grid, where the level shows its tick. A damaged file is kept aside.
// The player's password still opens the save.
TEST_F(SaveGoneTest, TheClearOfALevelWhoseSaveWentIsKept) {
  struct Case {
    const char* name;
    Gone how;
  };
  std::vector<Case> cases = {{"deleted", Gone::kDeleted},      {"a folder", Gone::kFolder},
                             {"a pipe", Gone::kPipe},          {"too large", Gone::kTooLarge},
                             {"a link elsewhere", Gone::kLink},
                             {"written over with 3,000 random bytes", Gone::kJunk}};
  if (geteuid() != 0) cases.push_back({"unreadable", Gone::kUnreadable});  // root reads it all
  const std::string line1 = core::MakeSavePasswordLine("moon");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(Dir() + "/saved games").removeRecursively();
    platform::MakeDir(Path("saved games"));
    platform::WriteAllLines(Save(), {line1, "1-02", "1-03"});
    const std::string before = platform::ReadFileBytes(Save());
    platform::WriteAllLines(Path("times.dat"), std::vector<std::string>(1000));
    Continue("moon");
    OpenTowerOne();
    StartFirstLevel();
    Damage(c.how);
    Mark();
    platform::ResetProgramEndedForTesting();
    ClearFirstLevel();

    EXPECT_FALSE(platform::ProgramEnded());
    ASSERT_EQ(NewBoxes().size(), 1u) << (NewBoxes().empty() ? "" : NewBoxes()[0]);
    const std::string told = NewBoxes()[0];
    EXPECT_TRUE(HasText(told, Save())) << told;
    const std::string aside = Save() + ".damaged";
    if (c.how == Gone::kDeleted) {
      EXPECT_TRUE(HasText(told, "missing")) << told;
      EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(aside)));
    } else {
      EXPECT_TRUE(HasText(told, aside)) << told;
      EXPECT_TRUE(told.starts_with("The saved game \"" + Save() + "\" ")) << told;
      EXPECT_TRUE(told.ends_with(". It has been kept as it was, as \"" + aside +
                                 "\", and a fresh saved game holds the level you have just "
                                 "cleared."))
          << told;
      ExpectKeptWhole(c.how, aside, before);
    }
    EXPECT_TRUE(QFileInfo(QSave()).isFile());
    EXPECT_FALSE(QFileInfo(QSave()).isSymLink());
    EXPECT_EQ(platform::ReadAllLines(Save()), (std::vector<std::string>{line1, "1-01"}));
    EXPECT_EQ(platform::ReadAllLines(Path("times.dat"))[0].substr(6), "ann");

    LeaveBanner();
    EXPECT_TRUE(TheChooseLevel2().Cleared(0));
    EXPECT_FALSE(TheChooseLevel2().Cleared(1));
    EXPECT_EQ(NewBoxes().size(), 1u);
    TheChooseLevel2().Unload();

    Continue("moon");
    EXPECT_EQ(NewBoxes().size(), 1u);
    TheChooseTower().Unload();
  }
}

// The save goes before the grid opens: the grid and the tower screen open
// and name the file once, with no level shown cleared, and the next clear
// makes the save afresh and says so.
TEST_F(SaveGoneTest, ASaveGoneBeforeTheGridIsToldOnce) {
  struct Case {
    const char* name;
    Gone how;
    const char* toldAtTheClear;  // made afresh, or where the damaged file went
  } cases[] = {{"deleted", Gone::kDeleted, "made afresh"},
               {"a folder", Gone::kFolder, ".damaged\""},
               {"written over with random bytes", Gone::kJunk, ".damaged\""}};
  const std::string line1 = core::MakeSavePasswordLine("moon");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(Dir() + "/saved games").removeRecursively();
    platform::MakeDir(Path("saved games"));
    platform::WriteAllLines(Save(), {line1, "1-02"});
    Continue("moon");
    Damage(c.how);
    Mark();
    OpenTowerOne();
    ASSERT_EQ(NewBoxes().size(), 1u);
    EXPECT_TRUE(HasText(NewBoxes()[0], Save())) << NewBoxes()[0];
    EXPECT_FALSE(TheChooseLevel2().Cleared(1));

    QTest::keyClick(TheChooseLevel2().Window(), Qt::Key_Escape);  // back to the towers
    ASSERT_TRUE(TheChooseTower().IsLoaded());
    OpenTowerOne();
    EXPECT_EQ(NewBoxes().size(), 1u) << NewBoxes().back();

    StartFirstLevel();
    ClearFirstLevel();
    ASSERT_EQ(NewBoxes().size(), 2u) << NewBoxes().back();
    EXPECT_TRUE(HasText(NewBoxes()[1], Save())) << NewBoxes()[1];
    EXPECT_TRUE(HasText(NewBoxes()[1], c.toldAtTheClear)) << NewBoxes()[1];
    EXPECT_EQ(platform::ReadAllLines(Save()), (std::vector<std::string>{line1, "1-01"}));
    LeaveBanner();
    EXPECT_TRUE(TheChooseLevel2().Cleared(0));
    EXPECT_EQ(NewBoxes().size(), 2u);
    TheChooseLevel2().Unload();
  }
}

// A save made afresh begins with line 1 as the game keeps it: the password's
// hash, never the password itself, or the empty line of a save without one.
TEST_F(SaveGoneTest, ASaveMadeAfreshKeepsItsPasswordLine) {
  struct Case {
    const char* name;
    std::string line1;  // as the save holds it before the game; "new": made by "New Game"
    std::string typed;
    bool emptied;       // the file is emptied rather than deleted
  } cases[] = {
      {"a hashed password", core::MakeSavePasswordLine("moon"), "moon", false},
      {"the plain password of an earlier copy", " Moon ", "MOON", false},
      {"no password", "", "", false},
      {"a new game", "new", "Moon", false},
      {"a save emptied meanwhile", core::MakeSavePasswordLine("moon"), "moon", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(Dir() + "/saved games").removeRecursively();
    platform::MakeDir(Path("saved games"));
    if (c.line1 == "new") {
      NewGame(c.typed);
    } else {
      platform::WriteAllLines(Save(), {c.line1, "1-02"});
      Continue(c.typed);
    }
    const std::string held = platform::ReadAllLines(Save()).front();
    OpenTowerOne();
    StartFirstLevel();
    if (c.emptied)
      ASSERT_TRUE(QFile::resize(QSave(), 0));
    else
      Damage(Gone::kDeleted);
    ClearFirstLevel();
    const std::vector<std::string> lines = platform::ReadAllLines(Save());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "1-01");
    EXPECT_EQ(lines[0], held);
    if (c.typed.empty()) {
      EXPECT_EQ(lines[0], "");
    } else {
      EXPECT_TRUE(core::IsPasswordHash(lines[0])) << lines[0];
      EXPECT_TRUE(core::SavePasswordMatches(lines[0], c.typed));
    }
    LeaveBanner();
    TheChooseLevel2().Unload();
  }
}

// The plain password of an earlier copy whose change to its hash could not be
// written at "Continue" (a full disk): the clears that follow write the hash
// the game holds, in the save as it stands and in one made afresh, never the
// password itself.
TEST_F(SaveGoneTest, APlainPasswordLeftInTheSaveIsNeverCopiedIntoAFreshOne) {
  platform::WriteAllLines(Save(), {" Moon ", "1-02"});
  Mark();
  platform::SetWriteFailureForTesting(true);
  Continue("moon");
  platform::SetWriteFailureForTesting(false);
  ASSERT_EQ(NewBoxes().size(), 1u);  // the upgrade that could not be written
  EXPECT_EQ(platform::ReadAllLines(Save()).front(), " Moon ");

  OpenTowerOne();
  StartFirstLevel();
  ClearFirstLevel();
  std::vector<std::string> lines = platform::ReadAllLines(Save());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(core::IsPasswordHash(lines[0])) << lines[0];
  EXPECT_TRUE(core::SavePasswordMatches(lines[0], "moon"));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
            (std::vector<std::string>{"1-01", "1-02"}));
  LeaveBanner();

  Damage(Gone::kDeleted);
  StartFirstLevel();
  ClearFirstLevel();
  lines = platform::ReadAllLines(Save());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(core::IsPasswordHash(lines[0])) << lines[0];
  EXPECT_TRUE(core::SavePasswordMatches(lines[0], "moon"));
  EXPECT_EQ(lines[1], "1-01");
  LeaveBanner();
  TheChooseLevel2().Unload();
}

// Line 1 of a save that still reads is changed while a level is played (by
// hand, by another program): the clear writes back the line the game holds
// since "Continue", so the player's own password still opens the save and
// no other does. The cleared levels the file holds are kept.
TEST_F(SaveGoneTest, ALineOneChangedInPlayGivesWayToTheGamesOwn) {
  struct Case {
    const char* name;
    std::string changed;  // line 1 as it is put in the file in play
    const char* opens;    // the password that line takes
  } cases[] = {
      {"another password's hash", core::MakeSavePasswordLine("sun"), "sun"},
      {"the password taken out", "", ""},
      {"a plain password", "Sun", "sun"},
      {"text that is no password line", "hello world", "hello world"},
  };
  const std::string line1 = core::MakeSavePasswordLine("moon");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::WriteAllLines(Save(), {line1, "1-02"});
    Continue("moon");
    OpenTowerOne();
    StartFirstLevel();
    platform::WriteAllLines(Save(), {c.changed, "1-02", "1-03"});
    Mark();
    ClearFirstLevel();
    EXPECT_EQ(NewBoxes(), std::vector<std::string>{});
    EXPECT_EQ(platform::ReadAllLines(Save()), (std::vector<std::string>{line1, "1-01", "1-02", "1-03"}));
    LeaveBanner();
    TheChooseLevel2().Unload();

    EXPECT_FALSE(TryContinue(c.opens)) << "another password opened the save";
    TheLoadForm().Unload();
  }
}

}  // namespace
}  // namespace zltest
