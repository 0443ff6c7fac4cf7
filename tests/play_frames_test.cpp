// What the player sees of the board, frame by frame: the picture shown is the
// board as each tick presented it.
#include <QImage>
#include <QRect>

#include <QDir>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/level_replay.h"
#include "tests/objects_fixture.h"

namespace zltest {
namespace {

using FramesTest = ObjectsTest;

// The box around the pixels of `shown` that differ from the background buffer
// within the T x T square at (x, y).
QRect Changed(const QImage& shown, const platform::Surface& back, int x, int y, int T) {
  QRect box;
  for (int j = 0; j < T; ++j)
    for (int i = 0; i < T; ++i)
      if ((shown.pixel(x + i, y + j) & 0xFFFFFF) != (back.Pixel(x + i, y + j) & 0xFFFFFF))
        box |= QRect(x + i, y + j, 1, 1);
  return box;
}

TEST_F(FramesTest, TheHeroIsSeenShrinkingIntoAPit) {
  Floor(3, 2, "P5");
  Start();
  Form().OnKeyDown(kR, 0);
  Form().OnKeyUp(kR, 0);
  const int T = Form().TileSize;
  int frames = 0, smallest = T, midFall = 0;
  for (int tick = 0; tick < 400 && !Form().PlayerLost; ++tick) Run(10);
  ASSERT_TRUE(Form().Shrinking);
  while (Form().Shrinking && Form().ShrinkSize > 2) {
    Run(10);
    const QImage& shown = Form().GameBox->Shown();
    const QRect hero = Changed(shown, Form().ScreenHold1, Form().PlayerPixX, Form().PlayerPixY, T);
    ASSERT_FALSE(hero.isEmpty()) << "size " << Form().ShrinkSize;
    EXPECT_LE(hero.width(), Form().ShrinkSize + 2);
    smallest = std::min(smallest, hero.width());
    if (Form().ShrinkSize < T * 2 / 3 && Form().ShrinkSize > T / 3) ++midFall;
    ++frames;
  }
  EXPECT_GT(frames, T / 2);
  EXPECT_GT(midFall, 3);
  EXPECT_LE(smallest, 4);
}

// Three objects under way at once, a crate and a crystal sliding on the ice
// and a boulder rolling: each is seen as its own picture stretched onto its
// tile, at its own place, at every tick of its way. The frames below compare
// a partial redraw with a whole one, which draw the moving objects alike;
// this compares them with their pictures, so that an object drawn from
// another's slot, or at another's place, shows.
TEST_F(FramesTest, MovingObjectsAreSeenAsTheirOwnPicturesAtTheirOwnPlaces) {
  core::Effects[core::kCrystalSparkles] = false;  // the crystal shows its picture alone
  Put(5, 5, "PL");
  Put(6, 5, "WC");
  for (int x = 7; x <= 16; ++x) Floor(x, 5, "IC");
  Put(6, 6, "RB");
  Put(7, 6, "CR");
  for (int x = 8; x <= 16; ++x) Floor(x, 6, "IC");
  Start();
  play::GameForm& f = Form();
  const int T = f.TileSize;

  // Each kind's picture, and its mask where it has one, stretched onto a tile.
  struct Look {
    platform::Surface picture, mask;
    int seen = 0;
  };
  std::map<std::string, Look> looks;
  const auto stretched = [T](const char* file) {
    const platform::Surface picture = platform::LoadPicture(platform::AppPath(file));
    platform::Surface tile(T, T);
    platform::StretchBlt(tile, 0, 0, T, T, picture, 0, 0, picture.Width(), picture.Height(),
                         platform::SRCCOPY);
    return tile;
  };
  looks["WC"].picture = stretched("\\images\\crate.jpg");
  looks["CR"].picture = stretched("\\images\\crystal-r.jpg");
  looks["RB"].picture = stretched("\\images\\boulder.jpg");
  looks["RB"].mask = stretched("\\images\\boulderm.jpg");

  // Slot k as the board shows it: the pixels that differ from its look over
  // the background there.
  const auto wrongPixels = [&](int k) {
    const Look& look = looks.at(f.MoverKind[k]);
    const QImage& shown = f.GameBox->Shown();
    const int x0 = f.MoverPixX[k], y0 = f.MoverPixY[k];
    int wrong = 0;
    for (int j = 0; j < T; ++j)
      for (int i = 0; i < T; ++i) {
        platform::Color want = look.picture.Pixel(i, j);
        if (look.mask.Width() > 0)
          want |= f.ScreenHold1.Pixel(x0 + i - f.BoardLeft, y0 + j - f.BoardTop) &
                  look.mask.Pixel(i, j);
        if ((shown.pixel(x0 + i, y0 + j) & 0xFFFFFF) != (platform::ToQRgb(want) & 0xFFFFFF))
          ++wrong;
      }
    return wrong;
  };
  // Slot k's tile, clear of the hero and of every other moving object.
  const auto inTheOpen = [&](int k) {
    const QRect tile(f.MoverPixX[k], f.MoverPixY[k], T, T);
    if (tile.intersects(QRect(f.PlayerPixX, f.PlayerPixY, T, T))) return false;
    for (int other = 1; other <= 10; ++other)
      if (other != k && f.MoverActive[other] &&
          tile.intersects(QRect(f.MoverPixX[other], f.MoverPixY[other], T, T)))
        return false;
    return true;
  };

  int allThree = 0, wrongTiles = 0;
  std::string firstWrong;
  const auto watch = [&](int ms) {
    for (int t = 0; t < ms; t += 10) {
      Run(10);
      int moving = 0;
      for (int k = 1; k <= 10; ++k) {
        if (!f.MoverActive[k]) continue;
        ++moving;
        if (!inTheOpen(k)) continue;
        ++looks.at(f.MoverKind[k]).seen;
        if (const int wrong = wrongPixels(k); wrong > 0 && wrongTiles++ == 0)
          firstWrong = f.MoverKind[k] + " in slot " + std::to_string(k) + " at " +
                       std::to_string(f.MoverPixX[k]) + ", " + std::to_string(f.MoverPixY[k]) +
                       ": " + std::to_string(wrong) + " pixels wrong";
      }
      if (moving == 3) ++allThree;
    }
  };
  f.OnKeyDown(kR, 0);  // the crate
  f.OnKeyUp(kR, 0);
  watch(200);
  f.OnKeyDown(kD, 0);  // the boulder below him
  f.OnKeyUp(kD, 0);
  watch(200);
  f.OnKeyDown(kR, 0);  // the crystal on his right
  f.OnKeyUp(kR, 0);
  watch(1500);

  EXPECT_EQ(wrongTiles, 0) << "first " << firstWrong;
  for (const char* kind : {"WC", "RB", "CR"}) EXPECT_GT(looks.at(kind).seen, 10) << kind;
  EXPECT_GT(allThree, 10);
  EXPECT_EQ(Objects()(16, 5), "WC");
  EXPECT_EQ(Objects()(6, 15), "RB");
  EXPECT_EQ(Objects()(16, 6), "CR");
}

// A fingerprint of a frame: every byte of every line, taken eight at a time.
uint64_t Fingerprint(const QImage& frame) {
  uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](uint64_t word) { h = (h ^ word) * 1099511628211ull; };
  const size_t line = static_cast<size_t>(frame.bytesPerLine());
  for (int y = 0; y < frame.height(); ++y) {
    const uchar* row = frame.constScanLine(y);
    size_t i = 0;
    for (; i + 8 <= line; i += 8) {
      uint64_t word;
      std::memcpy(&word, row + i, 8);
      mix(word);
    }
    for (; i < line; ++i) mix(row[i]);
  }
  return h;
}

// The boards of the tables of cases below. A case lays its board through
// this, on the level of the test that runs it, so that the tables can be read
// when the tests are listed, before any test runs.
struct Boards {
  core::LevelRecord* level = nullptr;
  void Floor(int x, int y, const std::string& code) { level->Terrain.Set(x, y, code); }
  void Put(int x, int y, const std::string& code) { level->Objects.Set(x, y, code); }
  static play::GameForm& Form() { return play::TheGameForm(); }
  auto ShrinksAndZaps();
  auto StillHero();
};

Boards& TheBoards() {
  static Boards boards;
  return boards;
}

// A case's words as the last part of its test's name.
std::string CaseName(const std::string& what) {
  std::string name;
  for (const char ch : what) {
    if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    else if (!name.empty() && name.back() != '_') name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// Plays `play` once as the game plays it, showing only what changed, and
// once with the whole board redrawn and shown every tick; the frames shown
// after every main tick must be the same.
class FramesIdentityTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    PrepareFolder({"levels"});
    TheBoards().level = &level_;
  }
  void TearDown() override {
    play::GameForm::WholeBoardEachTick = false;
    TheBoards().level = nullptr;
    ObjectsTest::TearDown();
  }
  std::vector<uint64_t> Frames(bool whole, const std::function<void()>& open,
                               const std::function<void()>& play) {
    play::GameForm::WholeBoardEachTick = whole;
    // Both plays start from the same state: the same random numbers and the
    // ripples where a fresh run has them.
    platform::FixRandomSeed(777);
    Form().RippleX = {};
    Form().RippleY = {};
    std::vector<uint64_t> frames;
    open();
    if (!Form().IsLoaded()) return frames;
    Form().MainTimer->SetHandler([&] {
      Form().MainTimer_Timer();
      if (Form().IsLoaded()) frames.push_back(Fingerprint(Form().GameBox->Shown()));
    });
    play();
    if (Form().IsLoaded()) Form().Unload();
    return frames;
  }
  void ExpectSameFrames(const std::string& what, const std::function<void()>& open,
                        const std::function<void()>& play) {
    const std::vector<uint64_t> whole = Frames(true, open, play);
    const std::vector<uint64_t> changed = Frames(false, open, play);
    ASSERT_GT(whole.size(), 50u) << what;
    ASSERT_EQ(changed.size(), whole.size()) << what;
    for (size_t i = 0; i < whole.size(); ++i)
      ASSERT_EQ(changed[i], whole[i]) << what << ": tick " << i;
  }
};

// A shipped level played from its solution.
class ShippedLevelFramesTest : public FramesIdentityTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedLevelFramesTest, ShowsTheSameFramesAsAWholeRedraw) {
  const char* name = GetParam();
  const QDir sources(QStringLiteral(ZL_SOURCE_DIR) + "/data/levels");
  tools::LevelSource source;
  std::string error;
  ASSERT_TRUE(tools::LoadLevelSource(sources.filePath(QString(name) + ".txt").toStdString(),
                                     source, error))
      << error;
  ExpectSameFrames(
      name, [&] { OpenLevel(name, 0); }, [&] { PlaySolution(source, 0); });
}

