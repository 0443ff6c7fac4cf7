#pragma once
// Sound effects and the background tune.
//
// PlayWave plays one WAV file at a time: a new effect cuts off the one that is
// playing. MciSendString understands the three music commands the game sends:
//   OPEN "<path>" TYPE SEQUENCER ALIAS BGM   load a MIDI tune
//   PLAY BGM from 0                          play it once from the start
//   CLOSE BGM                                stop it and let it go
// Keywords ignore letter case. The path is only ever opened as a file.
//
// The audio device opens on first use. Without a device, or with a file that
// cannot be read, the game stays silent: nothing here ever reports an error
// to the player.
#include <string>
#include <vector>

namespace platform {

void PlayWave(const std::string& path);
// Opens the audio device and reads every WAV of the program's `folder`
// ("\\sounds") ahead of play, so that no effect waits for the device or its
// file when it is first played.
void PreloadWaves(const std::string& folder);

// Holds back the slow part of the sound (opening the audio device, reading
// the soundfont, decoding a tune) until ResumeAudio, so that a window can show
// its first picture without waiting for it. Meanwhile commands are taken and
// logged as usual: a tune whose file can be read opens (0), a PLAY of it
// answers 0 and the tune starts at ResumeAudio; a tune that cannot be decoded
// then stays silent. An effect, or reading the effects ahead, resumes first.
void HoldAudio();
void ResumeAudio();

// 0 when the command was carried out, non-zero otherwise (unknown command,
// missing or unreadable file, no tune open, no audio device).
int MciSendString(const std::string& command);
// Its answer to an OPEN while a tune is open under the alias already.
inline constexpr int kMciDuplicateAlias = 289;

// For tests: what was asked of the sound, in order: "wave <file name>" (lower
// case, no folder) for each PlayWave and "mci <command>" (as sent) for each
// MciSendString, kept only for tests (platform/call_logs.h).
const std::vector<std::string>& AudioLog();
void ClearAudioLog();
// True while the background tune is playing (not yet while held).
bool MusicIsPlayingForTesting();

}  // namespace platform
