// The hero choice: its layout, the previews' walk through the four poses,
// the buttons that set the hero, and where the saved-games screen offers it.
#include <QListWidget>
#include <QTest>

#include "ceremony/choose_pimkin.h"
#include "choice/choose_tower.h"
#include "core/audio.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "shell/load_form.h"
#include "shell/title.h"
#include "test_support.h"

namespace {

using ceremony::frmChoosePimkin;
using ceremony::ThefrmChoosePimkin;

// The background colour expected below the hero in the previews.
constexpr platform::Color kPeach = 0xC0E0FF;
const char* const kNames[] = {"Pimkin", "Ernie", "Gertrude", "Phil", "Julius", "Cappy"};

// TearDown unloads all four screens because the continue tests pass from the load form to the
// tower choice.
class CeremonyChoiceTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareGameFolder();
  }
  void TearDown() override {
    ThefrmChoosePimkin().Unload();
    shell::TheLoadForm().Unload();
    choice::TheChooseTower().Unload();
    shell::TheTitle().Unload();
    ScreenTest::TearDown();
  }
  // Strips whose frame f is a flat colour with red 12 x f, blue 40 x hero,
  // under a mask that is black all over: the drawn frame and hero can be read
  // back from any pixel of the drawing.
  void WriteCodedStrips(int frameW, int height) {
    // Every strip is 20 frames across. Its file names are listed in hero order below.
    QImage mask(frameW * 20, height, QImage::Format_RGB32);
    mask.fill(Qt::black);
    ASSERT_TRUE(mask.save(Dir() + "/images/pkanimm.jpg", "JPG", 100));
    const char* files[] = {"pkanim", "pkanim2", "pkanim3", "pkanim4", "pkanim5", "pkanim6"};
    for (int hero = 0; hero < 6; ++hero) {
      QImage strip(frameW * 20, height, QImage::Format_RGB32);
      // The red steps of 12 (0 to 228) and blue steps of 40 (40 to 240) are wide enough to survive
      // JPEG rounding when read back.
      for (int f = 0; f < 20; ++f)
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < frameW; ++x) strip.setPixel(f * frameW + x, y, qRgb(12 * f, 0, 40 * (hero + 1)));
      ASSERT_TRUE(strip.save(Dir() + "/images/" + files[hero] + ".jpg", "JPG", 100));
    }
  }
  // Rounds red to the nearest step of 12. A read-back red of 125 gives (125 + 6) / 12 = 10.
  static int FrameShown(const platform::PictureBox* box, int x, int y) {
    const QRgb c = box->Picture().Image().pixel(x, y);
    return (qRed(c) + 6) / 12;
  }
  // A read-back blue of 118 gives (118 + 20) / 40 - 1 = 2.
  static int HeroShown(const platform::PictureBox* box, int x, int y) {
    return (qBlue(box->Picture().Image().pixel(x, y)) + 20) / 40 - 1;
  }
  void WriteSave(const std::string& file, const std::vector<std::string>& levels) {
    std::vector<std::string> lines{""};
    lines.insert(lines.end(), levels.begin(), levels.end());
    platform::WriteAllLines(Path("saved games/" + file), lines);
  }
  // "Play!" on a listed save, answering the hero choice with `answer`.
  bool ContinueWith(const std::string& name, std::function<void(platform::Form&)> answer) {
    bool offered = false;
    platform::SetModalResponder([&](platform::Form& form) {
      offered = &form == &ThefrmChoosePimkin();
      if (answer) answer(form);
    });
    core::NewGameStarted = false;
    shell::TheLoadForm().Show();
    QListWidget* list = shell::TheLoadForm().SaveList();
    list->setCurrentRow(list->row(list->findItems(platform::ToQt(name), Qt::MatchExactly).front()));
    shell::TheLoadForm().Command4_Click();
    return offered;
  }
};

TEST_F(CeremonyChoiceTest, SixHeroesStandInARowAboveTheirNames) {
  frmChoosePimkin& dlg = ThefrmChoosePimkin();
  dlg.Show();
  EXPECT_EQ(dlg.Window()->windowTitle(), "Choose Your Pimkin!");
  EXPECT_EQ(dlg.ScaleWidth(), 671);
  EXPECT_EQ(dlg.ScaleHeight(), 406);
  const int boxW = dlg.FrameWidth, boxH = dlg.PlayerPic[0].Height();
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const QRect box = dlg.PimkinPick[k]->geometry();
    EXPECT_EQ(box.size(), QSize(boxW, boxH));
    EXPECT_EQ(box.top(), (dlg.DialogHeight() - boxH) / 2);
    // The row is centred as if each box took 1.1 widths. With a 700-wide dialog and 100-wide
    // boxes, box 0 starts at 20 and box 1 at 130; the tolerance is one pixel.
    EXPECT_NEAR(box.left(), (dlg.DialogWidth() - 6.6 * boxW) / 2 + 1.1 * boxW * k, 1);
    const QRect button = dlg.Command1[k]->geometry();
    EXPECT_EQ(button, QRect(box.left(), box.bottom() + 1, boxW, 25));
    EXPECT_EQ(dlg.Command1[k]->text(), kNames[k]);
  }
  EXPECT_LE(dlg.PimkinPick[5]->geometry().right(), dlg.ScaleWidth());
  platform::AdvanceClock(300);
}

