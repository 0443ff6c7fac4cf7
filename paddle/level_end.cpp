// The end of a paddle attempt. A miss: the hero vanishes, "You Lose", and
// the level grid comes back. The open exit: the hero vanishes into it, the
// frame freezes, the cleared banner shows, the level is recorded and
// "Continue--->" leads on to the tower ceremony or the level grid.
#include "core/audio.h"
#include "core/shared_state.h"
#include "paddle/breakout_form.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/screens.h"
#include "platform/surface.h"
#include "play/records.h"

namespace paddle {

namespace {
int Nearest(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }
}  // namespace

void BreakoutForm::KillPlayer() {
  if (Shrinking) return;
  Shrinking = true;
  ShrinkSize = static_cast<int16_t>(Nearest(TileSize));
  PlayerLost = true;
}

void BreakoutForm::ShowLose() {
  for (platform::Timer* t : {MotionTimer, AnimTimer, EventTimer, MainTimer}) t->SetEnabled(false);
  AttemptOver = true;
  platform::MsgBox("You Lose");
  if (!IsLoaded()) return;
  ExitTimer->SetEnabled(true);
  platform::Screen(platform::screen::kChooseLevel2).Show();
}

void BreakoutForm::ExitTimer_Timer() { Unload(); }

void BreakoutForm::ShowCleared() {
  if (core::LevelDone) return;
  core::LevelDone = true;
  AttemptOver = true;
  for (platform::Timer* t : {MotionTimer, AnimTimer, EventTimer, GameTimer, MainTimer})
    t->SetEnabled(false);
  platform::Randomize();
  core::PlaySoundEffect("fanfare");
  LoadImage = platform::LoadPicture(platform::AppPath("\\images\\clearedbanner.jpg"));
  PicUfo[2] = LoadImage;
  PicUfo[1] = platform::LoadPicture(platform::AppPath("\\images\\clearedbannermask.jpg"));
  WinTimer->SetEnabled(true);
}

void BreakoutForm::WinTimer_Timer() {
  WinTimer->SetEnabled(false);
  FinishLevel();
}

void BreakoutForm::FinishLevel() {
  const double W = ScaleWidth(), H = ScaleHeight();
  platform::Surface& window = FormPicture->Picture();
  const platform::Surface& mask = PicUfo[1];
  const platform::Surface& banner = PicUfo[2];
  const int x = Nearest(0.2 * W), y = Nearest(0.2 * H);
  const int w = Nearest(0.6 * W), h = Nearest(0.6 * H);
  platform::StretchBlt(window, x, y, w, h, mask, 0, 0, mask.Width(), mask.Height(),
                       platform::SRCAND);
  platform::StretchBlt(window, x, y, w, h, banner, 0, 0, mask.Width(), banner.Height(),
                       platform::SRCPAINT);
  FormPicture->Refresh();

  Frame1->hide();
  Command1->move(static_cast<int>(W) - Command1->width(),
                 static_cast<int>(H) - 2 * Command1->height());
  Command1->show();
  Command1->raise();

  play::RecordClearedLevel(IsVisible(), List1, List2, LevelSeconds);
}

void BreakoutForm::Command1_Click() {
  if (core::TowerCompleted)
    platform::ShowScreen(platform::Screen(platform::screen::kCongratsForm), *this);
  else
    platform::ShowScreen(platform::Screen(platform::screen::kChooseLevel2), *this);
}

}  // namespace paddle
