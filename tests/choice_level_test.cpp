// The level grid, the level preview with its mini-map, and "Play >>>".
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/stat.h>

#include "ceremony/story_form.h"
#include "choice/choose_level.h"
#include "choice/choose_tower.h"
#include "choice/level_map.h"
#include "choice/level_stats.h"
#include "core/level_record.h"
#include "core/shared_state.h"
#include "core/towers.h"
#include "paddle/breakout_form.h"
#include "platform/audio.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "play/game_form.h"
#include "play/records.h"
#include "shell/load_form.h"
#include "shell/title.h"
#include "test_support.h"

namespace {

using choice::TheChooseLevel2;
using choice::TheLevelStats;

// One level file for AddTower or WriteLevel to write. Only `file` has to be given, so `{"T-01"}`
// makes a level titled "A Level" with difficulty "2". Later brace elements fill title, directions
// and difficulty in that order.
struct FixtureLevel {
  std::string file;  // name in \levels, without ".lev"
  std::string title = "A Level";
  std::string directions = "Push the crate.";
  std::string difficulty = "2";
};

// Each test starts in a prepared game folder with an empty best-times file, a save for player sam
// that clears nothing, and no screen loaded. Tests open the grid with OpenGrid and reach the
// preview through ClickLevel or Play.
class ChooseLevelTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds", "resource", "levels", "zldata.new"});
    // The grid tests below expect each shipped tower to show exactly five level buttons: button 4
    // shown and button 5 hidden.
    KeepFirstLevelsOfEachTower(5);
    platform::MakeDir(Path("saved games"));
    platform::CopyFile(Path("zldata.new"), Path("zldata.dat"));  // as the title leaves it
    // Holds 1000 blank best-time lines, one slot per level. A level's slot is tower * 50 + level
    // index, so level 3 of tower 1 is slot 53.
    times_.assign(1000, "");
    WriteTimes();
    // WriteSave and the grid's ticks both use this save path.
    core::SaveFilePath = Path("saved games/sam.sav");
    WriteSave({});
  }
  void TearDown() override {
    // Removes the responder so a lambda that captured this test's locals is not left installed for
    // the next test.
    platform::SetModalResponder(nullptr);
    // Unloads every form a test may have opened, so the next test starts with none loaded.
    for (platform::Form* f : std::initializer_list<platform::Form*>{
             &TheLevelStats(), &play::TheGameForm(), &paddle::TheBreakoutForm(),
             &TheChooseLevel2(), &choice::TheChooseTower(), &shell::TheTitle(),
             &shell::TheLoadForm(), &ceremony::TheStoryForm()})
      f->Unload();
    ScreenTest::TearDown();
  }
  void WriteSave(std::vector<std::string> names) {
    // The save's first line is left blank, and the level names follow one per line.
    names.insert(names.begin(), "");
    platform::WriteAllLines(core::SaveFilePath, names);
  }
  void WriteTimes() { platform::WriteAllLines(Path("times.dat"), times_); }
  // A tower of our own, added after the shipped ones as tower 7.
  void AddTower(const std::string& prefix, const std::vector<FixtureLevel>& levels,
                const std::string& name = "Bonus: Test Tower") {
    // The first 21 lines hold seven towers of three lines each: prefix, name and background
    // picture, for CurrentTower 0 to 6.
    std::vector<std::string> lines = platform::ReadAllLines(Path("resource/towers.txt"));
    // Cutting the list to 21 lines also drops any tower an earlier AddTower appended. The new
    // triple is therefore always CurrentTower 7.
    lines.resize(21);
    lines.insert(lines.end(), {prefix, name, "tower1.jpg"});
    platform::WriteAllLines(Path("resource/towers.txt"), lines);
    for (const FixtureLevel& level : levels) WriteLevel(level);
  }
  // Writes a 16 x 15 board of stone with "PL" at (1, 1), "EX" at (16, 15) and "BT" at (8, 8). The
  // preview test reads these cells back from the mini-map.
  void WriteLevel(const FixtureLevel& level) {
    core::LevelRecord rec;
    rec.Title = level.title;
    rec.Directions = level.directions;
    rec.Difficulty = level.difficulty;
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 15; ++y) rec.Terrain.Set(x, y, "ST");
    rec.Objects.Set(1, 1, "PL");
    rec.Objects.Set(16, 15, "EX");
    rec.Objects.Set(8, 8, "BT");
    level_ = rec;
    const std::string bytes = core::EncodeLevelRecord(rec);
    QFile f(QString::fromStdString(Path("levels/" + level.file + ".lev")));
    // An ASSERT inside this void helper returns only from the helper on failure; the calling test
    // carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  void OpenGrid(int tower) {
    // The grid reads CurrentTower as it loads, so the tower has to be set before Show.
    core::CurrentTower = tower;
    TheChooseLevel2().Show();
    ASSERT_TRUE(TheChooseLevel2().IsLoaded());
  }
  // Clicks a level button; `inPreview` runs while the preview is open.
  void ClickLevel(int index, std::function<void(choice::LevelStats&)> inPreview) {
    // The preview opens as a modal form, so the test acts on it from the responder while it is up.
    // The cast holds because a level click opens only the preview.
    platform::SetModalResponder([inPreview](platform::Form& form) {
      inPreview(static_cast<choice::LevelStats&>(form));
    });
    QTest::mouseClick(TheChooseLevel2().LevelButton[index], Qt::LeftButton);
  }
  void Play(int index) {
    // Label1 is "Play >>>": it starts the level and lets the grid go. Label2, used in
    // CancelLeavesTheGrid, returns to the grid instead.
    ClickLevel(index, [](choice::LevelStats& p) { QTest::mouseClick(p.Label1, Qt::LeftButton); });
  }

  std::vector<std::string> times_;
  core::LevelRecord level_;
};

