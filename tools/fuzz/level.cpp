// Level files, as every screen that shows a level reads them.
#include <cstdlib>

#include "core/level_record.h"
#include "core/shared_state.h"
#include "platform/fatal.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zlfuzz::Prepare();
  const std::string path = zlfuzz::Put("levels/1-01.lev", data, size);
  try {
    core::ReadLevelRecord(path);
  } catch (const platform::FatalError&) {
    return 0;
  }
  // A record read is the file again when written back.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (core::EncodeLevelRecord(core::LevelRec) != bytes) std::abort();
  unsigned sink = 0;
  for (int y = -1; y <= core::kGridRows; ++y)
    for (int x = -1; x <= core::kGridColumns; ++x)
      sink += static_cast<unsigned char>(core::LevelRec.Terrain(x, y)[1]) +
              static_cast<unsigned char>(core::LevelRec.Objects(x, y)[0]);
  return sink == 0xFFFFFFFF;  // keeps the reads
}
