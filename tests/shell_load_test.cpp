// The saved-games screen: creating a saved game under the name rules,
// continuing one after its password check, the progress summary, and the
// reserved name.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <QTest>
#include <functional>

#include "ceremony/story_form.h"
#include "choice/choose_tower.h"
#include "core/password.h"
#include "core/saved_game.h"
#include "platform/controls.h"
#include "shell/load_form.h"
#include "shell/title.h"
#include "test_support.h"
#include "tests/child_process.h"

namespace {

using shell::TheLoadForm;

constexpr char kPasswordRefused[] =
    "A password can only hold the letters, numbers and signs of a Western keyboard. Please type "
    "the password again.";

class LoadFormTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareGameFolder();
  }
  void TearDown() override {
    TheLoadForm().Unload();
    ceremony::TheStoryForm().Unload();
    choice::TheChooseTower().Unload();
    shell::TheTitle().Unload();
    ScreenTest::TearDown();
  }
  void Open(bool newGame) {
    core::NewGameStarted = newGame;
    TheLoadForm().Show();
    ASSERT_TRUE(TheLoadForm().IsLoaded());
  }
  void TypeNewGame(const std::string& name, const std::string& pw, const std::string& confirm) {
    platform::SetText(TheLoadForm().NameBox(), name);
    platform::SetText(TheLoadForm().PasswordBox(), pw);
    platform::SetText(TheLoadForm().ConfirmBox(), confirm);
  }
  // The boxes shown since the last Mark().
  void Mark() { mark_ = Boxes().size(); }
  std::vector<std::string> NewBoxes() const { return {Boxes().begin() + mark_, Boxes().end()}; }
  size_t mark_ = 0;
  void WriteSave(const std::string& file, const std::vector<std::string>& lines) {
    platform::WriteAllLines(Path("saved games/" + file), lines);
  }
  int Row(const std::string& shown) {
    const auto found = TheLoadForm().SaveList()->findItems(platform::ToQt(shown), Qt::MatchExactly);
    return found.isEmpty() ? -1 : TheLoadForm().SaveList()->row(found.front());
  }
  // The screen as the player meets it: its window active, so that the list
  // really takes the focus the screen gives it.
  void OpenFocused() {
    Open(false);
    QApplication::setActiveWindow(TheLoadForm().Window());
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), TheLoadForm().Window());
  }
  void Pick(const std::string& shown, const std::string& password) {
    TheLoadForm().SaveList()->setCurrentRow(Row(shown));
    platform::SetText(TheLoadForm().ContinuePasswordBox(), password);
  }
};

