// Sound effects on one channel and the background tune's three commands.
// Runs on SDL's dummy audio device; the WAV and MIDI files are made here.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "core/audio.h"
#include "core/shared_state.h"
#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/call_logs.h"
#include "platform/files.h"
#include "platform/msgbox.h"

namespace {

using namespace platform;

void Append16(QByteArray& b, uint16_t v) {
  b.append(char(v & 0xFF));
  b.append(char(v >> 8));
}
void Append32(QByteArray& b, uint32_t v) {
  Append16(b, uint16_t(v & 0xFFFF));
  Append16(b, uint16_t(v >> 16));
}
void Append32BigEndian(QByteArray& b, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b.append(char((v >> shift) & 0xFF));
}

// A second of a quiet square wave, 8 kHz mono 16-bit PCM.
QByteArray Wave() {
  const uint32_t samples = 8000;
  QByteArray b("RIFF");
  Append32(b, 36 + samples * 2);
  b.append("WAVEfmt ");
  Append32(b, 16);
  Append16(b, 1);
  Append16(b, 1);
  Append32(b, 8000);
  Append32(b, 16000);
  Append16(b, 2);
  Append16(b, 16);
  b.append("data");
  Append32(b, samples * 2);
  for (uint32_t i = 0; i < samples; ++i) Append16(b, (i / 20) % 2 ? 0x0800 : 0xF800);
  return b;
}

// One long note on a piano: a one-track MIDI file.
QByteArray Tune() {
  const QByteArray events = QByteArray::fromHex(
      "00c000"      // program change: piano
      "00903c64"    // note on, middle C
      "8f00803c00"  // after 1920 ticks: note off
      "00ff2f00");  // end of track
  QByteArray b("MThd");
  Append32BigEndian(b, 6);
  b.append(QByteArray::fromHex("000000010060"));  // format 0, one track, 96 ticks a beat
  b.append("MTrk");
  Append32BigEndian(b, uint32_t(events.size()));
  b.append(events);
  return b;
}

class PlatformAudio : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    SetProgramFolder(temp_.path().toStdString());
    Put("sounds/Harp.WAV", Wave());
    Put("sounds/boom.wav", Wave());
    Put("sounds/broken.wav", "not a sound");
    Put("my tunes/title tune.mid", Tune());
    Put("sounds/broken.mid", "not a tune");
    ResumeAudio();  // a title of an earlier test may have held it
    MciSendString("CLOSE BGM");
    ClearAudioLog();
  }
  void TearDown() override {
    MciSendString("CLOSE BGM");
    ClearAudioLog();
    SetProgramFolder("");
  }
  void Put(const QString& rel, const QByteArray& bytes) {
    QString path = temp_.path() + '/' + rel;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir temp_;
};

TEST_F(PlatformAudio, EffectsShareOneChannel) {
  PlayWave(AppPath("\\sounds\\harp.wav"));
  PlayWave(AppPath("\\sounds\\boom.wav"));
  PlayWave(AppPath("\\sounds\\broken.wav"));
  PlayWave(AppPath("\\sounds\\missing.wav"));
  EXPECT_EQ(Mix_Playing(-1), 1) << "a new effect must cut off the one playing";
  PlayWave(AppPath("\\sounds\\harp.wav"));  // from the cache
  EXPECT_EQ(Mix_Playing(-1), 1);
  const std::vector<std::string> expected = {"wave harp.wav", "wave boom.wav", "wave broken.wav",
                                             "wave missing.wav", "wave harp.wav"};
  EXPECT_EQ(AudioLog(), expected);
  Mix_HaltChannel(-1);
}

// Sounds read ahead of play still play once their files are gone: playing
// one reads nothing.
TEST_F(PlatformAudio, PreloadedSoundsNeedNoFileWhenPlayed) {
  Put("sounds/zing.wav", Wave());
  PreloadWaves("\\sounds");
  ASSERT_TRUE(QFile::remove(temp_.path() + "/sounds/zing.wav"));
  PlayWave(AppPath("\\sounds\\zing.wav"));
  EXPECT_EQ(Mix_Playing(0), 1);
  Mix_HaltChannel(-1);
}

