// Saved games: the list's name rule, the progress summary, the password
// check, and the record a cleared level writes into the save.
#include <algorithm>

#include "core/saved_game.h"
#include "core/shared_state.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/stringlist.h"
#include "play/records.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zlfuzz::Prepare();
  core::SaveFilePath = zlfuzz::Put("saved games/ann.sav", data, size);
  const std::string aside = core::SaveFilePath + ".damaged";
  platform::RemoveFile(aside);
  zlfuzz::Put("times.dat", std::string(2000, '\n'));
  core::PlayerName = "ann";
  core::LevelName = "1-01";
  core::TimesIndex = 3;
  core::SavePasswordLine = "held";
  try {
    core::SavedGameLines save;
    const bool damaged = core::TryReadSavedGame(core::SaveFilePath, &save).has_value();
    if (!damaged) {
      core::SavePasswordMatches(save.password, "moon");
      const core::SaveProgress p = core::CountProgress(save.levels);
      core::FormatProgress(p.done, 25);
    }
    platform::StringList sorted(true), plain(false);
    play::RecordClearedLevel(true, sorted, plain, 42);
    // The record writes line 1 as the game holds it and adds the level; a
    // save that is damaged is first moved aside, byte for byte.
    const core::SavedGameLines after = core::ReadSavedGame(core::SaveFilePath);
    if (after.password != core::SavePasswordLine || after.levels.empty()) __builtin_trap();
    if (damaged != platform::NameTaken(aside)) __builtin_trap();
    if (damaged && platform::ReadFileBytes(aside) != std::string(reinterpret_cast<const char*>(data), size))
      __builtin_trap();
  } catch (const platform::FatalError&) {
  }
  return 0;
}
