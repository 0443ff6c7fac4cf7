// The hero parade on the end screen: twenty heroes in random coats drop onto
// the end picture, land on a random line, walk off to the right and start
// again from the top.
#include "ceremony/end_animation.h"

#include "platform/basic.h"

namespace ceremony {

namespace {

constexpr int kWalkRight = 15;  // first frame of the pose facing right

int32_t RandomInt(double scale, double offset) {
  return static_cast<int32_t>(platform::Int(platform::Rnd() * scale + offset));
}

}  // namespace

int EndAnimation::HeroHeight() const {
  return static_cast<int>(platform::RoundHalfEven(HeroSize * 0.8));
}

void EndAnimation::StartParade() {
  platform::Randomize();
  for (int i = 1; i <= HeroCount; ++i) SpawnHero(i);
  Timer1->SetEnabled(true);
  Timer2->SetEnabled(true);
}

void EndAnimation::SpawnHero(int i) {
  const double W = Screen->Picture().Width(), H = Screen->Picture().Height();
  HeroX[i] = RandomInt(W * 0.3, 1);
  HeroY[i] = -HeroSize;
  HeroVX[i] = 0;
  HeroVY[i] = RandomInt(10, 10);
  HeroFrame[i] = 0;
  HeroBaseFrame[i] = 0;
  HeroGround[i] = static_cast<int32_t>(
      platform::RoundHalfEven(platform::Int(platform::Rnd() * H * 0.25 + 1) + H * 0.35));
  HeroPicture[i] = RandomInt(6, 1);
}

void EndAnimation::Timer2_Timer() {
  const int W = Screen->Picture().Width();
  for (int i = 1; i <= HeroCount; ++i) {
    HeroX[i] += HeroVX[i];
    HeroY[i] += HeroVY[i];
    if (HeroVX[i] == 0 && HeroY[i] >= HeroGround[i]) {  // landed on its line
      HeroVX[i] = RandomInt(10, 10);
      HeroVY[i] = 0;
      HeroFrame[i] = kWalkRight;
      HeroBaseFrame[i] = kWalkRight;
      HeroY[i] = HeroGround[i];
    }
    if (HeroVX[i] > 0 && ++HeroFrame[i] > HeroBaseFrame[i] + 4) HeroFrame[i] = HeroBaseFrame[i];
    if (HeroX[i] > W) SpawnHero(i);  // walked off: drop in again from the top
  }
}

void EndAnimation::DrawEndScreen() {
  platform::Surface& screen = Screen->Picture();
  platform::BitBlt(screen, 0, 0, screen.Width(), screen.Height(), backdrop_, 0, 0,
                   platform::SRCCOPY);
}

void EndAnimation::Timer1_Timer() {
  DrawEndScreen();
  platform::Surface& screen = Screen->Picture();
  const platform::Surface& mask = PlayerPic[0];
  const int h = HeroHeight();
  // In hero order, so that a later hero covers an earlier one.
  for (int i = 1; i <= HeroCount; ++i) {
    const platform::Surface& strip = PlayerPic[HeroPicture[i]];
    const int sx = FrameWidth * HeroFrame[i];
    platform::StretchBlt(screen, HeroX[i], HeroY[i], HeroSize, h, mask, sx, 0, FrameWidth,
                         mask.Height(), platform::SRCAND);
    platform::StretchBlt(screen, HeroX[i], HeroY[i], HeroSize, h, strip, sx, 0, FrameWidth,
                         strip.Height(), platform::SRCPAINT);
  }
  Screen->Refresh();
}

}  // namespace ceremony
