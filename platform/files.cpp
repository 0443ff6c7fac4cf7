#include "platform/files.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <cstdio>
#include <optional>

#include <errno.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/basic.h"
#include "platform/font.h"
#include "platform/fatal.h"
#include "platform/msgbox.h"

namespace platform {

namespace {

struct Folder {
  std::string text;  // as the game's strings spell it
  QString exact;     // as it is spelled on disk
};

std::optional<Folder>& FolderSetting() {
  static std::optional<Folder> folder;
  return folder;
}

const Folder& CurrentFolder() {
  auto& folder = FolderSetting();
  if (!folder) {
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                               : QDir::currentPath();
    folder = Folder{FromQt(dir), dir};
  }
  return *folder;
}

bool g_write_failure = false;

// A rewrite's temporary file is ".<name>" + kTempTag + six of kTempLetters.
constexpr std::string_view kTempTag = ".zellora-tmp-";
constexpr std::string_view kTempLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kTempTailSize = 6;

// The wildcard match itself, letter for letter.
bool MatchExactly(std::string_view p, std::string_view n) {
  size_t pi = 0, ni = 0;
  size_t star = std::string::npos, resume = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      resume = ni;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ni = ++resume;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

}  // namespace

// The program folder at the front keeps its exact spelling, so a folder whose
// name holds characters beyond Latin-1 still works; the rest is Latin-1 text.
QString ToQtPath(const std::string& path) {
  const Folder& folder = CurrentFolder();
  const std::string& prefix = folder.text;
  if (!prefix.empty() && path.compare(0, prefix.size(), prefix) == 0 &&
      (path.size() == prefix.size() || path[prefix.size()] == '/'))
    return folder.exact + ToQt(std::string_view(path).substr(prefix.size()));
  return ToQt(path);
}

namespace {

// A name on disk as game text, or nothing when Latin-1 cannot spell it.
std::optional<std::string> GameName(const QString& name) {
  std::string text = FromQt(name);
  if (ToQt(text) != name) return std::nullopt;
  return text;
}

QByteArray NativePath(const std::string& path) { return QFile::encodeName(ToQtPath(path)); }

bool IsLinkAt(const QByteArray& native) {
  struct stat st;
  return lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// What stands at a name that is no plain file, as it follows the name in a
// message.
std::string NotAFile(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a pipe, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  return "is not a plain file";
}

// Why a file could not be opened or read, from the system's error number.
std::string CannotRead(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "is missing";
    case EACCES:
    case EPERM:
      return "cannot be read: the game is not allowed to open it";
    case EIO:
      return "cannot be read: the disk gave an error";
    default:
      return std::string("cannot be read (") + std::strerror(error) + ")";
  }
}

// Why `path` cannot be read whole within `limit` bytes, or nothing with the
// bytes in `out`. Only a regular file is read, never through a link, and never
// a pipe or a device, which could keep the game waiting for ever; the size is
// checked before anything is read.
std::optional<std::string> ReadWhole(const std::string& path, size_t limit, QByteArray* out) {
  if (IsLinked(path)) return "is a link to another place, and the game reads no file through a link";
  const QByteArray native = NativePath(path);
  const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    // A socket cannot even be opened.
    struct stat st;
    if (lstat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode)) return NotAFile(st.st_mode);
    return CannotRead(error);
  }
  const auto tooLarge = "is damaged: it is larger than any such file of the game (" +
                        std::to_string(limit) + " bytes)";
  std::optional<std::string> problem;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    problem = CannotRead(errno);
  } else if (!S_ISREG(st.st_mode)) {
    problem = NotAFile(st.st_mode);
  } else if (static_cast<uint64_t>(st.st_size) > limit) {
    problem = tooLarge;
  } else {
    // The file may still grow while it is read: no more than the bound is read.
    out->resize(static_cast<qsizetype>(st.st_size) + 1);
    qsizetype got = 0;
    while (true) {
      if (got == out->size()) {
        if (static_cast<size_t>(got) > limit) break;
        out->resize(std::min<qsizetype>(got * 2 + 4096, static_cast<qsizetype>(limit) + 1));
      }
      const ssize_t n = ::read(fd, out->data() + got, static_cast<size_t>(out->size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        problem = CannotRead(errno);
        break;
      }
      if (n == 0) break;
      got += n;
    }
    out->resize(got);
    if (!problem && static_cast<size_t>(got) > limit) problem = tooLarge;
  }
  ::close(fd);
  return problem;
}

QByteArray ReadWholeOrStop(const std::string& path, size_t limit) {
  QByteArray bytes;
  if (auto problem = ReadWhole(path, limit, &bytes)) Fatal("The file \"" + path + "\" " + *problem + ".");
  return bytes;
}

// Writes `bytes` in full to an open file; a disk that takes no more counts
// as full.
bool WriteFully(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    data += n;
    size -= n;
  }
  return true;
}

