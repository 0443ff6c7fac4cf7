#pragma once
// Sound effects and the one background tune, as every screen uses them.
#include <string>

namespace core {

// Plays a WAV from the sounds folder ("bonk" or "\sounds\bonk.wav") while
// sound is on; a new effect cuts off the one playing.
void PlaySoundEffect(const std::string& sound);

// Opens the tune ("\sounds\music_1.mid") as the sequencer "BGM" and plays it
// once from the start; sets MusicPlaying when the tune opened.
void PlayMusic(const std::string& tune);

// Closes the tune when one is open, and clears MusicPlaying.
void StopMusic();

}  // namespace core
