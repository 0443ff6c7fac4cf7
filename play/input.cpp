// The arrow keys and the hero's walk: a key press turns the hero and asks the
// arrival rules for a step; every main tick moves him a few pixels, and at
// the next cell the rules run again.
#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/key_repeat.h"
#include "platform/keys.h"
#include "play/game_form.h"

namespace play {

void GameForm::Form_KeyDown(int& keyCode, int /*shift*/) {
  // During the celebration any fresh key ends it. The keyboard's repeat of
  // an arrow held since the walk into the exit does not.
  if (WinTimer && WinTimer->Enabled()) {
    if (platform::KeyAutoRepeat()) return;
    WinTimer->SetEnabled(false);
    FinishLevel();
    return;
  }
  const bool moving = MovingUp || MovingDown || MovingLeft || MovingRight;
  if (moving && Sliding) return;  // no steering on the ice

  switch (keyCode) {
    case platform::vbKeyUp: Facing = kUp; break;
    case platform::vbKeyRight: Facing = kRight; break;
    case platform::vbKeyDown: Facing = kDown; break;
    case platform::vbKeyLeft: Facing = kLeft; break;
    default: break;
  }
  if (Jumping) return;  // in the air an arrow only turns him

  UpHeld = keyCode == platform::vbKeyUp;
  DownHeld = keyCode == platform::vbKeyDown;
  LeftHeld = keyCode == platform::vbKeyLeft;
  RightHeld = keyCode == platform::vbKeyRight;
  CheckMove();
}

void GameForm::Form_KeyUp(int& keyCode, int /*shift*/) {
  switch (keyCode) {
    case platform::vbKeyUp: UpHeld = false; break;
    case platform::vbKeyDown: DownHeld = false; break;
    case platform::vbKeyLeft: LeftHeld = false; break;
    case platform::vbKeyRight: RightHeld = false; break;
    default: break;
  }
}

void GameForm::StepPlayer() {
  if (Jumping || !(MovingUp || MovingDown || MovingLeft || MovingRight)) return;
  // Never off the board.
  if (PlayerX == 1) MovingLeft = false;
  if (PlayerX == 16) MovingRight = false;
  if (PlayerY == 15) MovingDown = false;
  if (PlayerY == 1) MovingUp = false;

  const int T = TileSize;
  const int x = PlayerX, y = PlayerY;
  const int s = PlayerSpeed;
  // A vertical step ends a tenth of a tile below the next cell's top.
  const double low = 0.1 * T;
  bool arrived = false;
  int newX = x, newY = y;
  int16_t arrivalPix = 0;
  bool* flag = nullptr;

  if (MovingUp) {
    flag = &MovingUp;
    PlayerPixY = static_cast<int16_t>(PlayerPixY - s);
    const double stop = BoardTop + T * (y - 2) + low;
    if (PlayerPixY <= stop) {
      arrived = true;
      newY = y - 1;
      arrivalPix = static_cast<int16_t>(platform::RoundHalfEven(stop));
    }
  } else if (MovingDown) {
    flag = &MovingDown;
    PlayerPixY = static_cast<int16_t>(PlayerPixY + s);
    const double stop = BoardTop + T * y + low;
    if (PlayerPixY >= stop) {
      arrived = true;
      newY = y + 1;
      arrivalPix = static_cast<int16_t>(platform::RoundHalfEven(stop));
    }
  } else if (MovingLeft) {
    flag = &MovingLeft;
    PlayerPixX = static_cast<int16_t>(PlayerPixX - s);
    const int stop = BoardLeft + T * (x - 2);
    if (PlayerPixX <= stop) {
      arrived = true;
      newX = x - 1;
      arrivalPix = static_cast<int16_t>(stop);
    }
  } else if (MovingRight) {
    flag = &MovingRight;
    PlayerPixX = static_cast<int16_t>(PlayerPixX + s);
    const int stop = BoardLeft + T * x;
    if (PlayerPixX >= stop) {
      arrived = true;
      newX = x + 1;
      arrivalPix = static_cast<int16_t>(stop);
    }
  }

  if (arrived) {
    // The floor he leaves: cracked wood gives way to water, cracked stone to a pit.
    core::LevelRecord& rec = core::LevelRec;
    if (rec.Terrain(x, y) == "CW") {
      rec.Terrain.Set(x, y, "WA");
      LevelHasWater = true;
      RedrawFloorCell(x, y);
    }
    if (rec.Terrain(x, y) == "CS") {
      rec.Terrain.Set(x, y, "P5");
      ShowFloorCrumble(x, y);
    }
    if (newY != y) {
      PlayerY = static_cast<int16_t>(newY);
      PlayerPixY = arrivalPix;
    } else {
      PlayerX = static_cast<int16_t>(newX);
      PlayerPixX = arrivalPix;
    }
    if (!Sliding) *flag = false;
    CheckMove();
    if (!IsLoaded()) return;
    if (!Sliding) *flag = false;
    if (core::LevelDone) return;
  }

  if (Shrinking && MotionTimer) MotionTimer->SetEnabled(false);
}

}  // namespace play
