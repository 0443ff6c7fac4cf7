/*
 * Handles save files from name to contents. A player name becomes a path only through IsSaveName,
 * and listing keeps only plain .sav files whose names keep the same rule. TryReadSavedGame splits
 * a readable, text-only file into its password line and up to 10,000 level lines. ReadCurrentSave
 * reads the current save afresh on each call and tells a missing file from a damaged one.
 * TellSaveTroubleOnce remembers the troubles it has told until a read succeeds.
 */
#include "core/saved_game.h"

#include <QFileInfo>
#include <algorithm>
#include <set>

#include "core/password.h"
#include "core/shared_state.h"
#include "core/towers.h"
#include "platform/basic.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/msgbox.h"

namespace core {

std::string SavesFolder() { return platform::AppPath("\\saved games"); }

bool IsLettersOnly(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    const std::string one(1, c);
    // A byte counts as a letter when its upper- and lower-case forms differ; digits, blanks and
    // signs have one form, so "anna2" is refused.
    if (platform::UCase(one) == platform::LCase(one)) return false;
  }
  return true;
}

bool IsSaveName(const std::string& name) {
  return IsLettersOnly(name) && static_cast<int>(name.size()) <= kSaveNameLength;
}

std::optional<std::string> SavePathForName(const std::string& name) {
  const std::string trimmed = platform::Trim(name);
  if (!IsSaveName(trimmed)) return std::nullopt;
  // The file name is lower-cased, so " Anna " and "anna" both lead to "anna.sav".
  return platform::AppPath("\\saved games\\" + platform::LCase(trimmed) + ".sav");
}

std::vector<std::string> ListSaveFiles() {
  const std::string folder = SavesFolder();
  if (!platform::DirExists(folder)) return {};
  std::vector<std::string> saves;
  for (const std::string& name : platform::ListFiles(folder, "*.sav"))
    if (ListedSavePath(name)) saves.push_back(name);
  return saves;
}

bool AnySaveExists() { return !ListSaveFiles().empty(); }

std::optional<std::string> ListedSavePath(const std::string& fileName) {
  // A name with a separator, or "." and "..", could point outside the folder, so it is turned away
  // before any path is built.
  if (fileName.empty() || fileName.find('/') != std::string::npos ||
      fileName.find('\\') != std::string::npos || fileName == "." || fileName == "..")
    return std::nullopt;
  if (!platform::WildcardMatch("*.sav", fileName) ||
      !IsSaveName(fileName.substr(0, fileName.size() - 4)))
    return std::nullopt;
  const std::string path = SavesFolder() + "/" + fileName;
  const QFileInfo info(platform::ToQtPath(path));
  if (!info.isFile() || info.isSymLink()) return std::nullopt;
  return path;
}

std::optional<std::string> SaveProblem(const std::string& path) {
  SavedGameLines unused;
  return TryReadSavedGame(path, &unused);
}

bool IsSaveText(std::string_view line) {
  return std::none_of(line.begin(), line.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && byte != '\t';
  });
}

namespace {

SavedGameLines SaveOfLines(std::vector<std::string> lines) {
  SavedGameLines save;
  if (lines.empty()) return save;
  save.hasPasswordLine = true;
  save.password = std::move(lines.front());
  const size_t end = std::min(lines.size(), kSaveLineLimit + 1);
  save.levels.assign(std::make_move_iterator(lines.begin() + 1), std::make_move_iterator(lines.begin() + end));
  return save;
}

}  // namespace

SavedGameLines ReadSavedGame(const std::string& path) {
  SavedGameLines save;
  if (auto problem = TryReadSavedGame(path, &save))
    platform::Fatal("The file \"" + path + "\" " + *problem + ".");
  return save;
}

std::optional<std::string> TryReadSavedGame(const std::string& path, SavedGameLines* out) {
  if (platform::IsLinked(SavesFolder()))
    return "lies in a saves folder that is a link to another place, and the game reads no file "
           "through a link";
  std::vector<std::string> lines;
  if (auto problem = platform::ReadLines(path, platform::kTextFileLimit, &lines)) return problem;
  // The line endings are gone: what is left of a save is text only.
  if (!std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return IsSaveText(l); }))
    return "is damaged: it holds bytes that no saved game holds";
  *out = SaveOfLines(std::move(lines));
  return std::nullopt;
}

CurrentSave ReadCurrentSave() {
  CurrentSave save;
  const std::string& path = SaveFilePath;
  if (auto problem = TryReadSavedGame(path, &save.lines)) {
    // A save counts as missing only when nothing at all stands at the path and the folder is no
    // link. Any other failed read, such as through a linked folder or of a file with control
    // bytes, counts as damaged and keeps the reader's problem text.
    const bool nothingThere = !platform::NameTaken(path) && !platform::IsLinked(SavesFolder());
    save.state = nothingThere ? SaveState::kMissing : SaveState::kDamaged;
    save.problem = nothingThere ? "is missing" : *problem;
    return save;
  }
  // A good read forgets every trouble told so far, so the next failure is told again.
  ToldSaveTroubles.clear();
  return save;
}

void TellSaveTroubleOnce(const std::string& key, const std::string& message) {
  // The key is prefixed with the save's path and a newline, so the same trouble of two different
  // saves is told for each. insert's second is false when the key was told already.
  if (ToldSaveTroubles.insert(SaveFilePath + '\n' + key).second) platform::MsgBox(message);
}

