/*
 * Reads and writes the fixed-size level record. Field cuts or blank-pads each text field to its
 * width. Each layer is a CodeGrid filled from, or written into, 544 bytes laid out row by row with
 * two bytes per cell. ParseLevelRecord and EncodeLevelRecord use the same offsets in opposite
 * directions. The readers check the file's size with ReadRecordBytes before any parsing, and only
 * TryReadLevelRecord, which ReadLevelRecord calls, stores the result in LevelRec.
 */
#include "core/level_record.h"

#include <QByteArray>

#include "core/shared_state.h"
#include "platform/fatal.h"
#include "platform/files.h"

namespace core {
namespace {

// Cuts text to length and pads it with blanks, so "Ice" in the 30-byte title becomes "Ice"
// followed by 27 blanks.
std::string Field(std::string_view text, size_t length) {
  std::string s(text.substr(0, length));
  s.resize(length, ' ');
  return s;
}

// Cell (x, y) is the pair at 2 * (y * 17 + x): cell (3, 2) starts at byte 74 of the layer, which
// is byte 235 of the file for terrain.
void ReadGrid(CodeGrid& grid, std::string_view bytes) {
  for (int y = 0; y < kGridRows; ++y)
    for (int x = 0; x < kGridColumns; ++x)
      grid.Set(x, y, bytes.substr(static_cast<size_t>(2 * (y * kGridColumns + x)), 2));
}

void WriteGrid(const CodeGrid& grid, std::string& out, int offset) {
  for (int y = 0; y < kGridRows; ++y)
    for (int x = 0; x < kGridColumns; ++x)
      out.replace(static_cast<size_t>(offset + 2 * (y * kGridColumns + x)), 2, grid(x, y));
}

}  // namespace

std::string CodeGrid::operator()(int x, int y) const { return std::string(View(x, y)); }

std::string_view CodeGrid::View(int x, int y) const {
  if (!Inside(x, y)) return "  ";
  return std::string_view(cells_.data() + 2 * (y * kGridColumns + x), 2);
}

void CodeGrid::Set(int x, int y, std::string_view code) {
  if (!Inside(x, y)) return;
  const size_t i = static_cast<size_t>(2 * (y * kGridColumns + x));
  // A code shorter than two characters is padded with blanks, so the cell never keeps a stale byte
  // from an earlier code.
  cells_[i] = code.size() > 0 ? code[0] : ' ';
  cells_[i + 1] = code.size() > 1 ? code[1] : ' ';
}

void CodeGrid::Clear() { cells_.fill(' '); }

LevelRecord ParseLevelRecord(std::string_view bytes) {
  LevelRecord r;
  // Needs bytes to be a full record. The offsets tile it with no gap: 30 + 100 + 1 + 30 bytes of
  // text, then 544 bytes of terrain from 161 and 544 of objects from 705, ending at 1249.
  r.Title = Field(bytes.substr(kTitleOffset), kTitleLength);
  r.Directions = Field(bytes.substr(kDirectionsOffset), kDirectionsLength);
  r.Difficulty = Field(bytes.substr(kDifficultyOffset), kDifficultyLength);
  r.Option = Field(bytes.substr(kOptionOffset), kOptionLength);
  ReadGrid(r.Terrain, bytes.substr(kTerrainOffset, kGridBytes));
  ReadGrid(r.Objects, bytes.substr(kObjectsOffset, kGridBytes));
  return r;
}

std::string EncodeLevelRecord(const LevelRecord& r) {
  std::string out(kLevelRecordSize, ' ');
  out.replace(kTitleOffset, kTitleLength, Field(r.Title, kTitleLength));
  out.replace(kDirectionsOffset, kDirectionsLength, Field(r.Directions, kDirectionsLength));
  out.replace(kDifficultyOffset, kDifficultyLength, Field(r.Difficulty, kDifficultyLength));
  out.replace(kOptionOffset, kOptionLength, Field(r.Option, kOptionLength));
  WriteGrid(r.Terrain, out, kTerrainOffset);
  WriteGrid(r.Objects, out, kObjectsOffset);
  return out;
}

namespace {

std::optional<std::string> ReadRecordBytes(const std::string& path, QByteArray* bytes) {
  if (auto problem = platform::ReadBytes(path, kLevelRecordSize, bytes)) return problem;
  if (bytes->size() != kLevelRecordSize)
    return "is damaged: it holds " + std::to_string(bytes->size()) + " bytes instead of 1249";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TryReadLevelRecord(const std::string& path) {
  QByteArray bytes;
  if (auto problem = ReadRecordBytes(path, &bytes)) return problem;
  // Only a record of the right size reaches here, and LevelRec is replaced whole, so a failed read
  // leaves the previous level in place.
  LevelRec = ParseLevelRecord(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  return std::nullopt;
}

std::optional<std::string> LevelFileProblem(const std::string& path) {
  QByteArray bytes;
  return ReadRecordBytes(path, &bytes);
}

void ReadLevelRecord(const std::string& path) {
  if (auto problem = TryReadLevelRecord(path))
    platform::Fatal("The level file " + path + " " + *problem + ".");
}

}  // namespace core
