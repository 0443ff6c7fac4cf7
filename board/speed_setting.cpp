/*
 * Reads a hero speed from 1 to 8 out of a settings line, falling back to zldata.new's fifth line,
 * then to kFallbackSpeed.
 */
#include "board/speed_setting.h"

#include <vector>

#include "platform/basic.h"
#include "platform/files.h"

namespace board {

int SpeedItemOf(const std::string& line) {
  const std::string text = platform::LCase(platform::Trim(line));
  const double value = platform::Val(text);
  // Text that Str does not reproduce from its parsed value is rejected with 0.
  if (platform::Trim(platform::Str(value)) != text) return 0;
  if (value < 1 || value > 8) return 0;
  return static_cast<int>(value);
}

int ShippedDefaultSpeed() {
  const std::string path = platform::AppPath("\\zldata.new");
  if (auto bytes = platform::TryReadFileBytes(path)) {
    const std::vector<std::string> lines = platform::ReadAllLines(path);
    // lines[4] is the fifth line; a shorter file falls back.
    if (lines.size() >= 5) {
      if (const int speed = SpeedItemOf(lines[4])) return speed;
    }
  }
  return kFallbackSpeed;
}

}  // namespace board
