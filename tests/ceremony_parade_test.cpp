// The hero parade on the end screen: the heroes' drop, landing and walk on
// the virtual clock, their drawing order and the close box.
#include <QTest>
#include <cstdlib>

#include "ceremony/end_animation.h"
#include "core/audio.h"
#include "platform/clock.h"
#include "test_support.h"

namespace {

using ceremony::EndAnimation;
using ceremony::TheEndAnimation;

class CeremonyParadeTest : public zltest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PrepareFolder({"images", "sounds"});
  }
  void TearDown() override {
    TheEndAnimation().Unload();
    ScreenTest::TearDown();
  }
  // Shows the end screen without a click, so the parade is running and no card has begun.
  EndAnimation& Open() {
    TheEndAnimation().Show();
    return TheEndAnimation();
  }
};

TEST_F(CeremonyParadeTest, HeroesStartAboveTheScreenInTheLeftPart) {
  struct Case {
    int w, h, heroSize, heroHeight;
  };
  // HeroSize and HeroHeight at each size: 54 and 43 at 1024x768, 42 and 34 at 800x600.
  const Case cases[] = {{1024, 768, 54, 43}, {800, 600, 42, 34}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    platform::SetScreenSizeForTesting(c.w, c.h);
    EndAnimation& end = Open();
    EXPECT_EQ(end.HeroSize, c.heroSize);
    EXPECT_EQ(end.HeroHeight(), c.heroHeight);
    // PlayerPic[5] is taken as a strip 20 frames wide. Frames 0 to 19 appear below, with 0 for
    // falling and 15 to 19 for walking.
    EXPECT_EQ(end.FrameWidth, end.PlayerPic[5].Width() / 20);
    EXPECT_EQ(end.CardNumber, 0);
    EXPECT_TRUE(end.Timer1->Enabled() && end.Timer2->Enabled());
    EXPECT_FALSE(end.Timer3->Enabled());
    // "Continue" centred, twice its height above the bottom.
    EXPECT_EQ(end.Command1->geometry(), QRect((c.w - 213) / 2, c.h - 74, 213, 37));
    // Heroes are numbered from 1 to kHeroes. Each starts one HeroSize above the top, within the
    // left 30% of the width plus one, falling at 10 to 19, with a ground line between 35% and 60%
    // of the height and a picture from 1 to 6.
    for (int i = 1; i <= EndAnimation::kHeroes; ++i) {
      EXPECT_GE(end.HeroX[i], 1);
      EXPECT_LE(end.HeroX[i], c.w * 0.3 + 1);
      EXPECT_EQ(end.HeroY[i], -c.heroSize);
      EXPECT_GE(end.HeroVY[i], 10);
      EXPECT_LE(end.HeroVY[i], 19);
      EXPECT_GE(end.HeroGround[i], c.h * 0.35);
      EXPECT_LE(end.HeroGround[i], c.h * 0.6 + 1);
      EXPECT_GE(end.HeroPicture[i], 1);
      EXPECT_LE(end.HeroPicture[i], 6);
    }
    platform::AdvanceClock(1500);
    end.Unload();
  }
}

TEST_F(CeremonyParadeTest, FallersLandExactlyOnTheirLineAndWalkRight) {
  EndAnimation& end = Open();
  // One slot more than kHeroes, so the array is indexed by hero number from 1.
  std::array<bool, EndAnimation::kHeroes + 1> landed{};
  // Five seconds of 50 ms moves: every hero lands at least once.
  for (int tick = 0; tick < 100; ++tick) {
    platform::AdvanceClock(50);
    for (int i = 1; i <= EndAnimation::kHeroes; ++i) {
      // A hero with a positive HeroVX is taken as walking, and any other as falling.
      if (end.HeroVX[i] > 0) {
        landed[i] = true;
        EXPECT_EQ(end.HeroY[i], end.HeroGround[i]) << "hero " << i;
        EXPECT_EQ(end.HeroVY[i], 0);
        EXPECT_GE(end.HeroVX[i], 10);
        EXPECT_LE(end.HeroVX[i], 19);
        EXPECT_GE(end.HeroFrame[i], 15);
        EXPECT_LE(end.HeroFrame[i], 19);
      } else {
        EXPECT_LT(end.HeroY[i], end.HeroGround[i]) << "hero " << i;
        EXPECT_EQ(end.HeroFrame[i], 0);
      }
    }
  }
  for (int i = 1; i <= EndAnimation::kHeroes; ++i) EXPECT_TRUE(landed[i]) << "hero " << i;
}

