#include "platform/plugin_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>

namespace platform {

// Qt adds the executable's folder to the plugin folders when the application
// object is made, after any list set here, and drops from such a list only
// the folders it already held. So the executable's folder is put into the
// list first (through QT_PLUGIN_PATH, for this moment only), then the list is
// set to the installed folder alone: making the application object then
// drops the executable's folder as well.
namespace {
bool g_hadPluginPath = false;
QByteArray g_pluginPath;
}  // namespace

void UseInstalledPluginsOnly() {
  const QString own =
      QDir(QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).path()).canonicalPath();
  g_hadPluginPath = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
  g_pluginPath = qgetenv("QT_PLUGIN_PATH");
  qputenv("QT_PLUGIN_PATH", QFile::encodeName(own));
  QCoreApplication::setLibraryPaths({QLibraryInfo::path(QLibraryInfo::PluginsPath)});
  // Once the application object has its list, programs the game starts (the
  // browser) see the environment as it was.
  qAddPreRoutine([] {
    if (g_hadPluginPath)
      qputenv("QT_PLUGIN_PATH", g_pluginPath);
    else
      qunsetenv("QT_PLUGIN_PATH");
  });
}

}  // namespace platform
