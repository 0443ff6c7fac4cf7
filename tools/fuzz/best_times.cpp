// The best-times file, times.dat, as a cleared level rewrites it.
#include "core/shared_state.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/stringlist.h"
#include "play/records.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zlfuzz::Prepare();
  const std::string path = zlfuzz::Put("times.dat", data, size);
  core::SaveFilePath = zlfuzz::Put("saved games/ann.sav", std::string("pw\r\n"));
  core::PlayerName = "ann";
  core::LevelName = "1-01";
  // The slot and the time from the input's first bytes.
  core::TimesIndex = size > 0 ? data[0] * 4 : 0;
  const int seconds = size > 1 ? data[1] * 1000 : 5;
  try {
    platform::StringList sorted(true), plain(false);
    play::RecordClearedLevel(true, sorted, plain, seconds);
    // Every slot stays; the file only ever grows to hold the slot.
    if (platform::ReadAllLines(path).size() < 1000) __builtin_trap();
  } catch (const platform::FatalError&) {
  }
  return 0;
}
