// The settings file, zldata.dat: the start-up's check and restore, its reader,
// and the tests each screen makes of its lines.
#include "board/speed_setting.h"
#include "core/settings.h"
#include "platform/fatal.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zlfuzz::Prepare();
  zlfuzz::Put("zldata.dat", data, size);
  try {
    core::EnsureSettingsFile();
    const std::vector<std::string> lines = core::ReadSettings();
    core::ParseStartupSettings(lines);
    const std::string& password = lines[core::kPasswordLine - 1];
    core::IsDefaultOptionsPassword(password);
    core::OptionsPasswordAccepts(password, "Marigold");
    core::OptionsPasswordEquals(password, "marigold");
    board::SpeedItemOf(lines[core::kSpeedLine - 1]);
  } catch (const platform::FatalError&) {
  }
  return 0;
}