// Trapdoors; bombs and crates; bubbles; crates, boulders, ice and water; the
// flood; a springboard; crystals; zappers.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelFramesTest,
                         ::testing::Values("2-04", "3-03", "2-09", "1-10", "3-02", "4-01", "2-01",
                                           "3-01"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return CaseName(info.param);
                         });

auto Boards::ShrinksAndZaps() {
  struct Case {
    const char* what;
    std::function<void()> lay;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"a fall into a pit", [this] { Floor(4, 2, "P5"); }, {kR, kR}},
      {"a zap", [this] { Put(5, 1, "ZD"); Put(2, 3, "PL"); }, {kR, kR, kR}},
      {"an open trapdoor",
       [this] {
         Floor(3, 2, "TR");
         Floor(3, 3, "TR");
       },
       {kR, kD, kR}},
      {"a death on a trapdoor that opens under him", [this] { Floor(3, 2, "TR"); }, {kR}},
      {"items on trapdoors that open under them",
       [this] {
         Floor(3, 2, "TR");
         Floor(6, 6, "TR");
         Put(6, 6, "BU");
         Floor(7, 6, "TR");
         Put(7, 6, "YB");
       },
       {kR, kR, kR}},
  };
  return std::vector<Case>(std::begin(cases), std::end(cases));
}

