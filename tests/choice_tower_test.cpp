// The tower screen: which towers open for a saved game, the bonus list, the
// ways back to the title, and a tower list it cannot be shown from.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "choice/choose_level.h"
#include "choice/choose_tower.h"
#include "core/shared_state.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "shell/load_form.h"
#include "shell/title.h"
#include "test_support.h"

namespace {

using choice::TheChooseTower;

class ChooseTowerTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds", "resource", "levels", "zldata.new"});
    KeepFirstLevelsOfEachTower(5);
    platform::MakeDir(Path("saved games"));
    platform::WriteAllLines(Path("times.dat"), std::vector<std::string>(1000));
    core::SaveFilePath = Path("saved games/sam.sav");
    WriteSave({});
  }
  void TearDown() override {
    for (platform::Form* f : std::initializer_list<platform::Form*>{
             &TheChooseTower(), &choice::TheChooseLevel2(), &shell::TheTitle(), &shell::TheLoadForm()})
      f->Unload();
    ScreenTest::TearDown();
  }
  void WriteSave(std::vector<std::string> names) {
    names.insert(names.begin(), "");  // no password
    platform::WriteAllLines(core::SaveFilePath, names);
  }
  static std::vector<std::string> Tower(int digit) {
    std::vector<std::string> names;
    for (int k = 1; k <= 5; ++k) names.push_back(std::to_string(digit) + "-0" + std::to_string(k));
    return names;
  }
  // Indexes of the tower buttons that show.
  static std::vector<int> Shown() {
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i)
      if (!TheChooseTower().TButton[i]->isHidden()) shown.push_back(i);
    return shown;
  }
};

