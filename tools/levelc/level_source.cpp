// The level source format
// =======================
//
// One level is one text file, data/levels/<name>.txt, compiled into
// levels/<name>.lev. Lines end in LF or CR LF. A line whose first non-blank
// character is '#' is a comment; blank lines are ignored.
//
// The file is a sequence of sections, each opened by a line "key:" at the
// start of the line. Each key may appear once.
//
//   title: <text>        the level's title, at most 30 characters (required)
//   directions: <text>   the hint shown before play, at most 100 characters
//   difficulty: <c>      one character, normally a digit 1..9
//   option: <text>       "Lights" for a lights-out level, or the number of
//                        bubbles to pop; at most 30 characters
//   terrain:             followed by 15 lines of 16 terrain codes
//   objects:             followed by 15 lines of 16 object codes
//   idea: <codes>        the objects and floors the level is about, as
//                        their codes separated by blanks (e.g. "CR SB"),
//                        and "Lights" on a lights-out level whose dark
//                        matters;
//                        kept in the source for the level checks, never
//                        written to the record
//   solution:            followed by solution steps, on any number of lines
//
// Text values are taken after the colon with blanks trimmed from both ends,
// plain ASCII only. Omitted text fields are blank.
//
// Grid lines hold 16 two-character codes separated by blanks; line 1 is board
// row 1 (top) and the first code of a line is column 1 (left). In the object
// grid ".." stands for an empty cell (written as two blanks); "--" is the
// explicitly empty marker and is written as it stands. The terrain grid has
// no empty cells. Codes are upper case and must come from the game's tables.
//
// Solution steps are separated by blanks:
//   U, D, L, R    press an arrow key once (up, down, left, right) and let the
//                 hero and everything he set moving come to rest
//   U3, R12, ...  the same key pressed that many times (1..99), one press at a
//                 time
//   W<ms>         wait that many milliseconds (1..600000) with no key down,
//                 e.g. W2500 to let the trapdoors come round
// Every puzzle level carries a solution; a paddle level ("BB-NN") has none.
//
// Row 0 and column 0 of both grids are not board cells; they are written as
// blanks.

#include "tools/levelc/level_source.h"