// A small board: the hero falls into a pit or is zapped, or trapdoors open
// under him and under items.
class ShrinksAndZapsFramesTest : public FramesIdentityTest,
                                 public ::testing::WithParamInterface<size_t> {};

TEST_P(ShrinksAndZapsFramesTest, ShowTheSameFramesAsAWholeRedraw) {
  const auto c = TheBoards().ShrinksAndZaps().at(GetParam());
  c.lay();
  const auto open = [&] { Start(); };
  const auto play = [&] {
    for (int key : c.keys) Press(key, 700);
    Run(4000);
  };
  ExpectSameFrames(c.what, open, play);
}

INSTANTIATE_TEST_SUITE_P(Boards, ShrinksAndZapsFramesTest,
                         ::testing::Range<size_t>(0, TheBoards().ShrinksAndZaps().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return CaseName(TheBoards().ShrinksAndZaps().at(info.param).what);
                         });

// Effects over most of the board: the frames are handed to the screen whole
// and the board is rebuilt into the other picture.
TEST_F(FramesIdentityTest, ABoardFullOfEffectsShowsTheSameFramesAsAWholeRedraw) {
  const auto burst = [this] {
    Form().LevelHasBombs = true;
    for (int s = 0; s < 150; ++s) {
      const int x = 2 + s % 14, y = 2 + (s / 14) % 13;
      Form().StartBombBlast(x, y);
      Form().TargetX = x;
      Form().TargetY = static_cast<int16_t>(y);
      Form().StartCratePieces();
    }
  };
  ExpectSameFrames(
      "blasts and crate pieces everywhere", [&] { OpenLevel("1-10", 0); },
      [&] {
        Run(100);
        burst();
        Run(200);
        burst();
        Run(700);
      });
}

