/*
 * Reads the tower list, three lines per tower, and ties level files to towers. Tower t's prefix,
 * display name and background sit at list indices 3t, 3t+1 and 3t+2, and TowerLine turns any index
 * past the list into empty text. ReadTowerList and TowerBackgroundPath stop the program through
 * BackgroundProblem when a tower lacks a background line. Level files are found by prefix in the
 * level folder and filtered by IsPlayableLevelFile. They are counted as cleared through
 * ClearedLevels, which matches names once they are trimmed and lower-cased.
 */
#include "core/towers.h"

#include <optional>

#include "core/level_record.h"
#include "platform/basic.h"
#include "platform/fatal.h"
#include "platform/files.h"

namespace core {

using platform::Trim;

std::string TowerListPath() { return platform::AppPath("\\resource\\towers.txt"); }

std::string TowerLine(const std::vector<std::string>& lines, int n) {
  // Negative indices read as empty too, so a bad tower number gives empty text and never an
  // out-of-range read.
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

namespace {

// What keeps tower t of the list from being shown: no background picture
// for it (its line missing or blank), told with the list and that line.
std::optional<std::string> BackgroundProblem(const std::vector<std::string>& lines, int t) {
  if (!Trim(TowerBackground(lines, t)).empty()) return std::nullopt;
  const std::string list = "The tower list \"" + TowerListPath() + "\" ";
  const size_t line = 3 * static_cast<size_t>(t) + 3;  // counted from 1
  const std::string what = "the background picture of tower " + std::to_string(t + 1);
  if (lines.empty()) return list + "is empty: it names no tower.";
  if (line > lines.size())
    return list + "ends before line " + std::to_string(line) + ", which names " + what + ".";
  return list + "leaves line " + std::to_string(line) + ", which names " + what + ", empty.";
}

}  // namespace

std::vector<std::string> ReadTowerList() {
  std::vector<std::string> lines = platform::ReadAllLines(TowerListPath(), kTowerListLimit);
  // The towers a player can be offered: the five main ones, and each bonus
  // tower the bonus list shows with a name.
  for (int t = 0; t < kMainTowers || 3 * static_cast<size_t>(t) + 1 < lines.size(); ++t) {
    // The name is not trimmed, so a name made only of spaces still needs a background.
    if (t >= kMainTowers && TowerDisplayName(lines, t).empty()) continue;
    if (std::optional<std::string> problem = BackgroundProblem(lines, t)) platform::Fatal(*problem);
  }
  return lines;
}

std::string TowerBackgroundPath(const std::vector<std::string>& lines, int t) {
  if (std::optional<std::string> problem = BackgroundProblem(lines, t)) platform::Fatal(*problem);
  return platform::AppPath("\\images\\" + Trim(TowerBackground(lines, t)));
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
  // For "AB-03", the last two characters "03" read as 3.
  return static_cast<int>(platform::Int(platform::Val(platform::Right(levelName, 2))));
}

bool IsRemixPrefix(const std::string& prefix) {
  return platform::Left(Trim(prefix), 1) == "P";
}

bool IsPaddleLevel(const std::string& levelName) { return platform::Left(levelName, 2) == "BB"; }

namespace {
// This makes "  ab-03 " and "AB-03" give the same key.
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
