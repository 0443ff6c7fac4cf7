/*
 * Puts the process into the state that fuzz targets run in. Prepare creates the Qt application,
 * switches the platform layer to its testing behaviour, and lays out a temporary program folder.
 * Put then writes each input into that folder. Prepare must run before Put, because Put resolves
 * paths through the program folder it sets.
 */
#include "tools/fuzz/fuzz_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/basic.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "screens.h"
#include "tools/common/copy_tree.h"

namespace zlfuzz {
namespace {

QTemporaryDir* g_folder = nullptr;

using tools::CopyTree;

}  // namespace

void Prepare(bool screens) {
  // Only the first call does any work, so that call's `screens` choice holds for the whole
  // process.
  if (g_folder) return;
  zellora::RegisterScreens();
  // These are static because a Qt application keeps referring to argc and argv for as long as it
  // lives.
  static int argc = 1;
  static char name[] = "zellora-fuzz";
  static char* argv[] = {name, nullptr};
  if (screens) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    new QApplication(argc, argv);
    platform::UseVirtualClock();
    platform::SetScreenSizeForTesting(800, 600);
  } else {
    new QCoreApplication(argc, argv);
  }
  platform::SetFatalThrows(true);
  platform::SetEndProgramRecordsForTesting(true);
  platform::SetMsgBoxResponder([](const platform::MsgBoxCall&) { return platform::vbOK; });
  platform::FixRandomSeed(1);

  g_folder = new QTemporaryDir;
  platform::SetProgramFolder(g_folder->path().toStdString());
  QDir().mkpath(g_folder->path() + "/saved games");
  QDir().mkpath(g_folder->path() + "/levels");
  QDir().mkpath(g_folder->path() + "/resource");
  // The settings are always written as zldata.new. Only a run with screens also copies them to
  // zldata.dat.
  platform::WriteAllLines(platform::AppPath("zldata.new"),
                          {"", "", "", "marigold", "4", "Sound", "YYYYYYY", "Music"});
  if (screens) {
    // The environment variable, when set, overrides the folder compiled in as `ZL_SHIPPED_DIR`.
    const QString shipped = qEnvironmentVariable("ZL_SHIPPED_DIR", ZL_SHIPPED_DIR);
    for (const char* folder : {"images", "sounds", "resource"})
      CopyTree(shipped + "/" + folder, g_folder->path() + "/" + folder);
    QFile::copy(g_folder->path() + "/zldata.new", g_folder->path() + "/zldata.dat");
  }
}

std::string Put(const std::string& rel, const uint8_t* data, size_t size) {
  return Put(rel, std::string(reinterpret_cast<const char*>(data), size));
}

std::string Put(const std::string& rel, const std::string& bytes) {
  const std::string path = platform::AppPath(rel);
  QFile file(platform::ToQtPath(path));
  // Truncate clears any longer earlier input. If the open fails, nothing is written, but the path
  // is still returned.
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return path;
}

}  // namespace zlfuzz
