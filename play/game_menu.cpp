// The screen's Options menu: the hero's speed and the sound effects, for
// this visit of the screen only (never written to the settings file).
#include "core/shared_state.h"
#include "play/game_form.h"

namespace play {

void GameForm::mnuSpeed_Click(int index) {
  for (int i = 1; i <= 8; ++i)
    if (mnuSpeed[i]) mnuSpeed[i]->setChecked(i == index);
  PlayerSpeed = static_cast<int16_t>(index);
}

void GameForm::mnuSoundON_Click() {
  if (mnuSoundON) mnuSoundON->setChecked(true);
  if (mnuSoundOff) mnuSoundOff->setChecked(false);
  core::SoundOn = true;
}

void GameForm::mnuSoundOff_Click() {
  if (mnuSoundOff) mnuSoundOff->setChecked(true);
  if (mnuSoundON) mnuSoundON->setChecked(false);
  core::SoundOn = false;
}

}  // namespace play
