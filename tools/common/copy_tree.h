#pragma once
// Copies a file, or a folder with everything in it, for the developer tools
// that lay out a program folder of their own from the built one.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace tools {

inline bool CopyTree(const QString& from, const QString& to) {
  if (QFileInfo(from).isDir()) {
    if (!QDir().mkpath(to)) return false;
    for (const QString& name : QDir(from).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
      if (!CopyTree(from + "/" + name, to + "/" + name)) return false;
    return true;
  }
  return QFile::copy(from, to);
}

}  // namespace tools