TEST_F(ChooseTowerTest, TowersOpenByProgress) {
  std::vector<std::string> allFive;
  for (int t = 1; t <= 5; ++t)
    for (const std::string& n : Tower(t)) allFive.push_back(n);
  std::vector<std::string> oneDone = Tower(1);
  std::vector<std::string> oneWithStray = Tower(1);
  oneWithStray.push_back("1-99");  // a level no longer shipped: six names, five files
  std::vector<std::string> strayForMissing = Tower(1);
  strayForMissing.back() = "1-99";  // five names, but 1-05 is not among them
  std::vector<std::string> twice = Tower(1);
  twice.back() = "1-01";  // 1-01 twice does not make up for 1-05
  std::vector<std::string> allButLast = allFive;
  allButLast.pop_back();
  struct Case {
    const char* what;
    std::vector<std::string> saved;
    bool unlockAll;
    std::vector<int> shown;
  } cases[] = {
      {"fresh save", {}, false, {0}},
      {"tower one complete", oneDone, false, {0, 1}},
      {"a stray name beside a finished tower", oneWithStray, false, {0, 1}},
      {"a stray name in place of a level", strayForMissing, false, {0}},
      {"a name twice in place of a level", twice, false, {0}},
      {"blanks around the names still count", {" 1-01", "1-02 ", "1-03", "1-04", "1-05"}, false, {0, 1}},
      {"all five complete", allFive, false, {0, 1, 2, 3, 4, 5}},
      {"tower five one short", allButLast, false, {0, 1, 2, 3, 4}},
      {"unlock-all on a fresh save", {}, true, {0, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteSave(c.saved);
    core::UnlockAll = c.unlockAll;
    TheChooseTower().Show();
    EXPECT_EQ(Shown(), c.shown);
    TheChooseTower().Unload();
  }
}

// A tower is complete when each of its level files has its name in the save,
// whatever the letter case and however the prefixes begin one another.
TEST_F(ChooseTowerTest, EachLevelFileCountsOnceByItsOwnName) {
  std::vector<std::string> lines = platform::ReadAllLines(Path("resource/towers.txt"));
  lines.resize(21);
  lines.insert(lines.end(), {"P10", "Ten", "towerp.jpg", "Q", "Many", "towerp.jpg"});
  platform::WriteAllLines(Path("resource/towers.txt"), lines);
  std::vector<std::string> saved = {"P1-01", "p1-02", "P1-03", "P1-04", "P1-05", "p10-01", "P10-02"};
  for (const char* file : {"P10-01", "P10-02"})
    platform::CopyFile(Path("levels/P1-01.lev"), Path(std::string("levels/") + file + ".lev"));
  for (int k = 1; k <= 27; ++k) {  // more files than the grid has buttons
    const std::string name = "Q-" + std::string(k < 10 ? "0" : "") + std::to_string(k);
    platform::CopyFile(Path("levels/1-01.lev"), Path("levels/" + name + ".lev"));
    saved.push_back(name);
  }
  WriteSave(saved);
  TheChooseTower().Show();
  choice::ChooseTower& screen = TheChooseTower();
  struct Case {
    int tower;
    int files;
  } cases[] = {{6, 5}, {7, 2}, {8, 27}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tower);
    core::CurrentTower = c.tower;
    screen.GetTower();
    EXPECT_EQ(screen.LevelCount, c.files);
    EXPECT_EQ(screen.CompletedCount, screen.LevelCount);
  }
  // The grid's ticks agree with the count: "p10-01" ticks P10-01.
  screen.Unload();
  core::CurrentTower = 7;
  choice::TheChooseLevel2().Show();
  EXPECT_TRUE(choice::TheChooseLevel2().Cleared(0));
  EXPECT_TRUE(choice::TheChooseLevel2().Cleared(1));
  EXPECT_EQ(choice::TheChooseLevel2().UnclearedCount(), 0);
}

TEST_F(ChooseTowerTest, LockedTowersShowDottedOutlines) {
  TheChooseTower().Show();
  const platform::Surface& back = TheChooseTower().Backdrop->Picture();
  const QRect r = TheChooseTower().TButton[2]->geometry();  // locked: hidden
  int white = 0;
  for (int x = r.left(); x < r.left() + 40; ++x)
    if (back.Pixel(x, r.top()) == platform::kWhite) ++white;
  EXPECT_EQ(white, 20);  // every other pixel along the top edge
}

TEST_F(ChooseTowerTest, ChoosingATowerOpensItsGrid) {
  WriteSave(Tower(1));
  core::SoundOn = true;
  TheChooseTower().Show();
  QTest::mouseClick(TheChooseTower().TButton[1], Qt::LeftButton);
  EXPECT_EQ(core::CurrentTower, 1);
  EXPECT_TRUE(choice::TheChooseLevel2().IsLoaded());
  EXPECT_FALSE(TheChooseTower().IsLoaded());
  EXPECT_EQ(platform::AudioLog().front(), "wave magic.wav");
}

TEST_F(ChooseTowerTest, BonusListChoosesABonusTower) {
  core::UnlockAll = true;
  TheChooseTower().Show();
  choice::ChooseTower& screen = TheChooseTower();
  QTest::mouseClick(screen.TButton[5], Qt::LeftButton);
  for (platform::PictureBox* b : screen.TButton) EXPECT_TRUE(b->isHidden());
  ASSERT_EQ(screen.List1->count(), 2);
  EXPECT_EQ(screen.List1->item(0)->text(), "Ball Bastion");
  EXPECT_EQ(screen.List1->item(1)->text(), "Topsy-Turvy");
  EXPECT_FALSE(screen.Command1->isEnabled());

  const QRect item = screen.List1->visualItemRect(screen.List1->item(1));
  QTest::mouseClick(screen.List1->viewport(), Qt::LeftButton, {}, item.center());
  EXPECT_TRUE(screen.Command1->isEnabled());
  QTest::mouseClick(screen.Command1, Qt::LeftButton);
  EXPECT_EQ(core::CurrentTower, 6);
  EXPECT_TRUE(choice::TheChooseLevel2().IsLoaded());
  EXPECT_EQ(core::TowerName, "Topsy-Turvy");
}

// A keyboard-only player picks a bonus tower: the arrow keys choose an entry
// and enable "Choose", which Space then presses.
TEST_F(ChooseTowerTest, TheKeyboardChoosesABonusTower) {
  core::UnlockAll = true;
  TheChooseTower().Show();
  choice::ChooseTower& screen = TheChooseTower();
  QApplication::setActiveWindow(screen.Window());
  QTest::mouseClick(screen.TButton[5], Qt::LeftButton);
  screen.List1->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(screen.List1->hasFocus());
  EXPECT_FALSE(screen.Command1->isEnabled());  // focus alone chooses nothing
  QTest::keyClick(screen.List1, Qt::Key_End);
  ASSERT_EQ(screen.List1->selectedItems().size(), 1);
  EXPECT_TRUE(screen.Command1->isEnabled());
  const int row = screen.List1->row(screen.List1->selectedItems().front());
  screen.Command1->setFocus();
  QTest::keyClick(screen.Command1, Qt::Key_Space);
  EXPECT_EQ(core::CurrentTower, row + 5);
  EXPECT_TRUE(choice::TheChooseLevel2().IsLoaded());
}

TEST_F(ChooseTowerTest, EscBackArrowAndCloseBoxReturnToTitle) {
  enum Way { kEsc, kArrow, kCloseBox };
  for (Way way : {kEsc, kArrow, kCloseBox}) {
    SCOPED_TRACE(way);
    TheChooseTower().Show();
    if (way == kEsc) QTest::keyClick(TheChooseTower().Window(), Qt::Key_Escape);
    if (way == kArrow) QTest::mouseClick(TheChooseTower().Image2, Qt::LeftButton);
    if (way == kCloseBox) TheChooseTower().Window()->close();
    EXPECT_FALSE(TheChooseTower().IsLoaded());
    EXPECT_TRUE(shell::TheTitle().IsVisible());
    shell::TheTitle().Unload();
  }
}

TEST_F(ChooseTowerTest, HoverSparklesOnlyWithMenuAnimations) {
  for (bool animations : {false, true}) {
    SCOPED_TRACE(animations);
    core::Effects[core::kMenuAnimations] = animations;
    TheChooseTower().HoverIndex = 0;
    TheChooseTower().Show();
    const QImage before = TheChooseTower().TButton[0]->Picture().Image().copy();
    platform::AdvanceClock(50);
    EXPECT_EQ(TheChooseTower().TButton[0]->Picture().Image() != before, animations);
    TheChooseTower().Unload();
  }
}

// The sparkles move from button to button with the mouse, and every button
// the mouse is not over shows exactly the face a fresh showing gives it.
// While the mouse is over the sky nothing sparkles, and the screen's timer
// sleeps until the mouse reaches a button again.
TEST_F(ChooseTowerTest, ButtonsTheMouseLeftShowTheirPlainFacesAgain) {
  core::Effects[core::kMenuAnimations] = true;
  choice::ChooseTower& screen = TheChooseTower();
  const auto faces = [&] {
    std::vector<QImage> shown;
    for (platform::PictureBox* b : screen.TButton) shown.push_back(b->Shown().copy());
    return shown;
  };
  screen.HoverIndex = -1;
  screen.Show();
  const std::vector<QImage> plain = faces();
  screen.Unload();

  screen.HoverIndex = 0;
  screen.Show();
  struct Step { int hover; int ticks; };
  for (const Step step : {Step{0, 4}, Step{2, 3}, Step{4, 1}, Step{2, 2}, Step{-1, 2}, Step{1, 2}}) {
    SCOPED_TRACE(step.hover);
    if (step.hover >= 0)
      screen.TButton[step.hover]->onMouseMove(0, 0, 5, 5);
    else
      screen.Backdrop->onMouseMove(0, 0, 1, 1);
    for (int tick = 0; tick < step.ticks; ++tick) {
      platform::AdvanceClock(50);
      const std::vector<QImage> now = faces();
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(now[i] == plain[i], i != step.hover) << "button " << i << ", tick " << tick;
      EXPECT_EQ(screen.Timer1->Enabled(), step.hover >= 0);
    }
  }
}

// A tower list the towers cannot be shown from is told as it is read, over
// the screen the player came from: no blank tower screen, and no blank grid,
// is ever shown behind the message. The message is the game's own end; what
// the screen shows is written down while the box is up, and the box then
// throws in place of ending the test program.
TEST_F(ChooseTowerTest, ATowerListThatCannotBeShownIsToldBeforeAnyBlankScreen) {
  const std::vector<std::string> shipped = platform::ReadAllLines(Path("resource/towers.txt"));
  ASSERT_GE(shipped.size(), 21u);
  std::vector<std::string> fourAndAHalf(shipped.begin(), shipped.begin() + 14);
  std::vector<std::string> bonusWithoutPicture(shipped.begin(), shipped.begin() + 17);
  std::vector<std::string> blankPicture = shipped;
  blankPicture[8] = "  ";
  const std::string list = "The tower list \"" + platform::AppPath("\\resource\\towers.txt") + "\" ";
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string told;
  };
  const Case cases[] = {
      {"empty", {}, list + "is empty: it names no tower."},
      {"ends in tower five", fourAndAHalf,
       list + "ends before line 15, which names the background picture of tower 5."},
      {"a bonus tower without its picture", bonusWithoutPicture,
       list + "ends before line 18, which names the background picture of tower 6."},
      {"a blank picture line", blankPicture,
       list + "leaves line 9, which names the background picture of tower 3, empty."},
  };
  const std::pair<std::string, platform::Form*> screens[] = {{"saved games", &shell::TheLoadForm()},
                                                             {"towers", &TheChooseTower()},
                                                             {"grid", &choice::TheChooseLevel2()},
                                                             {"title", &shell::TheTitle()}};
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const auto& [name, form] : screens)
      if (form->IsVisible()) names.push_back(name);
    return names;
  };
  struct MessageUp {
    std::string text;
    std::vector<std::string> shown;
  };
  struct GameEndsForReal {
    GameEndsForReal() { platform::SetFatalThrows(false); }
    ~GameEndsForReal() { platform::SetFatalThrows(true); }
  };
  platform::SetMsgBoxResponder([&](const platform::MsgBoxCall& call) -> int {
    throw MessageUp{call.text, shown()};
  });
  // The two ways the list is read on the way to a tower: the tower screen
  // after a saved game is continued, and the grid of a chosen tower.
  enum Way { kContinue, kChooseATower };
  for (const Way way : {kContinue, kChooseATower})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (way == kContinue ? ", continuing" : ", choosing a tower"));
      platform::WriteAllLines(Path("resource/towers.txt"), shipped);
      std::optional<MessageUp> message;
      try {
        GameEndsForReal fatal;
        if (way == kChooseATower) {
          TheChooseTower().Show();
          platform::WriteAllLines(Path("resource/towers.txt"), c.lines);
          TheChooseTower().TButton_Click(0);
        } else {
          platform::WriteAllLines(Path("resource/towers.txt"), c.lines);
          core::NewGameStarted = false;
          shell::TheLoadForm().Show();
          shell::TheLoadForm().SaveList()->setCurrentRow(0);
          shell::TheLoadForm().Command4_Click();
        }
      } catch (const MessageUp& up) {
        message = up;
      }
      if (!message) {
        ADD_FAILURE() << "no message as the list was read";
      } else {
        EXPECT_EQ(message->text, c.told);
        EXPECT_EQ(message->shown, std::vector<std::string>{way == kContinue ? "saved games" : "towers"});
      }
      for (const auto& [name, form] : screens) form->Unload();
    }
}

}  // namespace
