// Taking a crate or a crystal off the board, with its pieces or its sparkle
// and its sound.
#include "core/audio.h"
#include "core/shared_state.h"
#include "play/game_form.h"

namespace play {

void GameForm::BreakCrate() {
  core::LevelRec.Objects.Set(static_cast<int>(TargetX), TargetY, "");
  if (core::Effects[core::kCrateExplosions]) StartCratePieces();
  core::PlaySoundEffect("\\sounds\\crumble.wav");
}

void GameForm::RemoveWithSparkle(int x, int y) {
  core::LevelRec.Objects.Set(x, y, "");
  StartSparkle(x, y);
  core::PlaySoundEffect("\\sounds\\crystal.wav");
}

}  // namespace play
