// Zellora: the program starts here and hands over to the title screen.
#include <QApplication>
#include <QLibraryInfo>

#include "platform/clock.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  // Screens are laid out in real device pixels.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  // Plugins come from Qt's own installed folder only, never from the
  // program folder, which players can write to.
  QCoreApplication::setLibraryPaths({QLibraryInfo::path(QLibraryInfo::PluginsPath)});
  QApplication app(argc, argv);
  QApplication::setApplicationName("Zellora");
  platform::StartTickDriver();
  shell::StartProgram();
  return QApplication::exec();
}