TEST_F(CeremonyParadeTest, AWalkerPastTheRightEdgeDropsInAgain) {
  EndAnimation& end = Open();
  // With Timer2 off, only the direct Timer2_Timer() call below moves the heroes.
  end.Timer2->SetEnabled(false);
  const int W = end.ScaleWidth();
  // Hero 1 walks, one step from leaving; hero 2 one step from the edge.
  for (int i : {1, 2}) {
    end.HeroVX[i] = 12;
    end.HeroVY[i] = 0;
    end.HeroY[i] = end.HeroGround[i];
    end.HeroFrame[i] = end.HeroBaseFrame[i] = 15;
  }
  // At speed 12, hero 1 steps from W - 11 to W + 1, past the edge, so it drops in again. Hero 2
  // steps from W - 12 to exactly W and keeps walking, and its frame 19 wraps round to 15.
  end.HeroX[1] = W - 11;
  end.HeroX[2] = W - 12;
  end.HeroFrame[2] = 19;
  end.Timer2_Timer();
  EXPECT_EQ(end.HeroY[1], -end.HeroSize);
  EXPECT_EQ(end.HeroVX[1], 0);
  EXPECT_LE(end.HeroX[1], W * 0.3 + 1);
  EXPECT_EQ(end.HeroFrame[1], 0);
  EXPECT_EQ(end.HeroX[2], W);  // on the edge, not beyond it
  EXPECT_EQ(end.HeroFrame[2], 15);  // the walk cycle turns round
}

TEST_F(CeremonyParadeTest, ALaterHeroCoversAnEarlierOne) {
  EndAnimation& end = Open();
  // With both timers off, only the Timer1_Timer() calls in drawn() paint the screen.
  end.Timer1->SetEnabled(false);
  end.Timer2->SetEnabled(false);
  // Every hero is sent to x 5000, so only those placed at 300,300 show in the grab.
  for (int i = 1; i <= EndAnimation::kHeroes; ++i) end.HeroX[i] = 5000;  // off the screen
  const auto place = [&](int i, int picture) {
    end.HeroX[i] = 300;
    end.HeroY[i] = 300;
    end.HeroPicture[i] = picture;
    end.HeroFrame[i] = 17;
  };
  const auto drawn = [&] {
    end.Timer1_Timer();
    // Repaints, then copies one hero's box (HeroSize by HeroHeight) at 300,300.
    return end.Screen->Picture().Image().copy(300, 300, end.HeroSize, end.HeroHeight());
  };
  // First hero 2 alone with picture 3, then hero 1 alone with picture 5 after hero 2 is sent away,
  // then both on one spot.
  place(2, 3);
  const QImage second = drawn();
  end.HeroX[2] = 5000;
  place(1, 5);
  const QImage first = drawn();
  place(2, 3);
  const QImage both = drawn();
  // Pixels that differ clearly (the strips' soft edges aside).
  const auto differing = [](const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
        // A pixel counts as differing when its red, green and blue differences add up to more than
        // 60.
        if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                std::abs(qBlue(p) - qBlue(q)) > 60)
          ++n;
      }
    return n;
  };
  const int area = both.width() * both.height();
  // Over a tenth of the area differs, so the two pictures can be told apart. Under a fiftieth
  // differs between both and hero 2 alone, so hero 2 is drawn over hero 1.
  EXPECT_GT(differing(first, second), area / 10);  // two heroes that look unlike
  EXPECT_LT(differing(both, second), area / 50);   // and the later one shows
}

TEST_F(CeremonyParadeTest, ClicksAndKeysDuringTheParadeChangeNothing) {
  EndAnimation& end = Open();
  // Neither a click on the screen nor the key A starts the credits, stops Timer1 or hides
  // Continue.
  QTest::mouseClick(end.Screen, Qt::LeftButton, {}, QPoint(200, 200));
  QTest::keyClick(end.Window(), Qt::Key_A);
  EXPECT_EQ(end.CardNumber, 0);
  EXPECT_TRUE(end.Timer1->Enabled());
  EXPECT_FALSE(end.Timer3->Enabled());
  EXPECT_FALSE(end.Command1->isHidden());
}

TEST_F(CeremonyParadeTest, TheCloseBoxStopsTheTune) {
  core::MusicOn = true;
  core::PlayMusic("\\sounds\\endmusic.mid");
  EndAnimation& end = Open();
  // Closing the window unloads the end screen and stops the tune; the last audio entry closes the
  // BGM device.
  end.Window()->close();
  EXPECT_FALSE(end.IsLoaded());
  EXPECT_FALSE(core::MusicPlaying);
  EXPECT_EQ(platform::AudioLog().back(), "mci CLOSE BGM");
}

}  // namespace
