#pragma once
// A level as we write it by hand (data/levels/<name>.txt), and the
// 1,249-byte level record the game reads (levels/<name>.lev).
// The source format is described at the top of level_source.cpp and in
// data/levels/README.md.
#include <array>
#include <string>
#include <vector>

#include "core/level_record.h"

namespace tools {

// The record's sizes, as the game reads them.
inline constexpr int kLevelRecordSize = core::kLevelRecordSize;
inline constexpr int kTitleWidth = core::kTitleLength;
inline constexpr int kDirectionsWidth = core::kDirectionsLength;
inline constexpr int kDifficultyWidth = core::kDifficultyLength;
inline constexpr int kOptionWidth = core::kOptionLength;
inline constexpr int kGridColumns = core::kGridColumns;  // x = 0..16; the board is 1..16
inline constexpr int kGridRows = core::kGridRows;        // y = 0..15; the board is 1..15

// One step of a level's solution: press (and release) an arrow key, or let
// the game run for a while with no key down.
struct SolutionStep {
  enum class Kind { Key, Wait };
  Kind kind = Kind::Key;
  int direction = 0;  // Key: 1 up, 2 right, 3 down, 4 left
  int ms = 0;         // Wait: milliseconds
  bool operator==(const SolutionStep&) const = default;
};

// A grid of two-character codes indexed [x][y], x 0..16, y 0..15.
using CodeGrid = std::array<std::array<std::string, kGridRows>, kGridColumns>;

struct LevelSource {
  std::string title;
  std::string directions;
  std::string difficulty;
  std::string option;
  CodeGrid terrain;  // every cell exactly two characters
  CodeGrid objects;  // every cell exactly two characters; "  " is empty
  std::vector<std::string> idea;  // the codes of what the level is about
  bool hasSolution = false;
  std::vector<SolutionStep> solution;
  LevelSource();
};

// What went wrong, and on which line of the source (1-based; 0 when the
// fault belongs to no single line).
struct SourceError {
  int line = 0;
  std::string message;
};

bool IsTerrainCode(const std::string& code);
bool IsObjectCode(const std::string& code);  // "  " and "--" included

// Parses a whole source text. On failure returns false and fills error.
bool ParseLevelSource(const std::string& text, LevelSource& level, SourceError& error);

// Parses solution tokens such as "R3 U W500 L" (whitespace-separated).
bool ParseSolution(const std::string& text, std::vector<SolutionStep>& steps,
                   std::string& error);

// Checks a level name (file name without extension) against the naming
// rules of the towers. On failure returns false with the reason.
bool CheckLevelName(const std::string& name, std::string& reason);

// A paddle level's name begins with "BB".
bool IsPaddleLevelName(const std::string& name);

// The record bytes of a level: exactly kLevelRecordSize bytes, text fields
// padded with blanks, row 0 and column 0 of both grids blank.
std::string WriteLevelRecord(const LevelSource& level);

// Reads record bytes back into a level (no solution). Returns false when
// bytes is not exactly kLevelRecordSize long.
bool ReadLevelRecord(const std::string& bytes, LevelSource& level);

// Reads and parses the source file at path. Error messages name the file
// and the line: "<path>:<line>: <what>".
bool LoadLevelSource(const std::string& path, LevelSource& level, std::string& error);

// Loads, checks (name and content) and compiles one source file into
// <outputDir>/<name>.lev. Returns false with a message naming file and line.
bool CompileLevelFile(const std::string& sourcePath, const std::string& outputDir,
                      std::string& error);

}  // namespace tools
