#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QDir>
#include <QFileInfo>
#include <map>
#include <optional>

#include "platform/basic.h"
#include "platform/call_logs.h"
#include "platform/files.h"

namespace platform {

namespace {

// Results in the manner of the old music command interface.
constexpr int kOk = 0;
constexpr int kUnrecognizedCommand = 261;
constexpr int kHardware = 262;
constexpr int kDeviceNotOpen = 263;
constexpr int kFileNotFound = 275;

// General MIDI soundfonts from the system, in order of preference.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

struct Audio {
  enum class Device { kUnopened, kReady, kSilent } device = Device::kUnopened;
  std::map<std::string, Mix_Chunk*> chunks;  // by path, kept for the whole run
  Mix_Music* tune = nullptr;
  std::string tune_bytes;  // the MIDI file, alive as long as `tune`
  // While held: a tune that has been opened (its file read, not yet decoded)
  // and whether it has been asked to play.
  bool held = false;
  bool tune_waiting = false;
  bool play_waiting = false;
  std::vector<std::string> log;
};

Audio& State() {
  static Audio audio;
  return audio;
}

bool DeviceReady() {
  Audio& a = State();
  if (a.device == Audio::Device::kUnopened) {
    a.device = Audio::Device::kSilent;
    // The program answers SIGTERM and SIGINT itself; SDL's own handlers would
    // only turn them into quit events that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    for (const char* font : kSoundFonts) {
      if (QFileInfo(font).isFile()) {
        Mix_SetSoundFonts(font);
        break;
      }
    }
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    // The device stays open for the whole run: the program always ends at
    // once (platform::EndProgram, platform::Fatal), and the system closes it.
    a.device = Audio::Device::kReady;
  }
  return a.device == Audio::Device::kReady;
}

// The file name without its folder, in lower case.
std::string LoggedName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return LCase(slash == std::string::npos ? path : path.substr(slash + 1));
}

Mix_Chunk* Chunk(const std::string& path) {
  Audio& a = State();
  auto found = a.chunks.find(path);
  if (found != a.chunks.end()) return found->second;
  std::optional<std::string> bytes = TryReadFileBytes(path);
  if (!bytes) return nullptr;
  // The chunk keeps its own copy of the decoded sound.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  if (chunk) a.chunks[path] = chunk;
  return chunk;
}

// One word or one quoted text of a command.
struct Token {
  std::string text;
  bool quoted = false;
};

std::optional<std::vector<Token>> Tokenize(const std::string& command) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (true) {
    while (i < command.size() && (command[i] == ' ' || command[i] == '\t')) ++i;
    if (i == command.size()) return tokens;
    if (command[i] == '"') {
      size_t close = command.find('"', i + 1);
      if (close == std::string::npos) return std::nullopt;
      tokens.push_back({command.substr(i + 1, close - i - 1), true});
      i = close + 1;
    } else {
      size_t end = command.find_first_of(" \t\"", i);
      if (end == std::string::npos) end = command.size();
      tokens.push_back({command.substr(i, end - i), false});
      i = end;
    }
  }
}

bool IsWord(const Token& token, const char* word) { return !token.quoted && UCase(token.text) == word; }

bool AreWords(const std::vector<Token>& tokens, size_t from, std::initializer_list<const char*> words) {
  if (tokens.size() != from + words.size()) return false;
  size_t i = from;
  for (const char* word : words)
    if (!IsWord(tokens[i++], word)) return false;
  return true;
}

void FreeTune() {
  Audio& a = State();
  a.tune_waiting = a.play_waiting = false;
  if (a.tune) {
    Mix_HaltMusic();
    Mix_FreeMusic(a.tune);
    a.tune = nullptr;
  }
  a.tune_bytes.clear();
}

// Decodes the tune read into `tune_bytes` (this reads the soundfont).
int DecodeTune() {
  Audio& a = State();
  a.tune = Mix_LoadMUS_RW(SDL_RWFromConstMem(a.tune_bytes.data(), static_cast<int>(a.tune_bytes.size())), 1);
  if (!a.tune) {
    a.tune_bytes.clear();
    return kFileNotFound;
  }
  return kOk;
}

int OpenTune(const std::string& path) {
  Audio& a = State();
  if (a.tune || a.tune_waiting) return kMciDuplicateAlias;
  if (!a.held && !DeviceReady()) return kHardware;
  std::optional<std::string> bytes = TryReadFileBytes(path);
  if (!bytes) return kFileNotFound;
  a.tune_bytes = std::move(*bytes);
  if (a.held) {
    a.tune_waiting = true;
    return kOk;
  }
  return DecodeTune();
}

int PlayTune() {
  Audio& a = State();
  if (a.tune_waiting) {
    a.play_waiting = true;
    return kOk;
  }
  if (!a.tune) return kDeviceNotOpen;
  // One pass from the start; the tune does not repeat.
  return Mix_PlayMusic(a.tune, 0) == 0 ? kOk : kHardware;
}

int CloseTune() {
  const Audio& a = State();
  if (!a.tune && !a.tune_waiting) return kDeviceNotOpen;
  FreeTune();
  return kOk;
}

}  // namespace

void HoldAudio() { State().held = true; }

void ResumeAudio() {
  Audio& a = State();
  if (!a.held) return;
  a.held = false;
  if (!a.tune_waiting) return;
  const bool play = a.play_waiting;
  a.tune_waiting = a.play_waiting = false;
  if (!DeviceReady() || DecodeTune() != kOk) {
    a.tune_bytes.clear();
    return;
  }
  if (play) PlayTune();
}

void PlayWave(const std::string& path) {
  if (CallLogsKept()) State().log.push_back("wave " + LoggedName(path));
  ResumeAudio();
  if (!DeviceReady()) return;
  Mix_Chunk* chunk = Chunk(path);
  if (!chunk) return;
  // Always channel 0: a new effect cuts off the one that is playing.
  Mix_HaltChannel(0);
  Mix_PlayChannel(0, chunk, 0);
}

void PreloadWaves(const std::string& folder) {
  ResumeAudio();
  if (!DeviceReady()) return;
  const QDir dir(ToQtPath(AppPath(folder)));
  for (const QString& name : dir.entryList({"*.wav", "*.WAV"}, QDir::Files, QDir::Name))
    Chunk(AppPath(folder + "\\" + name.toStdString()));
}

int MciSendString(const std::string& command) {
  if (CallLogsKept()) State().log.push_back("mci " + command);
  std::optional<std::vector<Token>> tokens = Tokenize(command);
  if (!tokens || tokens->empty()) return kUnrecognizedCommand;
  const std::vector<Token>& t = *tokens;
  if (IsWord(t[0], "OPEN") && t.size() == 6 && t[1].quoted &&
      AreWords(t, 2, {"TYPE", "SEQUENCER", "ALIAS", "BGM"}))
    return OpenTune(t[1].text);
  if (AreWords(t, 0, {"PLAY", "BGM", "FROM", "0"})) return PlayTune();
  if (AreWords(t, 0, {"CLOSE", "BGM"})) return CloseTune();
  return kUnrecognizedCommand;
}

const std::vector<std::string>& AudioLog() { return State().log; }
void ClearAudioLog() { State().log.clear(); }

bool MusicIsPlayingForTesting() { return State().tune && Mix_PlayingMusic() != 0; }

}  // namespace platform