TEST_F(PlatformAudio, MusicCommandsInTurn) {
  const std::string tune = "OPEN \"" + AppPath("\\my tunes\\title tune.mid") + "\" TYPE SEQUENCER ALIAS BGM";
  struct Step {
    std::string command;
    bool ok;
    bool playing;
  };
  const Step steps[] = {
      {"PLAY BGM from 0", false, false},  // nothing open
      {"CLOSE BGM", false, false},
      {"OPEN \"" + AppPath("\\sounds\\missing.mid") + "\" TYPE SEQUENCER ALIAS BGM", false, false},
      {"OPEN \"" + AppPath("\\sounds\\broken.mid") + "\" TYPE SEQUENCER ALIAS BGM", false, false},
      {tune, true, false},
      {tune, false, false},  // the alias is taken while a tune is open
      {"play bgm FROM 0", true, true},
      {"PLAY BGM from 0", true, true},  // again from the start
      {"CLOSE BGM", true, false},
      {"CLOSE BGM", false, false},
      {"open \"" + AppPath("\\my tunes\\title tune.mid") + "\" type sequencer alias bgm", true, false},
      {"  PLAY   BGM from 0  ", true, true},
      {"CLOSE BGM", true, false},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(MciSendString(s.command) == 0, s.ok) << s.command;
    EXPECT_EQ(MusicIsPlayingForTesting(), s.playing) << s.command;
  }
  ASSERT_EQ(AudioLog().size(), std::size(steps));
  for (size_t i = 0; i < std::size(steps); ++i) EXPECT_EQ(AudioLog()[i], "mci " + steps[i].command);
}

// While the sound is held, commands are taken at once and the slow part waits
// for ResumeAudio; an effect resumes by itself.
TEST_F(PlatformAudio, HeldCommandsTakeEffectWhenResumed) {
  const std::string open = "OPEN \"" + AppPath("\\my tunes\\title tune.mid") + "\" TYPE SEQUENCER ALIAS BGM";
  const std::string openBroken = "OPEN \"" + AppPath("\\sounds\\broken.mid") + "\" TYPE SEQUENCER ALIAS BGM";
  const std::string openMissing = "OPEN \"" + AppPath("\\sounds\\missing.mid") + "\" TYPE SEQUENCER ALIAS BGM";

  HoldAudio();
  EXPECT_NE(MciSendString(openMissing), 0);
  EXPECT_EQ(MciSendString(open), 0);
  EXPECT_NE(MciSendString(open), 0) << "the alias is taken while a tune waits";
  EXPECT_EQ(MciSendString("PLAY BGM from 0"), 0);
  EXPECT_FALSE(MusicIsPlayingForTesting());
  ResumeAudio();
  EXPECT_TRUE(MusicIsPlayingForTesting());
  EXPECT_EQ(MciSendString("CLOSE BGM"), 0);

  HoldAudio();  // a tune closed before it was heard is never heard
  EXPECT_EQ(MciSendString(open), 0);
  EXPECT_EQ(MciSendString("PLAY BGM from 0"), 0);
  EXPECT_EQ(MciSendString("CLOSE BGM"), 0);
  ResumeAudio();
  EXPECT_FALSE(MusicIsPlayingForTesting());
  EXPECT_NE(MciSendString("CLOSE BGM"), 0);

  HoldAudio();  // a tune that cannot be decoded stays silent
  EXPECT_EQ(MciSendString(openBroken), 0);
  EXPECT_EQ(MciSendString("PLAY BGM from 0"), 0);
  ResumeAudio();
  EXPECT_FALSE(MusicIsPlayingForTesting());
  EXPECT_NE(MciSendString("CLOSE BGM"), 0);

  HoldAudio();  // an effect does not wait
  EXPECT_EQ(MciSendString(open), 0);
  EXPECT_EQ(MciSendString("PLAY BGM from 0"), 0);
  PlayWave(AppPath("\\sounds\\boom.wav"));
  EXPECT_TRUE(MusicIsPlayingForTesting());
  EXPECT_EQ(Mix_Playing(0), 1);
  Mix_HaltChannel(-1);
}

