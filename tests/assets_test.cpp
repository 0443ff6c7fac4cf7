// The assembled program folder holds every file the game reads, and every
// picture decodes with the size the screens that stretch it expect.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QTextStream>

#include <map>
#include <vector>

namespace {

constexpr int kTile = 64;  // the one stored side of every board picture

// What a shipped file must be, beyond being there.
enum class Shape {
  File,       // any file
  Picture,    // a JPEG that decodes
  Tile,       // a board picture, kTile x kTile
  ExitStrip,  // 6 frames of kTile x kTile in a row
  HeroStrip,  // 20 frames of about 5:4, at most 100 pixels wide; all alike
  StarStrip,  // 5 frames; the strip and its mask alike
  Banner,     // the cleared banner and its mask alike
};

struct Shipped {
  QString path;  // relative to the program folder
  Shape shape;
};

// Lists the fixed files with their shapes; each tower's background picture is added later from
// towers.txt.
std::vector<Shipped> ShippedFiles() {
  std::vector<Shipped> files;
  // Joins folder, name and extension; for example "images", "zltitle" and ".jpg" give
  // "images/zltitle.jpg".
  auto add = [&files](Shape shape, const QString& folder, const QStringList& names, const QString& ext) {
    for (const QString& name : names) files.push_back({folder + "/" + name + ext, shape});
  };
  add(Shape::Picture, "images",
      {"towerback", "goldframe", "skyback", "zltitle", "towerbutton", "levelbutton1", "parchment", "endscreen",
       "story1", "story2", "wizard1", "wizard2", "wizard3", "pimkin1", "pimkin2", "pimkin3", "pimkindoor", "book",
       "endstory1", "endstory2", "wandhand", "wandhand2"},
      ".jpg");
  add(Shape::StarStrip, "images", {"starstrip", "starstripmask"}, ".jpg");
  add(Shape::Banner, "images", {"clearedbanner", "clearedbannermask"}, ".jpg");
  add(Shape::HeroStrip, "images", {"pkanim", "pkanim2", "pkanim3", "pkanim4", "pkanim5", "pkanim6", "pkanimm"},
      ".jpg");
  add(Shape::ExitStrip, "images", {"exitanim"}, ".jpg");

  // "flood button" keeps its space, giving "images/flood button.jpg".
  QStringList tiles = {"water",       "stone",        "sand",         "ice",         "p5",
                       "wood",        "trapdoor",     "shallowhole",  "filledhole",  "springboard",
                       "bombhole",    "rock",         "e0",           "emask",       "button",
                       "flood button", "bombbutton",  "brickwall",    "brickwalltop", "column",
                       "columnmask",  "stalagmites",  "stalagmitesmask", "treestump", "treestumpmask",
                       "bush",        "bushmask",     "crate",        "block",       "boulder",
                       "boulderm",    "bubble",       "bubblem",      "bubblesolid", "spring",
                       "springmask",  "bomb",         "bombmask"};
  // Zero-padded to two digits: grass01 through grass11.
  for (int n = 1; n <= 11; ++n) tiles << QStringLiteral("grass%1").arg(n, 2, 10, QLatin1Char('0'));
  for (const char* kind : {"cornermask", "watercorner", "stonecorner", "rockcorner", "sandcorner", "icecorner",
                           "grasscorner"}) {
    // Four pieces per kind, for example watercorner1 to watercorner4, which makes 28 tiles across
    // the seven kinds.
    for (int k = 1; k <= 4; ++k) tiles << QString(kind) + QString::number(k);
  }
  for (const char* dir : {"up", "down", "left", "right"}) {
    // Each direction brings a picture and its "-m" companion, such as zapper-up and zapper-up-m.
    tiles << QStringLiteral("zapper-%1").arg(dir) << QStringLiteral("zapper-%1-m").arg(dir);
  }
  for (const char* colour : {"r", "t", "y", "p"}) {
    tiles << QStringLiteral("crystal-%1").arg(colour);
    // Each colour brings a crystal picture and three numbered pieces, such as crystal-r, rc1, rc2
    // and rc3.
    for (int k = 1; k <= 3; ++k) tiles << QStringLiteral("%1c%2").arg(colour).arg(k);
  }
  add(Shape::Tile, "images", tiles, ".jpg");

  add(Shape::File, "sounds",
      {"bleep2", "boing", "bonk", "boom", "crumble", "crystal", "dissolve", "exit", "fall", "fanfare",
       "floorcrumble", "harp", "laser", "magic", "openscroll", "slide", "splash", "zap"},
      ".wav");
  add(Shape::File, "sounds", {"music_main", "music_1", "music_2", "music_3", "endmusic"}, ".mid");
  add(Shape::File, "resource", {"towers", "story", "endgame"}, ".txt");
  add(Shape::File, "zl-help", {"zlindex", "zlhowtoplay"}, ".htm");
  add(Shape::File, "saved games", {"dir"}, ".txt");
  // Lies at the top of the program folder and is checked only for being there.
  files.push_back({"zldata.new", Shape::File});
  return files;
}

// The lines of towers.txt, without their line ends.
QStringList TowerLines(const QDir& program) {
  QFile file(program.filePath("resource/towers.txt"));
  QStringList lines;
  // An unreadable file gives an empty list, which the size check in the test then reports.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return lines;
  QTextStream in(&file);
  while (!in.atEnd()) lines << in.readLine().remove(QLatin1Char('\r'));
  return lines;
}

TEST(ShippedFiles, EveryFileIsThereWithTheSizeItIsDrawnAt) {
  const QDir program(QStringLiteral(ZL_BUILT_PROGRAM_DIR));
  std::vector<Shipped> files = ShippedFiles();

  // Each tower of the list brings its background picture and its levels.
  const QStringList towers = TowerLines(program);
  EXPECT_GE(towers.size(), 3) << "resource/towers.txt is missing or empty";
  QStringList prefixes;
  // Towers take three lines each: the first is the level prefix and the third is the background
  // picture, while the second is not used here. A final incomplete group is skipped, so five lines
  // count as one tower.
  for (int t = 0; t + 2 < towers.size(); t += 3) {
    prefixes << towers[t].trimmed();
    files.push_back({"images/" + towers[t + 2].trimmed(), Shape::Picture});
  }

  std::map<Shape, QSize> groupSize;
  for (const Shipped& file : files) {
    SCOPED_TRACE(file.path.toStdString());
    const QString path = program.filePath(file.path);
    // A missing file is recorded and the loop moves on, so one run reports every missing file.
    if (!QFileInfo(path).isFile()) {
      ADD_FAILURE() << "missing";
      continue;
    }
    if (file.shape == Shape::File) continue;
    const QImage image(path);
    if (image.isNull()) {
      ADD_FAILURE() << "does not decode";
      continue;
    }
    const QSize size = image.size();
    switch (file.shape) {
      case Shape::Tile:
        EXPECT_EQ(size, QSize(kTile, kTile));
        break;
      case Shape::ExitStrip:
        EXPECT_EQ(size, QSize(6 * kTile, kTile));
        break;
      case Shape::HeroStrip: {
        // Example: a 1600 by 64 strip has frames 80 wide, and 80 / 64 = 1.25.
        EXPECT_EQ(size.width() % 20, 0);
        const double frameWidth = size.width() / 20.0;
        EXPECT_LE(frameWidth, 100);
        EXPECT_NEAR(frameWidth / size.height(), 1.25, 0.1);
        break;
      }
      case Shape::StarStrip:
        EXPECT_EQ(size.width() % 5, 0);
        break;
      default:
        break;
    }
    if (file.shape == Shape::HeroStrip || file.shape == Shape::StarStrip || file.shape == Shape::Banner) {
      // The first file of each set records its size, and every later file of that set must match
      // it. All seven hero strips are compared this way, as are the star strip and its mask, and
      // the banner and its mask.
      const auto [known, fresh] = groupSize.emplace(file.shape, size);
      if (!fresh) {
        EXPECT_EQ(size, known->second) << "differs from the others of its set";
      }
    }
  }

  const QDir levels(program.filePath("levels"));
  for (const QString& prefix : prefixes) {
    // Each tower needs at least one file named "prefix-*.lev" in the levels folder.
    EXPECT_FALSE(levels.entryList({prefix + "-*.lev"}, QDir::Files).isEmpty()) << "no level of tower " << prefix.toStdString();
  }
}

}  // namespace
