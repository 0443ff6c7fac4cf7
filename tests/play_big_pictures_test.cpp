// Every picture of the program folder as large as a picture file may be: the
// puzzle screen still plays, and the decoded pictures it holds at once, with
// those the loader keeps for reuse, stay within a few screens' worth; the
// story's picture, shown at its own size, leaves its button in sight.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSet>

#include "ceremony/story_form.h"
#include "platform/basic.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/surface.h"
#include "tests/objects_fixture.h"

namespace zltest {
namespace {

// A plain picture compresses small: 3840 x 2160 in about 100 KB.
QByteArray BigJpeg() {
  QImage image(3840, 2160, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    const int v = y * 255 / image.height();
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) row[x] = qRgb(255 - v, 165 - v * 165 / 255, v / 2);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 75);
  return bytes;
}

// Every picture of the folder's images/ made one big picture.
void MakeEveryPictureBig(const QString& dir) {
  const QByteArray big = BigJpeg();
  QDir images(dir + "/images");
  for (const QString& name : images.entryList({"*.jpg"}, QDir::Files)) {
    QFile f(images.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(big);
  }
}

class BigPicturesTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    MakeEveryPictureBig(Dir());
  }

  // A board that draws nearly every picture of the puzzle screen: every
  // floor, water with each kind of land round it, and every object.
  void LayOutEverything() {
    const char* floors[] = {"ST", "SA", "IC", "RO", "GR", "WO", "CS", "CW", "SH", "P5", "TR"};
    for (int i = 0; i < 11; ++i) {
      for (int y = 9; y <= 15; ++y) Floor(1 + i, y, floors[i]);
      Floor(1 + i, 12, "WA");
      Floor(1 + i, 13, "WA");
    }
    const char* objects[] = {"WC", "BL", "CR", "CT", "CY", "CP", "RB", "YB", "SP", "BM", "BU",
                             "CO", "SM", "TS", "ZU", "ZD", "ZL", "ZR", "BT", "FB", "BB"};
    for (int i = 0; i < 21; ++i) Put(3 + i % 14, 4 + 2 * (i / 14), objects[i]);
    Put(14, 2, "BW");
    Put(14, 3, "BW");
    Option("3");
  }
};

TEST_F(BigPicturesTest, APuzzleScreenHoldsAFewScreensOfPictures) {
  LayOutEverything();
  Start();
  play::GameForm& f = Form();
  ASSERT_TRUE(f.IsLoaded());

  // Every decoded picture the screen and the loader hold, each counted once
  // however many surfaces share it.
  QSet<qint64> seen;
  qint64 held = 0;
  const auto count = [&](const QImage& image) {
    if (image.isNull() || seen.contains(image.cacheKey())) return;
    seen.insert(image.cacheKey());
    held += image.sizeInBytes();
  };
  for (const platform::Surface* s :
       {&f.ScreenHold1, &f.CrystalHold, &f.ItemHold, &f.MaskHold, &f.MovObjHold, &f.MovObjMask,
        &f.FloorTileHold, &f.CrateBreakPic, &f.LoadImage, &f.LoadImage2})
    count(s->Image());
  for (const platform::Surface& s : f.PicUfo) count(s.Image());
  for (const platform::Surface& s : f.PlayerPic) count(s.Image());
  for (const platform::Surface& s : f.ExitPic) count(s.Image());
  for (const platform::PictureBox* box : {f.GameBox, f.FormPicture}) {
    count(box->Picture().Image());
    count(box->Shown());
  }
  const std::vector<platform::Surface> kept = platform::KeptPictures();
  const QSize screen = platform::ScreenSize();
  const qint64 screenBytes = qint64{screen.width()} * screen.height() * 4;
  QSize largest;
  for (const platform::Surface& s : kept) {
    count(s.Image());
    if (qint64{s.Width()} * s.Height() > qint64{largest.width()} * largest.height())
      largest = QSize(s.Width(), s.Height());
  }
  // No picture is decoded with more pixels than the screen can show.
  EXPECT_LE(qint64{largest.width()} * largest.height(), qint64{screen.width()} * screen.height())
      << largest.width() << " x " << largest.height();
  // The kept pictures within their budget, and the screen's own surfaces (a
  // few dozen, the floor strip's thirty tiles among them) each no larger than
  // the screen: about 3.4 GB before pictures were bounded.
  EXPECT_LE(held, platform::kMostKeptPictureBytes + 40 * screenBytes)
      << held / (1 << 20) << " MB held";

  // The board still plays.
  Press(kD, 800);
  EXPECT_EQ(f.PlayerY, 3);
}

class BigStoryPicturesTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds", "resource"});
    MakeEveryPictureBig(Dir());
  }
  void TearDown() override {
    ceremony::TheStoryForm().Unload();
    ScreenTest::TearDown();
  }
};

TEST_F(BigStoryPicturesTest, AStoryPictureLeavesContinueInSight) {
  ceremony::StoryForm& story = ceremony::TheStoryForm();
  story.Show();
  ASSERT_TRUE(story.IsLoaded());
  QWidget* window = story.Window();
  QPushButton* button = nullptr;
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (b->text() == "Continue>") button = b;
  ASSERT_NE(button, nullptr);
  // The picture reaches over the button's place; a click there still finds
  // the button.
  const QRect place(button->mapTo(window, QPoint(0, 0)), button->size());
  QWidget* picture = nullptr;
  for (platform::PictureBox* box : window->findChildren<platform::PictureBox*>())
    if (box->isVisible()) picture = box;
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(QRect(picture->mapTo(window, QPoint(0, 0)), picture->size()).intersects(place));
  EXPECT_EQ(window->childAt(place.center()), button);
  const std::string first = platform::FromQt(story.Text()->text());
  QTest::mouseClick(window->childAt(place.center()), Qt::LeftButton);
  EXPECT_NE(platform::FromQt(story.Text()->text()), first);
}

}  // namespace
}  // namespace zltest