#include "core/level_record.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace tools {
namespace {

const std::set<std::string>& TerrainCodes() {
  static const std::set<std::string> codes = {
      "WA", "G1", "G2", "G3", "G4", "G6", "G7", "G8", "G9", "GR", "GV", "GH",
      "ST", "SA", "IC", "P5", "WO", "CS", "CW", "TR", "SH", "FH", "SB", "BH",
      "RO", "P1", "P2", "P3", "P4", "P6", "P7", "P8", "P9", "CF"};
  return codes;
}

const std::set<std::string>& ObjectCodes() {
  static const std::set<std::string> codes = {
      "PL", "EX", "BT", "FB", "BB", "BW", "CO", "SM", "TS", "BU", "ZU", "ZD",
      "ZL", "ZR", "WC", "BL", "CR", "CT", "CY", "CP", "RB", "YB", "SP", "BM",
      "MR", "SH", "PS", "HS", "FS", "CW", "--", "  "};
  return codes;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

std::string TrimRight(const std::string& s) {
  const auto last = s.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

std::vector<std::string> SplitWords(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool IsPlainAscii(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 32 && u < 127;
  });
}

struct Line {
  int number;
  std::string text;
};

// The sections of a source, each with the line of its key and its lines.
struct Section {
  int line = 0;
  std::string value;        // text after the colon, trimmed
  std::vector<Line> body;   // the following non-blank, non-comment lines
};

bool SplitSections(const std::string& text, std::map<std::string, Section>& sections,
                   SourceError& error) {
  static const std::set<std::string> keys = {"title",   "directions", "difficulty", "option",
                                             "terrain", "objects",    "solution",  "idea"};
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  Section* current = nullptr;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string trimmed = Trim(raw);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    // A key line: lower-case letters at the start of the line, then a colon.
    std::size_t n = 0;
    while (n < raw.size() && std::islower(static_cast<unsigned char>(raw[n]))) ++n;
    if (n > 0 && n < raw.size() && raw[n] == ':') {
      const std::string key = raw.substr(0, n);
      if (!keys.count(key)) {
        error = {number, "unknown section \"" + key + ":\""};
        return false;
      }
      if (sections.count(key)) {
        error = {number, "section \"" + key + ":\" given twice"};
        return false;
      }
      Section& s = sections[key];
      s.line = number;
      s.value = Trim(raw.substr(n + 1));
      current = &s;
      continue;
    }
    if (!current) {
      error = {number, "text before the first section"};
      return false;
    }
    current->body.push_back({number, raw});
  }
  return true;
}

bool ReadTextField(const std::map<std::string, Section>& sections, const std::string& key,
                   std::size_t width, bool required, std::string& out, SourceError& error) {
  const auto it = sections.find(key);
  if (it == sections.end()) {
    if (required) {
      error = {0, "missing \"" + key + ":\""};
      return false;
    }
    out.clear();
    return true;
  }
  const Section& s = it->second;
  if (!s.body.empty()) {
    error = {s.body.front().number, "\"" + key + ":\" takes its text on its own line"};
    return false;
  }
  if (!IsPlainAscii(s.value)) {
    error = {s.line, key + " may hold plain ASCII characters only"};
    return false;
  }
  if (s.value.size() > width) {
    error = {s.line, key + " is " + std::to_string(s.value.size()) +
                         " characters long; at most " + std::to_string(width) + " fit"};
    return false;
  }
  if (required && s.value.empty()) {
    error = {s.line, key + " is empty"};
    return false;
  }
  out = s.value;
  return true;
}

bool ReadGrid(const std::map<std::string, Section>& sections, const std::string& key,
              bool objects, CodeGrid& grid, SourceError& error) {
  const auto it = sections.find(key);
  if (it == sections.end()) {
    error = {0, "missing \"" + key + ":\""};
    return false;
  }
  const Section& s = it->second;
  if (!s.value.empty()) {
    error = {s.line, "the " + key + " grid starts on the line after \"" + key + ":\""};
    return false;
  }
  if (s.body.size() < 15) {
    error = {s.line, "the " + key + " grid has " + std::to_string(s.body.size()) +
                         " rows; it needs 15"};
    return false;
  }
  if (s.body.size() > 15) {
    error = {s.body[15].number, "the " + key + " grid has more than 15 rows"};
    return false;
  }
  for (int row = 0; row < 15; ++row) {
    const Line& line = s.body[row];
    const auto words = SplitWords(line.text);
    if (words.size() != 16) {
      error = {line.number, "row " + std::to_string(row + 1) + " of the " + key + " grid has " +
                                std::to_string(words.size()) + " codes; it needs 16"};
      return false;
    }
    for (int col = 0; col < 16; ++col) {
      std::string code = words[col];
      if (objects && code == "..") code = "  ";
      const bool known = objects ? IsObjectCode(code) : IsTerrainCode(code);
      if (!known || code.size() != 2) {
        error = {line.number, "unknown " + std::string(objects ? "object" : "terrain") +
                                  " code \"" + words[col] + "\" in column " +
                                  std::to_string(col + 1)};
        return false;
      }
      grid[col + 1][row + 1] = code;
    }
  }
  return true;
}

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = file.find_last_of('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

int CountObjects(const LevelSource& level, const std::string& code) {
  int n = 0;
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 15; ++y)
      if (level.objects[x][y] == code) ++n;
  return n;
}

// A level must have what it needs to be played: one hero start, one exit, a
// way to open the exit, and, for the puzzle screen, a solution.
bool CheckContent(const std::string& name, const LevelSource& level, int objectsLine,
                  std::string& reason, int& line) {
  line = objectsLine;
  if (CountObjects(level, "PL") != 1) {
    reason = "the level needs exactly one hero start \"PL\"";
    return false;
  }
  if (CountObjects(level, "EX") != 1) {
    reason = "the level needs exactly one exit \"EX\"";
    return false;
  }
  const bool paddle = IsPaddleLevelName(name);
  const int buttons = CountObjects(level, "BT") + (paddle ? 0 : CountObjects(level, "FB"));
  if (buttons == 0) {
    reason = paddle ? "a paddle level needs an exit button \"BT\""
                    : "the level needs a button \"BT\" or \"FB\" to open the exit";
    return false;
  }
  line = 0;
  if (!paddle && !level.hasSolution) {
    reason = "a puzzle level needs a \"solution:\"";
    return false;
  }
  if (paddle && level.hasSolution) {
    reason = "a paddle level takes no \"solution:\"";
    return false;
  }
  return true;
}

}  // namespace

