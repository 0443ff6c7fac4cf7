#include "platform/files.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <optional>

#include "platform/basic.h"
#include "platform/font.h"
#include "platform/fatal.h"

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

[[noreturn]] void CannotRead(const std::string& path) {
  Fatal("The file \"" + path + "\" is missing or cannot be read.");
}

QByteArray ReadWhole(const std::string& path, bool* ok) {
  QString qpath = ToQtPath(path);
  QFile file(qpath);
  *ok = QFileInfo(qpath).isFile() && file.open(QIODevice::ReadOnly);
  if (!*ok) return {};
  QByteArray bytes = file.readAll();
  *ok = file.error() == QFileDevice::NoError;
  return bytes;
}

// Writes through a temporary file in the same folder that replaces the target
// only once it is complete.
bool WriteAtomically(const std::string& path, const QByteArray& bytes) {
  QSaveFile file(ToQtPath(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (g_write_failure) {
    file.write(bytes.left(bytes.size() / 2));
    file.flush();
    file.cancelWriting();
    file.commit();  // refused after cancelWriting: the temporary file goes
    return false;
  }
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    file.commit();
    return false;
  }
  return file.commit();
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
bool MakeDir(const std::string& path) { return QDir().mkpath(ToQtPath(path)); }

bool RenameFile(const std::string& from, const std::string& to) {
  return QFile::rename(ToQtPath(from), ToQtPath(to));
}

bool RemoveFile(const std::string& path) {
  return FileExists(path) && QFile::remove(ToQtPath(path));
}

bool CopyFile(const std::string& from, const std::string& to) {
  bool ok = false;
  QByteArray bytes = ReadWhole(from, &ok);
  return ok && WriteAtomically(to, bytes);
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  std::string p = LCase(pattern), n = LCase(name);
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

std::vector<std::string> ListFiles(const std::string& dir, const std::string& pattern) {
  std::vector<std::string> names;
  const QStringList entries = QDir(ToQtPath(dir)).entryList(QDir::Files | QDir::NoDotAndDotDot);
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

std::vector<std::string> ReadAllLines(const std::string& path) {
  bool ok = false;
  QByteArray bytes = ReadWhole(path, &ok);
  if (!ok) CannotRead(path);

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

TextReader::TextReader(const std::string& path) : path_(path), lines_(ReadAllLines(path)) {}

bool TextReader::AtEnd() const { return next_ >= lines_.size(); }

std::string TextReader::ReadLine() {
  if (AtEnd())
    Fatal("The file \"" + path_ + "\" ends before line " + std::to_string(next_ + 1) + ", which the game reads.");
  return lines_[next_++];
}

void WriteAllLines(const std::string& path, const std::vector<std::string>& lines) {
  QByteArray bytes;
  for (const std::string& line : lines) {
    bytes.append(line.data(), static_cast<qsizetype>(line.size()));
    bytes.append("\r\n");
  }
  if (!WriteAtomically(path, bytes)) Fatal("The file \"" + path + "\" could not be written.");
}

std::string ReadFileBytes(const std::string& path) {
  bool ok = false;
  QByteArray bytes = ReadWhole(path, &ok);
  if (!ok) CannotRead(path);
  return bytes.toStdString();
}

std::optional<std::string> TryReadFileBytes(const std::string& path) {
  bool ok = false;
  QByteArray bytes = ReadWhole(path, &ok);
  if (!ok) return std::nullopt;
  return bytes.toStdString();
}

void SetWriteFailureForTesting(bool fail) { g_write_failure = fail; }

}  // namespace platform