// ---- Level grid ---------------------------------------------------------------

TEST_F(ChooseLevelTest, LabelsOfNumberedAndLetteredTowers) {
  // `pixels` is 24 for numbered labels and 16 for the longer "Level Topsy-Turvy 01" style. `remix`
  // says whether the tower should switch remix mode on.
  struct Case {
    int tower;
    std::string first, last;
    int pixels;  // font size of the number label
    bool remix;
  } cases[] = {
      {2, "Level 51", "Level 55", 24, false},  // prefix 3: (3 - 1) x 25 + number
      {0, "Level 1", "Level 5", 24, false},
      {6, "Level Topsy-Turvy 01", "Level Topsy-Turvy 05", 16, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tower);
    // Resetting RemixVariant to 0 lets the remix case prove that opening the grid chose a variant
    // from 1 to 3.
    core::RemixVariant = 0;
    OpenGrid(c.tower);
    choice::ChooseLevel2& grid = TheChooseLevel2();
    EXPECT_EQ(grid.lblLevelNumber[0]->text().toStdString(), c.first);
    EXPECT_EQ(grid.lblLevelNumber[4]->text().toStdString(), c.last);
    EXPECT_EQ(grid.lblLevelNumber[0]->font().pixelSize(), c.pixels);
    EXPECT_FALSE(grid.LevelButton[4]->isHidden());
    // Only five level files per tower are kept, so the sixth button stays hidden.
    EXPECT_TRUE(grid.LevelButton[5]->isHidden());
    EXPECT_EQ(core::RemixMode, c.remix);
    if (c.remix) {
      EXPECT_GE(core::RemixVariant, 1);
      EXPECT_LE(core::RemixVariant, 3);
    }
    grid.Unload();
  }
}

