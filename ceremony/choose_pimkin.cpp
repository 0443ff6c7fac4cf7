/*
 * Lets the player pick one of six heroes. Form_Load loads a shared mask strip and six hero strips,
 * then lays out a preview box over a name button for each hero. Timer1 redraws every preview with
 * the same frame, walking five frames per pose and turning to the next pose every ten ticks. A
 * click stores the hero's index and unloads the form.
 */
#include "ceremony/choose_pimkin.h"

#include <string>

#include "core/audio.h"
#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/font.h"

namespace ceremony {

namespace {

constexpr platform::Color kGrey = 0x404040;
constexpr platform::Color kPeach = 0xC0E0FF;
constexpr platform::Color kYellow = 0x00FFFF;
// Each strip holds 20 frames side by side, four poses of five frames each.
constexpr int kStripFrames = 20;
constexpr int kTicksPerPose = 10;

// The fixed single border and the caption bar around the dialog's inner area.
constexpr int kBorderPx = 3;
constexpr int kCaptionPx = 19;

struct Hero {
  const char* name;
  const char* strip;
};
constexpr Hero kHeroTable[frmChoosePimkin::kHeroes] = {
    {"Pimkin", "\\images\\pkanim.jpg"},    {"Ernie", "\\images\\pkanim2.jpg"},
    {"Gertrude", "\\images\\pkanim3.jpg"}, {"Phil", "\\images\\pkanim4.jpg"},
    {"Julius", "\\images\\pkanim5.jpg"},   {"Cappy", "\\images\\pkanim6.jpg"}};

// Halves round to even: 2.5 gives 2 and 3.5 gives 4.
int Nearest(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

// The poses in turn: facing down, left, up and right.
int16_t NextPose(int16_t pose) {
  // Each value is a pose's first frame, and the cycle runs 0, 10, 5, 15 and back. Any other value
  // also gives 0.
  switch (pose) {
    case 0: return 10;
    case 10: return 5;
    case 5: return 15;
    default: return 0;
  }
}

}  // namespace

frmChoosePimkin::frmChoosePimkin() : Form("frmChoosePimkin", platform::WindowStyle::Dialog) {}

frmChoosePimkin& ThefrmChoosePimkin() {
  static frmChoosePimkin form;
  return form;
}

// An inner area of 600 by 400 gives an outer size of 606 by 425.
int frmChoosePimkin::DialogWidth() const { return ScaleWidth() + 2 * kBorderPx; }
int frmChoosePimkin::DialogHeight() const { return ScaleHeight() + 2 * kBorderPx + kCaptionPx; }

void frmChoosePimkin::Form_Load() {
  using platform::TwipsToPixels;
  SetCaption("Choose Your Pimkin!");
  SetBackColor(kGrey);
  SetWindowSize(TwipsToPixels(10065), TwipsToPixels(6090));  // centred on the screen

  platform::LabelStyle text;
  text.font = {"Times New Roman", 15.75, true};
  text.fore = kYellow;
  text.align = Qt::AlignHCenter | Qt::AlignTop;
  text.wordWrap = true;
  platform::MakeLabel(Client(), TwipsToPixels(300), TwipsToPixels(360), TwipsToPixels(9075),
                      TwipsToPixels(1155),
                      "Congratulations! Since you have freed Pimkin and all of his brothers and "
                      "sisters, you can choose any of them to retry the tower levels! Which Pimkin "
                      "would you like to take this time?",
                      text);

  PlayerPic[0] = platform::LoadPicture(platform::AppPath("\\images\\pkanimM.jpg"));
  for (int k = 0; k < kHeroes; ++k)
    PlayerPic[k + 1] = platform::LoadPicture(platform::AppPath(kHeroTable[k].strip));
  // Every preview is drawn at this width, which is taken from the fifth strip, and every preview
  // uses the same mask strip.
  FrameWidth = Nearest(PlayerPic[5].Width() / double(kStripFrames));

  const platform::FontSpec buttonFont{"Times New Roman", 9.75, true};
  const int buttonH = TwipsToPixels(375);
  const int boxH = PlayerPic[0].Height();
  double left = 0;
  for (int k = 0; k < kHeroes; ++k) {
    const int boxW = Nearest(PlayerPic[k + 1].Width() / double(kStripFrames));
    const int top = (DialogHeight() - boxH) / 2;
    // Each box starts 1.1 of its width after the one before, and 6.6 widths are centred. With boxW
    // 60 in a dialog 680 wide, the lefts run 142, 208, 274 and so on.
    left = k == 0 ? (DialogWidth() - 6.6 * boxW) / 2 : left + 1.1 * boxW;
    const int x = Nearest(left);
    PimkinPick[k] = new platform::PictureBox(Client(), x, top, boxW, boxH);
    PimkinPick[k]->Picture().Clear(kPeach);
    Command1[k] = platform::MakeButton(Client(), x, top + boxH, boxW, buttonH, kHeroTable[k].name,
                                       [this, k] { Command1_Click(k); }, buttonFont);
  }
  // This peach surface is copied over each preview before a frame is drawn. Otherwise the AND and
  // OR copies would mix with the previous frame.
  BlankPick = platform::Surface(PimkinPick[0]->width(), boxH, kPeach);

  PreviewFrame = 0;
  PreviewPose = 0;
  PoseTicks = 0;
  Timer1 = NewTimer(100, true, [this] { Timer1_Timer(); });
}

void frmChoosePimkin::Timer1_Timer() {
  const platform::Surface& mask = PlayerPic[0];
  // Frames are drawn 0.8 as tall as they are wide, so FrameWidth 50 gives 40.
  const int drawnH = Nearest(FrameWidth * 0.8);
  const int sx = FrameWidth * PreviewFrame;
  for (int k = 0; k < kHeroes; ++k) {
    platform::Surface& box = PimkinPick[k]->Picture();
    platform::BitBlt(box, 0, 0, FrameWidth, box.Height(), BlankPick, 0, 0, platform::SRCCOPY);
    const platform::Surface& strip = PlayerPic[k + 1];
    // The mask frame is ANDed in first, then the same frame of the hero's strip is ORed over it.
    platform::StretchBlt(box, 0, 0, FrameWidth, drawnH, mask, sx, 0, FrameWidth, mask.Height(),
                         platform::SRCAND);
    platform::StretchBlt(box, 0, 0, FrameWidth, drawnH, strip, sx, 0, FrameWidth, strip.Height(),
                         platform::SRCPAINT);
    PimkinPick[k]->Refresh();
  }
  // In pose 10 the frames shown run 10, 11, 12, 13, 14, then 10 again.
  if (++PreviewFrame > PreviewPose + 4) PreviewFrame = PreviewPose;
  // Every tenth tick, all previews restart at the next pose's first frame, so each pose plays its
  // five frames twice.
  if (++PoseTicks == kTicksPerPose) {
    PreviewPose = NextPose(PreviewPose);
    PoseTicks = 0;
    PreviewFrame = PreviewPose;
  }
}

void frmChoosePimkin::Command1_Click(int index) {
  core::PlaySoundEffect("magic");  // only while sound is on
  // The index follows kHeroTable, from 0 for Pimkin to 5 for Cappy.
  core::ChosenHero = index;
  Unload();
}

void frmChoosePimkin::Form_Unload() {
  PimkinPick = {};
  Command1 = {};
  Timer1 = nullptr;
}

}  // namespace ceremony
