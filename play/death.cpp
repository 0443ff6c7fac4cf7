// The two deaths that begin here: the zap of a zapper's beam, and the shrink
// that every death by falling, zapping, trapdoor or bomb starts.
#include "core/audio.h"
#include "platform/basic.h"
#include "platform/surface.h"
#include "play/game_form.h"

namespace play {

void GameForm::ZapPlayer(double x, double y) {
  StartZapSparks();
  ZapColour = 0xFFFFFF;
  ZapX = static_cast<int16_t>(platform::RoundHalfEven(x));
  ZapY = static_cast<int16_t>(platform::RoundHalfEven(y));
  ZapSize = 1;
  Zapping = true;
  KillPlayer();
  core::PlaySoundEffect("zap");
}

void GameForm::KillPlayer() {
  if (Shrinking) return;
  // What shows through under the shrinking hero: the floor beneath him as
  // the background holds it (a fall into a pit puts the pit's own picture
  // here afterwards).
  const int T = TileSize;
  platform::BitBlt(PlayerPic[2], 0, 0, T, T, ScreenHold1, PlayerPixX - BoardLeft,
                   PlayerPixY - BoardTop, platform::SRCCOPY);
  Shrinking = true;
  ShrinkSize = TileSize;
  PlayerLost = true;
}

}  // namespace play
