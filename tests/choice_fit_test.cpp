// What ships fits the tower screen and the level grid at the screen sizes the
// game is played at: every level's row of difficulty stars stays inside its
// button, every level's number label stays on its one line above the title,
// every title wraps inside the button's frame, and every caption a tower
// button can show reads on its face.
#include <QFontMetrics>
#include <cmath>
#include <map>
#include <set>

#include "choice/choose_level.h"
#include "choice/choose_tower.h"
#include "core/shared_state.h"
#include "core/towers.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "test_support.h"
#include "tests/contrast.h"

namespace {

class ShippedGridFitTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Every shipped level, however many the towers hold by now.
    PrepareFolder({"images", "resource", "levels"});
    platform::MakeDir(Path("saved games"));
    platform::WriteAllLines(Path("times.dat"), std::vector<std::string>(1000));
    core::SaveFilePath = Path("saved games/sam.sav");
    platform::WriteAllLines(core::SaveFilePath, {""});
  }
  void TearDown() override {
    choice::TheChooseLevel2().Unload();
    choice::TheChooseTower().Unload();
    ScreenTest::TearDown();
  }
};

TEST_F(ShippedGridFitTest, StarsAndLabelsFitTheirButtons) {
  const platform::FontSpec starFont{"Times New Roman", 10, true};
  const int towers = static_cast<int>(core::ReadTowerList().size()) / 3;
  ASSERT_GE(towers, 7);
  for (const QSize size : {QSize(800, 600), QSize(1024, 768)}) {
    platform::SetScreenSizeForTesting(size.width(), size.height());
    for (int t = 0; t < towers; ++t) {
      core::CurrentTower = t;
      choice::ChooseLevel2& grid = choice::TheChooseLevel2();
      grid.Show();
      ASSERT_TRUE(grid.IsLoaded());
      const int levels = std::min<int>(static_cast<int>(grid.Files().size()), choice::kGridButtons);
      for (int i = 0; i < levels; ++i) {
        SCOPED_TRACE(std::to_string(size.width()) + " " + grid.Files()[static_cast<size_t>(i)]);
        const int width = grid.LevelButton[i]->width();
        const int stars = choice::DifficultyStars(grid.DifficultyList.List(i));
        // "Difficulty: ", a star's width of gap, then the stars.
        const int row = platform::TextWidth(starFont, "Difficulty: ") + (stars + 1) * core::StarWidth;
        EXPECT_LE(row, width) << stars << " stars";
        const platform::Label* number = grid.lblLevelNumber[i];
        EXPECT_LE(QFontMetrics(number->font()).horizontalAdvance(number->text()), number->width())
            << number->text().toStdString();
        // The title, wrapped as its label wraps it, keeps off the gold frame
        // and within its two lines.
        const platform::Label* title = grid.lblLevelName[i];
        const QRect text = QFontMetrics(title->font())
                               .boundingRect(title->geometry().adjusted(0, 0, 0, 1000),
                                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                                             title->text());
        // The face's gold frame takes 6 of its picture's 160 pixels a side.
        const int frame = static_cast<int>(std::ceil(6.0 / 160 * width));
        EXPECT_GT(text.left(), frame) << title->text().toStdString();
        EXPECT_LT(text.right(), width - 1 - frame) << title->text().toStdString();
        EXPECT_LE(text.height(), 2 * QFontMetrics(title->font()).lineSpacing())
            << title->text().toStdString();
      }
      grid.Unload();
    }
  }
}

// A hovered caption takes one of five colours at random; each reads 3 : 1 on
// the button's face, as the plain yellow does.
TEST_F(ShippedGridFitTest, EveryTowerCaptionColourReadsOnItsButton) {
  core::Effects[core::kMenuAnimations] = true;
  for (const QSize size : {QSize(800, 600), QSize(1024, 768)}) {
    SCOPED_TRACE(size.width());
    platform::SetScreenSizeForTesting(size.width(), size.height());
    choice::ChooseTower& towers = choice::TheChooseTower();
    towers.HoverIndex = -1;
    towers.Show();
    platform::PictureBox* button = towers.TButton[0];
    const int w = button->width(), h = button->height();
    platform::Surface face(w, h);
    platform::StretchBlt(face, 0, 0, w, h, towers.PicUfo2, 0, 0, towers.PicUfo2.Width(),
                         towers.PicUfo2.Height(), platform::SRCCOPY);
    // The caption: where the plain face differs from the bare picture, and
    // the pixels wholly inside its letters.
    const QImage plain = button->Picture().Image().copy();
    QRect caption;
    std::vector<QPoint> inside;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (plain.pixel(x, y) == face.Image().pixel(x, y)) continue;
        caption |= QRect(x, y, 1, 1);
        if (plain.pixel(x, y) == qRgb(255, 255, 0)) inside.emplace_back(x, y);
      }
    ASSERT_GT(inside.size(), 100u);
    std::set<platform::Color> colours{0x00FFFF};
    towers.TButton_MouseMove(0);
    for (int tick = 0; tick < 60; ++tick) {
      platform::AdvanceClock(50);
      // The colour most of the letters show (a sparkle may cross a few).
      std::map<QRgb, int> count;
      for (const QPoint& p : inside) ++count[button->Picture().Image().pixel(p)];
      const auto most = std::max_element(count.begin(), count.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
      colours.insert(platform::FromQRgb(most->first));
    }
    EXPECT_EQ(colours.size(), 6u);
    for (const platform::Color colour : colours)
      EXPECT_GE(zltest::ShareReading(face.Image(), caption, colour), 0.95) << std::hex << colour;
    towers.Unload();
  }
}

}  // namespace
