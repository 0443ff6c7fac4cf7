// The two deaths that begin here: the zap of a zapper's beam, and the shrink
// that every death by falling, zapping, trapdoor or bomb starts.
#include "core/audio.h"
#include "platform/basic.h"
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
  Shrinking = true;
  ShrinkSize = TileSize;
  PlayerLost = true;
}

}  // namespace play