std::vector<std::string> CurrentSaveLevels() {
  CurrentSave save = ReadCurrentSave();
  if (save.state == SaveState::kRead) return std::move(save.lines.levels);
  const std::string named = "The saved game \"" + SaveFilePath + "\" " + save.problem;
  if (save.state == SaveState::kMissing)
    TellSaveTroubleOnce("missing", named + ", so no level shows as cleared. The next level you "
                                           "clear starts it afresh.");
  else
    TellSaveTroubleOnce("damaged " + save.problem,
                        named + ", so no level shows as cleared. The file is left as it is.");
  return {};
}

std::optional<std::string> KeepDamagedSaveAside(const std::string& path) {
  if (platform::IsLinked(SavesFolder())) return std::nullopt;
  const std::string file = path.substr(path.find_last_of('/') + 1);
  // Tries "ann.sav.damaged", then "ann.sav.damaged2", and so on up to "ann.sav.damaged9". The
  // first rename that succeeds gives the folder part of path followed by that name.
  for (int n = 1; n <= 9; ++n) {
    const std::string aside = file + ".damaged" + (n > 1 ? std::to_string(n) : "");
    if (platform::RenameInPlace(path, aside)) return path.substr(0, path.size() - file.size()) + aside;
  }
  return std::nullopt;
}

std::string MakeSavePasswordLine(const std::string& typed) {
  const std::string password = platform::LCase(platform::Trim(typed));
  if (password.empty()) return "";
  return HashPasswordForms({password});
}

bool SavePasswordMatches(const std::string& line, const std::string& typed) {
  const std::string stored = platform::Trim(line);
  const std::string password = platform::LCase(platform::Trim(typed));
  if (IsPasswordHash(stored)) return HashMatches(stored, password);
  return ConstantTimeEquals(platform::LCase(stored), password);
}

bool IsPlainSavePasswordLine(const std::string& line) {
  const std::string stored = platform::Trim(line);
  return !stored.empty() && !IsPasswordHash(stored);
}

std::string UpgradeSavePasswordLine(const std::string& path) {
  std::vector<std::string> lines = platform::ReadAllLines(path);
  if (lines.empty()) return "";
  if (!IsPlainSavePasswordLine(lines.front())) return lines.front();
  lines.front() = MakeSavePasswordLine(platform::Trim(lines.front()));
  platform::WriteAllLinesOrTell(path, lines);
  return lines.front();
}

namespace {

// A bonus level: its name begins with b or p, or it is a tower's 26th.
bool IsBonusName(const std::string& name) {
  const char first = name.empty() ? ' ' : name[0];
  return first == 'b' || first == 'B' || first == 'p' || first == 'P' ||
         platform::Right(name, 2) == "26";
}

}  // namespace

// A level counts as done once a line names one of the game's level files
// that can be played (trimmed, whatever its letter case), however often it is
// named; a line that names no such file counts for nothing, as in the towers'
// completion check.
SaveProgress CountProgress(const std::vector<std::string>& linesAfterFirst) {
  SaveProgress p;
  std::set<std::string> named;
  for (const std::string& line : linesAfterFirst) {
    const std::string t = platform::Trim(line);
    // Blank lines are only counted. Names go into a set lower-cased, so "Ice Cave" and "ice cave"
    // together count once.
    if (t.empty())
      ++p.blanks;
    else
      named.insert(platform::LCase(t));
  }
  // Only a level the save names is read, to see that it can be played.
  for (const std::string& file : platform::ListFiles(platform::AppPath("\\levels"), "*.lev")) {
    const std::string name = platform::Trim(LevelNameOf(file));
    // A level file is matched by the trimmed, lower-cased name LevelNameOf gives for it, not by
    // its file name, and a bonus name is never counted.
    if (!IsBonusName(name) && named.count(platform::LCase(name)) && IsPlayableLevelFile(file))
      ++p.done;
  }
  return p;
}

int CountLevelTotal() {
  const std::string folder = platform::AppPath("\\levels");
  if (!platform::DirExists(folder)) platform::Fatal("The level folder \"" + folder + "\" is missing.");
  int total = 0;
  // Every file of the folder counts unless it is skipped below: with a1.lev and a2.lev both
  // playable beside b1.lev, the total is 2.
  for (const std::string& name : platform::ListFiles(folder, "*")) {
    if (platform::WildcardMatch("b*.lev", name) || platform::WildcardMatch("p*.lev", name)) continue;
    if (platform::WildcardMatch("*.lev", name) && !IsPlayableLevelFile(name)) continue;
    ++total;
  }
  return total;
}

ProgressText FormatProgress(int done, int levelTotal) {
  ProgressText out;
  // Without any counted level there is nothing to be complete: 0 %.
  const long long percent =
      levelTotal > 0 ? platform::Int(100.0 * (static_cast<double>(done) / levelTotal)) : 0;
  out.text = "Game Progress: " + std::to_string(percent) + "%\n(" + std::to_string(done) +
             " out of " + std::to_string(levelTotal) + " completed.)";
  // Only a percent of exactly 100 marks the game complete; 16 done out of 16 gives 100.0 and adds
  // the bonus line.
  if (percent == 100) {
    out.text += "\n(Bonus Arcade Unlocked!)";
    out.complete = true;
  }
  return out;
}

}  // namespace core
