// The shell's screens read at the sizes the game is played at: the title's
// notice line clears the menu, the About box's light lines stand on dark
// enough ground, the manager's check boxes show on its pink list, and the
// options screen's check boxes show on their frames, ticked or not.
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>

#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/surface.h"
#include "shell/about_form.h"
#include "shell/manage_saves.h"
#include "shell/options_form.h"
#include "shell/title.h"
#include "test_support.h"
#include "tests/contrast.h"

namespace {

class ShellLegibilityTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds", "resource", "levels", "zldata.new", "saved games/dir.txt"});
  }
  void TearDown() override {
    shell::TheTitle().Unload();
    shell::TheAboutForm().Unload();
    shell::TheManageSaves().Unload();
    shell::TheOptionsForm().Unload();
    ScreenTest::TearDown();
  }
};

TEST_F(ShellLegibilityTest, TheNoticeLineClearsTheMenuAndReadsOnThePicture) {
  for (const QSize size : {QSize(800, 600), QSize(1024, 768)}) {
    SCOPED_TRACE(size.width());
    platform::SetScreenSizeForTesting(size.width(), size.height());
    shell::Title& title = shell::TheTitle();
    title.Show();
    const int sw = title.ScaleWidth(), sh = title.ScaleHeight();
    // The title picture alone, stretched: what the notice stands on.
    const platform::Surface picture = platform::LoadPicture(platform::AppPath("\\images\\zltitle.jpg"));
    platform::Surface behind(sw, sh);
    platform::StretchBlt(behind, 0, 0, sw, sh, picture, 0, 0, picture.Width(), picture.Height(),
                         platform::SRCCOPY);
    // The notice: where the window's picture differs from it in its lower half.
    const QImage& shown = title.Background()->Picture().Image();
    QRect notice;
    for (int y = sh / 2; y < sh; ++y)
      for (int x = 0; x < sw; ++x)
        if (shown.pixel(x, y) != behind.Image().pixel(x, y)) notice |= QRect(x, y, 1, 1);
    ASSERT_GT(notice.width(), 100);
    for (int i = 0; i < shell::Title::kEntries; ++i)
      EXPECT_FALSE(notice.intersects(title.Entry(i)->geometry())) << title.MenuCaption(i);
    EXPECT_GE(zltest::ShareReading(behind.Image(), notice, 0x00FFFF), 0.95);
    title.Unload();
  }
}

// Every line of the About box but the title's black shadow reads 3 : 1 on
// what lies behind it.
TEST_F(ShellLegibilityTest, TheAboutBoxLinesReadOnTheSky) {
  shell::AboutForm& about = shell::TheAboutForm();
  about.Show();
  ASSERT_TRUE(about.IsLoaded());
  const platform::PictureBox* picture = nullptr;
  for (QObject* child : about.Client()->children())
    if (auto* box = dynamic_cast<platform::PictureBox*>(child)) picture = box;
  ASSERT_NE(picture, nullptr);
  const QImage& behind = picture->Picture().Image();
  int lines = 0;
  for (const QLabel* label : about.Client()->findChildren<QLabel*>()) {
    const platform::Color colour = platform::FromQRgb(label->palette().color(QPalette::WindowText).rgb());
    if (colour == platform::kBlack) continue;
    ++lines;
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_GE(zltest::ShareReading(behind, label->geometry(), colour), 0.95);
  }
  EXPECT_EQ(lines, 4);
}

// The manager's check boxes, ticked or not, stand out from the pink list, and
// a tick stands out from its box.
TEST_F(ShellLegibilityTest, TheManagersCheckBoxesShowOnThePinkList) {
  for (const char* save : {"anna.sav", "ben.sav"})
    platform::WriteAllLines(Path(std::string("saved games/") + save), {""});
  shell::ManageSaves& manager = shell::TheManageSaves();
  manager.Show();
  QListWidget* list = manager.List1();
  ASSERT_EQ(list->count(), 2);
  list->item(1)->setCheckState(Qt::Checked);
  const QImage shot = list->viewport()->grab().toImage();
  const platform::Color pink = platform::FromQRgb(list->palette().color(QPalette::Base).rgb());
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(list->item(row));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = list->item(row)->text();
    option.font = list->font();
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    ASSERT_FALSE(box.isEmpty());
    // The frame: the box's outer ring of pixels against the pink.
    const QImage frame = shot.copy(box);
    int framePixels = 0, showing = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) {
        if (x > 1 && x < frame.width() - 2 && y > 1 && y < frame.height() - 2) continue;
        ++framePixels;
        if (zltest::Contrast(frame.pixel(x, y), platform::ToQRgb(pink)) >= 3.0) ++showing;
      }
    EXPECT_GE(showing, framePixels * 9 / 10) << showing << " of " << framePixels;
    // The inside: white when unticked; a ticked box shows its tick on it.
    const QRect inside = box.adjusted(3, 3, -3, -3);
    const double clear = zltest::ShareReading(shot, inside, platform::kWhite, 3.0);
    if (row == 0)
      EXPECT_LE(clear, 0.02);
    else
      EXPECT_GE(clear, 0.15);
  }
}

// Each of the options screen's check boxes, ticked or not, stands out from
// the plain face of its frame at 3 : 1, and a tick from its box.
TEST_F(ShellLegibilityTest, TheOptionsCheckBoxesShowTickedOrNot) {
  platform::CopyFile(Path("zldata.new"), Path("zldata.dat"));
  shell::OptionsForm& options = shell::TheOptionsForm();
  options.Show();
  ASSERT_TRUE(options.IsLoaded());
  for (int i = 0; i < 9; ++i) {
    QCheckBox* box = options.Effect(i);
    SCOPED_TRACE(box->text().toStdString());
    QWidget* frame = box->parentWidget();
    const QRgb face = frame->palette().color(QPalette::Window).rgb();
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    ASSERT_GE(indicator.width(), 8);
    for (const bool ticked : {false, true}) {
      SCOPED_TRACE(ticked);
      box->setChecked(ticked);
      // The box as it shows on its frame.
      const QImage shot = frame->grab(box->geometry()).toImage().copy(indicator);
      int ring = 0, showing = 0;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
          if (x > 1 && x < shot.width() - 2 && y > 1 && y < shot.height() - 2) continue;
          ++ring;
          if (zltest::Contrast(shot.pixel(x, y), face) >= 3.0) ++showing;
        }
      EXPECT_GE(showing, ring * 9 / 10) << showing << " of " << ring;
      const QRect inside = QRect(QPoint(0, 0), shot.size()).adjusted(3, 3, -3, -3);
      const double tick = zltest::ShareReading(shot, inside, platform::kWhite, 3.0);
      if (ticked)
        EXPECT_GE(tick, 0.15);
      else
        EXPECT_LE(tick, 0.02);
    }
  }
}

}  // namespace
