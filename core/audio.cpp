#include "core/audio.h"

#include "core/shared_state.h"
#include "platform/audio.h"
#include "platform/files.h"

namespace core {

void PlaySoundEffect(const std::string& sound) {
  if (!SoundOn) return;
  std::string rel = sound;
  if (rel.find('\\') == std::string::npos && rel.find('/') == std::string::npos)
    rel = "\\sounds\\" + rel + ".wav";
  platform::PlayWave(platform::AppPath(rel));
}

void PlayMusic(const std::string& tune) {
  const int opened =
      platform::MciSendString("OPEN \"" + platform::AppPath(tune) + "\" TYPE SEQUENCER ALIAS BGM");
  platform::MciSendString("PLAY BGM from 0");
  // A tune that did not open leaves nothing to close. One already open
  // refuses the second OPEN and plays again from its start: a tune is open.
  if (opened == 0 || opened == platform::kMciDuplicateAlias) MusicPlaying = true;
}

void StopMusic() {
  if (!MusicPlaying) return;
  platform::MciSendString("CLOSE BGM");
  MusicPlaying = false;
}

}  // namespace core
