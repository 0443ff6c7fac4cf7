// Reading pictures: the same rules as every other file of the game, and a
// picture whose header claims more pixels than the game can show is refused
// as damaged before it is decoded.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/surface.h"
#include "tests/platform_game_run.h"
#include "tests/test_support.h"

namespace {

std::string SizeOf(const platform::Surface& s) {
  return std::to_string(s.Width()) + " x " + std::to_string(s.Height());
}

QByteArray Jpeg(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(0x336699);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return bytes;
}

// A small JPEG whose header says it is `width` x `height`: its frame header
// rewritten, as a damaged or crafted file might be.
QByteArray JpegClaiming(int width, int height) {
  QByteArray bytes = Jpeg(8, 8);
  for (qsizetype i = 0; i + 8 < bytes.size(); ++i) {
    const auto marker = static_cast<unsigned char>(bytes[i + 1]);
    if (static_cast<unsigned char>(bytes[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
      bytes[i + 5] = static_cast<char>(height >> 8);
      bytes[i + 6] = static_cast<char>(height & 0xFF);
      bytes[i + 7] = static_cast<char>(width >> 8);
      bytes[i + 8] = static_cast<char>(width & 0xFF);
      break;
    }
  }
  return bytes;
}

void Put(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class PictureFiles : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    platform::SetProgramFolder(dir_.path().toStdString());
    platform::SetScreenSizeForTesting(1024, 768);
  }
  void TearDown() override {
    platform::SetProgramFolder("");
    platform::SetScreenSizeForTesting(1024, 768);
  }
  QString Dir() const { return dir_.path(); }
  QTemporaryDir dir_;
  QTemporaryDir outside_;
};

TEST_F(PictureFiles, PicturesAreReadByTheRulesOfEveryFile) {
  const QByteArray bytes = Jpeg(40, 30);
  Put(Dir() + "/images/good.jpg", bytes);
  Put(outside_.path() + "/else.jpg", bytes);
  ASSERT_EQ(::mkfifo(QFile::encodeName(Dir() + "/images/pipe.jpg").constData(), 0600), 0);
  QFile::link(outside_.path() + "/else.jpg", Dir() + "/images/linked.jpg");
  QFile::link(outside_.path(), Dir() + "/linked");
  QDir().mkpath(Dir() + "/images/folder.jpg");
  Put(Dir() + "/images/huge.jpg", bytes + QByteArray(platform::kPictureFileLimit, '\0'));
  Put(Dir() + "/images/claims.jpg", JpegClaiming(4000, 4000));
  Put(Dir() + "/images/wide.jpg", JpegClaiming(60000, 200));

  const platform::Surface picture = platform::LoadPicture(platform::AppPath("\\images\\good.jpg"));
  EXPECT_EQ(picture.Width(), 40);
  EXPECT_EQ(picture.Height(), 30);

  struct Case {
    std::string rel, says;
  };
  const Case cases[] = {
      {"\\images\\pipe.jpg", "is a pipe, not a file"},
      {"\\images\\linked.jpg", "is a link"},
      {"\\linked\\else.jpg", "is a link"},
      {"\\images\\folder.jpg", "is a folder, not a file"},
      {"\\images\\missing.jpg", "is missing"},
      {"\\images\\huge.jpg", "is damaged: it is larger than any such file"},
      {"\\images\\claims.jpg", "is damaged: it claims a picture of 4000 x 4000 pixels"},
      {"\\images\\wide.jpg", "is damaged: it claims a picture of 60000 x 200 pixels"},
  };
  for (const Case& c : cases) {
    const std::string path = platform::AppPath(c.rel);
    try {
      platform::LoadPicture(path);
      ADD_FAILURE() << "loaded " << c.rel;
    } catch (const platform::FatalError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("\"" + path + "\""), std::string::npos) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
}

// A kept picture is not handed out again once its file has changed.
TEST_F(PictureFiles, AChangedFileIsDecodedAgain) {
  QDir().mkpath(Dir() + "/images");
  const std::string path = platform::AppPath("\\images\\p.jpg");
  for (int width : {20, 24}) {
    QImage image(width, 10, QImage::Format_RGB32);
    image.fill(0);
    ASSERT_TRUE(image.save(QString::fromStdString(path), "JPG"));
    EXPECT_EQ(platform::LoadPicture(path).Width(), width);
  }
  Put(QString::fromStdString(path), JpegClaiming(5000, 5000));
  EXPECT_THROW(platform::LoadPicture(path), platform::FatalError);
}

// No picture is decoded larger than the screen can show it: one with more
// pixels than the screen comes scaled down in proportion to fit it; a strip
// of frames wider than the screen that holds fewer pixels, like every
// picture the game ships, comes at its own size.
TEST_F(PictureFiles, APictureLargerThanTheScreenIsDecodedToFitIt) {
  struct Case {
    int width, height, wantWidth, wantHeight;
  };
  const Case cases[] = {
      {3840, 2160, 1024, 576}, {2048, 1536, 1024, 768}, {1500, 3000, 384, 768},
      {1600, 64, 1600, 64},    {4000, 190, 4000, 190},  {800, 600, 800, 600},
      {1024, 768, 1024, 768},
  };
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + ".jpg";
    Put(Dir() + "/images/" + QString::fromStdString(name), Jpeg(c.width, c.height));
    const platform::Surface picture = platform::LoadPicture(platform::AppPath("\\images\\" + name));
    EXPECT_EQ(SizeOf(picture), std::to_string(c.wantWidth) + " x " + std::to_string(c.wantHeight))
        << name;
  }
  // A picture kept for one screen is decoded again for another.
  platform::SetScreenSizeForTesting(800, 600);
  const platform::Surface again = platform::LoadPicture(platform::AppPath("\\images\\3840x2160.jpg"));
  EXPECT_EQ(SizeOf(again), "800 x 450");
}

// Every picture the game ships is decoded at its own size on the smallest
// screen the game is laid out for, and so draws as it is.
TEST(ShippedPictures, AreDecodedAtTheirOwnSize) {
  platform::SetScreenSizeForTesting(800, 600);
  const QDir images(QString::fromStdString(zltest::BuiltProgramDir()) + "/images");
  const QStringList names = images.entryList({"*.jpg"}, QDir::Files);
  ASSERT_GT(names.size(), 100);
  for (const QString& name : names) {
    const QSize own = QImageReader(images.filePath(name)).size();
    const platform::Surface picture = platform::LoadPicture(images.filePath(name).toStdString());
    EXPECT_EQ(SizeOf(picture), std::to_string(own.width()) + " x " + std::to_string(own.height()))
        << name.toStdString();
  }
  platform::SetScreenSizeForTesting(1024, 768);
}

// However many large pictures are loaded, those kept for reuse stay within
// their budget, the latest among them.
TEST_F(PictureFiles, TheKeptPicturesStayWithinTheirBudget) {
  const QByteArray bytes = Jpeg(2048, 1536);
  platform::Surface last;
  for (int i = 0; i < 40; ++i) {
    Put(Dir() + "/images/big" + QString::number(i) + ".jpg", bytes);
    last = platform::LoadPicture(platform::AppPath("\\images\\big" + std::to_string(i) + ".jpg"));
  }
  int64_t kept = 0;
  bool lastKept = false;
  for (const platform::Surface& s : platform::KeptPictures()) {
    kept += s.Image().sizeInBytes();
    lastKept = lastKept || s.Image().cacheKey() == last.Image().cacheKey();
  }
  EXPECT_LE(kept, platform::kMostKeptPictureBytes);
  EXPECT_GE(kept, platform::kMostKeptPictureBytes / 2);
  EXPECT_TRUE(lastKept);
}

// A kept picture keeps its file's bytes too, to see when the file changes.
// Small pictures in files near the size bound take little once decoded, and
// their files must count: 40 of them would keep 160 MB.
TEST_F(PictureFiles, TheKeptPicturesBudgetCountsTheirFilesBytes) {
  QByteArray bytes = Jpeg(16, 16);
  bytes.append(QByteArray(4 << 20, '\0'));  // after the picture's end: read, never decoded
  for (int i = 0; i < 40; ++i) {
    Put(Dir() + "/images/padded" + QString::number(i) + ".jpg", bytes);
    const platform::Surface picture =
        platform::LoadPicture(platform::AppPath("\\images\\padded" + std::to_string(i) + ".jpg"));
    ASSERT_EQ(SizeOf(picture), "16 x 16");
  }
  const std::vector<platform::Surface> kept = platform::KeptPictures();
  EXPECT_GE(kept.size(), 2u);
  EXPECT_LE(static_cast<int64_t>(kept.size()) * bytes.size(), platform::kMostKeptPictureBytes)
      << kept.size() << " pictures kept";
}

// The built game with its title picture replaced: a pipe does not keep it
// from starting for ever, and a picture claiming 4000 x 4000 pixels is
// refused with the damaged-file message instead of being decoded.
TEST(PictureFilesInTheGame, ABadTitlePictureIsRefusedAtOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString game = dir.path();
  zltest::CopyGameTo(game);
  const QString title = game + "/images/zltitle.jpg";
  struct Case {
    bool pipe;
    std::string says;
  };
  for (const Case& c : {Case{true, "is a pipe, not a file"},
                        Case{false, "is damaged: it claims a picture of 4000 x 4000 pixels"}}) {
    SCOPED_TRACE(c.says);
    QFile::remove(title);
    if (c.pipe) ASSERT_EQ(::mkfifo(QFile::encodeName(title).constData(), 0600), 0);
    else Put(title, JpegClaiming(4000, 4000));
    const zltest::GameStart start = zltest::StartGame(game, {}, 20000);
    EXPECT_NE(start.errors.find("zltitle.jpg\" " + c.says), std::string::npos) << start.errors;
  }
}

}  // namespace
