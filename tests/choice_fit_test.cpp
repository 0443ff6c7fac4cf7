// What ships fits the tower screen and the level grid at the screen sizes the
// game is played at, measured on what the buttons show: every level's number
// and title show whole, the number on its one line above the title, and they
// and the row of difficulty stars stand clear inside the gold frame; every
// title keeps clear of the tick; and every caption a tower button can show
// reads on its face.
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

// The lines of a label's text as the label lays them out: its font, wrapped
// at word boundaries within its width, each line centred, in the button's
// coordinates; every line the text takes, also any the label has no room for.
std::vector<QRect> LinesAsDrawn(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  QTextLayout layout(label->text(), label->font());
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<QRect> lines;
  for (int top = 0;; top += metrics.lineSpacing()) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(label->width());
    const int width = static_cast<int>(std::ceil(line.naturalTextWidth()));
    lines.push_back(QRect((label->width() - width) / 2, top, width, metrics.height()).translated(label->pos()));
  }
  layout.endLayout();
  return lines;
}

// The lines a wrapped title shows: those its label has room for, cut to it.
std::vector<QRect> TitleLines(const QLabel* label) {
  std::vector<QRect> shown;
  for (const QRect& line : LinesAsDrawn(label))
    if (line.top() < label->geometry().bottom() + 1) shown.push_back(line & label->geometry());
  return shown;
}

// The smallest rectangle that holds every pixel of an image that `marks`,
// leaving out `ring` pixels all round.
template <typename Marks>
QRect Marked(const QImage& image, int ring, Marks marks) {
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = ring; y < image.height() - ring; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = ring; x < image.width() - ring; ++x)
      if (marks(x, y, row[x])) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Where `seen` differs from `bare`, leaving out the outermost ring (the
// button's thin border). Both are 32-bit images of one size.
QRect Ink(const QImage& seen, const QImage& bare) {
  return Marked(seen, 1, [&](int x, int y, QRgb pixel) {
    return pixel != reinterpret_cast<const QRgb*>(bare.constScanLine(y))[x];
  });
}

// The pixels a label paints, in its parent's coordinates, with room below it
// for as many lines as its text takes: what it paints past its own foot is
// cut off on the screen.
QRect LabelInk(QLabel* label) {
  const QSize size = label->size();
  label->resize(size.width(), 4 * size.height());
  const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  label->resize(size);
  return Marked(shown, 0, [](int, int, QRgb pixel) { return qAlpha(pixel) != 0; }).translated(label->pos());
}

std::string Describe(const QRect& r) {
  return std::to_string(r.left()) + "," + std::to_string(r.top()) + " to " + std::to_string(r.right()) +
         "," + std::to_string(r.bottom());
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

// What each level button shows the player, grabbed with its captions over
// its face, at both screen sizes, on every shipped level of every tower: its
// number on one line above its title, the title in at most two lines, each
// caption whole (no line wider than its label, none past its foot), and the
// captions and the row of "Difficulty:" and its stars clear of the gold frame
// by kClear pixels of the face all round.
TEST_F(ShippedGridFitTest, CaptionsAndStarRowsShowWholeInsideTheFrame) {
  constexpr int kClear = 3;
  const int towers = static_cast<int>(core::ReadTowerList().size()) / 3;
  ASSERT_GE(towers, 7);
  const platform::Surface picture = platform::LoadPicture(Path("images/levelbutton1.jpg"));
  int checked = 0;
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
        platform::PictureBox* button = grid.LevelButton[i];
        const int w = button->width(), h = button->height();
        platform::Surface bare(w, h);
        platform::StretchBlt(bare, 0, 0, w, h, picture, 0, 0, picture.Width(), picture.Height(),
                             platform::SRCCOPY);
        const QRect clear = InsideTheFrame(bare.Image()).adjusted(kClear, kClear, -kClear, -kClear);
        const QImage seen = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage face = button->Picture().Image().convertToFormat(QImage::Format_RGB32);
        const QImage plain = bare.Image().convertToFormat(QImage::Format_RGB32);
        platform::Label* number = grid.lblLevelNumber[i];
        platform::Label* title = grid.lblLevelName[i];
        struct Part {
          std::string what;
          QRect ink;
        };
        const Part parts[] = {{"the number " + number->text().toStdString(), LabelInk(number)},
                              {"the title " + title->text().toStdString(), LabelInk(title)},
                              {"the star row", Ink(face, plain)}};
        // The parts make up all the button shows.
        QRect all;
        for (const Part& part : parts) {
          ASSERT_FALSE(part.ink.isEmpty()) << part.what;
          all |= part.ink;
          EXPECT_TRUE(clear.contains(part.ink))
              << part.what << ": ink " << Describe(part.ink) << ", clear of the frame " << Describe(clear);
        }
        EXPECT_TRUE(all.contains(Ink(seen, plain)));
        for (platform::Label* label : {number, title}) {
          const std::string text = label->text().toStdString();
          const std::vector<QRect> lines = LinesAsDrawn(label);
          ASSERT_FALSE(lines.empty());
          EXPECT_LE(lines.size(), label == number ? 1u : 2u) << text;
          for (const QRect& line : lines) EXPECT_LE(line.width(), label->width()) << text;
          EXPECT_LE(parts[label == number ? 0 : 1].ink.bottom(), label->geometry().bottom())
              << text << " is cut off at its foot";
        }
        EXPECT_LT(parts[0].ink.bottom() + 1, parts[1].ink.top()) << "the number runs into the title";
        ++checked;
      }
      grid.Unload();
    }
  }
  EXPECT_GT(checked, 200);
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
