// soundgen <folder>: synthesises the game's sound effects and writes them
// into <folder> as 16-bit mono WAV files.

#include <cstdio>
#include <filesystem>

#include "tools/soundgen/effects.h"
#include "tools/soundgen/wav.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soundgen <output folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const auto& effect : sfx::AllEffects()) {
    sfx::Sound sound = effect.make();
    sfx::Soften(sound);
    sfx::Normalise(sound, effect.loudness * 1.5, 0.89);
    const std::string path = (folder / (effect.name + ".wav")).string();
    if (!sfx::WriteWav(path, sound, sfx::kRate)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s.wav: %.2f s\n", effect.name.c_str(), sfx::Seconds(sound));
  }
  return 0;
}
