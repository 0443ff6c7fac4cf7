#include "core/towers.h"

#include "core/level_record.h"
#include "platform/basic.h"
#include "platform/fatal.h"
#include "platform/files.h"

namespace core {

using platform::Trim;

std::string TowerListPath() { return platform::AppPath("\\resource\\towers.txt"); }

std::vector<std::string> ReadTowerList() { return platform::ReadAllLines(TowerListPath(), kTowerListLimit); }

std::string TowerLine(const std::vector<std::string>& lines, int n) {
  if (n < 0 || n >= static_cast<int>(lines.size())) return {};
  return lines[static_cast<size_t>(n)];
}

std::string TowerPrefix(const std::vector<std::string>& lines, int t) {
  return Trim(TowerLine(lines, 3 * t));
}

std::string TowerDisplayName(const std::vector<std::string>& lines, int t) {
  return TowerLine(lines, 3 * t + 1);
}

std::string TowerBackground(const std::vector<std::string>& lines, int t) {
  return TowerLine(lines, 3 * t + 2);
}

std::string TowerBackgroundPath(const std::vector<std::string>& lines, int t) {
  const std::string name = Trim(TowerBackground(lines, t));
  if (!name.empty()) return platform::AppPath("\\images\\" + name);
  const std::string list = "The tower list \"" + TowerListPath() + "\" ";
  const size_t line = 3 * static_cast<size_t>(t) + 3;  // counted from 1
  const std::string what = "the background picture of tower " + std::to_string(t + 1);
  if (lines.empty()) platform::Fatal(list + "is empty: it names no tower.");
  if (line > lines.size())
    platform::Fatal(list + "ends before line " + std::to_string(line) + ", which names " + what + ".");
  platform::Fatal(list + "leaves line " + std::to_string(line) + ", which names " + what + ", empty.");
}

std::string LevelFolder() { return platform::AppPath("\\levels"); }

std::vector<std::string> TowerLevelFiles(const std::string& prefix) {
  return platform::ListEntries(LevelFolder(), Trim(prefix) + "-*.lev");
}

bool IsPlayableLevelFile(const std::string& fileName) {
  return !LevelFileProblem(LevelFolder() + "/" + fileName);
}

std::vector<std::string> PlayableLevelFiles(const std::vector<std::string>& files) {
  std::vector<std::string> playable;
  for (const std::string& file : files)
    if (IsPlayableLevelFile(file)) playable.push_back(file);
  return playable;
}

std::string LevelNameOf(const std::string& fileName) {
  return platform::Left(fileName, static_cast<long long>(fileName.size()) - 4);
}

int LevelNumberOf(const std::string& levelName) {
  return static_cast<int>(platform::Int(platform::Val(platform::Right(levelName, 2))));
}

bool IsRemixPrefix(const std::string& prefix) {
  return platform::Left(Trim(prefix), 1) == "P";
}

bool IsPaddleLevel(const std::string& levelName) { return platform::Left(levelName, 2) == "BB"; }

namespace {
std::string ClearedKey(const std::string& name) { return platform::LCase(Trim(name)); }
}  // namespace

ClearedLevels::ClearedLevels(const std::vector<std::string>& savedLines) {
  for (const std::string& line : savedLines) names_.insert(ClearedKey(line));
}

bool ClearedLevels::Has(const std::string& levelName) const {
  return names_.count(ClearedKey(levelName)) != 0;
}

int CountCompleted(const std::vector<std::string>& savedLines,
                   const std::vector<std::string>& levelFiles) {
  const ClearedLevels cleared(savedLines);
  int count = 0;
  for (const std::string& file : levelFiles)
    if (cleared.Has(LevelNameOf(file))) ++count;
  return count;
}

}  // namespace core
