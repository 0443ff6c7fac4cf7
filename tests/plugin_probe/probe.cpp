// A stand-in for a library someone drops into a plugin folder beside the
// game: it claims to be a platform plugin, and the moment it is loaded it
// leaves a mark (the file named by ZL_PROBE_MARK) and ends the process.
#include <QObject>
#include <QtPlugin>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

__attribute__((constructor)) void LeaveMark() {
  if (const char* mark = std::getenv("ZL_PROBE_MARK")) {
    if (FILE* f = std::fopen(mark, "w")) std::fclose(f);
  }
  _exit(42);
}

}  // namespace

class ZlProbePlugin : public QObject {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE "probe.json")
};

#include "probe.moc"
