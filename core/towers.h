#pragma once
// The tower list (\resource\towers.txt, three lines per tower: the prefix of
// its level files, its display name, its background picture) and the rules
// that tie level files to towers, the same for every screen.
#include <string>
#include <unordered_set>
#include <vector>

namespace core {

inline constexpr int kMainTowers = 5;       // towers 0 to 4; bonus towers follow
inline constexpr int kTimesPerTower = 50;   // each tower's block of times.dat
inline constexpr int kTowerFiveIndex = 4;
inline constexpr const char* kTowerFiveName = "Tower Five: Tribulation";

// The lines of \resource\towers.txt, as read. A missing file, or one larger
// than any list of towers, stops the program; so does a list that leaves a
// tower it offers without a background picture (the five main towers, and
// every bonus tower with a name): an empty list, one that ends too soon or
// leaves that line blank. Its message names the list and the line, before
// any screen shows what the list would fill.
inline constexpr size_t kTowerListLimit = 64 << 10;
std::string TowerListPath();
std::vector<std::string> ReadTowerList();

// Line n of the list; a line the file does not have reads as empty text.
std::string TowerLine(const std::vector<std::string>& lines, int n);
// Tower t's prefix (trimmed), display name (as read) and background picture.
std::string TowerPrefix(const std::vector<std::string>& lines, int t);
std::string TowerDisplayName(const std::vector<std::string>& lines, int t);
std::string TowerBackground(const std::vector<std::string>& lines, int t);
// The path of tower t's background picture in \images\. A list that names
// none for the tower stops the program, with the same message.
std::string TowerBackgroundPath(const std::vector<std::string>& lines, int t);

// The folder of the level files.
std::string LevelFolder();
// A tower's level files: the names in \levels matching prefix + "-*.lev",
// without regard to case, ordered by name without regard to case. A level's
// place in this list is its index in the tower (its button, its line of the
// best times), so every name counts, whatever stands there: a folder or a
// pipe of a level's name keeps its place too, and cannot be played.
std::vector<std::string> TowerLevelFiles(const std::string& prefix);

// Whether the level file of that name in \levels can be played (a plain
// file of one whole record).
bool IsPlayableLevelFile(const std::string& fileName);
// The files of a list that can be played, in its order. A level that cannot
// be played counts toward nothing (its tower's completion, the progress),
// so that one damaged file never keeps a player from the rest of the game.
std::vector<std::string> PlayableLevelFiles(const std::vector<std::string>& files);

// A level's name: its file name without the last four characters (".lev").
std::string LevelNameOf(const std::string& fileName);
// The level's number within its tower: what the name's last two characters
// read as (a leading number; 0 when there is none).
int LevelNumberOf(const std::string& levelName);
// A prefix that begins with an upper-case "P" makes a remix tower.
bool IsRemixPrefix(const std::string& prefix);
// A level whose name begins with an upper-case "BB" is a paddle level.
bool IsPaddleLevel(const std::string& levelName);

// The cleared levels of a saved game, looked up by level name: a saved-game
// line names a level when both are equal once trimmed, letter case ignored
// (the file system ignores it too).
class ClearedLevels {
 public:
  explicit ClearedLevels(const std::vector<std::string>& savedLines);
  bool Has(const std::string& levelName) const;

 private:
  std::unordered_set<std::string> names_;
};

// How many of a tower's level files have their level name in the saved game:
// each file counts once, whatever else the save holds, so the tower is
// complete exactly when the count equals its number of files.
int CountCompleted(const std::vector<std::string>& savedLines,
                   const std::vector<std::string>& levelFiles);

}  // namespace core