LevelSource::LevelSource() {
  for (auto& column : terrain) column.fill("  ");
  for (auto& column : objects) column.fill("  ");
}

bool IsTerrainCode(const std::string& code) { return TerrainCodes().count(code) > 0; }

bool IsObjectCode(const std::string& code) { return ObjectCodes().count(code) > 0; }

bool ParseSolution(const std::string& text, std::vector<SolutionStep>& steps,
                   std::string& error) {
  steps.clear();
  for (const std::string& word : SplitWords(text)) {
    const char letter = word[0];
    const std::string digits = word.substr(1);
    const bool allDigits =
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!allDigits || digits.size() > 6 || (letter == 'W' && digits.empty()) ||
        std::string("UDLRW").find(letter) == std::string::npos) {
      error = "unknown solution step \"" + word + "\"";
      return false;
    }
    const int number = digits.empty() ? 1 : std::stoi(digits);
    if (letter == 'W') {
      if (number < 1 || number > 600000) {
        error = "wait \"" + word + "\" must be 1 to 600000 ms";
        return false;
      }
      steps.push_back({SolutionStep::Kind::Wait, 0, number});
      continue;
    }
    if (number < 1 || number > 99) {
      error = "repeat count in \"" + word + "\" must be 1 to 99";
      return false;
    }
    const int direction = letter == 'U' ? 1 : letter == 'R' ? 2 : letter == 'D' ? 3 : 4;
    for (int i = 0; i < number; ++i) steps.push_back({SolutionStep::Kind::Key, direction, 0});
  }
  return true;
}

bool ParseLevelSource(const std::string& text, LevelSource& level, SourceError& error) {
  level = LevelSource();
  std::map<std::string, Section> sections;
  if (!SplitSections(text, sections, error)) return false;
  if (!ReadTextField(sections, "title", kTitleWidth, true, level.title, error) ||
      !ReadTextField(sections, "directions", kDirectionsWidth, false, level.directions, error) ||
      !ReadTextField(sections, "difficulty", kDifficultyWidth, false, level.difficulty, error) ||
      !ReadTextField(sections, "option", kOptionWidth, false, level.option, error) ||
      !ReadGrid(sections, "terrain", false, level.terrain, error) ||
      !ReadGrid(sections, "objects", true, level.objects, error))
    return false;
  if (const auto idea = sections.find("idea"); idea != sections.end()) {
    if (!idea->second.body.empty()) {
      error = {idea->second.body.front().number, "\"idea:\" takes its codes on its own line"};
      return false;
    }
    std::istringstream codes(idea->second.value);
    for (std::string code; codes >> code;) {
      if (code == "Lights" && level.option != "Lights") {
        error = {idea->second.line, "\"Lights\" in idea needs the option \"Lights\""};
        return false;
      }
      const bool known = code == "Lights" || (code.size() == 2 && code != "--" &&
                                              (IsTerrainCode(code) || IsObjectCode(code)));
      if (!known) {
        error = {idea->second.line, "\"" + code + "\" in idea is no terrain or object code"};
        return false;
      }
      if (std::find(level.idea.begin(), level.idea.end(), code) != level.idea.end()) {
        error = {idea->second.line, "\"" + code + "\" given twice in idea"};
        return false;
      }
      level.idea.push_back(code);
    }
    if (level.idea.empty()) {
      error = {idea->second.line, "idea is empty"};
      return false;
    }
  }
  const auto it = sections.find("solution");
  if (it != sections.end()) {
    level.hasSolution = true;
    std::vector<Line> lines = it->second.body;
    if (!it->second.value.empty()) lines.insert(lines.begin(), {it->second.line, it->second.value});
    for (const Line& line : lines) {
      std::vector<SolutionStep> steps;
      std::string why;
      if (!ParseSolution(line.text, steps, why)) {
        error = {line.number, why};
        return false;
      }
      level.solution.insert(level.solution.end(), steps.begin(), steps.end());
    }
    if (level.solution.empty()) {
      error = {it->second.line, "the solution is empty"};
      return false;
    }
  }
  return true;
}