// A prefix that reads as a number gives global numbering. For example, "05" gives (5 - 1) x 25 + 1
// = 101. "12" and "p1" instead fall back to the tower's name with a two-digit number.
TEST_F(ChooseLevelTest, NumberedPrefixRuleForOddPrefixes) {
  struct Case {
    std::string prefix, label;
  } cases[] = {
      {"05", "Level 101"},  // (5 - 1) x 25 + 1
      {"12", "Level Bonus: Test Tower 01"},
      {"p1", "Level Bonus: Test Tower 01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    const QString towers = QString::fromStdString(Path("resource/towers.txt"));
    // Each case starts again from the shipped tower list before its own tower is appended.
    QFile::remove(towers);
    zltest::CopyFromBuilt("resource/towers.txt", Dir());
    AddTower(c.prefix, {{c.prefix + "-01"}});
    OpenGrid(7);
    EXPECT_EQ(TheChooseLevel2().lblLevelNumber[0]->text().toStdString(), c.label);
    EXPECT_FALSE(core::RemixMode);  // "p1" is no remix tower: small p
    TheChooseLevel2().Unload();
  }
}

TEST_F(ChooseLevelTest, TitlesListsAndHiddenButtons) {
  // The first title and directions carry blanks that the grid must trim, and the second level has
  // an empty title. The grid still quotes the empty title, as `""`.
  AddTower("T", {{"T-01", "  The Moat  ", "  Mind the water.  "}, {"T-02", ""}});
  OpenGrid(7);
  choice::ChooseLevel2& grid = TheChooseLevel2();
  EXPECT_EQ(grid.lblLevelName[0]->text().toStdString(), "\"The Moat\"");
  EXPECT_EQ(grid.lblLevelName[1]->text().toStdString(), "\"\"");
  // List1 pairs each file name with its quoted title, joined by "--".
  EXPECT_EQ(grid.List1.List(0), "T-01--\"The Moat\"");
  EXPECT_EQ(grid.List1.List(1), "T-02--\"\"");
  EXPECT_EQ(grid.DirectionsList.List(0), "Mind the water.");
  EXPECT_EQ(core::TowerName, "Bonus: Test Tower");
  // Only two files exist, so the third button is hidden.
  EXPECT_TRUE(grid.LevelButton[2]->isHidden());
}

// A difficulty that is a digit gives that many stars, including 0 and 9. Blank, space, letter or
// "-" fall back to 3 stars.
TEST_F(ChooseLevelTest, StarCounts) {
  struct Case {
    std::string difficulty;
    int stars;
  } cases[] = {{"5", 5}, {"", 3}, {" ", 3}, {"x", 3}, {"0", 0}, {"9", 9}, {"-", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    EXPECT_EQ(choice::DifficultyStars(c.difficulty), c.stars);
  }
}

TEST_F(ChooseLevelTest, StarRowsAsDrawn) {
  // A square screen gives buttons of one size, so their faces compare.
  platform::SetScreenSizeForTesting(1000, 1000);
  // The difficulties are "3", blank, a letter, "5" and "3", so every face except S-04's should
  // carry the same three-star row.
  AddTower("S", {{"S-01", "a", "", "3"}, {"S-02", "b", "", ""}, {"S-03", "c", "", "q"},
                 {"S-04", "d", "", "5"}, {"S-05", "e", "", "3"}});
  OpenGrid(7);
  choice::ChooseLevel2& grid = TheChooseLevel2();
  auto starRow = [&](int i) {
    // The lower quarter of the face, which holds the row above the frame.
    const QImage& face = grid.LevelButton[i]->Picture().Image();
    // Compares only the bottom quarter of each face, where the star row is drawn.
    const int rows = face.height() / 4;
    return face.copy(0, face.height() - rows, face.width(), rows);
  };
  EXPECT_EQ(starRow(1), starRow(0));  // blank: three stars
  EXPECT_EQ(starRow(2), starRow(0));  // a letter: three stars
  EXPECT_NE(starRow(3), starRow(0));  // five
  EXPECT_EQ(starRow(4), starRow(0));
}

TEST_F(ChooseLevelTest, TicksForClearedLevels) {
  struct Case {
    std::string saved;
    bool ticked;
  } cases[] = {
      {"T-02", true},
      {"  T-02  ", true},  // exact after trimming
      {"t-02", true},      // another case: the tower's count ignores it too
      {"T-2", false},
      {"T-02x", false},
  };
  AddTower("T", {{"T-01"}, {"T-02"}, {"T-03"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    WriteSave({c.saved});
    OpenGrid(7);
    choice::ChooseLevel2& grid = TheChooseLevel2();
    // Only T-02 is ever saved, so T-01 (button 0) must never be ticked.
    EXPECT_EQ(grid.Cleared(1), c.ticked);
    EXPECT_FALSE(grid.Cleared(0));
    // The tick's green, on the button's own drawing; the face has none of its own.
    const platform::Surface& face = grid.LevelButton[1]->Picture();
    // Counts pure green pixels over the whole face: more than 50 means a tick was drawn, and an
    // unticked face has none.
    int green = 0;
    for (int y = 0; y < face.Height(); ++y)
      for (int x = 0; x < face.Width(); ++x) green += face.Pixel(x, y) == 0x00FF00;
    if (c.ticked)
      EXPECT_GT(green, 50);
    else
      EXPECT_EQ(green, 0);
    grid.Unload();
  }
}

TEST_F(ChooseLevelTest, MoreThanFiftyOneLevelFiles) {
  std::vector<FixtureLevel> many;
  // Names run M-01 to M-60, zero-padded below 10 so they sort in order.
  for (int k = 1; k <= 60; ++k) many.push_back({"M-" + std::string(k < 10 ? "0" : "") + std::to_string(k)});
  AddTower("M", many);
  OpenGrid(7);
  choice::ChooseLevel2& grid = TheChooseLevel2();
  // All 60 files are listed and counted as uncleared, even those beyond the grid's buttons. The
  // 25th button (index 24) still shows its number.
  EXPECT_EQ(grid.List1.ListCount(), 60);
  EXPECT_EQ(grid.Files().size(), 60u);
  EXPECT_FALSE(grid.LevelButton[24]->isHidden());
  EXPECT_EQ(grid.lblLevelNumber[24]->text().toStdString(), "Level Bonus: Test Tower 25");
  EXPECT_EQ(grid.UnclearedCount(), 60);
}

// A level file of the wrong size is named in a message and leaves its button
// blank; clicking it names the file again and opens nothing, while the other
// levels of the tower play as before.
TEST_F(ChooseLevelTest, ADamagedLevelFileIsNamedAndOnlyItCannotBePlayed) {
  AddTower("T", {{"T-01"}, {"T-02", "Broken"}, {"T-03", "Third"}});
  const std::string broken = Path("levels/T-02.lev");
  // Cuts the file to 1000 bytes. The expected message below gives 1249 as the size a level file
  // should have.
  ASSERT_TRUE(QFile::resize(QString::fromStdString(broken), 1000));
  WriteSave({"T-03"});
  OpenGrid(7);
  choice::ChooseLevel2& grid = TheChooseLevel2();
  // The damaged file is named once as the grid loads, before any click.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("T-02.lev"), std::string::npos) << Boxes()[0];
  EXPECT_NE(Boxes()[0].find("1000 bytes"), std::string::npos) << Boxes()[0];
  EXPECT_EQ(Boxes()[0], "The level file \"" + broken +
                            "\" is damaged: it holds 1000 bytes instead of 1249. This level "
                            "cannot be played.");
  EXPECT_EQ(grid.List1.ListCount(), 3);
  // The broken level's button keeps its place but shows no title. T-03 stays ticked because ticks
  // follow the save, not the file check.
  EXPECT_EQ(grid.lblLevelName[1]->text().toStdString(), "");
  EXPECT_EQ(grid.lblLevelName[2]->text().toStdString(), "\"Third\"");
  EXPECT_TRUE(grid.Cleared(2));
  bool previewed = false;
  // Clicking the broken level must repeat the same message and never open the preview, so
  // `previewed` stays false.
  ClickLevel(1, [&](choice::LevelStats&) { previewed = true; });
  EXPECT_FALSE(previewed);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1], Boxes()[0]);
  std::string title;
  ClickLevel(2, [&](choice::LevelStats& p) { title = p.Label4->text().toStdString(); });
  EXPECT_EQ(title, "\"Third\"");
}

// A level file that cannot be played (cut short, too long, a folder or a
// pipe of its name, a link) keeps its button and its place, blank, and is
// named once; the rest of its tower counts without it, so the tower can be
// completed and the next one opens, and the progress can reach 100 %.
TEST_F(ChooseLevelTest, ADamagedLevelNeverKeepsItsTowerShut) {
  // The temporary directory holds the real file that the "a link" case points its symlink at.
  QTemporaryDir elsewhere;
  const QString broken = Dir() + "/levels/1-03.lev";
  // mkfifo takes a path in the file system's own encoding, hence encodeName.
  const QByteArray native = QFile::encodeName(broken);
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"cut short", [&] { ASSERT_TRUE(QFile::resize(broken, 1000)); }},
      {"too long", [&] { ASSERT_TRUE(QFile::resize(broken, 1300)); }},
      {"a folder",
       [&] {
         QFile::remove(broken);
         ASSERT_TRUE(QDir().mkdir(broken));
       }},
      {"a pipe",
       [&] {
         QFile::remove(broken);
         ASSERT_EQ(mkfifo(native.constData(), 0644), 0);
       }},
      {"a link",
       [&] {
         ASSERT_TRUE(QFile::rename(broken, elsewhere.path() + "/1-03.lev"));
         ASSERT_TRUE(QFile::link(elsewhere.path() + "/1-03.lev", broken));
       }},
  };
  // The 24 main levels of towers 1 to 5 other than 1-03. This is the full set the progress check
  // below must accept as the whole game.
  std::vector<std::string> playable;  // every main level but 1-03
  for (int t = 1; t <= 5; ++t)
    for (int l = 1; l <= 5; ++l)
      if (t != 1 || l != 3) playable.push_back(std::to_string(t) + "-0" + std::to_string(l));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the previous case's damage. remove deletes a file, pipe or symlink, and rmdir deletes
    // the empty folder. A fresh 1-03 is then copied in before damaging it again.
    QFile::remove(broken);
    QDir().rmdir(broken);
    zltest::CopyFromBuilt("levels/1-03.lev", Dir());
    c.damage();

    // Every level keeps its button, in its place; only the damaged one is blank.
    WriteSave({"1-01", "1-02", "1-04"});
    // Boxes accumulates across cases, so each case counts from its own starting size.
    const size_t before = Boxes().size();
    OpenGrid(0);
    choice::ChooseLevel2& grid = TheChooseLevel2();
    ASSERT_EQ(Boxes().size(), before + 1);
    EXPECT_NE(Boxes().back().find("1-03.lev"), std::string::npos) << Boxes().back();
    for (int i = 0; i < 5; ++i) {
      EXPECT_FALSE(grid.LevelButton[i]->isHidden()) << i;
      EXPECT_EQ(grid.lblLevelNumber[i]->text().toStdString(), "Level " + std::to_string(i + 1));
    }
    EXPECT_EQ(grid.lblLevelName[2]->text().toStdString(), "");
    EXPECT_NE(grid.lblLevelName[3]->text().toStdString(), "");

    // The last level that can be played completes the tower.
    EXPECT_EQ(grid.UnclearedCount(), 1);
    Play(4);
    EXPECT_EQ(core::LevelName, "1-05");
    // Tower 0, level index 4 gives slot 0 * 50 + 4 = 4.
    EXPECT_EQ(core::TimesIndex, 4);
    EXPECT_TRUE(core::TowerCompleted);
    play::TheGameForm().Unload();

    // With it cleared, the next tower opens.
    WriteSave({"1-01", "1-02", "1-04", "1-05"});
    choice::TheChooseTower().Show();
    // With tower 1 complete, the second tower button shows and the third stays locked.
    EXPECT_FALSE(choice::TheChooseTower().TButton[1]->isHidden());
    EXPECT_TRUE(choice::TheChooseTower().TButton[2]->isHidden());
    choice::TheChooseTower().Unload();

    // Every level that can be played, cleared, is the whole game.
    WriteSave(playable);
    core::NewGameStarted = false;
    shell::TheLoadForm().Show();
    // 24 playable levels make the total; the damaged file is left out. All 24 saved gives 100%.
    EXPECT_EQ(shell::TheLoadForm().LevelTotal(), 24);
    shell::TheLoadForm().SaveList()->setCurrentRow(0);
    EXPECT_EQ(platform::FromQt(shell::TheLoadForm().ProgressLabel()->text()),
              "Game Progress: 100%\n(24 out of 24 completed.)\n(Bonus Arcade Unlocked!)");
    EXPECT_TRUE(core::SaveGameComplete);
    shell::TheLoadForm().Unload();
    // Neither the tower screen nor the load form adds a message; only the grid named the file.
    EXPECT_EQ(Boxes().size(), before + 1) << "named once, by the grid";
  }
}

