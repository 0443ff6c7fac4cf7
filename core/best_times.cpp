#include "core/best_times.h"

#include <QDir>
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
  if (platform::IsLinked(path))
    return "is a link to another place, and the game reads no file through a link";
  if (!platform::FileExists(path)) return "is not a plain file";
  return platform::ReadProblem(path);
}

}  // namespace

std::string BestTimesPath() { return platform::AppPath("\\times.dat"); }

bool EnsureBestTimesFile() {
  const std::string path = BestTimesPath();
  const std::optional<std::string> damage = Damage(path);
  if (!damage && platform::NameTaken(path)) return true;
  if (damage) {
    platform::MsgBox("The best-times file \"" + path + "\" " + *damage +
                     ". A new, empty one takes its place.");
    // The name itself goes: a link is never followed, and of a folder only an
    // empty one is taken away (the write below then says what stands there).
    if (!platform::RemoveFile(path)) QDir().rmdir(platform::ToQtPath(path));
  }
  return platform::WriteAllLinesOrTell(path, std::vector<std::string>(kBestTimesLines));
}

std::vector<std::string> ReadBestTimes() {
  const std::string path = BestTimesPath();
  if (EnsureBestTimesFile() && !Damage(path)) return platform::ReadAllLines(path);
  return std::vector<std::string>(kBestTimesLines);
}

}  // namespace core
