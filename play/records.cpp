#include "play/records.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/best_times.h"
#include "core/saved_game.h"
#include "core/shared_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/msgbox.h"

namespace play {

namespace {

// The largest time the six-digit field can hold.
constexpr int32_t kLongestTime = 999999;

// A slot holds a record when its first six characters are all digits.
bool HoldsRecord(const std::string& line) {
  if (platform::Trim(line).empty() || line.size() < 6) return false;
  return std::all_of(line.begin(), line.begin() + 6,
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// The saved game: line 1 as the game holds it, the level names unique once
// trimmed (the first one read stays), blank lines dropped, the level added as
// named. A save that went missing or was damaged since it was continued is
// made afresh with the level; a damaged one is first moved aside whole, so
// that nothing the player may still need is written over.
void UpdateSavedGame(platform::StringList& sorted) {
  const std::string& path = core::SaveFilePath;
  sorted.Clear();
  core::CurrentSave save = core::ReadCurrentSave();
  // Line 1 is the one the game holds since "New Game" or "Continue" (the
  // password's hash, or the empty line), never the file's: only the game
  // writes the save, so a line 1 that differs was put there by something
  // else, and would shut the player out of the save or let another in.
  core::PasswordText = core::SavePasswordLine;
  const std::string level = platform::LCase(platform::Trim(core::LevelName));
  std::unordered_set<std::string> seen;
  std::vector<std::string> kept;
  for (std::string& line : save.lines.levels) {
    std::string trimmed = platform::Trim(line);
    const bool keep = !trimmed.empty() && platform::LCase(trimmed) != level;
    if (!seen.insert(std::move(trimmed)).second) continue;
    if (keep) kept.push_back(std::move(line));
  }
  kept.push_back(core::LevelName);
  // The list sorts without regard to case and puts a new item after those
  // equal to it: a stable sort of the lines in file order gives the same.
  std::stable_sort(kept.begin(), kept.end(), [](const std::string& a, const std::string& b) {
    return platform::CompareNoCase(a, b) < 0;
  });
  for (const std::string& line : kept) sorted.AddItem(line);

  std::vector<std::string> lines{core::PasswordText};
  for (const std::string& item : sorted.Items())
    if (!platform::Trim(item).empty()) lines.push_back(item);

  const std::string named = "The saved game \"" + path + "\" " + save.problem;
  std::optional<std::string> aside;
  if (save.state == core::SaveState::kDamaged) {
    aside = core::KeepDamagedSaveAside(path);
    if (!aside) {
      core::TellSaveTroubleOnce("unsaved " + save.problem,
                                named + ". It has been left as it is, and the levels you clear cannot "
                                        "be saved until it is mended or removed.");
      return;
    }
  } else if (save.state == core::SaveState::kMissing) {
    platform::MakeDir(path.substr(0, path.find_last_of('/')));  // the whole folder may have gone
  }
  if (!platform::WriteAllLinesOrTell(path, lines)) {
    // The damaged file goes back to its own name: nothing has changed.
    if (aside) platform::RenameInPlace(*aside, path.substr(path.find_last_of('/') + 1));
    return;
  }
  // Told even when the grid has said that the save is missing: this says that
  // the clear has been kept.
  if (save.state == core::SaveState::kMissing)
    platform::MsgBox("The saved game \"" + path +
                     "\" was missing. It has been made afresh with the level you have just "
                     "cleared.");
  else if (aside)
    platform::MsgBox(named + ". It has been kept as it was, as \"" + *aside +
                     "\", and a fresh saved game holds the level you have just cleared.");
}

void UpdateBestTimes(platform::StringList& plain, int32_t seconds) {
  const std::string path = core::BestTimesPath();
  plain.Clear();
  // A damaged file is put back first (the player is told), never fatal here:
  // the save is still to be written.
  for (const std::string& line : core::ReadBestTimes()) plain.AddItem(line);
  const int slot = core::TimesIndex;
  // A file cut short is brought back to its full length (or to the slot).
  while (plain.ListCount() < std::max(core::kBestTimesLines, slot + 1)) plain.AddItem("");

  const std::string& old = plain.List(slot);
  if (!HoldsRecord(old) || seconds < platform::Val(old.substr(0, 6)))
    plain.SetList(slot, BestTimeLine(seconds, core::PlayerName));
  platform::WriteAllLinesOrTell(path, plain.Items());
}

}  // namespace

std::string BestTimeLine(int32_t seconds, const std::string& player) {
  return platform::Format00000(std::min(seconds, kLongestTime)) + platform::Trim(player);
}

bool RecordClearedLevel(bool screenVisible, platform::StringList& sorted,
                        platform::StringList& plain, int32_t seconds) {
  // The best time first: a kill between the two writes then keeps the time,
  // and at worst the level is to be cleared once more.
  UpdateBestTimes(plain, seconds);
  UpdateSavedGame(sorted);
  if (screenVisible) return true;
  platform::MsgBox(
      "There has been an error. Don't worry-- your progress has been saved. Just keep clicking "
      "OK until this message goes away.",
      platform::MsgButtons::OK);
  platform::EndProgram();
  return false;
}

}  // namespace play