// A best-times file that cannot be read (larger than any the game writes, not
// a plain file, a link) is named in a message and put back empty, as the
// title's start-up makes a missing one; the grid then shows as always.
TEST_F(ChooseLevelTest, ADamagedTimesFileIsPutBackEmpty) {
  QTemporaryDir elsewhere;
  const QString times = Dir() + "/times.dat";
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"too large", [&] { ASSERT_TRUE(QFile::resize(times, 2 << 20)); }},
      {"a folder",
       [&] {
         QFile::remove(times);
         ASSERT_TRUE(QDir().mkdir(times));
       }},
      {"a link",
       [&] {
         QFile::remove(times);
         // The link's target holds a line that must survive. The check after the loop shows the
         // grid replaced the link itself, not the file it pointed to.
         platform::WriteAllLines(elsewhere.path().toStdString() + "/times.dat", {"000001x"});
         ASSERT_TRUE(QFile::link(elsewhere.path() + "/times.dat", times));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteTimes();
    c.damage();
    const size_t before = Boxes().size();
    OpenGrid(0);
    ASSERT_EQ(Boxes().size(), before + 1);
    EXPECT_NE(Boxes().back().find("times.dat"), std::string::npos) << Boxes().back();
    // The grid still loads all 1000 best-time slots, now blank, from the rewritten file.
    EXPECT_EQ(TheChooseLevel2().List2.ListCount(), 1000);
    EXPECT_FALSE(QFileInfo(times).isSymLink());
    EXPECT_EQ(platform::ReadAllLines(Path("times.dat")), std::vector<std::string>(1000));
    TheChooseLevel2().Unload();
  }
  EXPECT_EQ(platform::ReadAllLines(elsewhere.path().toStdString() + "/times.dat"),
            std::vector<std::string>{"000001x"});
}

