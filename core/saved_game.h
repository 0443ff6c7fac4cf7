#pragma once
// The saved games in "\saved games\": one file per player, named by the
// trimmed, lower-cased player name and ".sav". Line 1 holds the password
// line (empty: no password; otherwise a salted hash, or the plain password
// an earlier copy of the game wrote); every further line names a cleared
// level.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

std::string SavesFolder();  // the saves folder, with no trailing separator

// A name of letters only (accented letters count), not empty.
bool IsLettersOnly(const std::string& name);

// The one rule for the name of a save, as typed for a new game (trimmed) and
// as listed (the file name without ".sav"): letters only, at most as many as
// the name box takes. A file whose name breaks it was not made by the game
// and is not listed.
inline constexpr int kSaveNameLength = 21;
bool IsSaveName(const std::string& name);

// The save file of a player name. Only a name that keeps the rule above after
// trimming becomes a file name; any other gives nothing.
std::optional<std::string> SavePathForName(const std::string& name);

// The file names ("anna.sav") of the saves in the folder, as it lists them:
// plain files only, no links.
std::vector<std::string> ListSaveFiles();
bool AnySaveExists();

// The path of a listed save file (a plain name from ListSaveFiles); nothing
// for a name that is not a plain ".sav" file directly in the folder.
std::optional<std::string> ListedSavePath(const std::string& fileName);

// What is wrong with a save, so that it cannot be read ("is damaged: ...",
// "is a link ..."); nothing when it reads.
std::optional<std::string> SaveProblem(const std::string& path);

// Whether a line of a save is text that a save can hold. Every save is lines
// of text, written by the game or an earlier copy of it, or edited by hand:
// bytes from the blank up (the accented letters and Windows' own signs too,
// and DEL, which an old text box typed for Ctrl+Backspace), and the tab. A
// line that holds any other control character (a NUL, an escape) is no
// save's: the file was written over with something else, and it is damaged.
bool IsSaveText(std::string_view line);

// A save as read: line 1, and the cleared levels after it. An empty (0-byte)
// save reads as no password and no cleared levels. Lines past
// kSaveLineLimit, more than any game can hold, are not read. A save that
// cannot be read, or holds bytes no save holds (above), is a fatal error
// naming it.
inline constexpr size_t kSaveLineLimit = 10000;
struct SavedGameLines {
  std::string password;
  std::vector<std::string> levels;
  bool hasPasswordLine = false;  // false for an empty file
};
SavedGameLines ReadSavedGame(const std::string& path);
// The same, never fatal: why the save cannot be read (as SaveProblem says
// it), or nothing with its lines in `out`.
std::optional<std::string> TryReadSavedGame(const std::string& path, SavedGameLines* out);

// ---- The current player's save (core::SaveFilePath), once a game is begun ----
// It may vanish or be damaged while the game runs (another copy's saved-games
// manager, a file manager): that ends nothing. The player is told, and a
// cleared level starts the save afresh.

enum class SaveState { kRead, kMissing, kDamaged };
struct CurrentSave {
  SaveState state = SaveState::kRead;
  SavedGameLines lines;  // as read; empty unless kRead
  std::string problem;   // what is wrong with it, unless kRead
};
// How the save stands now. Missing means nothing at all stands at its path;
// damaged, that something stands there that cannot be read.
CurrentSave ReadCurrentSave();

// Tells `message` unless the same trouble (`key`) of this save was told
// already; a save that reads again is told afresh when it next fails.
void TellSaveTroubleOnce(const std::string& key, const std::string& message);

// The cleared-level lines of the current save, for the screens that show
// progress. A save that cannot be read is named once with what is wrong with
// it, and reads as no cleared level.
std::vector<std::string> CurrentSaveLevels();

// Moves a damaged save out of the way of one made afresh, untouched, to a
// free name beside it ("ann.sav.damaged"), which is given; nothing when it
// cannot be moved. Its remains may hold the player's progress, so the game
// never writes over them.
std::optional<std::string> KeepDamagedSaveAside(const std::string& path);

// Line 1 of a new save for a password as typed (empty: no password).
std::string MakeSavePasswordLine(const std::string& typed);
// Whether a typed password opens a save whose line 1 is `line`; both are
// compared trimmed and lower-cased.
bool SavePasswordMatches(const std::string& line, const std::string& typed);
// Whether line 1 of a save is the plain password an earlier copy wrote
// rather than its hash (or no password).
bool IsPlainSavePasswordLine(const std::string& line);
// A save whose line 1 is the plain password of an earlier copy gets the hash
// in its place; every other line stays as read. Called once the password has
// been typed right. Gives line 1 as the game keeps it from now on: the hash,
// even when the file could not be rewritten (the player has been told, and
// the save is as it was), so that a save made afresh never holds the plain
// password.
std::string UpgradeSavePasswordLine(const std::string& path);

// The progress summary of a save's cleared-level lines (every line after 1).
struct SaveProgress {
  int done = 0;    // cleared main-tower levels
  int blanks = 0;  // blank lines
};
SaveProgress CountProgress(const std::vector<std::string>& linesAfterFirst);

// The number of level files the whole game counts: every file of the level
// folder except "b*.lev" and "p*.lev", and except a level file that cannot
// be played, which no player can clear.
int CountLevelTotal();

// The summary text, and whether it reads 100 %.
struct ProgressText {
  std::string text;
  bool complete = false;
};
ProgressText FormatProgress(int done, int levelTotal);

}  // namespace core
