/*
 * Runs the tower-complete screen. Form_Load loads the star strip, its mask and the hero picture.
 * DrawCongratsBackground then composes the sky, the hero and the text once and keeps the result in
 * PicUfo[5]. Timer1 drops twenty stars at a random point into the next block of slots, and
 * StarTimer moves the stars, restores the kept picture and draws each live star over it. Continue
 * either ends the game after the last tower or moves TowerName on and opens the tower choice.
 */
#include "ceremony/congrats_form.h"

#include "ceremony/story_form.h"
#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/msgbox.h"
#include "platform/screens.h"

namespace ceremony {

namespace {

constexpr platform::Color kGrey = 0x404040;
constexpr int kStripFrames = 5;
// Command1_Click ends the game on this name. NextTower leads here from Tower Four and gives no
// next tower for it.
constexpr const char* kLastTower = "Tower Five: Tribulation";

int Nearest(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

// The main towers in their order; a bonus tower has no next one (empty).
std::string NextTower(const std::string& tower) {
  if (tower == "Tower One: Enigma") return "Tower Two: Conundrum";
  if (tower == "Tower Two: Conundrum") return "Tower Three: Perplexing";
  if (tower == "Tower Three: Perplexing") return "Tower Four: Chaos";
  if (tower == "Tower Four: Chaos") return kLastTower;
  return {};
}

// What the player is told on leaving a conquered tower: the tower he
// conquered, and the next one only when there is one.
std::string ConqueredMessage(const std::string& conquered, const std::string& next) {
  const std::string opening = "Unbelievable! Little Pimkin has conquered \"" + conquered + "\"! ";
  if (next.empty())
    return opening +
           "As Pimkin steps on the exit, he finds himself back before the towers, proud of "
           "every puzzle he has solved! He thinks of his brothers and sisters and smiles, then "
           "sets off to find his next adventure...";
  return opening +
         "As Pimkin steps on the exit, he finds himself instantly whisked away to the next "
         "tower! As he enters \"" +
         next +
         "\" he shakes with the fear of the new puzzles and perils he is sure to find here! He "
         "thinks of his brothers and sisters and their freedom, then steps boldly forward into "
         "the new tower...";
}

// Text centred across the canvas with its top at `top` (clipped, never wrapped).
void CentredText(platform::Surface& canvas, int top, const std::string& text,
                 const platform::FontSpec& font) {
  // When the text is wider than the canvas, x goes negative and both ends are cut off.
  const int x = (canvas.Width() - platform::TextWidth(font, text)) / 2;
  canvas.Text(x, top, text, font, platform::kWhite);
}

}  // namespace

CongratsForm::CongratsForm() : Form("CongratsForm", platform::WindowStyle::FullScreen) {}

CongratsForm& TheCongratsForm() {
  static CongratsForm form;
  return form;
}

void CongratsForm::Form_Load() {
  SetCaption("Congratulations!");
  SetBackColor(kGrey);
  const int W = ScaleWidth(), H = ScaleHeight();
  Screen = new platform::PictureBox(Client(), 0, 0, W, H);
  Screen->Picture().Clear(kGrey);

  const int bw = platform::TwipsToPixels(3015), bh = platform::TwipsToPixels(615);
  Command1 = platform::MakeButton(Client(), (W - bw) / 2, H - 2 * bh, bw, bh, "Continue",
                                  [this] { Command1_Click(); },
                                  platform::FontSpec{"Times New Roman", 20.25, true});
  Command1->raise();

  PicUfo[1] = platform::LoadPicture(platform::AppPath("\\images\\starstrip.jpg"));
  PicUfo[0] = platform::LoadPicture(platform::AppPath("\\images\\starstripmask.jpg"));
  // PicUfo[5] must hold the hero when DrawCongratsBackground runs, because that call draws the
  // hero and then replaces it with the finished background.
  PicUfo[5] = platform::LoadPicture(platform::AppPath("\\images\\pimkin3.jpg"));
  StarHeight = 20;
  StarWidth = 20;
  DrawCongratsBackground();

  Timer1 = NewTimer(500, true, [this] { SpawnStarBurst(); });
  StarTimer = NewTimer(1, true, [this] { StarTimer_Timer(); });
}

void CongratsForm::DrawCongratsBackground() {
  platform::Randomize();
  platform::Surface& screen = Screen->Picture();
  screen.Clear(kGrey);
  const int W = screen.Width(), H = screen.Height();

  PicUfo[4] = platform::LoadPicture(platform::AppPath("\\images\\skyback.jpg"));
  platform::Surface& canvas = PicUfo[3];
  canvas = platform::Surface(W, H);
  platform::StretchBlt(canvas, 0, 0, W, H, PicUfo[4], 0, 0, PicUfo[4].Width(),
                       PicUfo[4].Height(), platform::SRCCOPY);
  const platform::Surface& hero = PicUfo[5];
  platform::BitBlt(canvas, (W - hero.Width()) / 2, (H - hero.Height()) / 2, hero.Width(),
                   hero.Height(), hero, 0, 0, platform::SRCCOPY);

  // Clearing the pool drops stars left from an earlier ceremony. StarFrame is not reset.
  StarActive = {};
  StarBurst = 1;

  const platform::FontSpec font{"Times New Roman", 30};
  // The first line sits a tenth of the height down, rounded, so H 768 gives 77. The trimmed,
  // quoted tower name goes one text height below it.
  const int top = Nearest(0.1 * H);
  CentredText(canvas, top, "You Did It! Little Pimkin has completed", font);
  CentredText(canvas, top + platform::TextHeight(font),
              "\"" + platform::Trim(core::TowerName) + "\"", font);

  platform::BitBlt(screen, 0, 0, W, H, canvas, 0, 0, platform::SRCCOPY);
  // Each StarTimer tick restores the screen from this copy before drawing the stars.
  PicUfo[5] = platform::Surface(W, H);
  platform::BitBlt(PicUfo[5], 0, 0, W, H, screen, 0, 0, platform::SRCCOPY);
  Screen->Refresh();
}

void CongratsForm::SpawnStarBurst() {
  platform::Randomize();
  const double W = Screen->Picture().Width(), H = Screen->Picture().Height();
  // The burst point lies in the middle 60% of each axis. With W 800, x runs from 160 to 639.
  const int x = static_cast<int>(platform::Int(platform::Rnd() * W * 0.6 + W * 0.2));
  const int y = static_cast<int>(platform::Int(platform::Rnd() * H * 0.6 + H * 0.2));
  BurstSize = 20;
  for (int i = 1; i <= BurstSize; ++i) {
    // Burst b fills slots 20(b-1)+1 to 20b, so the eighth burst fills 141 to 160. StarBurst then
    // wraps to 1, and the oldest burst is overwritten.
    const int s = BurstSize * (StarBurst - 1) + i;
    StarX[s] = x;
    StarY[s] = y;
    // The upward speed runs from -14 to 15, and the sideways speed from -19 to 20.
    StarVY[s] = static_cast<int32_t>(platform::Int(platform::Rnd() * 30 + 1)) - 15;
    StarVX[s] = static_cast<int32_t>(platform::Int(platform::Rnd() * 40 + 1)) - 20;
    StarActive[s] = true;
    // Age 0 keeps a new star still for one tick, so it is first drawn at the burst point.
    StarAge[s] = 0;
  }
  ++StarBurst;
  if (StarBurst > kStarSlots / BurstSize) StarBurst = 1;
}

void CongratsForm::StarTimer_Timer() {
  // A tick that arrives after unload has no picture box to draw on.
  if (!IsLoaded()) return;
  platform::Surface& screen = Screen->Picture();
  const int W = screen.Width(), H = screen.Height();
  for (int s = 1; s <= kStarSlots; ++s) {
    if (!StarActive[s] || StarAge[s] <= 0) continue;
    StarX[s] += StarVX[s];
    // A positive vertical speed moves the star up, and each tick lowers it by one, so stars rise,
    // slow and fall.
    StarY[s] -= StarVY[s];
    --StarVY[s];
  }

  // Restoring the kept picture erases every star's old position before any star is redrawn.
  platform::BitBlt(screen, 0, 0, W, H, PicUfo[5], 0, 0, platform::SRCCOPY);

  const platform::Surface& mask = PicUfo[0];
  const platform::Surface& strip = PicUfo[1];
  const double frameW = strip.Width() / static_cast<double>(kStripFrames);
  // All stars show one frame. A strip 100 wide gives frames 20 wide, and frame 3 starts at 40.
  const int sx = Nearest(frameW * (StarFrame - 1)), sw = Nearest(frameW);
  for (int s = 1; s <= kStarSlots; ++s) {
    if (!StarActive[s]) continue;
    platform::StretchBlt(screen, StarX[s], StarY[s], StarWidth, StarHeight, mask, sx, 0, sw,
                         mask.Height(), platform::SRCAND);
    platform::StretchBlt(screen, StarX[s], StarY[s], StarWidth, StarHeight, strip, sx, 0, sw,
                         strip.Height(), platform::SRCPAINT);
    ++StarAge[s];
    // A star is dropped once it lies wholly off any edge, after it has been drawn this tick.
    if (StarX[s] > W || StarX[s] < -StarWidth || StarY[s] < -StarHeight || StarY[s] > H)
      StarActive[s] = false;
  }
  if (++StarFrame > kStripFrames) StarFrame = 1;
  Screen->Refresh();
}

void CongratsForm::Command1_Click() {
  if (core::TowerName == kLastTower) {
    platform::MsgBox(
        "INCREDIBLE!!!! YOU HAVE BEATEN THE FIVE TOWERS! Now return to the wizard and free the "
        "rest of your family!");
    core::GameWon = true;
    TheStoryForm().Show();  // tells the end story now that the game is won
  } else {
    const std::string old = core::TowerName;
    const std::string next = NextTower(old);
    if (!next.empty()) core::TowerName = next;  // a bonus tower keeps its name
    platform::MsgBox(ConqueredMessage(old, next));
    platform::Screen(platform::screen::kChooseTower).Show();
  }
  Unload();
}

void CongratsForm::Form_Unload() {
  Screen = nullptr;
  Command1 = nullptr;
  Timer1 = StarTimer = nullptr;
}

}  // namespace ceremony