TEST_F(ChooseLevelTest, LeavingTheGrid) {
  OpenGrid(0);
  // Escape goes back to the tower screen, while closing the window (below) goes back to the title.
  QTest::keyClick(TheChooseLevel2().Window(), Qt::Key_Escape);
  EXPECT_FALSE(TheChooseLevel2().IsLoaded());
  EXPECT_TRUE(choice::TheChooseTower().IsVisible());
  choice::TheChooseTower().Unload();

  OpenGrid(0);
  TheChooseLevel2().Window()->close();
  EXPECT_FALSE(TheChooseLevel2().IsLoaded());
  EXPECT_TRUE(shell::TheTitle().IsVisible());
}

// ---- Level preview --------------------------------------------------------------

TEST_F(ChooseLevelTest, FastestTimeLine) {
  struct Case {
    std::string line;
    bool shown;
    std::string text;
  } cases[] = {
      {"000042Sam", true, "Fastest Time: 42 seconds\nPlayed by Sam"},
      {"000042 Sam", true, "Fastest Time: 42 seconds\nPlayed by  Sam"},
      {"000007", true, "Fastest Time: 7 seconds\nPlayed by "},
      {"", false, ""},
      {"    ", false, ""},
      {"42", false, ""},  // too short to be a record: no time shown
      {"12345", false, ""},
  };
  AddTower("T", {{"T-01"}, {"T-02"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Slot 7 * 50 + 1 = 351 is level index 1 (T-02) of the appended tower 7.
    times_[7 * 50 + 1] = c.line;
    WriteTimes();
    OpenGrid(7);
    // Starts from the opposite of the expected value, so a preview that never opens fails the
    // check.
    bool shown = !c.shown;
    std::string text;
    ClickLevel(1, [&](choice::LevelStats& p) {
      shown = !p.Label5->isHidden();
      text = p.Label5->text().toStdString();
    });
    // A line is shown only with at least six characters: zero-padded seconds, then the player's
    // name as written, leading blank kept. "42" and "12345" are too short.
    EXPECT_EQ(shown, c.shown);
    if (c.shown) {
      EXPECT_EQ(text, c.text);
    }
    EXPECT_EQ(core::SelectedLevel, 1);
    TheChooseLevel2().Unload();
  }
}

// The directions label hides when the text, after trimming, is exactly "Level Directions" or
// empty. A different case, as in "level directions", still shows.
TEST_F(ChooseLevelTest, DirectionsAndHeading) {
  struct Case {
    std::string directions;
    bool shown;
  } cases[] = {
      {"Level Directions", false}, {"  Level Directions ", false}, {"", false},
      {"level directions", true},  {"Find the exit.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directions);
    // D-01 is rewritten each case with that case's directions.
    AddTower("D", {{"D-01", "Dune", c.directions}});
    OpenGrid(7);
    bool shown = !c.shown;
    std::string heading, title;
    ClickLevel(0, [&](choice::LevelStats& p) {
      shown = !p.Label6->isHidden();
      heading = p.Label3->text().toStdString();
      title = p.Label4->text().toStdString();
    });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(heading, "Level Bonus: Test Tower 01");
    EXPECT_EQ(title, "\"Dune\"");
    TheChooseLevel2().Unload();
    // Restores the shipped tower list after each case.
    QFile::remove(QString::fromStdString(Path("resource/towers.txt")));
    zltest::CopyFromBuilt("resource/towers.txt", Dir());
  }
}

TEST_F(ChooseLevelTest, CancelLeavesTheGrid) {
  OpenGrid(0);
  // Label2 closes the preview without starting the level, so the grid stays up and no game form
  // loads.
  ClickLevel(2, [](choice::LevelStats& p) { QTest::mouseClick(p.Label2, Qt::LeftButton); });
  EXPECT_FALSE(TheLevelStats().IsLoaded());
  EXPECT_TRUE(TheChooseLevel2().IsVisible());
  EXPECT_FALSE(play::TheGameForm().IsLoaded());
}

// ---- Mini-map -------------------------------------------------------------------------

TEST_F(ChooseLevelTest, MiniMapPixels) {
  core::LevelRecord rec;
  rec.Terrain.Set(1, 1, "WA");
  rec.Terrain.Set(2, 1, "GR");
  rec.Terrain.Set(3, 1, "G7");  // bands at the bottom, then the left
  rec.Terrain.Set(4, 1, "P5");
  rec.Terrain.Set(5, 1, "ST");
  rec.Objects.Set(5, 1, "WC");
  rec.Terrain.Set(6, 1, "P7");
  rec.Terrain.Set(7, 1, "wa");  // small letters match nothing
  rec.Terrain.Set(8, 1, "GR");
  rec.Objects.Set(8, 1, "PL");  // the start shows only its terrain
  rec.Terrain.Set(9, 1, "ST");
  rec.Objects.Set(9, 1, "wc");
  // The surface is filled with a colour none of the cases expects, so any cell left unpainted
  // fails.
  platform::Surface map(300, 260, 0x123456);
  const int x0 = 10, y0 = 10;
  choice::DrawBoardMap(map, rec, x0, y0);
  // Cells sit 15 pixels apart along row 1, starting at (x0, y0). `dx` and `dy` are offsets inside
  // a cell.
  auto at = [&](int cx, int dx, int dy) { return map.Pixel(x0 + 15 * (cx - 1) + dx, y0 + dy); };
  struct Case {
    const char* what;
    int cell, dx, dy;
    platform::Color colour;
  } cases[] = {
      {"water", 1, 7, 7, 0xFF0000},
      {"grass", 2, 7, 7, 0x00FF00},
      {"grass band bottom", 3, 10, 12, 0xE0E0E0},
      {"grass band left", 3, 2, 3, 0xE0E0E0},
      {"grass above the band", 3, 10, 5, 0x00FF00},
      {"pit", 4, 7, 7, 0x000000},
      {"crate outer ring", 5, 1, 7, 0x404040},
      {"crate inner ring", 5, 4, 7, 0x004080},
      {"pit variant", 6, 7, 7, 0x000000},
      {"small letters", 7, 7, 7, 0x000000},
      {"start on grass", 8, 7, 7, 0x00FF00},
      {"crate in small letters", 9, 4, 7, 0xC0C0C0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(at(c.cell, c.dx, c.dy), c.colour);
  }
}

TEST_F(ChooseLevelTest, PreviewDrawsTheMapBelowTheDirections) {
  AddTower("T", {{"T-01", "t", ""}});  // directions hidden: the map stays put
  OpenGrid(7);
  platform::Color corner = 0, centre = 0;
  ClickLevel(0, [&](choice::LevelStats& p) {
    const platform::Surface& s = p.Backdrop->Picture();
    // The preview draws the map with its origin at (166, 193) on the backdrop and 15-pixel cells.
    // Cell (8, 8) therefore has its centre at 166 + 7 * 15 + 7.
    corner = s.Pixel(166 + 7, 193 + 7);            // cell (1, 1): stone
    centre = s.Pixel(166 + 7 * 15 + 7, 193 + 7 * 15 + 7);  // cell (8, 8): the exit button
  });
  EXPECT_EQ(corner, 0xC0C0C0u);
  EXPECT_EQ(centre, 0x000000u);
  EXPECT_EQ(core::LevelRec.Objects(8, 8), "BT");  // the preview left the chosen level
}

// ---- Play >>> -----------------------------------------------------------------------------

TEST_F(ChooseLevelTest, PlayChangesTheTune) {
  struct Case {
    bool sound, music;
    std::vector<std::string> startsWith;
  } cases[] = {
      {true, true, {"mci CLOSE BGM", "wave harp.wav", "mci OPEN"}},
      {true, false, {"mci CLOSE BGM", "wave harp.wav"}},
      {false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sound << c.music);
    core::SoundOn = c.sound;
    core::MusicOn = c.music;
    // Makes Play start as if a tune were already playing.
    core::MusicPlaying = true;  // the title tune
    OpenGrid(0);
    std::vector<std::string> log;
    platform::SetModalResponder([&](platform::Form& f) {
      // Clearing the log inside the responder leaves only what the Play click itself does with
      // audio.
      platform::ClearAudioLog();
      static_cast<choice::LevelStats&>(f).Label1_Click();
      log = platform::AudioLog();
    });
    TheChooseLevel2().LevelButton_Click(0);
    ASSERT_GE(log.size(), c.startsWith.size());
    // `rfind(prefix, 0) == 0` tests that each logged entry starts with the expected command.
    for (size_t k = 0; k < c.startsWith.size(); ++k) EXPECT_EQ(log[k].rfind(c.startsWith[k], 0), 0u) << log[k];
    bool tune = false, harp = false;
    for (const std::string& e : log) {
      tune = tune || e.find("music_") != std::string::npos;
      harp = harp || e == "wave harp.wav";
    }
    EXPECT_EQ(tune, c.sound && c.music);
    EXPECT_EQ(harp, c.sound);
    // Play leaves MusicPlaying false only when sound is on and music is off, having closed the
    // tune and played the harp.
    EXPECT_EQ(core::MusicPlaying, !c.sound || c.music);
    EXPECT_TRUE(play::TheGameForm().IsLoaded());
    EXPECT_FALSE(TheChooseLevel2().IsLoaded());
    play::TheGameForm().Unload();
  }
}

TEST_F(ChooseLevelTest, PlayDecidesTowerAndGameCompletion) {
  struct Case {
    const char* what;
    int tower;
    std::vector<std::string> saved;
    int level;
    bool gameWonBefore;
    bool towerCompleted, gameWon;
  } cases[] = {
      {"last uncleared level", 0, {"1-01", "1-02", "1-03", "1-05"}, 3, false, true, false},
      // Starting the last level is not winning it: only the ceremony wins the game.
      {"last uncleared of tower five", 4, {"5-01", "5-02", "5-03", "5-04"}, 4, false, true, false},
      {"two uncleared left", 4, {"5-01", "5-02", "5-03"}, 4, true, false, false},
      {"replaying a cleared level", 0, {"1-01"}, 0, true, false, true},
      {"bonus tower, two uncleared", 6, {}, 0, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteSave(c.saved);
    core::GameWon = c.gameWonBefore;
    // Set to the opposite of the expected result, so a Play that never touches the flag fails.
    core::TowerCompleted = !c.towerCompleted;
    OpenGrid(c.tower);
    Play(c.level);
    EXPECT_EQ(core::TowerCompleted, c.towerCompleted);
    EXPECT_EQ(core::GameWon, c.gameWon);
    // Starting a level must leave it not yet done.
    EXPECT_FALSE(core::LevelDone);
    play::TheGameForm().Unload();
  }
}

TEST_F(ChooseLevelTest, AQuitLastLevelOfTowerFiveLeavesTheNextPlayerTheIntroStory) {
  WriteSave({"5-01", "5-02", "5-03", "5-04"});
  OpenGrid(4);
  Play(4);
  ASSERT_TRUE(play::TheGameForm().IsLoaded());
  // Queues a Yes for the quit confirmation that Label3_Click raises.
  Answer({platform::vbYes});
  play::TheGameForm().Label3_Click();  // "Quit", and yes
  ASSERT_TRUE(TheChooseLevel2().IsLoaded());
  TheChooseLevel2().Window()->close();  // back to the title
  ASSERT_TRUE(shell::TheTitle().IsLoaded());
  shell::TheTitle().btnButton_Click(1);  // "New Game"
  ASSERT_TRUE(shell::TheLoadForm().IsLoaded());
  platform::SetText(shell::TheLoadForm().NameBox(), "Newbie");
  shell::TheLoadForm().Command2_Click();
  ASSERT_TRUE(ceremony::TheStoryForm().IsLoaded());
  // A new player still sees the first story picture, and GameWon stays false, because quitting
  // tower five's last level won nothing.
  EXPECT_EQ(ceremony::TheStoryForm().PictureShown(), "\\images\\story1.jpg");
  EXPECT_FALSE(core::GameWon);
}

TEST_F(ChooseLevelTest, TimesIndexAndLevelPath) {
  struct Case {
    int tower, level;
    int index;
    std::string name;
  } cases[] = {{0, 2, 2, "1-03"}, {5, 1, 251, "BB-02"}, {6, 3, 303, "P1-04"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    OpenGrid(c.tower);
    Play(c.level);
    EXPECT_EQ(core::TimesIndex, c.index);
    EXPECT_EQ(core::SelectedLevel, c.level);
    EXPECT_EQ(core::LevelName, c.name);
    EXPECT_TRUE(platform::FileExists(core::LevelPath));
    // A paddle level opens the breakout form, and any other level opens the game form.
    platform::Form& screen = core::IsPaddleLevel(c.name)
                                 ? static_cast<platform::Form&>(paddle::TheBreakoutForm())
                                 : play::TheGameForm();
    EXPECT_TRUE(screen.IsLoaded());
    screen.Unload();
  }
}

TEST_F(ChooseLevelTest, AClearedLevelComesBackTicked) {
  core::PlayerName = "sam";
  OpenGrid(1);
  Play(3);
  ASSERT_TRUE(play::TheGameForm().IsLoaded());
  EXPECT_FALSE(TheChooseLevel2().IsLoaded());  // the level start let the grid go
  play::GameForm& game = play::TheGameForm();
  // Records level 3 of tower 1 as cleared in 30 seconds, into the game form's copies of the lists.
  ASSERT_TRUE(play::RecordClearedLevel(true, game.List1, game.List2, 30));
  game.Command1_Click();  // "Continue--->"
  ASSERT_TRUE(TheChooseLevel2().IsLoaded());
  EXPECT_TRUE(TheChooseLevel2().Cleared(3));
  // Slot 1 * 50 + 3 = 53 holds the seconds zero-padded to six digits, followed by the player's
  // name.
  EXPECT_EQ(TheChooseLevel2().List2.List(53), "000030sam");
}

}  // namespace