// A hero standing still, what is drawn under him, over him and next to him
// meanwhile, and his walks away from where he stood.
auto Boards::StillHero() {
  struct Case {
    const char* what;
    std::function<void()> lay;
    std::vector<int> keys;
    std::function<void()> started = [] {};
  };
  // Glints in the cells above and left of (2, 2), in the 16-pixel block over
  // that cell's top-left corner: the pixels restored around them, from one
  // tick to the next, reach into (2, 2).
  const auto glintsAtTheCorner = [this] {
    const int T = Form().TileSize, block = T - T % 16 + 15;
    Form().RippleX(2, 1) = block - 0.3;
    Form().RippleY(2, 1) = static_cast<int16_t>(T - 1);
    Form().RippleX(1, 2) = T - 1.3;
    Form().RippleY(1, 2) = static_cast<int16_t>(block);
  };
  const auto water = [this](std::initializer_list<std::pair<int, int>> cells) {
    for (const auto& [x, y] : cells) Floor(x, y, "WA");
  };
  const Case cases[] = {
      {"glinting water all round him",
       [=, this] {
         Put(4, 4, "PL");
         water({{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}});
       },
       {}},
      {"walks off the water's edge and back",
       [=, this] {
         Put(4, 4, "PL");
         water({{3, 4}, {4, 3}, {4, 5}, {6, 4}});
       },
       {kR, kL, kR}},
      {"glints at the corner of a crate's square, the hero two squares on",
       [=, this] {
         Put(4, 2, "PL");
         Put(2, 2, "WC");
         water({{2, 1}, {1, 2}});
       },
       {},
       glintsAtTheCorner},
      {"a crate pushed into a pool of glinting water beside him",
       [=, this] {
         Put(2, 8, "PL");
         Put(3, 8, "WC");
         water({{4, 7}, {5, 7}, {4, 8}, {5, 8}, {6, 8}, {4, 9}, {5, 9}});
       },
       {kR, kR}},
      {"glints beside a trapdoor and a crate",
       [=, this] {
         Put(2, 2, "PL");
         water({{3, 3}, {3, 5}, {3, 6}});
         Floor(4, 3, "TR");
         Put(4, 5, "WC");
         Put(4, 6, "BM");
       },
       {kD}},
      {"a crate sliding on over the ice past him",
       [this] {
         Put(2, 4, "PL");
         Put(3, 4, "WC");
         for (int x = 4; x <= 16; ++x) Floor(x, 4, "IC");
       },
       {kR, kD}},
      {"a boulder rolling into the water beside him",
       [this] {
         Put(2, 6, "PL");
         Put(3, 6, "RB");
         Floor(4, 6, "WA");
       },
       {kR}},
      {"bubbles popped on and beside him",
       [this] {
         Put(3, 2, "YB");
         Put(4, 2, "YB");
         Put(4, 3, "YB");
         Put(6, 6, "YB");
       },
       {kR, kR, kD}},
      {"bombs going off near him, and a crate breaking beside him",
       [this] {
         Put(3, 2, "BB");
         Put(5, 2, "BM");
         Put(4, 3, "WC");
         Floor(3, 4, "BH");
       },
       {kR}},
      {"a trapdoor beside him opening and closing",
       [this] {
         Floor(3, 3, "TR");
         Floor(2, 3, "TR");
         Put(2, 3, "BU");
       },
       {kR, kL}},
      {"crystals glinting beside him (from the fifth second on)",
       [this] {
         Put(3, 3, "CR");
         Put(1, 3, "CT");
       },
       {kD, kU, kD}},
  };
  return std::vector<Case>(std::begin(cases), std::end(cases));
}

class StillHeroFramesTest : public FramesIdentityTest,
                            public ::testing::WithParamInterface<size_t> {};

TEST_P(StillHeroFramesTest, ShowsTheSameFramesAsAWholeRedraw) {
  const auto c = TheBoards().StillHero().at(GetParam());
  c.lay();
  const auto open = [&] {
    Start();
    c.started();
  };
  const auto play = [&] {
    Run(500);
    for (int key : c.keys) Press(key, 400);
    Run(4000);
  };
  ExpectSameFrames(c.what, open, play);
}

INSTANTIATE_TEST_SUITE_P(Boards, StillHeroFramesTest,
                         ::testing::Range<size_t>(0, TheBoards().StillHero().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return CaseName(TheBoards().StillHero().at(info.param).what);
                         });

}  // namespace
}  // namespace zltest
