// The end screen itself: its window, its pictures and its unload. The parade
// and the credits that run on it live in end_parade.cpp and end_credits.cpp.
#include "ceremony/end_animation.h"

#include "core/audio.h"
#include "platform/basic.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/font.h"

namespace ceremony {

namespace {

constexpr const char* kHeroStrips[] = {"\\images\\pkanim.jpg",  "\\images\\pkanim2.jpg",
                                       "\\images\\pkanim3.jpg", "\\images\\pkanim4.jpg",
                                       "\\images\\pkanim5.jpg", "\\images\\pkanim6.jpg"};
constexpr int kStripFrames = 20;

}  // namespace

EndAnimation::EndAnimation() : Form("EndAnimation", platform::WindowStyle::FullScreen) {}

EndAnimation& TheEndAnimation() {
  static EndAnimation form;
  return form;
}

void EndAnimation::Form_Load() {
  SetCaption("The End?");
  SetBackColor(platform::kBlack);
  keepTune_ = false;
  const int W = ScaleWidth(), H = ScaleHeight();
  CardNumber = 0;
  HeroCount = kHeroes;
  HeroSize = static_cast<int32_t>(platform::RoundHalfEven(0.07 * H));

  Screen = new platform::PictureBox(Client(), 0, 0, W, H);
  Screen->Picture().Clear(platform::kBlack);
  Screen->onClick = [this] { Form_Click(); };

  const int bw = platform::TwipsToPixels(3195), bh = platform::TwipsToPixels(555);
  Command1 = platform::MakeButton(Client(), (W - bw) / 2, H - 2 * bh, bw, bh, "Continue",
                                  [this] { Command1_Click(); },
                                  platform::FontSpec{"Times New Roman", 14.25, true});
  Command1->raise();

  ScreenHold = platform::LoadPicture(platform::AppPath("\\images\\endscreen.jpg"));
  PlayerPic[0] = platform::LoadPicture(platform::AppPath("\\images\\pkanimM.jpg"));
  for (int k = 1; k <= 6; ++k)
    PlayerPic[k] = platform::LoadPicture(platform::AppPath(kHeroStrips[k - 1]));
  FrameWidth = static_cast<int32_t>(platform::RoundHalfEven(PlayerPic[5].Width() / double(kStripFrames)));

  // The end picture is stretched to the screen once; every drawing tick
  // copies it from here.
  backdrop_ = platform::Surface(W, H);
  platform::StretchBlt(backdrop_, 0, 0, W, H, ScreenHold, 0, 0, ScreenHold.Width(),
                       ScreenHold.Height(), platform::SRCCOPY);

  Timer1 = NewTimer(10, false, [this] { Timer1_Timer(); });
  Timer2 = NewTimer(50, false, [this] { Timer2_Timer(); });
  Timer3 = NewTimer(4000, false, [this] { Timer3_Timer(); });

  StartParade();
}

void EndAnimation::Form_Unload() {
  // Leaving for the title keeps the tune the title has just opened.
  if (!keepTune_) core::StopMusic();
  keepTune_ = false;
  Screen = nullptr;
  Command1 = nullptr;
  Timer1 = Timer2 = Timer3 = nullptr;
  backdrop_ = platform::Surface();
}

}  // namespace ceremony