// Opens the folder that holds `path` without following a link on the way
// down from the program folder, or gives -1. What is then done in it is done
// relative to the open folder, so swapping a folder for a link meanwhile
// cannot send anything elsewhere. `name` takes the last component.
int OpenFolderOf(const std::string& path, QByteArray* name) {
  QByteArray native = NativePath(path);
  const qsizetype slash = native.lastIndexOf('/');
  *name = native.mid(slash + 1);
  if (slash < 0) return ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  QByteArray dir = native.left(slash);
  const QByteArray root = QFile::encodeName(CurrentFolder().exact);
  const bool below = dir == root || dir.startsWith(root + '/');
  int fd = ::open(below ? root.constData() : (dir.isEmpty() ? "/" : dir.constData()),
                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (!below || fd < 0) return fd;
  for (const QByteArray& part : dir.mid(root.size()).split('/')) {
    if (part.isEmpty() || part == ".") continue;
    const int next = ::openat(fd, part.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int error = errno;
    ::close(fd);
    errno = error;
    if (next < 0) return -1;
    fd = next;
  }
  return fd;
}

// A new hidden temporary file in the open folder `dir` for a rewrite of the
// file `name` there, named as TempFileName names it.
int MakeTempFile(int dir, const QByteArray& name, QByteArray* temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temp = QByteArray::fromStdString(TempFileName(name.toStdString()));
    const int fd = ::openat(dir, temp->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// How a rewrite went: whether a file stood at the target before, and when it
// failed, what stood in the way ("the disk is full"), as a message gives it.
struct Written {
  bool existed = false;
  std::optional<std::string> trouble;
};

std::string CannotWrite(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "the disk is full";
    case EROFS:
      return "the disk is read-only";
    case EACCES:
    case EPERM:
      return "the game is not allowed to write in its folder";
    case EISDIR:
      return "a folder of that name stands in its place";
    case EIO:
      return "the disk gave an error";
    default:
      return std::string("the system refused it (") + std::strerror(error) + ")";
  }
}

// Writes through a hidden temporary file in the same folder. It replaces the
// target only once every byte of it is on the disk, so a full disk, a kill or
// any other failure on the way leaves the old file as it was. A target that is
// a link, or lies in a linked folder, is never written: the folder is opened
// without following links and the file made, written and renamed in it.
Written WriteAtomically(const std::string& path, const QByteArray& bytes) {
  Written result;
  const std::string noLink = " a link to another place, and the game writes no file through a link";
  const std::string linked = "it is" + noLink;
  QByteArray name;
  const int dir = OpenFolderOf(path, &name);
  if (dir < 0) {
    const int error = errno;
    // What is a link: a folder on the way, or the file itself.
    if (IsLinked(path.substr(0, path.find_last_of('/'))))
      result.trouble = "the folder it belongs in is" + noLink;
    else if (IsLinked(path)) result.trouble = linked;
    else if (error == ENOENT || error == ENOTDIR) result.trouble = "the folder it belongs in is missing";
    else result.trouble = CannotWrite(error);
    return result;
  }
  // The file keeps its permissions; a new one gets the usual ones.
  struct stat st;
  mode_t mode;
  if (fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    // A folder in the file's place is no old file to keep.
    result.existed = !S_ISDIR(st.st_mode);
    if (S_ISLNK(st.st_mode)) result.trouble = linked;
    else if (S_ISDIR(st.st_mode)) result.trouble = CannotWrite(EISDIR);
    mode = st.st_mode & 07777;
  } else {
    // The process's mask, read once (reading it means setting it).
    static const mode_t mask = [] {
      const mode_t m = umask(0);
      umask(m);
      return m;
    }();
    mode = 0666 & ~mask;
  }
  QByteArray temp;
  const int fd = result.trouble ? -1 : MakeTempFile(dir, name, &temp);
  if (fd < 0) {
    if (!result.trouble) result.trouble = CannotWrite(errno);
    ::close(dir);
    return result;
  }
  int error = 0;
  const auto step = [&](bool ok) {
    if (!ok && !error) error = errno ? errno : EIO;
    return ok;
  };
  errno = 0;
  bool ok = step(fchmod(fd, mode) == 0);
  if (g_write_failure) {  // the disk fills up part-way
    WriteFully(fd, bytes.constData(), bytes.size() / 2);
    errno = ENOSPC;
    ok = step(false);
  }
  ok = ok && step(WriteFully(fd, bytes.constData(), bytes.size())) && step(fsync(fd) == 0);
  ok = step(::close(fd) == 0) && ok;
  // A link put in the target's place meanwhile is itself replaced.
  ok = ok && step(::renameat(dir, temp.constData(), dir, name.constData()) == 0);
  if (!ok) ::unlinkat(dir, temp.constData(), 0);
  // The new entry of the folder reaches the disk too.
  else fsync(dir);
  ::close(dir);
  if (!ok) result.trouble = CannotWrite(error);
  return result;
}

QByteArray TextBytes(const std::vector<std::string>& lines) {
  QByteArray bytes;
  for (const std::string& line : lines) {
    bytes.append(line.data(), static_cast<qsizetype>(line.size()));
    bytes.append("\r\n");
  }
  return bytes;
}

}  // namespace

void SetProgramFolder(const std::string& dir) {
  if (dir.empty()) {
    FolderSetting().reset();
    return;
  }
  QString exact = QFile::decodeName(QByteArray::fromStdString(dir));
  while (exact.size() > 1 && exact.endsWith('/')) exact.chop(1);
  FolderSetting() = Folder{FromQt(exact), exact};
}

const std::string& ProgramFolder() { return CurrentFolder().text; }

std::string AppPath(std::string_view rel) {
  std::string result = ProgramFolder();
  QString dir = CurrentFolder().exact;
  bool trailing = !rel.empty() && (rel.back() == '\\' || rel.back() == '/');

  size_t pos = 0;
  while (pos <= rel.size()) {
    size_t end = rel.find_first_of("\\/", pos);
    if (end == std::string_view::npos) end = rel.size();
    std::string part(rel.substr(pos, end - pos));
    pos = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") Fatal("The path \"" + std::string(rel) + "\" leaves the program folder.");

    QString name = ToQt(part);
    if (!QFileInfo::exists(dir + '/' + name)) {
      // Look for the same name in another letter case; of several, the first
      // in exact order, so the choice never depends on the listing order.
      std::string wanted = LCase(part);
      std::optional<QString> found;
      const QStringList entries =
          QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
      for (const QString& entry : entries) {
        auto text = GameName(entry);
        if (text && LCase(*text) == wanted && (!found || entry < *found)) found = entry;
      }
      if (found) {
        name = *found;
        part = FromQt(name);
      }
    }
    dir += '/' + name;
    result += '/' + part;
  }
  if (trailing) result += '/';
  return result;
}

bool FileExists(const std::string& path) { return QFileInfo(ToQtPath(path)).isFile(); }
bool DirExists(const std::string& path) { return QFileInfo(ToQtPath(path)).isDir(); }

bool NameTaken(const std::string& path) {
  struct stat st;
  return lstat(NativePath(path).constData(), &st) == 0;
}

bool IsLinked(const std::string& path) {
  QByteArray native = NativePath(path);
  while (native.size() > 1 && native.endsWith('/')) native.chop(1);
  if (IsLinkAt(native)) return true;
  // The folders between the program folder and the file.
  const QByteArray root = QFile::encodeName(CurrentFolder().exact);
  if (!native.startsWith(root + '/')) return false;
  for (qsizetype at = native.indexOf('/', root.size() + 1); at > 0; at = native.indexOf('/', at + 1))
    if (IsLinkAt(native.left(at))) return true;
  return false;
}
bool MakeDir(const std::string& path) { return QDir().mkpath(ToQtPath(path)); }

bool RenameInPlace(const std::string& path, const std::string& newName) {
  if (newName.empty() || newName.find('/') != std::string::npos || newName == "." || newName == "..")
    return false;
  QByteArray name;
  const int dir = OpenFolderOf(path, &name);
  if (dir < 0) return false;
  const QByteArray to = QFile::encodeName(ToQt(newName));
  int done = ::renameat2(dir, name.constData(), dir, to.constData(), RENAME_NOREPLACE);
  if (done != 0 && (errno == EINVAL || errno == ENOSYS)) {
    // A file system without the flag: look first, then rename.
    struct stat st;
    done = fstatat(dir, to.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
               ? -1
               : ::renameat(dir, name.constData(), dir, to.constData());
  }
  if (done == 0) fsync(dir);
  ::close(dir);
  return done == 0;
}

bool RemoveFile(const std::string& path) {
  return (FileExists(path) || IsLinkAt(NativePath(path))) && QFile::remove(ToQtPath(path));
}

bool FreeName(const std::string& path) {
  QByteArray name;
  const int dir = OpenFolderOf(path, &name);
  if (dir < 0) return !NameTaken(path);
  struct stat st;
  if (fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
    ::unlinkat(dir, name.constData(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0);
  const bool free = fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
  ::close(dir);
  return free;
}

bool CopyFile(const std::string& from, const std::string& to, std::string* why) {
  QByteArray bytes;
  if (const auto problem = ReadWhole(from, kByteFileLimit, &bytes)) {
    if (why) *why = "\"" + from + "\" " + *problem;
    return false;
  }
  const Written written = WriteAtomically(to, bytes);
  if (why && written.trouble) *why = *written.trouble;
  return !written.trouble;
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  return MatchExactly(LCase(pattern), LCase(name));
}

namespace {

std::vector<std::string> ListNames(const std::string& dir, const std::string& pattern,
                                   QDir::Filters kinds) {
  std::vector<std::string> names;
  const QStringList entries = QDir(ToQtPath(dir)).entryList(kinds | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    auto name = GameName(entry);
    if (name && !name->starts_with('.') && WildcardMatch(pattern, *name)) names.push_back(*name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string la = LCase(a), lb = LCase(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

}  // namespace

std::vector<std::string> ListFiles(const std::string& dir, const std::string& pattern) {
  return ListNames(dir, pattern, QDir::Files);
}

std::vector<std::string> ListEntries(const std::string& dir, const std::string& pattern) {
  return ListNames(dir, pattern, QDir::AllEntries | QDir::System);
}

std::optional<std::string> ReadProblem(const std::string& path, size_t limit) {
  QByteArray bytes;
  return ReadWhole(path, limit, &bytes);
}

std::optional<std::string> ReadBytes(const std::string& path, size_t limit, QByteArray* out) {
  return ReadWhole(path, limit, out);
}

namespace {

std::vector<std::string> SplitLines(const QByteArray& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line.push_back(c);
    }
  }
  if (!bytes.isEmpty() && bytes.back() != '\r' && bytes.back() != '\n') lines.push_back(std::move(line));
  return lines;
}

}  // namespace

std::vector<std::string> ReadAllLines(const std::string& path, size_t limit) {
  return SplitLines(ReadWholeOrStop(path, limit));
}

std::optional<std::string> ReadLines(const std::string& path, size_t limit,
                                     std::vector<std::string>* out) {
  QByteArray bytes;
  if (auto problem = ReadWhole(path, limit, &bytes)) return problem;
  *out = SplitLines(bytes);
  return std::nullopt;
}

TextReader::TextReader(const std::string& path, size_t limit)
    : path_(path), lines_(ReadAllLines(path, limit)) {}

bool TextReader::AtEnd() const { return next_ >= lines_.size(); }

std::string TextReader::ReadLine() {
  if (AtEnd())
    Fatal("The file \"" + path_ + "\" ends before line " + std::to_string(next_ + 1) + ", which the game reads.");
  return lines_[next_++];
}

namespace {

// What a failed rewrite tells: the file, whether it was to be written or made
// anew, and what stood in the way.
std::string WriteFailure(const std::string& path, const Written& written) {
  return "The file \"" + path + "\" could not be " + (written.existed ? "written: " : "made: ") +
         *written.trouble + ".";
}

}  // namespace

void WriteAllLines(const std::string& path, const std::vector<std::string>& lines) {
  const Written written = WriteAtomically(path, TextBytes(lines));
  if (written.trouble) Fatal(WriteFailure(path, written));
}

bool WriteAllLinesOrTell(const std::string& path, const std::vector<std::string>& lines) {
  const Written written = WriteAtomically(path, TextBytes(lines));
  if (!written.trouble) return true;
  MsgBox(WriteFailure(path, written) + (written.existed ? " The file has been left as it was." : ""));
  return false;
}

std::string ReadFileBytes(const std::string& path, size_t limit) {
  return ReadWholeOrStop(path, limit).toStdString();
}

std::optional<std::string> TryReadFileBytes(const std::string& path, size_t limit) {
  QByteArray bytes;
  if (ReadWhole(path, limit, &bytes)) return std::nullopt;
  return bytes.toStdString();
}

std::string TempFileName(std::string_view name) {
  static uint64_t state = static_cast<uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^
                          static_cast<uint64_t>(time(nullptr));
  std::string temp = '.' + std::string(name) + std::string(kTempTag);
  for (size_t i = 0; i < kTempTailSize; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    temp += kTempLetters[(state >> 33) % kTempLetters.size()];
  }
  return temp;
}

namespace {

// Whether `name` is one that TempFileName gives for a file whose name matches
// `target`, letter for letter: a plain ".times.dat.Ab12Cd", or the name in
// another letter case, is someone else's.
bool IsTempFileName(std::string_view name, std::string_view target) {
  const size_t ends = kTempTag.size() + kTempTailSize;
  if (name.size() < ends + 2 || name[0] != '.') return false;
  const std::string_view tail = name.substr(name.size() - kTempTailSize);
  if (name.substr(name.size() - ends, kTempTag.size()) != kTempTag ||
      tail.find_first_not_of(kTempLetters) != std::string_view::npos)
    return false;
  return MatchExactly(target, name.substr(1, name.size() - ends - 1));
}

}  // namespace

int RemoveStaleTempFiles(const std::string& dir, const std::vector<std::string>& targets) {
  QByteArray unused;
  const int fd = OpenFolderOf(dir + "/.", &unused);
  if (fd < 0) return 0;
  DIR* listing = fdopendir(fd);
  if (!listing) {
    ::close(fd);
    return 0;
  }
  int removed = 0;
  std::vector<std::string> stale;
  while (const dirent* entry = readdir(listing)) {
    // The targets are game text, and so is every name the game writes.
    const std::optional<std::string> name = GameName(QFile::decodeName(entry->d_name));
    const bool temp = name && std::any_of(targets.begin(), targets.end(), [&](const std::string& target) {
                        return IsTempFileName(*name, target);
                      });
    struct stat st;
    if (temp && fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      stale.emplace_back(entry->d_name);
  }
  for (const std::string& name : stale) removed += ::unlinkat(fd, name.c_str(), 0) == 0;
  closedir(listing);  // closes fd too
  return removed;
}

void SetWriteFailureForTesting(bool fail) { g_write_failure = fail; }

}  // namespace platform
