// A password line from a file (a save's line 1, the settings' line 4): no
// line makes a check slow, and only the game's own form can match.
#include "core/password.h"
#include "core/saved_game.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zlfuzz::Prepare();
  const std::string line(reinterpret_cast<const char*>(data), size);
  core::IsPasswordHash(line);
  core::HashMatches(line, "moon", 0);
  core::HashMatches(line, "moon", 1);
  core::SavePasswordMatches(line, " Moon ");
  return 0;
}