// Ticks are 100 ms and every box shows the same frame with its own hero. Poses begin at frames 0,
// 10, 5 and 15. Each walks its five frames twice, one second per pose, and tick 41 returns to
// frame 0.
TEST_F(CeremonyChoiceTest, PreviewsTurnEverySecondAndWalkEachPoseTwice) {
  WriteCodedStrips(16, 40);
  frmChoosePimkin& dlg = ThefrmChoosePimkin();
  dlg.Show();
  std::vector<int> frames;
  for (int tick = 0; tick < 41; ++tick) {
    platform::AdvanceClock(100);
    frames.push_back(FrameShown(dlg.PimkinPick[0], 8, 6));
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(FrameShown(dlg.PimkinPick[k], 8, 6), frames.back());
      EXPECT_EQ(HeroShown(dlg.PimkinPick[k], 8, 6), k);
    }
  }
  std::vector<int> want;
  for (int pose : {0, 10, 5, 15})
    for (int twice = 0; twice < 2; ++twice)
      for (int f = 0; f < 5; ++f) want.push_back(pose + f);
  want.push_back(0);
  EXPECT_EQ(frames, want);
}

TEST_F(CeremonyChoiceTest, TheHeroIsDrawnFourFifthsOfAFrameHighOverTheBackground) {
  // Four fifths of the 16-pixel frame width is 12.8, so rows 0 to 12 hold the hero and rows from
  // 13 show peach.
  WriteCodedStrips(16, 40);  // frames 16 wide, 40 high: the hero is 13 high
  frmChoosePimkin& dlg = ThefrmChoosePimkin();
  dlg.Show();
  platform::AdvanceClock(100);
  const platform::Surface& box = dlg.PimkinPick[2]->Picture();
  ASSERT_EQ(box.Height(), 40);
  for (int y : {0, 12}) EXPECT_NE(box.Pixel(8, y), kPeach) << y;
  for (int y : {13, 39}) EXPECT_EQ(box.Pixel(8, y), kPeach) << y;
}

// Starting from hero 2, each button sets its own index and closes the dialog. magic.wav is logged
// only while sound is on.
TEST_F(CeremonyChoiceTest, AButtonChoosesItsHero) {
  struct Case {
    int button;
    bool sound;
  };
  const Case cases[] = {{0, true}, {3, false}, {5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    core::ChosenHero = 2;
    core::SoundOn = c.sound;
    platform::ClearAudioLog();
    ThefrmChoosePimkin().Show();
    QTest::mouseClick(ThefrmChoosePimkin().Command1[c.button], Qt::LeftButton);
    EXPECT_EQ(core::ChosenHero, c.button);
    EXPECT_FALSE(ThefrmChoosePimkin().IsLoaded());
    const bool magic = !platform::AudioLog().empty() &&
                       platform::AudioLog().back().find("magic.wav") != std::string::npos;
    EXPECT_EQ(magic, c.sound);
  }
}

TEST_F(CeremonyChoiceTest, ACompleteSaveOffersTheHeroesBeforeTheTowers) {
  std::vector<std::string> all;
  // Builds "1-01" through "5-05", all 25 levels.
  for (int t = 1; t <= 5; ++t)
    for (int l = 1; l <= 5; ++l) all.push_back(std::to_string(t) + "-0" + std::to_string(l));
  WriteSave("kim.sav", all);
  EXPECT_TRUE(ContinueWith("kim", [](platform::Form&) {
    QTest::mouseClick(ThefrmChoosePimkin().Command1[4], Qt::LeftButton);
  }));
  EXPECT_EQ(core::ChosenHero, 4);
  EXPECT_TRUE(choice::TheChooseTower().IsLoaded());
  EXPECT_FALSE(shell::TheLoadForm().IsLoaded());
}

// With the same single level, "tamzel" is offered the choice while "kim" in the next test is not.
// Closing it leaves ChosenHero at 0 and still opens the towers.
TEST_F(CeremonyChoiceTest, TheCloseBoxKeepsTheHeroAndStillGoesToTheTowers) {
  WriteSave("tamzel.sav", {"1-01"});
  EXPECT_TRUE(ContinueWith("tamzel", [](platform::Form& f) { f.Window()->close(); }));
  EXPECT_EQ(core::ChosenHero, 0);
  EXPECT_TRUE(choice::TheChooseTower().IsLoaded());
}

// No modal form opens: the load goes straight to the tower choice.
TEST_F(CeremonyChoiceTest, AnUnfinishedSaveGoesStraightToTheTowers) {
  WriteSave("kim.sav", {"1-01"});
  EXPECT_FALSE(ContinueWith("kim", nullptr));
  EXPECT_TRUE(choice::TheChooseTower().IsLoaded());
}

}  // namespace
