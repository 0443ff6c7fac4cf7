#pragma once
// One level as read from its file: a fixed record of 1,249 bytes with the
// title, the directions, the difficulty, the option and the two layers of
// two-letter codes. The game only ever reads level files.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {

inline constexpr int kLevelRecordSize = 1249;
inline constexpr int kGridColumns = 17;  // x = 0 to 16; the board is 1 to 16
inline constexpr int kGridRows = 16;     // y = 0 to 15; the board is 1 to 15
inline constexpr int kBoardWidth = 16;
inline constexpr int kBoardHeight = 15;

inline constexpr int kTitleOffset = 0, kTitleLength = 30;
inline constexpr int kDirectionsOffset = 30, kDirectionsLength = 100;
inline constexpr int kDifficultyOffset = 130, kDifficultyLength = 1;
inline constexpr int kOptionOffset = 131, kOptionLength = 30;
inline constexpr int kTerrainOffset = 161, kObjectsOffset = 705;
inline constexpr int kGridBytes = kGridColumns * kGridRows * 2;

// A layer: a two-character code per cell. Writing pads a short code with
// blanks and cuts a long one to two characters; reading outside the grid
// gives two blanks.
class CodeGrid {
 public:
  CodeGrid() { Clear(); }
  std::string operator()(int x, int y) const;
  // The same code, read in place (for the play loop's every-tick checks).
  std::string_view View(int x, int y) const;
  void Set(int x, int y, std::string_view code);
  void Clear();
  static bool Inside(int x, int y) { return x >= 0 && x < kGridColumns && y >= 0 && y < kGridRows; }

 private:
  std::array<char, kGridBytes> cells_;
};

struct LevelRecord {
  std::string Title = std::string(kTitleLength, ' ');
  std::string Directions = std::string(kDirectionsLength, ' ');
  std::string Difficulty = std::string(kDifficultyLength, ' ');
  std::string Option = std::string(kOptionLength, ' ');
  CodeGrid Terrain;
  CodeGrid Objects;

  void Clear() { *this = LevelRecord(); }
};

// Decodes a record; `bytes` must be exactly kLevelRecordSize long.
LevelRecord ParseLevelRecord(std::string_view bytes);
// The record as its file holds it (for building levels and test fixtures).
std::string EncodeLevelRecord(const LevelRecord& record);

// Reads the level file at `path` into LevelRec. A missing file, or one that is
// not exactly 1,249 bytes long, stops the program with a message naming it.
void ReadLevelRecord(const std::string& path);
// The same for a reader that goes on without the level: what is wrong with the
// file ("is damaged: ..."), LevelRec left as it was; nothing once it is read.
std::optional<std::string> TryReadLevelRecord(const std::string& path);
// What is wrong with the level file at `path`, as above, or nothing when it
// can be played; LevelRec is not touched.
std::optional<std::string> LevelFileProblem(const std::string& path);

}  // namespace core
