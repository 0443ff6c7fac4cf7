// The tower list, resource/towers.txt, and what the tower screen and the
// level grid make of its lines.
#include "core/towers.h"
#include "platform/fatal.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zlfuzz::Prepare();
  // The two empty level files give the tower level listing real files to find for the names below.
  zlfuzz::Put("levels/1-01.lev", std::string());
  zlfuzz::Put("levels/P1-02.lev", std::string());
  zlfuzz::Put("resource/towers.txt", data, size);
  try {
    const std::vector<std::string> lines = core::ReadTowerList();
    // The saved list holds an exact name, a padded name in a different case, and an empty line, so
    // matching meets spacing, case and blanks.
    const std::vector<std::string> saved{"1-01", " p1-02 ", ""};
    const core::ClearedLevels cleared(saved);
    // Each tower takes three lines, and `t` runs one past the last whole tower. For example, 7
    // lines give t = 0, 1, 2. The cap of 25 bounds the work when the input is long.
    for (int t = 0; t <= static_cast<int>(lines.size() / 3) && t < 25; ++t) {
      const std::string prefix = core::TowerPrefix(lines, t);
      core::TowerDisplayName(lines, t);
      core::TowerBackground(lines, t);
      const std::vector<std::string> files = core::TowerLevelFiles(prefix);
      for (const std::string& file : files) {
        const std::string name = core::LevelNameOf(file);
        core::LevelNumberOf(name);
        cleared.Has(name);
        core::IsPaddleLevel(name);
      }
      core::CountCompleted(saved, files);
      core::IsRemixPrefix(prefix);
    }
  } catch (const platform::FatalError&) {
  }
  return 0;
}