TEST_F(PlatformAudio, OtherCommandsAreRefused) {
  const std::string path = AppPath("\\my tunes\\title tune.mid");
  const std::string refused[] = {
      "",
      "STOP BGM",
      "PLAY BGM",
      "PLAY BGM from 5",
      "PLAY OTHER from 0",
      "OPEN " + path + " TYPE SEQUENCER ALIAS BGM",  // unquoted
      "OPEN \"" + path,                              // unterminated
      "OPEN \"" + path + "\" TYPE WAVEAUDIO ALIAS BGM",
      "OPEN \"" + path + "\" TYPE SEQUENCER ALIAS BGM WAIT",
      "OPEN \"" + path + "\" TYPE SEQUENCER ALIAS \"BGM\"",
  };
  for (const std::string& command : refused) {
    EXPECT_NE(MciSendString(command), 0) << command;
    EXPECT_FALSE(MusicIsPlayingForTesting()) << command;
  }
  EXPECT_NE(MciSendString("CLOSE BGM"), 0) << "none of them opened a tune";
}

// The tune plays through FluidSynth with a soundfont from the system, whatever
// the environment says.
TEST_F(PlatformAudio, MidiUsesTheSystemSoundfont) {
  ASSERT_EQ(MciSendString("OPEN \"" + AppPath("\\my tunes\\title tune.mid") + "\" TYPE SEQUENCER ALIAS BGM"), 0);
  const char* fonts = Mix_GetSoundFonts();
  ASSERT_NE(fonts, nullptr);
  EXPECT_EQ(std::strncmp(fonts, "/usr/share/sounds/sf2/", 22), 0) << fonts;
  EXPECT_TRUE(Mix_HasMusicDecoder("FLUIDSYNTH"));
}

// A tune counts as playing only once it has opened: after a tune that could
// not be opened, StopMusic has nothing to close, and the next screen that
// plays its tune only when none is open gets to play it.
TEST_F(PlatformAudio, MusicPlayingOnlyWhenTheTuneOpened) {
  struct Case {
    const char* tune;
    bool opens;
  };
  for (const Case c : {Case{"\\my tunes\\title tune.mid", true},
                       Case{"\\sounds\\missing.mid", false},
                       Case{"\\sounds\\broken.wav", false}}) {
    core::MusicPlaying = false;
    core::PlayMusic(c.tune);
    EXPECT_EQ(core::MusicPlaying, c.opens) << c.tune;
    ClearAudioLog();
    core::StopMusic();
    EXPECT_EQ(AudioLog().size(), c.opens ? 1u : 0u) << c.tune;
    EXPECT_FALSE(core::MusicPlaying);
  }
}

// The game itself keeps no record of its sounds, boxes and browser calls:
// only a test program that asks for the logs gets them.
TEST_F(PlatformAudio, CallsAreLoggedForTestsOnly) {
  SetMsgBoxResponder([](const MsgBoxCall&) { return vbOK; });
  SetBrowserForTesting([](const std::string&) { return true; });
  ClearMsgBoxLog();
  ClearBrowserLog();
  for (const bool kept : {false, true}) {
    KeepCallLogsForTesting(kept);
    PlayWave(AppPath("\\sounds\\boom.wav"));
    MciSendString("CLOSE BGM");
    MsgBox("Hello");
    OpenDocument(AppPath("\\sounds\\boom.wav"));
    EXPECT_EQ(AudioLog().size(), kept ? 2u : 0u);
    EXPECT_EQ(MsgBoxLog().size(), kept ? 1u : 0u);
    EXPECT_EQ(BrowserLog().size(), kept ? 1u : 0u);
  }
  KeepCallLogsForTesting(true);
  SetMsgBoxResponder(nullptr);
  SetBrowserForTesting(nullptr);
  ClearMsgBoxLog();
  ClearBrowserLog();
}

}  // namespace
