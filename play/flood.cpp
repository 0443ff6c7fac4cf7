// The flood button turns the rock to water, things that fall into water
// splash (a crate becomes a bridge), and cracked stone that gives way shows
// its new pit.
#include <string>

#include "core/audio.h"
#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/clock.h"
#include "play/game_form.h"

namespace play {

void GameForm::FloodLevel() {
  // Every arrival asks afresh; only a wait below can abandon it.
  ArrivalAbandoned = false;
  if (Flooded) return;
  auto& rec = core::LevelRec;
  Flooded = true;
  FloodSplashMode = true;
  LevelHasWater = true;

  // Where the hero stood when he pressed the button, and which attempt this is.
  const uint32_t attempt = AttemptSerial;
  const int16_t heroX = PlayerX, heroY = PlayerY;
  const bool wasMoving = MovingUp || MovingDown || MovingLeft || MovingRight;
  const bool wasJumping = Jumping;
  const auto sameAttempt = [&] {
    return IsLoaded() && AttemptSerial == attempt && Flooded && MainTimer && MainTimer->Enabled();
  };

  // Sliding crates finish their slide before any rock turns to water. Other
  // events run meanwhile; a loss, a restart, a cleared level or a closed
  // screen ends the wait, and the flood is dropped.
  for (int k = 1; k <= MoverSlots && k <= 10; ++k) {
    if (!MoverActive[k] || MoverKind[k] != "WC") continue;
    while (MoverActive[k] && sameAttempt()) platform::DoEvents();
    if (!sameAttempt()) {
      ArrivalAbandoned = true;
      return;
    }
  }
  ArrivalAbandoned = PlayerX != heroX || PlayerY != heroY || Jumping != wasJumping ||
                     (MovingUp || MovingDown || MovingLeft || MovingRight) != wasMoving;

  for (int x = 1; x <= 16; ++x) {
    for (int y = 1; y <= 15; ++y) {
      if (rec.Terrain(x, y) != "RO") continue;
      const std::string obj = rec.Objects(x, y);
      if (obj == "EX" || obj == "FB") continue;
      if (obj == "WC") {
        rec.Objects.Set(x, y, "");
        rec.Terrain.Set(x, y, "WO");
        RedrawFloorCell(x, y);
      } else {
        rec.Objects.Set(x, y, "");
        rec.Terrain.Set(x, y, "WA");
        RedrawFloorCell(x, y);
        SplashKind = "  ";
        SX = static_cast<int16_t>(x);
        SY = static_cast<int16_t>(y);
        Splash();
      }
      ObjectBaked(x, y) = false;
    }
  }
  core::PlaySoundEffect("\\sounds\\splash.wav");
  ExitOpen = true;
  if (LightsOut)
    ScreenHold1.FillBox(0, 0, ScreenHold1.Width() - 1, ScreenHold1.Height() - 1, platform::kBlack);
}

void GameForm::Splash() {
  auto& rec = core::LevelRec;
  const bool fromFlood = platform::Trim(SplashKind).empty();
  if (!fromFlood && Flooded) {
    FloodSplashMode = false;
    SplashSlot = 1;
  }
  if (core::Effects[core::kSplashEffects]) StartSplashDrops();

  if (SplashKind == "WC") {
    // The crate floats as a bridge: the plain wooden tile, straight from the
    // floor strip.
    rec.Objects.Set(SX, SY, "");
    rec.Terrain.Set(SX, SY, "WO");
    const int T = TileSize, S = PicUfo[0].Width();
    platform::StretchBlt(ScreenHold1, T * (SX - 1), T * (SY - 1), T, T, FloorTileHold, 16 * S, 0, S,
                         PicUfo[0].Height(), platform::SRCCOPY);
  } else if (SplashKind == "PL") {
    if (AnimTimer) AnimTimer->SetEnabled(false);
    if (EventTimer) EventTimer->SetEnabled(false);
    PlayerLost = true;
    PlayerSplashSlot = SplashSlot;
    if (!core::Effects[core::kSplashEffects]) ShowLose();
  }

  ++SplashSlot;
  if (FloodSplashMode) {
    if (SplashSlot > 250) SplashSlot = 1;
  } else {
    if (SplashSlot > 10) SplashSlot = 1;
    core::PlaySoundEffect("\\sounds\\splash.wav");
  }
}

void GameForm::ShowFloorCrumble(int x, int y) {
  const int T = TileSize;
  if (LightsOut) {
    ScreenHold1.FillBox(T * (x - 1), T * (y - 1), T * (x - 1) + T, T * (y - 1) + T, platform::kBlack);
  } else {
    for (int cx = x - 1; cx <= x + 1; ++cx)
      for (int cy = y - 1; cy <= y + 1; ++cy)
        if (cx >= 1 && cx <= 16 && cy >= 1 && cy <= 15 && core::LevelRec.Terrain(cx, cy) == "P5")
          RedrawFloorCell(cx, cy);
  }
  core::PlaySoundEffect("\\sounds\\floorcrumble.wav");
}

}  // namespace play
