/*
 * Puts every shared field back to the value it has when the run starts, which clears the strings,
 * the level record and the set of troubles already told.
 */
#include "core/shared_state.h"

namespace core {

void ResetSharedState() {
  CurrentTower = 0;
  SelectedLevel = 0;
  LevelPath.clear();
  LevelName.clear();
  TowerName.clear();
  TimesIndex = 0;
  TowerCompleted = GameWon = LevelDone = RemixMode = false;
  RemixVariant = 0;
  SoundOn = MusicOn = MusicPlaying = false;
  // Slot 0 is cleared as well.
  Effects.fill(false);
  NewGameStarted = false;
  PlayerName.clear();
  SaveFilePath.clear();
  SavePasswordLine.clear();
  PasswordText.clear();
  SaveGameComplete = UnlockAll = false;
  ChosenHero = 0;
  LevelRec.Clear();
  ToldSaveTroubles.clear();
  StarHeight = StarWidth = 0;
}

}  // namespace core