TEST_F(LoadFormTest, EachRefusalShowsItsMessageAndStaysOnTheScreen) {
  WriteSave("anna.sav", {""});
  struct Case {
    std::string name, password, confirm, message;
    std::string nameAfter, passwordAfter;
  };
  const Case cases[] = {
      {"Ben", "Cat", "cat ", "The password feild and the confirmation feild do not match. Please "
                             "re-type your save file password carefully.", "Ben", ""},
      {"   ", "", "", "Type in a name for this game file...", "   ", ""},
      {"Ben3", "", "", "Only letters are allowed when typing your name!", "Ben3", ""},
      {"../x", "", "", "Only letters are allowed when typing your name!", "../x", ""},
      {"Anna", "", "", "A saved game file with this name already exists. Please use a different "
                       "name (first and last name together, for example...)", "", ""},
      {"Dickens", "pw", "pw", "Please choose a different username...", "", "pw"},
  };
  Open(true);
  for (const Case& c : cases) {
    Mark();
    TypeNewGame(c.name, c.password, c.confirm);
    TheLoadForm().Command2_Click();
    EXPECT_EQ(NewBoxes(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(platform::TextOf(TheLoadForm().NameBox()), c.nameAfter) << c.name;
    EXPECT_EQ(platform::TextOf(TheLoadForm().PasswordBox()), c.passwordAfter) << c.name;
    EXPECT_TRUE(TheLoadForm().IsLoaded());
  }
  EXPECT_EQ(platform::ListFiles(Path("saved games"), "*.sav"), std::vector<std::string>{"anna.sav"});
}

// A link of the name, even one that leads nowhere, is a taken name: the new
// game is refused and nothing is written through the link.
TEST_F(LoadFormTest, ALinkCountsAsAnExistingSave) {
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.path() + "/eve.sav";
  QFile::link(outside, Dir() + "/saved games/eve.sav");
  Open(true);
  TypeNewGame("Eve", "", "");
  TheLoadForm().Command2_Click();
  EXPECT_EQ(Boxes(), std::vector<std::string>{
                         "A saved game file with this name already exists. Please use a different "
                         "name (first and last name together, for example...)"});
  EXPECT_FALSE(QFileInfo::exists(outside));
  EXPECT_TRUE(TheLoadForm().IsLoaded());
}

// A saves folder that is a link to a folder elsewhere is never written
// through: the player is told, and the screen stays.
TEST_F(LoadFormTest, ALinkedSavesFolderIsNotWrittenThrough) {
  QTemporaryDir elsewhere;
  QDir(Dir() + "/saved games").removeRecursively();
  QFile::link(elsewhere.path(), Dir() + "/saved games");
  Open(true);
  TypeNewGame("Zoe", "", "");
  TheLoadForm().Command2_Click();
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_NE(Boxes()[0].find("dir.txt"), std::string::npos) << Boxes()[0];
  EXPECT_NE(Boxes()[1].find("zoe.sav"), std::string::npos) << Boxes()[1];
  EXPECT_TRUE(TheLoadForm().IsLoaded());
  EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

// A new game on a full disk writes no empty save: the player is told, and
// the screen stays.
TEST_F(LoadFormTest, ANewGameThatCannotBeWrittenSaysSoAndStays) {
  Open(true);
  TypeNewGame("Zoe", "secret", "secret");
  const int code = zltest::RunInChild(
      [&] {
        TheLoadForm().Command2_Click();
        if (Boxes().size() != 1 || Boxes()[0].find("zoe.sav") == std::string::npos) return 1;
        if (!TheLoadForm().IsLoaded() || ceremony::TheStoryForm().IsLoaded()) return 2;
        return 0;
      },
      20);
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(QFileInfo::exists(Dir() + "/saved games/zoe.sav"));
}

// Only names that could be typed as a new name are listed: a line break in a
// file name would otherwise reach times.dat as a record of its own.
TEST_F(LoadFormTest, OnlyTypeableSaveNamesAreListed) {
  for (const char* file : {"ab\r\n000001zz.sav", "ann1.sav", "a b.sav", " anna.sav", ".sav",
                           "abcdefghijklmnopqrstuv.sav", "anna.sav", "Ben.sav", "\xE9mile.sav",
                           "abcdefghijklmnopqrstu.sav"})
    WriteSave(file, {""});
  Open(false);
  std::vector<std::string> listed;
  for (int i = 0; i < TheLoadForm().SaveList()->count(); ++i)
    listed.push_back(platform::FromQt(TheLoadForm().SaveList()->item(i)->text()));
  EXPECT_EQ(listed, (std::vector<std::string>{"abcdefghijklmnopqrstu", "anna", "Ben", "\xE9mile"}));
}

// An empty save (0 bytes) reads as no password and no cleared levels.
TEST_F(LoadFormTest, AnEmptySaveIsContinuedWithNoPassword) {
  WriteSave("kim.sav", {});
  Open(false);
  Pick("kim", "");
  EXPECT_EQ(platform::FromQt(TheLoadForm().ProgressLabel()->text()),
            "Game Progress: 0%\n(0 out of 25 completed.)");
  TheLoadForm().Command4_Click();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(choice::TheChooseTower().IsLoaded());
}

TEST_F(LoadFormTest, TypingANonLetterIsRefusedAndDropped) {
  Open(true);
  TheLoadForm().NameBox()->setFocus();
  QTest::keyClicks(TheLoadForm().NameBox(), "Jo 2e");
  EXPECT_EQ(platform::TextOf(TheLoadForm().NameBox()), "Joe");
  EXPECT_EQ(Boxes(), std::vector<std::string>(2, "Only letters are allowed when typing your name!"));
}

TEST_F(LoadFormTest, EditingKeysInTheNameBoxShowNoMessage) {
  Open(true);
  QApplication::setActiveWindow(TheLoadForm().Window());
  QLineEdit* name = TheLoadForm().NameBox();
  name->setFocus();
  QTest::keyClicks(name, "Jxo");
  // As the window system types them: Delete comes with the character 127.
  const struct {
    Qt::Key key;
    QString text;
  } keys[] = {{Qt::Key_Left, ""},   {Qt::Key_Backspace, QString(QChar(8))},
              {Qt::Key_Delete, QString(QChar(127))}, {Qt::Key_Home, ""}, {Qt::Key_End, ""}};
  for (const auto& k : keys) QTest::sendKeyEvent(QTest::Click, name, k.key, k.text, Qt::NoModifier);
  EXPECT_EQ(platform::TextOf(name), "J");
  EXPECT_TRUE(Boxes().empty());
}

// Keys as a keyboard types them under the window system: the key, the text
// it types, the modifiers held.
struct TypedKey {
  Qt::Key key;
  const char* utf8;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void TypeKeys(QWidget* box, std::initializer_list<TypedKey> keys) {
  box->setFocus();
  for (const TypedKey& k : keys) {
    const QString text = QString::fromUtf8(k.utf8);
    QTest::sendKeyEvent(QTest::Press, box, k.key, text, k.modifiers);
    QTest::sendKeyEvent(QTest::Release, box, k.key, text, k.modifiers);
  }
}

// Signs reach the password boxes; in the name box each gets the letters
// message, and accented letters go in like any other.
TEST_F(LoadFormTest, EveryTypedCharacterReachesItsBoxOrItsMessage) {
  Open(true);
  QApplication::setActiveWindow(TheLoadForm().Window());
  QLineEdit* name = TheLoadForm().NameBox();
  TypeKeys(name, {{Qt::Key_J, "J", Qt::ShiftModifier}, {Qt::Key_Udiaeresis, "\u00fc"},
                  {Qt::Key_Minus, "-"}, {Qt::Key_R, "r"}, {Qt::Key_Eacute, "\u00e9"},
                  {Qt::Key_Exclam, "!", Qt::ShiftModifier}, {Qt::Key_N, "n"}});
  EXPECT_EQ(name->text(), QString::fromUtf8("J\u00fcr\u00e9n"));
  EXPECT_EQ(Boxes(), std::vector<std::string>(2, "Only letters are allowed when typing your name!"));
  // "a-b.c!" in the password boxes: six characters, as typed.
  const std::initializer_list<TypedKey> password = {
      {Qt::Key_A, "a"}, {Qt::Key_Minus, "-"}, {Qt::Key_B, "b"},
      {Qt::Key_Period, "."}, {Qt::Key_C, "c"}, {Qt::Key_Exclam, "!", Qt::ShiftModifier}};
  TypeKeys(TheLoadForm().PasswordBox(), password);
  TypeKeys(TheLoadForm().ConfirmBox(), password);
  EXPECT_EQ(platform::TextOf(TheLoadForm().PasswordBox()), "a-b.c!");
  EXPECT_EQ(platform::TextOf(TheLoadForm().ConfirmBox()), "a-b.c!");
  // Shift+Tab goes back a box, as the window system reports it.
  TypeKeys(TheLoadForm().ConfirmBox(), {{Qt::Key_Backtab, "", Qt::ShiftModifier}});
  EXPECT_EQ(QApplication::focusWidget(), TheLoadForm().PasswordBox());
  TypeKeys(TheLoadForm().PasswordBox(), {{Qt::Key_Backtab, "", Qt::ShiftModifier}});
  EXPECT_EQ(QApplication::focusWidget(), name);
  TheLoadForm().Command2_Click();
  EXPECT_TRUE(QFileInfo::exists(Dir() + QString::fromUtf8("/saved games/j\u00fcr\u00e9n.sav")));
}

// A character the files cannot hold reaches a password box by typing as by
// pasting, and is refused there; in the name box it is no letter.
TEST_F(LoadFormTest, ATypedPasswordTheFilesCannotHoldIsRefused) {
  Open(true);
  QApplication::setActiveWindow(TheLoadForm().Window());
  TypeKeys(TheLoadForm().NameBox(), {{Qt::Key_V, "V", Qt::ShiftModifier},
                                     {static_cast<Qt::Key>(0x141), "\u0142"}});
  EXPECT_EQ(platform::TextOf(TheLoadForm().NameBox()), "V");
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Only letters are allowed when typing your name!"});
  for (QLineEdit* box : {TheLoadForm().PasswordBox(), TheLoadForm().ConfirmBox()})
    TypeKeys(box, {{Qt::Key_A, "a"}, {static_cast<Qt::Key>(0x141), "\u0142"}});
  EXPECT_EQ(TheLoadForm().PasswordBox()->text(), QString::fromUtf8("a\u0142"));
  TheLoadForm().Command2_Click();
  EXPECT_EQ(Boxes().back(), kPasswordRefused);
  EXPECT_FALSE(QFileInfo::exists(Dir() + "/saved games/v.sav"));
}

// The files hold one byte a character: a password they cannot hold is
// refused, so that no two different passwords can ever open the same save.
TEST_F(LoadFormTest, PasswordsTheFilesCannotHoldAreRefused) {
  const std::string dom = "\xd0\xb4\xd0\xbe\xd0\xbc";  // "дом", UTF-8
  const std::string eshche = "\xd0\xb5\xd1\x89\xd1\x91";  // "ещё", UTF-8
  const QString domText = QString::fromUtf8(dom.c_str()), eshcheText = QString::fromUtf8(eshche.c_str());
  Open(true);
  platform::SetText(TheLoadForm().NameBox(), "Vera");
  TheLoadForm().PasswordBox()->setText(domText);
  TheLoadForm().ConfirmBox()->setText(domText);
  TheLoadForm().Command2_Click();
  EXPECT_EQ(Boxes(), std::vector<std::string>{kPasswordRefused});
  EXPECT_FALSE(platform::FileExists(Path("saved games/vera.sav")));
  EXPECT_TRUE(TheLoadForm().IsLoaded());
  TheLoadForm().Unload();

  // A save an earlier copy made with "дом" kept the hash of "???": "ещё"
  // does not open it any more. Latin-1 passwords go on as before.
  WriteSave("vera.sav", {core::MakeSavePasswordLine("???"), "1-01"});
  WriteSave("rene.sav", {core::MakeSavePasswordLine("caf\xe9"), "1-01"});
  Mark();
  Open(false);
  Pick("vera", "");
  TheLoadForm().ContinuePasswordBox()->setText(eshcheText);
  TheLoadForm().Command4_Click();
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{kPasswordRefused});
  EXPECT_FALSE(choice::TheChooseTower().IsLoaded());
  Pick("rene", "");
  TheLoadForm().ContinuePasswordBox()->setText(QString::fromUtf8("CAF\xc3\x89"));
  TheLoadForm().Command4_Click();
  EXPECT_TRUE(choice::TheChooseTower().IsLoaded());
}

TEST_F(LoadFormTest, NewGameWritesAHashedPasswordLineAndGoesToTheStory) {
  Open(true);
  TypeNewGame("Zoe", " Secret ", " SECRET ");
  TheLoadForm().Command2_Click();
  EXPECT_TRUE(Boxes().empty());
  const auto lines = platform::ReadAllLines(Path("saved games/zoe.sav"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(core::IsPasswordHash(lines[0])) << lines[0];
  EXPECT_EQ(lines[0].find("secret"), std::string::npos);
  EXPECT_TRUE(core::SavePasswordMatches(lines[0], "secret"));
  EXPECT_EQ(core::PlayerName, "Zoe");
  EXPECT_EQ(core::SaveFilePath, platform::AppPath("\\saved games\\zoe.sav"));
  EXPECT_FALSE(TheLoadForm().IsLoaded());
  EXPECT_TRUE(ceremony::TheStoryForm().IsLoaded());
}

// A game won earlier in the run belongs to that player: the next game begins
// unwon and a new player is told the intro story.
TEST_F(LoadFormTest, AGameThatBeginsIsNotWon) {
  core::GameWon = true;
  Open(true);
  TypeNewGame("Zed", "", "");
  TheLoadForm().Command2_Click();
  ASSERT_TRUE(ceremony::TheStoryForm().IsLoaded());
  EXPECT_EQ(ceremony::TheStoryForm().PictureShown(), "\\images\\story1.jpg");
  EXPECT_FALSE(core::GameWon);
  ceremony::TheStoryForm().Unload();

  core::GameWon = true;
  WriteSave("kim.sav", {""});
  Open(false);
  Pick("kim", "");
  TheLoadForm().Command4_Click();
  EXPECT_TRUE(choice::TheChooseTower().IsLoaded());
  EXPECT_FALSE(core::GameWon);
}

TEST_F(LoadFormTest, NewGameWithoutPasswordWritesAnEmptyLine) {
  Open(true);
  TypeNewGame("Max", "", "");
  TheLoadForm().Command2_Click();
  EXPECT_EQ(platform::ReadFileBytes(Path("saved games/max.sav")), "\r\n");
}

TEST_F(LoadFormTest, EmptySavesFolderGetsItsMarker) {
  QDir(Dir() + "/saved games").removeRecursively();
  Open(true);
  EXPECT_EQ(platform::ReadFileBytes(Path("saved games/dir.txt")), "Saved Games Directory\r\n");
}

TEST_F(LoadFormTest, ContinueChecksThePassword) {
  struct Case {
    std::string line1, typed;
    bool opens;
  };
  const Case cases[] = {
      {core::MakeSavePasswordLine("Moon"), " MOON ", true},
      {core::MakeSavePasswordLine("Moon"), "sun", false},
      {core::MakeSavePasswordLine("Moon"), "", false},
      {"moon", "Moon", true},  // the plain line of an earlier copy
      {"", "", true},
      {"", "x", false},
  };
  for (const Case& c : cases) {
    Mark();
    WriteSave("kim.sav", {c.line1, "1-01"});
    Open(false);
    Pick("kim", c.typed);
    TheLoadForm().Command4_Click();
    if (c.opens) {
      EXPECT_TRUE(NewBoxes().empty()) << c.line1 << " / " << c.typed;
      EXPECT_TRUE(choice::TheChooseTower().IsLoaded());
      EXPECT_EQ(core::PlayerName, "kim");
      choice::TheChooseTower().Unload();
    } else {
      EXPECT_EQ(NewBoxes(), std::vector<std::string>{
                                "The password you entered does not match the password for this game file..."});
      EXPECT_TRUE(TheLoadForm().IsLoaded());
    }
    TheLoadForm().Unload();
  }
}

TEST_F(LoadFormTest, ContinueOpensTheListedFileWhateverItsLetterCase) {
  WriteSave("Ann.sav", {"", "1-01"});
  Open(false);
  Pick("Ann", "");
  TheLoadForm().Command4_Click();
  EXPECT_EQ(core::SaveFilePath, Path("saved games/Ann.sav"));
  EXPECT_EQ(core::PlayerName, "Ann");
}

TEST_F(LoadFormTest, NothingIsChosenUntilThePlayerChooses) {
  WriteSave("anna.sav", {"", "1-01", "1-02"});
  WriteSave("kim.sav", {""});
  OpenFocused();
  QListWidget* list = TheLoadForm().SaveList();
  EXPECT_FALSE(TheLoadForm().ProgressLabel()->isVisible());
  // Enter on the list and "Play!" both ask for a choice; nobody's save opens.
  QTest::keyClick(list, Qt::Key_Return);
  QTest::mouseClick(TheLoadForm().PlayButton(), Qt::LeftButton);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Choose a game file from the list..."});
  EXPECT_TRUE(TheLoadForm().IsLoaded());
  EXPECT_FALSE(choice::TheChooseTower().IsLoaded());

  // A keyboard choice highlights its entry and shows that save's progress.
  QTest::keyClick(list, Qt::Key_Down);
  ASSERT_EQ(list->selectedItems().size(), 1);
  EXPECT_EQ(list->selectedItems().front()->text(), "anna");
  EXPECT_TRUE(TheLoadForm().ProgressLabel()->isVisible());
  EXPECT_NE(platform::FromQt(TheLoadForm().ProgressLabel()->text()).find("(2 out of"), std::string::npos);
  QTest::keyClick(TheLoadForm().ContinuePasswordBox(), Qt::Key_Return);
  EXPECT_TRUE(choice::TheChooseTower().IsLoaded());
  EXPECT_EQ(core::PlayerName, "anna");
}

// The note beside the list says on which side the list stands.
TEST_F(LoadFormTest, TheContinueNoteNamesTheListsSide) {
  Open(false);
  const QListWidget* list = TheLoadForm().SaveList();
  const QLabel* note = nullptr;
  for (const QLabel* label : list->parentWidget()->findChildren<QLabel*>())
    if (label->text().startsWith("Choose your saved game")) note = label;
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "Choose your saved game from the list on the left, then type in your "
                          "password in the box below...");
  EXPECT_LE(list->geometry().right(), note->geometry().left());
}

TEST_F(LoadFormTest, ProgressSummaryCountsClearedLevelsOnly) {
  struct Case {
    std::vector<std::string> levels;
    std::string text;  // empty: the label is hidden
    bool complete;
  };
  Open(false);
  const int total = TheLoadForm().LevelTotal();
  TheLoadForm().Unload();
  ASSERT_EQ(total, 25);  // the shipped levels outside the bonus towers
  std::vector<std::string> all;
  for (int t = 1; t <= 5; ++t)
    for (int l = 1; l <= 5; ++l) all.push_back(std::to_string(t) + "-0" + std::to_string(l));
  std::vector<std::string> allPlusBonus = all;
  allPlusBonus.insert(allPlusBonus.end(), {"BB-01", "p1-02", "3-26"});
  std::vector<std::string> allButOnePlusStray(all.begin(), all.end() - 1);
  allButOnePlusStray.push_back("1-99");
  const Case cases[] = {
      {{"1-01", "1-02", "BB-01", "P1-01", "2-26", "  "}, "Game Progress: 8%\n(2 out of 25 completed.)", false},
      // Names that are no level, and a level named twice, count for nothing.
      {{"1-01", "1-99", " 1-01", "1-01 ", "6-01", "1-1", "x"}, "Game Progress: 4%\n(1 out of 25 completed.)", false},
      {allButOnePlusStray, "Game Progress: 96%\n(24 out of 25 completed.)", false},
      {{"1-01", "", " "}, "", false},
      {{}, "Game Progress: 0%\n(0 out of 25 completed.)", false},
      {allPlusBonus, "Game Progress: 100%\n(25 out of 25 completed.)\n(Bonus Arcade Unlocked!)", true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines{""};
    lines.insert(lines.end(), c.levels.begin(), c.levels.end());
    WriteSave("kim.sav", lines);
    core::SaveGameComplete = false;
    Open(false);
    Pick("kim", "");
    QLabel* label = TheLoadForm().ProgressLabel();
    if (c.text.empty()) {
      EXPECT_FALSE(label->isVisible());
    } else {
      EXPECT_TRUE(label->isVisible());
      EXPECT_EQ(platform::FromQt(label->text()), c.text);
    }
    EXPECT_EQ(core::SaveGameComplete, c.complete) << c.text;
    TheLoadForm().Unload();
  }
}

TEST_F(LoadFormTest, TheCompleteFlagFollowsTheChosenSave) {
  std::vector<std::string> full{""};
  for (int t = 1; t <= 5; ++t)
    for (int l = 1; l <= 5; ++l) full.push_back(std::to_string(t) + "-0" + std::to_string(l));
  WriteSave("full.sav", full);
  WriteSave("gaps.sav", {"", "1-01", "", " "});
  std::vector<std::string> modals;
  platform::SetModalResponder([&modals](platform::Form& f) { modals.push_back(f.Name()); });
  OpenFocused();
  Pick("full", "");
  EXPECT_TRUE(core::SaveGameComplete);
  Pick("gaps", "");
  EXPECT_FALSE(TheLoadForm().ProgressLabel()->isVisible());
  EXPECT_FALSE(core::SaveGameComplete);
  TheLoadForm().Command4_Click();
  EXPECT_TRUE(modals.empty());  // no hero choice for the incomplete save
  EXPECT_EQ(core::PlayerName, "gaps");
}

TEST_F(LoadFormTest, TheReservedNameOpensEveryTower) {
  WriteSave("tamzel.sav", {""});
  WriteSave("kim.sav", {""});
  Open(false);
  Pick("kim", "");
  TheLoadForm().Command4_Click();
  EXPECT_FALSE(core::UnlockAll);
  choice::TheChooseTower().Unload();
  Open(false);
  Pick("tamzel", "");
  TheLoadForm().Command4_Click();
  EXPECT_TRUE(core::UnlockAll);
}

TEST_F(LoadFormTest, CancelAndTheCloseBoxGoBackToTheTitle) {
  for (bool closeBox : {false, true}) {
    Open(true);
    if (closeBox)
      TheLoadForm().Window()->close();
    else
      TheLoadForm().Cancel_Click();
    EXPECT_FALSE(TheLoadForm().IsLoaded());
    EXPECT_TRUE(shell::TheTitle().IsLoaded());
    shell::TheTitle().Unload();
  }
}

}  // namespace

namespace {

// A save the game cannot read (larger than any save, holding bytes no save
// holds, or in a saves folder that is a link) is named in a message when the
// player picks it and when "Play!" is pressed; it is not continued, and the
// screen stays.
TEST_F(LoadFormTest, ADamagedSaveIsNamedAndCannotBeContinued) {
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* says;
  };
  QTemporaryDir elsewhere;
  const Case cases[] = {
      {"larger than its bound",
       [&] {
         QFile big(Dir() + "/saved games/kim.sav");
         ASSERT_TRUE(big.open(QIODevice::WriteOnly));
         ASSERT_TRUE(big.resize(2 << 20));
       },
       "larger"},
      {"written over with bytes that are no text",
       [&] {
         QFile junk(Dir() + "/saved games/kim.sav");
         ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
         ASSERT_EQ(junk.write(QByteArray("\r\n1-01\r\n\0\x01\x02\xff", 11)), 11);
       },
       "is damaged: it holds bytes that no saved game holds"},
      {"in a linked saves folder",
       [&] {
         platform::WriteAllLines(elsewhere.path().toStdString() + "/kim.sav", {"", "1-01"});
         QDir(Dir() + "/saved games").removeRecursively();
         ASSERT_TRUE(QFile::link(elsewhere.path(), Dir() + "/saved games"));
       },
       "link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage();
    OpenFocused();
    QListWidget* list = TheLoadForm().SaveList();
    ASSERT_EQ(list->count(), 1);
    Mark();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(NewBoxes().size(), 1u);
    EXPECT_NE(NewBoxes()[0].find("kim.sav"), std::string::npos) << NewBoxes()[0];
    EXPECT_NE(NewBoxes()[0].find(c.says), std::string::npos) << NewBoxes()[0];
    EXPECT_FALSE(TheLoadForm().ProgressLabel()->isVisible());
    QTest::mouseClick(TheLoadForm().PlayButton(), Qt::LeftButton);
    ASSERT_EQ(NewBoxes().size(), 2u);
    EXPECT_EQ(NewBoxes()[1], NewBoxes()[0]);
    EXPECT_TRUE(TheLoadForm().IsLoaded());
    EXPECT_FALSE(choice::TheChooseTower().IsLoaded());
    TheLoadForm().Unload();
    QFile::remove(Dir() + "/saved games");
    QDir(Dir() + "/saved games").removeRecursively();
    QDir().mkpath(Dir() + "/saved games");
  }
}

// A listed save that stops being a file before it is picked (deleted, or a
// folder or a pipe put in its place by another program) is named with what
// now stands there, when picked and when "Play!" is pressed.
TEST_F(LoadFormTest, ASaveReplacedAfterTheListIsNamedWithWhatStandsThere) {
  const QString save = Dir() + "/saved games/kim.sav";
  struct Case {
    const char* name;
    std::function<void()> replace;
    const char* says;
  };
  const Case cases[] = {
      {"deleted", [&] { ASSERT_TRUE(QFile::remove(save)); }, "is missing"},
      {"a folder",
       [&] {
         ASSERT_TRUE(QFile::remove(save));
         ASSERT_TRUE(QDir().mkdir(save));
       },
       "is a folder, not a file"},
      {"a pipe",
       [&] {
         ASSERT_TRUE(QFile::remove(save));
         ASSERT_EQ(::mkfifo(QFile::encodeName(save).constData(), 0600), 0);
       },
       "is a pipe, not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(save);
    QDir().rmdir(save);
    WriteSave("kim.sav", {"", "1-01"});
    OpenFocused();
    QListWidget* list = TheLoadForm().SaveList();
    ASSERT_EQ(list->count(), 1);
    c.replace();
    Mark();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(TheLoadForm().PlayButton(), Qt::LeftButton);
    const std::string told =
        "The saved game \"" + Path("saved games/kim.sav") + "\" " + c.says + ". It cannot be continued.";
    EXPECT_EQ(NewBoxes(), (std::vector<std::string>{told, told}));
    EXPECT_TRUE(TheLoadForm().IsLoaded());
    EXPECT_FALSE(choice::TheChooseTower().IsLoaded());
    TheLoadForm().Unload();
  }
}

// The plain password line of an earlier copy becomes its hash once the save
// is continued with the right password; a wrong password changes nothing,
// and the save opens as before with the hash.
TEST_F(LoadFormTest, APlainSavePasswordIsHashedWhenContinued) {
  WriteSave("kim.sav", {" Moon ", "1-01", "", "2-01"});
  const std::string before = platform::ReadFileBytes(Path("saved games/kim.sav"));
  for (const char* typed : {"sun", "MOON", "moon"}) {
    SCOPED_TRACE(typed);
    OpenFocused();
    QListWidget* list = TheLoadForm().SaveList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(QApplication::focusWidget(), TheLoadForm().ContinuePasswordBox());
    QTest::keyClicks(TheLoadForm().ContinuePasswordBox(), typed);
    QTest::keyClick(TheLoadForm().ContinuePasswordBox(), Qt::Key_Return);
    const std::vector<std::string> lines = platform::ReadAllLines(Path("saved games/kim.sav"));
    if (std::string(typed) == "sun") {
      EXPECT_FALSE(choice::TheChooseTower().IsLoaded());
      EXPECT_EQ(platform::ReadFileBytes(Path("saved games/kim.sav")), before);
    } else {
      EXPECT_TRUE(choice::TheChooseTower().IsLoaded());
      ASSERT_EQ(lines.size(), 4u);
      EXPECT_TRUE(core::IsPasswordHash(lines[0])) << lines[0];
      EXPECT_TRUE(core::HashMatches(lines[0], "moon"));
      EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
                (std::vector<std::string>{"1-01", "", "2-01"}));
    }
    choice::TheChooseTower().Unload();
    TheLoadForm().Unload();
  }
  // A save without a password keeps its empty line.
  WriteSave("kim.sav", {"", "1-01"});
  OpenFocused();
  Pick("kim", "");
  TheLoadForm().Command4_Click();
  EXPECT_EQ(platform::ReadFileBytes(Path("saved games/kim.sav")), "\r\n1-01\r\n");
}

}  // namespace
