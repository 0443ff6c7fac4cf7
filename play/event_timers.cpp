// The puzzle screen's slower timers: the shrink and zap countdown, the level
// clock, the item glint and walking frames, the trapdoors' two-second beat and
// the open exit's animation. They change the play state; the main tick draws.
#include "platform/surface.h"
#include "play/game_form.h"

namespace play {

void GameForm::EventTimer_Timer() {
  if (!IsLoaded()) return;
  const int T = TileSize;
  if (Shrinking && ShrinkSize > 0) {
    // The cell under the hero shows through as he shrinks (the pit he fell
    // into); the next main tick covers it again.
    if (!ExitOpen && !Zapping)
      platform::BitBlt(GameBox->Picture(), PlayerPixX, PlayerPixY, T, T, PlayerPic[2], 0, 0,
                       platform::SRCCOPY);
    --ShrinkSize;
  }
  if (Zapping) {
    ++ZapSize;
    ZapColour -= 5;
  }
  if (ShrinkSize > 0) return;
  ShrinkSize = 0;
  // A lost attempt ends in the lose screen only: it is never cleared.
  if (PlayerLost)
    ShowLose();
  else if (PlayerWon)
    ShowCleared();
}

void GameForm::GameTimer_Timer() {
  ++LevelSeconds;
  if (GlintPhase == 0 && LevelSeconds % 5 == 0) GlintStep = 1;
}

void GameForm::MotionTimer_Timer() {
  GlintPhase = static_cast<int16_t>(GlintPhase + GlintStep);
  if (GlintPhase == 3) GlintStep = -1;
  if (GlintPhase == 0) GlintStep = 0;

  if ((MovingUp || MovingDown || MovingLeft || MovingRight) && !Sliding) {
    ++WalkFrame;
    if (WalkFrame > WalkBase + 4) WalkFrame = WalkBase;
  }
}

void GameForm::TrapDoorTimer_Timer() {
  if (TrapState == 1)
    TrapState = 2;
  else if (TrapState == 3)
    TrapState = 4;
}

void GameForm::AnimTimer_Timer() {
  if (!ExitOpen) return;
  const int T = TileSize;
  const int x = T * (ExitX - 1), y = T * (ExitY - 1);
  const platform::Surface& mask = ExitPic[0];
  const platform::Surface& strip = ExitPic[1];
  platform::StretchBlt(ScreenHold1, x, y, T, T, mask, 0, 0, mask.Width(), mask.Height(),
                       platform::SRCAND);
  platform::StretchBlt(ScreenHold1, x, y, T, T, strip, ExitFrameWidth * ExitFrame, 0,
                       ExitFrameWidth, strip.Height(), platform::SRCPAINT);
  ExitFrame = static_cast<int16_t>(ExitFrame + ExitFrameStep);
  if (ExitFrame > 4)
    ExitFrameStep = -1;
  else if (ExitFrame < 1)
    ExitFrameStep = 1;
}

}  // namespace play
