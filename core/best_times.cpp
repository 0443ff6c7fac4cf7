#include "core/best_times.h"

#include <optional>

#include "platform/basic.h"
#include "platform/files.h"
#include "platform/msgbox.h"

namespace core {
namespace {

// Why the best-times file cannot be read as it stands; nothing when it can,
// or when there is none at all.
std::optional<std::string> Damage(const std::string& path) {
  if (!platform::NameTaken(path)) return std::nullopt;
  return platform::ReadProblem(path);
}

}  // namespace

std::string BestTimesPath() { return platform::AppPath("\\times.dat"); }

bool EnsureBestTimesFile() {
  const std::string path = BestTimesPath();
  const std::optional<std::string> damage = Damage(path);
  if (!damage && platform::NameTaken(path)) return true;
  if (damage) {
    // The name itself goes: a link is never followed, and of a folder only an
    // empty one is taken away.
    if (!platform::FreeName(path)) {
      platform::MsgBox("The best-times file \"" + path + "\" " + *damage +
                       ", and the game cannot take it away to put a new one in its place. No best "
                       "time is kept until it is moved elsewhere.");
      return false;
    }
    platform::MsgBox("The best-times file \"" + path + "\" " + *damage +
                     ". A new, empty one takes its place.");
  }
  return platform::WriteAllLinesOrTell(path, std::vector<std::string>(kBestTimesLines));
}

std::vector<std::string> ReadBestTimes() {
  std::vector<std::string> lines;
  if (EnsureBestTimesFile() && !platform::ReadLines(BestTimesPath(), platform::kTextFileLimit, &lines))
    return lines;
  return std::vector<std::string>(kBestTimesLines);
}

}  // namespace core
