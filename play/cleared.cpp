// The cleared level: the records are written at once, then the frozen board
// shows fireworks and the growing banner (or the banner alone) until a fresh
// key or a click ends it; the board is wiped away and the screen hands over.
#include <algorithm>

#include "core/audio.h"
#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/screens.h"
#include "platform/surface.h"
#include "play/game_form.h"
#include "play/records.h"

namespace play {

namespace {

int Nearest(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

constexpr int kSparks = 50;
constexpr int kBannerTicks = 100;

// The colours a firework spark may take.
constexpr platform::Color kSparkColours[] = {0xFF,     0xFF00,   0xFF0000, 0xFFFF,
                                             0xFFFFFF, 0x80FF,   0xFF00FF, 0xFFFF80};

// The centre of the hero's square, where every spark starts.
int SparkStartX(const GameForm& f) { return Nearest(f.PlayerPixX + f.TileSize / 2.0); }
int SparkStartY(const GameForm& f) { return Nearest(f.PlayerPixY + f.TileSize / 2.0); }

// An even step from -20 to 18.
int16_t SparkStep() {
  const int k = 1 + static_cast<int>(platform::Int(platform::Rnd() * 20));
  return static_cast<int16_t>(2 * (10 - k));
}

}  // namespace

void GameForm::ShowCleared() {
  if (core::LevelDone || !IsLoaded()) return;
  core::LevelDone = true;
  for (platform::Timer* t :
       {MotionTimer, AnimTimer, EventTimer, TrapDoorTimer, GameTimer, MainTimer})
    t->SetEnabled(false);

  // The clear and its time go to disk now, so that every way out of the
  // banner keeps them: its key or click, the close box, a logout.
  if (!RecordClearedLevel(IsVisible(), List1, List2, LevelSeconds) || !IsLoaded()) return;

  // The board as it stood, frozen.
  const platform::Surface& board = GameBox->Picture();
  PicUfo[3] = platform::Surface(board.Width(), board.Height());
  platform::BitBlt(PicUfo[3], 0, 0, board.Width(), board.Height(), board, 0, 0,
                   platform::SRCCOPY);

  LoadImage = platform::LoadPicture(platform::AppPath("\\images\\clearedbanner.jpg"));
  PicUfo[2] = LoadImage;
  PicUfo[1] = platform::LoadPicture(platform::AppPath("\\images\\clearedbannermask.jpg"));
  BannerStep = Nearest(PicUfo[1].Width() / 50.0);

  Label2->hide();
  Label3->hide();
  platform::SetLabelText(Label1, "Press any key to continue...");
  Label5->hide();
  Label4->hide();

  if (core::Effects[core::kEndLevelAnimation]) {
    platform::Randomize();
    for (int i = 1; i <= kSparks; ++i) {
      FireworkX[i] = SparkStartX(*this);
      FireworkY[i] = SparkStartY(*this);
      FireworkColour[i] = kSparkColours[platform::Int(platform::Rnd() * 8)];
      FireworkDX[i] = SparkStep();
      FireworkDY[i] = SparkStep();
    }
  } else {
    // No fireworks: the banner stands alone in the middle of the window.
    GameBox->hide();
    const double FW = ScaleWidth(), FH = ScaleHeight();
    platform::Surface& window = FormPicture->Picture();
    const int x = Nearest(0.2 * FW), y = Nearest(0.2 * FH);
    const int w = Nearest(0.6 * FW), h = Nearest(0.6 * FH);
    platform::StretchBlt(window, x, y, w, h, PicUfo[1], 0, 0, PicUfo[1].Width(),
                         PicUfo[1].Height(), platform::SRCAND);
    platform::StretchBlt(window, x, y, w, h, PicUfo[2], 0, 0, PicUfo[2].Width(),
                         PicUfo[2].Height(), platform::SRCPAINT);
    FormPicture->Refresh();
  }

  WinTimer->SetEnabled(true);
  core::PlaySoundEffect("exit");
}

void GameForm::WinTimer_Timer() {
  if (!IsLoaded()) return;
  platform::Surface& board = GameBox->Picture();
  platform::BitBlt(board, 0, 0, board.Width(), board.Height(), PicUfo[3], 0, 0,
                   platform::SRCCOPY);
  if (!core::Effects[core::kEndLevelAnimation]) return;

  BannerTicks = std::min(BannerTicks + 1, kBannerTicks);
  const int FW = ScaleWidth(), FH = ScaleHeight();
  for (int i = 1; i <= kSparks; ++i) {
    board.FillCircle(FireworkX[i], FireworkY[i], 5, static_cast<platform::Color>(FireworkColour[i]));
    FireworkX[i] += FireworkDX[i];
    FireworkY[i] += FireworkDY[i];
    if (FireworkX[i] < 0 || FireworkX[i] > FW || FireworkY[i] > FH) {
      FireworkX[i] = SparkStartX(*this);
      FireworkY[i] = SparkStartY(*this);
    }
  }

  const platform::Surface& mask = PicUfo[1];
  const platform::Surface& banner = PicUfo[2];
  const int reveal = std::min(BannerStep * BannerTicks, mask.Width());
  const int x = Nearest(0.05 * FW), y = Nearest(0.2 * FH);
  const int w = Nearest(0.6 * FW), h = Nearest(0.6 * FH);
  platform::StretchBlt(board, x, y, w, h, mask, 0, 0, reveal, mask.Height(), platform::SRCAND);
  platform::StretchBlt(board, x, y, w, h, banner, 0, 0, reveal, banner.Height(),
                       platform::SRCPAINT);
  GameBox->Refresh();
}

void GameForm::Form_Click() {
  if (!WinTimer || !WinTimer->Enabled()) return;
  WinTimer->SetEnabled(false);
  FinishLevel();
}

void GameForm::GameBox_Click() { Form_Click(); }

void GameForm::FinishLevel() {
  // The board is wiped away from the right to the left.
  for (int w = GameBox->width(); w >= 1; --w) {
    GameBox->resize(w, GameBox->height());
    Window()->repaint();
  }
  GameBox->hide();
  Frame1->hide();
  Command1_Click();
}

void GameForm::Command1_Click() {
  if (core::TowerCompleted)
    platform::ShowScreen(platform::Screen(platform::screen::kCongratsForm), *this);
  else
    platform::ShowScreen(platform::Screen(platform::screen::kChooseLevel2), *this);
}

}  // namespace play