bool IsPaddleLevelName(const std::string& name) { return name.rfind("BB", 0) == 0; }

bool CheckLevelName(const std::string& name, std::string& reason) {
  const auto dash = name.find('-');
  const std::string prefix = dash == std::string::npos ? name : name.substr(0, dash);
  const std::string number = dash == std::string::npos ? "" : name.substr(dash + 1);
  const bool prefixOk =
      !prefix.empty() && std::all_of(prefix.begin(), prefix.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c));
      });
  const bool numberOk = number.size() == 2 && std::isdigit(static_cast<unsigned char>(number[0])) &&
                        std::isdigit(static_cast<unsigned char>(number[1]));
  if (!prefixOk || !numberOk) {
    reason = "a level name is a tower prefix, a hyphen and a two-digit number, like \"1-01\"";
    return false;
  }
  const int n = std::stoi(number);
  if (n < 1 || n > 25) {
    reason = "a level number runs from 01 to 25";
    return false;
  }
  const std::string lower2 = [&] {
    std::string s = prefix.substr(0, 2);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }();
  if (lower2 == "bb" && prefix.rfind("BB", 0) != 0) {
    reason = "a paddle level's name begins with upper-case \"BB\"";
    return false;
  }
  return true;
}

std::string WriteLevelRecord(const LevelSource& level) {
  core::LevelRecord record;
  record.Title = level.title;
  record.Directions = level.directions;
  record.Difficulty = level.difficulty;
  record.Option = level.option;
  for (int y = 1; y < kGridRows; ++y) {
    for (int x = 1; x < kGridColumns; ++x) {
      record.Terrain.Set(x, y, level.terrain[x][y]);
      record.Objects.Set(x, y, level.objects[x][y]);
    }
  }
  return core::EncodeLevelRecord(record);
}

bool ReadLevelRecord(const std::string& bytes, LevelSource& level) {
  if (bytes.size() != static_cast<std::size_t>(kLevelRecordSize)) return false;
  const core::LevelRecord record = core::ParseLevelRecord(bytes);
  level = LevelSource();
  level.title = TrimRight(record.Title);
  level.directions = TrimRight(record.Directions);
  level.difficulty = TrimRight(record.Difficulty);
  level.option = TrimRight(record.Option);
  for (int y = 0; y < kGridRows; ++y) {
    for (int x = 0; x < kGridColumns; ++x) {
      level.terrain[x][y] = record.Terrain(x, y);
      level.objects[x][y] = record.Objects(x, y);
    }
  }
  return true;
}

bool LoadLevelSource(const std::string& path, LevelSource& level, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  SourceError fault;
  if (!ParseLevelSource(text.str(), level, fault)) {
    error = path + ":" + std::to_string(fault.line) + ": " + fault.message;
    return false;
  }
  return true;
}

bool CompileLevelFile(const std::string& sourcePath, const std::string& outputDir,
                      std::string& error) {
  const std::string name = BaseName(sourcePath);
  std::string reason;
  if (!CheckLevelName(name, reason)) {
    error = sourcePath + ":0: " + reason;
    return false;
  }
  LevelSource level;
  if (!LoadLevelSource(sourcePath, level, error)) return false;
  // The objects grid's key line, for content faults that belong to the grid.
  int objectsLine = 0;
  {
    std::ifstream in(sourcePath, std::ios::binary);
    std::string raw;
    for (int n = 1; std::getline(in, raw); ++n)
      if (raw.rfind("objects:", 0) == 0) {
        objectsLine = n;
        break;
      }
  }
  int line = 0;
  if (!CheckContent(name, level, objectsLine, reason, line)) {
    error = sourcePath + ":" + std::to_string(line) + ": " + reason;
    return false;
  }
  const std::string outPath = outputDir + "/" + name + ".lev";
  const std::string tmpPath = outPath + ".part";
  {
    std::ofstream out(tmpPath, std::ios::binary | std::ios::trunc);
    const std::string bytes = WriteLevelRecord(level);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = outPath + ": cannot be written";
      std::remove(tmpPath.c_str());
      return false;
    }
  }
  if (std::rename(tmpPath.c_str(), outPath.c_str()) != 0) {
    std::remove(tmpPath.c_str());
    error = outPath + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace tools
