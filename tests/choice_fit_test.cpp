// What ships fits the tower screen and the level grid at the screen sizes the
// game is played at: every level's row of difficulty stars stays inside its
// button and off its gold frame, every level's number label stays on its one
// line above the title, every title wraps inside the button's frame and keeps
// clear of the tick, and every caption a tower button can show reads on its
// face.
#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "choice/choose_level.h"
#include "choice/choose_tower.h"
#include "core/shared_state.h"
#include "core/towers.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "test_support.h"
#include "tests/contrast.h"

namespace {

// The rectangles of a wrapped title's lines as its label lays them out (the
// lines it shows, in the button's coordinates).
std::vector<QRect> TitleLines(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  QTextLayout layout(label->text(), label->font());
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<QRect> lines;
  for (int top = 0;; top += metrics.lineSpacing()) {
    QTextLine line = layout.createLine();
    if (!line.isValid() || top >= label->height()) break;
    line.setLineWidth(label->width());
    const int width = static_cast<int>(std::ceil(line.naturalTextWidth()));
    const QRect shown =
        QRect((label->width() - width) / 2, top, width, metrics.height()) & label->rect();
    lines.push_back(shown.translated(label->pos()));
  }
  layout.endLayout();
  return lines;
}

// The inside of a level button's gold frame: its blue face, found on the
// bare picture along the middle row and column.
QRect InsideTheFrame(const QImage& bare) {
  auto blue = [&](int x, int y) { return qBlue(bare.pixel(x, y)) > qRed(bare.pixel(x, y)); };
  const int w = bare.width(), h = bare.height();
  int left = 0, right = w - 1, top = 0, bottom = h - 1;
  while (left < w / 2 && !blue(left, h / 2)) ++left;
  while (right > w / 2 && !blue(right, h / 2)) --right;
  while (top < h / 2 && !blue(w / 2, top)) ++top;
  while (bottom > h / 2 && !blue(w / 2, bottom)) --bottom;
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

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

// At both screen sizes, on every shipped level of every tower, a cleared
// level's tick neither overlaps nor touches a line of its title, and neither
// it nor the row of "Difficulty:" and its stars runs onto the gold frame or
// covers the other.
TEST_F(ShippedGridFitTest, TitlesClearTheTickAndStarsClearTheFrame) {
  const int towers = static_cast<int>(core::ReadTowerList().size()) / 3;
  ASSERT_GE(towers, 7);
  std::vector<std::string> everyLevel{""};
  for (const std::string& file : platform::ListFiles(Path("levels"), "*.lev"))
    everyLevel.push_back(file.substr(0, file.size() - 4));
  const platform::Surface picture = platform::LoadPicture(Path("images/levelbutton1.jpg"));
  struct Case { QSize size; int tower; };
  std::vector<Case> cases;
  for (const QSize size : {QSize(800, 600), QSize(1024, 768)})
    for (int t = 0; t < towers; ++t) cases.push_back({size, t});
  int checked = 0;
  for (const Case& c : cases) {
    platform::SetScreenSizeForTesting(c.size.width(), c.size.height());
    core::CurrentTower = c.tower;
    choice::ChooseLevel2& grid = choice::TheChooseLevel2();
    // The faces without ticks, then with every level cleared.
    platform::WriteAllLines(core::SaveFilePath, {""});
    grid.Show();
    ASSERT_TRUE(grid.IsLoaded());
    const int levels = std::min<int>(static_cast<int>(grid.Files().size()), choice::kGridButtons);
    std::vector<QImage> plain;
    for (int i = 0; i < levels; ++i) plain.push_back(grid.LevelButton[i]->Picture().Image().copy());
    grid.Unload();
    platform::WriteAllLines(core::SaveFilePath, everyLevel);
    grid.Show();
    for (int i = 0; i < levels; ++i) {
      SCOPED_TRACE(std::to_string(c.size.width()) + " " + grid.Files()[static_cast<size_t>(i)]);
      ASSERT_TRUE(grid.Cleared(i));
      const QImage& ticked = grid.LevelButton[i]->Picture().Image();
      const int w = ticked.width(), h = ticked.height();
      platform::Surface bare(w, h);
      platform::StretchBlt(bare, 0, 0, w, h, picture, 0, 0, picture.Width(), picture.Height(),
                           platform::SRCCOPY);
      const QRect inside = InsideTheFrame(bare.Image());
      // The row: what the plain face draws on the picture, but for its thin
      // border; the tick: its green.
      QRect row, tick;
      int covered = 0;
      for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
          const bool inRow = plain[static_cast<size_t>(i)].pixel(x, y) != bare.Image().pixel(x, y);
          const bool inTick = ticked.pixel(x, y) == qRgb(0, 255, 0);
          if (inRow) row |= QRect(x, y, 1, 1);
          if (inTick) tick |= QRect(x, y, 1, 1);
          covered += inRow && inTick;
        }
      ASSERT_FALSE(row.isEmpty());
      ASSERT_GT(tick.width() * tick.height(), 100);
      EXPECT_TRUE(inside.contains(row)) << "row " << row.x() << "," << row.y() << " " << row.width()
                                        << "x" << row.height();
      EXPECT_TRUE(inside.contains(tick));
      EXPECT_EQ(covered, 0) << "pixels of the row under the tick";
      platform::Label* title = grid.lblLevelName[i];
      const std::vector<QRect> lines = TitleLines(title);
      ASSERT_FALSE(lines.empty());
      // The lines hold every pixel the label shows.
      const QImage shown = title->grab().toImage();
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
          if (qAlpha(shown.pixel(x, y)) == 0) continue;
          const QPoint p = title->pos() + QPoint(x, y);
          ASSERT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QRect& l) { return l.contains(p); }))
              << x << "," << y;
        }
      for (const QRect& line : lines)
        EXPECT_FALSE(line.adjusted(-1, -1, 1, 1).intersects(tick))
            << title->text().toStdString() << ": line " << line.y() << "-" << line.bottom()
            << ", tick " << tick.y() << "-" << tick.bottom();
      ++checked;
    }
    grid.Unload();
  }
  EXPECT_GT(checked, 200);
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
