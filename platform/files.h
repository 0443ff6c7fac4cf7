#pragma once
// The program folder and the files in it: mapping the game's relative paths,
// simple file operations, listing by wildcard, and the game's text files
// (single-byte lines ending in CR LF) and byte records.
//
// Paths are std::string in the game's Latin-1 text; the program folder part
// keeps its exact spelling on disk whatever characters it holds.
#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The folder that holds the game's data. By default the folder of the
// executable; tests point it at a fresh temporary folder. `dir` is spelled as
// the file system spells it (UTF-8); an empty `dir` goes back to the default.
// ProgramFolder() is the folder in the game's Latin-1 text.
void SetProgramFolder(const std::string& dir);
const std::string& ProgramFolder();

// A game path as Qt opens it. Use it for every file the game opens through Qt
// (pictures, sounds): the program folder keeps its spelling on disk.
QString ToQtPath(const std::string& path);

// Maps a program-folder-relative path, written with backslashes or slashes
// and with or without a leading one ("\images\bush.jpg", "times.dat",
// "\saved games\"), onto ProgramFolder() + "/images/bush.jpg". A component
// that exists on disk in another letter case takes the spelling on disk; one
// that does not exist keeps the spelling given. A trailing separator is kept.
// A ".." component is refused with a fatal error: paths stay in the folder.
std::string AppPath(std::string_view rel);

bool FileExists(const std::string& path);  // a regular file
bool DirExists(const std::string& path);
// True when anything stands at `path`: a file, a folder, or a link, even one
// that leads nowhere.
bool NameTaken(const std::string& path);
// True when `path`, or a folder on its way down from the program folder, is
// a link. The game neither reads nor writes a file through a link.
bool IsLinked(const std::string& path);
// Creates the folder together with any missing parent folders.
bool MakeDir(const std::string& path);
// Gives whatever stands at `path` (a file, a folder, a pipe, a link itself)
// the name `newName` in the same folder. Never replaces anything that stands
// at the new name, and never works through a linked folder.
bool RenameInPlace(const std::string& path, const std::string& newName);
bool RemoveFile(const std::string& path);  // a file, or a link itself
// Takes away whatever stands at `path` (a file, a link itself, a pipe, a
// device, an empty folder) so that a new file can be made there; true when
// nothing stands there any more. A folder that holds anything stays.
bool FreeName(const std::string& path);
// Overwrites `to`; the old `to` stays whole when the copy fails. A failure
// puts in `why` (when given) what went wrong, as a player is told it: the
// trouble with `from` (quoted, with its name), or that with `to` ("the disk
// is full").
bool CopyFile(const std::string& from, const std::string& to, std::string* why = nullptr);

// Names (no folder) of the regular, non-hidden files in `dir` that match
// `pattern` ('*' any run of characters, '?' one character) without regard to
// case, sorted without regard to case (ties by exact name). Names that the
// game's text cannot spell are left out.
std::vector<std::string> ListFiles(const std::string& dir, const std::string& pattern);
// The same for every kind of entry, not only regular files: folders, pipes,
// devices and links (even one that leads nowhere) are named too. For a list
// whose places must not shift when one entry is no file.
std::vector<std::string> ListEntries(const std::string& dir, const std::string& pattern);

// True when `name` matches the wildcard `pattern` without regard to case.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// The largest text file the game reads unless a reader gives its own bound;
// no file of the game comes near it.
inline constexpr size_t kTextFileLimit = 1 << 20;
// The largest sound or other byte file.
inline constexpr size_t kByteFileLimit = 64 << 20;
// The largest picture file; the game's own are a few hundred kilobytes.
inline constexpr size_t kPictureFileLimit = 8 << 20;

// All lines of a text file. Lines end in CR LF, a lone CR or a lone LF; a
// last line without an ending counts; an empty file has no lines. A missing
// or unreadable file, a linked one, one that is no plain file (a folder, a
// pipe, a device), or one larger than `limit` bytes (its size is checked
// before anything is read) is a fatal error naming it and what is wrong.
std::vector<std::string> ReadAllLines(const std::string& path, size_t limit = kTextFileLimit);

// Why a file cannot be read, or nothing when it can: for readers that mend a
// damaged file instead of stopping. It follows the file's name in a message:
// "is missing", "is a folder, not a file", "is a pipe, not a file", "is a
// link to another place, ...", "is damaged: it is larger than ...".
std::optional<std::string> ReadProblem(const std::string& path, size_t limit = kTextFileLimit);

// The whole file as bytes in `out`, by the rules above, or why it cannot be
// read (as ReadProblem says it).
std::optional<std::string> ReadBytes(const std::string& path, size_t limit, QByteArray* out);
// The lines of a text file in `out`, as ReadAllLines gives them, or why it
// cannot be read (as ReadProblem says it); never fatal.
std::optional<std::string> ReadLines(const std::string& path, size_t limit,
                                     std::vector<std::string>* out);

// Reads a text file line by line; reading past the last line is a fatal error
// naming the file.
class TextReader {
 public:
  explicit TextReader(const std::string& path, size_t limit = kTextFileLimit);
  bool AtEnd() const;
  std::string ReadLine();

 private:
  std::string path_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

// Rewrites a text file whole, each line followed by CR LF. The new text goes
// to a temporary file in the same folder, is flushed to the disk and checked,
// and only then replaces the old one; a write that did not fully reach the
// disk (a full disk, a read-only folder), a kill part-way, or a target that is
// a link leaves the old file as it was. A failure is a fatal error naming the
// file and what stood in the way.
void WriteAllLines(const std::string& path, const std::vector<std::string>& lines);
// The same, but a failure tells the player in a message that names the file
// and what stood in the way, and gives false; the game goes on with the old
// file, or without one when there was none.
bool WriteAllLinesOrTell(const std::string& path, const std::vector<std::string>& lines);

// The whole file as bytes; a missing, unreadable, linked or too large file is
// a fatal error naming it.
std::string ReadFileBytes(const std::string& path, size_t limit = kByteFileLimit);

// The whole file as bytes, or nothing when it cannot be read as above.
std::optional<std::string> TryReadFileBytes(const std::string& path, size_t limit = kByteFileLimit);

// The name (no folder) of a new hidden temporary file for a rewrite of the
// file `name`: ".times.dat.zellora-tmp-Ab12Cd" for "times.dat", the last six
// letters or digits at random. Every rewrite (WriteAllLines,
// WriteAllLinesOrTell, CopyFile) names its temporary file so.
std::string TempFileName(std::string_view name);
// Removes from `dir` what rewrites cut short (a kill, a crash) left behind:
// the temporary files, named as above, of the files whose names match one of
// `targets` (wildcards as above, but letter for letter: "times.dat" is not
// "TIMES.DAT"). Nothing else goes, however much it looks like one; only
// regular files, never a link or a folder, and nothing at all from a linked
// `dir`. Gives how many went. For the start of the program, once no other
// copy of the game can be writing (platform/single_copy.h).
int RemoveStaleTempFiles(const std::string& dir, const std::vector<std::string>& targets);

// For tests: while set, every rewrite (WriteAllLines, CopyFile) fails after
// writing part of its temporary file.
void SetWriteFailureForTesting(bool fail);

}  // namespace platform
