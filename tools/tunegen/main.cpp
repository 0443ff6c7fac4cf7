// tunegen <folder>: composes the game's tunes and writes them into <folder>
// as Standard MIDI Files.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/tunegen/tunes.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tunegen <output folder>\n");
    // Exit code 2 is a usage error; 1 means a write failure or an exception.
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  // Files are composed, written and reported in this order.
  const std::vector<std::pair<std::string, std::function<tunes::Score()>>> all = {
      {"music_main.mid", tunes::TitleTune},     {"music_1.mid", tunes::LevelTuneOne},
      {"music_2.mid", tunes::LevelTuneTwo},     {"music_3.mid", tunes::LevelTuneThree},
      {"endmusic.mid", tunes::StoryTune},
  };
  try {
    for (const auto& [name, compose] : all) {
      const tunes::Score score = compose();
      const std::string path = (folder / name).string();
      // The first file that cannot be saved stops the run; files already written stay.
      if (!smf::SaveFile(path, tunes::ToTracks(score), tunes::kTicksPerQuarter)) {
        std::fprintf(stderr, "tunegen: cannot write %s\n", path.c_str());
        return 1;
      }
      // The reported time follows the tempo map, so the ritardandos lengthen it.
      std::printf("%s: %.1f s\n", name.c_str(), score.Seconds());
    }
  } catch (const std::exception& e) {
    // Malformed tune text reaches here as the parsers' runtime_error.
    std::fprintf(stderr, "tunegen: %s\n", e.what());
    return 1;
  }
  return 0;
}
